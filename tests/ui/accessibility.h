#pragma once
// What a screen reader would receive, offscreen: accessibility switched on as a reader
// switches it on, every event the window sends, and each control's role, name and states.

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QWidget;

namespace uitest {

// Switches accessibility on for the rest of the run, as an attached reader would: the
// toolkit then builds the accessible tree and sends its own events.
void switchonaccessibility();

// Records every accessibility event while it lives (only one at a time).
class AccessibilityEvents {
public:
    AccessibilityEvents();
    ~AccessibilityEvents();
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    struct Event {
        QPointer<QObject> object;
        QAccessible::Event type;
        QString name; // the object's accessible name when the event was sent
    };
    const std::vector<Event>& events() const { return seen; }
    // Events of `type` about `object`.
    int count(const QObject* object, QAccessible::Event type) const;
    // The names `object` had at each event of `type`, in order.
    QStringList names(const QObject* object, QAccessible::Event type) const;
    void clear() { seen.clear(); }

private:
    static void handle(QAccessibleEvent* event);
    std::vector<Event> seen;
    QAccessible::UpdateHandler previous = nullptr;
};

// What a reader hears for a control: its accessible name, role and states.
QString accessiblename(QObject* object);
QAccessible::Role accessiblerole(QObject* object);
QAccessible::State accessiblestate(QObject* object);

// True for a name a reader cannot make sense of: empty, or only digits and signs.
bool meaningless(const QString& name);

} // namespace uitest
