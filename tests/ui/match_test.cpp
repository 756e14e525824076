// The live match on the Next game page, driven tick by tick as the timer would, and the
// week's dialogs that follow it.

#include "objectnames.h"
#include "support.h"
#include "trophyroom.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace uiTest;

namespace {

// Reseeds within a match must draw different numbers, so the clock moves on.
class Match : public WindowTest {
protected:
    Match() : WindowTest(steppingClock()) {}

    // Hands out the live state by reference, so a test sets up its situation by writing into the
    // running game. Nothing here refreshes the window.
    game::GameState& arrange() { return harness::state(mainWindow().game()); }
    QTimer* timer() { return get<QTimer>(mainWindow(), objects::matchTimer); }
    bool idle() { return isShown(objects::startButton); }
    // Carrying the flag wins over being tagged: a player who is both reads "got the flag", and one
    // who is neither reads as blank.
    QString statusOf(bool carrier, bool tagged) {
        return carrier ? "got the flag" : tagged ? "tagged" : "";
    }
    // The board shows what the state says, as a tick leaves it.
    void expectBoard() {
        // Positions run from 1 to 5. A carrier is stored as a position, with 0 for nobody, so
        // comparing it with p matches at most one player a side.
        EXPECT_EQ(text(objects::minuteLabel), QString::number(state().clock));
        for (int p = 1; p <= 5; ++p) {
            EXPECT_EQ(text(objects::ownStates[p]),
                      statusOf(state().ownCarrier == p, state().ownTagged[p] != 0));
            EXPECT_EQ(text(objects::oppStates[p]),
                      statusOf(state().oppCarrier == p, state().oppTagged[p] != 0));
        }
    }
    // Ticks until the match is over and its dialogs closed; the number of ticks, or 0
    // when the window never came back to idle.
    int playOut(bool checkBoard = false) {
        // The bound of 60 only keeps a match that never ends from hanging the test; a whole match
        // takes at most 45 ticks. The tick that ends the match also opens the week's dialogs, so
        // callers must queue their answers before calling this.
        for (int tick = 1; tick <= 60; ++tick) {
            mainWindow().tick();
            // This comes before the board check because the last tick settles the week and clears
            // the board, so there is nothing left to compare with the state.
            if (!state().matchRunning) {
                return tick;
            }
            if (checkBoard) {
                expectBoard();
            }
        }
        // The failure is recorded here, so callers that ignore the result still fail. Those that
        // go on to another match assert a result above 0 and stop.
        ADD_FAILURE() << "the match never ended";
        return 0;
    }
};

} // namespace

TEST_F(Match, StartRefusedWhileAPlayerHasNoMarker) {
    // Any position without a marker stops the start, the last as much as the others.
    for (int p = 1; p <= 5; ++p) {
        SCOPED_TRACE(QString("no marker at position %1").arg(p).toStdString());
        // All five markers are written on each pass, which gives back the one taken away on the
        // pass before. With p = 3 the markers are 1, 1, 0, 1, 1, so exactly one position can be
        // the cause of the refusal.
        for (int q = 1; q <= 5; ++q) {
            arrange().player[1][q].marker = q == p ? 0 : 1;
        }
        // The answer is queued before the click, since the box opens during it. That nothing is
        // pending afterwards shows the box really appeared.
        answers().box("At least one of your players got no marker", QMessageBox::Ok,
                      "No marker alert");
        click(objects::startButton);
        EXPECT_EQ(answers().pending(), 0);
        EXPECT_TRUE(isShown(objects::startButton));
        EXPECT_FALSE(timer()->isActive());
        EXPECT_FALSE(state().matchRunning);
        for (const char* hidden :
             {objects::clockPanel, objects::ownScorePanel, objects::oppScorePanel}) {
            EXPECT_FALSE(isShown(hidden)) << hidden;
        }
    }
}

TEST_F(Match, StartShowsTheBoardAndRunsTheTimer) {
    click(objects::startButton);
    EXPECT_FALSE(isShown(objects::startButton));
    for (const char* panel :
         {objects::clockPanel, objects::ownScorePanel, objects::oppScorePanel}) {
        EXPECT_TRUE(isShown(panel)) << panel;
    }
    // The scores start blank, not as "0"; a test that turns a score label into a number has to
    // allow for that.
    EXPECT_EQ(text(objects::ownScoreLabel), "");
    EXPECT_EQ(text(objects::oppScoreLabel), "");
    EXPECT_EQ(text(objects::minuteLabel), "1");
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(timer()->interval(), 500);

    // The speed changes at once, mid-match too, and touches nothing else.
    const struct {
        const char* button;
        int ms;
    } speeds[] = {
        {objects::fastButton, 300}, {objects::slowButton, 800}, {objects::normalButton, 500}};
    // The match starts at 500 ms, and the order 300, 800, 500 makes each click a real change. With
    // normal first, a button that did nothing would pass.
    for (const auto& s : speeds) {
        get<QRadioButton>(mainWindow(), s.button)->click();
        EXPECT_EQ(timer()->interval(), s.ms) << s.button;
        EXPECT_TRUE(timer()->isActive());
        // Still the first minute: a change of speed must not play a tick of its own.
        EXPECT_EQ(state().clock, 1);
    }
}

TEST_F(Match, AWholeMatchEndsWithTheResultDialog) {
    type(objects::teamNameField, "<b>Bold</b> & Co");
    // Opponent and week are kept from before the match, because settling it moves both on to the
    // next week.
    const int opponent = state().opponent;
    const auto week = state().week;
    click(objects::startButton);

    QStringList shown;
    game::GameState during;
    // The callback runs while the dialog is open, inside the tick that ended the match. It is the
    // only moment when the dialog's labels and the final board can both be read.
    answers().dialog(objects::resultDialog, [&](QDialog& d) {
        // A copy, not a reference, so the later comparisons use the scores as they stood behind
        // the dialog.
        during = state();
        for (const char* l : {objects::resultOwnTeam, objects::opponentName, objects::ownScore,
                              objects::opponentScore, objects::resultLine}) {
            shown << uiTest::text(d, l);
        }
        // Behind the dialog the board still shows the match as it ended.
        EXPECT_FALSE(timer()->isActive());
        EXPECT_FALSE(isShown(objects::startButton));
        // The 20 points for tagging the fifth opponent show in the dialog only.
        bool fifthTag = true;
        for (int p = 1; p <= 5; ++p) {
            fifthTag = fifthTag && state().oppTagged[p] != 0;
        }
        // A blank label counts as 0. If the own score is 70 and all five opponents are tagged, the
        // board must read 50; with only four tagged it must read 70.
        EXPECT_EQ(text(objects::ownScoreLabel).isEmpty() ? 0 : text(objects::ownScoreLabel).toInt(),
                  state().ownScore - (fifthTag ? 20 : 0));
    });
    const int ticks = playOut(true);
    EXPECT_GE(ticks, 1);
    // The speeds' tooltips give the same limit: at 500 ms a tick, a minute of 1.5 seconds is 3
    // ticks and a match of 22.5 seconds is 45.
    EXPECT_LE(ticks, 45);
    // Stops here if the dialog's callback never ran, as the indexes below would then be out of
    // range.
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown[0], "<b>Bold</b> & Co");
    EXPECT_EQ(shown[1], QString::fromStdString(state().teamNames[opponent]));
    EXPECT_EQ(shown[2], QString::number(during.ownScore));
    EXPECT_EQ(shown[3], QString::number(during.oppScore));
    EXPECT_FALSE(shown[4].isEmpty());

    // Back to idle for the next week.
    EXPECT_TRUE(isShown(objects::startButton));
    EXPECT_FALSE(timer()->isActive());
    EXPECT_EQ(text(objects::commentaryLine), "");
    EXPECT_EQ(text(objects::ownScoreLabel), "");
    EXPECT_EQ(text(objects::oppScoreLabel), "");
    EXPECT_EQ(text(objects::minuteLabel), "");
    for (const char* hidden :
         {objects::clockPanel, objects::ownScorePanel, objects::oppScorePanel}) {
        EXPECT_FALSE(isShown(hidden)) << hidden;
    }
    for (int p = 1; p <= 5; ++p) {
        // The states are cleared, while the names already belong to the next opponent, which is
        // why they are looked up through the state as it is now.
        EXPECT_EQ(text(objects::ownStates[p]), "");
        EXPECT_EQ(text(objects::oppNames[p]),
                  QString::fromStdString(state().roster[state().opponent][p]));
    }
    EXPECT_EQ(state().week, week + 1);
    EXPECT_EQ(text(objects::weekLabel), QString::number(week + 1));
    EXPECT_EQ(text(objects::cashLabel), QString::number(state().cash));
    // The first match has ended: difficulty and season length are settled for this game.
    EXPECT_FALSE(get<QWidget>(mainWindow(), objects::difficultyPanel)->isEnabled());
    EXPECT_FALSE(get<QWidget>(mainWindow(), objects::seasonLengthPanel)->isEnabled());
    int points = 0;
    for (int i = 1; i <= 10; ++i) {
        points += text(objects::tablePoints[i]).toInt();
        EXPECT_EQ(
            text(objects::tableName[i]),
            QString::fromStdString(mainWindow().game().displayName(state().tableTeam[i]).text));
    }
    EXPECT_GE(points, 4 * 3 + 2) << "four drawn results and the user's match";

    // A second week can start.
    click(objects::startButton);
    EXPECT_TRUE(state().matchRunning);
}

TEST_F(Match, ARefreshBetweenTicksKeepsTheBoard) {
    click(objects::startButton);
    // Play until something is on the board: a score or a player's state.
    auto eventful = [this] {
        for (int p = 1; p <= 5; ++p) {
            if (state().ownTagged[p] || state().oppTagged[p]) {
                return true;
            }
        }
        return state().ownCarrier != 0 || state().oppCarrier != 0;
    };
    // One tick short of the longest match, so that the tick that must open the result dialog is
    // not reached while no answer is queued for it. A match may still end sooner, hence the check
    // that follows.
    for (int tick = 0; tick < 44 && !eventful(); ++tick) {
        mainWindow().tick();
    }
    ASSERT_TRUE(state().matchRunning);
    ASSERT_TRUE(eventful()) << "a whole match without a tag or a flag";

    type(objects::teamNameField, "Foxes"); // refreshes the screen
    for (const char* panel :
         {objects::clockPanel, objects::ownScorePanel, objects::oppScorePanel}) {
        EXPECT_TRUE(isShown(panel)) << panel;
    }
    EXPECT_EQ(text(objects::ownScoreLabel), QString::number(state().ownScore));
    EXPECT_EQ(text(objects::oppScoreLabel), QString::number(state().oppScore));
    expectBoard();
    EXPECT_FALSE(isShown(objects::startButton));

    // Only now is the dialog expected: the match is played to its end, so the refresh must not
    // have kept it from settling.
    answers().dialog(objects::resultDialog);
    playOut();
}

TEST_F(Match, NewGameDuringAMatchTakesItOffTheBoard) {
    click(objects::startButton);
    for (int tick = 0; tick < 4; ++tick) {
        mainWindow().tick();
    }
    ASSERT_TRUE(state().matchRunning);
    answers().box("Are you sure?", QMessageBox::Yes, "New game");
    trigger(objects::newGameAction);
    EXPECT_FALSE(state().matchRunning);
    EXPECT_FALSE(timer()->isActive());
    EXPECT_TRUE(isShown(objects::startButton));
    EXPECT_EQ(text(objects::commentaryLine), "");
    for (const char* hidden :
         {objects::clockPanel, objects::ownScorePanel, objects::oppScorePanel}) {
        EXPECT_FALSE(isShown(hidden)) << hidden;
    }
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(text(objects::ownStates[p]), "");
        EXPECT_EQ(text(objects::oppStates[p]), "");
    }
    // A tick left in the queue finds no match and settles nothing.
    mainWindow().tick();
    // Settling a match moves the week on, so a stray tick that did so would show week 2 here.
    EXPECT_EQ(state().week, 1);
    EXPECT_FALSE(timer()->isActive());
}

TEST_F(Match, AWholeSeasonEndsWithItsDialogAndGoesOn) {
    strongTeam();
    // Each match moves the week on by one: 18 of them lead from week 1 to week 19, the last in
    // which a match is played.
    for (int match = 1; match <= 18; ++match) {
        SCOPED_TRACE(match);
        click(objects::startButton);
        answers().dialog(objects::resultDialog);
        ASSERT_GT(playOut(), 0);
        ASSERT_EQ(text(objects::weekLabel), QString::number(match + 1));
    }
    // The 19th match ends the season of 20 weeks.
    QStringList season;
    // Both answers are queued before the last match, the season's end first, in the order in which
    // the dialogs open.
    answers().dialog(objects::seasonEndDialog, [&season](QDialog& d) {
        for (const char* l : {objects::seasonEndHeadline, objects::seasonEndPlacing,
                              objects::seasonEndPrize, objects::seasonEndFarewell}) {
            season << uiTest::text(d, l);
        }
    });
    answers().dialog(objects::resultDialog);
    click(objects::startButton);
    ASSERT_GT(playOut(), 0);
    // 18 result dialogs from the loop and two from the last match make 20, so the last two sit at
    // indexes 18 and 19.
    ASSERT_EQ(answers().seen.size(), 20);
    EXPECT_EQ(answers().seen[18], objects::seasonEndDialog);
    EXPECT_EQ(answers().seen[19], objects::resultDialog);

    ASSERT_EQ(season.size(), 4);
    EXPECT_EQ(season[0], "Congratulations !!!");
    // Counted from 0, the words are Your, team, ends, 1, season, in, and then the place at index
    // 6. Text that is no number gives 0, which the range check below rejects.
    const auto place = season[1].section(' ', 6, 6).toInt();
    EXPECT_EQ(season[1], QString("Your team ends 1 season in %1 place").arg(place));
    // These must be assertions that stop the test: place is used below as an index into the
    // trophies and into an array of four counters.
    ASSERT_GE(place, 1);
    ASSERT_LE(place, 3) << "a team this strong ends in the top three";
    EXPECT_TRUE(season[2].startsWith("You get $"));
    EXPECT_EQ(season[3], "");
    EXPECT_EQ(state().trophies[place], 1);
    // The empty first entry lets the place, 1 to 3, serve as the index directly.
    const char* counter[] = {"", objects::firstPlaceCount, objects::secondPlaceCount,
                             objects::thirdPlaceCount};
    EXPECT_EQ(uiTest::text(windows.trophyRoom(), counter[place]), "1");

    EXPECT_EQ(text(objects::seasonLabel), "2");
    EXPECT_EQ(text(objects::weekLabel), "1");
    EXPECT_TRUE(isShown(objects::startButton));
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(text(objects::tablePoints[i]), "0");
    }
}

TEST_F(Match, RelegationEndsTheRunAfterItsDialog) {
    // The season's last week, with the user's team hopelessly last.
    arrange().week = arrange().seasonLength - 1;
    for (int i = 1; i <= 10; ++i) {
        // The table is ordered by place and the user's team is number 1, so it has to be looked
        // for wherever it stands.
        arrange().tablePoints[i] = arrange().tableTeam[i] == 1 ? 0 : 100;
    }
    QString heading;
    answers().dialog(objects::seasonEndDialog, [&heading](QDialog& d) {
        heading = uiTest::text(d, objects::seasonEndHeadline);
    });
    click(objects::startButton);
    playOut();
    EXPECT_EQ(heading, "A sad day for your team");
    EXPECT_FALSE(mainWindow().isVisible()) << "the main window closes";
    // Comparing the whole list proves both that the season's dialog came and that nothing came
    // after it.
    EXPECT_EQ(answers().seen, QStringList({objects::seasonEndDialog}))
        << "and no result dialog follows";
    EXPECT_FALSE(timer()->isActive());
}

TEST_F(Match, BankruptcyEndsTheRunAfterItsDialog) {
    // Debt does not stop the match from starting; the books are looked at when the week is
    // settled, so the dialog comes only after the match has been played out.
    arrange().cash = -100000;
    QStringList lines;
    answers().dialog(objects::gameOverDialog, [&lines](QDialog& d) {
        lines << uiTest::text(d, objects::gameOverFirstLine)
              << uiTest::text(d, objects::gameOverSecondLine);
    });
    click(objects::startButton);
    playOut();
    EXPECT_EQ(lines, QStringList({"You got no more cash to manage the team.",
                                  "It sucks, but the game is over!"}));
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_EQ(answers().seen, QStringList({objects::gameOverDialog}));
}

TEST_F(Match, TheClockWaitsWhileAWindowIsOpenOverTheMatch) {
    click(objects::closeOptionsButton);
    click(objects::startButton);
    mainWindow().tick();
    // Starts as true so that the test also fails if the trophy room never opens and the callback
    // never runs.
    bool ticking = true;
    // The timer has to be read while the room is open, because it runs again as soon as the room
    // is closed.
    answers().dialog(objects::trophyRoom, [&](QDialog&) { ticking = timer()->isActive(); });
    click(objects::trophyRoomButton);
    EXPECT_FALSE(ticking) << "no tick may end the match behind the trophy room";
    EXPECT_TRUE(timer()->isActive());

    // "No" to a new game: the match goes on where it was.
    const auto clock = state().clock;
    // The phase is kept as well as the clock: with several ticks to a minute, one stray tick could
    // leave the clock unchanged.
    const auto phase = state().phase;
    answers().box("Are you sure?", QMessageBox::No, "New game");
    trigger(objects::newGameAction);
    EXPECT_TRUE(state().matchRunning);
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(state().clock, clock);
    EXPECT_EQ(state().phase, phase);
}
