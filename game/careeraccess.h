#pragma once
// The one place where the career file reaches inside a Game: the dice to save, and an
// opened game's parts to put in place. Nothing else of the career code sees Game's members.

#include "game.h"

#include <utility>

namespace game {

struct CareerAccess {
    static const Random& dice(const Game& g) { return g.dice_; }

    // Between matches nothing else of a game carries over: no skip is under way and no
    // fifth tag's points wait for a settlement, as in a game just set up.
    static void open(Game& g, GameState state, History history, Random dice) {
        g.state_ = std::move(state);
        g.record = std::move(history);
        g.dice_ = std::move(dice);
        g.ownBonus = 0;
        g.oppBonus = 0;
        g.skipFrom.reset();
        g.skipTicks = 0;
    }
};

} // namespace game
