#include "gear.h"

#include "paintball.h"

namespace ui {

GearPage::GearPage(TForm1& form) : Page(form, "TabSheet5") {}

void GearPage::paint() {}

} // namespace ui
