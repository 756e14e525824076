// The Tactics page: swaps, one-match deals and flag-run priorities, driven through the
// window as a player would.

#include "objectnames.h"
#include "support.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

using uiTest::get;

// Clicks through deals, swaps, a hire, priorities and a whole match, and compares labels and
// buttons with the game state behind them. A deal and a priority both belong to a position, not to
// a man, but end differently: a deal is cleared by a hire at its position, a new game or the end
// of a match, whereas the priority choice outlasts a swap and a new game. Tests that buy put cash
// in the state first, and the answer to a modal window is queued before the step that opens it.
const QStringList playerLabels{objects::yourPlayer1, objects::yourPlayer2, objects::yourPlayer3,
                               objects::yourPlayer4, objects::yourPlayer5};
// Both lists count from 0 and positions from 1, so position p is entry p - 1; the `objects` arrays
// used here take p itself.
const QStringList boostLabels{objects::dealName1, objects::dealName2, objects::dealName3,
                              objects::dealName4, objects::dealName5};

class Tactics : public uiTest::WindowTest {
protected:
    QString name(int p) { return QString::fromStdString(state().roster[1][p]); }
    // Only direct children of the group count, in child order; an index past the end gives null,
    // which StartingState checks for.
    QRadioButton* item(int p, int i) {
        auto* g = get<QGroupBox>(mainWindow(), objects::priorityGroup[p]);
        return g->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly).value(i);
    }
};

// The page's fixed texts are in the page-texts table; here what the game starts with.
TEST_F(Tactics, StartingState) {
    EXPECT_EQ(get<QTabWidget>(mainWindow(), objects::subPages)->currentIndex(), 2);

    EXPECT_EQ(text(objects::opTeam), QString::fromStdString(state().teamNames[state().opponent]));
    const QStringList opponents{objects::opponentPlayer1, objects::opponentPlayer2,
                                objects::opponentPlayer3, objects::opponentPlayer4,
                                objects::opponentPlayer5};
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(text(playerLabels[p - 1]), name(p));
        EXPECT_EQ(text(boostLabels[p - 1]), name(p));
        EXPECT_EQ(text(objects::priorityName[p]), name(p));
        EXPECT_EQ(text(opponents[p - 1]),
                  QString::fromStdString(state().roster[state().opponent][p]));
        EXPECT_EQ(text(objects::dealPrice[p]), QString::number(state().boostPrice[p]));
        EXPECT_TRUE(isShown(objects::dealButton[p]));
        EXPECT_EQ(text(objects::dealNote[p]), "");
        ASSERT_NE(item(p, 1), nullptr);
        // Item 1 is the neutral choice: picking it sets both priority values to 0, as the end of
        // the priority test shows.
        EXPECT_TRUE(item(p, 1)->isChecked());
    }
}

// A deal charges the price on show; one dollar short and nothing happens.
TEST_F(Tactics, DealAtThePriceAndOneShort) {
    for (const int p : {1, 3, 5}) {
        // Short comes before paid because a paid deal hides the button, leaving nothing to press.
        // With a price of 500, a cash of 499 buys nothing and stays 499; 500 buys the deal and
        // leaves 0.
        for (const bool enough : {false, true}) {
            SCOPED_TRACE(testing::Message() << "position " << p << (enough ? " paid" : " short"));
            const std::int32_t price = state().boostPrice[p];
            setCash(enough ? price : price - 1);
            click(objects::dealButton[p]);
            EXPECT_EQ(text(objects::cashLabel), enough ? "0" : QString::number(price - 1));
            EXPECT_EQ(isShown(objects::dealButton[p]), !enough);
            EXPECT_EQ(text(objects::dealNote[p]),
                      enough ? name(p) + " will do his best" : QString());
            EXPECT_EQ(state().boostShooting[p] != 0, enough);
            // No refresh: the prices on show stay.
            EXPECT_EQ(state().boostPrice[p], price);
            EXPECT_EQ(text(objects::dealPrice[p]), QString::number(price));
        }
    }
    // Positions 2 and 4 were not paid for, so the three deals must have left their buttons alone.
    EXPECT_TRUE(isShown(objects::dealButton[2]));
    EXPECT_TRUE(isShown(objects::dealButton[4]));
}

// The deal is the position's: after "1-2" the note still names the man who was paid, and
// the new man at position 2 plays with the boost.
TEST_F(Tactics, DealStaysWithThePositionAcrossASwap) {
    const QString first = name(1);
    const QString second = name(2);
    setCash(100000);
    click(objects::dealButton[2]);
    const auto boost = state().boostShooting[2];
    click(objects::positionSwap12);
    EXPECT_EQ(name(1), second);
    EXPECT_EQ(name(2), first);
    EXPECT_EQ(text(objects::yourPlayer1), second);
    EXPECT_EQ(text(objects::yourPlayer2), first);
    // With A at 1 and B at 2, B is paid and the two swap: A now stands at 2 and has the boost, the
    // note there still names B, and position 1 has no deal.
    EXPECT_EQ(text(objects::dealName2), first);
    EXPECT_EQ(text(objects::priorityName[1]), second);
    EXPECT_EQ(text(objects::dealNote[2]), second + " will do his best");
    EXPECT_FALSE(isShown(objects::dealButton[2]));
    EXPECT_TRUE(isShown(objects::dealButton[1]));
    EXPECT_EQ(state().boostShooting[2], boost);
    EXPECT_EQ(state().boostShooting[1], 0);
}

// A hire ends only the deal at the position it fills: 3 is open again under the new man's name,
// while 4 stays paid. A new game then clears all five.
TEST_F(Tactics, DealEndsWithAHireAndANewGame) {
    setCash(1000000);
    click(objects::dealButton[3]);
    click(objects::dealButton[4]);
    click(objects::playerSearchButton);
    click(objects::hirePlayerButton[3]);
    EXPECT_EQ(text(objects::dealNote[3]), "");
    EXPECT_TRUE(isShown(objects::dealButton[3]));
    EXPECT_EQ(text(objects::dealName3), QString::fromStdString(state().candidatePlayerName));
    EXPECT_FALSE(isShown(objects::dealButton[4]));
    EXPECT_FALSE(text(objects::dealNote[4]).isEmpty());

    // Queued before the trigger, since the action opens a modal question that holds up the test
    // until it is answered.
    uiTest::answers().box("Are you sure?", QMessageBox::Yes);
    trigger(objects::newGameAction);
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(text(objects::dealNote[p]), "");
        EXPECT_TRUE(isShown(objects::dealButton[p]));
    }
}

// The priority is taken from the player's values when it is chosen and stays with the
// position: through a swap and a new game alike.
TEST_F(Tactics, PriorityFollowsTheChoiceAndStaysWithThePosition) {
    const auto& pl = state().player[1][3];
    // Item 0 gives up shooting for tactics and item 2 the reverse: with shooting 80 and tactics
    // 40, item 0 gives -16 and 5, item 2 gives 10 and -5.
    item(3, 0)->click();
    EXPECT_EQ(state().flagPriorityItem[3], 0);
    EXPECT_EQ(state().flagPriorityShooting[3], -(pl.shooting / 5));
    EXPECT_EQ(state().flagPriorityTactics[3], pl.tactics / 8);
    item(5, 2)->click();
    EXPECT_EQ(state().flagPriorityShooting[5], state().player[1][5].shooting / 8);
    EXPECT_EQ(state().flagPriorityTactics[5], -(state().player[1][5].tactics / 8));

    click(objects::positionSwap34); // 3-4
    // The man from 3 now stands at 4, yet the choice made for 3 is still there and 4 keeps its
    // untouched item 1.
    EXPECT_TRUE(item(3, 0)->isChecked());
    EXPECT_TRUE(item(4, 1)->isChecked());

    uiTest::answers().box("Are you sure?", QMessageBox::Yes);
    trigger(objects::newGameAction);
    EXPECT_TRUE(item(3, 0)->isChecked());
    EXPECT_TRUE(item(5, 2)->isChecked());
    EXPECT_TRUE(item(1, 1)->isChecked());

    item(3, 1)->click();
    EXPECT_EQ(state().flagPriorityShooting[3], 0);
    EXPECT_EQ(state().flagPriorityTactics[3], 0);
}

} // namespace

namespace {

// The end of a match closes the week on every page at once: deals over, candidates gone,
// searches and sponsors open again.
class WeekEnd : public uiTest::WindowTest {};

TEST_F(WeekEnd, MatchEndClearsDealsAndReopensTheWeeksOffers) {
    auto& s = harness::state(mainWindow().game());
    s.cash = 1000000;
    mainWindow().paintHeader();
    click(objects::dealButton[2]);
    click(objects::dealButton[5]);
    click(objects::playerSearchButton);
    click(objects::hirePlayerButton[1]); // the player search is over for this week
    click(objects::coachSearchButton);
    click(objects::applyButton[1]); // week 1: refused
    click(objects::chemistSearchButton);
    // The offers have to be closed at this point, or finding them open after the match would prove
    // nothing.
    ASSERT_FALSE(isShown(objects::playerSearchButton));
    ASSERT_FALSE(isShown(objects::coachSearchButton));
    ASSERT_FALSE(isShown(objects::sponsorPanel[2]));

    click(objects::startButton);
    uiTest::answers().dialog(objects::resultDialog);
    // The match is driven by direct calls instead of waiting for a timer; the limit of 200 turns
    // one that never ends into a failure below rather than an endless loop.
    for (int tick = 0; state().matchRunning && tick < 200; ++tick) {
        mainWindow().tick();
    }
    ASSERT_FALSE(state().matchRunning);
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(text(objects::dealNote[p]), "");
        EXPECT_TRUE(isShown(objects::dealButton[p]));
    }
    EXPECT_TRUE(isShown(objects::playerSearchButton));
    EXPECT_TRUE(isShown(objects::coachSearchButton));
    for (const char* gone :
         {objects::playerCandidateWaiting, objects::scoutSquadPanel, objects::coachCandidateWaiting,
          objects::hireCoachButton, objects::candidatePanel}) {
        EXPECT_FALSE(isShown(gone)) << gone;
    }
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(isShown(objects::applyButton[k]));
        EXPECT_EQ(text(objects::sponsorAnswer[k]), "");
    }
}

} // namespace
