// The live match on the Next game page, driven tick by tick as the timer would, and the
// week's dialogs that follow it.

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

    game::GameState& arrange() { return harness::state(mainWindow().game()); }
    QTimer* timer() { return get<QTimer>(mainWindow(), "Timer1"); }
    bool idle() { return isShown("Start"); }
    QString statusOf(bool carrier, bool tagged) {
        return carrier ? "got the flag" : tagged ? "tagged" : "";
    }
    // The board shows what the state says, as a tick leaves it.
    void expectBoard() {
        EXPECT_EQ(text("lbltime"), QString::number(state().clock));
        for (int p = 1; p <= 5; ++p) {
            EXPECT_EQ(text(QString("ystatus%1").arg(p)),
                      statusOf(state().ownCarrier == p, state().ownTagged[p] != 0));
            EXPECT_EQ(text(QString("ostatus%1").arg(p)),
                      statusOf(state().oppCarrier == p, state().oppTagged[p] != 0));
        }
    }
    // Ticks until the match is over and its dialogs closed; the number of ticks, or 0
    // when the window never came back to idle.
    int playOut(bool checkBoard = false) {
        for (int tick = 1; tick <= 60; ++tick) {
            mainWindow().tick();
            if (!state().matchRunning) {
                return tick;
            }
            if (checkBoard) {
                expectBoard();
            }
        }
        ADD_FAILURE() << "the match never ended";
        return 0;
    }
};

} // namespace

TEST_F(Match, StartRefusedWhileAPlayerHasNoMarker) {
    // Any position without a marker stops the start, the last as much as the others.
    for (int p = 1; p <= 5; ++p) {
        SCOPED_TRACE(QString("no marker at position %1").arg(p).toStdString());
        for (int q = 1; q <= 5; ++q) {
            arrange().player[1][q].marker = q == p ? 0 : 1;
        }
        answers().box("At least one of your players got no marker", QMessageBox::Ok,
                      "No marker alert");
        click("Start");
        EXPECT_EQ(answers().pending(), 0);
        EXPECT_TRUE(isShown("Start"));
        EXPECT_FALSE(timer()->isActive());
        EXPECT_FALSE(state().matchRunning);
        for (const char* hidden : {"Panel39", "Panel40", "Panel41"}) {
            EXPECT_FALSE(isShown(hidden)) << hidden;
        }
    }
}

TEST_F(Match, StartShowsTheBoardAndRunsTheTimer) {
    click("Start");
    EXPECT_FALSE(isShown("Start"));
    for (const char* panel : {"Panel39", "Panel40", "Panel41"}) {
        EXPECT_TRUE(isShown(panel)) << panel;
    }
    EXPECT_EQ(text("yscore"), "");
    EXPECT_EQ(text("oscore"), "");
    EXPECT_EQ(text("lbltime"), "1");
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(timer()->interval(), 500);

    // The speed changes at once, mid-match too, and touches nothing else.
    const struct {
        const char* button;
        int ms;
    } speeds[] = {{"fastaction", 300}, {"slowaction", 800}, {"normalaction", 500}};
    for (const auto& s : speeds) {
        get<QRadioButton>(mainWindow(), s.button)->click();
        EXPECT_EQ(timer()->interval(), s.ms) << s.button;
        EXPECT_TRUE(timer()->isActive());
        EXPECT_EQ(state().clock, 1);
    }
}

TEST_F(Match, AWholeMatchEndsWithTheResultDialog) {
    type("text", "<b>Bold</b> & Co");
    const int opponent = state().opponent;
    const auto week = state().week;
    click("Start");

    QStringList shown;
    game::GameState during;
    answers().dialog("Tresults", [&](QDialog& d) {
        during = state();
        for (const char* l : {"yourteam", "opponentteam", "yoscore", "opscore", "lblresult"}) {
            shown << uiTest::text(d, l);
        }
        // Behind the dialog the board still shows the match as it ended.
        EXPECT_FALSE(timer()->isActive());
        EXPECT_FALSE(isShown("Start"));
        // The 20 points for tagging the fifth opponent show in the dialog only.
        bool fifthTag = true;
        for (int p = 1; p <= 5; ++p) {
            fifthTag = fifthTag && state().oppTagged[p] != 0;
        }
        EXPECT_EQ(text("yscore").isEmpty() ? 0 : text("yscore").toInt(),
                  state().ownScore - (fifthTag ? 20 : 0));
    });
    const int ticks = playOut(true);
    EXPECT_GE(ticks, 1);
    EXPECT_LE(ticks, 45);
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown[0], "<b>Bold</b> & Co");
    EXPECT_EQ(shown[1], QString::fromStdString(state().teamNames[opponent]));
    EXPECT_EQ(shown[2], QString::number(during.ownScore));
    EXPECT_EQ(shown[3], QString::number(during.oppScore));
    EXPECT_FALSE(shown[4].isEmpty());

    // Back to idle for the next week.
    EXPECT_TRUE(isShown("Start"));
    EXPECT_FALSE(timer()->isActive());
    EXPECT_EQ(text("action1"), "");
    EXPECT_EQ(text("yscore"), "");
    EXPECT_EQ(text("oscore"), "");
    EXPECT_EQ(text("lbltime"), "");
    for (const char* hidden : {"Panel39", "Panel40", "Panel41"}) {
        EXPECT_FALSE(isShown(hidden)) << hidden;
    }
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(text(QString("ystatus%1").arg(p)), "");
        EXPECT_EQ(text(QString("opponent%1").arg(p)),
                  QString::fromStdString(state().roster[state().opponent][p]));
    }
    EXPECT_EQ(state().week, week + 1);
    EXPECT_EQ(text("weeknumber"), QString::number(week + 1));
    EXPECT_EQ(text("lblcash"), QString::number(state().cash));
    // The first match has ended: difficulty and season length are settled for this game.
    EXPECT_FALSE(get<QWidget>(mainWindow(), "Panel59")->isEnabled());
    EXPECT_FALSE(get<QWidget>(mainWindow(), "Panel61")->isEnabled());
    int points = 0;
    for (int i = 1; i <= 10; ++i) {
        points += text(QString("teampoints%1").arg(i)).toInt();
        EXPECT_EQ(
            text(QString("team%1").arg(i)),
            QString::fromStdString(mainWindow().game().displayName(state().tableTeam[i]).text));
    }
    EXPECT_GE(points, 4 * 3 + 2) << "four drawn results and the user's match";

    // A second week can start.
    click("Start");
    EXPECT_TRUE(state().matchRunning);
}

TEST_F(Match, ARefreshBetweenTicksKeepsTheBoard) {
    click("Start");
    // Play until something is on the board: a score or a player's state.
    auto eventful = [this] {
        for (int p = 1; p <= 5; ++p) {
            if (state().ownTagged[p] || state().oppTagged[p]) {
                return true;
            }
        }
        return state().ownCarrier != 0 || state().oppCarrier != 0;
    };
    for (int tick = 0; tick < 44 && !eventful(); ++tick) {
        mainWindow().tick();
    }
    ASSERT_TRUE(state().matchRunning);
    ASSERT_TRUE(eventful()) << "a whole match without a tag or a flag";

    type("text", "Foxes"); // refreshes the screen
    for (const char* panel : {"Panel39", "Panel40", "Panel41"}) {
        EXPECT_TRUE(isShown(panel)) << panel;
    }
    EXPECT_EQ(text("yscore"), QString::number(state().ownScore));
    EXPECT_EQ(text("oscore"), QString::number(state().oppScore));
    expectBoard();
    EXPECT_FALSE(isShown("Start"));

    answers().dialog("Tresults");
    playOut();
}

TEST_F(Match, NewGameDuringAMatchTakesItOffTheBoard) {
    click("Start");
    for (int tick = 0; tick < 4; ++tick) {
        mainWindow().tick();
    }
    ASSERT_TRUE(state().matchRunning);
    answers().box("Are you sure?", QMessageBox::Yes, "New game");
    trigger("Newgame1");
    EXPECT_FALSE(state().matchRunning);
    EXPECT_FALSE(timer()->isActive());
    EXPECT_TRUE(isShown("Start"));
    EXPECT_EQ(text("action1"), "");
    for (const char* hidden : {"Panel39", "Panel40", "Panel41"}) {
        EXPECT_FALSE(isShown(hidden)) << hidden;
    }
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(text(QString("ystatus%1").arg(p)), "");
        EXPECT_EQ(text(QString("ostatus%1").arg(p)), "");
    }
    // A tick left in the queue finds no match and settles nothing.
    mainWindow().tick();
    EXPECT_EQ(state().week, 1);
    EXPECT_FALSE(timer()->isActive());
}

TEST_F(Match, AWholeSeasonEndsWithItsDialogAndGoesOn) {
    strongTeam();
    for (int match = 1; match <= 18; ++match) {
        SCOPED_TRACE(match);
        click("Start");
        answers().dialog("Tresults");
        ASSERT_GT(playOut(), 0);
        ASSERT_EQ(text("weeknumber"), QString::number(match + 1));
    }
    // The 19th match ends the season of 20 weeks.
    QStringList season;
    answers().dialog("Tendseason", [&season](QDialog& d) {
        for (const char* l : {"congrat", "result", "money", "Label1"}) {
            season << uiTest::text(d, l);
        }
    });
    answers().dialog("Tresults");
    click("Start");
    ASSERT_GT(playOut(), 0);
    ASSERT_EQ(answers().seen.size(), 20);
    EXPECT_EQ(answers().seen[18], "Tendseason");
    EXPECT_EQ(answers().seen[19], "Tresults");

    ASSERT_EQ(season.size(), 4);
    EXPECT_EQ(season[0], "Congratulations !!!");
    const auto place = season[1].section(' ', 6, 6).toInt();
    EXPECT_EQ(season[1], QString("Your team ends 1 season in %1 place").arg(place));
    ASSERT_GE(place, 1);
    ASSERT_LE(place, 3) << "a team this strong ends in the top three";
    EXPECT_TRUE(season[2].startsWith("You get $"));
    EXPECT_EQ(season[3], "");
    EXPECT_EQ(state().trophies[place], 1);
    const char* counter[] = {"", "ft", "st", "tt"};
    EXPECT_EQ(uiTest::text(windows.trophyRoom(), counter[place]), "1");

    EXPECT_EQ(text("lblseason"), "2");
    EXPECT_EQ(text("weeknumber"), "1");
    EXPECT_TRUE(isShown("Start"));
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(text(QString("teampoints%1").arg(i)), "0");
    }
}

TEST_F(Match, RelegationEndsTheRunAfterItsDialog) {
    // The season's last week, with the user's team hopelessly last.
    arrange().week = arrange().seasonLength - 1;
    for (int i = 1; i <= 10; ++i) {
        arrange().tablePoints[i] = arrange().tableTeam[i] == 1 ? 0 : 100;
    }
    QString heading;
    answers().dialog("Tendseason",
                     [&heading](QDialog& d) { heading = uiTest::text(d, "congrat"); });
    click("Start");
    playOut();
    EXPECT_EQ(heading, "A sad day for your team");
    EXPECT_FALSE(mainWindow().isVisible()) << "the main window closes";
    EXPECT_EQ(answers().seen, QStringList({"Tendseason"})) << "and no result dialog follows";
    EXPECT_FALSE(timer()->isActive());
}

TEST_F(Match, BankruptcyEndsTheRunAfterItsDialog) {
    arrange().cash = -100000;
    QStringList lines;
    answers().dialog("TForm5", [&lines](QDialog& d) {
        lines << uiTest::text(d, "Label1") << uiTest::text(d, "Label2");
    });
    click("Start");
    playOut();
    EXPECT_EQ(lines, QStringList({"You got no more cash to manage the team.",
                                  "It sucks, but the game is over!"}));
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_EQ(answers().seen, QStringList({"TForm5"}));
}

TEST_F(Match, TheClockWaitsWhileAWindowIsOpenOverTheMatch) {
    click("btnclose");
    click("Start");
    mainWindow().tick();
    bool ticking = true;
    answers().dialog("TForm4", [&](QDialog&) { ticking = timer()->isActive(); });
    click("Button1");
    EXPECT_FALSE(ticking) << "no tick may end the match behind the trophy room";
    EXPECT_TRUE(timer()->isActive());

    // "No" to a new game: the match goes on where it was.
    const auto clock = state().clock;
    const auto phase = state().phase;
    answers().box("Are you sure?", QMessageBox::No, "New game");
    trigger("Newgame1");
    EXPECT_TRUE(state().matchRunning);
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(state().clock, clock);
    EXPECT_EQ(state().phase, phase);
}
