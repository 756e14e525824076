// The options panel: opening and closing it, the three options, and the two ways to a
// new game with their confirmations.

#include "support.h"
#include "trophyroom.h"
#include "widgetreading.h"
#include "widgets.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace uiTest;

namespace {

class Options : public WindowTest {
protected:
    QGroupBox* levels() { return get<QGroupBox>(mainWindow(), "RadioGroup1"); }
    QRadioButton* level(int item) {
        return levels()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly)[item];
    }
    // The player clicks the tab of page `index`.
    void clickTab(int index) {
        auto* bar = mainWindow().pages()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    QString current() { return mainWindow().pages()->currentWidget()->objectName(); }
    bool optionsShown() { return isShown("optionspanel"); }
    // The four that the options panel lies over are shown exactly when it is not.
    void expectCovered(bool covered) {
        EXPECT_EQ(optionsShown(), covered);
        for (const char* name : {"Panel1", "Panel56", "Panel58", "Button1"}) {
            EXPECT_EQ(isShown(name), !covered) << name;
        }
    }
    // A game that has moved on: to tell a reset from none.
    void moveOn() {
        auto& s = harness::state(mainWindow().game());
        s.cash = 12345;
        s.week = 7;
        s.season = 3;
        s.trophies = {0, 1, 2, 3};
        s.optionsEnabled = false;
    }
    void expectFreshGame() {
        EXPECT_EQ(state().cash, 2000);
        EXPECT_EQ(state().week, 1);
        EXPECT_EQ(state().season, 1);
        EXPECT_EQ(text("lblcash"), "2000");
        EXPECT_EQ(text("weeknumber"), "1");
        EXPECT_EQ(text("lblseason"), "1");
    }
};

} // namespace

TEST_F(Options, TrophyRoomButtonShowsExactlyWhenTheOptionsAreClosed) {
    expectCovered(true);
    click("btnclose");
    expectCovered(false);
    EXPECT_EQ(current(), "TabSheet1");

    // "Options" from another page brings the Team page to the front with the panel open...
    clickTab(6);
    EXPECT_EQ(current(), "TabSheet7");
    trigger("Options");
    expectCovered(true);
    EXPECT_EQ(current(), "TabSheet1");
    // ... and closes it again where the player is.
    trigger("Options");
    expectCovered(false);
    EXPECT_EQ(current(), "TabSheet1");

    // A tab the player picks closes the panel; a page brought forward by code does not.
    trigger("Options");
    mainWindow().showPage(get<QWidget>(mainWindow(), "TabSheet9"));
    expectCovered(true);
    mainWindow().showPage(get<QWidget>(mainWindow(), "TabSheet1"));
    clickTab(7);
    expectCovered(false);
    EXPECT_EQ(current(), "TabSheet8");
}

TEST_F(Options, TeamNameFollowsEveryKeystroke) {
    auto* edit = get<QLineEdit>(mainWindow(), "text");
    edit->clear();
    QTest::keyClicks(edit, "Foxes");
    EXPECT_EQ(state().yourTeamName, "Foxes");
    EXPECT_EQ(text("yteamname"), "Foxes");
    EXPECT_EQ(state().teamNames[1], "Your team");

    // An empty name is a name too; the roster view still calls team 1 "Your team".
    type("text", "");
    EXPECT_EQ(text("yteamname"), "");
    EXPECT_EQ(text("team10"), "");
    clickLabel("team10");
    EXPECT_EQ(text("currentteam"), "Your team");
}

TEST_F(Options, DifficultyChangeStartsANewGameOnYes) {
    moveOn();
    harness::state(mainWindow().game()).optionsEnabled = true;
    answers().box("This will start a new game. Go ahead?", QMessageBox::Yes, "Warning");
    level(0)->click(); // "Easy"
    EXPECT_EQ(state().difficulty, 2);
    expectFreshGame();
    EXPECT_EQ(harness::checkedItem(levels()), 0);
    EXPECT_EQ(state().seasonLength, 20) << "the season length is kept";

    // Back to the level in force: nothing is asked.
    level(0)->click();
    EXPECT_EQ(answers().seen.size(), 1);
}

TEST_F(Options, DifficultyStaysOnNo) {
    moveOn();
    harness::state(mainWindow().game()).optionsEnabled = true;
    answers().box("This will start a new game. Go ahead?", QMessageBox::No, "Warning");
    level(4)->click(); // "Impossible"
    EXPECT_EQ(state().difficulty, 4);
    EXPECT_EQ(state().cash, 12345);
    EXPECT_EQ(state().week, 7);
    // The group shows the level in force again.
    EXPECT_EQ(harness::checkedItem(levels()), 1);
}

TEST_F(Options, NewGameOnYesResetsTheGameAndTheWindow) {
    moveOn();
    type("text", "Foxes"); // refreshes, so the disabled options show
    EXPECT_FALSE(get<QWidget>(mainWindow(), "Panel59")->isEnabled());
    EXPECT_FALSE(get<QWidget>(mainWindow(), "Panel61")->isEnabled());
    EXPECT_FALSE(level(0)->isEnabled());
    EXPECT_TRUE(get<QWidget>(mainWindow(), "Panel62")->isEnabled());
    get<QRadioButton>(mainWindow(), "slowaction")->click();
    EXPECT_EQ(get<QTimer>(mainWindow(), "Timer1")->interval(), 800);
    mainWindow().showPage(get<QWidget>(mainWindow(), "TabSheet8"));

    answers().box("Are you sure?", QMessageBox::Yes, "New game");
    trigger("Newgame1");
    expectFreshGame();
    EXPECT_TRUE(get<QWidget>(mainWindow(), "Panel59")->isEnabled());
    EXPECT_TRUE(get<QWidget>(mainWindow(), "Panel61")->isEnabled());
    EXPECT_TRUE(get<QRadioButton>(mainWindow(), "normalaction")->isChecked());
    EXPECT_EQ(get<QTimer>(mainWindow(), "Timer1")->interval(), 500);
    EXPECT_EQ(state().yourTeamName, "Foxes") << "the name is kept";
    EXPECT_EQ(text("yteamname"), "Foxes");
    EXPECT_EQ(current(), "TabSheet8") << "the page in front stays";
    EXPECT_EQ(uiTest::text(windows.trophyRoom(), "ft"), "0");
    EXPECT_EQ(uiTest::text(windows.trophyRoom(), "tt"), "0");
}

TEST_F(Options, NewGameOnNoChangesNothing) {
    moveOn();
    type("text", "Foxes");
    answers().box("Are you sure?", QMessageBox::No, "New game");
    trigger("Newgame1");
    EXPECT_EQ(state().cash, 12345);
    EXPECT_EQ(state().week, 7);
    EXPECT_FALSE(state().optionsEnabled);
    EXPECT_FALSE(get<QWidget>(mainWindow(), "Panel59")->isEnabled());
    EXPECT_FALSE(get<QWidget>(mainWindow(), "Panel61")->isEnabled());
}
