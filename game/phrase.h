#pragma once
// What the rules say to the player: the match's commentary, the week's report, the season's
// end, a sponsor's answer. Each is a phrase, an English text with %1..%n where the names and
// amounts go, and the arguments that fill them; the window says it in the player's language.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A text the rules hand the window, marked for the translators: lupdate reads a call of
// englishText() as QT_TRANSLATE_NOOP3(context, source, comment), so the window finds its
// translation by the same three.
struct EnglishText {
    const char* context = "";
    const char* source = "";
    const char* comment = ""; // what fills each argument; the translation's disambiguation
};

constexpr EnglishText englishText(const char* context, const char* source, const char* comment) {
    return {context, source, comment};
}

// Every phrase the rules say, in the order of their table.
enum class PhraseId : std::uint8_t {
    none, // nothing to say: an empty line
    // The commentary of a match
    movesToHang,
    makesForFlag,
    spotsNearBarricade,
    seesRunningToBarricade,
    paintHitsTree,
    feelsStalked,
    takesFlag,
    hitInMask,
    hangsFlag,
    getsCloserToTrash,
    thinksHeCanTag,
    seesNobody,
    isTaggedBy,
    misses,
    avoidsTag,
    neverSawItComing,
    // The week's result
    loses,
    ties,
    wins,
    sponsorDonates,
    plantationBrings,
    labBrokenInto,
    labBrings,
    outOfCash,
    gameIsOver,
    // The season's end
    seasonPlace,
    sadDay,
    playersAreSorry,
    itsAllOver,
    congratulations,
    prizeMoney,
    // A sponsor's answer
    sponsorAgrees,
    sponsorNotConvinced,
    count
};

// The most arguments a phrase takes.
constexpr int maxPhraseArgs = 3;

// The phrase's English source, its context and its translator comment.
const EnglishText& phraseText(PhraseId id);

struct Phrase {
    PhraseId id = PhraseId::none;
    std::vector<std::string> args; // %1 is args[0], %2 args[1], ...

    bool empty() const { return id == PhraseId::none; }

    friend bool operator==(const Phrase&, const Phrase&) = default;
};

} // namespace game
