// The options panel: opening and closing it, the three options, and the two ways to a
// new game with their confirmations.

#include "objectnames.h"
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
    QGroupBox* levels() { return get<QGroupBox>(mainWindow(), objects::difficultyGroup); }
    QRadioButton* level(int item) {
        return levels()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly)[item];
    }
    // The player clicks the tab of page `index`.
    void clickTab(int index) {
        auto* bar = mainWindow().pages()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    QString current() { return mainWindow().pages()->currentWidget()->objectName(); }
    bool optionsShown() { return isShown(objects::optionsPanel); }
    // The four that the options panel lies over are shown exactly when it is not.
    void expectCovered(bool covered) {
        EXPECT_EQ(optionsShown(), covered);
        for (const char* name : {objects::teamSquadPanel, objects::markerSwapPanel,
                                 objects::favouritePanel, objects::trophyRoomButton}) {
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
        EXPECT_EQ(text(objects::cashLabel), "2000");
        EXPECT_EQ(text(objects::weekLabel), "1");
        EXPECT_EQ(text(objects::seasonLabel), "1");
    }
};

} // namespace

TEST_F(Options, TrophyRoomButtonShowsExactlyWhenTheOptionsAreClosed) {
    expectCovered(true);
    click(objects::closeOptionsButton);
    expectCovered(false);
    EXPECT_EQ(current(), objects::pageTab[1]);

    // "Options" from another page brings the Team page to the front with the panel open...
    clickTab(6);
    EXPECT_EQ(current(), objects::pageTab[7]);
    trigger(objects::optionsAction);
    expectCovered(true);
    EXPECT_EQ(current(), objects::pageTab[1]);
    // ... and closes it again where the player is.
    trigger(objects::optionsAction);
    expectCovered(false);
    EXPECT_EQ(current(), objects::pageTab[1]);

    // A tab the player picks closes the panel; a page brought forward by code does not.
    trigger(objects::optionsAction);
    mainWindow().showPage(get<QWidget>(mainWindow(), objects::pageTab[9]));
    expectCovered(true);
    mainWindow().showPage(get<QWidget>(mainWindow(), objects::pageTab[1]));
    clickTab(7);
    expectCovered(false);
    EXPECT_EQ(current(), objects::pageTab[8]);
}

TEST_F(Options, TeamNameFollowsEveryKeystroke) {
    auto* edit = get<QLineEdit>(mainWindow(), objects::teamNameField);
    edit->clear();
    QTest::keyClicks(edit, "Foxes");
    EXPECT_EQ(state().yourTeamName, "Foxes");
    EXPECT_EQ(text(objects::teamName), "Foxes");
    EXPECT_EQ(state().teamNames[1], "Your team");

    // An empty name is a name too; the roster view still calls team 1 "Your team".
    type(objects::teamNameField, "");
    EXPECT_EQ(text(objects::teamName), "");
    EXPECT_EQ(text(objects::tableName[10]), "");
    clickLabel(objects::tableName[10]);
    EXPECT_EQ(text(objects::rosterTeam), "Your team");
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
    type(objects::teamNameField, "Foxes"); // refreshes, so the disabled options show
    EXPECT_FALSE(get<QWidget>(mainWindow(), objects::difficultyPanel)->isEnabled());
    EXPECT_FALSE(get<QWidget>(mainWindow(), objects::seasonLengthPanel)->isEnabled());
    EXPECT_FALSE(level(0)->isEnabled());
    EXPECT_TRUE(get<QWidget>(mainWindow(), objects::teamNamePanel)->isEnabled());
    get<QRadioButton>(mainWindow(), objects::slowButton)->click();
    EXPECT_EQ(get<QTimer>(mainWindow(), objects::matchTimer)->interval(), 800);
    mainWindow().showPage(get<QWidget>(mainWindow(), objects::pageTab[8]));

    answers().box("Are you sure?", QMessageBox::Yes, "New game");
    trigger(objects::newGameAction);
    expectFreshGame();
    EXPECT_TRUE(get<QWidget>(mainWindow(), objects::difficultyPanel)->isEnabled());
    EXPECT_TRUE(get<QWidget>(mainWindow(), objects::seasonLengthPanel)->isEnabled());
    EXPECT_TRUE(get<QRadioButton>(mainWindow(), objects::normalButton)->isChecked());
    EXPECT_EQ(get<QTimer>(mainWindow(), objects::matchTimer)->interval(), 500);
    EXPECT_EQ(state().yourTeamName, "Foxes") << "the name is kept";
    EXPECT_EQ(text(objects::teamName), "Foxes");
    EXPECT_EQ(current(), objects::pageTab[8]) << "the page in front stays";
    EXPECT_EQ(uiTest::text(windows.trophyRoom(), objects::firstPlaceCount), "0");
    EXPECT_EQ(uiTest::text(windows.trophyRoom(), objects::thirdPlaceCount), "0");
}

TEST_F(Options, NewGameOnNoChangesNothing) {
    moveOn();
    type(objects::teamNameField, "Foxes");
    answers().box("Are you sure?", QMessageBox::No, "New game");
    trigger(objects::newGameAction);
    EXPECT_EQ(state().cash, 12345);
    EXPECT_EQ(state().week, 7);
    EXPECT_FALSE(state().optionsEnabled);
    EXPECT_FALSE(get<QWidget>(mainWindow(), objects::difficultyPanel)->isEnabled());
    EXPECT_FALSE(get<QWidget>(mainWindow(), objects::seasonLengthPanel)->isEnabled());
}
