// The week the player sees coming: the Finances page and the Next game page show what the
// next week's accounts will charge beside the cash, and warn, in words and to a screen
// reader, when the bills would take the cash below $0 before any income.

#include "accessibility.h"
#include "gameover.h"
#include "objectnames.h"
#include "support.h"
#include "widgets.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace uiTest;

namespace {

class Budget : public Recording<WindowTest> {
protected:
    // Advanced shooting at $230 a week and Regular tactics at $250, chosen as the player
    // does, on the Training page.
    void trainHard() {
        arrange().shootingPrice[3] = 230;
        arrange().tacticsPrice[2] = 250;
        ui::radioItems(get<QGroupBox>(mainWindow(), objects::shootingGroup))[3]->click();
        ui::radioItems(get<QGroupBox>(mainWindow(), objects::tacticsGroup))[2]->click();
    }
};

TEST_F(Budget, TheBillsStandBesideTheCashAndWarnWhenTheyOutrunIt) {
    trainHard();
    setCash(463);
    events->clear();
    mainWindow().paint();
    const QString warning =
        "Next week's bills are $480; you have $463. A week without income ends the game.";
    EXPECT_EQ(text(objects::nextBillsLabel),
              "Next week's bills: $480 (shooting training $230, tactics training $250); you have "
              "$463.");
    EXPECT_EQ(text(objects::billsWarningLabel), warning);
    EXPECT_TRUE(isShown(objects::billsWarningLabel));
    EXPECT_EQ(text(objects::matchBillsLabel), warning);
    EXPECT_TRUE(isShown(objects::matchBillsLabel));
    // A reader is told, with what the line is.
    const QStringList heard = events->names(get<QLabel>(mainWindow(), objects::billsWarningLabel),
                                            QAccessible::NameChanged);
    ASSERT_FALSE(heard.isEmpty());
    EXPECT_TRUE(heard.last().endsWith(warning)) << heard.last().toStdString();

    // Cash for the whole bill: no warning, the bills alone.
    setCash(480);
    mainWindow().paint();
    EXPECT_FALSE(isShown(objects::billsWarningLabel));
    EXPECT_EQ(text(objects::matchBillsLabel),
              "Next week's bills: $480 (shooting training $230, tactics training $250); you have "
              "$480.");
}

TEST_F(Budget, ADebtReadsWithItsSignBeforeTheDollar) {
    setCash(-21);
    mainWindow().paint();
    EXPECT_EQ(text(objects::nextBillsLabel),
              "Next week's bills: $0, no training is ordered; you have -$21.");
    EXPECT_EQ(text(objects::billsWarningLabel),
              "Next week's bills are $0; you have -$21. A week without income ends the game.");
}

TEST_F(Budget, TheNextGamePageShowsTheBillsOnlyBeforeTheMatch) {
    trainHard();
    setCash(463);
    click(objects::startButton);
    get<QTimer>(mainWindow(), objects::matchTimer)->stop(); // the ticks come from the test
    EXPECT_FALSE(isShown(objects::matchBillsLabel));
}

TEST_F(Budget, TheNewsOfTheWeekBeforeGoesAtTheWhistle) {
    setCash(100'000);
    click(objects::buyOrbButton[1]);
    auto* news = get<QLabel>(mainWindow(), objects::newsLine);
    ASSERT_TRUE(news->text().contains("is bought"));
    click(objects::startButton);
    get<QTimer>(mainWindow(), objects::matchTimer)->stop();
    EXPECT_TRUE(news->text().isEmpty() || !news->isVisible()) << news->text().toStdString();
}

TEST_F(Budget, AGameOverBoxHandsTheKeyboardBackToOkAfterTheHistory) {
    GameOverDialog box(&mainWindow());
    int asked = 0;
    QObject::connect(&box, &GameOverDialog::historyWanted, [&asked] { ++asked; });
    box.setModal(false);
    box.show();
    auto* history = get<QPushButton>(box, "runhistory");
    ASSERT_NE(history, nullptr);
    history->setFocus();
    history->click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(box.focusWidget(), get<QPushButton>(box, objects::okButton));
    box.hide();
}

} // namespace
