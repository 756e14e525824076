#pragma once

#include "page.h"

namespace ui {

class FinancesPage : public Page {
    Q_OBJECT
public:
    explicit FinancesPage(TForm1& form);
    void paint() override;
};

} // namespace ui
