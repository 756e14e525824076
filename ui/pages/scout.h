#pragma once

#include "page.h"

namespace ui {

class ScoutPage : public Page {
    Q_OBJECT
public:
    explicit ScoutPage(TForm1& form);
    void paint() override;
};

} // namespace ui
