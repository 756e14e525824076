// The Scout page: searches, candidates and hires, and what each step shows or puts away.

#include "support.h"

#include <QPushButton>
#include <ostream>
#include <string>

namespace {

using uiTest::get;

// Keeps the hiring steps in a member so that the parameterised ScoutHire tests below can run them
// for several positions.
class Scout : public uiTest::WindowTest {
protected:
    void hire(int p);
};

// The page's fixed texts are in the page-texts table; here what the game starts with.
TEST_F(Scout, StartingState) {
    // Positions count from 1, and row 1 of the roster is the player's own squad.
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(text(QString("pl%1").arg(p)), toQString(state().roster[1][p]));
    }
    EXPECT_TRUE(isShown("playersearch"));
    EXPECT_TRUE(isShown("coachsearch"));
    // The first two panels come up with a player search, the last two names with a coach search,
    // so a fresh game shows none of them.
    for (const char* hidden : {"Panel23", "Panel24", "Panel25", "replaceyourcoach"}) {
        EXPECT_FALSE(isShown(hidden)) << hidden;
    }
}

TEST_F(Scout, PlayerSearchAtTheFeeAndOneShort) {
    // The button can still be pressed with too little cash; the press must then take nothing and
    // bring no candidate.
    setCash(99);
    click("playersearch");
    EXPECT_EQ(text("lblcash"), "99");
    EXPECT_FALSE(isShown("Panel23"));

    // Exactly the fee is enough: 100 - 100 leaves 0, so a check that asked for more than the fee
    // would fail here.
    setCash(100);
    click("playersearch");
    EXPECT_EQ(text("lblcash"), "0");
    EXPECT_TRUE(isShown("Panel23"));
    EXPECT_TRUE(isShown("Panel24"));
    EXPECT_TRUE(isShown("playersearch"));
    // The expected values are read from the state after the search, so the test holds for
    // whichever candidate the scout finds.
    EXPECT_EQ(text("newname"), toQString(state().candidatePlayerName));
    EXPECT_EQ(text("newshooting"), QString::number(state().candidatePlayer.shooting));
    EXPECT_EQ(text("newtactics"), QString::number(state().candidatePlayer.tactics));
    EXPECT_EQ(text("newweapon"), toQString(state().markerNames[state().candidatePlayer.marker]));
    EXPECT_EQ(text("newprice"), QString::number(state().candidatePlayerPrice));
}

// One dollar short of the asking price the candidate stays on offer; at the price he takes
// over the position everywhere it is shown.
void Scout::hire(int p) {
    // Far above the search fee of 100; what the search leaves over does not matter, since the cash
    // is set anew before each attempt.
    setCash(100000);
    click("playersearch");
    // Price, name and marker are copied while the candidate is on offer, so the checks after the
    // hire do not depend on what it does to the candidate's fields.
    const std::int32_t price = state().candidatePlayerPrice;
    const QString newman = toQString(state().candidatePlayerName);
    const auto marker = state().candidatePlayer.marker;

    setCash(price - 1);
    click(QString("replace%1").arg(p));
    EXPECT_TRUE(isShown("Panel23"));
    EXPECT_NE(text(QString("pl%1").arg(p)), newman);

    // The refused attempt left the offer open, so the same button works again without a second
    // search, and paying the exact price leaves 0.
    setCash(price);
    click(QString("replace%1").arg(p));
    EXPECT_EQ(text("lblcash"), "0");
    EXPECT_FALSE(isShown("Panel23"));
    EXPECT_FALSE(isShown("Panel24"));
    EXPECT_EQ(text(QString("pl%1").arg(p)), newman);
    EXPECT_EQ(text(QString("pla%1").arg(p)), newman);
    EXPECT_EQ(text(QString("pp%1").arg(p)), newman);
    EXPECT_EQ(text(QString("w%1").arg(p)), toQString(state().markerNames[marker]));
}

// Only a hire for position 1 puts the player search away for the week.
struct HireCase {
    int position;
    bool searchStays;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HireCase; a failing case then reads "position 3" and not as raw bytes.
void PrintTo(const HireCase& c, std::ostream* os) {
    *os << "position " << c.position;
}

// WithParamInterface adds only the parameter, which lets Scout remain a plain fixture for the
// TEST_F cases.
class ScoutHire : public Scout, public ::testing::WithParamInterface<HireCase> {};

TEST_P(ScoutHire, TakesOverThePositionAndEndsTheSearchOnlyForPositionOne) {
    hire(GetParam().position);
    EXPECT_EQ(isShown("playersearch"), GetParam().searchStays);
}

// Position 1 is the exception, and 3 and 5 stand for the positions that keep the search. The names
// built here, such as Position3, may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Scout, ScoutHire, ::testing::Values(HireCase{1, false}, HireCase{3, true}, HireCase{5, true}),
    [](const auto& row) { return "Position" + std::to_string(row.param.position); });

TEST_F(Scout, CoachSearchAndHire) {
    // One short of the coach search's fee of 150.
    setCash(149);
    click("coachsearch");
    EXPECT_EQ(text("lblcash"), "149");
    EXPECT_FALSE(isShown("Panel25"));

    setCash(150);
    click("coachsearch");
    EXPECT_EQ(text("lblcash"), "0");
    // Unlike the player search, this one is put away by the search itself, before any coach is
    // hired.
    EXPECT_FALSE(isShown("coachsearch"));
    EXPECT_TRUE(isShown("Panel25"));
    EXPECT_TRUE(isShown("replaceyourcoach"));
    EXPECT_EQ(text("cname"), toQString(state().candidateCoachName));
    EXPECT_EQ(text("cshooting"), QString::number(state().candidateCoachShooting));
    EXPECT_EQ(text("ctactics"), QString::number(state().candidateCoachTactics));
    const std::int32_t price = state().candidateCoachPrice;
    EXPECT_EQ(text("cprice"), QString::number(price));

    setCash(price - 1);
    click("replaceyourcoach");
    EXPECT_TRUE(isShown("Panel25"));
    EXPECT_NE(state().coachName, state().candidateCoachName);

    setCash(price);
    click("replaceyourcoach");
    EXPECT_EQ(text("lblcash"), "0");
    EXPECT_FALSE(isShown("Panel25"));
    EXPECT_FALSE(isShown("replaceyourcoach"));
    EXPECT_FALSE(isShown("coachsearch"));
    EXPECT_EQ(text("coachname"), toQString(state().candidateCoachName));
    EXPECT_EQ(text("straining"), QString::number(state().candidateCoachShooting));
    EXPECT_EQ(text("ttraining"), QString::number(state().candidateCoachTactics));
    // The list counts from 0 and the prices from 1, hence l - 1: "sbasic" shows shootingPrice[1]
    // and "tadvanced" shows tacticsPrice[3].
    const QStringList levels{"basic", "regular", "advanced"};
    for (int l = 1; l <= 3; ++l) {
        EXPECT_EQ(text("s" + levels[l - 1]), QString::number(state().shootingPrice[l]));
        EXPECT_EQ(text("t" + levels[l - 1]), QString::number(state().tacticsPrice[l]));
        // A price is twice the level times the coach's skill plus 0 to 9. For a skill of 40 the
        // advanced level, l = 3, costs from 240 to 249.
        EXPECT_GE(state().shootingPrice[l], 2 * l * state().candidateCoachShooting);
        EXPECT_LT(state().shootingPrice[l], 2 * l * state().candidateCoachShooting + 10);
    }
    EXPECT_EQ(text("tpprice"), QString::number(state().trainingPointPrice));
}

} // namespace
