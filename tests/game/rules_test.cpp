// The rules' fixed numbers are the ones its rules charge and pay: each named number is
// checked against what the rule that uses it actually does.

#include "game.h"
#include "rules.h"
#include "support.h"
#include "tables.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using game::Game;
namespace rules = game::rules;

TEST(RulesTest, UpgradeSeriesFollowTheirFunctions) {
    // Worked out by hand: the lab after level l costs 490 x l - 1, security 150 x l, and each
    // field makes the next cost (17 x price - 1) / 10, from 350; each field adds 50 a week.
    struct Level {
        std::int32_t lab;
        std::int32_t security;
        std::int32_t peyote;
    };
    const Level after[] = {
        {489, 150, 594},     {979, 300, 1009},    {1469, 450, 1715},    {1959, 600, 2915},
        {2449, 750, 4955},   {2939, 900, 8423},   {3429, 1050, 14319},  {3919, 1200, 24342},
        {4409, 1350, 41381}, {4899, 1500, 70347}, {5389, 1650, 119589}, {5879, 1800, 203301},
    };
    Game g{gameTest::fixedClock()};
    auto& s = harness::state(g);
    EXPECT_EQ(s.labCost, 500);
    EXPECT_EQ(s.securityCost, 100);
    EXPECT_EQ(s.peyoteCost, 350);
    s.cash = 10'000'000;
    std::int32_t level = 0;
    for (const Level& want : after) {
        ++level;
        SCOPED_TRACE(level);
        const std::int32_t cash = s.cash;
        const std::int32_t labPrice = s.labCost;
        ASSERT_TRUE(g.upgradeLab());
        EXPECT_EQ(s.cash, cash - labPrice);
        EXPECT_EQ(s.labCost, want.lab);
        ASSERT_TRUE(g.upgradeSecurity());
        EXPECT_EQ(s.securityCost, want.security);
        ASSERT_TRUE(g.upgradePlantation());
        EXPECT_EQ(s.peyoteCost, want.peyote);
        EXPECT_EQ(s.peyoteIncome, 50 * level);
    }
    // The series the guide quotes: 489, 979, ... and 594 after the first field.
    EXPECT_EQ(rules::labCostAfter(1), 489);
    EXPECT_EQ(rules::labCostAfter(2), 979);
    EXPECT_EQ(rules::nextPeyoteCost(350), 594);
    // A new game starts the club again on $2000, with the lab's first upgrade at $500 and the
    // first field at $500 (not the $350 of the very first run).
    g.newGame();
    EXPECT_EQ(s.peyoteCost, 500);
    EXPECT_EQ(s.cash, 2000);
    EXPECT_EQ(s.labCost, 500);
}

TEST(RulesTest, SearchesChargeTheirFees) {
    struct Row {
        const char* name;
        std::int32_t fee;
        game::ActionReport (Game::*search)();
    };
    // A player or a chemist search costs $100, a coach search $150.
    for (const Row& row :
         {Row{"player", 100, &Game::searchPlayer}, Row{"coach", 150, &Game::searchCoach},
          Row{"chemist", 100, &Game::searchChemist}}) {
        SCOPED_TRACE(row.name);
        Game g{gameTest::fixedClock()};
        auto& s = harness::state(g);
        s.cash = row.fee;
        EXPECT_TRUE((g.*row.search)());
        EXPECT_EQ(s.cash, 0);
        Game poor{gameTest::fixedClock()};
        harness::state(poor).cash = row.fee - 1;
        EXPECT_FALSE((poor.*row.search)());
    }
}

TEST(RulesTest, TrainingPricesAndPointsFollowTheirRules) {
    Game g{gameTest::steppingClock()};
    for (int i = 0; i < 50; ++i) {
        g.newGame();
        const auto& s = g.state();
        // Level l costs twice l times the coach's value, plus 0..9: with a coach of 25 the
        // Regular level (2) costs $100..$109.
        for (std::int32_t l = 1; l <= game::trainingLevels; ++l) {
            const std::int32_t shoot = 2 * l * s.coachShooting;
            const std::int32_t tactics = 2 * l * s.coachTactics;
            EXPECT_TRUE(gameTest::inRange(s.shootingPrice[l], shoot, shoot + 9));
            EXPECT_TRUE(gameTest::inRange(s.tacticsPrice[l], tactics, tactics + 9));
        }
    }
    auto& s = harness::state(g);
    s.cash = s.trainingPointPrice;
    const std::int32_t pool = s.trainingPointPool;
    ASSERT_TRUE(g.buyTrainingPoints());
    EXPECT_EQ(s.trainingPointPool, pool + 10) << "points come ten at a time";
}

TEST(RulesTest, AMarkerSellsForTwoThirdsOfItsShopPrice) {
    Game g{gameTest::fixedClock()};
    auto& s = harness::state(g);
    // Two thirds, the fraction dropped.
    for (const auto& [price, sale] : {std::pair<std::int32_t, std::int32_t>{300, 200},
                                      {301, 200},
                                      {302, 201},
                                      {100, 66},
                                      {101, 67},
                                      {102, 68},
                                      {0, 0},
                                      {1, 0},
                                      {2, 1},
                                      {15000, 10000}}) {
        SCOPED_TRACE(price);
        s.player[1][1].marker = 3;
        s.markerPrice[3] = price;
        g.selectGearSlot(1);
        EXPECT_EQ(s.sellPrice, sale);
    }
}

TEST(RulesTest, SecurityKeepsThievesOutAsTheOddsSay) {
    // No security: 49 values of 100 lie above 50.
    EXPECT_EQ(rules::breakInPercent(0), 49);
    for (std::int32_t level = 10; level <= 30; ++level) {
        EXPECT_EQ(rules::breakInPercent(level), 0) << level;
    }
    // Beyond that the draw grows again, and so do the thefts.
    EXPECT_GT(rules::breakInPercent(40), 0);
    // And the week's lab is stolen about as often as that says.
    Game g{gameTest::steppingClock()};
    auto& s = harness::state(g);
    s.seasonLength = 1000;
    s.labLevel = 1;
    s.labIncome = 100;
    s.securityLevel = 2;
    int thefts = 0;
    constexpr int weeks = 400;
    for (int i = 0; i < weeks; ++i) {
        s.cash = 100'000;
        s.ownScore = 10;
        s.oppScore = 0;
        s.matchRunning = true;
        thefts += g.settleMatch().labLine.id == game::PhraseId::labBrokenInto ? 1 : 0;
    }
    // At security level 2 the thief draws 0..89 and gets in on 51..89: 39 weeks in 90, so
    // about 173 of 400.
    const int expected = weeks * 39 / 90;
    EXPECT_TRUE(gameTest::inRange(thefts, expected - 60, expected + 60)) << thefts;
}

TEST(RulesTest, ASponsorWhoLikesTheTeamSaysYesAsOftenAsHisMoodsSay) {
    // An unbeaten run well over every threshold and points to spare: only his mood decides.
    int yes = 0;
    constexpr int asks = 2000;
    Game g{gameTest::steppingClock()};
    for (int i = 0; i < asks; ++i) {
        auto& s = harness::state(g);
        s.cash = 100'000;
        s.unbeaten = 50;
        s.week = 2;
        s.tablePoints[g.rowOf(1)] = 100;
        s.sponsor = 0;
        s.sponsorBase = 0;
        s.sponsorAsked = 0;
        harness::dice(g).reseed();
        yes += g.applyForSponsor(1).agreed ? 1 : 0;
    }
    // His mood is a draw of 0..49 that must come out above 10: 39 in 50, about 1560 of 2000.
    const int expected = asks * 39 / 50;
    EXPECT_TRUE(gameTest::inRange(yes, expected - 120, expected + 120)) << yes;
}

TEST(RulesTest, ASeasonHoldsTheMatchesItsLengthSays) {
    // The week counter starts at 1 and is raised before the season-end test, so a season
    // of n weeks holds n - 1 matches: 19 by default.
    const struct {
        std::int32_t length;
        std::int32_t matches;
    } seasons[] = {{20, 19}, {2, 1}, {7, 6}};
    for (const auto& [length, want] : seasons) {
        SCOPED_TRACE(length);
        Game g{gameTest::steppingClock()};
        auto& s = harness::state(g);
        s.cash = 1'000'000;
        s.seasonLength = length;
        std::int32_t matches = 0;
        bool ended = false;
        while (!ended && matches < 2000) {
            s.ownScore = 20;
            s.oppScore = 0;
            s.matchRunning = true;
            ended = g.settleMatch().season.has_value();
            ++matches;
        }
        EXPECT_EQ(matches, want);
    }
}

TEST(RulesTest, ResultsAndPrizesPayWithinTheirRanges) {
    struct Pay {
        std::int32_t points;
        std::int32_t lowest;
        std::int32_t highest;
    };
    const Pay win{3, 300, 449}, tie{1, 100, 199}, loss{0, 0, 49};
    Game g{gameTest::steppingClock()};
    auto& s = harness::state(g);
    s.seasonLength = 1000;
    for (int i = 0; i < 300; ++i) {
        s.cash = 1'000'000;
        const int own = i % 3 == 0 ? 10 : i % 3 == 1 ? 5 : 0;
        s.ownScore = own;
        s.oppScore = 5;
        s.matchRunning = true;
        g.settleMatch();
        ASSERT_FALSE(g.history().weeks().empty());
        const auto& w = g.history().weeks().back();
        // A win brings 3 points and $300..$449, a tie 1 point and $100..$199, a loss no
        // point and $0..$49.
        const Pay& want = own > 5 ? win : own == 5 ? tie : loss;
        EXPECT_TRUE(gameTest::inRange(w.resultMoney, want.lowest, want.highest));
        EXPECT_EQ(w.points, want.points);
    }
    // Prizes: finish in each place by hand-set tables and read the prize from the report.
    // The first three win $3000..$3199, $1500..$1699 and $900..$1099; 9th and 10th go down.
    const Pay prizes[] = {{}, {0, 3000, 3199}, {0, 1500, 1699}, {0, 900, 1099}};
    for (int place = 1; place <= game::teams; ++place) {
        SCOPED_TRACE(place);
        for (int trial = 0; trial < 20; ++trial) {
            Game season{gameTest::steppingClock(trial)};
            auto& t = harness::state(season);
            for (int i = 1; i <= game::teams; ++i) {
                t.tableTeam[i] = i == place ? 1 : (i < place ? i + 1 : i);
                t.tablePoints[i] = (game::teams + 1 - i) * 100;
            }
            game::WeekReport report;
            season.closeSeason(report);
            ASSERT_TRUE(report.season);
            EXPECT_EQ(report.season->finalPlace, place);
            EXPECT_EQ(report.season->relegated, place >= 9);
            if (place <= 3) {
                const Pay& prize = prizes[place];
                EXPECT_TRUE(gameTest::inRange(report.season->prize, prize.lowest, prize.highest));
            } else {
                EXPECT_EQ(report.season->prize, 0);
            }
        }
    }
}

} // namespace
