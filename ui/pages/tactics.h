#pragma once

#include "page.h"

namespace ui {

class TacticsPage : public Page {
    Q_OBJECT
public:
    explicit TacticsPage(TForm1& form);
    void paint() override;
};

} // namespace ui
