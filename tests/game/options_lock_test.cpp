// Difficulty and games per season are the rules' to lock: once the first match of a game has
// ended, no caller (window, test or soak) can change them until the menu's New game.

#include "game.h"
#include "playmatch.h"
#include "support.h"

#include <gtest/gtest.h>

using game::Game;
using game::SeasonLengthEntry;
using gametest::playmatch;
using gametest::steppingclock;

namespace {

// What a refused option must leave alone.
struct Snapshot {
    std::int32_t difficulty, seasonlength, cash, week, season, tpprice;
    std::uint64_t draws;
    explicit Snapshot(Game& g)
        : difficulty(g.state().difficulty), seasonlength(g.state().seasonlength),
          cash(g.state().cash), week(g.state().week), season(g.state().season),
          tpprice(g.state().tpprice), draws(g.dice().draws()) {}
    bool operator==(const Snapshot&) const = default;
};

class OptionsLock : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(g.optionsopen()) << "a new run starts with the options open";
        playmatch(g);
        ASSERT_FALSE(g.optionsopen()) << "the end of the first match locks them";
    }
    Game g{steppingclock()};
};

} // namespace

TEST_F(OptionsLock, EveryDifficultyItemIsRefusedAfterTheFirstMatch) {
    for (int item = 0; item < static_cast<int>(game::rules::difficultyofitem.size()); ++item) {
        SCOPED_TRACE(item);
        const Snapshot before(g);
        EXPECT_FALSE(g.setdifficultyitem(item));
        EXPECT_EQ(Snapshot(g), before) << "a refused level changes nothing and draws nothing";
        EXPECT_FALSE(g.optionsopen());
    }
}

TEST_F(OptionsLock, EveryGamesPerSeasonEntryIsRefusedAfterTheFirstMatch) {
    // Good, out-of-range and malformed entries alike: the lock comes before the reading.
    for (const char* text : {"20", "500", "1000", "19", "abc", ""}) {
        SCOPED_TRACE(text);
        const Snapshot before(g);
        EXPECT_EQ(g.enterseasonlength(text), SeasonLengthEntry::locked);
        EXPECT_EQ(Snapshot(g), before);
    }
}

TEST_F(OptionsLock, TheMenusNewGameOpensThemAgain) {
    g.menunewgame();
    ASSERT_TRUE(g.optionsopen());
    EXPECT_EQ(g.enterseasonlength("40"), SeasonLengthEntry::ok);
    EXPECT_EQ(g.state().seasonlength, 40);
    EXPECT_TRUE(g.setdifficultyitem(0));
    EXPECT_EQ(g.state().difficulty, game::rules::difficultyofitem[0]);
    EXPECT_EQ(g.state().seasonlength, 40) << "a new level keeps the season length";
    EXPECT_TRUE(g.optionsopen()) << "a new game from the options leaves them open";

    // And the next match locks them again.
    playmatch(g);
    EXPECT_FALSE(g.setdifficultyitem(4));
    EXPECT_EQ(g.state().difficulty, game::rules::difficultyofitem[0]);
}

TEST(OptionsBeforeTheFirstMatch, ANewGameByLevelLeavesThemOpen) {
    // A level change is a new game too, but only the end of a match locks the options.
    Game g{steppingclock()};
    EXPECT_TRUE(g.setdifficultyitem(3));
    EXPECT_TRUE(g.optionsopen());
    EXPECT_EQ(g.enterseasonlength("25"), SeasonLengthEntry::ok);
    EXPECT_TRUE(g.setdifficultyitem(2));
    EXPECT_EQ(g.state().seasonlength, 25);
}

TEST(DifficultyItems, ReadBackTheLevelInForce) {
    Game g{steppingclock()};
    for (int item = 0; item < static_cast<int>(game::rules::difficultyofitem.size()); ++item) {
        ASSERT_TRUE(g.setdifficultyitem(item));
        EXPECT_EQ(g.difficultyitem(), item);
    }
    // No item stands for level 3, nor for a level set by hand outside the table.
    for (const std::int32_t level : {0, 3, 8}) {
        g.mutablestate().difficulty = level;
        EXPECT_EQ(g.difficultyitem(), -1) << level;
    }
    // Items the group does not have are refused.
    g.mutablestate().difficulty = 5;
    for (const int item : {-1, 5}) {
        EXPECT_FALSE(g.setdifficultyitem(item));
        EXPECT_EQ(g.state().difficulty, 5);
    }
}
