#pragma once

#include "page.h"

namespace ui {

class NextGamePage : public Page {
    Q_OBJECT
public:
    explicit NextGamePage(TForm1& form);
    void paint() override;
};

} // namespace ui
