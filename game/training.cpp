// Training orders and training points.

#include "arith.h"
#include "game.h"

namespace game {

bool Game::buyTrainingPoints() {
    if (s.cash < s.trainingPointPrice) {
        return false;
    }
    // No refresh, so a second purchase costs the same as the first.
    addCash(-static_cast<std::int64_t>(s.trainingPointPrice));
    s.trainingPointPool = add32(s.trainingPointPool, rules::trainingPointsBundle);
    return true;
}

// The levels are standing orders, read and charged by the week's accounts.
void Game::setShootingLevel(int level) {
    if (level >= 0 && level <= trainingLevels) {
        s.shootingLevel = level;
    }
}

void Game::setTacticsLevel(int level) {
    if (level >= 0 && level <= trainingLevels) {
        s.tacticsLevel = level;
    }
}

std::int32_t Game::trainingCost() const {
    const auto price = [](const Table<std::int32_t, trainingLevels>& prices, std::int32_t level) {
        return level >= 1 && level <= trainingLevels ? static_cast<std::int64_t>(prices[level])
                                                     : std::int64_t{0};
    };
    return clamp32(price(s.shootingPrice, s.shootingLevel) + price(s.tacticsPrice, s.tacticsLevel));
}

} // namespace game
