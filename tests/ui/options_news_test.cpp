// The options and a new game as a screen reader follows them from the keyboard: Alt+O says
// "Options" and lands where a key can act, Esc says it closed them, the new-game question says
// what is lost and the new game is said, and No leaves the keyboard where it was.

#include "accessibility.h"
#include "focus.h"
#include "objectnames.h"
#include "support.h"

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

using namespace uiTest;

namespace {

// Drives the window by keys and checks both where the focus ends up and what the recorded
// accessibility events announced. Tests that read the news line clear the events just before the
// action under test, so an earlier announcement cannot pass for a new one. Keys go to whatever has
// the focus, so each press starts from where the previous step left the keyboard.
class OptionsNews : public Recording<WindowTest> {
protected:
    void SetUp() override {
        Recording<WindowTest>::SetUp();
        ASSERT_TRUE(activate());
    }
    QWidget* focus() { return QApplication::focusWidget(); }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(focus() ? focus() : &mainWindow(), key, mods);
    }
    // What a reader heard the news line say last as it appeared.
    QString heardNews() {
        // Without a show event the result is a null string, which matches no expected news text.
        const QStringList heard =
            events->names(get<QWidget>(mainWindow(), objects::newsLine), QAccessible::ObjectShow);
        return heard.isEmpty() ? QString() : heard.last();
    }
    void playAMatch() {
        click(objects::startButton);
        // The dialog's answer is set up before E is pressed, as the match has to be over once that
        // press returns.
        answers().dialog(objects::resultDialog);
        press(Qt::Key_E);
        ASSERT_FALSE(state().matchRunning);
    }
};

TEST_F(OptionsNews, AltOSaysOptionsAndLandsOnTheFirstControlThatCanBeUsed) {
    for (const bool played : {false, true}) {
        SCOPED_TRACE(played ? "after the first match" : "before it");
        // Esc closes a panel left open by the previous pass; otherwise Alt+O would close it
        // instead of opening it.
        press(Qt::Key_Escape);
        if (played) {
            playAMatch();
        }
        // Starting from the third page, Alt+O also has to bring the options' own page forward.
        press(Qt::Key_3, Qt::ControlModifier);
        events->clear();
        press(Qt::Key_O, Qt::AltModifier);
        ASSERT_TRUE(isShown(objects::optionsPanel));
        QWidget* options = get<QWidget>(mainWindow(), objects::optionsPanel);
        EXPECT_EQ(heardNews(), objects::optionsAction);
        ASSERT_NE(focus(), nullptr);
        EXPECT_EQ(focus(), ui::firstControl(options)) << focus()->objectName().toStdString();
        EXPECT_TRUE(focus()->isEnabled() && focus()->isVisible());
    }
}

TEST_F(OptionsNews, ClosingTheOptionsByKeySaysSo) {
    for (const bool byEsc : {true, false}) {
        SCOPED_TRACE(byEsc ? "Esc" : "Alt+O again");
        press(Qt::Key_O, Qt::AltModifier);
        // Alt+O toggles. If the panel was open, the first press closed it and this one reopens it;
        // after the Esc pass the first press is enough.
        if (!isShown(objects::optionsPanel)) {
            press(Qt::Key_O, Qt::AltModifier);
        }
        ASSERT_TRUE(isShown(objects::optionsPanel));
        events->clear();
        press(byEsc ? Qt::Key_Escape : Qt::Key_O, byEsc ? Qt::NoModifier : Qt::AltModifier);
        ASSERT_FALSE(isShown(objects::optionsPanel));
        EXPECT_EQ(heardNews(), "The options are closed");
        ASSERT_NE(focus(), nullptr);
        EXPECT_TRUE(focus()->isVisible());
    }
}

TEST_F(OptionsNews, NoToANewGameFromTheMenuBarLeavesTheKeyboardWhereItWas) {
    click(objects::closeOptionsButton);
    QWidget* trophies = get<QWidget>(mainWindow(), objects::trophyRoomButton);
    ui::focusControl(trophies);
    press(Qt::Key_F10);
    ASSERT_EQ(focus(), mainWindow().menuBar());
    answers().keyBox("Are you sure?", Qt::Key_Escape);
    press(Qt::Key_Return);
    // Nothing pending means the question did appear and used up its answer.
    EXPECT_EQ(answers().pending(), 0);
    // The focus is polled, so a return that needs further event processing still counts.
    EXPECT_TRUE(QTest::qWaitFor([&] { return focus() == trophies; }))
        << "the keyboard is on " << (focus() ? focus()->objectName().toStdString() : "nothing");
}

TEST_F(OptionsNews, TheNewGameQuestionSaysWhatIsLostAndTheNewGameIsSaid) {
    click(objects::closeOptionsButton);
    // Any week but 1 will do, so that the reset to week 1 can be seen.
    arrange().week = 5;
    QString question;
    QString lost;
    // The handler writes to the two local strings by reference, so it is replaced by an empty one
    // below while they still exist.
    answers().lenient([&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            question = box->text();
            lost = box->informativeText();
        }
        return true;
    });
    events->clear();
    trigger(objects::newGameAction);
    answers().lenient({});
    EXPECT_EQ(question, "Are you sure?");
    EXPECT_EQ(lost, "Every season of this game is lost.");
    EXPECT_EQ(state().week, 1);
    EXPECT_EQ(heardNews(), "A new game has begun");
    EXPECT_EQ(text(objects::newsLine), "A new game has begun");
}

} // namespace
