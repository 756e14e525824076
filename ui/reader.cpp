#include "reader.h"

#include "controls.h"
#include "readerkeys.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// An unspoken label ("$", "vs") is shown, but not read out on its own.
class JoinerAccessible : public QAccessibleWidget {
public:
    explicit JoinerAccessible(QLabel* l) : QAccessibleWidget(l, QAccessible::StaticText) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
    // Nameless too, for a reader that walks past the state: the neighbours say it all.
    QString text(QAccessible::Text) const override { return {}; }
};

// How a screen reader hears a value label ("Cash: 2000") and a clickable name (a link
// reading the name, which the reader can press).
class LabelAccessible : public QAccessibleWidget {
public:
    LabelAccessible(QLabel* l, bool isLink)
        : QAccessibleWidget(l, isLink ? QAccessible::Link : QAccessible::StaticText), link(isLink) {
        if (link) {
            addControllingSignal(QStringLiteral("clicked()"));
        }
    }
    QString text(QAccessible::Text t) const override {
        const auto* l = static_cast<const QLabel*>(object());
        if (t == QAccessible::Name) {
            const QString name = l->accessibleName();
            if (l->text().isEmpty() || name.isEmpty()) {
                return name.isEmpty() ? l->text() : name;
            }
            return name + u": "_s + l->property(unitProperty).toString() + l->text();
        }
        if (t == QAccessible::Value) {
            return l->text();
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return link ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (link && action == pressAction()) {
            emit static_cast<ClickLabel*>(object())->clicked();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    bool link;
};

// A panel (a card of values) is a group of the one window: a reader's review reads on through
// it, and entering one says nothing new.
class GroupAccessible : public QAccessibleWidget {
public:
    explicit GroupAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Grouping) {}
};

// A page of a stack of tabs is a tab's page to a reader, named as its tab: a reader entering it
// from another page (by a page key) says which page it is on, and only that.
class PageAccessible : public QAccessibleWidget {
public:
    explicit PageAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::PropertyPage) {}
    QString text(QAccessible::Text t) const override {
        QString own = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !own.isEmpty()) {
            return own;
        }
        const QWidget* stack = widget()->parentWidget();
        if (const auto* tabs =
                qobject_cast<const QTabWidget*>(stack ? stack->parentWidget() : nullptr)) {
            const int index = tabs->indexOf(widget());
            own = tabs->tabBar()->accessibleTabName(index);
            own = own.isEmpty() ? tabs->tabText(index) : own;
        }
        return own;
    }
};

// A line of news (what an action did, or why it was refused): readers speak it as it shows.
class NewsAccessible : public QAccessibleWidget {
public:
    explicit NewsAccessible(QLabel* l) : QAccessibleWidget(l, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        // The news itself; with none yet, what the line is for.
        if (t == QAccessible::Name) {
            const auto* l = static_cast<const QLabel*>(object());
            return l->text().isEmpty() ? l->accessibleName() : l->text();
        }
        return QAccessibleWidget::text(t);
    }
};

// A stack of pages shows one: a reader meets only that one, and each page anew as it comes
// forward (see PageRenewal).
class StackAccessible : public QAccessibleWidget {
public:
    explicit StackAccessible(QStackedWidget* w) : QAccessibleWidget(w, QAccessible::Grouping) {}
    int childCount() const override { return front() != nullptr ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && front() != nullptr ? QAccessible::queryAccessibleInterface(front())
                                                : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        return c != nullptr && front() != nullptr && c->object() == front() ? 0 : -1;
    }

private:
    QWidget* front() const { return static_cast<QStackedWidget*>(widget())->currentWidget(); }
};

// A reader keeps what it learnt of each object (Orca does), and the toolkit tells it when a
// page shows but never that its controls have become visible: a page or a control the reader
// met while hidden would stay unreadable to its review of the window. So a page that comes
// forward comes back as new objects, with their states as they are now. That is done as the
// page shows, before its stack hands the keyboard to a control on it: the focus event the
// reader then gets names an object it can still ask about, never one about to be replaced.
class PageRenewal : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous() && QAccessible::isActive() &&
            watched->isWidgetType()) {
            auto* page = static_cast<QWidget*>(watched);
            if (qobject_cast<QStackedWidget*>(page->parentWidget()) != nullptr) {
                renew(page);
            }
        }
        return false;
    }

private:
    static void renew(QWidget* page) {
        QList<QWidget*> shown = page->findChildren<QWidget*>();
        shown.prepend(page);
        for (QWidget* part : shown) {
            if (QAccessibleInterface* before = QAccessible::queryAccessibleInterface(part)) {
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
            }
        }
        QAccessibleEvent come(page, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&come);
    }
};

QAccessibleInterface* labelAccessible(const QString& className, QObject* o) {
    if (!askedForOwnClass(className, o)) {
        return nullptr;
    }
    if (auto* n = qobject_cast<NewsLabel*>(o)) {
        return new NewsAccessible(n);
    }
    // A plain frame (every panel) by its exact class: a frame of Qt's own kind keeps its role.
    if (o->isWidgetType() && o->metaObject() == &QStackedWidget::staticMetaObject) {
        return new StackAccessible(static_cast<QStackedWidget*>(o));
    }
    if (o->isWidgetType() &&
        qobject_cast<QStackedWidget*>(static_cast<QWidget*>(o)->parentWidget())) {
        return new PageAccessible(static_cast<QWidget*>(o));
    }
    if (o->isWidgetType() && o->metaObject() == &QFrame::staticMetaObject) {
        return new GroupAccessible(static_cast<QWidget*>(o));
    }
    if (auto* c = qobject_cast<ClickLabel*>(o)) {
        return new LabelAccessible(c, true);
    }
    // By class, not by a property: the reader may ask while the label is still being built.
    if (auto* v = qobject_cast<ValueLabel*>(o)) {
        return new LabelAccessible(v, false);
    }
    if (auto* e = qobject_cast<ElideLabel*>(o)) {
        return new LabelAccessible(e, false);
    }
    if (auto* j = dynamic_cast<UnspokenLabel*>(o)) {
        return new JoinerAccessible(j);
    }
    return nullptr;
}

// Without a reader there is nobody to tell, and no accessible object worth building.
void tellReader(QLabel* label) {
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

} // namespace

void setTextAndTellReaders(QLabel* label, const QString& text) {
    if (label->text() == text) {
        return;
    }
    label->setText(text);
    // A label's name is what a reader speaks: its text, or "<spoken>: <text>" for a value.
    // The toolkit reports a new text itself only for a label without a name of its own; a
    // second report of the same change would make the reader say it twice.
    if (!label->accessibleName().isEmpty()) {
        tellReader(label);
    }
}

void announce(QLabel* label, const QString& text) {
    // The toolkit keeps quiet about a text written again, so the reader is told here.
    if (label->text() == text) {
        tellReader(label);
    } else {
        setTextAndTellReaders(label, text);
    }
}

void nameForReaders(QWidget* w, const QString& name) {
    if (w->accessibleName() != name) {
        w->setAccessibleName(name);
    }
}

NewsLabel::NewsLabel(QWidget* parent, const QString& name) : QLabel(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // It blinks off and on to be heard: its neighbours keep their places.
    QSizePolicy sp(QSizePolicy::Ignored, QSizePolicy::Ignored);
    sp.setRetainSizeWhenHidden(true);
    setSizePolicy(sp);
}

void NewsLabel::tell(const QString& news) {
    setText(news);
    // Readers speak a notification as it appears, not as its text changes: it appears anew.
    // With no news it is not there at all, for a reader's review to pass by.
    hide();
    if (!news.isEmpty()) {
        show();
    }
    tellReader(this);
}

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(labelAccessible);
        qApp->installEventFilter(new PageRenewal(qApp));
        letReadersHearShortcutKeys();
        return true;
    }();
    (void)installed;
}

} // namespace ui
