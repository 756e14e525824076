#include "game.h"
#include "support.h"

#include <gtest/gtest.h>

using game::Game;
using game::SeasonLengthEntry;
using gametest::fixedclock;

TEST(Options, GamesPerSeasonEntry) {
    struct Case {
        const char* text;
        SeasonLengthEntry result;
    };
    const Case cases[] = {
        {"20", SeasonLengthEntry::ok},
        {"1000", SeasonLengthEntry::ok},
        {"+500", SeasonLengthEntry::ok},
        {"0020", SeasonLengthEntry::ok},
        {"19", SeasonLengthEntry::offlimits},
        {"1001", SeasonLengthEntry::offlimits},
        {"-20", SeasonLengthEntry::offlimits},
        {"-0", SeasonLengthEntry::offlimits},
        {"2147483647", SeasonLengthEntry::offlimits},
        {"-2147483648", SeasonLengthEntry::offlimits},
        {"2147483648", SeasonLengthEntry::invalid},
        {"-2147483649", SeasonLengthEntry::invalid},
        {"99999999999999999999999", SeasonLengthEntry::invalid},
        {"abc", SeasonLengthEntry::invalid},
        {"", SeasonLengthEntry::invalid},
        {"+", SeasonLengthEntry::invalid},
        {"+-30", SeasonLengthEntry::invalid},
        {" 30", SeasonLengthEntry::invalid},
        {"30 ", SeasonLengthEntry::invalid},
        {"3e1", SeasonLengthEntry::invalid},
        {"0x20", SeasonLengthEntry::invalid},
    };
    for (const auto& c : cases) {
        Game g(fixedclock());
        const auto before = g.state().seasonlength;
        EXPECT_EQ(g.enterseasonlength(c.text), c.result) << '"' << c.text << '"';
        if (c.result != SeasonLengthEntry::ok) {
            EXPECT_EQ(g.state().seasonlength, before) << c.text;
        }
    }
    Game g(fixedclock());
    g.enterseasonlength("+500");
    EXPECT_EQ(g.state().seasonlength, 500);
}

TEST(Options, DifficultyItemsStartANewGameAtTheirLevel) {
    const int levels[] = {2, 4, 5, 6, 7};
    for (int item = 0; item < 5; ++item) {
        Game g(fixedclock());
        g.mutablestate().cash = 5;
        g.mutablestate().week = 7;
        g.mutablestate().seasonlength = 40;
        g.setdifficultyitem(item);
        EXPECT_EQ(g.state().difficulty, levels[item]);
        EXPECT_EQ(g.state().cash, 2000);
        EXPECT_EQ(g.state().week, 1);
        EXPECT_EQ(g.state().season, 1);
        EXPECT_EQ(g.state().seasonlength, 40);
    }
}

TEST(Options, TeamNameIsKeptAsTypedAndTeamOneKeepsItsTableName) {
    Game g(fixedclock());
    for (const char* name : {"", "<i>x</i> & \"y\"", "A very long name that goes on and on"}) {
        g.setteamname(name);
        EXPECT_EQ(g.state().yourteamname, name);
        EXPECT_EQ(g.displayname(1), name);
        EXPECT_EQ(g.state().teamnames[1], "Your team");
    }
}
