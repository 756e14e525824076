// The three options: difficulty, games per season and the team's name.

#include "game.h"

#include <charconv>
#include <limits>

namespace game {

bool Game::optionsopen() const {
    return s.optionsenabled;
}

int Game::difficultyitem() const {
    for (std::size_t i = 0; i < rules::difficultyofitem.size(); ++i) {
        if (rules::difficultyofitem[i] == s.difficulty) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool Game::setdifficultyitem(int item) {
    if (!optionsopen() || item < 0 || item >= static_cast<int>(rules::difficultyofitem.size())) {
        return false;
    }
    stopmatch();
    s.difficulty = rules::difficultyofitem[static_cast<std::size_t>(item)];
    newgame();
    return true;
}

SeasonLengthEntry Game::enterseasonlength(std::string_view text) {
    if (!optionsopen()) {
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
    if (value < rules::shortestseason || value > rules::longestseason) {
        return SeasonLengthEntry::offlimits;
    }
    s.seasonlength = static_cast<std::int32_t>(value);
    return SeasonLengthEntry::ok;
}

void Game::setteamname(std::string name) {
    s.yourteamname = std::move(name);
    refresh();
}

void Game::menunewgame() {
    stopmatch();
    s.optionsenabled = true;
    newgame();
}

} // namespace game
