// A blind player's game: the panels read as parts of the one window, every action's outcome
// is told, no key lands on a control nobody sees, and a level a screen reader checks is
// chosen.

#include "accessibility.h"
#include "objectnames.h"
#include "support.h"
#include "widgets.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <functional>

using namespace uiTest;

namespace {

class Reader : public Recording<WindowTest> {
protected:
    QWidget* focus() { return QApplication::focusWidget(); }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(focus() ? focus() : &mainWindow(), key, mods);
    }
    QLabel* news() { return get<QLabel>(mainWindow(), objects::newsLine); }
    // What a reader heard the news line say last as it appeared.
    QString heardNews() {
        const QStringList heard = events->names(news(), QAccessible::ObjectShow);
        return heard.isEmpty() ? QString() : heard.last();
    }
};

TEST_F(Reader, PanelsAndPagesAreGroupsOfTheOneWindow) {
    int panels = 0;
    for (QFrame* f : mainWindow().findChildren<QFrame*>()) {
        if (f->metaObject() == &QFrame::staticMetaObject && !f->objectName().isEmpty()) {
            ++panels;
            EXPECT_EQ(accessibleRole(f), QAccessible::Grouping) << f->objectName().toStdString();
        }
    }
    EXPECT_GT(panels, 0);
    eachAccessible(accessible(&mainWindow()), [](QAccessibleInterface* node) {
        EXPECT_NE(node->role(), QAccessible::LayeredPane)
            << node->object()->objectName().toStdString() << " is heard as a layered pane";
    });
}

// A reader meets the page in front of each stack of tabs, and each page anew as its tab
// brings it forward: a page it met behind its tab it would keep taking for invisible.
TEST_F(Reader, EachStackShowsTheReaderThePageInFrontAsItComes) {
    mainWindow().show();
    for (QStackedWidget* stack : mainWindow().findChildren<QStackedWidget*>()) {
        QAccessibleInterface* shown = accessible(stack);
        ASSERT_EQ(shown->childCount(), stack->currentWidget() ? 1 : 0)
            << stack->objectName().toStdString();
        if (stack->currentWidget()) {
            EXPECT_EQ(shown->child(0)->object(), stack->currentWidget());
        }
    }
    auto* pages = mainWindow().pages();
    QWidget* finances = pages->widget(5);
    events->clear();
    pages->setCurrentWidget(finances);
    QAccessibleInterface* stack = accessible(finances->parentWidget());
    ASSERT_EQ(stack->childCount(), 1);
    EXPECT_EQ(stack->child(0)->object(), finances);
    EXPECT_EQ(stack->indexOfChild(accessible(finances)), 0);
    EXPECT_EQ(stack->indexOfChild(accessible(pages->widget(0))), -1);
    EXPECT_EQ(events->count(finances, QAccessible::ObjectCreated), 1);
    // Back on a page the reader met before: it and its controls are new objects to it.
    QWidget* team = pages->widget(0);
    const auto pageBefore = QAccessible::uniqueId(accessible(team));
    QWidget* control = team->findChild<QWidget*>(objects::difficultyGroup);
    const auto controlBefore = QAccessible::uniqueId(accessible(control));
    pages->setCurrentWidget(team);
    EXPECT_NE(QAccessible::uniqueId(accessible(team)), pageBefore);
    EXPECT_NE(QAccessible::uniqueId(accessible(control)), controlBefore);
    EXPECT_EQ(accessible(control)->object(), control);
}

// Each action's news, from the state the case arranges: what it did, or why it was refused.
TEST_F(Reader, TheNewsSaysWhatEachActionDidOrWhyItWasRefused) {
    struct Case {
        const char* what;
        std::function<void(game::GameState&)> arrange;
        const char* button;
        std::function<QString(const game::GameState&)> news;
    };
    const auto emptyHands = [](game::GameState& s, std::int32_t cash) {
        s.player[1][1].marker = 0;
        s.cash = cash;
    };
    const std::vector<Case> cases{
        {"a marker too dear", [&](game::GameState& s) { emptyHands(s, 40); },
         objects::buyMarkerButton[1],
         [](const game::GameState& s) {
             return QString("The Basic gun costs $%1; you have $40").arg(s.markerPrice[1]);
         }},
        {"a marker bought", [&](game::GameState& s) { emptyHands(s, 100000); },
         objects::buyMarkerButton[1],
         [](const game::GameState& s) {
             return QString("The Basic gun is bought; cash $%1").arg(s.cash);
         }},
        {"a marker in the hands", [](game::GameState&) {}, objects::buyMarkerButton[1],
         [](const game::GameState&) {
             return QString("The selected player has a marker: sell it first");
         }},
        {"a marker sold", [](game::GameState&) {}, objects::sellButton,
         [](const game::GameState& s) {
             return QString("The marker is sold; cash $%1").arg(s.cash);
         }},
        {"a sponsor asked", [](game::GameState& s) { s.cash = 300; }, objects::applyButton[1],
         [](const game::GameState&) { return QString("Max radio is not convinced"); }},
        {"a sponsor too dear", [](game::GameState& s) { s.cash = 999; }, objects::applyButton[3],
         [](const game::GameState&) { return QString("Applying costs $1000; you have $999"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange(arrange());
        mainWindow().paint();
        events->clear();
        click(c.button);
        const QString expected = c.news(state());
        EXPECT_EQ(news()->text(), expected);
        EXPECT_TRUE(news()->isVisible());
        EXPECT_EQ(heardNews(), expected) << "the reader was not told";
        uiTest::answers().box("Are you sure?", QMessageBox::Yes);
        trigger(objects::newGameAction);
    }
}

// The focus on a control of the Team page, the page brought behind and back with the options
// over that control: the focus moves to what shows, and Space acts on nothing hidden.
TEST_F(Reader, NoKeyActsOnAControlBehindTheOptions) {
    ASSERT_TRUE(activate());
    for (int back = 1; back <= 4; ++back) {
        SCOPED_TRACE(back);
        press(Qt::Key_Escape);
        press(Qt::Key_1, Qt::ControlModifier);
        for (int i = 0; i < back; ++i) {
            press(Qt::Key_Backtab, Qt::ShiftModifier);
        }
        press(Qt::Key_9, Qt::ControlModifier);
        press(Qt::Key_O, Qt::AltModifier);
        ASSERT_TRUE(isShown(objects::optionsPanel));
        ASSERT_NE(focus(), nullptr);
        EXPECT_TRUE(focus()->isVisible()) << "on hidden " << focus()->objectName().toStdString();
        std::vector<std::int32_t> markers;
        for (int p = 1; p <= game::positions; ++p) {
            markers.push_back(state().player[1][p].marker);
        }
        if (!qobject_cast<QLineEdit*>(focus())) {
            press(Qt::Key_Space);
        }
        for (int p = 1; p <= game::positions; ++p) {
            EXPECT_EQ(state().player[1][p].marker, markers[static_cast<std::size_t>(p - 1)]);
        }
    }
}

TEST_F(Reader, ALevelAScreenReaderChecksIsChosen) {
    for (const char* group : {objects::shootingGroup, objects::tacticsGroup}) {
        SCOPED_TRACE(group);
        auto* levels = get<QGroupBox>(mainWindow(), group);
        ASSERT_NE(levels, nullptr);
        QRadioButton* regular = ui::radioItems(levels).value(2);
        ASSERT_NE(regular, nullptr);
        QAccessibleInterface* reading = accessible(regular);
        ASSERT_NE(reading->actionInterface(), nullptr);
        reading->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(regular->isChecked());
        EXPECT_EQ(QString(group) == objects::shootingGroup ? state().shootingLevel
                                                           : state().tacticsLevel,
                  2);
    }
}

} // namespace
