// The three options: difficulty, games per season and the team's name.

#include "game.h"

#include <charconv>
#include <limits>

namespace game {

bool Game::optionsOpen() const {
    return state_.optionsEnabled;
}

// Looks the stored difficulty up by value and gives the index of the first match, or -1 when the
// table lacks it; setDifficultyItem() refuses that -1.
int Game::difficultyItem() const {
    for (std::size_t i = 0; i < rules::difficultyOfItem.size(); ++i) {
        if (rules::difficultyOfItem[i] == state_.difficulty) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

namespace {

// Every action that sets up a new game reports the same: a new game, refreshed.
ActionReport newGameSetUp() {
    ActionReport report = ActionReport::refreshedScreen();
    report.newGame = true;
    return report;
}

} // namespace

ActionReport Game::setDifficultyItem(int item) {
    if (!optionsOpen()) {
        return ActionReport::refused(Refusal::optionsLocked);
    }
    if (item < 0 || item >= static_cast<int>(rules::difficultyOfItem.size())) {
        return ActionReport::refused(Refusal::noSuchChoice);
    }
    // The match stops and its skip ends, which unpins the dice, before newGame() runs. The
    // difficulty is stored before it too, so the set-up starts with the new value in place.
    stopMatch();
    state_.difficulty = rules::difficultyOfItem[static_cast<std::size_t>(item)];
    newGame();
    return newGameSetUp();
}

ActionReport Game::enterSeasonLength(std::string_view text) {
    if (!optionsOpen()) {
        return ActionReport::refused(Refusal::optionsLocked);
    }
    const auto invalid = ActionReport::refused(Refusal::notANumber);
    // An optional sign, then decimal digits only, within 32 bits.
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return invalid;
    }
    // Digits are checked by hand because from_chars takes a minus sign itself: "--5" would lose
    // its first sign above, parse as -5 and be negated to 5.
    for (char c : text) {
        if (c < '0' || c > '9') {
            return invalid;
        }
    }
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too long for 64 bits ends here.
    if (ec != std::errc{} || end != text.data() + text.size()) {
        return invalid;
    }
    if (negative) {
        value = -value;
    }
    // 2147483648 is refused as not a number, while a value that fits 32 bits but lies outside the
    // season's limits gets offLimits below.
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return invalid;
    }
    if (value < rules::shortestSeason || value > rules::longestSeason) {
        return ActionReport::refused(Refusal::offLimits);
    }
    state_.seasonLength = static_cast<std::int32_t>(value);
    return ActionReport::changedValues();
}

ActionReport Game::setTeamName(std::string name) {
    state_.yourTeamName = std::move(name);
    state_.teamNamed = true;
    refreshPrices();
    return ActionReport::refreshedScreen();
}

// Does not ask optionsOpen() first: it sets the flag itself, so it also works while the options
// are locked.
ActionReport Game::menuNewGame() {
    stopMatch();
    state_.optionsEnabled = true;
    newGame();
    return newGameSetUp();
}

} // namespace game
