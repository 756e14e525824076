#pragma once
// The match clock: one tick of the match every interval while it runs. The window starts and
// stops it with the match and holds it while a box is open; the Next game page pauses it and
// sets its speed. Both hold the same clock, neither reaches through the other.

#include <QObject>

class QTimer;

namespace ui {

class MatchClock : public QObject {
    Q_OBJECT
public:
    // The clock's timer is the window's `Timer1`, found by that name.
    explicit MatchClock(QObject* parent);

    // Ticks from now on, at the speed set.
    void start();
    // No tick until the next start: the match is paused, waits for a box or is over.
    void stop();
    bool isRunning() const;
    // The time between two ticks. A stopped clock keeps it for its start: a pause stays a pause.
    void setSpeed(int ms);
    int interval() const;

signals:
    void ticked();

private:
    QTimer* timer = nullptr;
};

} // namespace ui
