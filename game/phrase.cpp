/*
 * Keeps the English text of each phrase in one constant table and hands out a row by its id. The
 * numeric value of a PhraseId is the row's index, so the enum and the table have to change
 * together, in the same order. Three compile-time checks hold them to that: the row count, the
 * place of each id, and the highest placeholder a text may use. At run time only phraseText() is
 * left to do, a bounds check and an index, with no state that changes.
 */
#include "phrase.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace game {

namespace {

// The id repeats what the row's index already says. It is there for tableInOrder() to compare,
// since the lookup itself never reads it.
struct PhraseEntry {
    PhraseId id;
    // Holds pointers to string literals, which live as long as the program, so copying an entry
    // copies no text.
    EnglishText text;
};

// The one table of what the rules say. The English is kept character for character, blanks
// and "!!!" included, as phrase_test.cpp lists every line; lupdate reads each englishText()
// for the translators.
constexpr std::array phraseTable{
    PhraseEntry{PhraseId::none, {}},
    PhraseEntry{PhraseId::movesToHang,
                englishText("game::Match", "%1 makes a move to hang the flag !  ",
                            "%1 is the name of the player carrying the flag")},
    PhraseEntry{PhraseId::makesForFlag,
                englishText("game::Match", "%1 is making for the flag.  ",
                            "%1 is the name of the player running for the flag")},
    PhraseEntry{PhraseId::spotsNearBarricade,
                englishText("game::Match", "%1 spots %2 near a barricade",
                            "%1 and %2 are players' names: %1 has %2 in sight")},
    PhraseEntry{PhraseId::seesRunningToBarricade,
                englishText("game::Match", "%1 sees %2 running toward a barricade",
                            "%1 and %2 are players' names: %1 has %2 in sight")},
    PhraseEntry{PhraseId::paintHitsTree,
                englishText("game::Match", "%1 sees paint hit a tree right by him ",
                            "%1 is the name of the player being stalked")},
    PhraseEntry{PhraseId::feelsStalked,
                englishText("game::Match", "%1 feels some dude is about to tag him ",
                            "%1 is the name of the player being stalked")},
    PhraseEntry{PhraseId::takesFlag,
                englishText("game::Match", "%1 takes the flag !!!",
                            "%1 is the name of the player who takes the other side's flag")},
    PhraseEntry{PhraseId::hitInMask,
                englishText("game::Match", "%1 took a hit in the mask",
                            "%1 is the name of the flag runner, tagged on his run")},
    PhraseEntry{PhraseId::hangsFlag,
                englishText("game::Match", "%1 hangs the flag !!! ",
                            "%1 is the name of the flag carrier, who wins the match with it")},
    PhraseEntry{PhraseId::getsCloserToTrash,
                englishText("game::Match", "%1 decides to get closer and trash %2",
                            "%1 and %2 are players' names: %1 goes for %2")},
    PhraseEntry{PhraseId::thinksHeCanTag,
                englishText("game::Match", "%1 thinks he can tag %2",
                            "%1 and %2 are players' names: %1 goes for %2")},
    PhraseEntry{PhraseId::seesNobody, englishText("game::Match", "%1 looks around but sees nobody",
                                                  "%1 is the name of the player being stalked")},
    PhraseEntry{PhraseId::isTaggedBy,
                englishText("game::Match", "%1 is tagged by %2",
                            "%1 is the name of the player hit with paint, %2 the shooter's")},
    PhraseEntry{PhraseId::misses,
                englishText("game::Match", "But %1 misses ", "%1 is the name of the shooter")},
    PhraseEntry{PhraseId::avoidsTag,
                englishText("game::Match", "%1 moves to a new position and avoids being tagged",
                            "%1 is the name of the player being stalked")},
    PhraseEntry{PhraseId::neverSawItComing,
                englishText("game::Match", "%1 is tagged by %2. %1 never saw it coming!!!",
                            "%1 is the name of the stalked player hit with paint, %2 the "
                            "stalker's")},
    PhraseEntry{PhraseId::loses,
                englishText("game::Week", "Your team loses the game and gets %1$ for it",
                            "%1 is the amount of dollars; the $ stands after it here")},
    PhraseEntry{PhraseId::ties,
                englishText("game::Week", "Your team ties the game and gets %1$ for it",
                            "%1 is the amount of dollars; the $ stands after it here")},
    PhraseEntry{PhraseId::wins,
                englishText("game::Week", "Your team wins the game and gets $%1 for it",
                            "%1 is the amount of dollars")},
    PhraseEntry{PhraseId::sponsorDonates,
                englishText("game::Week", "%1 donates: $%2",
                            "%1 is the sponsor's company name, %2 the amount of dollars")},
    PhraseEntry{PhraseId::plantationBrings,
                englishText("game::Week", "Peyote cactus production brings $%1",
                            "%1 is the plantation's income in dollars")},
    PhraseEntry{PhraseId::labBrokenInto,
                englishText("game::Week", "Some dude broke into the lab and stole Kravon.",
                            "the laboratory's week: no income, the Kravon is stolen")},
    PhraseEntry{PhraseId::labBrings, englishText("game::Week", "Kravon lab brings $%1",
                                                 "%1 is the laboratory's income in dollars")},
    PhraseEntry{PhraseId::outOfCash,
                englishText("game::Week", "You got no more cash to manage the team.",
                            "the first line of the game over")},
    PhraseEntry{PhraseId::gameIsOver, englishText("game::Week", "It sucks, but the game is over!",
                                                  "the second line of the game over")},
    PhraseEntry{PhraseId::seasonPlace,
                englishText("game::Season", "Your team ends %1 season in %2 place",
                            "%1 is the number of the season, %2 the final place in the table")},
    PhraseEntry{PhraseId::sadDay, englishText("game::Season", "A sad day for your team",
                                              "the heading of a relegation, which ends the run")},
    PhraseEntry{PhraseId::playersAreSorry,
                englishText("game::Season",
                            "Your players are sorry they couldn't make it in paintball",
                            "said after a relegation")},
    PhraseEntry{PhraseId::itsAllOver,
                englishText("game::Season", "It's all over", "the last line of a relegation")},
    PhraseEntry{PhraseId::congratulations,
                englishText("game::Season", "Congratulations !!!",
                            "the heading of a season's end without relegation")},
    PhraseEntry{PhraseId::prizeMoney,
                englishText("game::Season", "You get $%1",
                            "%1 is the prize for the final place, in dollars")},
    PhraseEntry{PhraseId::sponsorAgrees,
                englishText("game::Sponsors", "%1 agrees", "%1 is the sponsor's company name")},
    PhraseEntry{PhraseId::sponsorNotConvinced, englishText("game::Sponsors", "%1 is not convinced",
                                                           "%1 is the sponsor's company name")},
};

// The enumerators run from 0 without gaps, so count, being last, equals the number of phrases
// before it: 34 now, for 34 rows. This catches a row missing at the end, which tableInOrder()
// would not notice, as the rows that are there would still match.
static_assert(phraseTable.size() == static_cast<std::size_t>(PhraseId::count));

// Each entry stands at its id's place, and in the context of its part of the rules.
constexpr bool tableInOrder() {
    for (std::size_t i = 0; i < phraseTable.size(); ++i) {
        // If the rows of ties (18) and wins (19) were swapped, the loop would find 19 at index 18
        // and give false.
        if (static_cast<std::size_t>(phraseTable[i].id) != i) {
            return false;
        }
    }
    return true;
}
// A misplaced row has to stop the build, because phraseText() trusts the index and would otherwise
// quietly return another phrase's text.
static_assert(tableInOrder());

// The placeholders' highest number in a source.
constexpr int highestPlaceholder(std::string_view source) {
    // Stays 0 for a text without placeholders, such as "It's all over".
    int highest = 0;
    // The loop looks at pairs of characters and stops one short of the end. The bound is written i
    // + 1 < size() because size() - 1 is unsigned and would wrap to a huge number for an empty
    // text.
    for (std::size_t i = 0; i + 1 < source.size(); ++i) {
        // One digit from 1 to 9 is read after the percent sign, so "%12" would count as 1, and a
        // percent sign before anything else is plain text.
        if (source[i] == '%' && source[i + 1] >= '1' && source[i + 1] <= '9') {
            // Keeps the maximum rather than the last one seen: "%1 is tagged by %2. %1 never saw
            // it coming!!!" meets 1, 2 and 1 again, and gives 2.
            highest = std::max(highest, source[i + 1] - '0');
        }
    }
    return highest;
}

// Checks the texts against maxPhraseArgs, not the arguments a Phrase carries at run time; whoever
// builds a Phrase must supply as many as its text names. The table's highest placeholder is 2 at
// present, within the limit of 3.
constexpr bool argsWithinReach() {
    for (const auto& entry : phraseTable) {
        if (highestPlaceholder(entry.text.source) > maxPhraseArgs) {
            return false;
        }
    }
    return true;
}
// A text that uses %4 fails the build here until maxPhraseArgs is raised with it.
static_assert(argsWithinReach());

} // namespace

// The reference points into the constant table, so callers may keep it for as long as the program
// runs.
const EnglishText& phraseText(PhraseId id) {
    // PhraseId is unsigned underneath, so the index cannot be negative and one upper bound is
    // enough.
    const auto i = static_cast<std::size_t>(id);
    // takesFlag is 7 and gives row 7. PhraseId::count, 34, or a larger number cast to the enum is
    // past the end and falls back to row 0, the entry for none, instead of reading outside the
    // table.
    return phraseTable[i < phraseTable.size() ? i : 0].text;
}

} // namespace game
