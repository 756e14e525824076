// The Finances page: laboratory and security upgrades, the chemist search and hire, the
// sponsors' three states and the peyote plantation.

#include "support.h"

#include <QPushButton>
#include <QTabWidget>

namespace {

using uitest::get;

class Finances : public uitest::WindowTest {
protected:
    // Pays exactly what `button` costs now, checks that one dollar less buys nothing.
    void buyat(const QString& button, std::int32_t price);
    void sponsorsopen();
};

void Finances::buyat(const QString& button, std::int32_t price) {
    const auto before = state();
    setcash(price - 1);
    click(button);
    EXPECT_EQ(text("lblcash"), QString::number(price - 1)) << button.toStdString();
    EXPECT_EQ(state().lablevel, before.lablevel);
    EXPECT_EQ(state().securitylevel, before.securitylevel);
    EXPECT_EQ(state().peyotelevel, before.peyotelevel);
    setcash(price);
    click(button);
    EXPECT_EQ(text("lblcash"), "0") << button.toStdString();
}

void Finances::sponsorsopen() {
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(isshown(QString("Panel%1").arg(26 + k)));
        EXPECT_TRUE(isshown(QString("apply%1").arg(k)));
        EXPECT_FALSE(isshown(QString("dump%1").arg(k)));
        EXPECT_EQ(text(QString("result%1").arg(k)), "");
        EXPECT_EQ(text(QString("Label%1").arg(35 + k)), qs(state().sponsornames[k]));
    }
    EXPECT_EQ(text("yoursponsor"), "None");
}

// The page's fixed texts are in the page-texts table; here what the game starts with.
TEST_F(Finances, StartingValues) {
    EXPECT_EQ(get<QTabWidget>(form(), "PageControl3")->currentIndex(), 0);
    EXPECT_EQ(text("lbllab"), "0");
    EXPECT_EQ(text("llcost"), "500");
    EXPECT_EQ(text("lblsecurity"), "0");
    EXPECT_EQ(text("slcost"), "100");
    EXPECT_EQ(text("lblincome"), "0");
    EXPECT_EQ(text("chemistname"), qs(state().chemistname));
    EXPECT_EQ(text("degree"), "school dropout");
    EXPECT_EQ(text("exp"), QString::number(state().chemistexp));
    EXPECT_EQ(text("knowledge"), QString::number(state().chemistknowledge));
    EXPECT_EQ(text("peyotelevel"), "0");
    EXPECT_EQ(text("peyoteup"), "350");
    EXPECT_EQ(text("peyoteincome"), "0");
    EXPECT_FALSE(isshown("Panel68"));
    EXPECT_FALSE(isshown("buychemist"));
    sponsorsopen();
}

TEST_F(Finances, LabAndSecuritySeries) {
    buyat("labupgrade", 500);
    EXPECT_EQ(text("lbllab"), "1");
    EXPECT_EQ(text("llcost"), "489");
    EXPECT_EQ(text("lblincome"), QString::number(state().labincome));
    EXPECT_GT(state().labincome, 0);
    buyat("labupgrade", 489);
    EXPECT_EQ(text("lbllab"), "2");
    EXPECT_EQ(text("llcost"), "979");

    const QString income = text("lblincome");
    for (const auto& [price, next] : {std::pair{100, "150"}, {150, "300"}, {300, "450"}}) {
        buyat("securityupgrade", price);
        EXPECT_EQ(text("slcost"), next);
    }
    EXPECT_EQ(text("lblsecurity"), "3");
    EXPECT_EQ(text("lblincome"), income);
}

TEST_F(Finances, PeyoteSeriesFromStartUpAndAfterANewGame) {
    int level = 0;
    for (const auto& [price, next] : {std::pair{350, "594"}, {594, "1009"}, {1009, "1715"}}) {
        buyat("dxButton12", price);
        ++level;
        EXPECT_EQ(text("peyoteup"), next);
        EXPECT_EQ(text("peyotelevel"), QString::number(level));
        EXPECT_EQ(text("peyoteincome"), QString::number(50 * level));
    }
    uitest::answers().box("Are you sure?", QMessageBox::Yes);
    trigger("Newgame1");
    EXPECT_EQ(text("peyoteup"), "500");
    EXPECT_EQ(text("peyotelevel"), "0");
    buyat("dxButton12", 500);
    EXPECT_EQ(text("peyoteup"), "849");
}

// Week 1 with no points: every sponsor refuses, keeps the fee, and only his panel stays.
TEST_F(Finances, RefusedSponsorLeavesOnlyHisPanel) {
    setcash(300);
    click("apply1");
    EXPECT_EQ(text("lblcash"), "0");
    EXPECT_EQ(text("result1"), "Max radio is not convinced");
    EXPECT_TRUE(isshown("Panel27"));
    EXPECT_FALSE(isshown("apply1"));
    EXPECT_FALSE(isshown("dump1"));
    for (const char* gone : {"Panel28", "Panel29", "Panel30"}) {
        EXPECT_FALSE(isshown(gone)) << gone;
    }
    EXPECT_EQ(text("yoursponsor"), "None");
    // A refresh does not open the offers again.
    click("dxButton8");
    EXPECT_EQ(text("result1"), "Max radio is not convinced");
    EXPECT_FALSE(isshown("Panel28"));

    uitest::answers().box("Are you sure?", QMessageBox::Yes);
    trigger("Newgame1");
    sponsorsopen();
}

TEST_F(Finances, ApplyOneShortDoesNothing) {
    setcash(999);
    click("apply3");
    EXPECT_EQ(text("lblcash"), "999");
    sponsorsopen();
}

TEST_F(Finances, SponsoredThenDumped) {
    // A long unbeaten run and plenty of points; he still has his moods, so ask again after
    // each refusal until he signs.
    arrange().unbeaten = 10;
    arrange().week = 2;
    arrange().tablepoints[form().game().rowof(1)] = 30;
    for (int tries = 0; state().sponsor == 0 && tries < 40; ++tries) {
        arrange().sponsorasked = 0;
        form().paint();
        setcash(1000);
        click("apply3");
    }
    ASSERT_EQ(state().sponsor, 3);
    EXPECT_EQ(text("result3"), "Rex software agrees");
    EXPECT_EQ(text("yoursponsor"), "Rex software");
    EXPECT_TRUE(isshown("Panel29"));
    EXPECT_TRUE(isshown("dump3"));
    EXPECT_FALSE(isshown("apply3"));
    for (const char* gone : {"Panel27", "Panel28", "Panel30"}) {
        EXPECT_FALSE(isshown(gone)) << gone;
    }

    setcash(199);
    click("dump3");
    EXPECT_EQ(text("yoursponsor"), "Rex software");
    EXPECT_TRUE(isshown("dump3"));

    setcash(200);
    click("dump3");
    EXPECT_EQ(text("lblcash"), "0");
    sponsorsopen();
}

TEST_F(Finances, ChemistSearchHireAndTheTwoSpellings) {
    setcash(99);
    click("dxButton13");
    EXPECT_FALSE(isshown("Panel68"));
    EXPECT_EQ(text("lblcash"), "99");

    setcash(100);
    click("dxButton13");
    EXPECT_EQ(text("lblcash"), "0");
    EXPECT_TRUE(isshown("Panel68"));
    EXPECT_TRUE(isshown("buychemist"));
    EXPECT_EQ(text("newc"), qs(state().chemistpool[state().candidatechemist]));
    EXPECT_EQ(text("nexp"), QString::number(state().candidateexp));
    EXPECT_EQ(text("nknowledge"), QString::number(state().candidateknowledge));
    EXPECT_EQ(text("nprice"), QString::number(state().candidateprice));

    // Degree 5 reads differently on the two pages.
    arrange().candidatedegree = 5;
    form().paint();
    EXPECT_EQ(text("ndegree"), "Masters degree in Chemestry");
    const std::int32_t price = state().candidateprice;
    setcash(price - 1);
    click("buychemist");
    EXPECT_TRUE(isshown("Panel68"));
    setcash(price);
    click("buychemist");
    EXPECT_EQ(text("lblcash"), "0");
    EXPECT_FALSE(isshown("Panel68"));
    EXPECT_FALSE(isshown("buychemist"));
    EXPECT_EQ(text("degree"), "Master degree in Chemestry");
    EXPECT_EQ(text("chemistname"), qs(state().chemistname));
    EXPECT_EQ(text("exp"), QString::number(state().chemistexp));
    EXPECT_EQ(text("knowledge"), QString::number(state().chemistknowledge));
    EXPECT_EQ(text("lblincome"), "0"); // no lab yet

    // A degree the table does not know leaves the text as it was.
    arrange().chemistdegree = 9;
    form().refreshscreen();
    EXPECT_EQ(text("degree"), "Master degree in Chemestry");
}

// The candidate is on offer only until the next action that refreshes the screen.
TEST_F(Finances, ChemistCandidateGoesWithTheNextRefresh) {
    setcash(100000);
    click("dxButton13");
    click("labupgrade"); // no refresh: still on offer
    click("buya2");
    EXPECT_TRUE(isshown("Panel68"));
    clicklabel("pla2"); // a refresh
    EXPECT_FALSE(isshown("Panel68"));
    EXPECT_FALSE(isshown("buychemist"));
    EXPECT_FALSE(state().chemistcandidate);
}

} // namespace
