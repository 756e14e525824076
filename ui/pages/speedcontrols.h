#pragma once
// The game speed of the Next game page: Fast, Normal or Slow, at any time, even in the middle
// of a match.

#include <QGroupBox>

class QRadioButton;

namespace ui {

class MatchClock;

class SpeedControls : public QGroupBox {
    Q_OBJECT
public:
    // The speed checked sets the time between two ticks of `clock`; Normal to begin with.
    SpeedControls(QWidget* page, MatchClock& clock);

    // Back on Normal, as a new game wants it.
    void normalSpeed();

private:
    MatchClock& clock;
    QRadioButton* fastButton = nullptr;
    QRadioButton* normalButton = nullptr;
    QRadioButton* slowButton = nullptr;
};

} // namespace ui
