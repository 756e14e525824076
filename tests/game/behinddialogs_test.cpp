// What the window shows behind each of the week's dialogs: the header, the pool and the
// match board as the settlement has shown them by the moment that dialog comes.

#include "game.h"
#include "support.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace game {

// A failed comparison names every field.
void PrintTo(const OnScreen& shown, std::ostream* out) {
    *out << "{cash " << shown.cash << ", week " << shown.week << ", season " << shown.season
         << ", pool " << shown.trainingPointPool << ", score " << shown.ownScore << ":"
         << shown.oppScore << (shown.boardCleared ? ", board cleared}" : "}");
}

} // namespace game

namespace {

using game::Game;
using game::GameState;
using game::OnScreen;
using game::WeekReport;

class BehindDialogs : public ::testing::Test {
protected:
    Game g{gameTest::steppingClock()};

    GameState& s() { return harness::state(g); }

    // A finished match, and a week whose only booking is the training: the players train
    // hard from a full pool, so the pool on screen and the pool after the week differ.
    void finished(int own, int opp) {
        s().ownScore = own;
        s().oppScore = opp;
        s().matchRunning = true;
        s().trainingPointPool = 40;
        s().coachShooting = 90;
        s().coachTactics = 90;
        s().shootingLevel = 3;
        s().tacticsLevel = 3;
        s().sponsorBase = 0;
        s().peyoteLevel = 0;
        s().labLevel = 0;
    }
    // The user's team first, the rest far behind, so the week's results cannot reorder it.
    void leading(int place) {
        std::vector<int> order{2, 3, 4, 5, 6, 7, 8, 9, 10};
        order.insert(order.begin() + (place - 1), 1);
        for (int i = 1; i <= game::teams; ++i) {
            s().tableTeam[i] = order[static_cast<std::size_t>(i - 1)];
            s().tablePoints[i] = (game::teams + 1 - i) * 100;
        }
    }
    void lastWeek() { s().week = s().seasonLength - 1; }
};

TEST_F(BehindDialogs, AnOrdinaryWeekShowsTheResultOverTheSettledHeaderAndTheUntrainedPool) {
    finished(30, 15);
    const GameState before = g.state();
    const WeekReport r = g.settleMatch();
    ASSERT_FALSE(r.season);
    ASSERT_FALSE(r.gameOver());
    ASSERT_LT(g.state().trainingPointPool, before.trainingPointPool)
        << "the players trained on the pool";
    EXPECT_EQ(r.behindResult, (OnScreen{g.state().cash, before.week + 1, before.season,
                                        before.trainingPointPool, 30, 15, false}));
}

TEST_F(BehindDialogs, TheSeasonEndComesBeforeTheWeeksMoneyAndTheNewSeason) {
    finished(30, 15);
    lastWeek();
    leading(1);
    const GameState before = g.state();
    const WeekReport r = g.settleMatch();
    ASSERT_TRUE(r.season);
    ASSERT_EQ(r.season->finalPlace, 1);
    ASSERT_GT(r.season->prize, 0);
    ASSERT_GT(g.trainingCost(), 0);
    const GameState& after = g.state();
    // The prize is on the cash, the week's training cost not yet; the old season and the
    // week the settlement showed first are still up; the refresh has cleared the board.
    EXPECT_EQ(r.behindSeasonEnd, (OnScreen{after.cash + g.trainingCost(), before.seasonLength,
                                           before.season, before.trainingPointPool, 0, 0, true}));
    // The result comes after the whole week, on the cleared board.
    EXPECT_EQ(r.behindResult,
              (OnScreen{after.cash, 1, before.season + 1, before.trainingPointPool, 0, 0, true}));
}

TEST_F(BehindDialogs, ThePlacesWithoutPrizeShowTheCashOfTheMatchAlone) {
    for (const int place : {4, 9}) {
        SCOPED_TRACE(place);
        finished(0, 0);
        lastWeek();
        leading(place);
        const auto cash = g.state().cash;
        const GameState before = g.state();
        const WeekReport r = g.settleMatch();
        ASSERT_TRUE(r.season);
        EXPECT_EQ(r.season->relegated, place > 8);
        // A tie pays 100..199 and nothing else is booked before the dialog.
        EXPECT_TRUE(gameTest::inRange(r.behindSeasonEnd.cash - cash, 100, 199));
        EXPECT_EQ(r.behindSeasonEnd.week, before.seasonLength);
        EXPECT_EQ(r.behindSeasonEnd.season, before.season);
        EXPECT_TRUE(r.behindSeasonEnd.boardCleared);
        s() = before;
    }
}

TEST_F(BehindDialogs, TheGameOverShowsTheCashThatEndedItAndTheBoardOfItsMoment) {
    struct Case {
        const char* name;
        bool seasonEnd;
    };
    const GameState start = g.state();
    for (const Case c : {Case{"in the season", false}, Case{"after a season end", true}}) {
        SCOPED_TRACE(c.name);
        s() = start;
        finished(10, 25);
        s().cash = -100000;
        if (c.seasonEnd) {
            lastWeek();
            leading(5);
        }
        const GameState before = g.state();
        const WeekReport r = g.settleMatch();
        ASSERT_TRUE(r.bankrupt);
        const GameState& after = g.state();
        EXPECT_EQ(r.behindGameOver,
                  (OnScreen{after.cash, after.week, after.season, before.trainingPointPool,
                            c.seasonEnd ? 0 : 10, c.seasonEnd ? 0 : 25, c.seasonEnd}));
        EXPECT_EQ(after.week, c.seasonEnd ? 1 : before.week + 1);
        EXPECT_EQ(after.season, c.seasonEnd ? before.season + 1 : before.season);
    }
}

// The tick that tags the fifth player of a side: the board shows the 5 for the tag, the
// result dialog the 20 that end the match as well.
TEST_F(BehindDialogs, TheFifthTagsBonusIsInTheResultDialogOnly) {
    struct Case {
        const char* name;
        bool ownSide; // the user's side makes the last tag
    };
    const GameState start = g.state();
    for (const Case c :
         {Case{"the opponent's fifth player", true}, Case{"the user's fifth player", false}}) {
        SCOPED_TRACE(c.name);
        s() = start;
        ASSERT_TRUE(g.startMatch());
        // Four players of the losing side are out; the next tick ends a "stalked" minute
        // whose escape draw is random(0), so the stalked player is tagged for sure.
        for (int p = 1; p <= 4; ++p) {
            (c.ownSide ? s().oppTagged : s().ownTagged)[p] = 1;
        }
        s().ownScore = c.ownSide ? 20 : 5;
        s().oppScore = c.ownSide ? 5 : 20;
        s().phase = 2;
        s().ownActor = 5;
        s().oppActor = 5;
        s().actionType = c.ownSide ? game::Action::oppStalked : game::Action::ownStalked;
        s().tacticsEdge = c.ownSide ? 20 : -20;
        const game::TickReport tick = g.tick();
        ASSERT_TRUE(tick.ended);
        const WeekReport& r = tick.week;
        EXPECT_EQ(r.ownScore, c.ownSide ? 45 : 5);
        EXPECT_EQ(r.opponentScore, c.ownSide ? 5 : 45);
        ASSERT_FALSE(r.gameOver());
        EXPECT_EQ(r.behindResult.ownScore, c.ownSide ? 25 : 5);
        EXPECT_EQ(r.behindResult.oppScore, c.ownSide ? 5 : 25);
        EXPECT_FALSE(r.behindResult.boardCleared);

        // The next week's match has no bonus left over from this one.
        s().ownScore = 15;
        s().oppScore = 10;
        s().matchRunning = true;
        const WeekReport next = g.settleMatch();
        EXPECT_EQ(next.behindResult.ownScore, 15);
        EXPECT_EQ(next.behindResult.oppScore, 10);
    }
}

} // namespace
