#include "team.h"

#include "paintball.h"

namespace ui {

TeamPage::TeamPage(TForm1& form) : Page(form, "TabSheet1") {}

void TeamPage::paint() {}

void TeamPage::OptionsClose() {}

} // namespace ui
