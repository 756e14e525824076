// The next week's bills, as the window shows them before a match: what the week's accounts
// will charge for the orders in force, and whether they would take the cash below zero
// before any income.

#include "game.h"
#include "support.h"

#include <gtest/gtest.h>

namespace {

class Budget : public ::testing::Test {
protected:
    game::Game g{gameTest::fixedClock()};
    game::GameState& s = harness::state(g);

    // Advanced shooting at $230 a week, Regular tactics at $250: $480 a week.
    void trainHard() {
        s.shootingPrice[3] = 230;
        s.tacticsPrice[2] = 250;
        ASSERT_TRUE(g.setShootingLevel(3));
        ASSERT_TRUE(g.setTacticsLevel(2));
    }

    // Nothing comes in but what the match pays.
    void noIncome() {
        s.sponsorBase = 0;
        s.labLevel = 0;
        s.peyoteLevel = 0;
        s.seasonLength = 1000;
    }

    game::WeekReport lose() {
        s.ownScore = 0;
        s.oppScore = 40;
        s.matchRunning = true;
        return g.settleMatch();
    }
};

TEST_F(Budget, TheBillsAreTheTwoTrainingOrdersInForce) {
    trainHard();
    const game::Game::Bills bills = g.nextWeekBills();
    EXPECT_EQ(bills.shootingTraining, 230);
    EXPECT_EQ(bills.tacticsTraining, 250);
    EXPECT_EQ(bills.total(), 480);
    // None costs nothing, whatever the price of the levels.
    ASSERT_TRUE(g.setShootingLevel(0));
    EXPECT_EQ(g.nextWeekBills().shootingTraining, 0);
    EXPECT_EQ(g.nextWeekBills().total(), 250);
}

TEST_F(Budget, TheWarningComesWhenTheBillsAreMoreThanTheCash) {
    trainHard();
    const struct {
        std::int32_t cash;
        bool outrun;
    } cases[] = {{463, true}, {479, true}, {480, false}, {481, false}, {-5, true}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cash);
        s.cash = c.cash;
        EXPECT_EQ(g.billsOutrunCash(), c.outrun);
    }
    // Without training a week costs nothing: only a debt already there is a warning.
    ASSERT_TRUE(g.setShootingLevel(0));
    ASSERT_TRUE(g.setTacticsLevel(0));
    s.cash = 0;
    EXPECT_FALSE(g.billsOutrunCash());
    s.cash = -1;
    EXPECT_TRUE(g.billsOutrunCash());
}

TEST_F(Budget, TheWeekChargesWhatTheBillsSaid) {
    noIncome();
    for (int shooting = 0; shooting <= game::trainingLevels; ++shooting) {
        for (int tactics = 0; tactics <= game::trainingLevels; ++tactics) {
            SCOPED_TRACE(std::to_string(shooting) + " / " + std::to_string(tactics));
            s.cash = 100'000;
            ASSERT_TRUE(g.setShootingLevel(shooting));
            ASSERT_TRUE(g.setTacticsLevel(tactics));
            const std::int32_t bills = g.nextWeekBills().total();
            lose();
            ASSERT_FALSE(g.history().weeks().empty());
            const game::WeekRecord& week = g.history().weeks().back();
            EXPECT_EQ(week.training, bills);
            EXPECT_EQ(week.cash, 100'000 + week.resultMoney - bills);
        }
    }
}

TEST_F(Budget, AWarnedWeekWithoutIncomeEndsTheRun) {
    noIncome();
    trainHard();
    // More short than a lost match can ever pay.
    s.cash = 480 - game::rules::lossMoney.range - game::rules::lossMoney.base;
    ASSERT_TRUE(g.billsOutrunCash());
    EXPECT_TRUE(lose().bankrupt);
}

TEST_F(Budget, AWeekThatTheCashCoversGoesOn) {
    noIncome();
    trainHard();
    s.cash = 480;
    ASSERT_FALSE(g.billsOutrunCash());
    EXPECT_FALSE(lose().bankrupt);
}

} // namespace
