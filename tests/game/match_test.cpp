// The live match: the start, the tick cycle, the kind of action a minute brings, the odds
// of its resolution, and the commentary, checked through arranged positions and real play.

#include "clocks.h"
#include "english.h"
#include "game.h"
#include "gameaccess.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using game::Game;
using game::GameState;
using game::TickReport;

// The commentary line a tick brought, as its English reads; none when it brought none.
std::optional<std::string> englishLine(const TickReport& r) {
    return r.line ? std::optional(harness::english(*r.line)) : std::nullopt;
}

class MatchTest : public ::testing::Test {
protected:
    // A stepping clock: every reseed gets a new second, so every minute and every trial
    // sees its own sequence, and the whole test is still the same on every run.
    harness::SteppingClock clock{1'000'000};
    Game g{clock};

    GameState& s() { return harness::state(g); }
    int opp() { return g.state().opponent; }
    std::string ownName(int p) { return g.state().roster[1][p]; }
    std::string oppName(int p) { return g.state().roster[opp()][p]; }

    void SetUp() override { ASSERT_TRUE(g.startMatch()); }

    // Every player of a side alike, so the edges do not depend on who acts.
    void sides(int ownShootingBoost, int ownMarker, int ownTactics, int oppShootingBoost,
               int oppMarker, int oppTactics) {
        for (int p = 1; p <= game::positions; ++p) {
            s().player[1][p].shooting = ownShootingBoost;
            s().player[1][p].marker = ownMarker;
            s().player[1][p].tactics = ownTactics;
            s().player[opp()][p].shooting = oppShootingBoost;
            s().player[opp()][p].marker = oppMarker;
            s().player[opp()][p].tactics = oppTactics;
        }
    }

    // The second or third tick of a minute in which kind `kind` was chosen.
    void minute(int kind, int ownActor, int oppActor, int shootingEdge, int tacticsEdge) {
        s().actionType = static_cast<game::Action>(kind);
        s().ownActor = ownActor;
        s().oppActor = oppActor;
        s().shootingEdge = shootingEdge;
        s().tacticsEdge = tacticsEdge;
        s().clock = 7;
    }

    // Runs one tick of `phase` from the arranged state `trials` times, each from the same
    // state, and hands every outcome to `check`. The first tick of a minute reseeds from
    // the stepping clock; the others go on along the sequence: fresh numbers either way.
    template <typename Check> void repeat(int phase, int trials, Check check) {
        s().phase = phase - 1;
        const GameState base = g.state();
        for (int i = 0; i < trials; ++i) {
            const TickReport r = g.tick();
            check(r, g.state());
            restore(base, r.ended);
        }
    }

    // A tick that does not end the match only changes the match fields and the own
    // players' statistics; copying just those keeps thousands of trials quick.
    void restore(const GameState& base, bool ended) {
        if (ended) {
            s() = base;
            return;
        }
        auto& st = s();
        st.player[1] = base.player[1];
        st.clock = base.clock;
        st.phase = base.phase;
        st.ownScore = base.ownScore;
        st.oppScore = base.oppScore;
        st.matchOver = base.matchOver;
        st.ownCarrier = base.ownCarrier;
        st.oppCarrier = base.oppCarrier;
        st.ownTagged = base.ownTagged;
        st.oppTagged = base.oppTagged;
        st.actionType = base.actionType;
        st.ownActor = base.ownActor;
        st.oppActor = base.oppActor;
        st.roll = base.roll;
        st.shootingEdge = base.shootingEdge;
        st.tacticsEdge = base.tacticsEdge;
    }

    // Fraction of `trials` ticks of `phase` for which `hit` holds.
    template <typename Hit> double frequency(int phase, int trials, Hit hit) {
        int hits = 0;
        repeat(phase, trials,
               [&](const TickReport& r, const GameState& st) { hits += hit(r, st) ? 1 : 0; });
        return static_cast<double>(hits) / trials;
    }
};

// --- start and clock ---------------------------------------------------------------------

TEST_F(MatchTest, StartRefusedWithoutMarkerOrWhileRunning) {
    EXPECT_FALSE(g.startMatch()) << "a second start during a match";

    g.stopMatch();
    const GameState armed = g.state();
    // Every position is checked, the first and the last as much as those in between.
    for (int p = 1; p <= game::positions; ++p) {
        SCOPED_TRACE("no marker at position " + std::to_string(p));
        s() = armed;
        s().player[1][p].marker = 0;
        s().ownScore = 30;
        s().clock = 9;
        EXPECT_FALSE(g.startMatch());
        EXPECT_FALSE(g.state().matchRunning);
        EXPECT_EQ(g.state().ownScore, 30);
        EXPECT_EQ(g.state().clock, 9);

        const auto phase = g.state().phase;
        const TickReport idle = g.tick();
        EXPECT_FALSE(idle.line || idle.ended);
        EXPECT_EQ(g.state().phase, phase) << "no tick without a match";
    }
    s() = armed;
    EXPECT_TRUE(g.startMatch()) << "everyone armed";
}

TEST_F(MatchTest, StartResetsTheMatchFields) {
    g.stopMatch();
    s().ownScore = s().oppScore = 40;
    s().ownCarrier = 3;
    s().ownTagged[2] = s().oppTagged[5] = 1;
    s().matchOver = true;
    ASSERT_TRUE(g.startMatch());
    const auto& st = g.state();
    EXPECT_TRUE(st.matchRunning);
    EXPECT_EQ(st.ownScore + st.oppScore + st.ownCarrier + st.oppCarrier + st.matchOver, 0);
    EXPECT_EQ(st.ownTagged[2] + st.oppTagged[5], 0);
    EXPECT_EQ(st.phase, 0);
    EXPECT_EQ(st.clock, 1);
}

TEST_F(MatchTest, MinuteWrapsAndEndsAfterItsThirdTickOfMinute15) {
    // Minute 14's third tick is over: the next tick opens minute 15 with a new line.
    s().clock = 14;
    s().phase = 3;
    TickReport r = g.tick();
    EXPECT_EQ(g.state().clock, 15);
    EXPECT_EQ(g.state().phase, 1);
    ASSERT_TRUE(r.line);
    EXPECT_FALSE(r.line->empty());
    EXPECT_FALSE(r.ended);

    // Tick 45 ends a match nobody ended early, and the week is settled in the same call.
    minute(3, 1, 1, 0, 100);
    s().clock = 15;
    s().phase = 2;
    const auto week = g.state().week;
    r = g.tick();
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(g.state().clock, 15);
    EXPECT_FALSE(g.state().matchRunning);
    EXPECT_EQ(g.state().week, week + 1);
    EXPECT_EQ(r.week.ownScore, g.state().ownScore);
}

// --- phase 1 -----------------------------------------------------------------------------

struct KindCase {
    const char* name;
    int tacticsMargin; // own tactics minus the opponent's, before the factor 1.5
    int flagPriority;
    int ownCarrier;
    int oppCarrier;
    std::vector<std::pair<int, int>> kinds; // (highest roll, kind), rising
};

TEST_F(MatchTest, KindTableBoundaries) {
    const std::vector<KindCase> cases{
        {"edge 0: the own run is tested first",
         0,
         0,
         0,
         0,
         {{7, 5}, {24, 1}, {49, 2}, {74, 3}, {99, 4}}},
        {"edge -3 (margin -2)", -2, 0, 0, 0, {{4, 5}, {10, 6}, {24, 1}, {49, 2}, {74, 3}, {99, 4}}},
        {"high priority widens the run", 0, 4, 0, 0, {{11, 5}, {24, 1}, {49, 2}, {74, 3}, {99, 4}}},
        {"low priority at edge -3",
         -2,
         -4,
         0,
         0,
         {{0, 5}, {10, 6}, {24, 1}, {49, 2}, {74, 3}, {99, 4}}},
        {"own carrier: hang, no runs", 0, 0, 2, 0, {{6, 7}, {24, 1}, {49, 2}, {74, 3}, {99, 4}}},
        {"opponent carrier: hang, no runs",
         0,
         0,
         0,
         4,
         {{6, 8}, {24, 1}, {49, 2}, {74, 3}, {99, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sides(25, 1, 25 + c.tacticsMargin, 25, 1, 25);
        for (int p = 1; p <= game::positions; ++p) {
            s().flagPriorityTactics[p] = c.flagPriority;
        }
        s().ownCarrier = c.ownCarrier;
        s().oppCarrier = c.oppCarrier;
        std::set<int> seen;
        repeat(1, 1500, [&](const TickReport&, const GameState& st) {
            int expected = 0;
            for (const auto& [last, kind] : c.kinds) {
                if (st.roll <= last) {
                    expected = kind;
                    break;
                }
            }
            ASSERT_EQ(static_cast<int>(st.actionType), expected) << "roll " << st.roll;
            seen.insert(st.roll);
        });
        // Every boundary roll was met: both ends of every row.
        for (const auto& [last, kind] : c.kinds) {
            EXPECT_TRUE(seen.count(last)) << last;
            EXPECT_TRUE(seen.count(last + 1) || last == 99) << last + 1;
        }
        EXPECT_TRUE(seen.count(0));
    }
}

struct EdgeCase {
    int ownShootingBoost, ownMarker, boost, prio, oppShootingBoost, oppMarker;
    int ownTactics, tboost, oppTactics;
    int shootingEdge, tacticsEdge;
};

TEST_F(MatchTest, EdgesTruncateTowardZero) {
    const std::vector<EdgeCase> cases{
        {20, 1, 0, 0, 23, 1, 20, 0, 17, -4, 4},  // -4.5 and 4.5
        {20, 1, 0, 0, 21, 1, 20, 0, 21, -1, -1}, // -1.5
        {20, 3, 2, -1, 20, 1, 25, 3, 27, 10, 1}, // markers count three times, boosts once
        {25, 1, 0, 0, 20, 2, 20, 0, 25, 3, -7},
    };
    for (const auto& c : cases) {
        sides(c.ownShootingBoost, c.ownMarker, c.ownTactics, c.oppShootingBoost, c.oppMarker,
              c.oppTactics);
        for (int p = 1; p <= game::positions; ++p) {
            s().boostShooting[p] = c.boost;
            s().flagPriorityShooting[p] = c.prio;
            s().boostTactics[p] = c.tboost;
        }
        repeat(1, 5, [&](const TickReport&, const GameState& st) {
            EXPECT_EQ(st.shootingEdge, c.shootingEdge);
            EXPECT_EQ(st.tacticsEdge, c.tacticsEdge);
        });
    }
}

TEST_F(MatchTest, OrbsAddTheirDrawsInOrderBeforeTheRoll) {
    sides(25, 1, 25, 25, 1, 25); // both edges 0 before the orbs
    s().orbOwned[game::orbAccuracy] = s().orbOwned[game::orbWisdom] = 1;
    s().orbOwned[game::orbChaos] = 1;
    // Replay each minute with a fixed second: the four orb draws and then the roll must be
    // the five draws that come just before the line's own draw (kinds 1-4) or last (5-8).
    for (std::int64_t second = 50; second < 90; ++second) {
        clock.set(second);
        s().phase = 0;
        const harness::DiceTally tally(g);
        g.tick();
        const auto& st = g.state();
        const auto used = tally.draws();
        const auto lineDraws = static_cast<int>(st.actionType) <= 4 ? 1u : 0u;
        game::Random replay([second] { return second; });
        replay.reseed();
        for (std::uint64_t i = 0; i < used - lineDraws - 5; ++i) {
            replay(1);
        }
        const int accuracy = replay(6);
        const int wisdom = replay(6);
        const int chaosShooting = replay(8);
        const int chaosTactics = replay(8);
        EXPECT_EQ(st.shootingEdge, accuracy + chaosShooting);
        EXPECT_EQ(st.tacticsEdge, wisdom + chaosTactics);
        EXPECT_EQ(st.roll, replay(100));
        s().ownScore = s().oppScore = 0;
        s().ownTagged = s().oppTagged = {};
        s().ownCarrier = s().oppCarrier = 0;
    }
}

TEST_F(MatchTest, ActorsAreUntaggedAndPositionSixIsUnavailable) {
    // Only own position 5 can act; the next position would be 6, so 4 in 10 minutes the
    // opponent is drawn among the untagged positions 1, 2, 4, 5.
    s().ownTagged = {0, 1, 1, 1, 1, 0};
    s().oppTagged[3] = 1;
    std::map<int, int> count;
    const int trials = 4000;
    repeat(1, trials, [&](const TickReport&, const GameState& st) {
        ASSERT_EQ(st.ownActor, 5);
        ASSERT_NE(st.oppActor, 3);
        ++count[st.oppActor];
    });
    EXPECT_NEAR(count[5] / double(trials), 0.7, 0.03);
    for (int p : {1, 2, 4}) {
        EXPECT_NEAR(count[p] / double(trials), 0.1, 0.02) << p;
    }
}

// --- phases 2 and 3 ----------------------------------------------------------------------

struct OddsCase {
    const char* name;
    int kind;
    int phase;
    int shootingEdge;
    int tacticsEdge;
    double odds; // of the outcome below
};

TEST_F(MatchTest, ResolutionOddsAtTheSampleEdges) {
    const std::vector<OddsCase> cases{
        {"kind 1, edge 1: the draw never passes 20", 1, 3, 1, 0, 0.0},
        {"kind 1, edge -41: random(-21) never passes 20", 1, 3, -41, 0, 0.0},
        {"kind 1, edge -20: random(0)", 1, 3, -20, 0, 0.0},
        {"kind 1, edge 10", 1, 3, 10, 0, 9.0 / 30},
        {"kind 1, edge -50: random(-30)", 1, 3, -50, 0, 9.0 / 30},
        {"kind 2, edge -10", 2, 3, -10, 0, 9.0 / 30},
        {"kind 2, edge 50: random(-30)", 2, 3, 50, 0, 9.0 / 30},
        {"kind 2, edge -1", 2, 3, -1, 0, 0.0},
        {"kind 3, edge 0: tagged unless the draw passes 15", 3, 3, 0, 0, 16.0 / 20},
        {"kind 4, edge 0", 4, 3, 0, 0, 16.0 / 20},
        {"kind 3, edge -20: random(0) always tags", 3, 3, 0, -20, 1.0},
        {"kind 7, edge -10: random(0) never hangs", 7, 2, 0, -10, 0.0},
        {"kind 7, edge -20: random(-10)", 7, 2, 0, -20, 4.0 / 10},
        {"kind 8, edge 10: random(0) never hangs", 8, 2, 0, 10, 0.0},
        {"kind 8, edge 20: random(-10)", 8, 2, 0, 20, 4.0 / 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        minute(c.kind, 2, 3, c.shootingEdge, c.tacticsEdge);
        s().ownCarrier = c.kind == 7 ? 4 : 0;
        s().oppCarrier = c.kind == 8 ? 1 : 0;
        const double f = frequency(c.phase, 3000, [&](const TickReport&, const GameState& st) {
            switch (c.kind) {
            case 1:
            case 4:
                return st.oppTagged[3] != 0;
            case 2:
            case 3:
                return st.ownTagged[2] != 0;
            default:
                return st.matchOver;
            }
        });
        if (c.odds == 0.0 || c.odds == 1.0) {
            EXPECT_EQ(f, c.odds);
        } else {
            EXPECT_NEAR(f, c.odds, 0.03);
        }
    }
}

// In an "in sight" minute the second tick draws random(10) once, right after the first
// tick's draws, and that draw alone picks its line: for the user's actor (kind 1) 4 and up
// is "decides to get closer", for the opponent's (kind 2) 7 and up is "thinks he can tag".
// The first tick is played from a chosen second; the draw is then replayed from that second,
// so every line is checked against the rule's own choice.
TEST_F(MatchTest, InSightSecondTickPicksItsLineByItsDraw) {
    struct Row {
        int kind;
        int from; // draws from here up give `high`
        std::string high;
        std::string low;
    };
    sides(25, 1, 25, 25, 1, 25);
    const std::string o = ownName(2);
    const std::string a = oppName(3);
    const Row rows[] = {
        {1, 4, o + " decides to get closer and trash " + a, o + " thinks he can tag " + a},
        {2, 7, a + " thinks he can tag " + o, a + " decides to get closer and trash " + o},
    };
    const int trials = 2000;
    for (const auto& row : rows) {
        SCOPED_TRACE("kind " + std::to_string(row.kind));
        int high = 0;
        for (std::int64_t second = 1; second <= trials; ++second) {
            clock.set(second);
            s().phase = 0;
            s().ownTagged = s().oppTagged = {};
            s().ownCarrier = s().oppCarrier = 0;
            const harness::DiceTally tally(g);
            g.tick(); // the first tick: reseeds from `second`, then draws
            const auto firstTick = tally.draws();
            minute(row.kind, 2, 3, 0, 0); // whatever it chose, this minute is in sight
            s().phase = 1;
            const TickReport r = g.tick();
            ASSERT_EQ(tally.draws(), firstTick + 1) << "one draw for the line";

            game::Random replay(harness::fixedClock(second));
            replay.reseed();
            for (std::uint64_t i = 0; i < firstTick; ++i) {
                replay(1);
            }
            const bool drawnHigh = replay(10) >= row.from;
            ASSERT_EQ(englishLine(r), drawnHigh ? row.high : row.low) << "second " << second;
            high += drawnHigh ? 1 : 0;
        }
        EXPECT_NEAR(high / double(trials), (10 - row.from) / 10.0, 0.03);
    }
}

TEST_F(MatchTest, RunForTheFlag) {
    // random(50) > 25 decides whether anything happens; at edge 0, random(15) > 5 whether
    // the flag is taken or the runner is hit.
    minute(5, 2, 3, 0, 0);
    int taken = 0;
    int hit = 0;
    const int trials = 4000;
    repeat(2, trials, [&](const TickReport& r, const GameState& st) {
        if (st.ownCarrier == 2) {
            ++taken;
            EXPECT_EQ(englishLine(r), ownName(2) + " takes the flag !!!");
            EXPECT_EQ(st.ownScore, 10);
            EXPECT_EQ(st.player[1][2].flagsTaken, 1);
            EXPECT_TRUE(r.ownScored);
        } else if (st.ownTagged[2] != 0) {
            ++hit;
            EXPECT_EQ(englishLine(r), ownName(2) + " took a hit in the mask");
            EXPECT_EQ(st.oppScore, 5);
            EXPECT_TRUE(r.oppScored);
        } else {
            EXPECT_FALSE(r.line);
        }
    });
    EXPECT_NEAR(taken / double(trials), 24.0 / 50 * 9 / 15, 0.025);
    EXPECT_NEAR(hit / double(trials), 24.0 / 50 * 6 / 15, 0.025);

    // The opponent's runner hit in the mask is a tag for the user's actor of the minute.
    minute(6, 4, 1, 0, 30); // random(-15): taken only 9 in 15
    repeat(2, 500, [&](const TickReport& r, const GameState& st) {
        if (st.oppTagged[1] != 0) {
            EXPECT_EQ(englishLine(r), oppName(1) + " took a hit in the mask");
            EXPECT_EQ(st.player[1][4].tags, 1);
            EXPECT_EQ(st.ownScore, 5);
        } else if (st.oppCarrier == 1) {
            EXPECT_EQ(englishLine(r), oppName(1) + " takes the flag !!!");
            EXPECT_EQ(st.oppScore, 10);
        }
    });
}

TEST_F(MatchTest, TaggedCarrierFreesTheFlagForAnotherRunner) {
    s().ownCarrier = 2;
    s().player[1][2].flagsTaken = 1;
    minute(3, 2, 5, 0, -5); // random(15) never passes 15: tagged for sure
    s().phase = 2;
    TickReport r = g.tick();
    EXPECT_EQ(englishLine(r), ownName(2) + " is tagged by " + oppName(5) + ". " + ownName(2) +
                                  " never saw it coming!!!");
    EXPECT_EQ(g.state().ownCarrier, 0);
    EXPECT_EQ(g.state().ownTagged[2], 1);
    EXPECT_EQ(g.state().oppScore, 5);

    // Another player takes the freed flag; he is the new carrier.
    minute(5, 4, 1, 0, 200);
    bool tookIt = false;
    repeat(2, 200, [&](const TickReport&, const GameState& st) {
        if (st.ownCarrier == 4) {
            tookIt = true;
            EXPECT_EQ(st.player[1][4].flagsTaken, 1);
            EXPECT_EQ(st.player[1][2].flagsTaken, 1);
        }
    });
    EXPECT_TRUE(tookIt);

    // And a new minute may start a run again.
    sides(25, 1, 25, 25, 1, 25);
    std::set<int> kinds;
    repeat(1, 300, [&](const TickReport&, const GameState& st) {
        kinds.insert(static_cast<int>(st.actionType));
    });
    EXPECT_TRUE(kinds.count(5));
    EXPECT_FALSE(kinds.count(7));
}

TEST_F(MatchTest, FifthTagEndsTheMatchOnItsTick) {
    s().oppTagged = {0, 1, 1, 1, 1, 0};
    s().ownScore = 20;
    minute(1, 3, 5, 200, 0); // random(220) > 20 nearly always
    const std::string line = oppName(5) + " is tagged by " + ownName(3);
    bool ended = false;
    repeat(3, 50, [&](const TickReport& r, const GameState& st) {
        if (st.oppTagged[5] == 0) {
            return;
        }
        ended = true;
        EXPECT_EQ(st.ownScore, 45) << "5 for the tag and 20 for the last player";
        EXPECT_TRUE(r.ended);
        EXPECT_EQ(st.clock, 7);
        EXPECT_EQ(r.week.ownScore, 45);
        EXPECT_EQ(englishLine(r), line);
    });
    EXPECT_TRUE(ended);

    // The own side's fifth tag likewise.
    s().ownTagged = {0, 1, 1, 0, 1, 1};
    minute(2, 3, 1, -200, 0);
    repeat(3, 20, [&](const TickReport& r, const GameState& st) {
        if (st.ownTagged[3] != 0) {
            EXPECT_EQ(st.oppScore, 25);
            EXPECT_TRUE(r.ended);
        }
    });
}

TEST_F(MatchTest, HangingTheFlagEndsTheMatchInTheSecondTick) {
    s().ownCarrier = 4;
    minute(7, 1, 2, 0, 100);
    bool hung = false;
    repeat(2, 20, [&](const TickReport& r, const GameState& st) {
        if (!r.ended) {
            return;
        }
        hung = true;
        EXPECT_EQ(englishLine(r), ownName(4) + " hangs the flag !!! ");
        EXPECT_EQ(st.player[1][4].flagsHung, 1);
        EXPECT_EQ(st.ownScore, 20);
        EXPECT_EQ(st.clock, 7);
        EXPECT_EQ(st.phase, 2);
        EXPECT_FALSE(st.matchRunning);
    });
    EXPECT_TRUE(hung);
}

// --- real play ---------------------------------------------------------------------------

// The lines a tick may show, from the state before and after it.
std::set<std::string> allowedLines(const GameState& before, const GameState& st) {
    const int opp = before.opponent; // the settlement has drawn the next round
    const std::string o = st.roster[1][st.ownActor];
    const std::string a = st.roster[opp][st.oppActor];
    const std::string c = st.roster[1][before.ownCarrier];
    const std::string d = st.roster[opp][before.oppCarrier];
    if (st.phase == 1) {
        switch (static_cast<int>(st.actionType)) {
        case 7:
            return {c + " makes a move to hang the flag !  "};
        case 8:
            return {d + " makes a move to hang the flag !  "};
        case 5:
            return {o + " is making for the flag.  "};
        case 6:
            return {a + " is making for the flag.  "};
        case 1:
            return {o + " spots " + a + " near a barricade",
                    o + " sees " + a + " running toward a barricade"};
        case 2:
            return {a + " sees " + o + " running toward a barricade",
                    a + " spots " + o + " near a barricade"};
        case 3:
            return {o + " sees paint hit a tree right by him ",
                    o + " feels some dude is about to tag him "};
        default:
            return {a + " sees paint hit a tree right by him ",
                    a + " feels some dude is about to tag him "};
        }
    }
    if (st.phase == 2) {
        switch (static_cast<int>(st.actionType)) {
        case 7:
            return {c + " hangs the flag !!! "};
        case 8:
            return {d + " hangs the flag !!! "};
        case 5:
            return {o + " takes the flag !!!", o + " took a hit in the mask"};
        case 6:
            return {a + " takes the flag !!!", a + " took a hit in the mask"};
        case 1:
            return {o + " decides to get closer and trash " + a, o + " thinks he can tag " + a};
        case 2:
            return {a + " thinks he can tag " + o, a + " decides to get closer and trash " + o};
        case 3:
            return {o + " looks around but sees nobody"};
        default:
            return {a + " looks around but sees nobody"};
        }
    }
    switch (static_cast<int>(st.actionType)) {
    case 1:
        return {a + " is tagged by " + o, "But " + o + " misses "};
    case 2:
        return {o + " is tagged by " + a, "But " + a + " misses "};
    case 3:
        return {o + " moves to a new position and avoids being tagged",
                o + " is tagged by " + a + ". " + o + " never saw it coming!!!"};
    case 4:
        return {a + " moves to a new position and avoids being tagged",
                a + " is tagged by " + o + ". " + a + " never saw it coming!!!"};
    default:
        return {};
    }
}

int count(const game::Table<std::uint8_t, game::positions>& tagged) {
    int n = 0;
    for (int p = 1; p <= game::positions; ++p) {
        n += tagged[p];
    }
    return n;
}

TEST_F(MatchTest, RealPlayKeepsLinesScoresAndTicksRight) {
    int fullLength = 0;
    int endedEarly = 0;
    std::set<int> kindsSeen;
    for (int match = 0; match < 150; ++match) {
        if (!g.state().matchRunning) {
            ASSERT_TRUE(g.startMatch());
        }
        GameState start = g.state();
        int ownTakes = 0;
        int oppTakes = 0;
        int ticks = 0;
        TickReport r;
        do {
            if (ticks == 20) {
                // A swap mid-match: the records move, the per-position states stay.
                std::swap(s().player[1][1], s().player[1][2]);
                std::swap(s().roster[1][1], s().roster[1][2]);
            }
            const GameState before = g.state();
            r = g.tick();
            ++ticks;
            ASSERT_LE(ticks, 45);
            const GameState& st = g.state();
            const bool ended = r.ended;
            if (st.phase == 1) {
                ASSERT_TRUE(r.line);
                ASSERT_EQ(before.ownTagged[st.ownActor], 0);
                ASSERT_EQ(before.oppTagged[st.oppActor], 0);
                kindsSeen.insert(static_cast<int>(st.actionType));
            }
            if (r.line) {
                ASSERT_TRUE(allowedLines(before, st).count(harness::english(*r.line)))
                    << harness::english(*r.line);
            }
            EXPECT_EQ(r.ownScored, st.ownScore != before.ownScore);
            EXPECT_EQ(r.oppScored, st.oppScore != before.oppScore);
            ASSERT_TRUE(st.ownCarrier == 0 || st.oppCarrier == 0);
            if (st.ownCarrier != 0) {
                ASSERT_EQ(st.ownTagged[st.ownCarrier], 0);
            }
            if (st.oppCarrier != 0) {
                ASSERT_EQ(st.oppTagged[st.oppCarrier], 0);
            }
            ownTakes += st.ownCarrier != 0 && before.ownCarrier == 0 ? 1 : 0;
            oppTakes += st.oppCarrier != 0 && before.oppCarrier == 0 ? 1 : 0;
            ASSERT_EQ(ticks, 3 * (st.clock - 1) + st.phase);
            if (ended) {
                break;
            }
        } while (true);

        const GameState& st = g.state();
        int tags = 0;
        int hung = 0;
        int taken = 0;
        for (int p = 1; p <= game::positions; ++p) {
            tags += st.player[1][p].tags - start.player[1][p].tags;
            taken += st.player[1][p].flagsTaken - start.player[1][p].flagsTaken;
            hung += st.player[1][p].flagsHung - start.player[1][p].flagsHung;
        }
        const int oppTagged = count(st.oppTagged);
        const int ownTagged = count(st.ownTagged);
        EXPECT_EQ(tags, oppTagged);
        EXPECT_EQ(taken, ownTakes);
        const bool oppHung =
            r.line && harness::english(*r.line).find(" hangs the flag !!! ") != std::string::npos &&
            st.actionType == game::Action::oppHang;
        EXPECT_EQ(st.ownScore,
                  5 * oppTagged + 10 * ownTakes + 20 * hung + (oppTagged == 5 ? 20 : 0));
        EXPECT_EQ(st.oppScore,
                  5 * ownTagged + 10 * oppTakes + (oppHung ? 20 : 0) + (ownTagged == 5 ? 20 : 0));
        if (st.matchOver) {
            ++endedEarly;
            EXPECT_TRUE(hung == 1 || oppHung || oppTagged == 5 || ownTagged == 5);
        } else {
            ++fullLength;
            EXPECT_EQ(ticks, 45);
        }
        if (r.week.gameOver()) {
            g.newGame(); // relegated: play on in a new game
        }
    }
    EXPECT_GT(fullLength, 0);
    EXPECT_GT(endedEarly, 0);
    EXPECT_EQ(kindsSeen.size(), 8u);
}

TEST_F(MatchTest, OddStatesNeitherCrashNorHang) {
    // A side with nobody left at the start of a minute ends the match.
    s().ownTagged = {0, 1, 1, 1, 1, 1};
    s().phase = 0;
    EXPECT_TRUE(g.tick().ended);

    // Edges near the 32-bit limits, an opponent not yet derived, actors never chosen.
    ASSERT_TRUE(g.startMatch());
    for (int kind = 1; kind <= 8; ++kind) {
        for (int e : {INT_MIN, -1000, 0, 1000, INT_MAX}) {
            minute(kind, 1, 5, e, e);
            s().ownCarrier = kind == 7 ? 1 : 0;
            s().oppCarrier = kind == 8 ? 5 : 0;
            repeat(2, 3, [](const TickReport&, const GameState&) {});
            repeat(3, 3, [](const TickReport&, const GameState&) {});
        }
    }
    s().opponent = 0;
    s().ownScore = INT_MAX;
    repeat(1, 20, [](const TickReport&, const GameState& st) { EXPECT_GE(st.ownScore, 0); });
    s().ownActor = 0;
    repeat(2, 3, [](const TickReport& r, const GameState&) { EXPECT_FALSE(r.line); });
}

} // namespace
