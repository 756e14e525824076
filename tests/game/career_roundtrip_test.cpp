// A career saved and opened again is the same game: every field of the state, the history
// and the dice, and the same game played on, step by step, under the same clock.

#include "career.h"
#include "careerplay.h"
#include "invariants.h"
#include "support.h"

#include <gtest/gtest.h>

namespace {

using game::CareerProblem;

void expectSameGame(game::Game& saved, game::Game& opened) {
    EXPECT_TRUE(opened.state() == saved.state());
    EXPECT_EQ(opened.history().weeks(), saved.history().weeks());
    EXPECT_EQ(opened.history().seasons(), saved.history().seasons());
    EXPECT_EQ(harness::dice(opened).engineState(), harness::dice(saved).engineState());
    EXPECT_EQ(harness::dice(opened).pinned(), harness::dice(saved).pinned());
}

game::Game reopened(const game::Game& g, game::Clock clock = gameTest::fixedClock()) {
    auto reading = game::decodeCareer(game::encodeCareer(g), std::move(clock));
    EXPECT_EQ(reading.refusal.problem, CareerProblem::none) << reading.refusal.field;
    if (!reading.game) {
        ADD_FAILURE() << "the saved game did not open";
        return game::Game{gameTest::fixedClock()};
    }
    return std::move(*reading.game);
}

TEST(CareerRoundTrip, AGameJustStartedOpensAsItWas) {
    game::Game g{gameTest::fixedClock()};
    game::Game opened = reopened(g);
    expectSameGame(g, opened);
}

TEST(CareerRoundTrip, PinnedDiceOpenPinned) {
    game::Game g{gameTest::fixedClock()};
    harness::dice(g).pin(gameTest::someday + 7);
    game::Game opened = reopened(g);
    expectSameGame(g, opened);
    EXPECT_EQ(harness::dice(opened).pinned(), gameTest::someday + 7);
}

TEST(CareerRoundTrip, OpeningDrawsNothingAndReadsNoClock) {
    game::Game g{gameTest::fixedClock()};
    int readings = 0;
    game::Game opened = reopened(g, [&readings] {
        ++readings;
        return gameTest::someday;
    });
    EXPECT_EQ(readings, 0);
    // The opened dice stand where the saved ones stood: the next numbers are the same.
    for (int n = 0; n < 100; ++n) {
        EXPECT_EQ(harness::dice(opened)(1000), harness::dice(g)(1000));
    }
}

// Every file the game writes between matches opens, through seasons of play with every
// part of the club in use, a start-up's plantation and a new game's alike.
TEST(CareerRoundTrip, EveryWeekOfALongCareerOpensAsItWas) {
    const gameTest::HandClock clock(gameTest::someday);
    game::Game g{clock.clock()};
    gameTest::CareerManager manager(7);
    int seasonsSeen = 0;
    for (int week = 0; week < 70; ++week) {
        if (week == 45) {
            g.menuNewGame();
        }
        manager.manage(g);
        SCOPED_TRACE(::testing::Message() << "week " << week);
        game::Game opened = reopened(g);
        expectSameGame(g, opened);
        EXPECT_EQ(gameTest::brokenInvariant(opened), "");
        seasonsSeen = std::max(seasonsSeen, static_cast<int>(g.history().seasons().size()));
        manager.playWeek(g, [&clock] { clock.advance(); });
    }
    EXPECT_GE(seasonsSeen, 2) << "the career should have crossed season ends";
}

// The game saved and the game opened, played side by side: the same actions, the same
// clock, the same game at every tick, over the end of a season.
TEST(CareerRoundTrip, TheOpenedGamePlaysOnAsTheSavedOne) {
    const gameTest::HandClock clock(gameTest::someday);
    game::Game saved{clock.clock()};
    gameTest::CareerManager savedManager(11);
    for (int week = 0; week < 15; ++week) {
        savedManager.manage(saved);
        savedManager.playWeek(saved, [&clock] { clock.advance(); });
    }
    ASSERT_EQ(saved.history().seasons().size(), 0u);
    game::Game opened = reopened(saved, clock.clock());
    gameTest::CareerManager openedManager = savedManager;
    for (int week = 0; week < 8; ++week) {
        SCOPED_TRACE(::testing::Message() << "week " << week << " after opening");
        savedManager.manage(saved);
        openedManager.manage(opened);
        ASSERT_TRUE(saved.state() == opened.state());
        ASSERT_TRUE(saved.startMatch());
        ASSERT_TRUE(opened.startMatch());
        for (int tick = 0; tick < 100; ++tick) {
            const auto a = saved.tick();
            const auto b = opened.tick();
            clock.advance();
            ASSERT_EQ(a.board, b.board);
            ASSERT_EQ(a.line, b.line);
            ASSERT_TRUE(saved.state() == opened.state()) << "tick " << tick;
            ASSERT_EQ(a.ended, b.ended);
            if (a.ended) {
                ASSERT_FALSE(a.week.gameOver()) << "pick a seed whose career lasts";
                break;
            }
        }
        ASSERT_EQ(game::encodeCareer(saved), game::encodeCareer(opened));
    }
    EXPECT_EQ(saved.history().seasons().size(), 1u) << "the games should have crossed a season end";
}

} // namespace
