#include "page.h"

#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace ui {

// Built inside the main window, so every control takes the window's font once, as it is
// made, instead of again when the tab takes the page in.
Page::Page(game::Game& rules, PageHost& pageHost, QWidget* window, const QString& name)
    : QWidget(window), game_(rules), host_(pageHost) {
    setObjectName(name);
}

QSize Page::roomNeeded() const {
    // The page's controls sit in the scroll area that fills it (see MainWindow): they are
    // what needs the room.
    const auto* area = findChild<QScrollArea*>(u"pagescroller"_s, Qt::FindDirectChildrenOnly);
    return area && area->widget() ? area->widget()->minimumSizeHint() : QWidget::minimumSizeHint();
}

} // namespace ui
