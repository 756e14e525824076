// The week's settlement and the season end: points and money for the result, the other
// results, training, the accounts, the theft and bankruptcy rules, and a whole season.

#include "clocks.h"
#include "english.h"
#include "game.h"
#include "gameaccess.h"
#include "tables.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using game::Game;
using game::GameState;
using game::WeekReport;

// The number that follows `prefix` in `text`; fails the test if the text starts otherwise.
std::int64_t after(const std::string& text, const std::string& prefix) {
    EXPECT_EQ(text.substr(0, prefix.size()), prefix) << text;
    if (text.size() <= prefix.size()) {
        return -1;
    }
    return std::stoll(text.substr(prefix.size()));
}

class SettleTest : public ::testing::Test {
protected:
    harness::SteppingClock clock{2'000'000};
    Game g{clock};

    GameState& s() { return harness::state(g); }
    int points(int team) { return g.state().tablePoints[g.rowOf(team)]; }

    // A finished match with the given score; nothing else of the week costs or pays.
    void finished(int own, int opp) {
        s().ownScore = own;
        s().oppScore = opp;
        s().matchRunning = true;
    }

    // Settles the arranged week `trials` times, each time from the same state with fresh
    // numbers, and hands the state before, the report and the state after to `check`.
    void repeat(
        int trials,
        const std::function<void(const GameState&, const WeekReport&, const GameState&)>& check) {
        const GameState base = g.state();
        for (int i = 0; i < trials; ++i) {
            s() = base;
            harness::dice(g).reseed();
            const WeekReport r = g.settleMatch();
            check(base, r, g.state());
        }
        s() = base;
    }

    // Every player of team t alike.
    void team(int t, int shooting, int tactics) {
        for (int p = 1; p <= game::positions; ++p) {
            s().player[t][p].shooting = shooting;
            s().player[t][p].tactics = tactics;
        }
    }

    // The table with team order `order` (row 1 first) and far-apart points, so that one
    // week's results cannot reorder it.
    void table(const std::vector<int>& order) {
        for (int i = 1; i <= game::teams; ++i) {
            s().tableTeam[i] = order[i - 1];
            s().tablePoints[i] = (game::teams + 1 - i) * 100;
        }
    }
};

// --- the user's match --------------------------------------------------------------------

struct ResultRow {
    const char* name;
    int own, opp;
    int ownPoints, oppPoints;
    int lo, hi;
    const char* prefix;
    const char* suffix;
    int unbeaten; // after 4 matches unbeaten
};

TEST_F(SettleTest, ResultRowsPayPointsMoneyAndText) {
    const std::vector<ResultRow> rows{
        {"loss", 10, 25, 0, 3, 0, 49, "Your team loses the game and gets ", "$ for it", 0},
        {"tie 0:0", 0, 0, 1, 1, 100, 199, "Your team ties the game and gets ", "$ for it", 5},
        {"win", 45, 20, 3, 0, 300, 449, "Your team wins the game and gets $", " for it", 5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        finished(row.own, row.opp);
        s().unbeaten = 4;
        const int opponent = g.state().opponent;
        const int ownBefore = points(1);
        const int oppBefore = points(opponent);
        std::int64_t least = INT_MAX;
        std::int64_t most = INT_MIN;
        repeat(600, [&](const GameState& before, const WeekReport& r, const GameState& st) {
            const auto money = after(harness::english(r.resultLine), row.prefix);
            EXPECT_EQ(harness::english(r.resultLine),
                      row.prefix + std::to_string(money) + row.suffix);
            least = std::min(least, money);
            most = std::max(most, money);
            EXPECT_EQ(st.cash - before.cash, money) << "nothing else pays or costs this week";
            EXPECT_EQ(points(1) - ownBefore, row.ownPoints);
            EXPECT_EQ(points(opponent) - oppBefore, row.oppPoints);
            EXPECT_EQ(st.unbeaten, row.unbeaten);
            EXPECT_EQ(r.ownTeamName, g.displayName(1));
            EXPECT_EQ(r.opponentTeamName.text, before.teamNames[opponent]);
            EXPECT_EQ(r.ownScore, row.own);
            EXPECT_EQ(r.opponentScore, row.opp);
            EXPECT_EQ(r.trainingCost, 0);
            EXPECT_EQ(harness::english(r.sponsorLine) + harness::english(r.plantationLine) +
                          harness::english(r.labLine),
                      "");
            EXPECT_FALSE(r.season || r.bankrupt);
        });
        EXPECT_GE(least, row.lo);
        EXPECT_LE(most, row.hi);
        EXPECT_LE(least, row.lo + (row.hi - row.lo) / 10);
        EXPECT_GE(most, row.hi - (row.hi - row.lo) / 10);
    }
}

TEST_F(SettleTest, WeekEndsBoostsDrawsPricesAndReopensOffers) {
    finished(5, 5);
    for (int p = 1; p <= game::positions; ++p) {
        s().boostShooting[p] = 7;
        s().boostTactics[p] = 3;
    }
    s().playerSearchOpen = s().coachSearchOpen = false;
    s().playerCandidateWaiting = s().coachCandidateWaiting = true;
    s().sponsorAsked = 2;
    repeat(200, [&](const GameState& before, const WeekReport&, const GameState& st) {
        EXPECT_FALSE(st.matchRunning);
        EXPECT_EQ(st.week, before.week + 1);
        for (int p = 1; p <= game::positions; ++p) {
            EXPECT_EQ(st.boostShooting[p] + st.boostTactics[p], 0);
        }
        EXPECT_TRUE(st.playerSearchOpen && st.coachSearchOpen);
        EXPECT_FALSE(st.playerCandidateWaiting || st.coachCandidateWaiting || st.optionsEnabled);
        EXPECT_EQ(st.sponsorAsked, 0) << "no sponsor signed: all four may be asked again";
        EXPECT_GE(st.markerPrice[1], 90);
        EXPECT_LE(st.markerPrice[1], 109);
        EXPECT_GE(st.markerPrice[10], 8000) << "the weekly rule, not the start-up one";
        EXPECT_LE(st.markerPrice[10], 8199);
        EXPECT_GE(st.markerPrice[11], 15000);
        EXPECT_LE(st.markerPrice[11], 16999);
        EXPECT_GE(st.orbPrice[5], 4500);
        EXPECT_LE(st.orbPrice[5], 7499);
        EXPECT_EQ(st.markerPrice[0], 0);
    });

    // A signed sponsor keeps the offers closed.
    s().sponsorBase = 200;
    repeat(1, [](const GameState&, const WeekReport&, const GameState& st) {
        EXPECT_EQ(st.sponsorAsked, 2);
    });
}

// Each week draws every shop price again by its weekly rule: no marker and no orb, the last
// one included, keeps the price it had before.
TEST_F(SettleTest, EveryShopPriceIsDrawnAgainEachWeek) {
    finished(10, 0);
    struct Shelf {
        std::string name;
        std::function<std::int32_t(const GameState&)> price;
        game::rules::MoneyRule rule;
        std::set<std::int32_t> seen;
    };
    std::vector<Shelf> shelves;
    for (std::size_t k = 1; k <= game::markerKinds; ++k) {
        shelves.push_back({"marker " + std::to_string(k),
                           [k](const GameState& st) { return st.markerPrice[k]; },
                           game::tables::weeklyMarkerPrices[k],
                           {}});
    }
    for (std::size_t k = 1; k <= game::orbs; ++k) {
        shelves.push_back({"orb " + std::to_string(k),
                           [k](const GameState& st) { return st.orbPrice[k]; },
                           game::tables::orbPrices[k],
                           {}});
    }
    repeat(200, [&shelves](const GameState&, const WeekReport&, const GameState& st) {
        for (auto& shelf : shelves) {
            shelf.seen.insert(shelf.price(st));
        }
    });
    for (const Shelf& shelf : shelves) {
        SCOPED_TRACE(shelf.name);
        EXPECT_GE(*shelf.seen.begin(), shelf.rule.lowest());
        EXPECT_LE(*shelf.seen.rbegin(), shelf.rule.highest());
        // 200 draws of a range of 20 and more leave at least ten prices.
        EXPECT_GE(shelf.seen.size(), 10u);
    }
}

// --- the other four matches --------------------------------------------------------------

TEST_F(SettleTest, SimulatedMatchesFollowStrength) {
    finished(0, 10);
    for (int e = 1; e <= game::pairings; ++e) {
        s().pairHome[e] = 2 * e - 1;
        s().pairAway[e] = 2 * e;
    }
    s().ownPairing = 1;
    s().opponent = 2;
    team(3, 40, 26); // 30 stronger than team 4 at home
    team(4, 34, 26);
    team(5, 30, 30); // equal
    team(6, 30, 30);
    team(7, 30, 30); // 30 weaker than team 8
    team(8, 36, 30);
    team(9, 30, 30); // a tied round goes to the visitors, so 29 more away always wins
    team(10, 30, 30);
    s().player[10][1].shooting += 29;

    std::vector<int> before(game::teams + 1);
    for (int t = 1; t <= game::teams; ++t) {
        before[t] = points(t);
    }
    int homeWins = 0;
    const int trials = 2000;
    repeat(trials, [&](const GameState&, const WeekReport&, const GameState&) {
        EXPECT_EQ(points(2) - before[2], 3) << "only the user's result counts for the opponent";
        EXPECT_EQ(points(3) - before[3], 3);
        EXPECT_EQ(points(4) - before[4], 0);
        EXPECT_EQ(points(7) - before[7], 0);
        EXPECT_EQ(points(8) - before[8], 3);
        EXPECT_EQ(points(9) - before[9], 0);
        EXPECT_EQ(points(10) - before[10], 3);
        const int home = points(5) - before[5];
        EXPECT_EQ(home + points(6) - before[6], 3);
        homeWins += home == 3 ? 1 : 0;
    });
    // Each round goes home with 435 in 900; the match takes 8 of 15 rounds.
    const double p = 435.0 / 900.0;
    double expected = 0;
    for (int k = 8; k <= 15; ++k) {
        double c = 1;
        for (int i = 0; i < k; ++i) {
            c = c * (15 - i) / (i + 1);
        }
        expected += c * std::pow(p, k) * std::pow(1 - p, 15 - k);
    }
    EXPECT_NEAR(homeWins / double(trials), expected, 0.035);
}

// --- season end --------------------------------------------------------------------------

TEST_F(SettleTest, SeasonEndsWhenTheWeekReachesTheSeasonLength) {
    struct Case {
        int week, length;
        bool ends;
    };
    for (const Case c :
         {Case{18, 20, false}, Case{19, 20, true}, Case{999, 1000, true}, Case{25, 20, true}}) {
        SCOPED_TRACE(c.week);
        finished(20, 10);
        s().week = c.week;
        s().seasonLength = c.length;
        table({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        repeat(1, [&](const GameState&, const WeekReport& r, const GameState& st) {
            EXPECT_EQ(r.season.has_value(), c.ends);
            EXPECT_EQ(st.week, c.ends ? 1 : c.week + 1);
            EXPECT_EQ(st.season, c.ends ? 2 : 1);
            // The week goes on after the season end: offers open, next round drawn.
            EXPECT_FALSE(st.optionsEnabled);
            EXPECT_FALSE(r.gameOver());
        });
    }
}

TEST_F(SettleTest, PrizesPerPlace) {
    struct Case {
        int place;
        int prizeBase; // 0: none
    };
    const GameState start = g.state();
    for (const Case c : {Case{1, 3000}, Case{2, 1500}, Case{3, 900}, Case{4, 0}, Case{8, 0},
                         Case{9, 0}, Case{10, 0}}) {
        SCOPED_TRACE(c.place);
        s() = start;
        std::vector<int> order{2, 3, 4, 5, 6, 7, 8, 9, 10};
        order.insert(order.begin() + (c.place - 1), 1);
        table(order);
        s().trophies = {0, 4, 5, 6};
        const GameState base = g.state();
        std::set<int> prizes;
        for (int trial = 0; trial < 150; ++trial) {
            s() = base;
            WeekReport r;
            g.closeSeason(r);
            ASSERT_TRUE(r.season);
            const auto& season = *r.season;
            const auto& st = g.state();
            EXPECT_EQ(season.finalPlace, c.place);
            EXPECT_EQ(harness::english(season.result),
                      "Your team ends 1 season in " + std::to_string(c.place) + " place");
            EXPECT_EQ(st.week, 1);
            if (c.place >= 9) {
                EXPECT_TRUE(season.relegated);
                EXPECT_EQ(harness::english(season.heading), "A sad day for your team");
                EXPECT_EQ(harness::english(season.money),
                          "Your players are sorry they couldn't make it in paintball");
                EXPECT_EQ(harness::english(season.itsAllOver), "It's all over");
                EXPECT_EQ(st.season, 1);
                EXPECT_EQ(st.cash, base.cash);
                EXPECT_EQ(st.trophies, base.trophies);
                break;
            }
            EXPECT_FALSE(season.relegated);
            EXPECT_EQ(harness::english(season.heading), "Congratulations !!!");
            EXPECT_EQ(harness::english(season.itsAllOver), "");
            EXPECT_EQ(st.season, 2);
            for (int i = 1; i <= game::teams; ++i) {
                EXPECT_EQ(st.tablePoints[i], 0);
                EXPECT_EQ(st.tableTeam[i], order[i - 1]) << "the new season keeps the final order";
            }
            auto trophies = base.trophies;
            if (c.prizeBase == 0) {
                EXPECT_EQ(season.prize, 0);
                EXPECT_EQ(harness::english(season.money), "");
            } else {
                ++trophies[c.place];
                EXPECT_GE(season.prize, c.prizeBase);
                EXPECT_LE(season.prize, c.prizeBase + 199);
                EXPECT_EQ(harness::english(season.money),
                          "You get $" + std::to_string(season.prize));
                prizes.insert(season.prize);
            }
            EXPECT_EQ(st.trophies, trophies);
            EXPECT_EQ(st.cash, base.cash + season.prize);
        }
        if (c.prizeBase != 0) {
            EXPECT_GT(prizes.size(), 50u);
        }
    }
}

TEST_F(SettleTest, RelegationEndsTheRunAndTheWeek) {
    finished(0, 20);
    s().week = 19;
    table({2, 3, 4, 5, 6, 7, 8, 9, 10, 1});
    s().playerSearchOpen = false;
    s().shootingLevel = 3; // a bill the week would book, had it gone on
    ASSERT_GT(g.trainingCost(), 0);
    repeat(20, [](const GameState& before, const WeekReport& r, const GameState& st) {
        ASSERT_TRUE(r.season);
        EXPECT_TRUE(r.season->relegated);
        EXPECT_TRUE(r.gameOver());
        // Nothing of the week after the season end: no training, no offers, no new round.
        for (int t = 2; t <= game::teams; ++t) {
            EXPECT_EQ(st.player[t], before.player[t]);
        }
        EXPECT_FALSE(st.playerSearchOpen);
        EXPECT_TRUE(st.optionsEnabled);
        EXPECT_EQ(st.pairHome, before.pairHome);
        EXPECT_EQ(r.trainingCost, 0);
    });
}

TEST_F(SettleTest, CatchUpLiftsOnlyThoseMoreThanTwentyBehind) {
    // Own shooting 304 / 5 = 60 and tactics likewise: integer division, not rounding.
    for (int p = 1; p <= game::positions; ++p) {
        s().player[1][p].shooting = p == 5 ? 60 : 61;
        s().player[1][p].tactics = p == 5 ? 60 : 61;
    }
    team(4, 45, 45);
    s().player[4][1].shooting = 39;
    s().player[4][2].shooting = 40;
    s().player[4][3].tactics = 39;
    s().player[4][4].tactics = 40;
    s().player[4][5].marker = 1;
    table({2, 3, 1, 4, 5, 6, 7, 8, 9, 10});
    const GameState base = g.state();
    std::set<int> lifted;
    for (int trial = 0; trial < 200; ++trial) {
        s() = base;
        WeekReport r;
        g.closeSeason(r);
        const auto& rival = g.state().player[4];
        EXPECT_GE(rival[1].shooting, 41);
        EXPECT_LE(rival[1].shooting, 50);
        lifted.insert(rival[1].shooting);
        EXPECT_EQ(rival[2].shooting, 40);
        EXPECT_GE(rival[3].tactics, 41);
        EXPECT_LE(rival[3].tactics, 50);
        EXPECT_EQ(rival[4].tactics, 40);
        EXPECT_EQ(rival[1].tactics, 45);
        EXPECT_EQ(rival[5].marker, 1);
    }
    EXPECT_EQ(lifted.size(), 10u);
}

// --- training ----------------------------------------------------------------------------

struct TrainingCase {
    const char* name;
    int level, coach, pool;
    bool lore, trainingPool;
    bool gains;     // some player gains over the trials
    int mostAtOnce; // the largest gain of one attribute in one week
};

TEST_F(SettleTest, TrainingUsesThePoolInPlayerOrder) {
    const std::vector<TrainingCase> cases{
        {"None with coach 43: the draw stays at 20", 0, 43, 30, false, false, false, 0},
        {"None with coach 44: a draw of 21 trains", 0, 44, 30, false, false, true, 1},
        {"None with coach 43 and the Orb of Lore", 0, 43, 30, true, false, true, 1},
        {"a pool of 1: never two points", 3, 100, 1, false, false, true, 1},
        {"an empty pool", 3, 100, 0, false, false, false, 0},
        {"an empty pool and the Orb of Training pool", 3, 100, 0, false, true, true, 3},
        {"a pool of 3: three points at once", 3, 100, 3, false, false, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        finished(10, 10);
        s().shootingLevel = s().tacticsLevel = c.level;
        s().coachShooting = s().coachTactics = c.coach;
        s().trainingPointPool = c.pool;
        s().orbOwned[game::orbLore] = c.lore ? 1 : 0;
        s().orbOwned[game::orbTrainingPool] = c.trainingPool ? 1 : 0;
        bool gained = false;
        int most = 0;
        repeat(300, [&](const GameState& before, const WeekReport&, const GameState& st) {
            int total = 0;
            for (int p = 1; p <= game::positions; ++p) {
                for (const int d : {st.player[1][p].shooting - before.player[1][p].shooting,
                                    st.player[1][p].tactics - before.player[1][p].tactics}) {
                    EXPECT_GE(d, 0);
                    total += d;
                    most = std::max(most, d);
                }
            }
            gained = gained || total > 0;
            EXPECT_GE(st.trainingPointPool, 0);
            EXPECT_EQ(total,
                      before.trainingPointPool + (c.trainingPool ? 10 : 0) - st.trainingPointPool);
        });
        EXPECT_EQ(gained, c.gains);
        EXPECT_EQ(most, c.mostAtOnce);
    }
}

TEST_F(SettleTest, RivalsTrainByDifficulty) {
    struct Case {
        int difficulty;
        double gain; // expected points per attribute and week
    };
    for (const Case c : {Case{2, 3.0 / 12}, Case{4, 7.0 / 14}, Case{7, 13.0 / 17}}) {
        SCOPED_TRACE(c.difficulty);
        finished(0, 0);
        s().difficulty = c.difficulty;
        for (int p = 1; p <= game::positions; ++p) {
            s().player[2][p].marker = 11;
            s().player[3][p].marker = 4;
        }
        std::int64_t gained = 0;
        std::int64_t markerUps = 0;
        const int weeks = 200;
        repeat(weeks, [&](const GameState& before, const WeekReport&, const GameState& st) {
            for (int t = 2; t <= game::teams; ++t) {
                for (int p = 1; p <= game::positions; ++p) {
                    const auto& a = st.player[t][p];
                    const auto& b = before.player[t][p];
                    gained += a.shooting - b.shooting + a.tactics - b.tactics;
                    markerUps += a.marker - b.marker;
                    EXPECT_LE(a.marker, 11);
                }
            }
        });
        EXPECT_NEAR(gained / (weeks * 90.0), c.gain, 0.02);
        EXPECT_NEAR(markerUps / (weeks * 40.0), 1.0 / 20, 0.01) << "team 2 is at the best marker";
    }
}

// --- the accounts ------------------------------------------------------------------------

TEST_F(SettleTest, AccountsBookEveryIncomeAndCost) {
    finished(30, 10);
    s().shootingLevel = 2;
    s().tacticsLevel = 3;
    s().shootingPrice[2] = 111;
    s().tacticsPrice[3] = 222;
    s().sponsorBase = 300;
    s().sponsorName = "Rex software";
    s().peyoteLevel = 1;
    s().peyoteIncome = 250;
    s().labLevel = 1;
    s().securityLevel = 10; // random(50) never passes 50: no theft
    s().labIncome = 250;
    s().orbOwned[game::orbKravon] = 1;
    std::int64_t labSum = 0;
    const int trials = 1000;
    repeat(trials, [&](const GameState& before, const WeekReport& r, const GameState& st) {
        EXPECT_EQ(r.trainingCost, 333);
        const auto donation = after(harness::english(r.sponsorLine), "Rex software donates: $");
        EXPECT_GE(donation, 300);
        EXPECT_LE(donation, 359);
        EXPECT_EQ(harness::english(r.plantationLine), "Peyote cactus production brings $250");
        const auto lab = after(harness::english(r.labLine), "Kravon lab brings $");
        // 250 less and plus up to 49, then 30 for each full hundred.
        EXPECT_GE(lab - 60, 201);
        EXPECT_LE(lab - 60, 299);
        labSum += lab;
        const auto money =
            after(harness::english(r.resultLine), "Your team wins the game and gets $");
        EXPECT_EQ(st.cash - before.cash, money - 333 + donation + 250 + lab);
    });
    EXPECT_NEAR(labSum / double(trials), 310, 3);
}

struct TheftCase {
    int securityLevel;
    double odds;
};

TEST_F(SettleTest, TheftOddsFollowSecurity) {
    for (const TheftCase c :
         {TheftCase{0, 49.0 / 100}, TheftCase{10, 0}, TheftCase{20, 0}, TheftCase{31, 4.0 / 55}}) {
        SCOPED_TRACE(c.securityLevel);
        finished(0, 0);
        s().labLevel = 1;
        s().labIncome = 100;
        s().securityLevel = c.securityLevel;
        int thefts = 0;
        const int trials = 1500;
        repeat(trials, [&](const GameState& before, const WeekReport& r, const GameState& st) {
            const auto money =
                after(harness::english(r.resultLine), "Your team ties the game and gets ");
            if (r.labLine.id == game::PhraseId::labBrokenInto) {
                ++thefts;
                EXPECT_EQ(st.cash - before.cash, money);
            } else {
                EXPECT_EQ(st.cash - before.cash,
                          money + after(harness::english(r.labLine), "Kravon lab brings $"));
            }
        });
        EXPECT_NEAR(thefts / double(trials), c.odds, 0.03);
    }
}

TEST_F(SettleTest, TheftSkipsTheBankruptcyTest) {
    finished(0, 5);
    s().cash = -100000;
    s().labLevel = 1;
    s().labIncome = 100;
    s().optionsEnabled = true;
    int thefts = 0;
    int bankrupt = 0;
    repeat(200, [&](const GameState& before, const WeekReport& r, const GameState& st) {
        EXPECT_LT(st.cash, 0);
        if (r.labLine.id == game::PhraseId::labBrokenInto) {
            ++thefts;
            EXPECT_FALSE(r.bankrupt);
            EXPECT_FALSE(st.optionsEnabled) << "the week went on";
        } else {
            ++bankrupt;
            EXPECT_TRUE(r.bankrupt);
            EXPECT_TRUE(r.gameOver());
            EXPECT_EQ(harness::english(r.gameOverHeading),
                      "You got no more cash to manage the team.");
            EXPECT_EQ(harness::english(r.gameOverText), "It sucks, but the game is over!");
            EXPECT_TRUE(st.optionsEnabled) << "nothing after the test runs";
            EXPECT_EQ(st.pairHome, before.pairHome);
        }
    });
    EXPECT_GT(thefts, 50);
    EXPECT_GT(bankrupt, 50);
}

TEST_F(SettleTest, CashOfExactlyZeroGoesOn) {
    finished(0, 5);
    s().shootingLevel = 1;
    s().tacticsLevel = 2;
    // Settle once to learn the week's balance for one second of the clock, then replay
    // the same second from a cash that ends exactly at 0, and at -1.
    const GameState base = g.state();
    const auto settle = [&](std::int32_t cash) {
        s() = base;
        s().cash = cash;
        clock.set(777);
        harness::dice(g).reseed();
        return g.settleMatch();
    };
    settle(5000);
    const std::int32_t balance = g.state().cash - 5000;
    ASSERT_LT(balance, 0);

    WeekReport r = settle(-balance);
    EXPECT_EQ(g.state().cash, 0);
    EXPECT_FALSE(r.bankrupt);
    EXPECT_FALSE(g.state().optionsEnabled);

    r = settle(-balance - 1);
    EXPECT_EQ(g.state().cash, -1);
    EXPECT_TRUE(r.bankrupt);
}

TEST_F(SettleTest, CashSaturatesAtTheLimits) {
    finished(20, 0);
    s().cash = INT_MAX - 5;
    s().sponsorBase = 400;
    repeat(5, [](const GameState&, const WeekReport& r, const GameState& st) {
        EXPECT_EQ(st.cash, INT_MAX);
        EXPECT_FALSE(r.bankrupt);
    });
    finished(0, 20);
    s().sponsorBase = 0;
    s().cash = INT_MIN + 5;
    s().shootingLevel = 3;
    repeat(5, [](const GameState&, const WeekReport& r, const GameState& st) {
        EXPECT_EQ(st.cash, INT_MIN);
        EXPECT_TRUE(r.bankrupt);
    });
}

// --- a whole season ----------------------------------------------------------------------

TEST_F(SettleTest, WholeSeasonThroughTheRules) {
    // A strong team, so the season ends with a trophy and the run goes on.
    team(1, 60, 60);
    for (int p = 1; p <= game::positions; ++p) {
        s().player[1][p].marker = 11;
    }
    s().shootingLevel = 1;
    s().tacticsLevel = 1;
    for (int match = 1; match <= 19; ++match) {
        SCOPED_TRACE(match);
        const GameState before = g.state();
        std::int64_t total = 0;
        for (int i = 1; i <= game::teams; ++i) {
            total += before.tablePoints[i];
        }
        ASSERT_TRUE(g.startMatch());
        game::TickReport tick;
        int ticks = 0;
        do {
            tick = g.tick();
            ASSERT_LE(++ticks, 45);
        } while (!tick.ended);
        const auto& r = tick.week;
        const auto& st = g.state();
        ASSERT_FALSE(r.gameOver());
        EXPECT_FALSE(st.matchRunning);

        // The table: every team once, sorted, and this week's points on it.
        std::set<int> teamsSeen;
        std::int64_t tableSum = 0;
        for (int i = 1; i <= game::teams; ++i) {
            teamsSeen.insert(st.tableTeam[i]);
            tableSum += st.tablePoints[i];
            if (i > 1) {
                EXPECT_GE(st.tablePoints[i - 1], st.tablePoints[i]);
            }
        }
        EXPECT_EQ(teamsSeen.size(), 10u);
        std::set<int> paired;
        for (int e = 1; e <= game::pairings; ++e) {
            paired.insert(st.pairHome[e]);
            paired.insert(st.pairAway[e]);
        }
        EXPECT_EQ(paired.size(), 10u);
        EXPECT_GE(st.opponent, 2);
        EXPECT_LE(st.opponent, 10);
        for (int t = 1; t <= game::teams; ++t) {
            for (int p = 1; p <= game::positions; ++p) {
                EXPECT_GE(st.player[t][p].marker, 1);
                EXPECT_LE(st.player[t][p].marker, 11);
            }
        }
        EXPECT_GE(st.trainingPointPool, 0);

        // The money: exactly what the dialog says.
        const std::int64_t matchMoney =
            std::stoll(harness::english(r.resultLine)
                           .substr(harness::english(r.resultLine).find_first_of("0123456789")));
        const std::int64_t prize = r.season ? r.season->prize : 0;
        EXPECT_EQ(st.cash - before.cash, matchMoney - r.trainingCost + prize);

        if (match < 19) {
            EXPECT_FALSE(r.season);
            EXPECT_EQ(st.week, match + 1);
            const std::int64_t added = tableSum - total;
            EXPECT_TRUE(added == 14 || added == 15) << added;
        } else {
            ASSERT_TRUE(r.season) << "a season of 20 weeks holds 19 matches";
            EXPECT_EQ(r.season->finalPlace, 1);
            EXPECT_EQ(st.trophies[1], 1);
            EXPECT_EQ(st.week, 1);
            EXPECT_EQ(st.season, 2);
            EXPECT_EQ(tableSum, 0);
        }
    }
}

} // namespace
