#include "page.h"

#include "controls.h"
#include "mainwindow.h"

#include <QScrollArea>

namespace ui {

// Built inside the main window, so every control takes the window's font once, as it is
// made, instead of again when the tab takes the page in.
Page::Page(MainWindow& mainWindow, const QString& name) : QWidget(&mainWindow), form(mainWindow) {
    setObjectName(name);
}

QSize Page::sizeHint() const {
    return isHidden() ? QSize(0, 0) : QWidget::sizeHint();
}

QSize Page::minimumSizeHint() const {
    return isHidden() ? QSize(0, 0) : QWidget::minimumSizeHint();
}

QSize Page::roomNeeded() const {
    // The page's controls sit in the scroll area that fills it (see MainWindow): they are
    // what needs the room.
    const auto* area = findChild<QScrollArea*>("pagescroller", Qt::FindDirectChildrenOnly);
    return area && area->widget() ? area->widget()->minimumSizeHint() : QWidget::minimumSizeHint();
}

game::Game& Page::game() {
    return form.game();
}

const game::GameState& Page::state() const {
    return form.state();
}

} // namespace ui
