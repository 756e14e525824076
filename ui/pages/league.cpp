#include "league.h"

#include "paintball.h"

namespace ui {

LeaguePage::LeaguePage(TForm1& form) : Page(form, "TabSheet7") {}

void LeaguePage::paint() {}

void LeaguePage::showroster(int) {}

} // namespace ui
