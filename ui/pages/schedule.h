#pragma once

#include "page.h"

#include <array>

class QFrame;
class QLabel;

namespace ui {

// "Schedule": the next round's five pairings and the favourite of each.
class SchedulePage : public Page {
    Q_OBJECT
public:
    SchedulePage(game::Game& rules, PageHost& pageHost, QWidget* window);
    void paint() override {}
    void refreshed() override;

private:
    QFrame* buildPairings();
    QFrame* buildFavouriteHint();

    // Indexed by pairing 1..5.
    std::array<QLabel*, game::pairings + 1> homeTeam{};
    std::array<QLabel*, game::pairings + 1> awayTeam{};
    std::array<QLabel*, game::pairings + 1> favourite{};
    // The "vs" between the two teams.
    std::array<QLabel*, game::pairings + 1> versus{};
    // The white band behind the player's own pairing.
    std::array<QWidget*, game::pairings + 1> ownBand{};
};

} // namespace ui
