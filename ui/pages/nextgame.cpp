#include "nextgame.h"

#include "paintball.h"

namespace ui {

NextGamePage::NextGamePage(TForm1& form) : Page(form, "TabSheet9") {}

void NextGamePage::paint() {}

} // namespace ui
