#include "unspoken.h"

#include "style.h"
#include "widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace ui {

namespace {

// Nameless and not showing: readers that walk the window skip it, as they skip a hidden
// control.
class UnspokenAccessible : public QAccessibleWidget {
public:
    explicit UnspokenAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        st.invisible = true;
        st.offscreen = true;
        return st;
    }
};

QAccessibleInterface* unspokenaccessible(const QString&, QObject* o) {
    // By class: a reader may ask while the label is still being built.
    if (auto* l = qobject_cast<UnspokenLabel*>(o)) {
        return new UnspokenAccessible(l);
    }
    return nullptr;
}

} // namespace

UnspokenLabel::UnspokenLabel(QWidget* parent, const QString& text) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
}

QLabel* unspoken(QWidget* parent, const QString& text, bool quiet) {
    // Before the first one exists, so that no reader ever meets one as a plain label.
    static const bool installed = [] {
        QAccessible::installFactory(unspokenaccessible);
        return true;
    }();
    (void)installed;
    auto* l = new UnspokenLabel(parent, text);
    if (quiet) {
        setcolour(l, style::quiet);
    }
    return l;
}

} // namespace ui
