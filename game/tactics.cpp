// Positions, one-match deals and flag-run priorities of the user's team.

#include "arith.h"
#include "game.h"

#include <utility>

namespace game {

ActionReport Game::swapPositions(int p) {
    if (p < 1 || p >= positions) {
        return ActionReport::refused(Refusal::noSuchChoice);
    }
    // The whole player moves, name and record; deals, priorities, the gear slot and the
    // match states are the position's and stay where they are.
    std::swap(state_.roster[1][p], state_.roster[1][p + 1]);
    std::swap(state_.player[1][p], state_.player[1][p + 1]);
    // New occupants, new deal prices.
    refreshPrices();
    return ActionReport::refreshedScreen();
}

bool Game::hasDeal(int p) const {
    // A deal always raises shooting by at least dealBoostLeast, so a boost shows the deal.
    return p >= 1 && p <= positions && state_.boostShooting[p] != 0;
}

ActionReport Game::deal(int p) {
    if (p < 1 || p > positions) {
        return ActionReport::refused(Refusal::noSuchChoice);
    }
    // One deal per position until the next match ends it.
    if (hasDeal(p)) {
        return ActionReport::refused(Refusal::dealMade);
    }
    if (state_.cash < state_.boostPrice[p]) {
        return ActionReport::shortOfCash(state_.boostPrice[p], state_.cash);
    }
    addCash(-static_cast<std::int64_t>(state_.boostPrice[p]));
    constexpr std::int32_t spread = rules::dealBoostMost - rules::dealBoostLeast + 1;
    state_.boostShooting[p] = dice_(spread) + rules::dealBoostLeast;
    state_.boostTactics[p] = dice_(spread) + rules::dealBoostLeast;
    // No refresh: the price on show stays until something else redraws it.
    return ActionReport::changedValues();
}

ActionReport Game::setFlagPriority(int p, int item) {
    if (p < 1 || p > positions || item < 0 || item > 2) {
        return ActionReport::refused(Refusal::noSuchChoice);
    }
    // Taken from the player's values now; later training does not move the modifiers.
    const auto& pl = state_.player[1][p];
    switch (item) {
    case 0: // high: trade shooting for flag runs
        state_.flagPriorityShooting[p] = -(pl.shooting / 5);
        state_.flagPriorityTactics[p] = pl.tactics / 8;
        break;
    case 1:
        state_.flagPriorityShooting[p] = 0;
        state_.flagPriorityTactics[p] = 0;
        break;
    default: // low: the reverse
        state_.flagPriorityShooting[p] = pl.shooting / 8;
        state_.flagPriorityTactics[p] = -(pl.tactics / 8);
        break;
    }
    state_.flagPriorityItem[p] = item;
    return ActionReport::changedValues();
}

} // namespace game
