#include "game.h"
#include "support.h"

#include <gtest/gtest.h>
#include <string>

using game::Game;
using game::Refusal;
using gameTest::fixedClock;

// Every way of typing the games per season, with what the rules make of it: taken (and the
// season length becomes the number), off limits, or not a number at all; anything refused
// leaves the season length as it was. The text comes as the window's field holds it, in UTF-8.
TEST(Options, GamesPerSeasonEntry) {
    // Accepted lengths run from 20 to 1000, so -1 cannot be mistaken for an expected length.
    constexpr std::int32_t kept = -1; // the entry is refused: the length stays
    struct Case {
        const char* what;
        std::string text;
        Refusal result;
        std::int32_t seasonLength = kept;
    };
    constexpr Refusal ok = Refusal::none;
    constexpr Refusal offLimits = Refusal::offLimits;
    constexpr Refusal invalid = Refusal::notANumber;
    // Text must read whole as a 32-bit integer before the limits count. So 2147483647 is offLimits
    // while 2147483648 is invalid, and -0 is a number, but below 20.
    const Case cases[] = {
        {"lower bound", "20", ok, 20},
        {"upper bound", "1000", ok, 1000},
        {"plus sign", "+500", ok, 500},
        {"plus sign again", "+300", ok, 300},
        {"leading zero", "0020", ok, 20},
        {"leading zeros", "000000000000000000000000025", ok, 25},
        {"below the limits", "19", offLimits},
        {"above the limits", "1001", offLimits},
        {"negative", "-20", offLimits},
        {"negative again", "-25", offLimits},
        {"minus zero", "-0", offLimits},
        {"largest 32-bit number", "2147483647", offLimits},
        {"smallest 32-bit number", "-2147483648", offLimits},
        {"just beyond 32 bits", "2147483648", invalid},
        {"just below 32 bits", "-2147483649", invalid},
        {"eleven digits", "99999999999", invalid},
        {"digits beyond 64 bits", "99999999999999999999999", invalid},
        {"100 000 digits", std::string(100'000, '7'), invalid},
        {"letters", "abc", invalid},
        {"a letter after digits", "12a", invalid},
        {"empty", "", invalid},
        {"blanks", "   ", invalid},
        {"plus", "+", invalid},
        {"minus", "-", invalid},
        {"two signs", "+-30", invalid},
        {"two minus signs", "--20", invalid},
        {"a blank before", " 30", invalid},
        {"a blank after", "30 ", invalid},
        {"blanks around", " 25 ", invalid},
        {"a tab", "2\t5", invalid},
        {"a newline", "25\n", invalid},
        {"control characters", "25\x01\x7f", invalid},
        {"an exponent", "3e1", invalid},
        {"hexadecimal", "0x20", invalid},
        {"Arabic digits", "\u0662\u0665", invalid},
        {"Hebrew", "\u05e2\u05e9\u05e8\u05d9\u05dd", invalid},
        {"markup", "<b>25</b>", invalid},
        {"an image tag", "<img src=x>", invalid},
        {"an entity", "&amp;", invalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Game g(fixedClock());
        harness::state(g).seasonLength = 40; // neither an edge nor any entry's number
        EXPECT_EQ(g.enterSeasonLength(c.text).refusal, c.result);
        // For "0020" this expects 20; for "19" the row keeps -1, so the 40 set above must still
        // stand.
        EXPECT_EQ(g.state().seasonLength, c.seasonLength == kept ? 40 : c.seasonLength);
    }
}

TEST(Options, DifficultyItemsStartANewGameAtTheirLevel) {
    // Level 3 has no item, so item 1 gives level 4.
    const int levels[] = {2, 4, 5, 6, 7};
    for (int item = 0; item < 5; ++item) {
        Game g(fixedClock());
        // Cash and week start away from a new game's 2000 and 1, so the checks below fail if
        // nothing is reset.
        harness::state(g).cash = 5;
        harness::state(g).week = 7;
        harness::state(g).seasonLength = 40;
        g.setDifficultyItem(item);
        EXPECT_EQ(g.state().difficulty, levels[item]);
        EXPECT_EQ(g.state().cash, 2000);
        EXPECT_EQ(g.state().week, 1);
        EXPECT_EQ(g.state().season, 1);
        EXPECT_EQ(g.state().seasonLength, 40);
    }
}

TEST(Options, TeamNameIsKeptAsTypedAndTeamOneKeepsItsTableName) {
    Game g(fixedClock());
    EXPECT_EQ(g.displayName(1), (game::TeamName{"Your team", true})) << "the rules' own name";
    // A typed name is the player's, even one that reads like a name of the rules.
    for (const char* name : {"", "<i>x</i> & \"y\"", "A very long name that goes on and on", "None",
                             "Your team", "Orb of Chaos"}) {
        g.setTeamName(name);
        EXPECT_EQ(g.state().yourTeamName, name);
        EXPECT_EQ(g.displayName(1), (game::TeamName{name, false}));
        EXPECT_EQ(g.state().teamNames[1], "Your team");
    }
    g.menuNewGame();
    EXPECT_EQ(g.displayName(1), (game::TeamName{"Orb of Chaos", false})) << "a new game keeps it";
    EXPECT_EQ(g.displayName(2), (game::TeamName{g.state().teamNames[2], false}));
}
