// Difficulty and games per season are the rules' to lock: once the first match of a game has
// ended, no caller (window, test or soak) can change them until the menu's New game.

#include "game.h"
#include "playmatch.h"
#include "support.h"

#include <gtest/gtest.h>

using game::Game;
using game::Refusal;
using gameTest::playMatch;
using gameTest::steppingClock;

namespace {

// What a refused option must leave alone.
struct Snapshot {
    std::int32_t difficulty, seasonLength, cash, week, season, trainingPointPrice;
    std::uint64_t draws;
    Snapshot(const Game& g, const harness::DiceTally& tally)
        : difficulty(g.state().difficulty), seasonLength(g.state().seasonLength),
          cash(g.state().cash), week(g.state().week), season(g.state().season),
          trainingPointPrice(g.state().trainingPointPrice), draws(tally.draws()) {}
    bool operator==(const Snapshot&) const = default;
};

class OptionsLock : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(g.optionsOpen()) << "a new run starts with the options open";
        playMatch(g);
        ASSERT_FALSE(g.optionsOpen()) << "the end of the first match locks them";
    }
    Game g{steppingClock()};
    const harness::DiceTally tally{g};
};

} // namespace

TEST_F(OptionsLock, EveryDifficultyItemIsRefusedAfterTheFirstMatch) {
    for (int item = 0; item < static_cast<int>(game::rules::difficultyOfItem.size()); ++item) {
        SCOPED_TRACE(item);
        const Snapshot before(g, tally);
        EXPECT_FALSE(g.setDifficultyItem(item));
        EXPECT_EQ(Snapshot(g, tally), before)
            << "a refused level changes nothing and draws nothing";
        EXPECT_FALSE(g.optionsOpen());
    }
}

TEST_F(OptionsLock, EveryGamesPerSeasonEntryIsRefusedAfterTheFirstMatch) {
    // Good, out-of-range and malformed entries alike: the lock comes before the reading.
    for (const char* text : {"20", "500", "1000", "19", "abc", ""}) {
        SCOPED_TRACE(text);
        const Snapshot before(g, tally);
        EXPECT_EQ(g.enterSeasonLength(text).refusal, Refusal::optionsLocked);
        EXPECT_EQ(Snapshot(g, tally), before);
    }
}

TEST_F(OptionsLock, TheMenusNewGameOpensThemAgain) {
    g.menuNewGame();
    ASSERT_TRUE(g.optionsOpen());
    EXPECT_EQ(g.enterSeasonLength("40").refusal, Refusal::none);
    EXPECT_EQ(g.state().seasonLength, 40);
    EXPECT_TRUE(g.setDifficultyItem(0));
    EXPECT_EQ(g.state().difficulty, 2) << "the first item is Easy, level 2";
    EXPECT_EQ(g.state().seasonLength, 40) << "a new level keeps the season length";
    EXPECT_TRUE(g.optionsOpen()) << "a new game from the options leaves them open";

    // And the next match locks them again.
    playMatch(g);
    EXPECT_FALSE(g.setDifficultyItem(4));
    EXPECT_EQ(g.state().difficulty, 2);
}

TEST(OptionsBeforeTheFirstMatch, ANewGameByLevelLeavesThemOpen) {
    // A level change is a new game too, but only the end of a match locks the options.
    Game g{steppingClock()};
    EXPECT_TRUE(g.setDifficultyItem(3));
    EXPECT_TRUE(g.optionsOpen());
    EXPECT_EQ(g.enterSeasonLength("25").refusal, Refusal::none);
    EXPECT_TRUE(g.setDifficultyItem(2));
    EXPECT_EQ(g.state().seasonLength, 25);
}

TEST(DifficultyItems, ReadBackTheLevelInForce) {
    Game g{steppingClock()};
    for (int item = 0; item < static_cast<int>(game::rules::difficultyOfItem.size()); ++item) {
        ASSERT_TRUE(g.setDifficultyItem(item));
        EXPECT_EQ(g.difficultyItem(), item);
    }
    // No item stands for level 3, nor for a level set by hand outside the table.
    for (const std::int32_t level : {0, 3, 8}) {
        harness::state(g).difficulty = level;
        EXPECT_EQ(g.difficultyItem(), -1) << level;
    }
    // Items the group does not have are refused.
    harness::state(g).difficulty = 5;
    for (const int item : {-1, 5}) {
        EXPECT_FALSE(g.setDifficultyItem(item));
        EXPECT_EQ(g.state().difficulty, 5);
    }
}
