#include "dialogplacement.h"

#include "windowframe.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QWindow>
#include <set>

namespace ui {

namespace {

class DialogPlacer : public QObject {
public:
    explicit DialogPlacer(QWidget* mainWindow) : QObject(mainWindow), window(mainWindow) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Expose) {
            framed(watched);
            return false;
        }
        if (type != QEvent::Show && type != QEvent::Resize) {
            return false;
        }
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow() || !dialog->parentWidget() ||
            dialog->parentWidget()->window() != window) {
            return false;
        }
        if (type == QEvent::Show) {
            fitAndCentre(dialog, window);
            unframed.insert(dialog->windowHandle());
        } else if (dialog->isVisible()) {
            keepOnScreen(dialog); // grown while open, by its content or by the player
        }
        return false;
    }

private:
    // A dialog on the screen for the first time since it was shown has been framed by the
    // desktop now: it is placed again for its real frame.
    void framed(QObject* watched) {
        const auto found = unframed.find(watched);
        if (found == unframed.end()) {
            return;
        }
        unframed.erase(found);
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(top);
            if (dialog && dialog->windowHandle() == watched && dialog->isVisible()) {
                fitAndCentre(dialog, window);
            }
        }
    }

    std::set<const QObject*> unframed;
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
    const QMargins frame = frameMargins(*dialog);
    const QSize most = room.size().shrunkBy(frame);
    if (dialog->width() > most.width() || dialog->height() > most.height()) {
        // Fixed or not, it takes what there is; its text and lists scroll in the room left.
        dialog->setMinimumSize(dialog->minimumSize().boundedTo(most));
        dialog->resize(dialog->size().boundedTo(most));
    }
    // Nor may the player make it larger than the screen.
    dialog->setMaximumSize(dialog->maximumSize().boundedTo(most));
    const QRect overFrame = over->geometry().marginsAdded(frameMargins(*over));
    const QRect placed =
        placedInside(dialog->geometry().marginsAdded(frame), overFrame.center(), room);
    moveFrameTo(*dialog, placed.topLeft(), frame);
}

void keepOnScreen(QDialog* dialog) {
    const QScreen* screen = dialog->screen();
    if (!screen) {
        return;
    }
    const QMargins frame = frameMargins(*dialog);
    const QRect now = dialog->geometry().marginsAdded(frame);
    moveFrameTo(*dialog, placedInside(now, now.center(), screen->availableGeometry()).topLeft(),
                frame);
}

} // namespace ui
