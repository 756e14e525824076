#include "accessibility.h"

#include <QGuiApplication>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace uitest {

namespace {
AccessibilityEvents* recording = nullptr;
} // namespace

void switchonaccessibility() {
    QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
    if (platform && platform->accessibility()) {
        platform->accessibility()->setActive(true);
    }
}

AccessibilityEvents::AccessibilityEvents() {
    switchonaccessibility();
    recording = this;
    previous = QAccessible::installUpdateHandler(&AccessibilityEvents::handle);
}

AccessibilityEvents::~AccessibilityEvents() {
    QAccessible::installUpdateHandler(previous);
    recording = nullptr;
}

void AccessibilityEvents::handle(QAccessibleEvent* event) {
    if (!recording) {
        return;
    }
    QObject* object = event->object();
    QString name;
    if (QAccessibleInterface* iface = event->accessibleInterface()) {
        name = iface->text(QAccessible::Name);
    }
    recording->seen.push_back({object, event->type(), name});
}

int AccessibilityEvents::count(const QObject* object, QAccessible::Event type) const {
    int n = 0;
    for (const auto& e : seen) {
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

QString accessiblename(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

QAccessible::Role accessiblerole(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->role() : QAccessible::NoRole;
}

QAccessible::State accessiblestate(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->state() : QAccessible::State();
}

bool meaningless(const QString& name) {
    for (const QChar c : name) {
        if (c.isLetter()) {
            return false;
        }
    }
    return true;
}

} // namespace uitest
