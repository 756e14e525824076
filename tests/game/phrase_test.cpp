// The rules' phrases: each renders in English character for character as listed here, blanks
// and "!!!" included, and its table entry holds what a translator needs.

#include "english.h"
#include "phrase.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace {

using game::Phrase;
using enum game::PhraseId;

struct Rendering {
    Phrase phrase;
    std::string english; // the line as the player reads it in English
};

// Every phrase the rules say, with its English line, filled.
const std::vector<Rendering>& renderings() {
    static const std::vector<Rendering> rows{
        {{movesToHang, {"Dale Ferrow"}}, "Dale Ferrow makes a move to hang the flag !  "},
        {{makesForFlag, {"Owen Pask"}}, "Owen Pask is making for the flag.  "},
        {{spotsNearBarricade, {"Dale Ferrow", "Owen Pask"}},
         "Dale Ferrow spots Owen Pask near a barricade"},
        {{seesRunningToBarricade, {"Dale Ferrow", "Owen Pask"}},
         "Dale Ferrow sees Owen Pask running toward a barricade"},
        {{paintHitsTree, {"Stan Bexley"}}, "Stan Bexley sees paint hit a tree right by him "},
        {{feelsStalked, {"Stan Bexley"}}, "Stan Bexley feels some dude is about to tag him "},
        {{takesFlag, {"Gus Marlowe"}}, "Gus Marlowe takes the flag !!!"},
        {{hitInMask, {"Gus Marlowe"}}, "Gus Marlowe took a hit in the mask"},
        {{hangsFlag, {"Gus Marlowe"}}, "Gus Marlowe hangs the flag !!! "},
        {{getsCloserToTrash, {"Dale Ferrow", "Owen Pask"}},
         "Dale Ferrow decides to get closer and trash Owen Pask"},
        {{thinksHeCanTag, {"Owen Pask", "Dale Ferrow"}}, "Owen Pask thinks he can tag Dale Ferrow"},
        {{seesNobody, {"Hank Dorsey"}}, "Hank Dorsey looks around but sees nobody"},
        {{isTaggedBy, {"Owen Pask", "Dale Ferrow"}}, "Owen Pask is tagged by Dale Ferrow"},
        {{misses, {"Dale Ferrow"}}, "But Dale Ferrow misses "},
        {{avoidsTag, {"Hank Dorsey"}},
         "Hank Dorsey moves to a new position and avoids being tagged"},
        {{neverSawItComing, {"Hank Dorsey", "Owen Pask"}},
         "Hank Dorsey is tagged by Owen Pask. Hank Dorsey never saw it coming!!!"},
        {{loses, {"120"}}, "Your team loses the game and gets 120$ for it"},
        {{ties, {"230"}}, "Your team ties the game and gets 230$ for it"},
        {{wins, {"320"}}, "Your team wins the game and gets $320 for it"},
        {{sponsorDonates, {"Rex software", "1040"}}, "Rex software donates: $1040"},
        {{plantationBrings, {"250"}}, "Peyote cactus production brings $250"},
        {{labBrokenInto, {}}, "Some dude broke into the lab and stole Kravon."},
        {{labBrings, {"310"}}, "Kravon lab brings $310"},
        {{outOfCash, {}}, "You got no more cash to manage the team."},
        {{gameIsOver, {}}, "It sucks, but the game is over!"},
        {{seasonPlace, {"3", "2"}}, "Your team ends 3 season in 2 place"},
        {{sadDay, {}}, "A sad day for your team"},
        {{playersAreSorry, {}}, "Your players are sorry they couldn't make it in paintball"},
        {{itsAllOver, {}}, "It's all over"},
        {{congratulations, {}}, "Congratulations !!!"},
        {{prizeMoney, {"3107"}}, "You get $3107"},
        {{sponsorAgrees, {"Max radio"}}, "Max radio agrees"},
        {{sponsorNotConvinced, {"Hollis Brandt"}}, "Hollis Brandt is not convinced"},
    };
    return rows;
}

TEST(Phrases, EachRendersTheGamesEnglishByteForByte) {
    std::set<game::PhraseId> covered;
    for (const Rendering& row : renderings()) {
        EXPECT_EQ(harness::english(row.phrase), row.english);
        covered.insert(row.phrase.id);
    }
    EXPECT_EQ(covered.size(), static_cast<std::size_t>(count) - 1) << "every phrase but none";
    EXPECT_EQ(harness::english(Phrase{}), "");
    EXPECT_TRUE(Phrase{}.empty());
}

TEST(Phrases, ANameIsFilledInAsItStandsWhateverItHolds) {
    struct Case {
        Phrase phrase;
        std::string english;
    };
    for (const Case& c : {
             // A name that reads like a placeholder is not filled again.
             Case{{isTaggedBy, {"%2", "Dale"}}, "%2 is tagged by Dale"},
             Case{{neverSawItComing, {"%1 %2", "$%1"}},
                  "%1 %2 is tagged by $%1. %1 %2 never saw "
                  "it coming!!!"},
             // A name the player left empty leaves its place empty.
             Case{{misses, {""}}, "But  misses "},
             // A phrase handed fewer names than it has places keeps the places it cannot fill.
             Case{{spotsNearBarricade, {"Dale"}}, "Dale spots %2 near a barricade"},
         }) {
        EXPECT_EQ(harness::english(c.phrase), c.english);
    }
}

// What the window needs of each entry: the context it translates in, and for a phrase with
// names or amounts, a comment that says what fills them.
TEST(Phrases, EveryEntryHasItsContextAndSaysWhatFillsItsPlaces) {
    for (const Rendering& row : renderings()) {
        const game::EnglishText& text = game::phraseText(row.phrase.id);
        const std::string_view context = text.context;
        EXPECT_EQ(context.substr(0, 6), "game::") << text.source;
        const bool hasPlaces = std::string_view(text.source).find('%') != std::string_view::npos;
        EXPECT_EQ(hasPlaces, !row.phrase.args.empty()) << text.source;
        EXPECT_NE(std::string_view(text.comment), "") << text.source;
        if (hasPlaces) {
            EXPECT_NE(std::string_view(text.comment).find("%1"), std::string_view::npos)
                << text.source;
        }
    }
    // An id outside the table says nothing rather than reading past it.
    EXPECT_EQ(std::string_view(game::phraseText(count).source), "");
}

} // namespace
