// The end of a run: the box that ends it offers the run's season history while the main
// window still shows the end; and the history, right after a season's end, opens on the
// season just played.

#include "objectnames.h"
#include "seasonhistory.h"
#include "support.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

using namespace uiTest;

namespace {

// Sets up the last week of a season or a ruined budget, plays one match to its end, and looks at
// the dialogs that follow. Answers to those dialogs have to be queued before playOut(), because
// they come up while it is still running. What a handler sees is kept in locals of the test and
// checked once playOut() has returned. The helpers write to the state directly, so each test
// arranges it before the match starts.
class RunEnd : public WindowTest {
protected:
    // The week is derived from seasonLength, so a test that wants another length has to set it
    // first: a length of 4 gives week 3.
    void lastWeekOfTheSeason() {
        arrange().cash = 50'000;
        arrange().week = arrange().seasonLength - 1;
    }
    // Table rows are not team numbers, so team 1 is looked up through tableTeam. It gets 0 points
    // and the other rows 100, which puts it last whichever row it stands in.
    void lastOfTheTable() {
        for (int i = 1; i <= 10; ++i) {
            arrange().tablePoints[i] = arrange().tableTeam[i] == 1 ? 0 : 100;
        }
    }
    // The match ends and the week is settled, as after the last tick.
    void playOut() {
        click(objects::startButton);
        // With the timer stopped, no tick of its own can mix with the jump. skipToEnd() finishes
        // the match in the game, and showTicks() passes the outcome to the window.
        uiTest::get<QTimer>(mainWindow(), objects::matchTimer)->stop();
        mainWindow().showTicks(mainWindow().game().skipToEnd());
    }
};

struct Ending {
    const char* name;
    const char* box;
    bool bankrupt;
};

TEST_F(RunEnd, TheBoxThatEndsTheRunOpensTheHistoryBeforeTheWindowCloses) {
    for (const Ending ending : {Ending{"relegated", objects::seasonEndDialog, false},
                                Ending{"bankrupt", objects::gameOverDialog, true}}) {
        SCOPED_TRACE(ending.name);
        // Drops what the previous pass left queued. The confirmation is queued before the trigger,
        // since the new game asks for it at once.
        answers().clear();
        answers().box("Are you sure?", QMessageBox::Yes);
        trigger(objects::newGameAction);
        ASSERT_TRUE(activate());
        if (ending.bankrupt) {
            arrange().cash = -100000;
            arrange().labLevel = 0; // no lab, so no theft spares the books
        } else {
            lastWeekOfTheSeason();
            lastOfTheTable();
        }
        // The starting values all fail the checks below, so a handler or timer that never runs
        // cannot pass unnoticed.
        QString opened;
        bool windowShown = false;
        int rows = -1;
        answers().dialog(ending.box, [&](QDialog& box) {
            auto* history = box.findChild<QPushButton*>(objects::runHistoryButton);
            ASSERT_NE(history, nullptr);
            ASSERT_TRUE(history->isVisible());
            // The history is modal over the box; it is looked at and closed by hand.
            QTimer::singleShot(50, [&] {
                QWidget* w = QApplication::activeModalWidget();
                opened = w ? w->objectName() : QString();
                windowShown = mainWindow().isVisible();
                // Without a modal window or a list in it, rows stays at -1 and the check for at
                // least one row fails.
                if (auto* list = w ? w->findChild<QTreeWidget*>(objects::historyList) : nullptr) {
                    rows = list->topLevelItemCount();
                }
                if (auto* d = qobject_cast<QDialog*>(w)) {
                    d->accept();
                }
            });
            // This click does not return until the modal history closes, so the timer that
            // inspects and accepts it has to be armed beforehand.
            history->click();
        });
        playOut();
        EXPECT_EQ(opened, objects::seasonHistory);
        EXPECT_TRUE(windowShown) << "the end is seen before the window closes";
        EXPECT_GE(rows, 1) << "the history holds the week that ended the run";
        EXPECT_FALSE(mainWindow().isVisible()) << "then the run ends";
        // The run's end has hidden the window, and the next pass needs it visible again to
        // activate it.
        mainWindow().show();
    }
}

TEST_F(RunEnd, TheSeasonEndOffersNoHistoryWhenTheRunGoesOn) {
    lastWeekOfTheSeason();
    bool offered = true;
    answers().dialog(objects::seasonEndDialog, [&offered](QDialog& box) {
        // The button exists in the box even when it is not offered, so visibility is what counts.
        // It is read while the box is open, and the flag starts as true so that a box that never
        // opens fails the test.
        offered = box.findChild<QPushButton*>(objects::runHistoryButton)->isVisible();
    });
    answers().dialog(objects::resultDialog);
    playOut();
    ASSERT_TRUE(mainWindow().isVisible());
    EXPECT_FALSE(offered);
}

TEST_F(RunEnd, TheHistoryOpensOnTheSeasonJustPlayedUntilTheNextHasAMatch) {
    arrange().seasonLength = 4;
    lastWeekOfTheSeason();
    answers().dialog(objects::seasonEndDialog);
    answers().dialog(objects::resultDialog);
    playOut();
    ASSERT_EQ(state().season, 2);
    {
        // The scope destroys this history before the next match. A second one is built afterwards,
        // because the test is about the season a history opens on.
        const ui::SeasonHistory history(mainWindow().game(), &mainWindow());
        EXPECT_EQ(history.season(), 1) << "the new season has no match yet";
        EXPECT_EQ(history.seasons(), (std::vector<std::int32_t>{1, 2})) << "yet it is on offer";
    }
    answers().dialog(objects::resultDialog);
    playOut();
    const ui::SeasonHistory history(mainWindow().game(), &mainWindow());
    EXPECT_EQ(history.season(), 2);
}

} // namespace
