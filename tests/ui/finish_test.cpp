// The window as a finished game: nothing cut off on any page or dialog, every button within
// reach of the Tab key, the pause, the weekly loop's shortcuts, and what screen readers hear.

#include "about.h"
#include "gameover.h"
#include "objectnames.h"
#include "pages/nextgame.h"
#include "result.h"
#include "seasonend.h"
#include "support.h"
#include "trophyroom.h"
#include "version.h"
#include "widgetreading.h"
#include "widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <set>

using namespace uiTest;

namespace {

// Sixty characters, as wide as a name typed in the options can reasonably get.
const QString longName = "The Northern Vornhelm Paintball Club and Marker League of 99";

// Every label showing on `root` whose text is wider than its room. Labels that wrap or that
// end a long name with "..." are built to cope, and are left out.
QStringList clipped(const QWidget& root, const QString& where) {
    QStringList out;
    for (const QLabel* l : root.findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty() || l->wordWrap() || harness::elides(l) ||
            !l->pixmap().isNull()) {
            continue;
        }
        const int room = l->contentsRect().width() - 2 * l->margin();
        const int need = l->fontMetrics().horizontalAdvance(l->text());
        if (need > room) {
            out << QString("%1: %2 \"%3\" needs %4, has %5")
                       .arg(where, l->objectName(), l->text())
                       .arg(need)
                       .arg(room);
        }
    }
    return out;
}

class Finish : public WindowTest {
protected:
    Finish() : WindowTest(steppingClock()) {}

    game::GameState& arrange() { return harness::state(mainWindow().game()); }
    QTimer* timer() { return uiTest::get<QTimer>(mainWindow(), objects::matchTimer); }
    QWidget* page(int index) { return mainWindow().pages()->widget(index); }
    void settle() {
        QCoreApplication::processEvents();
        mainWindow().centralWidget()->layout()->activate();
    }
    // Every page and every sub-page in front once; what is cut off on each.
    QStringList walk(const QString& when) {
        QStringList out;
        eachView([&](QWidget* view, const QString& where) {
            settle();
            out << clipped(*view, when + " " + where);
        });
        return out;
    }
    // Presses Tab from the focus on, up to `presses` times; every widget that got the focus.
    std::set<QWidget*> tabAround(int presses = 250) {
        std::set<QWidget*> seen;
        for (int i = 0; i < presses; ++i) {
            QWidget* now = QApplication::focusWidget();
            if (now == nullptr) {
                break;
            }
            seen.insert(now);
            QTest::keyClick(now, Qt::Key_Tab);
        }
        return seen;
    }
    // What the keyboard must reach on the page in front: its push buttons, its links and each
    // radio group (Tab enters the group, the arrow keys move within it).
    std::vector<QWidget*> reachables(QWidget* on) {
        std::vector<QWidget*> want;
        for (auto* b : on->findChildren<QPushButton*>()) {
            if (b->isVisible() && b->isEnabled()) {
                want.push_back(b);
            }
        }
        for (auto* l : on->findChildren<ui::ClickLabel*>()) {
            if (l->isVisible()) {
                want.push_back(l);
            }
        }
        for (auto* r : on->findChildren<QRadioButton*>()) {
            if (r->isVisible() && r->isEnabled() && r->isChecked()) {
                want.push_back(r->parentWidget());
            }
        }
        return want;
    }
    void expectReachable(QWidget* on, const QString& where) {
        mainWindow().pages()->tabBar()->setFocus(Qt::TabFocusReason);
        auto seen = tabAround();
        for (QWidget* w : std::set<QWidget*>(seen)) {
            if (qobject_cast<QRadioButton*>(w)) {
                seen.insert(w->parentWidget()); // the group was entered
            }
        }
        for (QWidget* w : reachables(on)) {
            EXPECT_TRUE(seen.count(w) == 1)
                << where.toStdString() << ": Tab never reaches " << w->objectName().toStdString()
                << " (" << w->metaObject()->className() << ")";
        }
    }
    // A key pressed where the focus is, as the player would.
    void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &mainWindow();
        QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
    }
    QString current() { return mainWindow().pages()->currentWidget()->objectName(); }
    bool optionsShown() { return isShown(objects::optionsPanel); }
};

TEST_F(Finish, NoLabelIsCutOffOnAnyPage) {
    QStringList faults = walk("start-up");
    click(objects::closeOptionsButton);
    faults << walk("options closed");
    click(objects::playerSearchButton);
    click(objects::coachSearchButton);
    click(objects::chemistSearchButton);
    faults << walk("candidates");
    type(objects::teamNameField, longName);
    faults << walk("long name");
    click(objects::startButton);
    timer()->stop(); // the ticks come from the test
    for (int tick = 0; tick < 6 && state().matchRunning; ++tick) {
        mainWindow().tick();
    }
    ASSERT_TRUE(state().matchRunning);
    faults << walk("match");
    get<QPushButton>(mainWindow(), objects::pauseButton)->click();
    faults << walk("paused");
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

TEST_F(Finish, NoLabelIsCutOffInTheWeeksDialogs) {
    type(objects::teamNameField, longName);
    // Money coming in from every side: the lab, the plantation and the unbeaten run.
    ASSERT_TRUE(mainWindow().game().upgradeLab());
    ASSERT_TRUE(mainWindow().game().upgradePlantation());
    arrange().unbeaten = 10;
    QStringList faults;
    everyDialog([&faults](QDialog& d) {
        d.layout()->activate();
        faults << clipped(d, d.objectName());
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

TEST_F(Finish, TabReachesEveryButtonOfTheStartPage) {
    ASSERT_TRUE(activate());
    ASSERT_EQ(current(), objects::pageTab[1]);
    ASSERT_TRUE(optionsShown());
    const auto want = reachables(page(0));
    ASSERT_GE(want.size(), 2u) << "Enter and Close at least";
    expectReachable(page(0), "start page");
}

TEST_F(Finish, TabReachesEveryButtonLinkAndChoiceOnEveryPage) {
    ASSERT_TRUE(activate());
    click(objects::closeOptionsButton);
    click(objects::playerSearchButton);
    click(objects::coachSearchButton);
    click(objects::chemistSearchButton);
    eachView([this](QWidget* view, const QString& where) { expectReachable(view, where); });
}

TEST_F(Finish, ReturnAndSpacePressTheFocusedButtonAndLink) {
    ASSERT_TRUE(activate());
    click(objects::closeOptionsButton);
    const auto before = state().player[1][1].marker;
    const auto second = state().player[1][2].marker;
    ASSERT_NE(before, second);
    auto* swap = get<QPushButton>(mainWindow(), objects::teamMarkerSwap12); // 1-2
    swap->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    EXPECT_EQ(state().player[1][1].marker, second);
    press(Qt::Key_Space);
    EXPECT_EQ(state().player[1][1].marker, before);

    // Into a radio group with Tab, along it with the arrow keys: the choice is made.
    mainWindow().showPage(page(1));
    get<QTabWidget>(mainWindow(), objects::subPages)->setCurrentIndex(2);
    auto* regular = ui::radioItems(get<QGroupBox>(mainWindow(), objects::priorityGroup[2]))[1];
    regular->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Down);
    EXPECT_EQ(state().flagPriorityItem[2], 2);
    EXPECT_TRUE(
        ui::radioItems(get<QGroupBox>(mainWindow(), objects::priorityGroup[2]))[2]->isChecked());

    mainWindow().showPage(page(4));
    auto* link = get<QLabel>(mainWindow(), objects::gearSquadName[3]);
    link->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    EXPECT_EQ(state().gearSlot, 3);
}

TEST_F(Finish, APausedMatchStandsStillAndGoesOnWhereItWas) {
    auto* pause = get<QPushButton>(mainWindow(), objects::pauseButton);
    EXPECT_FALSE(shown(pause)) << "no pause without a match";
    get<QRadioButton>(mainWindow(), objects::fastButton)->click();
    click(objects::startButton);
    ASSERT_TRUE(shown(pause));
    EXPECT_TRUE(pause->isCheckable());
    pause->click();
    EXPECT_FALSE(timer()->isActive());
    const auto clock = state().clock;
    const auto phase = state().phase;

    // The window goes on handling events, the speed changes: the match does not move and the
    // timer stays off.
    QCoreApplication::processEvents();
    EXPECT_EQ(state().phase, phase);
    get<QRadioButton>(mainWindow(), objects::slowButton)->click();
    EXPECT_EQ(timer()->interval(), 800);
    EXPECT_FALSE(timer()->isActive());
    // A window opened and closed over the pause does not end it.
    answers().dialog(objects::trophyRoom);
    mainWindow().showTrophyRoom();
    EXPECT_FALSE(timer()->isActive());
    EXPECT_EQ(state().clock, clock);
    EXPECT_EQ(state().phase, phase);
    EXPECT_TRUE(state().matchRunning);

    // Going on: the timer runs again, at the speed chosen during the pause, and its next
    // tick (played here by hand, as the timer would) goes on from where the match stood.
    get<QRadioButton>(mainWindow(), objects::fastButton)->click();
    pause->click();
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(timer()->interval(), 300);
    mainWindow().tick();
    pause->click();
    EXPECT_EQ(state().clock, clock);
    EXPECT_EQ(state().phase, phase + 1);
    EXPECT_EQ(text(objects::minuteLabel), QString::number(clock));

    // A new game ends the pause with the match.
    answers().box("Are you sure?", QMessageBox::Yes);
    trigger(objects::newGameAction);
    EXPECT_FALSE(shown(pause));
    EXPECT_FALSE(pause->isChecked());
    EXPECT_FALSE(timer()->isActive());
}

TEST_F(Finish, ThePauseEndsWithTheMatch) {
    auto* pause = get<QPushButton>(mainWindow(), objects::pauseButton);
    click(objects::startButton);
    pause->click();
    answers().dialog(objects::resultDialog);
    ASSERT_NO_FATAL_FAILURE(playToEnd()); // the last ticks, played from here
    EXPECT_FALSE(shown(pause));
    EXPECT_FALSE(pause->isChecked());
    click(objects::startButton);
    EXPECT_TRUE(shown(pause));
    EXPECT_FALSE(pause->isChecked());
    EXPECT_TRUE(timer()->isActive());
}

TEST_F(Finish, ShortcutsRunTheWeekButNeverWhileTyping) {
    ASSERT_TRUE(activate());
    // Typing the team's name: the keys are letters, not commands; only Esc, which types
    // nothing, closes the options from there.
    auto* name = get<QLineEdit>(mainWindow(), objects::teamNameField);
    name->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), name);
    press(Qt::Key_S);
    press(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(name->text(), "Your teams");
    EXPECT_EQ(current(), objects::pageTab[1]);
    EXPECT_TRUE(optionsShown());
    EXPECT_FALSE(state().matchRunning);
    press(Qt::Key_Escape);
    EXPECT_EQ(name->text(), "Your teams");
    EXPECT_FALSE(optionsShown());
    trigger(objects::optionsAction);
    ASSERT_TRUE(optionsShown());

    // Elsewhere: Ctrl+3 brings Training to the front as code does, the options stay open.
    get<QPushButton>(mainWindow(), objects::closeOptionsButton)->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(current(), objects::pageTab[3]);
    press(Qt::Key_S);
    EXPECT_FALSE(state().matchRunning) << "S starts only on the Next game page";
    press(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(current(), objects::pageTab[1]);
    EXPECT_TRUE(optionsShown());
    press(Qt::Key_Escape);
    EXPECT_FALSE(optionsShown());

    press(Qt::Key_9, Qt::ControlModifier);
    EXPECT_EQ(current(), objects::pageTab[9]);
    press(Qt::Key_S);
    EXPECT_TRUE(state().matchRunning);
    EXPECT_TRUE(timer()->isActive());
    const auto phase = state().phase;
    press(Qt::Key_S); // a match under way is not started again
    EXPECT_EQ(state().phase, phase);
    timer()->stop();
}

TEST_F(Finish, EveryControlHasAnAccessibleName) {
    const QList<QWidget*> roots = gameWindows();
    QStringList nameless;
    for (const QWidget* root : roots) {
        for (const QWidget* w : root->findChildren<QWidget*>()) {
            const auto* l = qobject_cast<const QLabel*>(w);
            const bool control = qobject_cast<const QAbstractButton*>(w) ||
                                 qobject_cast<const QLineEdit*>(w) ||
                                 qobject_cast<const ui::ClickLabel*>(w);
            const bool named = l && !l->objectName().isEmpty() && l->pixmap().isNull();
            const bool qts = w->objectName().startsWith("qt_"); // the toolkit's own parts
            if ((control || named) && !qts && w->accessibleName().isEmpty()) {
                nameless << root->objectName() + "/" + w->objectName() + " (" +
                                w->metaObject()->className() + ")";
            }
        }
    }
    EXPECT_TRUE(nameless.isEmpty()) << nameless.join("\n").toStdString();

    // A value is heard with what it is.
    auto* cash = get<QLabel>(mainWindow(), objects::cashLabel);
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(cash);
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->text(QAccessible::Name), "Cash: 2000");
    // A link is one a screen reader can press.
    click(objects::closeOptionsButton);
    QAccessibleInterface* link =
        QAccessible::queryAccessibleInterface(get<QLabel>(mainWindow(), objects::tableName[3]));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->role(), QAccessible::Link);
    ASSERT_NE(link->actionInterface(), nullptr);
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(text(objects::rosterTeam),
              QString::fromStdString(state().teamNames[state().tableTeam[3]]));
}

TEST_F(Finish, ControlsWithAnUnclearEffectExplainThemselves) {
    QStringList names{objects::startButton,        objects::pauseButton,
                      objects::fastButton,         objects::normalButton,
                      objects::slowButton,         objects::securityUpgradeButton,
                      objects::labUpgradeButton,   objects::plantationUpgradeButton,
                      objects::buyPoints,          objects::sellButton,
                      objects::playerSearchButton, objects::coachSearchButton,
                      objects::difficultyGroup};
    for (int p = 1; p <= 5; ++p) {
        names << objects::dealButton[p] << objects::priorityGroup[p] << objects::hirePlayerButton[p]
              << objects::teamMarkerSwaps[p] << objects::gearMarkerSwaps[p];
    }
    for (int p = 1; p <= 4; ++p) {
        names << objects::applyButton[p] << objects::dumpButton[p] << objects::positionSwaps[p];
    }
    for (const auto& n : names) {
        auto* w = get<QWidget>(mainWindow(), n);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->toolTip().isEmpty()) << n.toStdString();
    }
    for (const char* group : {objects::shootingGroup, objects::tacticsGroup,
                              objects::priorityGroup[1], objects::difficultyGroup}) {
        for (auto* item : ui::radioItems(get<QGroupBox>(mainWindow(), group))) {
            EXPECT_FALSE(item->toolTip().isEmpty()) << group << " " << item->text().toStdString();
        }
    }
    EXPECT_TRUE(get<QWidget>(mainWindow(), objects::startButton)->toolTip().contains("S"));
}

TEST(Application, HasTheGamesIconAndDesktopId) {
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    // Drawn at each size a desktop asks for: the splat fills the middle, the corners stay clear.
    for (const int side : {16, 32, 128}) {
        const QImage drawn = icon.pixmap(QSize(side, side)).toImage();
        ASSERT_EQ(drawn.size(), QSize(side, side));
        EXPECT_GT(qAlpha(drawn.pixel(side / 2, side / 2)), 200) << side;
        EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0) << side;
    }
    EXPECT_EQ(QGuiApplication::desktopFileName(), ui::appId);
}

} // namespace
