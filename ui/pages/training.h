#pragma once

#include "page.h"

namespace ui {

class TrainingPage : public Page {
    Q_OBJECT
public:
    explicit TrainingPage(TForm1& form);
    void paint() override;
};

} // namespace ui
