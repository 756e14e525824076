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
using game::GameState;
using gameTest::fixedClock;
using gameTest::inRange;
using gameTest::int32Max;
using gameTest::Purchase;
using gameTest::steppingClock;

namespace {

// The three prices a deal for a player with this sum of values can carry.
bool isBoostPrice(std::int32_t price, std::int32_t sum) {
    // Each product is formed before it is halved, so an odd product rounds down once: a sum of 51
    // gives 178, 229 or 280. The rounding has to match the game's to the dollar.
    return price == (7 * sum) / 2 || price == (9 * sum) / 2 || price == (11 * sum) / 2;
}

// Gives each test its own game on a clock that stands still. The state is a live reference, so
// writing to s changes the game directly and reading it after a call shows what the call did.
class Management : public ::testing::Test {
protected:
    Game g{fixedClock()};
    // Must be declared after g, because members are initialised in declaration order and this
    // reference is taken from the game.
    GameState& s = harness::state(g);
};

// --- every purchase at exactly its price and one dollar short -------------------------

const std::vector<Purchase> purchases = {
    {"deal", [](Game&) {}, [](const GameState& s) { return s.boostPrice[2]; },
     [](Game& g) { return g.deal(2); }, [](const GameState& s) { return s.boostShooting[2]; }},
    {"player search", [](Game&) {}, [](const GameState&) { return 100; },
     [](Game& g) { return g.searchPlayer(); },
     [](const GameState& s) { return s.playerCandidateWaiting ? 1 : 0; }},
    {"player hire",
     [](Game& g) {
         // A hire needs a waiting candidate, and the search for one costs 100. The setup pays for
         // it here so that the price can then be read from the candidate found.
         harness::state(g).cash = 100;
         g.searchPlayer();
     },
     [](const GameState& s) { return s.candidatePlayerPrice; },
     [](Game& g) { return g.hirePlayer(3); },
     [](const GameState& s) { return s.playerCandidateWaiting ? 0 : 1; }},
    {"coach search", [](Game&) {}, [](const GameState&) { return 150; },
     [](Game& g) { return g.searchCoach(); },
     [](const GameState& s) { return s.coachCandidateWaiting ? 1 : 0; }},
    {"coach hire",
     [](Game& g) {
         // Same preparation for a coach, whose search costs 150.
         harness::state(g).cash = 150;
         g.searchCoach();
     },
     [](const GameState& s) { return s.candidateCoachPrice; },
     [](Game& g) { return g.hireCoach(); },
     [](const GameState& s) { return s.coachCandidateWaiting ? 0 : 1; }},
    {"training points", [](Game&) {}, [](const GameState& s) { return s.trainingPointPrice; },
     [](Game& g) { return g.buyTrainingPoints(); },
     [](const GameState& s) { return s.trainingPointPool; }},
    {"marker", [](Game& g) { harness::state(g).player[1][1].marker = 0; },
     [](const GameState& s) { return s.markerPrice[7]; }, [](Game& g) { return g.buyMarker(7); },
     [](const GameState& s) { return s.player[1][1].marker; }},
    {"orb", [](Game&) {}, [](const GameState& s) { return s.orbPrice[5]; },
     [](Game& g) { return g.buyOrb(5); }, [](const GameState& s) { return s.orbOwned[5]; }},
};

// Each row supplies a setup, a way to read the price, the action and a value that reveals its
// effect. Prices other than the two search fees are read from the state after the setup, since
// they are drawn or derived. For the hires the effect is 1 once the candidate is gone.
TEST(ManagementPurchases, AnExactPriceIsAcceptedAndADollarShortChangesNothing) {
    gameTest::expectExactPriceOnly(purchases);
}

// --- tactics --------------------------------------------------------------------------

TEST_F(Management, ASwapMovesThePlayersAndLeavesThePositionsSettings) {
    s.cash = 100000;
    // A deal, different priorities and a tagged mark make positions 1 and 2 unequal, so a setting
    // that wrongly travelled with a player would be noticed.
    ASSERT_TRUE(g.deal(2));
    g.setFlagPriority(1, 0);
    g.setFlagPriority(2, 2);
    g.selectGearSlot(2);
    s.player[1][1].spare6 = 6;
    s.player[1][1].spare7 = 7;
    s.player[1][1].tags = 3;
    s.player[1][2].flagsHung = 4;
    s.ownTagged[2] = 1;
    // A full copy, not a reference, since the comparisons below need the values from before the
    // swap.
    const GameState before = s;

    // The argument is the lower of two neighbouring positions, so 1 exchanges positions 1 and 2.
    g.swapPositions(1);

    EXPECT_EQ(s.roster[1][1], before.roster[1][2]);
    EXPECT_EQ(s.roster[1][2], before.roster[1][1]);
    // Compares the whole record, so the spare values and statistics set above must move with the
    // player too.
    EXPECT_EQ(s.player[1][1], before.player[1][2]);
    EXPECT_EQ(s.player[1][2], before.player[1][1]);
    for (int p = 1; p <= game::positions; ++p) {
        EXPECT_EQ(s.boostShooting[p], before.boostShooting[p]);
        EXPECT_EQ(s.boostTactics[p], before.boostTactics[p]);
        EXPECT_EQ(s.flagPriorityShooting[p], before.flagPriorityShooting[p]);
        EXPECT_EQ(s.flagPriorityTactics[p], before.flagPriorityTactics[p]);
        EXPECT_EQ(s.flagPriorityItem[p], before.flagPriorityItem[p]);
        EXPECT_EQ(s.ownTagged[p], before.ownTagged[p]);
    }
    // The gear slot is a position number and now refers to the man who moved in.
    EXPECT_EQ(s.gearSlot, 2);
    // The refresh priced the deals for the new occupants.
    for (int p = 1; p <= game::positions; ++p) {
        EXPECT_TRUE(
            isBoostPrice(s.boostPrice[p], s.player[1][p].shooting + s.player[1][p].tactics));
    }
}

TEST_F(Management, SwapFourFiveExchangesMarkersAndCountsWithTheNames) {
    // As the checks below show, the fifth value is the marker and the eighth the tags. The two
    // records differ in both, so an exchange that skipped either would fail.
    s.player[1][4] = {30, 31, 0, 0, 6, 0, 0, 2, 1, 1};
    s.player[1][5] = {22, 23, 0, 0, 1, 0, 0, 0, 0, 0};
    const auto name4 = s.roster[1][4];
    g.swapPositions(4);
    EXPECT_EQ(s.roster[1][5], name4);
    EXPECT_EQ(s.player[1][5].marker, 6);
    EXPECT_EQ(s.player[1][5].tags, 2);
    EXPECT_EQ(s.player[1][4].marker, 1);
    EXPECT_EQ(s.player[1][4].shooting, 22);

    // There is no swap past the last position.
    const harness::DiceTally tally(g);
    const GameState kept = s;
    // Neither 5 nor 0 has a following neighbour to pair with. Both calls must return without
    // drawing, which also shows that no price refresh took place.
    g.swapPositions(5);
    g.swapPositions(0);
    EXPECT_EQ(tally.draws(), 0u);
    EXPECT_EQ(s.roster[1], kept.roster[1]);
}

TEST_F(Management, ADealIsOnePerPositionAndDrawsNoNewPrices) {
    s.cash = 1'000'000;
    // Both auto copies hold the values, not references, so they stay as they were while the game
    // moves on.
    const auto trainingPointPrice = s.trainingPointPrice;
    const auto boostPrices = s.boostPrice;
    ASSERT_TRUE(g.deal(3));
    // Cash is plentiful, so the refusal comes from the boost already standing at the position.
    EXPECT_FALSE(g.deal(3)) << "a second deal before the boost ends";
    EXPECT_EQ(s.trainingPointPrice, trainingPointPrice);
    EXPECT_EQ(s.boostPrice, boostPrices);

    // A swap redraws the price but the position keeps its deal.
    g.swapPositions(3);
    // The boost belongs to the position. Bringing in another player therefore does not open a
    // second deal there.
    EXPECT_NE(s.boostShooting[3], 0);
    EXPECT_FALSE(g.deal(3));

    std::set<std::int32_t> shoot, tactics;
    for (int i = 0; i < 400; ++i) {
        // Clearing both boosts puts the position back on offer; without it every deal after the
        // first would be refused.
        s.boostShooting[1] = s.boostTactics[1] = 0;
        ASSERT_TRUE(g.deal(1));
        shoot.insert(s.boostShooting[1]);
        tactics.insert(s.boostTactics[1]);
    }
    EXPECT_EQ(*shoot.begin(), 5);
    EXPECT_EQ(*shoot.rbegin(), 14);
    // Ten distinct values between 5 and 14 mean that every boost in the range was drawn.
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
    // The rows fit a loss of a fifth of shooting for item 0 and an eighth of tactics gained or
    // lost, cut toward zero: 27 gives -5 and 33 gives 4. Item 1 leaves both at 0, and the last row
    // shows values too small to change anything.
    const Row rows[] = {
        {27, 33, 0, -5, 4}, {27, 33, 2, 3, -4}, {24, 31, 0, -4, 3},
        {24, 31, 2, 3, -3}, {24, 31, 1, 0, 0},  {4, 7, 0, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.shooting << "/" << r.tactics << " item " << r.item);
        s.player[1][4].shooting = r.shooting;
        s.player[1][4].tactics = r.tactics;
        g.setFlagPriority(4, r.item);
        EXPECT_EQ(s.flagPriorityShooting[4], r.shoot);
        EXPECT_EQ(s.flagPriorityTactics[4], r.flag);
        EXPECT_EQ(s.flagPriorityItem[4], r.item);
    }

    g.setFlagPriority(2, 0);
    // The modifier was stored when the priority was chosen, so raising the shooting afterwards
    // must not alter it.
    s.player[1][2].shooting += 40;
    const auto shoot = s.flagPriorityShooting[2];
    const harness::DiceTally tally(g);
    g.setFlagPriority(2, 3); // no such item
    g.setFlagPriority(6, 0); // no such position
    EXPECT_EQ(s.flagPriorityShooting[2], shoot) << "a rise in shooting keeps the old modifier";
    EXPECT_EQ(s.flagPriorityItem[2], 0);
    // Invalid choices change nothing and draw nothing, so they do not trigger a refresh either.
    EXPECT_EQ(tally.draws(), 0u);
}

// --- scouting -------------------------------------------------------------------------

// Squad values that sum to 249: base 24.
void squadOf249(GameState& s) {
    // Ten values of 25 make 250, and the line after the loop takes one off. The total of 249
    // divided by 10 gives 24, which shows that the average is cut rather than rounded.
    for (int p = 1; p <= game::positions; ++p) {
        s.player[1][p].shooting = 25;
        s.player[1][p].tactics = 25;
    }
    s.player[1][5].tactics = 24;
}

// Uses a stepping clock because a search depends on the current second; on a fixed clock all 2,000
// searches would find the same man.
TEST(Scouting, PlayerCandidatesFollowTheSquadAndAskTheirPrice) {
    Game g{steppingClock()};
    auto& s = harness::state(g);
    squadOf249(s);
    std::set<std::int32_t> values, markers;
    std::set<std::string> names;
    for (int i = 0; i < 2000; ++i) {
        // Exactly the fee, so each round can afford one search and must end at 0.
        s.cash = 100;
        ASSERT_TRUE(g.searchPlayer());
        ASSERT_TRUE(s.playerCandidateWaiting);
        EXPECT_EQ(s.cash, 0);
        values.insert(s.candidatePlayer.shooting);
        values.insert(s.candidatePlayer.tactics);
        markers.insert(s.candidatePlayer.marker);
        EXPECT_EQ(s.candidatePlayer.spare3, 0);
        EXPECT_EQ(s.candidatePlayer.spare4, 0);
        bool priced = false;
        // The two factors are not kept in the state, so all 36 pairs from 12 to 17 are tried. Some
        // pair must reproduce the price, with 100 added for each step of the marker kind.
        for (int f1 = 12; f1 <= 17; ++f1) {
            for (int f2 = 12; f2 <= 17; ++f2) {
                priced |= s.candidatePlayerPrice == f1 * s.candidatePlayer.shooting +
                                                        f2 * s.candidatePlayer.tactics +
                                                        100 * s.candidatePlayer.marker;
            }
        }
        EXPECT_TRUE(priced) << s.candidatePlayerPrice;
        bool pooled = false;
        // Player candidates take their names from entries 50 to 99 of the pool; the count of 50
        // after the loop shows that each of them can turn up.
        for (int e = 50; e <= 99; ++e) {
            pooled |= s.candidatePlayerName == s.playerPool[e];
        }
        EXPECT_TRUE(pooled) << s.candidatePlayerName;
        names.insert(s.candidatePlayerName);
    }
    EXPECT_EQ(*values.begin(), 20);
    // Base 24 adds 0 to 23 to the minimum of 20, so 43 is the highest value a candidate can have.
    EXPECT_EQ(*values.rbegin(), 43);
    EXPECT_EQ(*markers.begin(), 1);
    EXPECT_EQ(*markers.rbegin(), 5) << "never beyond the fifth marker";
    EXPECT_EQ(names.size(), 50u);
}

TEST(Scouting, TheCheapestPlayerCosts580) {
    Game g{steppingClock()};
    auto& s = harness::state(g);
    for (int p = 1; p <= game::positions; ++p) {
        // Ten values of 1 average to 1, which leaves no room above the minimum of 20.
        s.player[1][p].shooting = s.player[1][p].tactics = 1; // base 1: every value 20
    }
    std::int32_t cheapest = int32Max;
    // The minimum needs both factors at 12 and marker 1 in the same search, hence the many rounds:
    // 12 * 20 + 12 * 20 + 100 = 580.
    for (int i = 0; i < 3000; ++i) {
        s.cash = 100;
        ASSERT_TRUE(g.searchPlayer());
        EXPECT_EQ(s.candidatePlayer.shooting, 20);
        EXPECT_EQ(s.candidatePlayer.tactics, 20);
        cheapest = std::min(cheapest, s.candidatePlayerPrice);
    }
    EXPECT_EQ(cheapest, 580);
}

TEST_F(Management, TwoPlayerSearchesInOneSecondFindTheSameManAndDrawNoPrices) {
    // Enough for two searches at 100 each with 50 left over. The second one is charged in full
    // although it finds the same man.
    s.cash = 250;
    const auto trainingPointPrice = s.trainingPointPrice;
    const auto boostPrices = s.boostPrice;
    ASSERT_TRUE(g.searchPlayer());
    const auto name = s.candidatePlayerName;
    const auto candidate = s.candidatePlayer;
    const auto price = s.candidatePlayerPrice;
    ASSERT_TRUE(g.searchPlayer());
    EXPECT_EQ(s.cash, 50);
    EXPECT_EQ(s.candidatePlayerName, name);
    EXPECT_EQ(s.candidatePlayer, candidate);
    EXPECT_EQ(s.candidatePlayerPrice, price);
    // A search leaves the week's prices alone, so repeating it cannot be used to redraw them.
    EXPECT_EQ(s.trainingPointPrice, trainingPointPrice);
    EXPECT_EQ(s.boostPrice, boostPrices);
    EXPECT_TRUE(s.playerSearchOpen);
}

TEST(Scouting, ASearchDependsOnlyOnTheSecondNotOnEarlierDraws) {
    Game a{fixedClock()};
    Game b{fixedClock()};
    // The squad and the coach set the base that candidates are drawn from, so both games need
    // equal ones before their searches can be compared.
    harness::state(b).player[1] = a.state().player[1];
    harness::state(b).coachShooting = a.state().coachShooting;
    harness::state(b).coachTactics = a.state().coachTactics;
    for (int i = 0; i < 7; ++i) {
        // Without these extra refreshes equal results might merely mean that both games were at
        // the same point in their sequences.
        b.refreshPrices(); // b's sequence has moved on
    }
    ASSERT_TRUE(a.searchPlayer());
    ASSERT_TRUE(b.searchPlayer());
    EXPECT_EQ(a.state().candidatePlayerName, b.state().candidatePlayerName);
    EXPECT_EQ(a.state().candidatePlayer, b.state().candidatePlayer);
    EXPECT_EQ(a.state().candidatePlayerPrice, b.state().candidatePlayerPrice);
    // Sets the two sequences apart again after the player search, so that the coach search is
    // tested under the same condition.
    b.refreshPrices();
    ASSERT_TRUE(a.searchCoach());
    ASSERT_TRUE(b.searchCoach());
    EXPECT_EQ(a.state().candidateCoachName, b.state().candidateCoachName);
    EXPECT_EQ(a.state().candidateCoachShooting, b.state().candidateCoachShooting);
    EXPECT_EQ(a.state().candidateCoachTactics, b.state().candidateCoachTactics);
    EXPECT_EQ(a.state().candidateCoachPrice, b.state().candidateCoachPrice);
}

TEST_F(Management, HiringAPlayerTakesTheCandidateAndEndsThePositionsDeal) {
    s.cash = 1'000'000;
    // Deals at two positions let the test show that the hire ends the one at position 3 and leaves
    // the one at position 4.
    ASSERT_TRUE(g.deal(3));
    ASSERT_TRUE(g.deal(4));
    EXPECT_FALSE(g.hirePlayer(3)) << "no candidate yet";
    ASSERT_TRUE(g.searchPlayer());
    // A reference to the slot, not to the man: the writes below reach the game, and after the hire
    // the same slot holds the newcomer.
    auto& old = s.player[1][3];
    old.spare3 = 3;
    old.spare4 = 4;
    old.spare6 = 6;
    old.spare7 = 7;
    old.tags = 5;
    old.flagsTaken = 2;
    old.flagsHung = 1;
    // Copied because the check after the hire needs the value from before it.
    const auto boost4 = s.boostShooting[4];
    const auto cash = s.cash;

    ASSERT_TRUE(g.hirePlayer(3));
    const auto& pl = s.player[1][3];
    // The candidate's data stay readable after the hire, although the flag no longer offers him.
    EXPECT_EQ(s.cash, cash - s.candidatePlayerPrice);
    EXPECT_EQ(s.roster[1][3], s.candidatePlayerName);
    EXPECT_EQ(pl.shooting, s.candidatePlayer.shooting);
    EXPECT_EQ(pl.tactics, s.candidatePlayer.tactics);
    EXPECT_EQ(pl.marker, s.candidatePlayer.marker);
    EXPECT_EQ(pl.spare3, 0);
    EXPECT_EQ(pl.spare4, 0);
    // These two spare values stay with the position, whereas spare3 and spare4 are 0 after the
    // hire and the statistics start afresh.
    EXPECT_EQ(pl.spare6, 6);
    EXPECT_EQ(pl.spare7, 7);
    EXPECT_EQ(pl.tags + pl.flagsTaken + pl.flagsHung, 0);
    EXPECT_EQ(s.boostShooting[3], 0);
    EXPECT_EQ(s.boostTactics[3], 0);
    EXPECT_TRUE(g.deal(3)) << "the Deal is on offer again";
    EXPECT_EQ(s.boostShooting[4], boost4);
    // The deal just made drew no new price, so this still tests the one that the hire's refresh
    // set for the newcomer.
    EXPECT_TRUE(isBoostPrice(s.boostPrice[3], pl.shooting + pl.tactics));
    EXPECT_FALSE(s.playerCandidateWaiting);
    EXPECT_TRUE(s.playerSearchOpen) << "a hire for position 3 keeps the search";
    EXPECT_FALSE(g.hirePlayer(2)) << "the candidate is gone";

    ASSERT_TRUE(g.searchPlayer());
    // Hiring for position 1 closes the search, unlike position 3 above. The next search must then
    // be refused without taking the fee.
    ASSERT_TRUE(g.hirePlayer(1));
    EXPECT_FALSE(s.playerSearchOpen);
    const auto left = s.cash;
    EXPECT_FALSE(g.searchPlayer());
    EXPECT_EQ(s.cash, left);
}

TEST(Scouting, CoachCandidatesFollowThePresentCoach) {
    Game g{steppingClock()};
    auto& s = harness::state(g);
    s.coachShooting = 24;
    // The two values average to 51 / 2 = 25 in whole numbers, so candidates range from 20 to 44.
    s.coachTactics = 27; // base 25
    std::set<std::int32_t> values;
    for (int i = 0; i < 1500; ++i) {
        s.cash = 150;
        // Each coach search closes the search for the week, so it is reopened by hand for every
        // round.
        s.coachSearchOpen = true;
        ASSERT_TRUE(g.searchCoach());
        EXPECT_EQ(s.cash, 0);
        EXPECT_TRUE(s.coachCandidateWaiting);
        EXPECT_FALSE(s.coachSearchOpen);
        values.insert(s.candidateCoachShooting);
        values.insert(s.candidateCoachTactics);
        bool priced = false;
        // Works like the check for players, with factors from 10 to 15 and no marker in the price.
        for (int f1 = 10; f1 <= 15; ++f1) {
            for (int f2 = 10; f2 <= 15; ++f2) {
                priced |= s.candidateCoachPrice ==
                          f1 * s.candidateCoachShooting + f2 * s.candidateCoachTactics;
            }
        }
        EXPECT_TRUE(priced) << s.candidateCoachPrice;
        bool pooled = false;
        // Coach names come from just the first ten of the entries used for players.
        for (int e = 50; e <= 59; ++e) {
            pooled |= s.candidateCoachName == s.playerPool[e];
        }
        EXPECT_TRUE(pooled) << s.candidateCoachName;
    }
    EXPECT_EQ(*values.begin(), 20);
    EXPECT_EQ(*values.rbegin(), 44);

    // More than the fee of 150, so the refusal must come from the closed search and not from lack
    // of money.
    s.cash = 1000;
    EXPECT_FALSE(g.searchCoach()) << "one coach search a week";
    EXPECT_EQ(s.cash, 1000);
}

TEST_F(Management, ANewCoachBringsNewTrainingPrices) {
    g.setShootingLevel(2);
    g.setTacticsLevel(3);
    std::set<std::int32_t> seen[4];
    for (int i = 0; i < 500; ++i) {
        // The candidate is written straight into the state, which avoids the search and gives
        // every round the same coach. Cash equals his price, so it must end at 0.
        s.coachCandidateWaiting = true;
        s.candidateCoachName = s.playerPool[55];
        s.candidateCoachShooting = 30;
        s.candidateCoachTactics = 22;
        s.candidateCoachPrice = 40;
        s.cash = 40;
        ASSERT_TRUE(g.hireCoach());
        EXPECT_EQ(s.cash, 0);
        EXPECT_FALSE(s.coachCandidateWaiting);
        EXPECT_EQ(s.coachName, s.playerPool[55]);
        EXPECT_EQ(s.coachShooting, 30);
        EXPECT_EQ(s.coachTactics, 22);
        for (int l = 1; l <= 3; ++l) {
            // Twice the coach's value times the level, plus 0 to 9: shooting 30 gives 60 to 69 at
            // level 1, tactics 22 gives 132 to 141 at level 3.
            EXPECT_TRUE(inRange(s.shootingPrice[l], 60 * l, 60 * l + 9)) << s.shootingPrice[l];
            EXPECT_TRUE(inRange(s.tacticsPrice[l], 44 * l, 44 * l + 9)) << s.tacticsPrice[l];
        }
        seen[0].insert(s.shootingPrice[1]);
        seen[1].insert(s.tacticsPrice[3]);
        // The refresh priced training points from the new coach: trainingPointBase 34, 94..119.
        EXPECT_TRUE(inRange(s.trainingPointPrice, 94, 119)) << s.trainingPointPrice;
        seen[2].insert(s.trainingPointPrice);
    }
    // Ten different prices mean that every addition from 0 to 9 has appeared.
    EXPECT_EQ(seen[0].size(), 10u);
    EXPECT_EQ(seen[1].size(), 10u);
    EXPECT_GT(seen[2].size(), 1u);
    EXPECT_EQ(s.shootingLevel, 2) << "the chosen levels stay";
    EXPECT_EQ(s.tacticsLevel, 3);
    EXPECT_FALSE(g.hireCoach()) << "no candidate left";
}

// --- training -------------------------------------------------------------------------

TEST_F(Management, TrainingPointsCostTheSameUntilTheNextRefresh) {
    const auto price = s.trainingPointPrice;
    ASSERT_GT(price, 0);
    // Covers exactly three purchases at the present price; a price that rose in between would make
    // the third one fail.
    s.cash = 3 * price;
    const auto pool = s.trainingPointPool;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(g.buyTrainingPoints());
        EXPECT_EQ(s.trainingPointPrice, price);
    }
    EXPECT_EQ(s.cash, 0);
    // Each purchase adds 10 points to the pool.
    EXPECT_EQ(s.trainingPointPool, pool + 30);
    EXPECT_FALSE(g.buyTrainingPoints());
    EXPECT_EQ(s.trainingPointPool, pool + 30);

    // Leaves room for 3 of the 10 points. The purchase still succeeds and the pool stops at the
    // 32-bit maximum instead of overflowing.
    s.trainingPointPool = int32Max - 3;
    s.cash = price;
    ASSERT_TRUE(g.buyTrainingPoints());
    EXPECT_EQ(s.trainingPointPool, int32Max);
}

TEST_F(Management, TrainingLevelsTakeOnlyTheFourItems) {
    struct Row {
        int level;
        std::int32_t kept;
    };
    // The rows run in order on one game, because a refused level keeps the one before it: 4 and -1
    // leave the 0 from the second row, 7 leaves the 1.
    for (const Row r : {Row{3, 3}, Row{0, 0}, Row{4, 0}, Row{-1, 0}, Row{1, 1}, Row{7, 1}}) {
        g.setShootingLevel(r.level);
        g.setTacticsLevel(r.level);
        EXPECT_EQ(s.shootingLevel, r.kept) << r.level;
        EXPECT_EQ(s.tacticsLevel, r.kept) << r.level;
    }
}

// --- gear -----------------------------------------------------------------------------

TEST_F(Management, AMarkerIsNeverTradedIn) {
    s.player[1][1].marker = 2;
    s.cash = s.markerPrice[4];
    const harness::DiceTally tally(g);
    // The money is sufficient, so the refusal comes from the marker already in the slot; it has to
    // be sold before another can be bought.
    EXPECT_FALSE(g.buyMarker(4));
    EXPECT_EQ(s.player[1][1].marker, 2);
    EXPECT_EQ(s.cash, s.markerPrice[4]);
    EXPECT_EQ(tally.draws(), 0u);
}

TEST_F(Management, TheSalePaysTwoThirdsOfThisWeeksPrice) {
    s.cash = 5000;
    // Emptied first, because a purchase is refused while the slot holds a marker.
    s.player[1][2].marker = 0;
    g.selectGearSlot(2);
    ASSERT_TRUE(g.buyMarker(3));
    // A new week's prices: the marker's kind now costs 109.
    s.markerPrice[3] = 109;
    // The refresh derives the sale price from the new marker price: 2 * 109 / 3 = 72, whatever was
    // paid at the purchase.
    g.refreshPrices();
    EXPECT_EQ(s.sellPrice, 72);
    const auto cash = s.cash;
    ASSERT_TRUE(g.sellMarker());
    EXPECT_EQ(s.cash, cash + 72);
    EXPECT_EQ(s.player[1][2].marker, 0);
    EXPECT_EQ(s.sellPrice, 0);
    EXPECT_FALSE(s.sellOpen);
    // The first sale emptied the slot and closed the offer, so a repeated one must pay nothing.
    EXPECT_FALSE(g.sellMarker());
    EXPECT_EQ(s.cash, cash + 72);
}

TEST_F(Management, ASaleHoldsTheLimitOfTheCash) {
    s.player[1][1].marker = 11;
    // The sale is worth 32000 / 3 = 10666, far more than the 10 that still fit, so the cash must
    // stop at its maximum.
    s.markerPrice[11] = 16000;
    g.selectGearSlot(1);
    s.cash = int32Max - 10;
    ASSERT_TRUE(g.sellMarker());
    EXPECT_EQ(s.cash, int32Max);
}

TEST_F(Management, SellIsOfferedOnlyAfterASelectOrABuy) {
    for (int p = 1; p <= game::positions; ++p) {
        // Gives every position its own kind, so the checks can tell whose marker ended up where.
        s.player[1][p].marker = p;
    }
    g.selectGearSlot(1);
    ASSERT_TRUE(s.sellOpen);
    ASSERT_TRUE(g.sellMarker());
    EXPECT_FALSE(s.sellOpen);

    // "1-2" brings position 2's marker to the selected, now empty slot: it is priced but
    // not on offer until the slot is selected again.
    g.swapMarkers(1);
    EXPECT_EQ(s.player[1][1].marker, 2);
    EXPECT_EQ(s.player[1][2].marker, 0);
    EXPECT_EQ(s.sellPrice, (2 * s.markerPrice[2]) / 3);
    EXPECT_FALSE(s.sellOpen);
    const auto cash = s.cash;
    // A marker and a price are not enough: the sale also needs the open offer, which a swap does
    // not restore.
    EXPECT_FALSE(g.sellMarker());
    EXPECT_EQ(s.cash, cash);

    // Selecting the empty position 2 neither opens nor closes the offer.
    g.selectGearSlot(2);
    EXPECT_FALSE(s.sellOpen);
    g.selectGearSlot(1);
    EXPECT_TRUE(s.sellOpen);
    // Position 2 gave its marker away in the swap. Selecting it updates the sale price to 0 but
    // leaves the offer flag from the previous selection.
    g.selectGearSlot(2);
    EXPECT_TRUE(s.sellOpen) << "left as it was";
    EXPECT_EQ(s.sellPrice, 0);
    // The offer is open here, so the empty slot is what stops the sale.
    EXPECT_FALSE(g.sellMarker()) << "nothing to sell";
    EXPECT_EQ(s.cash, cash);

    // A buy opens it too.
    g.selectGearSlot(1);
    ASSERT_TRUE(g.sellMarker());
    s.cash = 1000;
    ASSERT_TRUE(g.buyMarker(1));
    EXPECT_TRUE(s.sellOpen);
    EXPECT_EQ(s.player[1][1].marker, 1);
    EXPECT_EQ(s.sellPrice, (2 * s.markerPrice[1]) / 3);
}

TEST_F(Management, MarkerSwapsMoveOnlyMarkers) {
    for (int p = 1; p <= game::positions; ++p) {
        // Kinds 6 to 10, all different, so each exchange is visible.
        s.player[1][p].marker = p + 5;
    }
    const GameState before = s;
    // Here 5 pairs the last position with the first, whereas the same argument does nothing in
    // swapPositions.
    g.swapMarkers(5);
    EXPECT_EQ(s.player[1][5].marker, 6);
    EXPECT_EQ(s.player[1][1].marker, 10);
    EXPECT_EQ(s.player[1][5].shooting, before.player[1][5].shooting);
    EXPECT_EQ(s.roster[1], before.roster[1]);
    EXPECT_EQ(s.gearSlot, before.gearSlot);
    EXPECT_EQ(s.sellPrice, (2 * s.markerPrice[10]) / 3) << "the refresh prices the slot";
    // Swapping the same pair again undoes the exchange and restores the starting order for the
    // loop.
    g.swapMarkers(5);
    for (int a = 1; a <= 4; ++a) {
        g.swapMarkers(a);
        EXPECT_EQ(s.player[1][a].marker, before.player[1][a + 1].marker);
        EXPECT_EQ(s.player[1][a + 1].marker, before.player[1][a].marker);
        // Reverses the swap just checked, so every pair is compared with the same original state.
        g.swapMarkers(a);
    }
    EXPECT_EQ(s.player[1], before.player[1]);
}

TEST_F(Management, AnOrbIsBoughtOnce) {
    s.cash = 100000;
    const harness::DiceTally tally(g);
    ASSERT_TRUE(g.buyOrb(4));
    EXPECT_EQ(s.cash, 100000 - s.orbPrice[4]);
    EXPECT_EQ(s.orbOwned[4], 1);
    // The cash would easily cover a second one; owning the orb is what refuses it, and the price
    // must not be charged again.
    EXPECT_FALSE(g.buyOrb(4));
    EXPECT_EQ(s.cash, 100000 - s.orbPrice[4]);
    for (int k = 1; k <= game::orbs; ++k) {
        EXPECT_EQ(s.orbOwned[k], k == 4 ? 1 : 0);
    }
    EXPECT_EQ(tally.draws(), 0u) << "buying an orb draws no new prices";
}

} // namespace

TEST(TrainingCost, TheTwoChosenLevelsAtTheirPrices) {
    Game g{fixedClock()};
    auto& s = harness::state(g);
    // Fixed prices replace the drawn ones so the totals are exact. Index 0 costs nothing, which
    // makes level 0 free.
    s.shootingPrice = {0, 50, 100, 150};
    s.tacticsPrice = {0, 44, 88, 132};
    struct Case {
        int shooting, tactics, cost;
    };
    // Levels 2 and 1 cost 100 + 44 = 144. The last case writes levels the setters would refuse,
    // and each of them must count as 0 rather than index past the prices.
    for (auto c : {Case{0, 0, 0}, Case{1, 0, 50}, Case{0, 3, 132}, Case{2, 1, 144}, Case{3, 3, 282},
                   Case{7, -1, 0}}) {
        s.shootingLevel = c.shooting;
        s.tacticsLevel = c.tactics;
        EXPECT_EQ(g.trainingCost(), c.cost) << c.shooting << "/" << c.tactics;
    }
}

TEST(MidMatch, ADealAndASwapCountFromTheNextTick) {
    Game g{steppingClock()};
    auto& s = harness::state(g);
    // Ten players alike, so the edges of a minute are the deal's alone, whoever meets whom.
    for (int p = 1; p <= game::positions; ++p) {
        // The right-hand assignment runs first, so the rival and then the user's team receive the
        // same copy of the user's first player.
        s.player[1][p] = s.player[s.opponent][p] = s.player[1][1];
    }
    s.cash = 1'000'000;
    ASSERT_TRUE(g.startMatch());
    g.tick(); // minute 1 under way without any deal
    EXPECT_EQ(s.tacticsEdge, 0);
    for (int p = 1; p <= game::positions; ++p) {
        // Every position gets a deal, since the test cannot know who will act in the next minute.
        ASSERT_TRUE(g.deal(p));
    }
    g.tick();
    g.tick();
    // A match may end before the second minute; there is then no edge left to compare, so the test
    // is skipped rather than failed.
    if (!s.matchRunning) {
        GTEST_SKIP() << "the match ended in its first minute";
    }
    g.tick(); // phase 1 of minute 2 reads the deals
    const int a = s.ownActor;
    // With equal players the boost is the whole difference, taken one and a half times and cut: a
    // boost of 7 gives 21 / 2 = 10.
    EXPECT_EQ(s.tacticsEdge, (3 * s.boostTactics[a]) / 2);
    EXPECT_EQ(s.shootingEdge, (3 * (s.boostShooting[a] + s.flagPriorityShooting[a])) / 2);

    // A swap between two ticks: the next minute compares the player now at the position.
    const int other = a == 5 ? 4 : a + 1;
    s.player[1][other].tactics += 10;
    // The swap expects the lower position of the pair, hence the minimum. It carries the 10 extra
    // tactics to position a.
    g.swapPositions(std::min(a, other));
    // Plays out the current minute up to its last phase, so that the tick after the loop compares
    // players afresh.
    while (s.matchRunning && s.phase != 3) {
        g.tick();
    }
    if (!s.matchRunning) {
        GTEST_SKIP() << "the match ended before the next minute";
    }
    g.tick();
    const int b = s.ownActor;
    // The stronger player now stands at position a, the deal stays with each position.
    const int extra = b == a ? 10 : 0;
    // If position a acts again with a boost of 7, the edge is 3 * 17 / 2 = 25; at any other
    // position the boost counts alone.
    EXPECT_EQ(s.tacticsEdge, (3 * (s.boostTactics[b] + extra)) / 2);
}
