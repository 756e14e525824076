#include "finances.h"

#include "paintball.h"

namespace ui {

FinancesPage::FinancesPage(TForm1& form) : Page(form, "TabSheet6") {}

void FinancesPage::paint() {}

} // namespace ui
