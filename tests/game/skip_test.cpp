// Skipping to the final whistle plays the same match the timer would have played at Normal
// speed: the same reseeds, so the same lines, boards, statistics and week. The window's skip
// is Game::skipToEnd(), and draws from the reports it returns.

#include "english.h"
#include "game.h"
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using game::Game;
using game::TickReport;
using gameTest::someday;

// The wall clock in milliseconds; the game reads its whole seconds. The test moves it on
// by the Normal interval before every tick, as the timer's ticks would find it.
struct Wall {
    std::shared_ptr<std::int64_t> ms = std::make_shared<std::int64_t>(0);
    explicit Wall(std::int64_t seconds) { *ms = seconds * 1000; }
    game::Clock clock() const {
        return [m = ms] { return *m / 1000; };
    }
    std::int64_t second() const { return *ms / 1000; }
};

// Everything a match leaves behind that the player can see.
struct Outcome {
    std::vector<std::string> lines; // every commentary line, in order ("" opens a minute)
    std::vector<bool> ownScored, oppScored;
    std::vector<game::MatchBoard> boards; // what the page draws after each tick
    std::vector<bool> endings;            // which ticks ended the match
    std::int32_t ownScore = 0, oppScore = 0, clock = 0, phase = 0;
    std::vector<std::int32_t> stats; // tags, flags taken and hung of the five own players
    std::vector<std::int32_t> table; // league points of the ten teams
    std::int32_t cash = 0, week = 0;
    game::WeekReport week_;
    bool ended = false;
    std::vector<std::int32_t> after; // the next draws of the generator, without a reseed
};

void take(Outcome& o, const TickReport& t) {
    if (t.line) {
        o.lines.push_back(harness::english(*t.line));
    }
    o.ownScored.push_back(t.ownScored);
    o.oppScored.push_back(t.oppScored);
    o.boards.push_back(t.board);
    o.endings.push_back(t.ended);
    if (t.ended) {
        o.ended = true;
        o.week_ = t.week;
    }
}

void finish(Outcome& o, Game& g) {
    const auto& s = g.state();
    o.ownScore = s.ownScore;
    o.oppScore = s.oppScore;
    o.clock = s.clock;
    o.phase = s.phase;
    for (int p = 1; p <= game::positions; ++p) {
        o.stats.push_back(s.player[1][p].tags);
        o.stats.push_back(s.player[1][p].flagsTaken);
        o.stats.push_back(s.player[1][p].flagsHung);
    }
    for (int t = 1; t <= game::teams; ++t) {
        o.table.push_back(s.tablePoints[t]);
    }
    o.cash = s.cash;
    o.week = s.week;
    for (int i = 0; i < 8; ++i) {
        o.after.push_back(harness::dice(g)(1000));
    }
}

void expectSame(const Outcome& timer, const Outcome& skip) {
    EXPECT_EQ(skip.lines, timer.lines);
    EXPECT_EQ(skip.ownScored, timer.ownScored);
    EXPECT_EQ(skip.oppScored, timer.oppScored);
    EXPECT_TRUE(skip.boards == timer.boards);
    // Only the last report ends the match, and it carries the settled week.
    ASSERT_FALSE(skip.endings.empty());
    EXPECT_TRUE(skip.endings.back());
    EXPECT_EQ(std::count(skip.endings.begin(), skip.endings.end(), true), 1);
    EXPECT_EQ(skip.ownScore, timer.ownScore);
    EXPECT_EQ(skip.oppScore, timer.oppScore);
    EXPECT_EQ(skip.clock, timer.clock);
    EXPECT_EQ(skip.phase, timer.phase);
    EXPECT_EQ(skip.stats, timer.stats);
    EXPECT_EQ(skip.table, timer.table);
    EXPECT_EQ(skip.cash, timer.cash);
    EXPECT_EQ(skip.week, timer.week);
    EXPECT_TRUE(skip.ended);
    EXPECT_TRUE(timer.ended);
    const auto& a = timer.week_;
    const auto& b = skip.week_;
    EXPECT_EQ(b.season.has_value(), a.season.has_value());
    EXPECT_EQ(b.bankrupt, a.bankrupt);
    EXPECT_EQ(b.ownTeamName, a.ownTeamName);
    EXPECT_EQ(b.opponentTeamName, a.opponentTeamName);
    for (auto number : {&game::WeekReport::ownScore, &game::WeekReport::opponentScore,
                        &game::WeekReport::trainingCost}) {
        EXPECT_EQ(b.*number, a.*number);
    }
    for (auto line : {&game::WeekReport::gameOverHeading, &game::WeekReport::gameOverText,
                      &game::WeekReport::resultLine, &game::WeekReport::sponsorLine,
                      &game::WeekReport::plantationLine, &game::WeekReport::labLine}) {
        EXPECT_EQ(harness::english(b.*line), harness::english(a.*line));
    }
    if (a.season && b.season) {
        EXPECT_EQ(b.season->finalPlace, a.season->finalPlace);
        EXPECT_EQ(harness::english(b.season->result), harness::english(a.season->result));
        EXPECT_EQ(harness::english(b.season->money), harness::english(a.season->money));
    }
    // The generator is left where the timer's match left it.
    EXPECT_EQ(skip.after, timer.after);
}

// A club with something of everything the match reads: orbs, deals, flag priorities.
void arrange(Game& g, std::int64_t variant) {
    auto& s = harness::state(g);
    if (variant % 3 == 1) {
        s.orbOwned[game::orbAccuracy] = 1;
        s.orbOwned[game::orbChaos] = 1;
    }
    if (variant % 3 == 2) {
        s.orbOwned[game::orbWisdom] = 1;
        s.boostShooting[2] = 6;
        s.boostTactics[4] = 5;
        s.flagPriorityShooting[1] = -4;
        s.flagPriorityTactics[1] = 4;
    }
    // The last week of the season now and then, so the season end is part of it.
    if (variant % 4 == 3) {
        s.week = s.seasonLength - 1;
    }
}

struct SkipPoint {
    const char* name;
    int ticksBefore; // ticks the timer plays before the skip
};

void PrintTo(const SkipPoint& p, std::ostream* os) {
    *os << p.name;
}

class Skip : public ::testing::TestWithParam<SkipPoint> {};

TEST_P(Skip, PlaysTheMatchTheTimerWouldHavePlayedAtNormalSpeed) {
    const int before = GetParam().ticksBefore;
    int compared = 0;
    for (std::int64_t variant = 0; variant < 24; ++variant) {
        SCOPED_TRACE(variant);
        const std::int64_t start = someday + 977 * variant;
        Wall timerWall(start), skipWall(start);
        Game byTimer(timerWall.clock());
        Game bySkip(skipWall.clock());
        arrange(byTimer, variant);
        arrange(bySkip, variant);
        byTimer.refreshPrices();
        bySkip.refreshPrices();
        ASSERT_TRUE(byTimer.startMatch());
        ASSERT_TRUE(bySkip.startMatch());

        Outcome timer, skip;
        for (int t = 0; t < before && byTimer.state().matchRunning; ++t) {
            *timerWall.ms += game::rules::normalInterval;
            *skipWall.ms += game::rules::normalInterval;
            byTimer.tick();
            bySkip.tick();
        }
        if (!byTimer.state().matchRunning) {
            continue; // over before the skip point: nothing left to skip
        }
        ++compared;
        while (byTimer.state().matchRunning) {
            *timerWall.ms += game::rules::normalInterval;
            take(timer, byTimer.tick());
        }
        // The skip's wall stands still: it plays the rest at once, yet as the timer would.
        for (const auto& t : bySkip.skipToEnd()) {
            take(skip, t);
        }
        EXPECT_FALSE(bySkip.state().matchRunning);
        EXPECT_FALSE(bySkip.skipping());
        finish(timer, byTimer);
        finish(skip, bySkip);
        expectSame(timer, skip);
    }
    EXPECT_GT(compared, 0);
}

INSTANTIATE_TEST_SUITE_P(From, Skip,
                         ::testing::Values(SkipPoint{"TheKickOff", 0},
                                           SkipPoint{"TheSecondTickOfMinuteOne", 2},
                                           SkipPoint{"MinuteFour", 10}, SkipPoint{"MinuteNine", 24},
                                           SkipPoint{"TheLastMinute", 42}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(SkipClock, LaterReseedsReadTheRealClockAgain) {
    Wall wall(someday);
    Game g(wall.clock());
    ASSERT_TRUE(g.startMatch());
    g.skipToEnd();
    ASSERT_FALSE(g.state().matchRunning);

    // A search after the match reseeds from the second it really is.
    *wall.ms += 7'000;
    harness::dice(g).reseed();
    game::Random fresh(gameTest::fixedClock(wall.second()));
    fresh.reseed();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(harness::dice(g)(1'000'000), fresh(1'000'000));
    }
}

TEST(SkipClock, NothingToSkipBetweenMatches) {
    Game g(gameTest::fixedClock());
    const harness::DiceTally tally(g);
    EXPECT_TRUE(g.skipToEnd().empty());
    EXPECT_FALSE(g.skipping());
    EXPECT_EQ(tally.draws(), 0u);
    EXPECT_EQ(tally.reseeds(), 0u);
}

TEST(SkipClock, AMatchAbandonedDuringASkipLeavesTheClockAlone) {
    Wall wall(someday);
    Game g(wall.clock());
    ASSERT_TRUE(g.startMatch());
    g.skipMatch();
    ASSERT_TRUE(g.skipping());
    g.tick();
    g.menuNewGame(); // a new game drops the match
    EXPECT_FALSE(g.skipping());
    *wall.ms += 3'000;
    harness::dice(g).reseed();
    game::Random fresh(gameTest::fixedClock(wall.second()));
    fresh.reseed();
    EXPECT_EQ(harness::dice(g)(1'000'000), fresh(1'000'000));
}

} // namespace
