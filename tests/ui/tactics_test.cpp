// The Tactics page: swaps, one-match deals and flag-run priorities, driven through the
// window as a player would.

#include "support.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

using uiTest::get;

const QStringList playerLabels{"firstplayer", "secondplayer", "thirdplayer", "fourthplayer",
                               "fifthplayer"};
const QStringList boostLabels{"firstboost", "secondboost", "thirdboost", "fourthboost",
                              "fifthboost"};

class Tactics : public uiTest::WindowTest {
protected:
    QString name(int p) { return QString::fromStdString(state().roster[1][p]); }
    QRadioButton* item(int p, int i) {
        auto* g = get<QGroupBox>(mainWindow(), QString("pr%1").arg(p));
        return g->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly).value(i);
    }
};

// The page's fixed texts are in the page-texts table; here what the game starts with.
TEST_F(Tactics, StartingState) {
    EXPECT_EQ(get<QTabWidget>(mainWindow(), "PageControl4")->currentIndex(), 2);

    EXPECT_EQ(text("opteam"), QString::fromStdString(state().teamNames[state().opponent]));
    const QStringList opponents{"fopponent", "sopponent", "topponent", "fourthopponent",
                                "fifthopponent"};
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(text(playerLabels[p - 1]), name(p));
        EXPECT_EQ(text(boostLabels[p - 1]), name(p));
        EXPECT_EQ(text(QString("pp%1").arg(p)), name(p));
        EXPECT_EQ(text(opponents[p - 1]),
                  QString::fromStdString(state().roster[state().opponent][p]));
        EXPECT_EQ(text(QString("boostprice%1").arg(p)), QString::number(state().boostPrice[p]));
        EXPECT_TRUE(isShown(QString("boost%1").arg(p)));
        EXPECT_EQ(text(QString("pagrees%1").arg(p)), "");
        ASSERT_NE(item(p, 1), nullptr);
        EXPECT_TRUE(item(p, 1)->isChecked());
    }
}

// A deal charges the price on show; one dollar short and nothing happens.
TEST_F(Tactics, DealAtThePriceAndOneShort) {
    for (const int p : {1, 3, 5}) {
        for (const bool enough : {false, true}) {
            SCOPED_TRACE(testing::Message() << "position " << p << (enough ? " paid" : " short"));
            const std::int32_t price = state().boostPrice[p];
            setCash(enough ? price : price - 1);
            click(QString("boost%1").arg(p));
            EXPECT_EQ(text("lblcash"), enough ? "0" : QString::number(price - 1));
            EXPECT_EQ(isShown(QString("boost%1").arg(p)), !enough);
            EXPECT_EQ(text(QString("pagrees%1").arg(p)),
                      enough ? name(p) + " will do his best" : QString());
            EXPECT_EQ(state().boostShooting[p] != 0, enough);
            // No refresh: the prices on show stay.
            EXPECT_EQ(state().boostPrice[p], price);
            EXPECT_EQ(text(QString("boostprice%1").arg(p)), QString::number(price));
        }
    }
    EXPECT_TRUE(isShown("boost2"));
    EXPECT_TRUE(isShown("boost4"));
}

// The deal is the position's: after "1-2" the note still names the man who was paid, and
// the new man at position 2 plays with the boost.
TEST_F(Tactics, DealStaysWithThePositionAcrossASwap) {
    const QString first = name(1);
    const QString second = name(2);
    setCash(100000);
    click("boost2");
    const auto boost = state().boostShooting[2];
    click("dxButton8");
    EXPECT_EQ(name(1), second);
    EXPECT_EQ(name(2), first);
    EXPECT_EQ(text("firstplayer"), second);
    EXPECT_EQ(text("secondplayer"), first);
    EXPECT_EQ(text("secondboost"), first);
    EXPECT_EQ(text("pp1"), second);
    EXPECT_EQ(text("pagrees2"), second + " will do his best");
    EXPECT_FALSE(isShown("boost2"));
    EXPECT_TRUE(isShown("boost1"));
    EXPECT_EQ(state().boostShooting[2], boost);
    EXPECT_EQ(state().boostShooting[1], 0);
}

TEST_F(Tactics, DealEndsWithAHireAndANewGame) {
    setCash(1000000);
    click("boost3");
    click("boost4");
    click("playersearch");
    click("replace3");
    EXPECT_EQ(text("pagrees3"), "");
    EXPECT_TRUE(isShown("boost3"));
    EXPECT_EQ(text("thirdboost"), QString::fromStdString(state().candidatePlayerName));
    EXPECT_FALSE(isShown("boost4"));
    EXPECT_FALSE(text("pagrees4").isEmpty());

    uiTest::answers().box("Are you sure?", QMessageBox::Yes);
    trigger("Newgame1");
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(text(QString("pagrees%1").arg(p)), "");
        EXPECT_TRUE(isShown(QString("boost%1").arg(p)));
    }
}

// The priority is taken from the player's values when it is chosen and stays with the
// position: through a swap and a new game alike.
TEST_F(Tactics, PriorityFollowsTheChoiceAndStaysWithThePosition) {
    const auto& pl = state().player[1][3];
    item(3, 0)->click();
    EXPECT_EQ(state().flagPriorityItem[3], 0);
    EXPECT_EQ(state().flagPriorityShooting[3], -(pl.shooting / 5));
    EXPECT_EQ(state().flagPriorityTactics[3], pl.tactics / 8);
    item(5, 2)->click();
    EXPECT_EQ(state().flagPriorityShooting[5], state().player[1][5].shooting / 8);
    EXPECT_EQ(state().flagPriorityTactics[5], -(state().player[1][5].tactics / 8));

    click("dxButton10"); // 3-4
    EXPECT_TRUE(item(3, 0)->isChecked());
    EXPECT_TRUE(item(4, 1)->isChecked());

    uiTest::answers().box("Are you sure?", QMessageBox::Yes);
    trigger("Newgame1");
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
    click("boost2");
    click("boost5");
    click("playersearch");
    click("replace1"); // the player search is over for this week
    click("coachsearch");
    click("apply1"); // week 1: refused
    click("dxButton13");
    ASSERT_FALSE(isShown("playersearch"));
    ASSERT_FALSE(isShown("coachsearch"));
    ASSERT_FALSE(isShown("Panel28"));

    click("Start");
    uiTest::answers().dialog("Tresults");
    for (int tick = 0; state().matchRunning && tick < 200; ++tick) {
        mainWindow().tick();
    }
    ASSERT_FALSE(state().matchRunning);
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(text(QString("pagrees%1").arg(p)), "");
        EXPECT_TRUE(isShown(QString("boost%1").arg(p)));
    }
    EXPECT_TRUE(isShown("playersearch"));
    EXPECT_TRUE(isShown("coachsearch"));
    for (const char* gone : {"Panel23", "Panel24", "Panel25", "replaceyourcoach", "Panel68"}) {
        EXPECT_FALSE(isShown(gone)) << gone;
    }
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(isShown(QString("apply%1").arg(k)));
        EXPECT_EQ(text(QString("result%1").arg(k)), "");
    }
}

} // namespace
