// Skipping to the final whistle plays the same match the timer would have played at Normal
// speed: the same reseeds, so the same lines, scores, statistics and week.

#include "game.h"
#include "support.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using game::Game;
using game::TickReport;
using gametest::someday;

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
    std::vector<bool> ownscored, oppscored;
    std::int32_t ownscore = 0, oppscore = 0, clock = 0, phase = 0;
    std::vector<std::int32_t> stats; // tags, flags taken and hung of the five own players
    std::vector<std::int32_t> table; // league points of the ten teams
    std::int32_t cash = 0, week = 0;
    game::WeekReport week_;
    bool ended = false;
    std::vector<std::int32_t> after; // the next draws of the generator, without a reseed
};

void take(Outcome& o, const TickReport& t) {
    if (t.line) {
        o.lines.push_back(*t.line);
    }
    o.ownscored.push_back(t.ownscored);
    o.oppscored.push_back(t.oppscored);
    if (t.ended) {
        o.ended = true;
        o.week_ = t.week;
    }
}

void finish(Outcome& o, Game& g) {
    const auto& s = g.state();
    o.ownscore = s.ownscore;
    o.oppscore = s.oppscore;
    o.clock = s.clock;
    o.phase = s.phase;
    for (int p = 1; p <= game::positions; ++p) {
        o.stats.push_back(s.player[1][p].tags);
        o.stats.push_back(s.player[1][p].flagstaken);
        o.stats.push_back(s.player[1][p].flagshung);
    }
    for (int t = 1; t <= game::teams; ++t) {
        o.table.push_back(s.tablepoints[t]);
    }
    o.cash = s.cash;
    o.week = s.week;
    for (int i = 0; i < 8; ++i) {
        o.after.push_back(g.dice()(1000));
    }
}

void expectsame(const Outcome& timer, const Outcome& skip) {
    EXPECT_EQ(skip.lines, timer.lines);
    EXPECT_EQ(skip.ownscored, timer.ownscored);
    EXPECT_EQ(skip.oppscored, timer.oppscored);
    EXPECT_EQ(skip.ownscore, timer.ownscore);
    EXPECT_EQ(skip.oppscore, timer.oppscore);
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
    for (auto field :
         {&game::WeekReport::gameover1, &game::WeekReport::gameover2, &game::WeekReport::yourteam,
          &game::WeekReport::opponentteam, &game::WeekReport::yoscore, &game::WeekReport::opscore,
          &game::WeekReport::lblresult, &game::WeekReport::texpences,
          &game::WeekReport::sponsordonates, &game::WeekReport::cactus,
          &game::WeekReport::yourlab}) {
        EXPECT_EQ(b.*field, a.*field);
    }
    if (a.season && b.season) {
        EXPECT_EQ(b.season->finalplace, a.season->finalplace);
        EXPECT_EQ(b.season->result, a.season->result);
        EXPECT_EQ(b.season->money, a.season->money);
    }
    // The generator is left where the timer's match left it.
    EXPECT_EQ(skip.after, timer.after);
}

// A club with something of everything the match reads: orbs, deals, flag priorities.
void arrange(Game& g, std::int64_t variant) {
    auto& s = g.mutablestate();
    if (variant % 3 == 1) {
        s.orbowned[game::orbaccuracy] = 1;
        s.orbowned[game::orbchaos] = 1;
    }
    if (variant % 3 == 2) {
        s.orbowned[game::orbwisdom] = 1;
        s.boostshoot[2] = 6;
        s.boosttactics[4] = 5;
        s.flagprioshoot[1] = -4;
        s.flagpriotactics[1] = 4;
    }
    // The last week of the season now and then, so the season end is part of it.
    if (variant % 4 == 3) {
        s.week = s.seasonlength - 1;
    }
}

struct SkipPoint {
    const char* name;
    int ticksbefore; // ticks the timer plays before the skip
};

void PrintTo(const SkipPoint& p, std::ostream* os) {
    *os << p.name;
}

class Skip : public ::testing::TestWithParam<SkipPoint> {};

TEST_P(Skip, PlaysTheMatchTheTimerWouldHavePlayedAtNormalSpeed) {
    const int before = GetParam().ticksbefore;
    int compared = 0;
    for (std::int64_t variant = 0; variant < 24; ++variant) {
        SCOPED_TRACE(variant);
        const std::int64_t start = someday + 977 * variant;
        Wall timerwall(start), skipwall(start);
        Game bytimer(timerwall.clock());
        Game byskip(skipwall.clock());
        arrange(bytimer, variant);
        arrange(byskip, variant);
        bytimer.refresh();
        byskip.refresh();
        ASSERT_TRUE(bytimer.startmatch());
        ASSERT_TRUE(byskip.startmatch());

        Outcome timer, skip;
        for (int t = 0; t < before && bytimer.state().matchrunning; ++t) {
            *timerwall.ms += game::rules::normalinterval;
            *skipwall.ms += game::rules::normalinterval;
            bytimer.nextaction();
            byskip.nextaction();
        }
        if (!bytimer.state().matchrunning) {
            continue; // over before the skip point: nothing left to skip
        }
        ++compared;
        while (bytimer.state().matchrunning) {
            *timerwall.ms += game::rules::normalinterval;
            take(timer, bytimer.nextaction());
        }
        // The skip's wall stands still: it plays the rest at once, yet as the timer would.
        for (const auto& t : byskip.skiptoend()) {
            take(skip, t);
        }
        EXPECT_FALSE(byskip.state().matchrunning);
        EXPECT_FALSE(byskip.skipping());
        finish(timer, bytimer);
        finish(skip, byskip);
        expectsame(timer, skip);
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
    ASSERT_TRUE(g.startmatch());
    g.skiptoend();
    ASSERT_FALSE(g.state().matchrunning);

    // A search after the match reseeds from the second it really is.
    *wall.ms += 7'000;
    g.dice().reseed();
    game::Random fresh(gametest::fixedclock(wall.second()));
    fresh.reseed();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(g.dice()(1'000'000), fresh(1'000'000));
    }
}

TEST(SkipClock, NothingToSkipBetweenMatches) {
    Game g(gametest::fixedclock());
    const auto draws = g.dice().draws();
    const auto reseeds = g.dice().reseeds();
    EXPECT_TRUE(g.skiptoend().empty());
    EXPECT_FALSE(g.skipping());
    EXPECT_EQ(g.dice().draws(), draws);
    EXPECT_EQ(g.dice().reseeds(), reseeds);
}

TEST(SkipClock, AMatchAbandonedDuringASkipLeavesTheClockAlone) {
    Wall wall(someday);
    Game g(wall.clock());
    ASSERT_TRUE(g.startmatch());
    g.skipmatch();
    ASSERT_TRUE(g.skipping());
    g.nextaction();
    g.menunewgame(); // a new game drops the match
    EXPECT_FALSE(g.skipping());
    *wall.ms += 3'000;
    g.dice().reseed();
    game::Random fresh(gametest::fixedclock(wall.second()));
    fresh.reseed();
    EXPECT_EQ(g.dice()(1'000'000), fresh(1'000'000));
}

} // namespace
