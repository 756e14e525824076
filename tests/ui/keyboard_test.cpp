// The keyboard player: the focus always shows and stays where it can be used, radio groups
// are entered on their choice, the menu bar opens with F10, and no key but an explicit Yes
// throws a running game away.

#include "objectnames.h"
#include "support.h"
#include "widgetreading.h"
#include "widgets.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

using namespace uiTest;

namespace {

class Keyboard : public WindowTest {
protected:
    Keyboard() : WindowTest(steppingClock()) {}
    void SetUp() override { ASSERT_TRUE(activate()); }
    QWidget* focus() { return QApplication::focusWidget(); }
    // The window has the keyboard back once a dialog over it has closed.
    bool backOn(QWidget* w) {
        return QTest::qWaitFor([&] { return focus() == w; });
    }
    void waitForWindow() {
        EXPECT_TRUE(QTest::qWaitFor([&] { return focus() && focus()->window() == &mainWindow(); }))
            << "the keyboard never came back to the window";
    }
    std::string focusName() {
        return focus() ? focus()->objectName().toStdString() : std::string("(none)");
    }
    // A key pressed where the focus is, as the player would.
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(focus() ? focus() : &mainWindow(), key, mods);
    }
    // Where the player can see the focus: on a control that shows and that the style draws
    // with its focus frame.
    void expectVisibleFocus(const char* when) {
        ASSERT_NE(focus(), nullptr) << when;
        EXPECT_TRUE(focus()->isVisible()) << when << ": the focus is on hidden " << focusName();
        EXPECT_TRUE(focus()->isEnabled()) << when << ": " << focusName();
        EXPECT_NE(focus(), mainWindow().pages()->tabBar()) << when << ": back on the tab bar";
        EXPECT_TRUE(mainWindow().testAttribute(Qt::WA_KeyboardFocusChange))
            << when << ": the focus is not drawn";
    }
    QList<QRadioButton*> levels() {
        return ui::radioItems(get<QGroupBox>(mainWindow(), objects::difficultyGroup));
    }
    // The five levels, from the first.
    static constexpr qsizetype levelCount = 5;
    // A game that has moved on, to tell it from a fresh one.
    void moveOn() {
        arrange().week = 7;
        arrange().cash = 12345;
        mainWindow().refreshScreen();
    }
    bool kept() { return state().week == 7 && state().cash == 12345; }
    // Tab from the tab bar until the focus lands in `group`; the item it lands on.
    QWidget* tabInto(QWidget* group) {
        mainWindow().pages()->tabBar()->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 200 && focus(); ++i) {
            press(Qt::Key_Tab);
            if (focus() && focus()->parentWidget() == group) {
                return focus();
            }
        }
        return nullptr;
    }
};

TEST_F(Keyboard, TheFocusShowsFromTheStart) {
    QTabBar* tabs = mainWindow().pages()->tabBar();
    EXPECT_EQ(focus(), tabs);
    EXPECT_TRUE(mainWindow().testAttribute(Qt::WA_KeyboardFocusChange)) << "no focus frame drawn";
    // Drawn: the tab bar looks different without the focus.
    const QImage focused = tabs->grab().toImage();
    get<QPushButton>(mainWindow(), objects::closeOptionsButton)->setFocus(Qt::TabFocusReason);
    EXPECT_NE(tabs->grab().toImage(), focused);
}

TEST_F(Keyboard, ReturnAndEscAnswerNoToBothQuestionsThatEndTheGame) {
    struct Case {
        const char* question;
        Qt::Key key;
    };
    for (const Case& c :
         {Case{"Are you sure?", Qt::Key_Return}, Case{"Are you sure?", Qt::Key_Escape},
          Case{"This will start a new game. Go ahead?", Qt::Key_Return},
          Case{"This will start a new game. Go ahead?", Qt::Key_Escape}}) {
        ASSERT_EQ(levels().size(), levelCount);
        SCOPED_TRACE(std::string(c.question) + (c.key == Qt::Key_Return ? " Return" : " Esc"));
        moveOn();
        const auto difficulty = state().difficulty;
        answers().keyBox(c.question, c.key);
        if (QString(c.question) == "Are you sure?") {
            trigger(objects::newGameAction);
        } else {
            levels()[3]->click();
        }
        EXPECT_EQ(answers().pending(), 0);
        EXPECT_TRUE(kept());
        EXPECT_EQ(state().difficulty, difficulty);
        EXPECT_EQ(harness::checkedItem(get<QGroupBox>(mainWindow(), objects::difficultyGroup)), 1);
    }
}

TEST_F(Keyboard, ArrowKeysInTheDifficultyGroupMoveTheFocusWithoutChoosing) {
    moveOn();
    ASSERT_EQ(levels().size(), levelCount);
    ASSERT_EQ(tabInto(get<QGroupBox>(mainWindow(), objects::difficultyGroup)), levels()[1]);
    // Down, Down, Return: no question, no new game.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(focus(), levels()[3]);
    EXPECT_TRUE(levels()[1]->isChecked());
    EXPECT_TRUE(kept());
    press(Qt::Key_Down);
    press(Qt::Key_Down); // past the last item the focus stays
    EXPECT_EQ(focus(), levels()[4]);
    press(Qt::Key_Up);
    EXPECT_EQ(focus(), levels()[3]);

    // Space chooses, and the question comes; No keeps the game and the level in force.
    answers().box("This will start a new game. Go ahead?", QMessageBox::No);
    press(Qt::Key_Space);
    EXPECT_TRUE(kept());
    EXPECT_TRUE(levels()[1]->isChecked());
    EXPECT_TRUE(backOn(levels()[3])) << focusName();
    // Yes starts the new game at the chosen level.
    answers().box("This will start a new game. Go ahead?", QMessageBox::Yes);
    press(Qt::Key_Space);
    EXPECT_FALSE(kept());
    EXPECT_TRUE(levels()[3]->isChecked());
}

TEST_F(Keyboard, TabEntersARadioGroupOnItsCheckedItemAndLeavesItWithTheNextTab) {
    auto* difficulty = get<QGroupBox>(mainWindow(), objects::difficultyGroup);
    ASSERT_EQ(levels().size(), levelCount);
    EXPECT_EQ(tabInto(difficulty), levels()[1]) << "on Amateur league, which is checked";
    press(Qt::Key_Tab);
    ASSERT_NE(focus(), nullptr);
    EXPECT_NE(focus()->parentWidget(), difficulty) << "Tab leaves the group";

    click(objects::closeOptionsButton);
    mainWindow().showPage(get<QWidget>(mainWindow(), objects::pageTab[9]));
    auto* normal = get<QRadioButton>(mainWindow(), objects::normalButton);
    auto* slow = get<QRadioButton>(mainWindow(), objects::slowButton);
    EXPECT_EQ(tabInto(normal->parentWidget()), normal);
    slow->click();
    EXPECT_EQ(tabInto(normal->parentWidget()), slow) << "the choice moved, and the Tab stop";
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_NE(focus(), nullptr);
    EXPECT_NE(focus()->parentWidget(), normal->parentWidget()) << "Shift+Tab leaves it too";
}

TEST_F(Keyboard, F10OpensTheMenuBarAndEscGoesBackWhereThePlayerWas) {
    click(objects::closeOptionsButton);
    auto* trophies = get<QPushButton>(mainWindow(), objects::trophyRoomButton);
    trophies->setFocus(Qt::TabFocusReason);
    QMenuBar* bar = mainWindow().menuBar();
    const QImage closed = bar->grab().toImage();
    press(Qt::Key_F10);
    EXPECT_EQ(focus(), bar);
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->objectName(), objects::newGameAction);
    // The item with the keyboard is drawn apart from the others.
    EXPECT_NE(bar->grab().toImage(), closed) << "nothing on the menu bar shows the focus";
    press(Qt::Key_Right);
    ASSERT_NE(bar->activeAction()->menu(), nullptr) << "the Career menu follows New game";
    EXPECT_EQ(bar->activeAction()->menu()->objectName(), objects::careerMenu);
    press(Qt::Key_Right);
    EXPECT_EQ(bar->activeAction()->objectName(), objects::optionsAction);
    press(Qt::Key_Escape);
    EXPECT_EQ(focus(), trophies);

    // Every item has its key letter, and the captions read as before.
    for (QAction* a : bar->actions()) {
        EXPECT_TRUE(a->text().contains('&')) << a->objectName().toStdString();
    }
}

TEST_F(Keyboard, AfterADialogTheFocusIsBackWhereThePlayerWas) {
    click(objects::closeOptionsButton);
    auto* trophies = get<QPushButton>(mainWindow(), objects::trophyRoomButton);
    trophies->setFocus(Qt::TabFocusReason);
    answers().dialog(objects::trophyRoom);
    press(Qt::Key_Space);
    EXPECT_TRUE(backOn(trophies)) << focusName();
    expectVisibleFocus("after the trophy room");

    answers().dialog(objects::aboutDialog);
    trigger(objects::aboutAction);
    EXPECT_TRUE(backOn(trophies)) << focusName();
    expectVisibleFocus("after About");

    answers().box("Are you sure?", QMessageBox::No);
    trigger(objects::newGameAction);
    EXPECT_TRUE(backOn(trophies)) << focusName();
    // Yes: the options come back over the roster, and the focus stays on the page.
    answers().box("Are you sure?", QMessageBox::Yes);
    trigger(objects::newGameAction);
    waitForWindow();
    expectVisibleFocus("after a new game");
}

// The window behind a dialog may move its own focus while the dialog is up (a page that
// repaints, a control that comes and goes); left to itself it would hand the keyboard back
// there. The player gets it back on the control he left.
TEST_F(Keyboard, AfterADialogTheFocusIsBackOnTheControlThePlayerLeft) {
    click(objects::closeOptionsButton);
    auto* trophies = get<QPushButton>(mainWindow(), objects::trophyRoomButton);
    auto* swap = get<QPushButton>(mainWindow(), objects::teamMarkerSwap12);
    ASSERT_NE(trophies, nullptr);
    ASSERT_NE(swap, nullptr);
    const struct {
        const char* dialog;
        std::function<void()> open;
    } dialogs[] = {
        {objects::trophyRoom, [this] { press(Qt::Key_Space); }},
        {objects::aboutDialog, [this] { trigger(objects::aboutAction); }},
    };
    for (const auto& row : dialogs) {
        SCOPED_TRACE(row.dialog);
        trophies->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(focus(), trophies);
        bool moved = false;
        answers().dialog(row.dialog, [swap, &moved](QDialog&) {
            swap->setFocus(Qt::OtherFocusReason);
            moved = swap->window()->focusWidget() == swap;
        });
        row.open();
        ASSERT_TRUE(moved) << "the window behind the dialog kept its focus where it was";
        EXPECT_TRUE(backOn(trophies)) << focusName();
        expectVisibleFocus("after the dialog");
    }
}

TEST_F(Keyboard, AfterTheWeeksDialogsTheFocusWaitsOnStartGame) {
    click(objects::closeOptionsButton);
    press(Qt::Key_9, Qt::ControlModifier);
    auto* start = get<QPushButton>(mainWindow(), objects::startButton);
    start->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    ASSERT_TRUE(state().matchRunning);
    // Start has gone for the match; the keyboard stays on the page.
    expectVisibleFocus("at the kick-off");
    EXPECT_TRUE(get<QWidget>(mainWindow(), objects::pageTab[9])->isAncestorOf(focus()))
        << focusName();
    answers().dialog(objects::resultDialog);
    ASSERT_NO_FATAL_FAILURE(playToEnd());
    EXPECT_TRUE(backOn(start)) << focusName();
    expectVisibleFocus("after the result");

    // Watching another page: its first control.
    click(objects::startButton);
    press(Qt::Key_5, Qt::ControlModifier);
    answers().dialog(objects::resultDialog);
    ASSERT_NO_FATAL_FAILURE(playToEnd());
    waitForWindow();
    expectVisibleFocus("after the result, on the Gear page");
    EXPECT_TRUE(get<QWidget>(mainWindow(), objects::pageTab[5])->isAncestorOf(focus()))
        << focusName();

    // On the options, not in the name field: a key meant as a command would type there.
    click(objects::startButton);
    trigger(objects::optionsAction);
    answers().dialog(objects::resultDialog);
    ASSERT_NO_FATAL_FAILURE(playToEnd());
    waitForWindow();
    expectVisibleFocus("after the result, on the options");
    EXPECT_TRUE(get<QWidget>(mainWindow(), objects::optionsPanel)->isAncestorOf(focus()))
        << focusName();
    EXPECT_EQ(qobject_cast<QLineEdit*>(focus()), nullptr) << focusName();
}

TEST_F(Keyboard, AButtonThatHidesItselfHandsTheFocusToANeighbourOnItsPage) {
    click(objects::closeOptionsButton);
    setCash(100000);
    struct Case {
        const char* page;
        const char* before; // what the player clicked to get there
        const char* button; // the button pressed from the keyboard, which then goes
    };
    for (const Case& c :
         {Case{objects::pageTab[4], objects::playerSearchButton, objects::hirePlayerButton[3]},
          Case{objects::pageTab[4], objects::coachSearchButton, objects::hireCoachButton},
          Case{objects::pageTab[6], nullptr, objects::applyButton[2]}}) {
        SCOPED_TRACE(c.button);
        auto* page = get<QWidget>(mainWindow(), c.page);
        mainWindow().showPage(page);
        if (c.before) {
            click(c.before);
        } else {
            get<QTabWidget>(mainWindow(), objects::financesTabs)->setCurrentIndex(1);
        }
        auto* used = get<QPushButton>(mainWindow(), c.button);
        ASSERT_TRUE(used->isVisible());
        used->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        ASSERT_FALSE(used->isVisible()) << "the button is used up";
        expectVisibleFocus(c.button);
        EXPECT_TRUE(page->isAncestorOf(focus())) << focusName();
    }
}

TEST_F(Keyboard, ClosingTheWindowAsksFirstWithNoAsTheDefault) {
    moveOn();
    answers().keyBox("Leave the league? Every season you played is lost.", Qt::Key_Return);
    EXPECT_FALSE(mainWindow().close());
    EXPECT_TRUE(mainWindow().isVisible());
    answers().box("Leave the league? Every season you played is lost.", QMessageBox::No);
    EXPECT_FALSE(mainWindow().close());
    EXPECT_TRUE(mainWindow().isVisible());
    answers().box("Leave the league? Every season you played is lost.", QMessageBox::Yes);
    EXPECT_TRUE(mainWindow().close());
    EXPECT_FALSE(mainWindow().isVisible());
}

TEST_F(Keyboard, AGameOverClosesTheWindowWithoutAQuestion) {
    arrange().cash = -100000;
    click(objects::startButton);
    answers().dialog(objects::gameOverDialog);
    ASSERT_NO_FATAL_FAILURE(playToEnd());
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_EQ(answers().seen, QStringList{objects::gameOverDialog});
}

} // namespace
