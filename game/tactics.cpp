// Positions, one-match deals and flag-run priorities of the user's team.

#include "arith.h"
#include "game.h"

#include <utility>

namespace game {

void Game::swappositions(int p) {
    if (p < 1 || p >= positions) {
        return;
    }
    // The whole player moves, name and record; deals, priorities, the gear slot and the
    // match states are the position's and stay where they are.
    std::swap(s.roster[1][p], s.roster[1][p + 1]);
    std::swap(s.player[1][p], s.player[1][p + 1]);
    // New occupants, new deal prices.
    refresh();
}

bool Game::hasdeal(int p) const {
    // A deal always raises shooting by at least dealboostleast, so a boost shows the deal.
    return p >= 1 && p <= positions && s.boostshoot[p] != 0;
}

bool Game::deal(int p) {
    // One deal per position until the next match ends it.
    if (p < 1 || p > positions || hasdeal(p)) {
        return false;
    }
    if (s.cash < s.boostprice[p]) {
        return false;
    }
    addcash(-static_cast<std::int64_t>(s.boostprice[p]));
    constexpr std::int32_t spread = rules::dealboostmost - rules::dealboostleast + 1;
    s.boostshoot[p] = rnd(spread) + rules::dealboostleast;
    s.boosttactics[p] = rnd(spread) + rules::dealboostleast;
    // No refresh: the price on show stays until something else redraws it.
    return true;
}

void Game::setflagpriority(int p, int item) {
    if (p < 1 || p > positions || item < 0 || item > 2) {
        return;
    }
    // Taken from the player's values now; later training does not move the modifiers.
    const auto& pl = s.player[1][p];
    switch (item) {
    case 0: // high: trade shooting for flag runs
        s.flagprioshoot[p] = -(pl.shooting / 5);
        s.flagpriotactics[p] = pl.tactics / 8;
        break;
    case 1:
        s.flagprioshoot[p] = 0;
        s.flagpriotactics[p] = 0;
        break;
    default: // low: the reverse
        s.flagprioshoot[p] = pl.shooting / 8;
        s.flagpriotactics[p] = -(pl.tactics / 8);
        break;
    }
    s.flagprioitem[p] = item;
}

} // namespace game
