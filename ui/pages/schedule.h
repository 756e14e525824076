#pragma once

#include "page.h"

namespace ui {

class SchedulePage : public Page {
    Q_OBJECT
public:
    explicit SchedulePage(TForm1& form);
    void paint() override;
};

} // namespace ui
