#pragma once

#include "page.h"

namespace ui {

class LeaguePage : public Page {
    Q_OBJECT
public:
    explicit LeaguePage(TForm1& form);
    void paint() override;
    void showroster(int t);
};

} // namespace ui
