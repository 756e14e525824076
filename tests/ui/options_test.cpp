// The options panel: opening and closing it, the three options, and the two ways to a
// new game with their confirmations.

#include "support.h"
#include "trophyroom.h"
#include "widgets.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace uitest;

namespace {

class Options : public WindowTest {
protected:
    QGroupBox* levels() { return get<QGroupBox>(form(), "RadioGroup1"); }
    QRadioButton* level(int item) {
        return levels()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly)[item];
    }
    // The player clicks the tab of page `index`.
    void clicktab(int index) {
        auto* bar = form().pages()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    QString current() { return form().pages()->currentWidget()->objectName(); }
    bool optionsshown() { return isshown("optionspanel"); }
    // The four that the options panel lies over are shown exactly when it is not.
    void expectcovered(bool covered) {
        EXPECT_EQ(optionsshown(), covered);
        for (const char* name : {"Panel1", "Panel56", "Panel58", "Button1"}) {
            EXPECT_EQ(isshown(name), !covered) << name;
        }
    }
    // A game that has moved on: to tell a reset from none.
    void moveon() {
        auto& s = form().game().mutablestate();
        s.cash = 12345;
        s.week = 7;
        s.season = 3;
        s.trophies = {0, 1, 2, 3};
        s.optionsenabled = false;
    }
    void expectfreshgame() {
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
    expectcovered(true);
    click("btnclose");
    expectcovered(false);
    EXPECT_EQ(current(), "TabSheet1");

    // "Options" from another page brings the Team page to the front with the panel open...
    clicktab(6);
    EXPECT_EQ(current(), "TabSheet7");
    trigger("Options");
    expectcovered(true);
    EXPECT_EQ(current(), "TabSheet1");
    // ... and closes it again where the player is.
    trigger("Options");
    expectcovered(false);
    EXPECT_EQ(current(), "TabSheet1");

    // A tab the player picks closes the panel; a page brought forward by code does not.
    trigger("Options");
    form().showpage(get<QWidget>(form(), "TabSheet9"));
    expectcovered(true);
    form().showpage(get<QWidget>(form(), "TabSheet1"));
    clicktab(7);
    expectcovered(false);
    EXPECT_EQ(current(), "TabSheet8");
}

TEST_F(Options, TeamNameFollowsEveryKeystroke) {
    auto* edit = get<QLineEdit>(form(), "text");
    edit->clear();
    QTest::keyClicks(edit, "Foxes");
    EXPECT_EQ(state().yourteamname, "Foxes");
    EXPECT_EQ(text("yteamname"), "Foxes");
    EXPECT_EQ(state().teamnames[1], "Your team");

    // An empty name is a name too; the roster view still calls team 1 "Your team".
    type("text", "");
    EXPECT_EQ(text("yteamname"), "");
    EXPECT_EQ(text("team10"), "");
    clicklabel("team10");
    EXPECT_EQ(text("currentteam"), "Your team");
}

TEST_F(Options, DifficultyChangeStartsANewGameOnYes) {
    moveon();
    form().game().mutablestate().optionsenabled = true;
    answers().box("This will start a new game. Go ahead?", QMessageBox::Yes, "Warning");
    level(0)->click(); // "Easy"
    EXPECT_EQ(state().difficulty, 2);
    expectfreshgame();
    EXPECT_EQ(ui::checkeditem(levels()), 0);
    EXPECT_EQ(state().seasonlength, 20) << "the season length is kept";

    // Back to the level in force: nothing is asked.
    level(0)->click();
    EXPECT_EQ(answers().seen.size(), 1);
}

TEST_F(Options, DifficultyStaysOnNo) {
    moveon();
    form().game().mutablestate().optionsenabled = true;
    answers().box("This will start a new game. Go ahead?", QMessageBox::No, "Warning");
    level(4)->click(); // "Impossible"
    EXPECT_EQ(state().difficulty, 4);
    EXPECT_EQ(state().cash, 12345);
    EXPECT_EQ(state().week, 7);
    // The group shows the level in force again.
    EXPECT_EQ(ui::checkeditem(levels()), 1);
}

TEST_F(Options, NewGameOnYesResetsTheGameAndTheWindow) {
    moveon();
    type("text", "Foxes"); // refreshes, so the disabled options show
    EXPECT_FALSE(get<QWidget>(form(), "Panel59")->isEnabled());
    EXPECT_FALSE(get<QWidget>(form(), "Panel61")->isEnabled());
    EXPECT_FALSE(level(0)->isEnabled());
    EXPECT_TRUE(get<QWidget>(form(), "Panel62")->isEnabled());
    get<QRadioButton>(form(), "slowaction")->click();
    EXPECT_EQ(get<QTimer>(form(), "Timer1")->interval(), 800);
    form().showpage(get<QWidget>(form(), "TabSheet8"));

    answers().box("Are you sure?", QMessageBox::Yes, "New game");
    trigger("Newgame1");
    expectfreshgame();
    EXPECT_TRUE(get<QWidget>(form(), "Panel59")->isEnabled());
    EXPECT_TRUE(get<QWidget>(form(), "Panel61")->isEnabled());
    EXPECT_TRUE(get<QRadioButton>(form(), "normalaction")->isChecked());
    EXPECT_EQ(get<QTimer>(form(), "Timer1")->interval(), 500);
    EXPECT_EQ(state().yourteamname, "Foxes") << "the name is kept";
    EXPECT_EQ(text("yteamname"), "Foxes");
    EXPECT_EQ(current(), "TabSheet8") << "the page in front stays";
    EXPECT_EQ(uitest::text(windows.trophyroom(), "ft"), "0");
    EXPECT_EQ(uitest::text(windows.trophyroom(), "tt"), "0");
}

TEST_F(Options, NewGameOnNoChangesNothing) {
    moveon();
    type("text", "Foxes");
    answers().box("Are you sure?", QMessageBox::No, "New game");
    trigger("Newgame1");
    EXPECT_EQ(state().cash, 12345);
    EXPECT_EQ(state().week, 7);
    EXPECT_FALSE(state().optionsenabled);
    EXPECT_FALSE(get<QWidget>(form(), "Panel59")->isEnabled());
    EXPECT_FALSE(get<QWidget>(form(), "Panel61")->isEnabled());
}
