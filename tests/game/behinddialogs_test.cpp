// What the window shows behind each of the week's dialogs: the header, the pool and the
// match board as the league has written them by the moment that dialog comes.

#include "game.h"
#include "support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::Game;
using game::OnScreen;
using game::TGameState;
using game::WeekReport;

void expectshown(const OnScreen& shown, const OnScreen& want) {
    EXPECT_EQ(shown.cash, want.cash);
    EXPECT_EQ(shown.week, want.week);
    EXPECT_EQ(shown.season, want.season);
    EXPECT_EQ(shown.tppool, want.tppool);
    EXPECT_EQ(shown.ownscore, want.ownscore);
    EXPECT_EQ(shown.oppscore, want.oppscore);
    EXPECT_EQ(shown.boardcleared, want.boardcleared);
}

class BehindDialogs : public ::testing::Test {
protected:
    Game g{gametest::steppingclock()};

    TGameState& s() { return g.mutablestate(); }

    // A finished match, and a week whose only booking is the training: the players train
    // hard from a full pool, so the pool on screen and the pool after the week differ.
    void finished(int own, int opp) {
        s().ownscore = own;
        s().oppscore = opp;
        s().matchrunning = true;
        s().tppool = 40;
        s().coachshooting = 90;
        s().coachtactics = 90;
        s().shootinglevel = 3;
        s().tacticslevel = 3;
        s().sponsorbase = 0;
        s().peyotelevel = 0;
        s().lablevel = 0;
    }
    // The user's team first, the rest far behind, so the week's results cannot reorder it.
    void leading(int place) {
        std::vector<int> order{2, 3, 4, 5, 6, 7, 8, 9, 10};
        order.insert(order.begin() + (place - 1), 1);
        for (int i = 1; i <= game::teams; ++i) {
            s().tableteam[i] = order[static_cast<std::size_t>(i - 1)];
            s().tablepoints[i] = (game::teams + 1 - i) * 100;
        }
    }
    void lastweek() { s().week = s().seasonlength - 1; }
};

TEST_F(BehindDialogs, AnOrdinaryWeekShowsTheResultOverTheSettledHeaderAndTheUntrainedPool) {
    finished(30, 15);
    const TGameState before = g.state();
    const WeekReport r = g.settlematch();
    ASSERT_FALSE(r.season);
    ASSERT_FALSE(r.gameover());
    ASSERT_LT(g.state().tppool, before.tppool) << "the players trained on the pool";
    expectshown(r.behindresult,
                {g.state().cash, before.week + 1, before.season, before.tppool, 30, 15, false});
}

TEST_F(BehindDialogs, TheSeasonEndComesBeforeTheWeeksMoneyAndTheNewSeason) {
    finished(30, 15);
    lastweek();
    leading(1);
    const TGameState before = g.state();
    const WeekReport r = g.settlematch();
    ASSERT_TRUE(r.season);
    ASSERT_EQ(r.season->finalplace, 1);
    ASSERT_GT(r.season->prize, 0);
    ASSERT_GT(g.trainingcost(), 0);
    const TGameState& after = g.state();
    // The prize is on the cash, the week's training cost not yet; the old season and the
    // week the settlement showed first are still up; the refresh has cleared the board.
    expectshown(r.behindseasonend, {after.cash + g.trainingcost(), before.seasonlength,
                                    before.season, before.tppool, 0, 0, true});
    // The result comes after the whole week, on the cleared board.
    expectshown(r.behindresult, {after.cash, 1, before.season + 1, before.tppool, 0, 0, true});
}

TEST_F(BehindDialogs, ThePlacesWithoutPrizeShowTheCashOfTheMatchAlone) {
    for (const int place : {4, 9}) {
        SCOPED_TRACE(place);
        finished(0, 0);
        lastweek();
        leading(place);
        const auto cash = g.state().cash;
        const TGameState before = g.state();
        const WeekReport r = g.settlematch();
        ASSERT_TRUE(r.season);
        EXPECT_EQ(r.season->relegated, place > 8);
        // A tie pays 100..199 and nothing else is booked before the dialog.
        EXPECT_TRUE(gametest::inrange(r.behindseasonend.cash - cash, 100, 199));
        EXPECT_EQ(r.behindseasonend.week, before.seasonlength);
        EXPECT_EQ(r.behindseasonend.season, before.season);
        EXPECT_TRUE(r.behindseasonend.boardcleared);
        s() = before;
    }
}

TEST_F(BehindDialogs, TheGameOverShowsTheCashThatEndedItAndTheBoardOfItsMoment) {
    struct Case {
        const char* name;
        bool seasonend;
    };
    const TGameState start = g.state();
    for (const Case c : {Case{"in the season", false}, Case{"after a season end", true}}) {
        SCOPED_TRACE(c.name);
        s() = start;
        finished(10, 25);
        s().cash = -100000;
        if (c.seasonend) {
            lastweek();
            leading(5);
        }
        const TGameState before = g.state();
        const WeekReport r = g.settlematch();
        ASSERT_TRUE(r.bankrupt);
        const TGameState& after = g.state();
        expectshown(r.behindgameover, {after.cash, after.week, after.season, before.tppool,
                                       c.seasonend ? 0 : 10, c.seasonend ? 0 : 25, c.seasonend});
        EXPECT_EQ(after.week, c.seasonend ? 1 : before.week + 1);
        EXPECT_EQ(after.season, c.seasonend ? before.season + 1 : before.season);
    }
}

// The tick that tags the fifth player of a side: the board shows the 5 for the tag, the
// result dialog the 20 that end the match as well.
TEST_F(BehindDialogs, TheFifthTagsBonusIsInTheResultDialogOnly) {
    struct Case {
        const char* name;
        bool ownside; // the user's side makes the last tag
    };
    const TGameState start = g.state();
    for (const Case c :
         {Case{"the opponent's fifth player", true}, Case{"the user's fifth player", false}}) {
        SCOPED_TRACE(c.name);
        s() = start;
        ASSERT_TRUE(g.startmatch());
        // Four players of the losing side are out; the next tick ends a "stalked" minute
        // whose escape draw is random(0), so the stalked player is tagged for sure.
        for (int p = 1; p <= 4; ++p) {
            (c.ownside ? s().opptagged : s().owntagged)[p] = 1;
        }
        s().ownscore = c.ownside ? 20 : 5;
        s().oppscore = c.ownside ? 5 : 20;
        s().phase = 2;
        s().ownactor = 5;
        s().oppactor = 5;
        s().actiontype = c.ownside ? 4 : 3;
        s().tacticsedge = c.ownside ? 20 : -20;
        const game::TickReport tick = g.nextaction();
        ASSERT_TRUE(tick.ended);
        const WeekReport& r = tick.week;
        EXPECT_EQ(r.yoscore, c.ownside ? "45" : "5");
        EXPECT_EQ(r.opscore, c.ownside ? "5" : "45");
        ASSERT_FALSE(r.gameover());
        EXPECT_EQ(r.behindresult.ownscore, c.ownside ? 25 : 5);
        EXPECT_EQ(r.behindresult.oppscore, c.ownside ? 5 : 25);
        EXPECT_FALSE(r.behindresult.boardcleared);

        // The next week's match has no bonus left over from this one.
        s().ownscore = 15;
        s().oppscore = 10;
        s().matchrunning = true;
        const WeekReport next = g.settlematch();
        EXPECT_EQ(next.behindresult.ownscore, 15);
        EXPECT_EQ(next.behindresult.oppscore, 10);
    }
}

} // namespace
