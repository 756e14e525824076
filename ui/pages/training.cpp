#include "training.h"

#include "paintball.h"

namespace ui {

TrainingPage::TrainingPage(TForm1& form) : Page(form, "TabSheet3") {}

void TrainingPage::paint() {}

} // namespace ui
