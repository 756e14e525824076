#include "page.h"

#include "mainwindow.h"

namespace ui {

Page::Page(TForm1& window, const QString& name) : QWidget(nullptr), form(window) {
    setObjectName(name);
}

game::Game& Page::game() {
    return form.game();
}

const game::TGameState& Page::state() const {
    return form.state();
}

} // namespace ui
