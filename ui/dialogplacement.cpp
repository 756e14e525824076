#include "dialogplacement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <algorithm>

namespace ui {

namespace {

class DialogPlacer : public QObject {
public:
    explicit DialogPlacer(QWidget* mainWindow) : QObject(mainWindow), window(mainWindow) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* dialog = qobject_cast<QDialog*>(watched);
            if (dialog && dialog->isWindow() && dialog->parentWidget() &&
                dialog->parentWidget()->window() == window) {
                fitAndCentre(dialog, window);
            }
        }
        return false;
    }

private:
    QWidget* window;
};

} // namespace

void placeDialogsOver(QWidget* mainWindow) {
    qApp->installEventFilter(new DialogPlacer(mainWindow));
}

void makeResizable(QDialog* dialog, QSize least) {
    dialog->setProperty(resizableProperty, true);
    dialog->setMinimumSize(least);
    dialog->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    dialog->setSizeGripEnabled(true);
}

void fitAndCentre(QDialog* dialog, const QWidget* over) {
    const QScreen* screen = over->screen();
    if (!screen) {
        return;
    }
    const QRect room = screen->availableGeometry();
    // A dialog is framed by the desktop as the main window is; until it is shown, the main
    // window's frame is the best guess at its own.
    const QRect overFrame = over->frameGeometry();
    const QRect overClient = over->geometry();
    const QMargins frame(overClient.left() - overFrame.left(), overClient.top() - overFrame.top(),
                         overFrame.right() - overClient.right(),
                         overFrame.bottom() - overClient.bottom());
    const QSize most = room.size().shrunkBy(frame);
    if (dialog->width() > most.width() || dialog->height() > most.height()) {
        // Fixed or not, it takes what there is; its text and lists scroll in the room left.
        dialog->setMinimumSize(dialog->minimumSize().boundedTo(most));
        dialog->setMaximumSize(dialog->maximumSize().boundedTo(most));
        dialog->resize(dialog->size().boundedTo(most));
    }
    QRect placed(QPoint(0, 0), dialog->size().grownBy(frame));
    placed.moveCenter(overFrame.center());
    // Inside the screen, the title bar first.
    placed.moveLeft(
        std::max(room.left(), std::min(placed.left(), room.right() - placed.width() + 1)));
    placed.moveTop(
        std::max(room.top(), std::min(placed.top(), room.bottom() - placed.height() + 1)));
    dialog->move(placed.topLeft());
}

} // namespace ui
