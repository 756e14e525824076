/*
 * Wraps one repeating QTimer whose timeouts leave as the ticked signal; starting, stopping and
 * changing speed go straight to that timer, so the clock has no second copy of its state to keep
 * in step.
 */
#include "matchclock.h"

#include <QTimer>

namespace ui {

MatchClock::MatchClock(QObject* parent) : QObject(parent), timer(new QTimer(this)) {
    timer->setObjectName("Timer1");
    timer->setInterval(2000); // the design value; start-up selects Normal at once
    connect(timer, &QTimer::timeout, this, &MatchClock::ticked);
}

void MatchClock::start() {
    timer->start();
}

void MatchClock::stop() {
    timer->stop();
}

bool MatchClock::isRunning() const {
    return timer->isActive();
}

int MatchClock::interval() const {
    return timer->interval();
}

void MatchClock::setSpeed(int ms) {
    timer->setInterval(ms);
}

} // namespace ui
