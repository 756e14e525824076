// A tick's report is everything the Next game page draws for it: scripted ticks whose
// outcome no draw can change, each checked against the board the rules leave behind.

#include "clocks.h"
#include "english.h"
#include "game.h"
#include "gameaccess.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::Action;
using game::Game;
using game::GameState;
using game::MatchBoard;
using game::TickReport;

// The board the state shows, the fifth tag's points taken off the score.
MatchBoard boardOf(const GameState& s, std::int32_t ownBonus) {
    MatchBoard b;
    b.minute = s.clock;
    b.phase = s.phase;
    b.ownScore = s.ownScore - ownBonus;
    b.oppScore = s.oppScore;
    b.ownCarrier = s.ownCarrier;
    b.oppCarrier = s.oppCarrier;
    for (int p = 1; p <= game::positions; ++p) {
        b.ownTagged[p] = s.ownTagged[p] != 0;
        b.oppTagged[p] = s.oppTagged[p] != 0;
    }
    return b;
}

struct Scripted {
    const char* name;
    std::function<void(GameState&)> arrange; // the minute, after the kick-off
    std::string line;                        // the commentary the tick brings
    bool ownScored, oppScored, ended;
    std::int32_t ownScore, oppScore; // on the board after the tick
    std::int32_t ownCarrier, oppCarrier;
    std::int32_t bonus = 0; // the fifth tag's points, on the score but not on the board
};

// The third tick of minute 7 of a minute of `kind`, between own `own` and opposing `opp`.
void thirdTick(GameState& s, Action kind, int own, int opp, std::int32_t tacticsEdge) {
    s.clock = 7;
    s.phase = 2;
    s.actionType = kind;
    s.ownActor = own;
    s.oppActor = opp;
    s.tacticsEdge = tacticsEdge; // 20 leaves the stalked no chance to slip away
    s.ownScore = 10;
    s.oppScore = 5;
}

TEST(TickReport, SaysEverythingTheBoardShows) {
    Game g{harness::SteppingClock(1'000'000)};
    const auto& st = g.state();
    const std::string own2 = st.roster[1][2], own3 = st.roster[1][3];
    const std::string opp4 = st.roster[st.opponent][4], opp5 = st.roster[st.opponent][5];
    const std::vector<Scripted> ticks = {
        {"an opposing carrier tagged: he drops the flag",
         [](GameState& s) {
             thirdTick(s, Action::oppStalked, 2, 4, 20);
             s.oppCarrier = 4;
             s.ownCarrier = 1;
         },
         opp4 + " is tagged by " + own2 + ". " + opp4 + " never saw it coming!!!", true, false,
         false, 15, 5, 1, 0},
        {"the own carrier tagged",
         [](GameState& s) {
             thirdTick(s, Action::ownStalked, 3, 4, -20);
             s.ownCarrier = 3;
             s.ownTagged[1] = 1;
         },
         own3 + " is tagged by " + opp4 + ". " + own3 + " never saw it coming!!!", false, true,
         false, 10, 10, 0, 0},
        {"the fifth tag: the match ends, its 20 points in the result only",
         [](GameState& s) {
             thirdTick(s, Action::oppStalked, 2, 5, 20);
             for (int p = 1; p <= 4; ++p) {
                 s.oppTagged[p] = 1;
             }
         },
         opp5 + " is tagged by " + own2 + ". " + opp5 + " never saw it coming!!!", true, false,
         true, 15, 5, 0, 0, 20},
    };
    for (const auto& row : ticks) {
        SCOPED_TRACE(row.name);
        g.stopMatch();
        ASSERT_TRUE(g.startMatch());
        row.arrange(harness::state(g));
        const TickReport r = g.tick();
        ASSERT_TRUE(r.line);
        EXPECT_EQ(harness::english(*r.line), row.line);
        EXPECT_EQ(r.ownScored, row.ownScored);
        EXPECT_EQ(r.oppScored, row.oppScored);
        EXPECT_EQ(r.ended, row.ended);
        EXPECT_EQ(r.board.minute, 7);
        EXPECT_EQ(r.board.phase, 3);
        EXPECT_EQ(r.board.ownScore, row.ownScore);
        EXPECT_EQ(r.board.oppScore, row.oppScore);
        EXPECT_EQ(r.board.ownCarrier, row.ownCarrier);
        EXPECT_EQ(r.board.oppCarrier, row.oppCarrier);
        EXPECT_TRUE(r.board == boardOf(st, row.bonus)) << "the board is the state's";
        if (row.ended) {
            EXPECT_EQ(r.week.ownScore, row.ownScore + row.bonus);
            EXPECT_FALSE(st.matchRunning);
        } else {
            EXPECT_TRUE(r.board == g.board()) << "a refresh now shows the same board";
        }
    }
}

TEST(TickReport, ANewMinuteShowsItsNumberAndItsFirstLine) {
    Game g{harness::SteppingClock(1'000'000)};
    ASSERT_TRUE(g.startMatch());
    for (int tick = 1; tick <= 6 && g.state().matchRunning; ++tick) {
        SCOPED_TRACE(tick);
        const TickReport r = g.tick();
        EXPECT_EQ(r.board.minute, (tick + 2) / 3);
        EXPECT_EQ(r.board.phase, (tick - 1) % 3 + 1);
        if (r.board.phase == 1) {
            ASSERT_TRUE(r.line) << "the first tick of a minute always speaks";
            EXPECT_FALSE(r.line->empty());
        }
        EXPECT_TRUE(r.board == g.board());
    }
}

} // namespace
