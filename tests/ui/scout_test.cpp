// The Scout page: searches, candidates and hires, and what each step shows or puts away.

#include "support.h"

#include <QPushButton>
#include <ostream>
#include <string>

namespace {

using uitest::get;

class Scout : public uitest::WindowTest {
protected:
    void hire(int p);
};

// The page's fixed texts are in the page-texts table; here what the game starts with.
TEST_F(Scout, StartingState) {
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(text(QString("pl%1").arg(p)), qs(state().roster[1][p]));
    }
    EXPECT_TRUE(isshown("playersearch"));
    EXPECT_TRUE(isshown("coachsearch"));
    for (const char* hidden : {"Panel23", "Panel24", "Panel25", "replaceyourcoach"}) {
        EXPECT_FALSE(isshown(hidden)) << hidden;
    }
}

TEST_F(Scout, PlayerSearchAtTheFeeAndOneShort) {
    setcash(99);
    click("playersearch");
    EXPECT_EQ(text("lblcash"), "99");
    EXPECT_FALSE(isshown("Panel23"));

    setcash(100);
    click("playersearch");
    EXPECT_EQ(text("lblcash"), "0");
    EXPECT_TRUE(isshown("Panel23"));
    EXPECT_TRUE(isshown("Panel24"));
    EXPECT_TRUE(isshown("playersearch"));
    EXPECT_EQ(text("newname"), qs(state().scoutname));
    EXPECT_EQ(text("newshooting"), QString::number(state().scout[1]));
    EXPECT_EQ(text("newtactics"), QString::number(state().scout[2]));
    EXPECT_EQ(text("newweapon"), qs(state().markernames[state().scout[5]]));
    EXPECT_EQ(text("newprice"), QString::number(state().scoutprice));
}

// One dollar short of the asking price the candidate stays on offer; at the price he takes
// over the position everywhere it is shown.
void Scout::hire(int p) {
    setcash(100000);
    click("playersearch");
    const std::int32_t price = state().scoutprice;
    const QString newman = qs(state().scoutname);
    const auto marker = state().scout[5];

    setcash(price - 1);
    click(QString("replace%1").arg(p));
    EXPECT_TRUE(isshown("Panel23"));
    EXPECT_NE(text(QString("pl%1").arg(p)), newman);

    setcash(price);
    click(QString("replace%1").arg(p));
    EXPECT_EQ(text("lblcash"), "0");
    EXPECT_FALSE(isshown("Panel23"));
    EXPECT_FALSE(isshown("Panel24"));
    EXPECT_EQ(text(QString("pl%1").arg(p)), newman);
    EXPECT_EQ(text(QString("pla%1").arg(p)), newman);
    EXPECT_EQ(text(QString("pp%1").arg(p)), newman);
    EXPECT_EQ(text(QString("w%1").arg(p)), qs(state().markernames[marker]));
}

// Only a hire for position 1 puts the player search away for the week.
struct HireCase {
    int position;
    bool searchstays;
};

void PrintTo(const HireCase& c, std::ostream* os) {
    *os << "position " << c.position;
}

class ScoutHire : public Scout, public ::testing::WithParamInterface<HireCase> {};

TEST_P(ScoutHire, TakesOverThePositionAndEndsTheSearchOnlyForPositionOne) {
    hire(GetParam().position);
    EXPECT_EQ(isshown("playersearch"), GetParam().searchstays);
}

INSTANTIATE_TEST_SUITE_P(
    Scout, ScoutHire, ::testing::Values(HireCase{1, false}, HireCase{3, true}, HireCase{5, true}),
    [](const auto& row) { return "Position" + std::to_string(row.param.position); });

TEST_F(Scout, CoachSearchAndHire) {
    setcash(149);
    click("coachsearch");
    EXPECT_EQ(text("lblcash"), "149");
    EXPECT_FALSE(isshown("Panel25"));

    setcash(150);
    click("coachsearch");
    EXPECT_EQ(text("lblcash"), "0");
    EXPECT_FALSE(isshown("coachsearch"));
    EXPECT_TRUE(isshown("Panel25"));
    EXPECT_TRUE(isshown("replaceyourcoach"));
    EXPECT_EQ(text("cname"), qs(state().scoutcoachname));
    EXPECT_EQ(text("cshooting"), QString::number(state().scoutcoachshooting));
    EXPECT_EQ(text("ctactics"), QString::number(state().scoutcoachtactics));
    const std::int32_t price = state().scoutcoachprice;
    EXPECT_EQ(text("cprice"), QString::number(price));

    setcash(price - 1);
    click("replaceyourcoach");
    EXPECT_TRUE(isshown("Panel25"));
    EXPECT_NE(state().coachname, state().scoutcoachname);

    setcash(price);
    click("replaceyourcoach");
    EXPECT_EQ(text("lblcash"), "0");
    EXPECT_FALSE(isshown("Panel25"));
    EXPECT_FALSE(isshown("replaceyourcoach"));
    EXPECT_FALSE(isshown("coachsearch"));
    EXPECT_EQ(text("coachname"), qs(state().scoutcoachname));
    EXPECT_EQ(text("straining"), QString::number(state().scoutcoachshooting));
    EXPECT_EQ(text("ttraining"), QString::number(state().scoutcoachtactics));
    const QStringList levels{"basic", "regular", "advanced"};
    for (int l = 1; l <= 3; ++l) {
        EXPECT_EQ(text("s" + levels[l - 1]), QString::number(state().shootprice[l]));
        EXPECT_EQ(text("t" + levels[l - 1]), QString::number(state().tacticsprice[l]));
        EXPECT_GE(state().shootprice[l], 2 * l * state().scoutcoachshooting);
        EXPECT_LT(state().shootprice[l], 2 * l * state().scoutcoachshooting + 10);
    }
    EXPECT_EQ(text("tpprice"), QString::number(state().tpprice));
}

} // namespace
