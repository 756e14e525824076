// Esc closes the options from any field of theirs, before the first match and after it
// (when the focus lands in the team's name), while the other keys stay letters there.

#include "objectnames.h"
#include "support.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace uiTest;

namespace {

// Sends keys straight to a focused line edit of the options and reads back the field's text, the
// panel's visibility and the page in front. SetUp activates the window first, since the tests
// compare against the application's focus widget. Both tests set optionsEnabled in the game state
// and call refreshScreen before touching a field, so that the widgets follow the state of that
// case.
class OptionsEscape : public WindowTest {
protected:
    void SetUp() override { ASSERT_TRUE(activate()); }
    bool optionsShown() { return isShown(objects::optionsPanel); }
};

TEST_F(OptionsEscape, EscClosesTheOptionsFromTheirFields) {
    struct Case {
        const char* field;
        bool afterFirstMatch; // the difficulty and the season length are locked then
    };
    for (const Case c : {Case{objects::teamNameField, false}, Case{objects::teamNameField, true},
                         Case{objects::seasonLengthField, false}}) {
        SCOPED_TRACE(std::string(c.field) + (c.afterFirstMatch ? " after the first match" : ""));
        arrange().optionsEnabled = !c.afterFirstMatch;
        mainWindow().refreshScreen();
        // The action toggles the panel, so it is triggered only while the panel is hidden. Each
        // pass ends with Esc closing it, and the next one opens it again here.
        if (!optionsShown()) {
            trigger(objects::optionsAction);
        }
        ASSERT_TRUE(optionsShown());
        auto* field = get<QLineEdit>(mainWindow(), c.field);
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->isEnabled());
        field->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), field);

        const QString before = field->text();
        QTest::keyClick(field, Qt::Key_Escape);
        EXPECT_FALSE(optionsShown());
        EXPECT_EQ(field->text(), before) << "Esc typed into the field";
        const QWidget* at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        EXPECT_TRUE(at->isVisible()) << "the focus stayed in the closed options";
        EXPECT_EQ(mainWindow().pages()->currentWidget()->objectName(), objects::pageTab[1]);
    }
}

TEST_F(OptionsEscape, TheOtherKeysTypeInTheNameFieldAfterTheFirstMatch) {
    arrange().optionsEnabled = false;
    mainWindow().refreshScreen();
    if (!optionsShown()) {
        trigger(objects::optionsAction);
    }
    auto* name = get<QLineEdit>(mainWindow(), objects::teamNameField);
    ASSERT_NE(name, nullptr);
    name->setFocus(Qt::TabFocusReason);
    // With the old name selected, the typed letters replace it, and the text can be compared with
    // exactly "Es".
    name->selectAll();
    QTest::keyClicks(name, "Es");
    // Ctrl with a digit turns pages elsewhere; here it must neither add a "2" nor leave the first
    // page.
    QTest::keyClick(name, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(name->text(), "Es");
    EXPECT_EQ(mainWindow().pages()->currentWidget()->objectName(), objects::pageTab[1]);
    EXPECT_TRUE(optionsShown());
}

} // namespace
