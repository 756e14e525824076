// The player's language: the languages the options offer, and a switch that changes the
// texts at once, in every window, and leaves the game as it was.

#include "objectnames.h"
#include "support.h"
#include "translation.h"
#include "widgets.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>

using namespace uiTest;

namespace {

// Reads the language group's radio buttons and the card title from the live window, before and
// after a switch made by a click or by ui::useLanguage. Both helpers look their widgets up at each
// call and keep no pointers between readings. Tests pick a choice by index: 0 the desktop's, 1
// English, 2 German.
class Language : public WindowTest {
protected:
    QList<QRadioButton*> choices() {
        return ui::radioItems(get<QGroupBox>(mainWindow(), objects::languageGroup));
    }
    // The search names no object, so the title must stay the first QLabel it finds in the panel.
    QString cardTitle() {
        return get<QWidget>(mainWindow(), objects::languagePanel)->findChild<QLabel*>()->text();
    }
};

} // namespace

TEST_F(Language, TheOptionsOfferTheDesktopsThenEveryLanguageByItsOwnName) {
    QStringList names;
    for (auto* r : choices()) {
        names << r->text();
    }
    // Compares order as well as names, which the clicks by index below rely on.
    EXPECT_EQ(names, (QStringList{"As the desktop", "English", "Deutsch"}));
    EXPECT_TRUE(choices()[1]->isChecked()); // the tests' own choice
    EXPECT_EQ(choices()[2]->accessibleName(), "Language: Deutsch");
}

TEST_F(Language, PickingOneChangesTheTextsAtOnceAndBack) {
    QTest::mouseClick(choices()[2], Qt::LeftButton);
    EXPECT_EQ(ui::languageInUse(), "de");
    EXPECT_EQ(ui::chosenLanguage(), "de");
    EXPECT_EQ(cardTitle(), "Sprache");
    EXPECT_EQ(choices()[0]->text(), "Wie der Desktop");
    EXPECT_EQ(choices()[2]->text(), "Deutsch"); // a language keeps its own name

    QTest::mouseClick(choices()[1], Qt::LeftButton);
    EXPECT_EQ(ui::languageInUse(), "en");
    EXPECT_EQ(cardTitle(), "Language");
    EXPECT_EQ(choices()[0]->text(), "As the desktop");
}

TEST_F(Language, TheQuestionsButtonsFollowInQtsOwnWords) {
    ui::useLanguage("de");
    // Built after the switch, so this covers new boxes, not one already open.
    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No);
    // Button texts may carry a mnemonic mark: "&Ja" is compared as "Ja".
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), "Ja");
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), "Nein");
    ui::useLanguage("en");
    QMessageBox english(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(english.button(QMessageBox::Yes)->text().remove('&'), "Yes");
}
