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
    Game g{gametest::fixedclock()};
    auto& s = g.mutablestate();
    EXPECT_EQ(s.labcost, 500);
    EXPECT_EQ(s.securitycost, 100);
    EXPECT_EQ(s.peyotecost, 350);
    s.cash = 10'000'000;
    std::int32_t level = 0;
    for (const Level& want : after) {
        ++level;
        SCOPED_TRACE(level);
        const std::int32_t cash = s.cash;
        const std::int32_t labprice = s.labcost;
        ASSERT_TRUE(g.labupgrade());
        EXPECT_EQ(s.cash, cash - labprice);
        EXPECT_EQ(s.labcost, want.lab);
        ASSERT_TRUE(g.securityupgrade());
        EXPECT_EQ(s.securitycost, want.security);
        ASSERT_TRUE(g.upgradepeyote());
        EXPECT_EQ(s.peyotecost, want.peyote);
        EXPECT_EQ(s.peyoteincome, 50 * level);
    }
    // The series the guide quotes: 489, 979, ... and 594 after the first field.
    EXPECT_EQ(rules::labcostafter(1), 489);
    EXPECT_EQ(rules::labcostafter(2), 979);
    EXPECT_EQ(rules::nextpeyotecost(350), 594);
    g.newgame();
    EXPECT_EQ(s.peyotecost, rules::peyotenewgamecost);
    EXPECT_EQ(s.cash, rules::startcash);
    EXPECT_EQ(s.labcost, rules::labfirstcost);
}

TEST(RulesTest, SearchesChargeTheirFees) {
    struct Row {
        const char* name;
        std::int32_t fee;
        bool (Game::*search)();
    };
    for (const Row& row : {Row{"player", game::rules::playersearchfee, &Game::searchplayer},
                           Row{"coach", game::rules::coachsearchfee, &Game::searchcoach},
                           Row{"chemist", rules::chemistsearchfee, &Game::searchchemist}}) {
        SCOPED_TRACE(row.name);
        Game g{gametest::fixedclock()};
        auto& s = g.mutablestate();
        s.cash = row.fee;
        EXPECT_TRUE((g.*row.search)());
        EXPECT_EQ(s.cash, 0);
        Game poor{gametest::fixedclock()};
        poor.mutablestate().cash = row.fee - 1;
        EXPECT_FALSE((poor.*row.search)());
    }
}

TEST(RulesTest, TrainingPricesAndPointsFollowTheirRules) {
    Game g{gametest::steppingclock()};
    for (int i = 0; i < 50; ++i) {
        g.newgame();
        const auto& s = g.state();
        for (std::int32_t l = 1; l <= game::traininglevels; ++l) {
            const std::int32_t shoot = rules::lowesttrainingprice(l, s.coachshooting);
            const std::int32_t tactics = rules::lowesttrainingprice(l, s.coachtactics);
            EXPECT_TRUE(
                gametest::inrange(s.shootprice[l], shoot, shoot + rules::trainingpricerange - 1));
            EXPECT_TRUE(gametest::inrange(s.tacticsprice[l], tactics,
                                          tactics + rules::trainingpricerange - 1));
        }
    }
    auto& s = g.mutablestate();
    s.cash = s.tpprice;
    const std::int32_t pool = s.tppool;
    ASSERT_TRUE(g.buytrainingpoints());
    EXPECT_EQ(s.tppool, pool + game::rules::trainingpointsbundle);
}

TEST(RulesTest, AMarkerSellsForTwoThirdsOfItsShopPrice) {
    Game g{gametest::fixedclock()};
    auto& s = g.mutablestate();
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
        s.markerprice[3] = price;
        g.selectgearslot(1);
        EXPECT_EQ(s.sellprice, sale);
    }
}

TEST(RulesTest, SecurityKeepsThievesOutAsTheOddsSay) {
    // No security: 49 values of 100 lie above 50.
    EXPECT_EQ(rules::breakinpercent(0), 49);
    for (std::int32_t level = 10; level <= 30; ++level) {
        EXPECT_EQ(rules::breakinpercent(level), 0) << level;
    }
    // Beyond that the draw grows again, and so do the thefts.
    EXPECT_GT(rules::breakinpercent(40), 0);
    // And the week's lab is stolen about as often as that says.
    Game g{gametest::steppingclock()};
    auto& s = g.mutablestate();
    s.seasonlength = 1000;
    s.lablevel = 1;
    s.labincome = 100;
    s.securitylevel = 2;
    int thefts = 0;
    constexpr int weeks = 400;
    for (int i = 0; i < weeks; ++i) {
        s.cash = 100'000;
        s.ownscore = 10;
        s.oppscore = 0;
        s.matchrunning = true;
        thefts += g.settlematch().yourlab.rfind("Some dude", 0) == 0 ? 1 : 0;
    }
    const int expected = weeks * rules::breakinpercent(2) / 100;
    EXPECT_TRUE(gametest::inrange(thefts, expected - 60, expected + 60)) << thefts;
}

TEST(RulesTest, ASponsorWhoLikesTheTeamSaysYesAsOftenAsHisMoodsSay) {
    // An unbeaten run well over every threshold and points to spare: only his mood decides.
    int yes = 0;
    constexpr int asks = 2000;
    Game g{gametest::steppingclock()};
    for (int i = 0; i < asks; ++i) {
        auto& s = g.mutablestate();
        s.cash = 100'000;
        s.unbeaten = 50;
        s.week = 2;
        s.tablepoints[g.rowof(1)] = 100;
        s.sponsor = 0;
        s.sponsorbase = 0;
        s.sponsorasked = 0;
        g.dice().reseed();
        yes += g.applysponsor(1).agreed ? 1 : 0;
    }
    const int expected = asks * rules::sponsorgoodmoods() / game::rules::sponsormoods;
    EXPECT_TRUE(gametest::inrange(yes, expected - 120, expected + 120)) << yes;
}

TEST(RulesTest, ASeasonHoldsTheMatchesItsLengthSays) {
    for (const std::int32_t length : {20, 2, 7}) {
        SCOPED_TRACE(length);
        Game g{gametest::steppingclock()};
        auto& s = g.mutablestate();
        s.cash = 1'000'000;
        s.seasonlength = length;
        std::int32_t matches = 0;
        bool ended = false;
        while (!ended && matches < 2000) {
            s.ownscore = 20;
            s.oppscore = 0;
            s.matchrunning = true;
            ended = g.settlematch().season.has_value();
            ++matches;
        }
        EXPECT_EQ(matches, rules::matchesinseason(length));
    }
}

TEST(RulesTest, ResultsAndPrizesPayWithinTheirRanges) {
    Game g{gametest::steppingclock()};
    auto& s = g.mutablestate();
    s.seasonlength = 1000;
    for (int i = 0; i < 300; ++i) {
        s.cash = 1'000'000;
        const int own = i % 3 == 0 ? 10 : i % 3 == 1 ? 5 : 0;
        s.ownscore = own;
        s.oppscore = 5;
        s.matchrunning = true;
        g.settlematch();
        ASSERT_FALSE(g.history().weeks().empty());
        const auto& w = g.history().weeks().back();
        const auto& rule = own > 5    ? rules::winmoney
                           : own == 5 ? rules::tiemoney
                                      : rules::lossmoney;
        EXPECT_TRUE(gametest::inrange(w.resultmoney, rule.lowest(), rule.highest()));
        EXPECT_EQ(w.points, own > 5 ? rules::winpoints : own == 5 ? rules::tiepoints : 0);
    }
    // Prizes: finish in place 1..3 by hand-set tables and read the prize from the report.
    for (int place = 1; place <= game::teams; ++place) {
        SCOPED_TRACE(place);
        for (int trial = 0; trial < 20; ++trial) {
            Game season{gametest::steppingclock(trial)};
            auto& t = season.mutablestate();
            for (int i = 1; i <= game::teams; ++i) {
                t.tableteam[i] = i == place ? 1 : (i < place ? i + 1 : i);
                t.tablepoints[i] = (game::teams + 1 - i) * 100;
            }
            game::WeekReport report;
            season.closeseason(report);
            ASSERT_TRUE(report.season);
            EXPECT_EQ(report.season->finalplace, place);
            EXPECT_EQ(report.season->relegated, place >= rules::relegationplace);
            if (place <= rules::prizeplaces) {
                const auto& prize = rules::prizes[static_cast<std::size_t>(place)];
                EXPECT_TRUE(
                    gametest::inrange(report.season->prize, prize.lowest(), prize.highest()));
            } else {
                EXPECT_EQ(report.season->prize, 0);
            }
        }
    }
}

} // namespace
