#include "tactics.h"

#include "paintball.h"

namespace ui {

TacticsPage::TacticsPage(TForm1& form) : Page(form, "TabSheet2") {}

void TacticsPage::paint() {}

} // namespace ui
