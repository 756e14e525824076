// The three options: difficulty, games per season and the team's name.

#include "game.h"

#include <charconv>
#include <limits>

namespace game {

bool Game::optionsOpen() const {
    return s.optionsEnabled;
}

int Game::difficultyItem() const {
    for (std::size_t i = 0; i < rules::difficultyOfItem.size(); ++i) {
        if (rules::difficultyOfItem[i] == s.difficulty) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool Game::setDifficultyItem(int item) {
    if (!optionsOpen() || item < 0 || item >= static_cast<int>(rules::difficultyOfItem.size())) {
        return false;
    }
    stopMatch();
    s.difficulty = rules::difficultyOfItem[static_cast<std::size_t>(item)];
    newGame();
    return true;
}

SeasonLengthEntry Game::enterSeasonLength(std::string_view text) {
    if (!optionsOpen()) {
        return SeasonLengthEntry::locked;
    }
    // An optional sign, then decimal digits only, within 32 bits.
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return SeasonLengthEntry::invalid;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return SeasonLengthEntry::invalid;
        }
    }
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) {
        return SeasonLengthEntry::invalid;
    }
    if (negative) {
        value = -value;
    }
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return SeasonLengthEntry::invalid;
    }
    if (value < rules::shortestSeason || value > rules::longestSeason) {
        return SeasonLengthEntry::offLimits;
    }
    s.seasonLength = static_cast<std::int32_t>(value);
    return SeasonLengthEntry::ok;
}

void Game::setTeamName(std::string name) {
    s.yourTeamName = std::move(name);
    refreshPrices();
}

void Game::menuNewGame() {
    stopMatch();
    s.optionsEnabled = true;
    newGame();
}

} // namespace game
