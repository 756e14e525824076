// What the main window shows behind each of the week's dialogs, read while the dialog is
// open: the header, the training pool and the match board as the settlement has shown them
// by that dialog's moment; and, once the last dialog is closed, the settled week.

#include "objectnames.h"
#include "support.h"

#include <QTimer>

using namespace uiTest;

namespace {

// The labels a player sees around a dialog of the week.
struct Behind {
    QString ownScoreLabel, oppScoreLabel, clockLabel;
    QStringList statuses; // ystatus1..5, then ostatus1..5
    bool clock = false, ownPanel = false, oppPanel = false;
    QString cashLabel, weekLabel, seasonLabel, poolLabel;
};

void expectSame(const Behind& seen, const Behind& want) {
    EXPECT_EQ(seen.ownScoreLabel, want.ownScoreLabel);
    EXPECT_EQ(seen.oppScoreLabel, want.oppScoreLabel);
    EXPECT_EQ(seen.clockLabel, want.clockLabel);
    EXPECT_EQ(seen.statuses, want.statuses);
    EXPECT_EQ(seen.clock, want.clock) << objects::clockPanel;
    EXPECT_EQ(seen.ownPanel, want.ownPanel) << objects::ownScorePanel;
    EXPECT_EQ(seen.oppPanel, want.oppPanel) << objects::oppScorePanel;
    EXPECT_EQ(seen.cashLabel, want.cashLabel);
    EXPECT_EQ(seen.weekLabel, want.weekLabel);
    EXPECT_EQ(seen.seasonLabel, want.seasonLabel);
    EXPECT_EQ(seen.poolLabel, want.poolLabel);
}

QStringList noStatuses() {
    return QStringList(10, QString());
}

// The ten statuses with the given own and opposing positions tagged.
QStringList tagged(std::initializer_list<int> own, std::initializer_list<int> opp) {
    QStringList out = noStatuses();
    for (int p : own) {
        out[p - 1] = "tagged";
    }
    for (int p : opp) {
        out[4 + p] = "tagged";
    }
    return out;
}

QString n(std::int64_t v) {
    return QString::number(v);
}

class WeekDialogs : public WindowTest {
protected:
    WeekDialogs() : WindowTest(steppingClock()) {}

    Behind behind() {
        Behind b;
        b.ownScoreLabel = text(objects::ownScoreLabel);
        b.oppScoreLabel = text(objects::oppScoreLabel);
        b.clockLabel = text(objects::minuteLabel);
        for (const char* side : {"ystatus", "ostatus"}) {
            for (int p = 1; p <= 5; ++p) {
                b.statuses << text(QString("%1%2").arg(side).arg(p));
            }
        }
        b.clock = isShown(objects::clockPanel);
        b.ownPanel = isShown(objects::ownScorePanel);
        b.oppPanel = isShown(objects::oppScorePanel);
        b.cashLabel = text(objects::cashLabel);
        b.weekLabel = text(objects::weekLabel);
        b.seasonLabel = text(objects::seasonLabel);
        b.poolLabel = text(objects::poolPoints);
        return b;
    }
    // Reads the labels behind the dialog of class `className` while it is open.
    void readBehind(const QString& className, Behind& into) {
        answers().dialog(className, [this, &into](QDialog&) { into = behind(); });
    }

    // A club that trains hard from a full pool and books nothing else, so the pool and the
    // cash shown at each moment differ from the settled week's.
    void hardTraining() {
        arrange().trainingPointPool = 40;
        arrange().coachShooting = 90;
        arrange().coachTactics = 90;
        mainWindow().game().setShootingLevel(3);
        mainWindow().game().setTacticsLevel(3);
        mainWindow().paint();
    }
    void lastWeek() { arrange().week = arrange().seasonLength - 1; }
    // The user's team at `place`, the others far apart, so no result of the week moves it.
    void place(int where) {
        std::vector<int> order{2, 3, 4, 5, 6, 7, 8, 9, 10};
        order.insert(order.begin() + (where - 1), 1);
        for (int i = 1; i <= 10; ++i) {
            arrange().tableTeam[i] = order[static_cast<std::size_t>(i - 1)];
            arrange().tablePoints[i] = (11 - i) * 100;
        }
    }

    // A match in its last minute: the score and the tags as given, on the board as a
    // refresh between ticks shows them, and the next tick the last of the match.
    void lastMinute(int own, int opp, std::initializer_list<int> ownTags,
                    std::initializer_list<int> oppTags) {
        click(objects::startButton);
        uiTest::get<QTimer>(mainWindow(), objects::matchTimer)
            ->stop(); // the ticks come from the test
        arrange().ownScore = own;
        arrange().oppScore = opp;
        for (int p : ownTags) {
            arrange().ownTagged[p] = 1;
        }
        for (int p : oppTags) {
            arrange().oppTagged[p] = 1;
        }
        arrange().clock = 15;
        arrange().phase = 2;
        arrange().ownActor = 5;
        arrange().oppActor = 5;
        arrange().actionType =
            game::Action::ownFlagRun; // a run for the flag: nothing more happens in its last tick
        mainWindow().refreshScreen();
    }
    // The opponent's fifth player is stalked in the next tick, with no chance to escape.
    void fifthTagNext() {
        arrange().clock = 9;
        arrange().actionType = game::Action::oppStalked;
        arrange().tacticsEdge = 20;
        mainWindow().refreshScreen();
    }
    void lastTick() {
        mainWindow().tick();
        ASSERT_FALSE(state().matchRunning) << "the match did not end";
    }

    // After the week's last dialog: the match off the board and the settled week shown.
    void expectSettled() {
        expectSame(behind(), {"", "", "", noStatuses(), false, false, false, n(state().cash),
                              n(state().week), n(state().season), n(state().trainingPointPool)});
        EXPECT_TRUE(isShown(objects::startButton));
    }
};

TEST_F(WeekDialogs, AnOrdinaryWeeksResultComesBeforeTheTrainingIsShown) {
    hardTraining();
    const auto week = state().week;
    lastMinute(30, 15, {3}, {2});
    Behind result;
    readBehind(objects::resultDialog, result);
    lastTick();
    ASSERT_LT(state().trainingPointPool, 40) << "the players trained on the pool";
    expectSame(result, {"30", "15", "15", tagged({3}, {2}), true, true, true, n(state().cash),
                        n(week + 1), "1", "40"});
    expectSettled();
}

// The pages' values that only a screen refresh writes: the shop's prices, the squad's
// trained values, the table's points. Behind the result dialog they are still last week's;
// the refresh after it shows the new ones.
TEST_F(WeekDialogs, ThePagesShowTheWeeksNewValuesOnlyAfterTheResult) {
    hardTraining();
    // By name where the label has one, else by what a reader hears it as.
    const QStringList labels{objects::markerPrice[11], objects::orbPrice[5],
                             objects::shootingLabel[1], objects::tacticsLabel[1],
                             objects::tablePoints[1]};
    const QStringList spoken{"Your team strength", "Opponent's team strength", "League points"};
    const auto shown = [&] {
        QStringList out;
        for (const auto& l : labels) {
            out << text(l);
        }
        for (auto* l : mainWindow().findChildren<QLabel*>()) {
            if (spoken.contains(l->accessibleName())) {
                out << l->accessibleName() + ": " + l->text();
            }
        }
        return out;
    };
    const QStringList before = shown();
    lastMinute(30, 15, {3}, {2});
    ASSERT_EQ(shown(), before) << "the match itself changes none of them";
    QStringList behindResult;
    answers().dialog(objects::resultDialog, [&](QDialog&) { behindResult = shown(); });
    lastTick();
    EXPECT_EQ(behindResult, before);
    // And after it the week is there: new prices, the trained squad, the points won.
    const QStringList after = shown();
    EXPECT_EQ(after[0], "Price: $" + n(state().markerPrice[11]));
    EXPECT_EQ(after[1], "Price:  $" + n(state().orbPrice[5]));
    EXPECT_EQ(after[2], n(state().player[1][1].shooting));
    EXPECT_EQ(after[4], n(state().tablePoints[1]));
    EXPECT_TRUE(after.contains("Your team strength: " + n(mainWindow().game().teamStrength(1))));
    EXPECT_NE(after, before);
}

TEST_F(WeekDialogs, TheSeasonEndComesOnTheClearedBoardBeforeTheWeeksMoney) {
    hardTraining();
    lastWeek();
    place(1);
    const auto length = state().seasonLength;
    lastMinute(30, 15, {3}, {2});
    Behind seasonEnd, result;
    readBehind(objects::seasonEndDialog, seasonEnd);
    readBehind(objects::resultDialog, result);
    lastTick();
    ASSERT_EQ(answers().seen, QStringList({objects::seasonEndDialog, objects::resultDialog}));
    ASSERT_GT(mainWindow().game().trainingCost(), 0);
    // The prize is on the cash, the week's training not yet; the old season still stands.
    expectSame(seasonEnd,
               {"0", "0", "", noStatuses(), false, false, false,
                n(state().cash + mainWindow().game().trainingCost()), n(length), "1", "40"});
    expectSame(result,
               {"0", "0", "", noStatuses(), false, false, false, n(state().cash), "1", "2", "40"});
    expectSettled();
    EXPECT_EQ(text(objects::seasonLabel), "2");
}

TEST_F(WeekDialogs, TheFifthTagsTwentyPointsAreInTheResultDialogOnly) {
    lastMinute(20, 5, {}, {1, 2, 3, 4});
    fifthTagNext();
    Behind result;
    QString ownScoreText;
    answers().dialog(objects::resultDialog, [&](QDialog& d) {
        result = behind();
        ownScoreText = uiTest::text(d, objects::ownScore);
    });
    const auto week = state().week;
    const auto pool = state().trainingPointPool;
    lastTick();
    EXPECT_EQ(ownScoreText, "45");
    expectSame(result, {"25", "5", "9", tagged({}, {1, 2, 3, 4, 5}), true, true, true,
                        n(state().cash), n(week + 1), "1", n(pool)});
    expectSettled();
}

TEST_F(WeekDialogs, TheGameOverShowsTheCashThatEndedTheRun) {
    struct Case {
        const char* name;
        bool seasonEnd;
    };
    for (const Case c : {Case{"bankrupt", false}, Case{"bankrupt at the season's end", true}}) {
        SCOPED_TRACE(c.name);
        if (c.seasonEnd) {
            windows.show(); // the first case closed the window
            answers().box("Are you sure?", QMessageBox::Yes, "New game");
            trigger(objects::newGameAction);
            lastWeek();
            place(5);
        }
        hardTraining();
        arrange().cash = -100000;
        mainWindow().paintHeader();
        const auto week = state().week;
        lastMinute(10, 25, {1}, {});
        Behind seasonEnd, gameOver;
        if (c.seasonEnd) {
            readBehind(objects::seasonEndDialog, seasonEnd);
        }
        readBehind(objects::gameOverDialog, gameOver);
        lastTick();
        EXPECT_FALSE(mainWindow().isVisible()) << "the run is over";
        if (c.seasonEnd) {
            expectSame(gameOver, {"0", "0", "", noStatuses(), false, false, false, n(state().cash),
                                  "1", "2", "40"});
        } else {
            expectSame(gameOver, {"10", "25", "15", tagged({1}, {}), true, true, true,
                                  n(state().cash), n(week + 1), "1", "40"});
        }
        // The window closes on the settled week's header and pool.
        EXPECT_EQ(text(objects::cashLabel), n(state().cash));
        EXPECT_EQ(text(objects::weekLabel), n(state().week));
        EXPECT_EQ(text(objects::poolPoints), n(state().trainingPointPool));
        answers().seen.clear();
    }
}

TEST_F(WeekDialogs, ARelegationShowsItsDialogOnTheClearedBoardOfTheLastWeek) {
    hardTraining();
    lastWeek();
    place(10);
    const auto length = state().seasonLength;
    const auto cashBefore = state().cash;
    lastMinute(0, 0, {}, {});
    Behind seasonEnd;
    readBehind(objects::seasonEndDialog, seasonEnd);
    lastTick();
    EXPECT_FALSE(mainWindow().isVisible());
    const auto paid = state().cash - cashBefore;
    EXPECT_TRUE(paid >= 100 && paid <= 199) << "a tie pays " << paid << ", and nothing else";
    expectSame(seasonEnd, {"0", "0", "", noStatuses(), false, false, false, n(state().cash),
                           n(length), "1", "40"});
}

} // namespace
