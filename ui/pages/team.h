#pragma once

#include "page.h"

namespace ui {

class TeamPage : public Page {
    Q_OBJECT
public:
    explicit TeamPage(TForm1& form);
    void paint() override;
    void OptionsClose();
};

} // namespace ui
