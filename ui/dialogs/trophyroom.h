#pragma once
// TrophyRoom, the trophy room: how many seasons ended in the first three places.

#include "state.h"

#include <QDialog>
#include <array>

class QLabel;

class TrophyRoom : public QDialog {
    Q_OBJECT
public:
    explicit TrophyRoom(QWidget* parent = nullptr);

    // The three counters, as a season end or a new game leaves them.
    void fill(const game::Table<std::int32_t, 3>& trophies);

private:
    // Seasons ended 1st, 2nd, 3rd; index 0 unused, like the trophies they count.
    std::array<QLabel*, 4> counts{};
};
