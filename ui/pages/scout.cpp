#include "scout.h"

#include "paintball.h"

namespace ui {

ScoutPage::ScoutPage(TForm1& form) : Page(form, "TabSheet4") {}

void ScoutPage::paint() {}

} // namespace ui
