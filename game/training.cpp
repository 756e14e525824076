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

namespace {

// The weekly price of a training level; None, or a level the rules do not have, costs
// nothing.
std::int32_t levelPrice(const Table<std::int32_t, trainingLevels>& prices, std::int32_t level) {
    return level >= 1 && level <= trainingLevels ? prices[level] : 0;
}

} // namespace

std::int32_t Game::trainingCost() const {
    return nextWeekBills().total();
}

std::int32_t Game::Bills::total() const {
    return clamp32(static_cast<std::int64_t>(shootingTraining) + tacticsTraining);
}

Game::Bills Game::nextWeekBills() const {
    return {levelPrice(state_.shootingPrice, state_.shootingLevel),
            levelPrice(state_.tacticsPrice, state_.tacticsLevel)};
}

bool Game::billsOutrunCash() const {
    return static_cast<std::int64_t>(state_.cash) - nextWeekBills().total() < 0;
}

} // namespace game
