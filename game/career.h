#pragma once
// A career file: the whole game (state, history, trophies, options, dice) as versioned JSON
// text, and the reading that trusts none of it. docs/career-format.md describes every field.

#include "game.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The format's version; version 1 files keep opening in every later release.
inline constexpr int careerFormatVersion = 1;
// No real career comes near this; a larger file is refused before it is read whole.
inline constexpr std::size_t careerSizeLimit = 64 * 1024 * 1024;

// Why a file is not a career the game can open.
enum class CareerProblem {
    none,
    empty,        // the file holds nothing
    tooLarge,     // larger than any real career
    notJson,      // not text the format could hold (garbled, cut short)
    notACareer,   // JSON, but not a Vornhelm career
    newerVersion, // made by a newer Vornhelm
    missingField, // a field is missing
    wrongType,    // a field holds the wrong kind of value
    outOfRange,   // a number outside what the rules allow
    tooLong,      // a text or a list longer than the rules allow
    inconsistent, // fields that the rules tie together disagree
};

struct CareerRefusal {
    CareerProblem problem = CareerProblem::none;
    std::string field; // where, as a path into the file ("state.cash", "history.weeks[3].place");
                       // may be empty
};

// The whole game (state, history, trophies, options, dice) as the format's JSON text.
// Only between matches: the caller never saves while a match runs.
std::string encodeCareer(const Game& game);

// A career read back: the game, or why not. Nothing is built unless every field passed.
struct CareerReading {
    std::optional<Game> game;
    CareerRefusal refusal;
};
// `clock` is the clock the opened game reseeds from (the window passes its own).
CareerReading decodeCareer(std::string_view text, Clock clock = {});

} // namespace game
