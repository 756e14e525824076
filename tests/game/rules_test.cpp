// The league's fixed numbers are the ones its rules charge and pay: each named number is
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
    auto& s = g.mutableState();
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
    g.newGame();
    EXPECT_EQ(s.peyoteCost, rules::peyoteNewGameCost);
    EXPECT_EQ(s.cash, rules::startCash);
    EXPECT_EQ(s.labCost, rules::labFirstCost);
}

TEST(RulesTest, SearchesChargeTheirFees) {
    struct Row {
        const char* name;
        std::int32_t fee;
        game::ActionReport (Game::*search)();
    };
    for (const Row& row : {Row{"player", game::rules::playerSearchFee, &Game::searchPlayer},
                           Row{"coach", game::rules::coachSearchFee, &Game::searchCoach},
                           Row{"chemist", rules::chemistSearchFee, &Game::searchChemist}}) {
        SCOPED_TRACE(row.name);
        Game g{gameTest::fixedClock()};
        auto& s = g.mutableState();
        s.cash = row.fee;
        EXPECT_TRUE((g.*row.search)());
        EXPECT_EQ(s.cash, 0);
        Game poor{gameTest::fixedClock()};
        poor.mutableState().cash = row.fee - 1;
        EXPECT_FALSE((poor.*row.search)());
    }
}

TEST(RulesTest, TrainingPricesAndPointsFollowTheirRules) {
    Game g{gameTest::steppingClock()};
    for (int i = 0; i < 50; ++i) {
        g.newGame();
        const auto& s = g.state();
        for (std::int32_t l = 1; l <= game::trainingLevels; ++l) {
            const std::int32_t shoot = rules::lowestTrainingPrice(l, s.coachShooting);
            const std::int32_t tactics = rules::lowestTrainingPrice(l, s.coachTactics);
            EXPECT_TRUE(gameTest::inRange(s.shootingPrice[l], shoot,
                                          shoot + rules::trainingPriceRange - 1));
            EXPECT_TRUE(gameTest::inRange(s.tacticsPrice[l], tactics,
                                          tactics + rules::trainingPriceRange - 1));
        }
    }
    auto& s = g.mutableState();
    s.cash = s.trainingPointPrice;
    const std::int32_t pool = s.trainingPointPool;
    ASSERT_TRUE(g.buyTrainingPoints());
    EXPECT_EQ(s.trainingPointPool, pool + game::rules::trainingPointsBundle);
}

TEST(RulesTest, AMarkerSellsForTwoThirdsOfItsShopPrice) {
    Game g{gameTest::fixedClock()};
    auto& s = g.mutableState();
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
    auto& s = g.mutableState();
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
        thefts += g.settleMatch().labLine.rfind("Some dude", 0) == 0 ? 1 : 0;
    }
    const int expected = weeks * rules::breakInPercent(2) / 100;
    EXPECT_TRUE(gameTest::inRange(thefts, expected - 60, expected + 60)) << thefts;
}

TEST(RulesTest, ASponsorWhoLikesTheTeamSaysYesAsOftenAsHisMoodsSay) {
    // An unbeaten run well over every threshold and points to spare: only his mood decides.
    int yes = 0;
    constexpr int asks = 2000;
    Game g{gameTest::steppingClock()};
    for (int i = 0; i < asks; ++i) {
        auto& s = g.mutableState();
        s.cash = 100'000;
        s.unbeaten = 50;
        s.week = 2;
        s.tablePoints[g.rowOf(1)] = 100;
        s.sponsor = 0;
        s.sponsorBase = 0;
        s.sponsorAsked = 0;
        g.dice().reseed();
        yes += g.applyForSponsor(1).agreed ? 1 : 0;
    }
    const int expected = asks * rules::sponsorGoodMoods() / game::rules::sponsorMoods;
    EXPECT_TRUE(gameTest::inRange(yes, expected - 120, expected + 120)) << yes;
}

TEST(RulesTest, ASeasonHoldsTheMatchesItsLengthSays) {
    for (const std::int32_t length : {20, 2, 7}) {
        SCOPED_TRACE(length);
        Game g{gameTest::steppingClock()};
        auto& s = g.mutableState();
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
        EXPECT_EQ(matches, rules::matchesInSeason(length));
    }
}

TEST(RulesTest, ResultsAndPrizesPayWithinTheirRanges) {
    Game g{gameTest::steppingClock()};
    auto& s = g.mutableState();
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
        const auto& rule = own > 5    ? rules::winMoney
                           : own == 5 ? rules::tieMoney
                                      : rules::lossMoney;
        EXPECT_TRUE(gameTest::inRange(w.resultMoney, rule.lowest(), rule.highest()));
        EXPECT_EQ(w.points, own > 5 ? rules::winPoints : own == 5 ? rules::tiePoints : 0);
    }
    // Prizes: finish in place 1..3 by hand-set tables and read the prize from the report.
    for (int place = 1; place <= game::teams; ++place) {
        SCOPED_TRACE(place);
        for (int trial = 0; trial < 20; ++trial) {
            Game season{gameTest::steppingClock(trial)};
            auto& t = season.mutableState();
            for (int i = 1; i <= game::teams; ++i) {
                t.tableTeam[i] = i == place ? 1 : (i < place ? i + 1 : i);
                t.tablePoints[i] = (game::teams + 1 - i) * 100;
            }
            game::WeekReport report;
            season.closeSeason(report);
            ASSERT_TRUE(report.season);
            EXPECT_EQ(report.season->finalPlace, place);
            EXPECT_EQ(report.season->relegated, place >= rules::relegationPlace);
            if (place <= rules::prizePlaces) {
                const auto& prize = rules::prizes[static_cast<std::size_t>(place)];
                EXPECT_TRUE(
                    gameTest::inRange(report.season->prize, prize.lowest(), prize.highest()));
            } else {
                EXPECT_EQ(report.season->prize, 0);
            }
        }
    }
}

} // namespace
