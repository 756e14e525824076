// Training orders and training points.

#include "arith.h"
#include "game.h"

namespace game {

ActionReport Game::buyTrainingPoints() {
    if (state_.cash < state_.trainingPointPrice) {
        return ActionReport::shortOfCash(state_.trainingPointPrice, state_.cash);
    }
    // No refresh, so a second purchase costs the same as the first.
    addCash(-static_cast<std::int64_t>(state_.trainingPointPrice));
    state_.trainingPointPool = add32(state_.trainingPointPool, rules::trainingPointsBundle);
    return ActionReport::changedValues();
}

// The levels are standing orders, read and charged by the week's accounts.
ActionReport Game::setShootingLevel(int level) {
    if (level < 0 || level > trainingLevels) {
        return ActionReport::refused(Refusal::noSuchChoice);
    }
    state_.shootingLevel = level;
    return ActionReport::changedValues();
}

ActionReport Game::setTacticsLevel(int level) {
    if (level < 0 || level > trainingLevels) {
        return ActionReport::refused(Refusal::noSuchChoice);
    }
    state_.tacticsLevel = level;
    return ActionReport::changedValues();
}

std::int32_t Game::trainingCost() const {
    const auto price = [](const Table<std::int32_t, trainingLevels>& prices, std::int32_t level) {
        return level >= 1 && level <= trainingLevels ? static_cast<std::int64_t>(prices[level])
                                                     : std::int64_t{0};
    };
    return clamp32(price(state_.shootingPrice, state_.shootingLevel) +
                   price(state_.tacticsPrice, state_.tacticsLevel));
}

} // namespace game
