#include "schedule.h"

#include "paintball.h"

namespace ui {

SchedulePage::SchedulePage(TForm1& form) : Page(form, "TabSheet8") {}

void SchedulePage::paint() {}

} // namespace ui
