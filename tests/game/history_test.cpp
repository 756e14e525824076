// The run's record: what a settled week and a finished season leave in it, over a scripted
// run with season ends, a relegation, a bankruptcy and new games.

#include "game.h"
#include "support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using game::Game;
using game::Outcome;
using game::WeekRecord;
using game::WeekReport;

// The tests write the scene into the state through s(), settle matches with play and then read
// what g.history() kept. Only settled matches add to that record, so changing the state by hand
// leaves it alone.
class HistoryTest : public ::testing::Test {
protected:
    Game g{gameTest::steppingClock()};

    game::GameState& s() { return harness::state(g); }

    // The match ends own:opp and the week is settled.
    WeekReport play(int own, int opp) {
        // The score is written in and the match marked as running before it is settled directly.
        // No kick-off or tick takes place, so the given score is exactly the one that counts.
        s().ownScore = own;
        s().oppScore = opp;
        s().matchRunning = true;
        return g.settleMatch();
    }

    // A club that earns from everything, so every income of the week has something to show.
    void everyIncome() {
        // The amounts are set by hand and need not follow the income rules; they only have to be
        // above 0, so that a missing income shows. Training goes through the setters and adds a
        // bill to the week.
        s().cash = 100'000;
        s().labLevel = 2;
        s().labIncome = 400;
        s().peyoteLevel = 1;
        s().peyoteIncome = 50;
        s().sponsor = 2;
        s().sponsorName = s().sponsorNames[2];
        s().sponsorBase = s().sponsorValue[2];
        g.setShootingLevel(2);
        g.setTacticsLevel(1);
    }
};

TEST_F(HistoryTest, AWeekRecordsTheMatchTheMoneyAndTheStanding) {
    everyIncome();
    // A season this long cannot end within the test, so no prize or place change of a season's end
    // mixes into the weekly accounts.
    s().seasonLength = 1000;
    // Two wins, two ties and a loss, so that each outcome is recorded at least once.
    const std::vector<std::pair<int, int>> scores{{30, 5}, {10, 10}, {0, 45}, {25, 20}, {5, 5}};
    for (const auto& [own, opp] : scores) {
        // A copy, not a reference: settling moves the game on to the next week, while the record
        // must describe the week that was just played. The table row and the training bill are
        // taken early for the same reason.
        const auto before = g.state();
        const int ownRow = g.rowOf(1);
        const std::int32_t bill = g.trainingCost();
        const WeekReport report = play(own, opp);
        ASSERT_FALSE(report.gameOver());
        ASSERT_FALSE(g.history().weeks().empty());
        const WeekRecord& w = g.history().weeks().back();

        EXPECT_EQ(w.season, before.season);
        EXPECT_EQ(w.week, before.week);
        EXPECT_EQ(w.opponent, before.opponent);
        // Team 1 is the user's. He plays at home when it stands on the home side of his own
        // pairing.
        EXPECT_EQ(w.home, before.pairHome[before.ownPairing] == 1);
        EXPECT_EQ(w.ownScore, own);
        EXPECT_EQ(w.oppScore, opp);
        EXPECT_EQ(w.result, own > opp ? Outcome::win : own == opp ? Outcome::tie : Outcome::loss);
        // The points are the ones the table credited.
        EXPECT_EQ(w.points, g.state().tablePoints[g.rowOf(1)] - before.tablePoints[ownRow]);
        EXPECT_EQ(w.training, bill);
        EXPECT_EQ(w.plantation, 50);
        EXPECT_TRUE(
            gameTest::inRange(w.sponsor, g.donationRange(2).lowest, g.donationRange(2).highest));
        // The lab earns whenever it is not robbed, as its income here is above 0. A recorded
        // income of 0 therefore has to mean a theft, and the other way round.
        EXPECT_EQ(w.theft, w.lab == 0);
        // Every dollar of the week is accounted for.
        EXPECT_EQ(static_cast<std::int64_t>(before.cash) + w.resultMoney - w.training + w.sponsor +
                      w.plantation + w.lab,
                  w.cash);
        EXPECT_EQ(w.cash, g.state().cash);
        EXPECT_EQ(w.place, g.rowOf(1));
    }
    EXPECT_EQ(g.history().weeks().size(), scores.size());
    EXPECT_TRUE(g.history().seasons().empty());
}

TEST_F(HistoryTest, TheftsAndLabIncomeAreTellApartLikeTheResultDialogDoes) {
    everyIncome();
    s().seasonLength = 1000;
    int thefts = 0;
    for (int i = 0; i < 200; ++i) {
        const WeekReport report = play(10, 0);
        ASSERT_FALSE(g.history().weeks().empty());
        const WeekRecord& w = g.history().weeks().back();
        // The report's lab line is what the player reads. The record has to tell the same story,
        // or a statistic built on it would contradict the dialog.
        const bool stolen = report.labLine.id == game::PhraseId::labBrokenInto;
        EXPECT_EQ(w.theft, stolen);
        if (stolen) {
            ++thefts;
            EXPECT_EQ(w.lab, 0);
        } else {
            EXPECT_GT(w.lab, 0);
        }
    }
    // Both branches must have run within the 200 weeks; otherwise one half of the checks above
    // would have passed without being tried.
    EXPECT_GT(thefts, 0);
    EXPECT_LT(thefts, 200);
}

TEST_F(HistoryTest, ASeasonEndIsRecordedWithItsPlacePrizeAndTrophies) {
    s().cash = 100'000;
    // A season of length 4 has three weeks, since it ends when the week would reach the length.
    // The third match therefore closes it.
    s().seasonLength = 4;
    std::vector<WeekReport> reports;
    // Win everything, so the season ends high in the table.
    for (int i = 0; i < 3; ++i) {
        reports.push_back(play(40, 0));
    }
    ASSERT_TRUE(reports.back().season);
    const auto& ended = *reports.back().season;
    ASSERT_EQ(g.history().seasons().size(), 1U);
    const auto& season = g.history().seasons().front();
    EXPECT_EQ(season.season, 1);
    EXPECT_EQ(season.finalPlace, ended.finalPlace);
    EXPECT_EQ(season.prize, ended.prize);
    EXPECT_FALSE(season.relegated);
    EXPECT_EQ(season.trophies, g.state().trophies);
    // Compares addresses: finished must hand out the stored record itself, not a copy. For a
    // season not yet over it gives a null pointer, which callers have to check.
    EXPECT_EQ(g.history().finished(1), &season);
    EXPECT_EQ(g.history().finished(2), nullptr);

    // The season's last week belongs to it, with the final place; the next is week 1 of 2.
    const auto weeks = g.history().season(1);
    ASSERT_EQ(weeks.size(), 3U);
    for (std::size_t i = 0; i < weeks.size(); ++i) {
        EXPECT_EQ(weeks[i].week, static_cast<std::int32_t>(i) + 1);
    }
    EXPECT_EQ(weeks.back().place, ended.finalPlace);
    // The last week's cash equals the balance after the season was closed, so nothing the season's
    // end paid is missing from it.
    EXPECT_EQ(weeks.back().cash, g.state().cash);

    // One more match is needed because season 2 enters the record only with its first settled
    // week. It then counts as played, though it is not finished.
    play(0, 0);
    ASSERT_FALSE(g.history().weeks().empty());
    EXPECT_EQ(g.history().weeks().back().season, 2);
    EXPECT_EQ(g.history().weeks().back().week, 1);
    EXPECT_EQ(g.history().season(2).size(), 1U);
    EXPECT_EQ(g.history().seasonsPlayed(), (std::vector<std::int32_t>{1, 2}));
}

TEST_F(HistoryTest, ARelegationEndsTheRecordWithTheSeason) {
    s().cash = 100'000;
    s().seasonLength = 3;
    // Last by a distance: no result of the final week can lift the team.
    for (int i = 1; i <= game::teams; ++i) {
        // The last row gets team 1 and the rows above get teams 2 and up in order, so every team
        // still appears exactly once.
        s().tableTeam[i] = i == game::teams ? 1 : i + 1;
        s().tablePoints[i] = i == game::teams ? 0 : 100;
    }
    // Length 3 means two weeks: this match is an ordinary one and the next ends the season and, by
    // relegation, the run.
    play(0, 40);
    const WeekReport last = play(0, 40);
    ASSERT_TRUE(last.season && last.season->relegated);
    ASSERT_EQ(g.history().seasons().size(), 1U);
    EXPECT_TRUE(g.history().seasons().front().relegated);
    EXPECT_EQ(g.history().seasons().front().prize, 0);
    EXPECT_EQ(g.history().seasons().front().finalPlace, last.season->finalPlace);
    ASSERT_EQ(g.history().weeks().size(), 2U);
    EXPECT_EQ(g.history().weeks().back().place, last.season->finalPlace);
    // No training was booked in the week that ended the run.
    EXPECT_EQ(g.history().weeks().back().training, 0);
    EXPECT_TRUE(g.history().runEnded());
}

TEST_F(HistoryTest, ABankruptcyRecordsTheLastWeekWithItsDebtAndStanding) {
    s().seasonLength = 1000;
    play(20, 0);
    // Every source of money is closed and the dearest training chosen, so the bill of the lost
    // week has nothing to cover it and the balance falls below 0.
    s().cash = 0;
    s().sponsorBase = 0;
    s().labLevel = 0;
    s().peyoteLevel = 0;
    g.setShootingLevel(3);
    g.setTacticsLevel(3);
    const WeekReport report = play(0, 40);
    ASSERT_TRUE(report.bankrupt);
    ASSERT_FALSE(g.history().weeks().empty());
    const WeekRecord& w = g.history().weeks().back();
    EXPECT_LT(w.cash, 0);
    EXPECT_EQ(w.cash, g.state().cash);
    EXPECT_EQ(w.result, Outcome::loss);
    // The run is over, but the record knows where the team stood: the place a sort gives.
    Game after = g;
    after.sortTable();
    EXPECT_EQ(w.place, after.rowOf(1));
    EXPECT_EQ(g.history().weeks().size(), 2U);
    EXPECT_TRUE(g.history().runEnded());
}

TEST(HistoryRunEnd, TheRecordKnowsWhenTheRunIsOver) {
    // Fills in only what the end of a run could depend on; the other fields keep their defaults.
    const auto week = [](std::int32_t cash, bool theft) {
        WeekRecord w;
        w.season = 1;
        w.cash = cash;
        w.theft = theft;
        return w;
    };
    struct Case {
        const char* name;
        std::vector<WeekRecord> weeks;
        std::vector<game::SeasonRecord> seasons;
        bool ended;
    };
    const game::SeasonRecord relegated{1, 9, 0, true, {}};
    const game::SeasonRecord fifth{1, 5, 0, false, {}};
    // Debt ends the run only if it stands in the latest week and that week saw no theft: -21 ends
    // it, -21 with a robbed lab does not, and exactly 0 is not debt. Relegation ends it even with
    // 500 in hand.
    const std::vector<Case> cases{
        {"nothing played", {}, {}, false},
        {"in credit", {week(300, false)}, {}, false},
        {"exactly nothing left", {week(0, false)}, {}, false},
        {"in debt after the accounts", {week(-21, false)}, {}, true},
        {"in debt, but the lab was robbed", {week(-21, true)}, {}, false},
        {"in debt once, out of it since", {week(-21, true), week(40, false)}, {}, false},
        {"relegated", {week(500, false)}, {relegated}, true},
        {"a season finished fifth", {week(500, false)}, {fifth}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A bare History without a game. The answer has to come from the records alone, with no
        // look at a live state.
        game::History h;
        for (const WeekRecord& w : c.weeks) {
            h.addWeek(w);
        }
        for (const game::SeasonRecord& r : c.seasons) {
            h.addSeason(r);
        }
        EXPECT_EQ(h.runEnded(), c.ended);
    }
}

TEST_F(HistoryTest, ANewGameStartsANewRecord) {
    s().cash = 100'000;
    // Two weeks make a season at this length, so three matches leave one finished season and the
    // first week of the next. Both lists then have something to lose.
    s().seasonLength = 3;
    for (int i = 0; i < 3; ++i) {
        play(10, 0);
    }
    ASSERT_EQ(g.history().seasons().size(), 1U);
    ASSERT_EQ(g.history().weeks().size(), 3U);

    // From the menu, and the reset itself (a new difficulty runs it too, before any match).
    for (const auto& start :
         {+[](Game& game) { game.menuNewGame(); }, +[](Game& game) { game.newGame(); }}) {
        // Puts a week into the record again, so that the second way of starting also has something
        // to clear.
        play(10, 0);
        ASSERT_FALSE(g.history().weeks().empty());
        start(g);
        EXPECT_TRUE(g.history().weeks().empty());
        EXPECT_TRUE(g.history().seasons().empty());
        // A loss on purpose: all matches before were won, so a recorded loss proves that the week
        // found at the front is the new one.
        play(5, 10);
        ASSERT_EQ(g.history().weeks().size(), 1U);
        EXPECT_EQ(g.history().weeks().front().season, 1);
        EXPECT_EQ(g.history().weeks().front().week, 1);
        EXPECT_EQ(g.history().weeks().front().result, Outcome::loss);
    }
}

TEST_F(HistoryTest, ALongRunKeepsEverySeasonApart) {
    s().cash = 1'000'000;
    s().seasonLength = 6;
    // Five seasons of five weeks end in 25 matches; a few more show a season that never ends.
    int seasons = 0;
    // The cap of 40 ends the loop if seasons stop closing, and the check below then reports it
    // instead of the test hanging.
    for (int match = 0; match < 40 && seasons < 5; ++match) {
        const WeekReport r = play(30, 0);
        ASSERT_FALSE(r.gameOver());
        seasons += r.season ? 1 : 0;
    }
    ASSERT_EQ(seasons, 5);
    const auto& h = g.history();
    EXPECT_EQ(h.seasonsPlayed(), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    for (std::int32_t n = 1; n <= 5; ++n) {
        // Every season must give back just its own five weeks, numbered from 1 again, although all
        // 25 are kept in one record.
        const auto weeks = h.season(n);
        ASSERT_EQ(weeks.size(), 5U) << "season " << n;
        EXPECT_EQ(weeks.front().week, 1);
        EXPECT_EQ(weeks.back().week, 5);
        ASSERT_NE(h.finished(n), nullptr);
        EXPECT_EQ(h.finished(n)->season, n);
    }
    // The loop stopped right after the fifth season closed, so season 6 has no week yet. Asking
    // for an unknown number gives an empty list, not an error.
    EXPECT_TRUE(h.season(6).empty());
    EXPECT_TRUE(h.season(0).empty());
    EXPECT_EQ(h.seasons().back().trophies, g.state().trophies);
}

} // namespace
