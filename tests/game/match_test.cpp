// The live match: the start, the tick cycle, the kind of action a minute brings, the odds
// of its resolution, and the commentary, checked through arranged positions and real play.

#include "clocks.h"
#include "game.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using game::Game;
using game::TGameState;
using game::TickReport;

class MatchTest : public ::testing::Test {
protected:
    // A stepping clock: every reseed gets a new second, so every minute and every trial
    // sees its own sequence, and the whole test is still the same on every run.
    game::SteppingClock clock{1'000'000};
    Game g{clock};

    TGameState& s() { return g.mutablestate(); }
    int opp() { return g.state().opponent; }
    std::string ownname(int p) { return g.state().roster[1][p]; }
    std::string oppname(int p) { return g.state().roster[opp()][p]; }

    void SetUp() override { ASSERT_TRUE(g.startmatch()); }

    // Every player of a side alike, so the edges do not depend on who acts.
    void sides(int ownshoot, int ownmarker, int owntactics, int oppshoot, int oppmarker,
               int opptactics) {
        for (int p = 1; p <= game::positions; ++p) {
            s().player[1][p].shooting = ownshoot;
            s().player[1][p].marker = ownmarker;
            s().player[1][p].tactics = owntactics;
            s().player[opp()][p].shooting = oppshoot;
            s().player[opp()][p].marker = oppmarker;
            s().player[opp()][p].tactics = opptactics;
        }
    }

    // The second or third tick of a minute in which kind `kind` was chosen.
    void minute(int kind, int ownactor, int oppactor, int shootedge, int tacticsedge) {
        s().actiontype = kind;
        s().ownactor = ownactor;
        s().oppactor = oppactor;
        s().shootedge = shootedge;
        s().tacticsedge = tacticsedge;
        s().clock = 7;
    }

    // Runs one tick of `phase` from the arranged state `trials` times, each from the same
    // state, and hands every outcome to `check`. The first tick of a minute reseeds from
    // the stepping clock; the others go on along the sequence: fresh numbers either way.
    template <typename Check> void repeat(int phase, int trials, Check check) {
        s().phase = phase - 1;
        const TGameState base = g.state();
        for (int i = 0; i < trials; ++i) {
            const TickReport r = g.nextaction();
            check(r, g.state());
            restore(base, r.ended);
        }
    }

    // A tick that does not end the match only changes the match fields and the own
    // players' statistics; copying just those keeps thousands of trials quick.
    void restore(const TGameState& base, bool ended) {
        if (ended) {
            s() = base;
            return;
        }
        auto& st = s();
        st.player[1] = base.player[1];
        st.clock = base.clock;
        st.phase = base.phase;
        st.ownscore = base.ownscore;
        st.oppscore = base.oppscore;
        st.matchover = base.matchover;
        st.owncarrier = base.owncarrier;
        st.oppcarrier = base.oppcarrier;
        st.owntagged = base.owntagged;
        st.opptagged = base.opptagged;
        st.actiontype = base.actiontype;
        st.ownactor = base.ownactor;
        st.oppactor = base.oppactor;
        st.roll = base.roll;
        st.shootedge = base.shootedge;
        st.tacticsedge = base.tacticsedge;
    }

    // Fraction of `trials` ticks of `phase` for which `hit` holds.
    template <typename Hit> double frequency(int phase, int trials, Hit hit) {
        int hits = 0;
        repeat(phase, trials,
               [&](const TickReport& r, const TGameState& st) { hits += hit(r, st) ? 1 : 0; });
        return static_cast<double>(hits) / trials;
    }
};

// --- start and clock ---------------------------------------------------------------------

TEST_F(MatchTest, StartRefusedWithoutMarkerOrWhileRunning) {
    EXPECT_FALSE(g.startmatch()) << "a second start during a match";

    g.stopmatch();
    const TGameState armed = g.state();
    // Every position is checked, the first and the last as much as those in between.
    for (int p = 1; p <= game::positions; ++p) {
        SCOPED_TRACE("no marker at position " + std::to_string(p));
        s() = armed;
        s().player[1][p].marker = 0;
        s().ownscore = 30;
        s().clock = 9;
        EXPECT_FALSE(g.startmatch());
        EXPECT_FALSE(g.state().matchrunning);
        EXPECT_EQ(g.state().ownscore, 30);
        EXPECT_EQ(g.state().clock, 9);

        const auto phase = g.state().phase;
        const TickReport idle = g.nextaction();
        EXPECT_FALSE(idle.line || idle.ended);
        EXPECT_EQ(g.state().phase, phase) << "no tick without a match";
    }
    s() = armed;
    EXPECT_TRUE(g.startmatch()) << "everyone armed";
}

TEST_F(MatchTest, StartResetsTheMatchFields) {
    g.stopmatch();
    s().ownscore = s().oppscore = 40;
    s().owncarrier = 3;
    s().owntagged[2] = s().opptagged[5] = 1;
    s().matchover = 1;
    ASSERT_TRUE(g.startmatch());
    const auto& st = g.state();
    EXPECT_TRUE(st.matchrunning);
    EXPECT_EQ(st.ownscore + st.oppscore + st.owncarrier + st.oppcarrier + st.matchover, 0);
    EXPECT_EQ(st.owntagged[2] + st.opptagged[5], 0);
    EXPECT_EQ(st.phase, 0);
    EXPECT_EQ(st.clock, 1);
}

TEST_F(MatchTest, MinuteWrapsAndEndsAfterItsThirdTickOfMinute15) {
    // Minute 14's third tick is over: the next tick opens minute 15 with a new line.
    s().clock = 14;
    s().phase = 3;
    TickReport r = g.nextaction();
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
    r = g.nextaction();
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(g.state().clock, 15);
    EXPECT_FALSE(g.state().matchrunning);
    EXPECT_EQ(g.state().week, week + 1);
    EXPECT_EQ(r.week.yoscore, std::to_string(g.state().ownscore));
}

// --- phase 1 -----------------------------------------------------------------------------

struct KindCase {
    const char* name;
    int tacticsmargin; // own tactics minus the opponent's, before the factor 1.5
    int flagprio;
    int owncarrier;
    int oppcarrier;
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
        sides(25, 1, 25 + c.tacticsmargin, 25, 1, 25);
        for (int p = 1; p <= game::positions; ++p) {
            s().flagpriotactics[p] = c.flagprio;
        }
        s().owncarrier = c.owncarrier;
        s().oppcarrier = c.oppcarrier;
        std::set<int> seen;
        repeat(1, 1500, [&](const TickReport&, const TGameState& st) {
            int expected = 0;
            for (const auto& [last, kind] : c.kinds) {
                if (st.roll <= last) {
                    expected = kind;
                    break;
                }
            }
            ASSERT_EQ(st.actiontype, expected) << "roll " << st.roll;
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
    int ownshoot, ownmarker, boost, prio, oppshoot, oppmarker;
    int owntactics, tboost, opptactics;
    int shootedge, tacticsedge;
};

TEST_F(MatchTest, EdgesTruncateTowardZero) {
    const std::vector<EdgeCase> cases{
        {20, 1, 0, 0, 23, 1, 20, 0, 17, -4, 4},  // -4.5 and 4.5
        {20, 1, 0, 0, 21, 1, 20, 0, 21, -1, -1}, // -1.5
        {20, 3, 2, -1, 20, 1, 25, 3, 27, 10, 1}, // markers count three times, boosts once
        {25, 1, 0, 0, 20, 2, 20, 0, 25, 3, -7},
    };
    for (const auto& c : cases) {
        sides(c.ownshoot, c.ownmarker, c.owntactics, c.oppshoot, c.oppmarker, c.opptactics);
        for (int p = 1; p <= game::positions; ++p) {
            s().boostshoot[p] = c.boost;
            s().flagprioshoot[p] = c.prio;
            s().boosttactics[p] = c.tboost;
        }
        repeat(1, 5, [&](const TickReport&, const TGameState& st) {
            EXPECT_EQ(st.shootedge, c.shootedge);
            EXPECT_EQ(st.tacticsedge, c.tacticsedge);
        });
    }
}

TEST_F(MatchTest, OrbsAddTheirDrawsInOrderBeforeTheRoll) {
    sides(25, 1, 25, 25, 1, 25); // both edges 0 before the orbs
    s().orbowned[game::orbaccuracy] = s().orbowned[game::orbwisdom] = 1;
    s().orbowned[game::orbchaos] = 1;
    // Replay each minute with a fixed second: the four orb draws and then the roll must be
    // the five draws that come just before the line's own draw (kinds 1-4) or last (5-8).
    for (std::int64_t second = 50; second < 90; ++second) {
        clock.set(second);
        s().phase = 0;
        const auto before = g.dice().draws();
        g.nextaction();
        const auto& st = g.state();
        const auto used = g.dice().draws() - before;
        const auto linedraws = st.actiontype <= 4 ? 1u : 0u;
        game::Random replay([second] { return second; });
        replay.reseed();
        for (std::uint64_t i = 0; i < used - linedraws - 5; ++i) {
            replay(1);
        }
        const int accuracy = replay(6);
        const int wisdom = replay(6);
        const int chaosshoot = replay(8);
        const int chaostactics = replay(8);
        EXPECT_EQ(st.shootedge, accuracy + chaosshoot);
        EXPECT_EQ(st.tacticsedge, wisdom + chaostactics);
        EXPECT_EQ(st.roll, replay(100));
        s().ownscore = s().oppscore = 0;
        s().owntagged = s().opptagged = {};
        s().owncarrier = s().oppcarrier = 0;
    }
}

TEST_F(MatchTest, ActorsAreUntaggedAndPositionSixIsUnavailable) {
    // Only own position 5 can act; the next position would be 6, so 4 in 10 minutes the
    // opponent is drawn among the untagged positions 1, 2, 4, 5.
    s().owntagged = {0, 1, 1, 1, 1, 0};
    s().opptagged[3] = 1;
    std::map<int, int> count;
    const int trials = 4000;
    repeat(1, trials, [&](const TickReport&, const TGameState& st) {
        ASSERT_EQ(st.ownactor, 5);
        ASSERT_NE(st.oppactor, 3);
        ++count[st.oppactor];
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
    int shootedge;
    int tacticsedge;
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
        minute(c.kind, 2, 3, c.shootedge, c.tacticsedge);
        s().owncarrier = c.kind == 7 ? 4 : 0;
        s().oppcarrier = c.kind == 8 ? 1 : 0;
        const double f = frequency(c.phase, 3000, [&](const TickReport&, const TGameState& st) {
            switch (c.kind) {
            case 1:
            case 4:
                return st.opptagged[3] != 0;
            case 2:
            case 3:
                return st.owntagged[2] != 0;
            default:
                return st.matchover != 0;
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
    const std::string o = ownname(2);
    const std::string a = oppname(3);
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
            s().owntagged = s().opptagged = {};
            s().owncarrier = s().oppcarrier = 0;
            const auto before = g.dice().draws();
            g.nextaction(); // the first tick: reseeds from `second`, then draws
            const auto firsttick = g.dice().draws() - before;
            minute(row.kind, 2, 3, 0, 0); // whatever it chose, this minute is in sight
            s().phase = 1;
            const TickReport r = g.nextaction();
            ASSERT_EQ(g.dice().draws() - before, firsttick + 1) << "one draw for the line";

            game::Random replay(game::fixedclock(second));
            replay.reseed();
            for (std::uint64_t i = 0; i < firsttick; ++i) {
                replay(1);
            }
            const bool drawnhigh = replay(10) >= row.from;
            ASSERT_EQ(r.line, drawnhigh ? row.high : row.low) << "second " << second;
            high += drawnhigh ? 1 : 0;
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
    repeat(2, trials, [&](const TickReport& r, const TGameState& st) {
        if (st.owncarrier == 2) {
            ++taken;
            EXPECT_EQ(r.line, ownname(2) + " takes the flag !!!");
            EXPECT_EQ(st.ownscore, 10);
            EXPECT_EQ(st.player[1][2].flagstaken, 1);
            EXPECT_TRUE(r.ownscored);
        } else if (st.owntagged[2] != 0) {
            ++hit;
            EXPECT_EQ(r.line, ownname(2) + " took a hit in the mask");
            EXPECT_EQ(st.oppscore, 5);
            EXPECT_TRUE(r.oppscored);
        } else {
            EXPECT_FALSE(r.line);
        }
    });
    EXPECT_NEAR(taken / double(trials), 24.0 / 50 * 9 / 15, 0.025);
    EXPECT_NEAR(hit / double(trials), 24.0 / 50 * 6 / 15, 0.025);

    // The opponent's runner hit in the mask is a tag for the user's actor of the minute.
    minute(6, 4, 1, 0, 30); // random(-15): taken only 9 in 15
    repeat(2, 500, [&](const TickReport& r, const TGameState& st) {
        if (st.opptagged[1] != 0) {
            EXPECT_EQ(r.line, oppname(1) + " took a hit in the mask");
            EXPECT_EQ(st.player[1][4].tags, 1);
            EXPECT_EQ(st.ownscore, 5);
        } else if (st.oppcarrier == 1) {
            EXPECT_EQ(r.line, oppname(1) + " takes the flag !!!");
            EXPECT_EQ(st.oppscore, 10);
        }
    });
}

TEST_F(MatchTest, TaggedCarrierFreesTheFlagForAnotherRunner) {
    s().owncarrier = 2;
    s().player[1][2].flagstaken = 1;
    minute(3, 2, 5, 0, -5); // random(15) never passes 15: tagged for sure
    s().phase = 2;
    TickReport r = g.nextaction();
    EXPECT_EQ(r.line, ownname(2) + " is tagged by " + oppname(5) + ". " + ownname(2) +
                          " never saw it coming!!!");
    EXPECT_EQ(g.state().owncarrier, 0);
    EXPECT_EQ(g.state().owntagged[2], 1);
    EXPECT_EQ(g.state().oppscore, 5);

    // Another player takes the freed flag; he is the new carrier.
    minute(5, 4, 1, 0, 200);
    bool tookit = false;
    repeat(2, 200, [&](const TickReport&, const TGameState& st) {
        if (st.owncarrier == 4) {
            tookit = true;
            EXPECT_EQ(st.player[1][4].flagstaken, 1);
            EXPECT_EQ(st.player[1][2].flagstaken, 1);
        }
    });
    EXPECT_TRUE(tookit);

    // And a new minute may start a run again.
    sides(25, 1, 25, 25, 1, 25);
    std::set<int> kinds;
    repeat(1, 300, [&](const TickReport&, const TGameState& st) { kinds.insert(st.actiontype); });
    EXPECT_TRUE(kinds.count(5));
    EXPECT_FALSE(kinds.count(7));
}

TEST_F(MatchTest, FifthTagEndsTheMatchOnItsTick) {
    s().opptagged = {0, 1, 1, 1, 1, 0};
    s().ownscore = 20;
    minute(1, 3, 5, 200, 0); // random(220) > 20 nearly always
    const std::string line = oppname(5) + " is tagged by " + ownname(3);
    bool ended = false;
    repeat(3, 50, [&](const TickReport& r, const TGameState& st) {
        if (st.opptagged[5] == 0) {
            return;
        }
        ended = true;
        EXPECT_EQ(st.ownscore, 45) << "5 for the tag and 20 for the last player";
        EXPECT_TRUE(r.ended);
        EXPECT_EQ(st.clock, 7);
        EXPECT_EQ(r.week.yoscore, "45");
        EXPECT_EQ(r.line, line);
    });
    EXPECT_TRUE(ended);

    // The own side's fifth tag likewise.
    s().owntagged = {0, 1, 1, 0, 1, 1};
    minute(2, 3, 1, -200, 0);
    repeat(3, 20, [&](const TickReport& r, const TGameState& st) {
        if (st.owntagged[3] != 0) {
            EXPECT_EQ(st.oppscore, 25);
            EXPECT_TRUE(r.ended);
        }
    });
}

TEST_F(MatchTest, HangingTheFlagEndsTheMatchInTheSecondTick) {
    s().owncarrier = 4;
    minute(7, 1, 2, 0, 100);
    bool hung = false;
    repeat(2, 20, [&](const TickReport& r, const TGameState& st) {
        if (!r.ended) {
            return;
        }
        hung = true;
        EXPECT_EQ(r.line, ownname(4) + " hangs the flag !!! ");
        EXPECT_EQ(st.player[1][4].flagshung, 1);
        EXPECT_EQ(st.ownscore, 20);
        EXPECT_EQ(st.clock, 7);
        EXPECT_EQ(st.phase, 2);
        EXPECT_FALSE(st.matchrunning);
    });
    EXPECT_TRUE(hung);
}

// --- real play ---------------------------------------------------------------------------

// The lines a tick may show, from the state before and after it.
std::set<std::string> allowedlines(const TGameState& before, const TGameState& st) {
    const int opp = before.opponent; // the settlement has drawn the next round
    const std::string o = st.roster[1][st.ownactor];
    const std::string a = st.roster[opp][st.oppactor];
    const std::string c = st.roster[1][before.owncarrier];
    const std::string d = st.roster[opp][before.oppcarrier];
    if (st.phase == 1) {
        switch (st.actiontype) {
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
        switch (st.actiontype) {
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
    switch (st.actiontype) {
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
    int fulllength = 0;
    int endedearly = 0;
    std::set<int> kindsseen;
    for (int match = 0; match < 150; ++match) {
        if (!g.state().matchrunning) {
            ASSERT_TRUE(g.startmatch());
        }
        TGameState start = g.state();
        int owntakes = 0;
        int opptakes = 0;
        int ticks = 0;
        TickReport r;
        do {
            if (ticks == 20) {
                // A swap mid-match: the records move, the per-position states stay.
                std::swap(s().player[1][1], s().player[1][2]);
                std::swap(s().roster[1][1], s().roster[1][2]);
            }
            const TGameState before = g.state();
            r = g.nextaction();
            ++ticks;
            ASSERT_LE(ticks, 45);
            const TGameState& st = g.state();
            const bool ended = r.ended;
            if (st.phase == 1) {
                ASSERT_TRUE(r.line);
                ASSERT_EQ(before.owntagged[st.ownactor], 0);
                ASSERT_EQ(before.opptagged[st.oppactor], 0);
                kindsseen.insert(st.actiontype);
            }
            if (r.line) {
                ASSERT_TRUE(allowedlines(before, st).count(*r.line)) << *r.line;
            }
            EXPECT_EQ(r.ownscored, st.ownscore != before.ownscore);
            EXPECT_EQ(r.oppscored, st.oppscore != before.oppscore);
            ASSERT_TRUE(st.owncarrier == 0 || st.oppcarrier == 0);
            if (st.owncarrier != 0) {
                ASSERT_EQ(st.owntagged[st.owncarrier], 0);
            }
            if (st.oppcarrier != 0) {
                ASSERT_EQ(st.opptagged[st.oppcarrier], 0);
            }
            owntakes += st.owncarrier != 0 && before.owncarrier == 0 ? 1 : 0;
            opptakes += st.oppcarrier != 0 && before.oppcarrier == 0 ? 1 : 0;
            ASSERT_EQ(ticks, 3 * (st.clock - 1) + st.phase);
            if (ended) {
                break;
            }
        } while (true);

        const TGameState& st = g.state();
        int tags = 0;
        int hung = 0;
        int taken = 0;
        for (int p = 1; p <= game::positions; ++p) {
            tags += st.player[1][p].tags - start.player[1][p].tags;
            taken += st.player[1][p].flagstaken - start.player[1][p].flagstaken;
            hung += st.player[1][p].flagshung - start.player[1][p].flagshung;
        }
        const int opptagged = count(st.opptagged);
        const int owntagged = count(st.owntagged);
        EXPECT_EQ(tags, opptagged);
        EXPECT_EQ(taken, owntakes);
        const bool opphung = r.line && r.line->find(" hangs the flag !!! ") != std::string::npos &&
                             st.actiontype == 8;
        EXPECT_EQ(st.ownscore,
                  5 * opptagged + 10 * owntakes + 20 * hung + (opptagged == 5 ? 20 : 0));
        EXPECT_EQ(st.oppscore,
                  5 * owntagged + 10 * opptakes + (opphung ? 20 : 0) + (owntagged == 5 ? 20 : 0));
        if (st.matchover != 0) {
            ++endedearly;
            EXPECT_TRUE(hung == 1 || opphung || opptagged == 5 || owntagged == 5);
        } else {
            ++fulllength;
            EXPECT_EQ(ticks, 45);
        }
        if (r.week.gameover()) {
            g.newgame(); // relegated: play on in a new game
        }
    }
    EXPECT_GT(fulllength, 0);
    EXPECT_GT(endedearly, 0);
    EXPECT_EQ(kindsseen.size(), 8u);
}

TEST_F(MatchTest, OddStatesNeitherCrashNorHang) {
    // A side with nobody left at the start of a minute ends the match.
    s().owntagged = {0, 1, 1, 1, 1, 1};
    s().phase = 0;
    EXPECT_TRUE(g.nextaction().ended);

    // Edges near the 32-bit limits, an opponent not yet derived, actors never chosen.
    ASSERT_TRUE(g.startmatch());
    for (int kind = 1; kind <= 8; ++kind) {
        for (int e : {INT_MIN, -1000, 0, 1000, INT_MAX}) {
            minute(kind, 1, 5, e, e);
            s().owncarrier = kind == 7 ? 1 : 0;
            s().oppcarrier = kind == 8 ? 5 : 0;
            repeat(2, 3, [](const TickReport&, const TGameState&) {});
            repeat(3, 3, [](const TickReport&, const TGameState&) {});
        }
    }
    s().opponent = 0;
    s().ownscore = INT_MAX;
    repeat(1, 20, [](const TickReport&, const TGameState& st) { EXPECT_GE(st.ownscore, 0); });
    s().ownactor = 0;
    repeat(2, 3, [](const TickReport& r, const TGameState&) { EXPECT_FALSE(r.line); });
}

} // namespace
