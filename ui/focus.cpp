#include "focus.h"

#include "controls.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTimer>

namespace ui {

namespace {

// Tab stops at a radio group once, on its checked item (on its first while none is checked);
// the arrow keys reach the others.
void tabToChecked(QWidget* group) {
    const auto radios = radioItems(group);
    bool any = false;
    for (QRadioButton* r : radios) {
        any = any || r->isChecked();
    }
    for (int i = 0; i < radios.size(); ++i) {
        const bool stop = any ? radios[i]->isChecked() : i == 0;
        radios[i]->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

constexpr const char* tabStopProperty = "vornhelmtabstop";

} // namespace

void tabStopOnChecked(QWidget* group) {
    if (group->property(tabStopProperty).toBool()) {
        return;
    }
    group->setProperty(tabStopProperty, true);
    for (QRadioButton* r : radioItems(group)) {
        QObject::connect(r, &QRadioButton::toggled, group, [group] { tabToChecked(group); });
    }
    tabToChecked(group);
}

namespace {

// Whether the keyboard can use `w` now: Tab stops there and it shows on `window`.
bool usable(const QWidget* w, const QWidget* window) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window) &&
           w->window() == window && !w->isWindow();
}

// The page `w` sits on: the innermost ancestor that is a page of a tab widget (or any stack).
QWidget* pageOf(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (p->parentWidget() && qobject_cast<QStackedWidget*>(p->parentWidget())) {
            return p;
        }
        if (p->isWindow()) {
            return p;
        }
    }
    return w->window();
}

// The usable control in `scope` whose centre is nearest `from` (window coordinates), other
// than those under `away`.
QWidget* nearestControl(QWidget* scope, QPoint from, const QWidget* away) {
    QWidget* window = scope->window();
    QWidget* best = nullptr;
    qint64 bestDistance = 0;
    for (QWidget* w : scope->findChildren<QWidget*>()) {
        if (w == away || (away && away->isAncestorOf(w)) || !usable(w, window)) {
            continue;
        }
        const QPoint d = w->mapTo(window, w->rect().center()) - from;
        const qint64 distance = qint64{d.x()} * d.x() + qint64{d.y()} * d.y();
        if (!best || distance < bestDistance) {
            best = w;
            bestDistance = distance;
        }
    }
    return best;
}

class FocusKeeper : public QObject {
public:
    explicit FocusKeeper(QWidget* mainWindow) : QObject(mainWindow), window(mainWindow) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && event->type() == QEvent::FocusIn && w->window() == window &&
            !qobject_cast<QMenuBar*>(w)) {
            offMenuBar = w;
        }
        if (w && event->type() == QEvent::FocusIn && w->window() == window && !w->isWindow() &&
            !w->isVisible()) {
            focusInFront(w);
            return false;
        }
        if (!w || (event->type() != QEvent::Show && event->type() != QEvent::Hide)) {
            return false;
        }
        if (event->type() == QEvent::Show && w->window() == window &&
            qobject_cast<QStackedWidget*>(w->parentWidget())) {
            forgetUnseen(w);
        } else if (w->isWindow()) {
            if (w != window && qobject_cast<QDialog*>(w) && w->parentWidget() &&
                w->parentWidget()->window() == window) {
                dialog(event->type() == QEvent::Show);
            }
        } else if (event->type() == QEvent::Hide && w->window() == window) {
            hidden(w);
        }
        return false;
    }

private:
    // A dialog opens: remember where the player was. It closes: back there, or as near
    // there as the page still allows.
    void dialog(bool opening) {
        if (opening) {
            QWidget* at = window->focusWidget();
            if (at && qobject_cast<QMenuBar*>(at)) {
                // An item of the menu bar opened it: back where the player was before the bar.
                at = offMenuBar;
            }
            whereWas.emplace_back(at);
            return;
        }
        if (whereWas.empty()) {
            return;
        }
        QPointer<QWidget> at = whereWas.back();
        whereWas.pop_back();
        if (at && usable(at, window)) {
            focusControl(at);
        }
        // The window the dialog was over has the keyboard again.
        window->activateWindow();
    }

    // Qt would hand the focus on along the Tab order, which may leave the page; keep it on
    // the page, on the control nearest the one that went. A page of a tab widget going
    // behind another is no such case.
    void hidden(QWidget* w) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || (focus != w && !w->isAncestorOf(focus)) ||
            (w->parentWidget() && qobject_cast<QStackedWidget*>(w->parentWidget()))) {
            return;
        }
        const QPoint from = focus->mapTo(window, focus->rect().center());
        // A sub-page with nothing left to use hands it to the page around it (its tabs),
        // never to the window's own tabs.
        for (QWidget* scope = pageOf(w); scope && scope != window; scope = pageOf(scope)) {
            if (QWidget* next = nearestControl(scope, from, w)) {
                focusControl(next);
                return;
            }
        }
    }

    // A page coming to the front would hand the focus to the control it last had, which may
    // sit on a panel that closed meanwhile (the squad behind the options), and tell readers
    // of it. Forgotten as the page shows, before its stack hands the focus on: the stack
    // picks a control that shows instead.
    static void forgetUnseen(QWidget* page) {
        QWidget* last = page->focusWidget();
        if (last && !last->isVisible()) {
            last->clearFocus();
        }
    }

    // A page brought to the front hands the focus to the control it last had, which may
    // sit on a panel that closed meanwhile (the squad behind the options): keys would act
    // on a control nobody sees. The focus goes to the first control of what shows instead.
    void focusInFront(QWidget* unseen) {
        for (QWidget* p = unseen->parentWidget(); p && p != window; p = p->parentWidget()) {
            if (!p->isVisible()) {
                continue;
            }
            if (QWidget* next = firstControl(p)) {
                focusControl(next);
                // The toolkit tells readers of the unseen control after this; tell them again.
                QTimer::singleShot(0, next, [next] {
                    if (next->hasFocus()) {
                        QAccessibleEvent moved(next, QAccessible::Focus);
                        QAccessible::updateAccessibility(&moved);
                    }
                });
                return;
            }
        }
    }

    QWidget* window;
    std::vector<QPointer<QWidget>> whereWas;
    QPointer<QWidget> offMenuBar; // the control that last had the focus, other than the menu bar
};

} // namespace

void focusControl(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    // The style draws the focus only once the keyboard has moved it.
    w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    w->update();
}

QWidget* firstControl(QWidget* page) {
    if (!page) {
        return nullptr;
    }
    // An edit field only when there is nothing else: a key meant as a command would type.
    QWidget* window = page->window();
    QWidget* edit = nullptr;
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && usable(w, window)) {
            if (!qobject_cast<QLineEdit*>(w)) {
                return w;
            }
            edit = edit ? edit : w;
        }
    }
    return edit;
}

void keepFocusVisible(QWidget* window) {
    qApp->installEventFilter(new FocusKeeper(window));
    // Every set of radio buttons on the window, built by radioGroup() or not.
    for (QRadioButton* r : window->findChildren<QRadioButton*>()) {
        if (r->parentWidget() && r->autoExclusive()) {
            tabStopOnChecked(r->parentWidget());
        }
    }
}

void MenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenuBar::initStyleOption(option, action);
    if (hasFocus() && action == activeAction()) {
        option->state |= QStyle::State_Selected | QStyle::State_Sunken;
    }
}

void openMenuBar(QMenuBar* bar) {
    // The menu bar enters its keyboard mode on a lone Alt, pressed and released where the
    // focus is; it then remembers that place for Esc.
    QWidget* at = QApplication::focusWidget();
    if (!at || at->window() != bar->window()) {
        at = bar->window();
    }
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(at, &override);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(at, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(at, &release);
}

} // namespace ui
