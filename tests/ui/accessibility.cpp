/*
 * Switches the platform's accessibility on and off, logs the events sent while a recorder lives,
 * and looks up what a reader is told about a control. Qt's update handler is a plain function, so
 * events reach the living recorder through one shared pointer. The constructor switches on and
 * installs the handler; the destructor restores the earlier one.
 */
#include "accessibility.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace uiTest {

namespace {
AccessibilityEvents* recording = nullptr;
} // namespace

namespace {
// Offscreen no reader ever arrives; the platform's own switch does what its arrival would.
void setAccessibility(bool on) {
    // Without a platform, or one with accessibility, this does nothing; Recording's isActive()
    // check reports that.
    QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
    if (platform && platform->accessibility()) {
        platform->accessibility()->setActive(on);
    }
}
} // namespace

void switchOnAccessibility() {
    setAccessibility(true);
}

void switchOffAccessibility() {
    setAccessibility(false);
}

// `wasOn` is read before the body switches accessibility on; afterwards the old state would be
// lost.
AccessibilityEvents::AccessibilityEvents() : wasOn(QAccessible::isActive()) {
    switchOnAccessibility();
    recording = this;
    previous = QAccessible::installUpdateHandler(&AccessibilityEvents::handle);
}

AccessibilityEvents::~AccessibilityEvents() {
    QAccessible::installUpdateHandler(previous);
    recording = nullptr;
    if (!wasOn) {
        switchOffAccessibility();
    }
}

void AccessibilityEvents::handle(QAccessibleEvent* event) {
    if (!recording) {
        return;
    }
    // Name and id are taken now because the name may change later; without an interface they stay
    // empty and 0.
    QObject* object = event->object();
    QString name;
    QAccessible::Id id = 0;
    if (QAccessibleInterface* iface = event->accessibleInterface()) {
        name = iface->text(QAccessible::Name);
        id = QAccessible::uniqueId(iface);
    }
    recording->seen.push_back({object, event->type(), name, id});
}

int AccessibilityEvents::count(const QObject* object, QAccessible::Event type) const {
    int n = 0;
    for (const auto& e : seen) {
        // The stored pointer turns null when its object dies, so a newer object at the same
        // address matches no old event.
        n += e.object == object && e.type == type ? 1 : 0;
    }
    return n;
}

QStringList AccessibilityEvents::names(const QObject* object, QAccessible::Event type) const {
    QStringList out;
    for (const auto& e : seen) {
        if (e.object == object && e.type == type) {
            out << e.name;
        }
    }
    return out;
}

QStringList AccessibilityEvents::objectNames(QAccessible::Event type) const {
    QStringList out;
    for (const auto& e : seen) {
        // Controls destroyed since their event are skipped, so the list can be shorter than the
        // record.
        if (e.object && e.type == type) {
            out << e.object->objectName();
        }
    }
    return out;
}

QAccessibleInterface* accessible(QObject* object) {
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

QString accessibleName(QObject* object) {
    QAccessibleInterface* iface = accessible(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

QAccessible::Role accessibleRole(QObject* object) {
    QAccessibleInterface* iface = accessible(object);
    return iface ? iface->role() : QAccessible::NoRole;
}

QAccessible::State accessibleState(QObject* object) {
    QAccessibleInterface* iface = accessible(object);
    return iface ? iface->state() : QAccessible::State();
}

// "12:" is meaningless, "Week: 2" is not; an empty name skips the loop and counts as meaningless.
bool meaningless(const QString& name) {
    for (const QChar c : name) {
        if (c.isLetter()) {
            return false;
        }
    }
    return true;
}

bool bare(const QString& name) {
    // Matches the whole name: "3." and " $ " are bare, "$5" and an empty name are not.
    static const QRegularExpression mark(R"(^\s*(\$|vs|-|:|>|\d+\.?)\s*$)");
    return mark.match(name).hasMatch();
}

void eachAccessible(QAccessibleInterface* root,
                    const std::function<void(QAccessibleInterface*)>& visit) {
    // Also absorbs a null child from the recursion below, so `visit` never receives null.
    if (root == nullptr) {
        return;
    }
    visit(root);
    for (int c = 0; c < root->childCount(); ++c) {
        eachAccessible(root->child(c), visit);
    }
}

} // namespace uiTest
