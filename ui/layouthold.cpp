#include "layouthold.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace ui {

LayoutHold::LayoutHold(QWidget* built) : window(built) {
    qApp->installEventFilter(this);
}

LayoutHold::~LayoutHold() {
    qApp->removeEventFilter(this);
    for (const QPointer<QLayout>& l : held) {
        if (l) {
            l->setEnabled(true);
        }
    }
}

bool LayoutHold::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType() || watched == window) {
        return false;
    }
    auto* w = static_cast<QWidget*>(watched);
    QLayout* l = w->layout();
    if (!l || w->window() != window) {
        return false;
    }
    // Polished as it is shown, just before it would lay itself out.
    if (event->type() == QEvent::Polish && l->isEnabled()) {
        l->setEnabled(false);
        held.emplace_back(l);
    } else if (event->type() == QEvent::ChildRemoved && !l->isEnabled()) {
        l->setEnabled(true); // a held layout would keep the child that left it
    }
    return false;
}

} // namespace ui
