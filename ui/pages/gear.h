#pragma once

#include "page.h"

namespace ui {

class GearPage : public Page {
    Q_OBJECT
public:
    explicit GearPage(TForm1& form);
    void paint() override;
};

} // namespace ui
