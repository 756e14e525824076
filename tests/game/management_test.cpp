// Tactics, scouting, training and the gear shop: what each action charges, what it moves
// and what it leaves with the position.

#include "game.h"
#include "support.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

using game::Game;
using game::TGameState;
using gametest::fixedclock;
using gametest::inrange;
using gametest::int32max;
using gametest::Purchase;
using gametest::steppingclock;

namespace {

// The three prices a deal for a player with this sum of values can carry.
bool isboostprice(std::int32_t price, std::int32_t sum) {
    return price == (7 * sum) / 2 || price == (9 * sum) / 2 || price == (11 * sum) / 2;
}

class Management : public ::testing::Test {
protected:
    Game g{fixedclock()};
    TGameState& s = g.mutablestate();
};

// --- every purchase at exactly its price and one dollar short -------------------------

const std::vector<Purchase> purchases = {
    {"deal", [](Game&) {}, [](const TGameState& s) { return s.boostprice[2]; },
     [](Game& g) { return g.deal(2); }, [](const TGameState& s) { return s.boostshoot[2]; }},
    {"player search", [](Game&) {}, [](const TGameState&) { return 100; },
     [](Game& g) { return g.searchplayer(); },
     [](const TGameState& s) { return s.playercandidate ? 1 : 0; }},
    {"player hire",
     [](Game& g) {
         g.mutablestate().cash = 100;
         g.searchplayer();
     },
     [](const TGameState& s) { return s.scoutprice; }, [](Game& g) { return g.hireplayer(3); },
     [](const TGameState& s) { return s.playercandidate ? 0 : 1; }},
    {"coach search", [](Game&) {}, [](const TGameState&) { return 150; },
     [](Game& g) { return g.searchcoach(); },
     [](const TGameState& s) { return s.coachcandidate ? 1 : 0; }},
    {"coach hire",
     [](Game& g) {
         g.mutablestate().cash = 150;
         g.searchcoach();
     },
     [](const TGameState& s) { return s.scoutcoachprice; }, [](Game& g) { return g.hirecoach(); },
     [](const TGameState& s) { return s.coachcandidate ? 0 : 1; }},
    {"training points", [](Game&) {}, [](const TGameState& s) { return s.tpprice; },
     [](Game& g) { return g.buytrainingpoints(); }, [](const TGameState& s) { return s.tppool; }},
    {"marker", [](Game& g) { g.mutablestate().player[1][1].marker = 0; },
     [](const TGameState& s) { return s.markerprice[7]; }, [](Game& g) { return g.buymarker(7); },
     [](const TGameState& s) { return s.player[1][1].marker; }},
    {"orb", [](Game&) {}, [](const TGameState& s) { return s.orbprice[5]; },
     [](Game& g) { return g.buyorb(5); }, [](const TGameState& s) { return s.orbowned[5]; }},
};

TEST(ManagementPurchases, AnExactPriceIsAcceptedAndADollarShortChangesNothing) {
    gametest::expectexactpriceonly(purchases);
}

// --- tactics --------------------------------------------------------------------------

TEST_F(Management, ASwapMovesThePlayersAndLeavesThePositionsSettings) {
    s.cash = 100000;
    ASSERT_TRUE(g.deal(2));
    g.setflagpriority(1, 0);
    g.setflagpriority(2, 2);
    g.selectgearslot(2);
    s.player[1][1].attr6 = 6;
    s.player[1][1].attr7 = 7;
    s.player[1][1].tags = 3;
    s.player[1][2].flagshung = 4;
    s.owntagged[2] = 1;
    const TGameState before = s;

    g.swappositions(1);

    EXPECT_EQ(s.roster[1][1], before.roster[1][2]);
    EXPECT_EQ(s.roster[1][2], before.roster[1][1]);
    EXPECT_EQ(s.player[1][1], before.player[1][2]);
    EXPECT_EQ(s.player[1][2], before.player[1][1]);
    for (int p = 1; p <= game::positions; ++p) {
        EXPECT_EQ(s.boostshoot[p], before.boostshoot[p]);
        EXPECT_EQ(s.boosttactics[p], before.boosttactics[p]);
        EXPECT_EQ(s.flagprioshoot[p], before.flagprioshoot[p]);
        EXPECT_EQ(s.flagpriotactics[p], before.flagpriotactics[p]);
        EXPECT_EQ(s.flagprioitem[p], before.flagprioitem[p]);
        EXPECT_EQ(s.owntagged[p], before.owntagged[p]);
    }
    EXPECT_EQ(s.gearslot, 2);
    // The refresh priced the deals for the new occupants.
    for (int p = 1; p <= game::positions; ++p) {
        EXPECT_TRUE(
            isboostprice(s.boostprice[p], s.player[1][p].shooting + s.player[1][p].tactics));
    }
}

TEST_F(Management, SwapFourFiveExchangesMarkersAndCountsWithTheNames) {
    s.player[1][4] = {30, 31, 0, 0, 6, 0, 0, 2, 1, 1};
    s.player[1][5] = {22, 23, 0, 0, 1, 0, 0, 0, 0, 0};
    const auto name4 = s.roster[1][4];
    g.swappositions(4);
    EXPECT_EQ(s.roster[1][5], name4);
    EXPECT_EQ(s.player[1][5].marker, 6);
    EXPECT_EQ(s.player[1][5].tags, 2);
    EXPECT_EQ(s.player[1][4].marker, 1);
    EXPECT_EQ(s.player[1][4].shooting, 22);

    // There is no swap past the last position.
    const auto draws = g.dice().draws();
    const TGameState kept = s;
    g.swappositions(5);
    g.swappositions(0);
    EXPECT_EQ(g.dice().draws(), draws);
    EXPECT_EQ(s.roster[1], kept.roster[1]);
}

TEST_F(Management, ADealIsOnePerPositionAndDrawsNoNewPrices) {
    s.cash = 1'000'000;
    const auto tpprice = s.tpprice;
    const auto boostprices = s.boostprice;
    ASSERT_TRUE(g.deal(3));
    EXPECT_FALSE(g.deal(3)) << "a second deal before the boost ends";
    EXPECT_EQ(s.tpprice, tpprice);
    EXPECT_EQ(s.boostprice, boostprices);

    // A swap redraws the price but the position keeps its deal.
    g.swappositions(3);
    EXPECT_NE(s.boostshoot[3], 0);
    EXPECT_FALSE(g.deal(3));

    std::set<std::int32_t> shoot, tactics;
    for (int i = 0; i < 400; ++i) {
        s.boostshoot[1] = s.boosttactics[1] = 0;
        ASSERT_TRUE(g.deal(1));
        shoot.insert(s.boostshoot[1]);
        tactics.insert(s.boosttactics[1]);
    }
    EXPECT_EQ(*shoot.begin(), 5);
    EXPECT_EQ(*shoot.rbegin(), 14);
    EXPECT_EQ(shoot.size(), 10u);
    EXPECT_EQ(*tactics.begin(), 5);
    EXPECT_EQ(*tactics.rbegin(), 14);
}

TEST_F(Management, FlagPriorityModifiersComeFromTheValuesAtTheMomentOfChoice) {
    struct Row {
        std::int32_t shooting, tactics;
        int item;
        std::int32_t shoot, flag;
    };
    const Row rows[] = {
        {27, 33, 0, -5, 4}, {27, 33, 2, 3, -4}, {24, 31, 0, -4, 3},
        {24, 31, 2, 3, -3}, {24, 31, 1, 0, 0},  {4, 7, 0, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.shooting << "/" << r.tactics << " item " << r.item);
        s.player[1][4].shooting = r.shooting;
        s.player[1][4].tactics = r.tactics;
        g.setflagpriority(4, r.item);
        EXPECT_EQ(s.flagprioshoot[4], r.shoot);
        EXPECT_EQ(s.flagpriotactics[4], r.flag);
        EXPECT_EQ(s.flagprioitem[4], r.item);
    }

    g.setflagpriority(2, 0);
    s.player[1][2].shooting += 40;
    const auto shoot = s.flagprioshoot[2];
    const auto draws = g.dice().draws();
    g.setflagpriority(2, 3); // no such item
    g.setflagpriority(6, 0); // no such position
    EXPECT_EQ(s.flagprioshoot[2], shoot) << "a rise in shooting keeps the old modifier";
    EXPECT_EQ(s.flagprioitem[2], 0);
    EXPECT_EQ(g.dice().draws(), draws);
}

// --- scouting -------------------------------------------------------------------------

// Squad values that sum to 249: base 24.
void squadof249(TGameState& s) {
    for (int p = 1; p <= game::positions; ++p) {
        s.player[1][p].shooting = 25;
        s.player[1][p].tactics = 25;
    }
    s.player[1][5].tactics = 24;
}

TEST(Scouting, PlayerCandidatesFollowTheSquadAndAskTheirPrice) {
    Game g{steppingclock()};
    auto& s = g.mutablestate();
    squadof249(s);
    std::set<std::int32_t> values, markers;
    std::set<std::string> names;
    for (int i = 0; i < 2000; ++i) {
        s.cash = 100;
        ASSERT_TRUE(g.searchplayer());
        ASSERT_TRUE(s.playercandidate);
        EXPECT_EQ(s.cash, 0);
        values.insert(s.scout[1]);
        values.insert(s.scout[2]);
        markers.insert(s.scout[5]);
        EXPECT_EQ(s.scout[3], 0);
        EXPECT_EQ(s.scout[4], 0);
        bool priced = false;
        for (int f1 = 12; f1 <= 17; ++f1) {
            for (int f2 = 12; f2 <= 17; ++f2) {
                priced |= s.scoutprice == f1 * s.scout[1] + f2 * s.scout[2] + 100 * s.scout[5];
            }
        }
        EXPECT_TRUE(priced) << s.scoutprice;
        bool pooled = false;
        for (int e = 50; e <= 99; ++e) {
            pooled |= s.scoutname == s.playerpool[e];
        }
        EXPECT_TRUE(pooled) << s.scoutname;
        names.insert(s.scoutname);
    }
    EXPECT_EQ(*values.begin(), 20);
    EXPECT_EQ(*values.rbegin(), 43);
    EXPECT_EQ(*markers.begin(), 1);
    EXPECT_EQ(*markers.rbegin(), 5) << "never beyond the fifth marker";
    EXPECT_EQ(names.size(), 50u);
}

TEST(Scouting, TheCheapestPlayerCosts580) {
    Game g{steppingclock()};
    auto& s = g.mutablestate();
    for (int p = 1; p <= game::positions; ++p) {
        s.player[1][p].shooting = s.player[1][p].tactics = 1; // base 1: every value 20
    }
    std::int32_t cheapest = int32max;
    for (int i = 0; i < 3000; ++i) {
        s.cash = 100;
        ASSERT_TRUE(g.searchplayer());
        EXPECT_EQ(s.scout[1], 20);
        EXPECT_EQ(s.scout[2], 20);
        cheapest = std::min(cheapest, s.scoutprice);
    }
    EXPECT_EQ(cheapest, 580);
}

TEST_F(Management, TwoPlayerSearchesInOneSecondFindTheSameManAndDrawNoPrices) {
    s.cash = 250;
    const auto tpprice = s.tpprice;
    const auto boostprices = s.boostprice;
    ASSERT_TRUE(g.searchplayer());
    const auto name = s.scoutname;
    const auto scout = s.scout;
    const auto price = s.scoutprice;
    ASSERT_TRUE(g.searchplayer());
    EXPECT_EQ(s.cash, 50);
    EXPECT_EQ(s.scoutname, name);
    EXPECT_EQ(s.scout, scout);
    EXPECT_EQ(s.scoutprice, price);
    EXPECT_EQ(s.tpprice, tpprice);
    EXPECT_EQ(s.boostprice, boostprices);
    EXPECT_TRUE(s.playersearchopen);
}

TEST(Scouting, ASearchDependsOnlyOnTheSecondNotOnEarlierDraws) {
    Game a{fixedclock()};
    Game b{fixedclock()};
    b.mutablestate().player[1] = a.state().player[1];
    b.mutablestate().coachshooting = a.state().coachshooting;
    b.mutablestate().coachtactics = a.state().coachtactics;
    for (int i = 0; i < 7; ++i) {
        b.refresh(); // b's sequence has moved on
    }
    ASSERT_TRUE(a.searchplayer());
    ASSERT_TRUE(b.searchplayer());
    EXPECT_EQ(a.state().scoutname, b.state().scoutname);
    EXPECT_EQ(a.state().scout, b.state().scout);
    EXPECT_EQ(a.state().scoutprice, b.state().scoutprice);
    b.refresh();
    ASSERT_TRUE(a.searchcoach());
    ASSERT_TRUE(b.searchcoach());
    EXPECT_EQ(a.state().scoutcoachname, b.state().scoutcoachname);
    EXPECT_EQ(a.state().scoutcoachshooting, b.state().scoutcoachshooting);
    EXPECT_EQ(a.state().scoutcoachtactics, b.state().scoutcoachtactics);
    EXPECT_EQ(a.state().scoutcoachprice, b.state().scoutcoachprice);
}

TEST_F(Management, HiringAPlayerTakesTheCandidateAndEndsThePositionsDeal) {
    s.cash = 1'000'000;
    ASSERT_TRUE(g.deal(3));
    ASSERT_TRUE(g.deal(4));
    EXPECT_FALSE(g.hireplayer(3)) << "no candidate yet";
    ASSERT_TRUE(g.searchplayer());
    auto& old = s.player[1][3];
    old.attr3 = 3;
    old.attr4 = 4;
    old.attr6 = 6;
    old.attr7 = 7;
    old.tags = 5;
    old.flagstaken = 2;
    old.flagshung = 1;
    const auto boost4 = s.boostshoot[4];
    const auto cash = s.cash;

    ASSERT_TRUE(g.hireplayer(3));
    const auto& pl = s.player[1][3];
    EXPECT_EQ(s.cash, cash - s.scoutprice);
    EXPECT_EQ(s.roster[1][3], s.scoutname);
    EXPECT_EQ(pl.shooting, s.scout[1]);
    EXPECT_EQ(pl.tactics, s.scout[2]);
    EXPECT_EQ(pl.marker, s.scout[5]);
    EXPECT_EQ(pl.attr3, 0);
    EXPECT_EQ(pl.attr4, 0);
    EXPECT_EQ(pl.attr6, 6);
    EXPECT_EQ(pl.attr7, 7);
    EXPECT_EQ(pl.tags + pl.flagstaken + pl.flagshung, 0);
    EXPECT_EQ(s.boostshoot[3], 0);
    EXPECT_EQ(s.boosttactics[3], 0);
    EXPECT_TRUE(g.deal(3)) << "the Deal is on offer again";
    EXPECT_EQ(s.boostshoot[4], boost4);
    EXPECT_TRUE(isboostprice(s.boostprice[3], pl.shooting + pl.tactics));
    EXPECT_FALSE(s.playercandidate);
    EXPECT_TRUE(s.playersearchopen) << "a hire for position 3 keeps the search";
    EXPECT_FALSE(g.hireplayer(2)) << "the candidate is gone";

    ASSERT_TRUE(g.searchplayer());
    ASSERT_TRUE(g.hireplayer(1));
    EXPECT_FALSE(s.playersearchopen);
    const auto left = s.cash;
    EXPECT_FALSE(g.searchplayer());
    EXPECT_EQ(s.cash, left);
}

TEST(Scouting, CoachCandidatesFollowThePresentCoach) {
    Game g{steppingclock()};
    auto& s = g.mutablestate();
    s.coachshooting = 24;
    s.coachtactics = 27; // base 25
    std::set<std::int32_t> values;
    for (int i = 0; i < 1500; ++i) {
        s.cash = 150;
        s.coachsearchopen = true;
        ASSERT_TRUE(g.searchcoach());
        EXPECT_EQ(s.cash, 0);
        EXPECT_TRUE(s.coachcandidate);
        EXPECT_FALSE(s.coachsearchopen);
        values.insert(s.scoutcoachshooting);
        values.insert(s.scoutcoachtactics);
        bool priced = false;
        for (int f1 = 10; f1 <= 15; ++f1) {
            for (int f2 = 10; f2 <= 15; ++f2) {
                priced |= s.scoutcoachprice == f1 * s.scoutcoachshooting + f2 * s.scoutcoachtactics;
            }
        }
        EXPECT_TRUE(priced) << s.scoutcoachprice;
        bool pooled = false;
        for (int e = 50; e <= 59; ++e) {
            pooled |= s.scoutcoachname == s.playerpool[e];
        }
        EXPECT_TRUE(pooled) << s.scoutcoachname;
    }
    EXPECT_EQ(*values.begin(), 20);
    EXPECT_EQ(*values.rbegin(), 44);

    s.cash = 1000;
    EXPECT_FALSE(g.searchcoach()) << "one coach search a week";
    EXPECT_EQ(s.cash, 1000);
}

TEST_F(Management, ANewCoachBringsNewTrainingPrices) {
    g.setshootinglevel(2);
    g.settacticslevel(3);
    std::set<std::int32_t> seen[4];
    for (int i = 0; i < 500; ++i) {
        s.coachcandidate = true;
        s.scoutcoachname = s.playerpool[55];
        s.scoutcoachshooting = 30;
        s.scoutcoachtactics = 22;
        s.scoutcoachprice = 40;
        s.cash = 40;
        ASSERT_TRUE(g.hirecoach());
        EXPECT_EQ(s.cash, 0);
        EXPECT_FALSE(s.coachcandidate);
        EXPECT_EQ(s.coachname, s.playerpool[55]);
        EXPECT_EQ(s.coachshooting, 30);
        EXPECT_EQ(s.coachtactics, 22);
        for (int l = 1; l <= 3; ++l) {
            EXPECT_TRUE(inrange(s.shootprice[l], 60 * l, 60 * l + 9)) << s.shootprice[l];
            EXPECT_TRUE(inrange(s.tacticsprice[l], 44 * l, 44 * l + 9)) << s.tacticsprice[l];
        }
        seen[0].insert(s.shootprice[1]);
        seen[1].insert(s.tacticsprice[3]);
        // The refresh priced training points from the new coach: tpbase 34, 94..119.
        EXPECT_TRUE(inrange(s.tpprice, 94, 119)) << s.tpprice;
        seen[2].insert(s.tpprice);
    }
    EXPECT_EQ(seen[0].size(), 10u);
    EXPECT_EQ(seen[1].size(), 10u);
    EXPECT_GT(seen[2].size(), 1u);
    EXPECT_EQ(s.shootinglevel, 2) << "the chosen levels stay";
    EXPECT_EQ(s.tacticslevel, 3);
    EXPECT_FALSE(g.hirecoach()) << "no candidate left";
}

// --- training -------------------------------------------------------------------------

TEST_F(Management, TrainingPointsCostTheSameUntilTheNextRefresh) {
    const auto price = s.tpprice;
    ASSERT_GT(price, 0);
    s.cash = 3 * price;
    const auto pool = s.tppool;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(g.buytrainingpoints());
        EXPECT_EQ(s.tpprice, price);
    }
    EXPECT_EQ(s.cash, 0);
    EXPECT_EQ(s.tppool, pool + 30);
    EXPECT_FALSE(g.buytrainingpoints());
    EXPECT_EQ(s.tppool, pool + 30);

    s.tppool = int32max - 3;
    s.cash = price;
    ASSERT_TRUE(g.buytrainingpoints());
    EXPECT_EQ(s.tppool, int32max);
}

TEST_F(Management, TrainingLevelsTakeOnlyTheFourItems) {
    struct Row {
        int level;
        std::int32_t kept;
    };
    for (const Row r : {Row{3, 3}, Row{0, 0}, Row{4, 0}, Row{-1, 0}, Row{1, 1}, Row{7, 1}}) {
        g.setshootinglevel(r.level);
        g.settacticslevel(r.level);
        EXPECT_EQ(s.shootinglevel, r.kept) << r.level;
        EXPECT_EQ(s.tacticslevel, r.kept) << r.level;
    }
}

// --- gear -----------------------------------------------------------------------------

TEST_F(Management, AMarkerIsNeverTradedIn) {
    s.player[1][1].marker = 2;
    s.cash = s.markerprice[4];
    const auto draws = g.dice().draws();
    EXPECT_FALSE(g.buymarker(4));
    EXPECT_EQ(s.player[1][1].marker, 2);
    EXPECT_EQ(s.cash, s.markerprice[4]);
    EXPECT_EQ(g.dice().draws(), draws);
}

TEST_F(Management, TheSalePaysTwoThirdsOfThisWeeksPrice) {
    s.cash = 5000;
    s.player[1][2].marker = 0;
    g.selectgearslot(2);
    ASSERT_TRUE(g.buymarker(3));
    // A new week's prices: the marker's kind now costs 109.
    s.markerprice[3] = 109;
    g.refresh();
    EXPECT_EQ(s.sellprice, 72);
    const auto cash = s.cash;
    ASSERT_TRUE(g.sellmarker());
    EXPECT_EQ(s.cash, cash + 72);
    EXPECT_EQ(s.player[1][2].marker, 0);
    EXPECT_EQ(s.sellprice, 0);
    EXPECT_FALSE(s.sellopen);
    EXPECT_FALSE(g.sellmarker());
    EXPECT_EQ(s.cash, cash + 72);
}

TEST_F(Management, ASaleHoldsTheLimitOfTheCash) {
    s.player[1][1].marker = 11;
    s.markerprice[11] = 16000;
    g.selectgearslot(1);
    s.cash = int32max - 10;
    ASSERT_TRUE(g.sellmarker());
    EXPECT_EQ(s.cash, int32max);
}

TEST_F(Management, SellIsOfferedOnlyAfterASelectOrABuy) {
    for (int p = 1; p <= game::positions; ++p) {
        s.player[1][p].marker = p;
    }
    g.selectgearslot(1);
    ASSERT_TRUE(s.sellopen);
    ASSERT_TRUE(g.sellmarker());
    EXPECT_FALSE(s.sellopen);

    // "1-2" brings position 2's marker to the selected, now empty slot: it is priced but
    // not on offer until the slot is selected again.
    g.swapmarkers(1);
    EXPECT_EQ(s.player[1][1].marker, 2);
    EXPECT_EQ(s.player[1][2].marker, 0);
    EXPECT_EQ(s.sellprice, (2 * s.markerprice[2]) / 3);
    EXPECT_FALSE(s.sellopen);
    const auto cash = s.cash;
    EXPECT_FALSE(g.sellmarker());
    EXPECT_EQ(s.cash, cash);

    // Selecting the empty position 2 neither opens nor closes the offer.
    g.selectgearslot(2);
    EXPECT_FALSE(s.sellopen);
    g.selectgearslot(1);
    EXPECT_TRUE(s.sellopen);
    g.selectgearslot(2);
    EXPECT_TRUE(s.sellopen) << "left as it was";
    EXPECT_EQ(s.sellprice, 0);
    EXPECT_FALSE(g.sellmarker()) << "nothing to sell";
    EXPECT_EQ(s.cash, cash);

    // A buy opens it too.
    g.selectgearslot(1);
    ASSERT_TRUE(g.sellmarker());
    s.cash = 1000;
    ASSERT_TRUE(g.buymarker(1));
    EXPECT_TRUE(s.sellopen);
    EXPECT_EQ(s.player[1][1].marker, 1);
    EXPECT_EQ(s.sellprice, (2 * s.markerprice[1]) / 3);
}

TEST_F(Management, MarkerSwapsMoveOnlyMarkers) {
    for (int p = 1; p <= game::positions; ++p) {
        s.player[1][p].marker = p + 5;
    }
    const TGameState before = s;
    g.swapmarkers(5);
    EXPECT_EQ(s.player[1][5].marker, 6);
    EXPECT_EQ(s.player[1][1].marker, 10);
    EXPECT_EQ(s.player[1][5].shooting, before.player[1][5].shooting);
    EXPECT_EQ(s.roster[1], before.roster[1]);
    EXPECT_EQ(s.gearslot, before.gearslot);
    EXPECT_EQ(s.sellprice, (2 * s.markerprice[10]) / 3) << "the refresh prices the slot";
    g.swapmarkers(5);
    for (int a = 1; a <= 4; ++a) {
        g.swapmarkers(a);
        EXPECT_EQ(s.player[1][a].marker, before.player[1][a + 1].marker);
        EXPECT_EQ(s.player[1][a + 1].marker, before.player[1][a].marker);
        g.swapmarkers(a);
    }
    EXPECT_EQ(s.player[1], before.player[1]);
}

TEST_F(Management, AnOrbIsBoughtOnce) {
    s.cash = 100000;
    const auto draws = g.dice().draws();
    ASSERT_TRUE(g.buyorb(4));
    EXPECT_EQ(s.cash, 100000 - s.orbprice[4]);
    EXPECT_EQ(s.orbowned[4], 1);
    EXPECT_FALSE(g.buyorb(4));
    EXPECT_EQ(s.cash, 100000 - s.orbprice[4]);
    for (int k = 1; k <= game::orbs; ++k) {
        EXPECT_EQ(s.orbowned[k], k == 4 ? 1 : 0);
    }
    EXPECT_EQ(g.dice().draws(), draws) << "buying an orb draws no new prices";
}

} // namespace

TEST(TrainingCost, TheTwoChosenLevelsAtTheirPrices) {
    Game g{fixedclock()};
    auto& s = g.mutablestate();
    s.shootprice = {0, 50, 100, 150};
    s.tacticsprice = {0, 44, 88, 132};
    struct Case {
        int shooting, tactics, cost;
    };
    for (auto c : {Case{0, 0, 0}, Case{1, 0, 50}, Case{0, 3, 132}, Case{2, 1, 144}, Case{3, 3, 282},
                   Case{7, -1, 0}}) {
        s.shootinglevel = c.shooting;
        s.tacticslevel = c.tactics;
        EXPECT_EQ(g.trainingcost(), c.cost) << c.shooting << "/" << c.tactics;
    }
}

TEST(MidMatch, ADealAndASwapCountFromTheNextTick) {
    Game g{steppingclock()};
    auto& s = g.mutablestate();
    // Ten players alike, so the edges of a minute are the deal's alone, whoever meets whom.
    for (int p = 1; p <= game::positions; ++p) {
        s.player[1][p] = s.player[s.opponent][p] = s.player[1][1];
    }
    s.cash = 1'000'000;
    ASSERT_TRUE(g.startmatch());
    g.nextaction(); // minute 1 under way without any deal
    EXPECT_EQ(s.tacticsedge, 0);
    for (int p = 1; p <= game::positions; ++p) {
        ASSERT_TRUE(g.deal(p));
    }
    g.nextaction();
    g.nextaction();
    if (!s.matchrunning) {
        GTEST_SKIP() << "the match ended in its first minute";
    }
    g.nextaction(); // phase 1 of minute 2 reads the deals
    const int a = s.ownactor;
    EXPECT_EQ(s.tacticsedge, (3 * s.boosttactics[a]) / 2);
    EXPECT_EQ(s.shootedge, (3 * (s.boostshoot[a] + s.flagprioshoot[a])) / 2);

    // A swap between two ticks: the next minute compares the player now at the position.
    const int other = a == 5 ? 4 : a + 1;
    s.player[1][other].tactics += 10;
    g.swappositions(std::min(a, other));
    while (s.matchrunning && s.phase != 3) {
        g.nextaction();
    }
    if (!s.matchrunning) {
        GTEST_SKIP() << "the match ended before the next minute";
    }
    g.nextaction();
    const int b = s.ownactor;
    // The stronger player now stands at position a, the deal stays with each position.
    const int extra = b == a ? 10 : 0;
    EXPECT_EQ(s.tacticsedge, (3 * (s.boosttactics[b] + extra)) / 2);
}
