#pragma once
// What a screen reader would receive, offscreen: accessibility switched on as a reader
// switches it on, every event the window sends, and each control's role, name and states.

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

class QWidget;

namespace uiTest {

// Switches accessibility on for the rest of the run, as an attached reader would: the
// toolkit then builds the accessible tree and sends its own events.
void switchOnAccessibility();
// The reader leaves again: no more events, as in a run without one.
void switchOffAccessibility();

// Records every accessibility event while it lives (only one at a time). Accessibility is on
// meanwhile; when it was off before, it is switched off again at the end.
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
        // The accessible object the event named, by the id a reader's bridge sends with it.
        QAccessible::Id id = 0;
    };
    const std::vector<Event>& events() const { return seen; }
    // Events of `type` about `object`.
    int count(const QObject* object, QAccessible::Event type) const;
    // The names `object` had at each event of `type`, in order.
    QStringList names(const QObject* object, QAccessible::Event type) const;
    // The objectNames of the controls that sent an event of `type`, in order.
    QStringList objectNames(QAccessible::Event type) const;
    void clear() { seen.clear(); }

private:
    static void handle(QAccessibleEvent* event);
    std::vector<Event> seen;
    QAccessible::UpdateHandler previous = nullptr;
    bool wasOn = false; // accessibility was on before the recording
};

// A window test of `Fixture` with a reader attached that records all it is told while the
// test runs; the reader leaves before the window closes.
template <typename Fixture> class Recording : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        if (this->HasFatalFailure() || this->IsSkipped()) {
            return;
        }
        events.emplace();
        ASSERT_TRUE(QAccessible::isActive()) << "accessibility could not be switched on";
    }
    void TearDown() override {
        events.reset();
        Fixture::TearDown();
    }
    std::optional<AccessibilityEvents> events;
};

// The control as the reader meets it, in the reader's tree; none for a null object.
QAccessibleInterface* accessible(QObject* object);
// What a reader hears for a control: its accessible name, role and states.
QString accessibleName(QObject* object);
QAccessible::Role accessibleRole(QObject* object);
QAccessible::State accessibleState(QObject* object);

// True for a name a reader cannot make sense of: empty, or only digits and signs.
bool meaningless(const QString& name);
// True for a mark that means nothing heard on its own, away from the values it joins: a
// "$", a "vs", a dash, a colon, a ">" or a row number.
bool bare(const QString& name);

// Hands `root` and every node below it in the reader's tree to `visit`, parents first.
void eachAccessible(QAccessibleInterface* root,
                    const std::function<void(QAccessibleInterface*)>& visit);

} // namespace uiTest
