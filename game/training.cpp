// Training orders and training points.

#include "arith.h"
#include "game.h"

namespace game {

bool Game::buytrainingpoints() {
    if (s.cash < s.tpprice) {
        return false;
    }
    // No refresh, so a second purchase costs the same as the first.
    addcash(-static_cast<std::int64_t>(s.tpprice));
    s.tppool = add32(s.tppool, rules::trainingpointsbundle);
    return true;
}

// The levels are standing orders, read and charged by the week's accounts.
void Game::setshootinglevel(int level) {
    if (level >= 0 && level <= traininglevels) {
        s.shootinglevel = level;
    }
}

void Game::settacticslevel(int level) {
    if (level >= 0 && level <= traininglevels) {
        s.tacticslevel = level;
    }
}

std::int32_t Game::trainingcost() const {
    const auto price = [](const Table<std::int32_t, traininglevels>& prices, std::int32_t level) {
        return level >= 1 && level <= traininglevels ? static_cast<std::int64_t>(prices[level])
                                                     : std::int64_t{0};
    };
    return clamp32(price(s.shootprice, s.shootinglevel) + price(s.tacticsprice, s.tacticslevel));
}

} // namespace game
