// A language switch while playing, on the squad's pages: their texts change at once, and
// nothing the player chose or typed does.

#include "objectnames.h"
#include "support.h"
#include "translation.h"
#include "widgetreading.h"
#include "widgets.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace uiTest;

namespace {

class SquadLanguage : public WindowTest {
protected:
    // The captions a card shows (its title first), without those a language left over.
    QStringList shownLines(const QString& card) {
        // Counted from the labels themselves, so a caption that wraps within one label is still
        // one line.
        QStringList lines;
        for (const QLabel* l : get<QWidget>(mainWindow(), card)->findChildren<QLabel*>()) {
            // isHidden() looks only at the label's own flag, so a card on a page that is not in
            // front still gives its lines; isVisible() would drop them.
            if (!l->isHidden()) {
                lines << l->text();
            }
        }
        return lines;
    }
};

struct OptionsTexts {
    QString language;
    QStringList levels;
    QString spokenLevel; // the first item's
    QString close;
};

TEST_F(SquadLanguage, TheOptionsChangeTheirCaptionsAndKeepWhatThePlayerChoseOrTyped) {
    mainWindow().show();
    ASSERT_TRUE(activate());
    auto* levels = get<QGroupBox>(mainWindow(), objects::difficultyGroup);
    auto* length = get<QLineEdit>(mainWindow(), objects::seasonLengthField);
    auto* name = get<QLineEdit>(mainWindow(), objects::teamNameField);
    // setText() sends no editingFinished, so the field reads 31 while the state stays at 20. A
    // switch that copied either one over the other would fail below.
    length->setText("31"); // typed, not entered
    name->setFocus();
    // setFocus() without a Tab reason selects nothing, so the keys are added to the name. The %1
    // is a placeholder to QString::arg(), so a text that uses the name as a pattern would damage
    // it.
    QTest::keyClicks(name, " %1");
    const int level = harness::checkedItem(levels);
    // German comes first because TearDown() leaves English behind: both rows are then real
    // switches, and the second tests the way back.
    const QList<OptionsTexts> rows{
        {"de",
         {"Leicht", "Amateurliga", "Profiliga", "Spitzenliga", "Unmöglich"},
         "Schwierigkeit: Leicht",
         "Schließen"},
        {"en",
         {"Easy", "Amateur league", "Pro league", "Major league", "Impossible"},
         "Difficulty level: Easy",
         "Close"}};
    for (const OptionsTexts& row : rows) {
        SCOPED_TRACE(row.language.toStdString());
        ui::useLanguage(row.language);
        QStringList items;
        for (const QRadioButton* r : ui::radioItems(levels)) {
            items << r->text();
        }
        EXPECT_EQ(items, row.levels);
        EXPECT_EQ(ui::radioItems(levels)[0]->accessibleName(), row.spokenLevel);
        EXPECT_EQ(get<QPushButton>(mainWindow(), objects::closeOptionsButton)->text(), row.close);

        EXPECT_EQ(harness::checkedItem(levels), level);
        EXPECT_EQ(length->text(), "31");
        EXPECT_EQ(state().seasonLength, 20);
        EXPECT_EQ(name->text(), "Your team %1");
        EXPECT_EQ(state().yourTeamName, "Your team %1");
        EXPECT_EQ(QApplication::focusWidget(), name);
        EXPECT_TRUE(isShown(objects::optionsPanel));
    }
}

struct SquadTexts {
    QString language;
    QString paidSays; // after the player's name
    QString boostTab;
    // The title is not counted, so the hint card must show 8 labels in German and 7 in English.
    int trainingLines; // as the language breaks the training hint
    QString placeSpoken;
    QString placeOf; // the end of the league place the last refresh showed
};

TEST_F(SquadLanguage, TheTextsOfTheLastDealAndRefreshComeBackInTheNewLanguage) {
    setCash(100000);
    click(objects::dealButton[2]);
    // The name is the part of the note that must stay as it is; only the words after it follow the
    // language.
    const QString paid = toQString(state().roster[1][2]);
    auto* tabs = get<QTabWidget>(mainWindow(), objects::subPages);
    const QList<SquadTexts> rows{
        {"de", " gibt sein Bestes", "Prämien", 7, "Tabellenplatz", " von 10"},
        {"en", " will do his best", objects::dealPage, 6, "League place", " of 10"}};
    for (const SquadTexts& row : rows) {
        SCOPED_TRACE(row.language.toStdString());
        ui::useLanguage(row.language);
        EXPECT_EQ(text(objects::dealNote[2]), paid + row.paidSays);
        EXPECT_EQ(tabs->tabText(1), row.boostTab);
        // No line of this test picks a sub-page, so a switch that rebuilt the tabs and fell back
        // to the first would fail here.
        EXPECT_EQ(tabs->currentIndex(), 2);
        EXPECT_EQ(shownLines(objects::trainingHint).size(), 1 + row.trainingLines);
        // The label is looked up by its spoken name in the new language. One that kept the old
        // name is not found, and the assertion stops before end() is dereferenced.
        const auto club = get<QWidget>(mainWindow(), objects::clubCard)->findChildren<QLabel*>();
        const auto place = std::find_if(club.begin(), club.end(), [&row](const QLabel* l) {
            return l->accessibleName() == row.placeSpoken;
        });
        ASSERT_NE(place, club.end());
        EXPECT_TRUE((*place)->text().endsWith(row.placeOf)) << (*place)->text().toStdString();
    }
    // English needs one line fewer than German, so a leftover seventh line would be the last one
    // here.
    EXPECT_EQ(shownLines(objects::trainingHint).last(),
              "Price of training points changes depending on how good your coach is and random "
              "factors.");
    // The price is paid once: showing the deal's note again in another language must not repeat
    // the deal.
    EXPECT_EQ(state().cash, 100000 - state().boostPrice[2]);
}

} // namespace
