/*
 * Checks the league's round draw, table sorting, team ratings and price refresh by setting up a
 * game's state and comparing what the game computes. Tests write fields through the reference from
 * harness::state, call one method, then read the result from the same state. Random results are
 * handled by repetition: drawing many rounds or refreshing prices many times until the spread or
 * both extremes show. DiceTally counts the draws made after it is constructed, which pins how much
 * of the random sequence a call uses up.
 */
#include "game.h"
#include "support.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <numeric>
#include <set>
#include <vector>

using game::Game;
using gameTest::fixedClock;

TEST(Round, EveryTeamPlacedOnceWithTheOwnMatchAndOpponentRight) {
    Game g(fixedClock());
    // Six slots let pairings 1 to 5 index directly; slot 0 stays unused.
    std::array<int, 6> inMatch{};
    int home = 0;
    const int rounds = 20'000;
    for (int n = 0; n < rounds; ++n) {
        g.drawRound();
        const auto& s = g.state();
        std::array<int, game::teams + 1> seen{};
        for (int e = 1; e <= game::pairings; ++e) {
            ++seen[static_cast<std::size_t>(s.pairHome[e])];
            ++seen[static_cast<std::size_t>(s.pairAway[e])];
        }
        for (int t = 1; t <= game::teams; ++t) {
            ASSERT_EQ(seen[static_cast<std::size_t>(t)], 1) << "team " << t;
        }
        // These bounds must be fatal assertions, because ownPairing indexes the pairing arrays and
        // inMatch right after.
        ASSERT_GE(s.ownPairing, 1);
        ASSERT_LE(s.ownPairing, 5);
        const int h = s.pairHome[s.ownPairing];
        const int a = s.pairAway[s.ownPairing];
        ASSERT_TRUE(h == 1 || a == 1);
        EXPECT_EQ(s.opponent, h == 1 ? a : h);
        ++inMatch[static_cast<std::size_t>(s.ownPairing)];
        home += h == 1;
    }
    // Expects 10,000 home games give or take 500, about seven standard deviations for a fair draw,
    // so only a real bias fails.
    EXPECT_NEAR(home, rounds / 2, rounds / 40);
    for (int e = 1; e <= 5; ++e) {
        EXPECT_NEAR(inMatch[static_cast<std::size_t>(e)], rounds / 5, rounds / 50) << "match " << e;
    }
}

namespace {

struct Table {
    std::vector<int> teams;
    std::vector<int> points;
};

// Copies 0-based vectors into the 1-based table, sorts it in place and copies it back. Both
// vectors need at least game::teams entries, since the indexing is unchecked.
Table sorted(Game& g, const Table& in) {
    auto& s = harness::state(g);
    for (int i = 1; i <= game::teams; ++i) {
        s.tableTeam[i] = in.teams[static_cast<std::size_t>(i - 1)];
        s.tablePoints[i] = in.points[static_cast<std::size_t>(i - 1)];
    }
    g.sortTable();
    Table out;
    for (int i = 1; i <= game::teams; ++i) {
        out.teams.push_back(s.tableTeam[i]);
        out.points.push_back(s.tablePoints[i]);
    }
    return out;
}

} // namespace

TEST(LeagueTable, SortIsDescendingAndKeepsTiesInTheirOldOrder) {
    Game g(fixedClock());
    struct Case {
        const char* name;
        Table in;
        Table out;
    };
    // The first case puts team 7 ahead of team 1 on equal points, so breaking ties by team number
    // would fail. In the second, team 7 passes team 6 but stays behind team 5, which also has 3.
    const std::vector<Case> cases{
        {"all equal stays put",
         {{7, 2, 3, 4, 5, 6, 1, 8, 9, 10}, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4}},
         {{7, 2, 3, 4, 5, 6, 1, 8, 9, 10}, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4}}},
        {"3, 0, 3 keeps the two threes in order",
         {{5, 6, 7, 1, 2, 3, 4, 8, 9, 10}, {3, 0, 3, 0, 0, 0, 0, 0, 0, 0}},
         {{5, 7, 6, 1, 2, 3, 4, 8, 9, 10}, {3, 3, 0, 0, 0, 0, 0, 0, 0, 0}}},
        {"last climbs to the top",
         {{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 3}},
         {{1, 10, 9, 8, 7, 6, 5, 4, 3, 2}, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
    };
    for (const auto& c : cases) {
        const auto out = sorted(g, c.in);
        EXPECT_EQ(out.teams, c.out.teams) << c.name;
        EXPECT_EQ(out.points, c.out.points) << c.name;
    }
}

TEST(LeagueTable, PointsMoveWithTheirTeamUnderAnySort) {
    Game g(fixedClock());
    auto& dice = harness::dice(g);
    for (int n = 0; n < 500; ++n) {
        Table in;
        in.teams.resize(10);
        std::iota(in.teams.begin(), in.teams.end(), 1);
        // Fisher-Yates shuffle: dice(i + 1) yields 0 to i, so an entry may also stay where it is.
        for (int i = 9; i > 0; --i) {
            std::swap(in.teams[static_cast<std::size_t>(i)],
                      in.teams[static_cast<std::size_t>(dice(i + 1))]);
        }
        // Ten teams share only eight possible values, 0 to 7, so every table holds at least one
        // tie and stability is tested each time.
        for (int i = 0; i < 10; ++i) {
            in.points.push_back(dice(8));
        }
        // A stable descending sort of (team, points) pairs is the expected table.
        std::vector<std::pair<int, int>> expect;
        for (int i = 0; i < 10; ++i) {
            expect.emplace_back(in.teams[static_cast<std::size_t>(i)],
                                in.points[static_cast<std::size_t>(i)]);
        }
        std::stable_sort(expect.begin(), expect.end(),
                         [](auto& a, auto& b) { return a.second > b.second; });
        const auto out = sorted(g, in);
        for (std::size_t i = 0; i < 10; ++i) {
            ASSERT_EQ(out.teams[i], expect[i].first);
            ASSERT_EQ(out.points[i], expect[i].second);
        }
    }
}

// A price refresh draws at least five numbers even with the weakest coach tested below, so zero
// draws shows that sorting triggers none.
TEST(LeagueTable, SortDoesNotRefresh) {
    Game g(fixedClock());
    const harness::DiceTally tally(g);
    g.sortTable();
    EXPECT_EQ(tally.draws(), 0u);
}

TEST(Teams, StrengthAndShownName) {
    Game g(fixedClock());
    auto& s = harness::state(g);
    for (int p = 1; p <= 5; ++p) {
        s.player[4][p].shooting = 20 + p;
        s.player[4][p].tactics = 30;
        s.player[4][p].marker = 11; // markers never count
    }
    // Shooting adds 21 + 22 + 23 + 24 + 25 = 115 and tactics 5 * 30 = 150; counting markers even
    // once would add 55.
    EXPECT_EQ(g.teamStrength(4), 115 + 150);
    // The chosen name comes back verbatim, markup included, while the stored entry in teamNames
    // keeps its default.
    s.yourTeamName = "<b>Mudhens</b>";
    EXPECT_EQ(g.displayName(1).text, "<b>Mudhens</b>");
    EXPECT_EQ(g.displayName(4), (game::TeamName{"Toronto Amateurs", false}));
    EXPECT_EQ(s.teamNames[1], "Your team");
}

// The result is a team number, not a home or away slot, and 0 means equal strength. Copying the
// players levels both sides; then team 1 leads by one point, and two points for team 3 turn that
// round.
TEST(Teams, FavouriteOfAPairingOrEvenChances) {
    Game g(fixedClock());
    auto& s = harness::state(g);
    s.pairHome[2] = 3;
    s.pairAway[2] = 1;
    for (int p = 1; p <= 5; ++p) {
        s.player[3][p] = s.player[1][p];
    }
    EXPECT_EQ(g.favourite(2), 0);
    s.player[1][5].tactics += 1;
    EXPECT_EQ(g.favourite(2), 1);
    s.player[3][1].shooting += 2;
    EXPECT_EQ(g.favourite(2), 3);
}

// Ties go to the lowest position, which is why position 1 wins when nobody has scored. One flag
// taken equals two tags, so position 5 needs the hung flag to pass position 2.
TEST(Teams, SupportersFavouritePlayer) {
    Game g(fixedClock());
    auto& s = harness::state(g);
    EXPECT_EQ(g.favouritePlayer(), 1) << "all scores 0";
    s.player[1][2].tags = 2;
    s.player[1][5].flagsTaken = 1; // worth 2, a tie with position 2
    EXPECT_EQ(g.favouritePlayer(), 2);
    s.player[1][5].flagsHung = 1;
    EXPECT_EQ(g.favouritePlayer(), 5);
}

TEST(Refresh, TrainingPointPriceInIntegers) {
    Game g(fixedClock());
    auto& s = harness::state(g);
    struct Case {
        int shooting, tactics, lowest, highest;
    };
    // 42 -> trainingPointBase 28 (not 27); 24 + 27 -> 34, r in 0..7, price 94..119.
    for (auto c : {Case{21, 21, (7 * (28 - 6)) / 2, (7 * 28) / 2}, Case{24, 27, 94, 119}}) {
        s.coachShooting = c.shooting;
        s.coachTactics = c.tactics;
        int lo = 1 << 30, hi = 0;
        // Both extremes must turn up for the exact comparisons to hold; with at most eight equally
        // likely values, 2000 refreshes make a miss practically impossible.
        for (int n = 0; n < 2000; ++n) {
            g.refreshPrices();
            lo = std::min(lo, s.trainingPointPrice);
            hi = std::max(hi, s.trainingPointPrice);
        }
        EXPECT_EQ(lo, c.lowest) << c.shooting + c.tactics;
        EXPECT_EQ(hi, c.highest) << c.shooting + c.tactics;
    }
}

TEST(Refresh, DrawsOneForTrainingPointsAndFiveForBoosts) {
    Game g(fixedClock());
    auto& s = harness::state(g);
    const harness::DiceTally first(g);
    g.refreshPrices();
    EXPECT_EQ(first.draws(), 6u);
    // A coach so weak that trainingPointBase div 4 is 0 draws nothing for the points.
    s.coachShooting = 2;
    s.coachTactics = 2;
    // A fresh tally starts at zero, leaving out the six draws already made.
    const harness::DiceTally second(g);
    g.refreshPrices();
    EXPECT_EQ(second.draws(), 5u);
    // The coach's sum of 4 gives a base of 2, and with no draw to subtract the price is exactly 7.
    EXPECT_EQ(s.trainingPointPrice, (7 * 2) / 2);
}

TEST(Refresh, BoostPricesAreThreeAndAHalfToFiveAndAHalfTimesTheSum) {
    Game g(fixedClock());
    auto& s = harness::state(g);
    s.player[1][3].shooting = 20;
    s.player[1][3].tactics = 25;
    std::set<int> prices;
    for (int n = 0; n < 300; ++n) {
        g.refreshPrices();
        prices.insert(s.boostPrice[3]);
    }
    // The sum is 45, so factors 3.5, 4.5 and 5.5 give 157.5, 202.5 and 247.5, each cut to an
    // integer. Set equality also rules out any price in between.
    EXPECT_EQ(prices, (std::set<int>{157, 202, 247}));
}

TEST(Refresh, SalePriceIsTwoThirdsOrNothing) {
    Game g(fixedClock());
    auto& s = harness::state(g);
    s.gearSlot = 2;
    s.player[1][2].marker = 4;
    s.markerPrice[4] = 100;
    g.refreshPrices();
    // Two thirds of 100 is 66.67 and of 109 is 72.67; both are cut down, not rounded.
    EXPECT_EQ(s.sellPrice, 66);
    s.markerPrice[4] = 109;
    g.refreshPrices();
    EXPECT_EQ(s.sellPrice, 72);
    s.player[1][2].marker = 0;
    g.refreshPrices();
    EXPECT_EQ(s.sellPrice, 0);
}

// Refreshing prices has this side effect beyond the prices, so a waiting candidate does not
// survive the call.
TEST(Refresh, WithdrawsTheChemistCandidate) {
    Game g(fixedClock());
    harness::state(g).chemistCandidateWaiting = true;
    g.refreshPrices();
    EXPECT_FALSE(g.state().chemistCandidateWaiting);
}
