// The Tactics page: swaps, one-match deals and flag-run priorities, driven through the
// window as a player would.

#include "support.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

using uitest::get;

const QStringList playerlabels{"firstplayer", "secondplayer", "thirdplayer", "fourthplayer",
                               "fifthplayer"};
const QStringList boostlabels{"firstboost", "secondboost", "thirdboost", "fourthboost",
                              "fifthboost"};

class Tactics : public uitest::WindowTest {
protected:
    QString name(int p) { return QString::fromStdString(state().roster[1][p]); }
    QRadioButton* item(int p, int i) {
        auto* g = get<QGroupBox>(form(), QString("pr%1").arg(p));
        return g->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly).value(i);
    }
};

// The page's fixed texts are in the page-texts table; here what the game starts with.
TEST_F(Tactics, StartingState) {
    EXPECT_EQ(get<QTabWidget>(form(), "PageControl4")->currentIndex(), 2);

    EXPECT_EQ(text("opteam"), QString::fromStdString(state().teamnames[state().opponent]));
    const QStringList opponents{"fopponent", "sopponent", "topponent", "fourthopponent",
                                "fifthopponent"};
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(text(playerlabels[p - 1]), name(p));
        EXPECT_EQ(text(boostlabels[p - 1]), name(p));
        EXPECT_EQ(text(QString("pp%1").arg(p)), name(p));
        EXPECT_EQ(text(opponents[p - 1]),
                  QString::fromStdString(state().roster[state().opponent][p]));
        EXPECT_EQ(text(QString("boostprice%1").arg(p)), QString::number(state().boostprice[p]));
        EXPECT_TRUE(isshown(QString("boost%1").arg(p)));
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
            const std::int32_t price = state().boostprice[p];
            setcash(enough ? price : price - 1);
            click(QString("boost%1").arg(p));
            EXPECT_EQ(text("lblcash"), enough ? "0" : QString::number(price - 1));
            EXPECT_EQ(isshown(QString("boost%1").arg(p)), !enough);
            EXPECT_EQ(text(QString("pagrees%1").arg(p)),
                      enough ? name(p) + " will do his best" : QString());
            EXPECT_EQ(state().boostshoot[p] != 0, enough);
            // No refresh: the prices on show stay.
            EXPECT_EQ(state().boostprice[p], price);
            EXPECT_EQ(text(QString("boostprice%1").arg(p)), QString::number(price));
        }
    }
    EXPECT_TRUE(isshown("boost2"));
    EXPECT_TRUE(isshown("boost4"));
}

// The deal is the position's: after "1-2" the note still names the man who was paid, and
// the new man at position 2 plays with the boost.
TEST_F(Tactics, DealStaysWithThePositionAcrossASwap) {
    const QString first = name(1);
    const QString second = name(2);
    setcash(100000);
    click("boost2");
    const auto boost = state().boostshoot[2];
    click("dxButton8");
    EXPECT_EQ(name(1), second);
    EXPECT_EQ(name(2), first);
    EXPECT_EQ(text("firstplayer"), second);
    EXPECT_EQ(text("secondplayer"), first);
    EXPECT_EQ(text("secondboost"), first);
    EXPECT_EQ(text("pp1"), second);
    EXPECT_EQ(text("pagrees2"), second + " will do his best");
    EXPECT_FALSE(isshown("boost2"));
    EXPECT_TRUE(isshown("boost1"));
    EXPECT_EQ(state().boostshoot[2], boost);
    EXPECT_EQ(state().boostshoot[1], 0);
}

TEST_F(Tactics, DealEndsWithAHireAndANewGame) {
    setcash(1000000);
    click("boost3");
    click("boost4");
    click("playersearch");
    click("replace3");
    EXPECT_EQ(text("pagrees3"), "");
    EXPECT_TRUE(isshown("boost3"));
    EXPECT_EQ(text("thirdboost"), QString::fromStdString(state().scoutname));
    EXPECT_FALSE(isshown("boost4"));
    EXPECT_FALSE(text("pagrees4").isEmpty());

    uitest::answers().box("Are you sure?", QMessageBox::Yes);
    trigger("Newgame1");
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(text(QString("pagrees%1").arg(p)), "");
        EXPECT_TRUE(isshown(QString("boost%1").arg(p)));
    }
}

// The priority is taken from the player's values when it is chosen and stays with the
// position: through a swap and a new game alike.
TEST_F(Tactics, PriorityFollowsTheChoiceAndStaysWithThePosition) {
    const auto& pl = state().player[1][3];
    item(3, 0)->click();
    EXPECT_EQ(state().flagprioitem[3], 0);
    EXPECT_EQ(state().flagprioshoot[3], -(pl.shooting / 5));
    EXPECT_EQ(state().flagpriotactics[3], pl.tactics / 8);
    item(5, 2)->click();
    EXPECT_EQ(state().flagprioshoot[5], state().player[1][5].shooting / 8);
    EXPECT_EQ(state().flagpriotactics[5], -(state().player[1][5].tactics / 8));

    click("dxButton10"); // 3-4
    EXPECT_TRUE(item(3, 0)->isChecked());
    EXPECT_TRUE(item(4, 1)->isChecked());

    uitest::answers().box("Are you sure?", QMessageBox::Yes);
    trigger("Newgame1");
    EXPECT_TRUE(item(3, 0)->isChecked());
    EXPECT_TRUE(item(5, 2)->isChecked());
    EXPECT_TRUE(item(1, 1)->isChecked());

    item(3, 1)->click();
    EXPECT_EQ(state().flagprioshoot[3], 0);
    EXPECT_EQ(state().flagpriotactics[3], 0);
}

} // namespace

namespace {

// The end of a match closes the week on every page at once: deals over, candidates gone,
// searches and sponsors open again.
class WeekEnd : public uitest::WindowTest {};

TEST_F(WeekEnd, MatchEndClearsDealsAndReopensTheWeeksOffers) {
    auto& s = form().game().mutablestate();
    s.cash = 1000000;
    form().paintheader();
    click("boost2");
    click("boost5");
    click("playersearch");
    click("replace1"); // the player search is over for this week
    click("coachsearch");
    click("apply1"); // week 1: refused
    click("dxButton13");
    ASSERT_FALSE(isshown("playersearch"));
    ASSERT_FALSE(isshown("coachsearch"));
    ASSERT_FALSE(isshown("Panel28"));

    click("Start");
    uitest::answers().dialog("Tresults");
    for (int tick = 0; state().matchrunning && tick < 200; ++tick) {
        form().nextaction();
    }
    ASSERT_FALSE(state().matchrunning);
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(text(QString("pagrees%1").arg(p)), "");
        EXPECT_TRUE(isshown(QString("boost%1").arg(p)));
    }
    EXPECT_TRUE(isshown("playersearch"));
    EXPECT_TRUE(isshown("coachsearch"));
    for (const char* gone : {"Panel23", "Panel24", "Panel25", "replaceyourcoach", "Panel68"}) {
        EXPECT_FALSE(isshown(gone)) << gone;
    }
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(isshown(QString("apply%1").arg(k)));
        EXPECT_EQ(text(QString("result%1").arg(k)), "");
    }
}

} // namespace
