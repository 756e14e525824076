#include "readerkeys.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace ui {

namespace {

// Whether `key` fires something of `w`'s window: one of its shortcuts, a menu item's key or a
// key letter with Alt.
bool boundKey(const QWidget* w, const QKeyEvent& key) {
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::AltModifier && key.key() >= Qt::Key_0 && key.key() <= Qt::Key_Z) {
        return true;
    }
    const QKeySequence pressed(QKeyCombination(mods, static_cast<Qt::Key>(key.key())));
    const QWidget* window = w->window();
    for (const QShortcut* s : window->findChildren<QShortcut*>()) {
        if (s->isEnabled() && s->key() == pressed) {
            return true;
        }
    }
    for (const QAction* a : window->findChildren<QAction*>()) {
        if (a->isEnabled() && a->shortcuts().contains(pressed)) {
            return true;
        }
    }
    return false;
}

// A reader's bridge listens to the keys as an event filter of the application (Qt's AT-SPI
// bridge does), but the toolkit matches a key against the shortcuts before it delivers the
// key press, and a key that fires one is never delivered: the reader neither echoes it nor
// stops talking. So the toolkit's first question, whether a widget wants the key for itself
// (the shortcut override), is answered yes for a bound key: the key press is delivered, past
// the bridge. At its receiver, after every filter of the application, it is sent again the
// toolkit's way, and then its shortcut fires. A bridge holds the key while it asks the
// reader and sends it again itself; that copy takes the same way.
class ShortcutKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Shortcut) {
            passing = nullptr; // the key's own turn is over as its shortcut fires
            return false;
        }
        if (event->type() != QEvent::ShortcutOverride || passing != nullptr ||
            !QAccessible::isActive() || !watched->isWidgetType()) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        if (!boundKey(static_cast<QWidget*>(watched), *key)) {
            return false;
        }
        key->accept();
        watched->installEventFilter(&atReceiver);
        return true;
    }

private:
    // Sends the key press again where it arrived, this time to the shortcut.
    class AtReceiver : public QObject {
    public:
        explicit AtReceiver(ShortcutKeys& keys) : owner(keys) {}

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() != QEvent::KeyPress || owner.passing != nullptr) {
                return false;
            }
            watched->removeEventFilter(this);
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!watched->isWidgetType() || !boundKey(static_cast<QWidget*>(watched), *key)) {
                return false; // a key of its own: a reader's bridge took the bound one
            }
            QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(),
                            key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                            key->isAutoRepeat(), key->count());
            owner.passing = watched;
            QCoreApplication::sendEvent(watched, &again);
            owner.passing = nullptr;
            event->accept();
            return true;
        }

    private:
        ShortcutKeys& owner;
    };

    AtReceiver atReceiver{*this};
    // The receiver of the key being sent the toolkit's way: no override for it.
    QPointer<QObject> passing;
};

} // namespace

void letReadersHearShortcutKeys() {
    qApp->installEventFilter(new ShortcutKeys(qApp));
}

} // namespace ui
