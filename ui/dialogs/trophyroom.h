#pragma once
// TrophyRoom, the trophy room: how many seasons ended in each prize place.

#include "state.h"

#include <QDialog>
#include <array>

class QLabel;

class TrophyRoom : public QDialog {
    Q_OBJECT
public:
    explicit TrophyRoom(QWidget* parent = nullptr);

    // The counters, as a season end or a new game leaves them.
    void fill(const game::Trophies& trophies);

private:
    // Seasons ended in each prize place; index 0 unused, like the trophies they count.
    std::array<QLabel*, game::rules::prizePlaces + 1> counts{};
};
