// The Scout page: searches, candidates and hires, and what each step shows or puts away.

#include "objectnames.h"
#include "support.h"

#include <QPushButton>
#include <ostream>
#include <string>

namespace {

using uiTest::get;

// Drives the Scout page through its buttons and compares the labels with the game state. Each
// purchase is tried with one dollar too little and then with the exact price, so a cash label of 0
// proves that the price and nothing more was taken. A search has to come before a hire, since it
// brings the candidate and the asking price. hire() holds the player's side of this and is run for
// several positions by ScoutHire, while the coach has a test of his own.
class Scout : public uiTest::WindowTest {
protected:
    void hire(int p);
};

// The page's fixed texts are in the page-texts table; here what the game starts with.
TEST_F(Scout, StartingState) {
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(text(objects::scoutSquadName[p]), toQString(state().roster[1][p]));
    }
    EXPECT_TRUE(isShown(objects::playerSearchButton));
    EXPECT_TRUE(isShown(objects::coachSearchButton));
    for (const char* hidden : {objects::playerCandidateWaiting, objects::scoutSquadPanel,
                               objects::coachCandidateWaiting, objects::hireCoachButton}) {
        EXPECT_FALSE(isShown(hidden)) << hidden;
    }
}

TEST_F(Scout, PlayerSearchAtTheFeeAndOneShort) {
    // The fee is 100: with 99 the click changes neither the cash nor the page, and with 100 it
    // leaves 0 and brings the candidate.
    setCash(99);
    click(objects::playerSearchButton);
    EXPECT_EQ(text(objects::cashLabel), "99");
    EXPECT_FALSE(isShown(objects::playerCandidateWaiting));

    setCash(100);
    click(objects::playerSearchButton);
    EXPECT_EQ(text(objects::cashLabel), "0");
    EXPECT_TRUE(isShown(objects::playerCandidateWaiting));
    EXPECT_TRUE(isShown(objects::scoutSquadPanel));
    EXPECT_TRUE(isShown(objects::playerSearchButton));
    EXPECT_EQ(text(objects::candidateName), toQString(state().candidatePlayerName));
    EXPECT_EQ(text(objects::candidateShooting), QString::number(state().candidatePlayer.shooting));
    EXPECT_EQ(text(objects::candidateTactics), QString::number(state().candidatePlayer.tactics));
    // The candidate's marker is an index into markerNames, while the label shows the name.
    EXPECT_EQ(text(objects::candidateMarker),
              toQString(state().markerNames[state().candidatePlayer.marker]));
    EXPECT_EQ(text(objects::candidatePrice), QString::number(state().candidatePlayerPrice));
}

// One dollar short of the asking price the candidate stays on offer; at the price he takes
// over the position everywhere it is shown.
void Scout::hire(int p) {
    // Enough for the search fee; what is left over does not matter, as the cash is set again
    // before each attempt.
    setCash(100000);
    click(objects::playerSearchButton);
    // Price, name and marker are copied before the hire, so the later checks do not depend on what
    // the candidate fields hold once he has joined.
    const std::int32_t price = state().candidatePlayerPrice;
    const QString newman = toQString(state().candidatePlayerName);
    const auto marker = state().candidatePlayer.marker;

    setCash(price - 1);
    click(objects::hirePlayerButton[p]);
    EXPECT_TRUE(isShown(objects::playerCandidateWaiting));
    EXPECT_NE(text(objects::scoutSquadName[p]), newman);

    setCash(price);
    click(objects::hirePlayerButton[p]);
    EXPECT_EQ(text(objects::cashLabel), "0");
    EXPECT_FALSE(isShown(objects::playerCandidateWaiting));
    EXPECT_FALSE(isShown(objects::scoutSquadPanel));
    // The new name has to reach the scout, gear and priority labels alike, and his marker comes
    // with him.
    EXPECT_EQ(text(objects::scoutSquadName[p]), newman);
    EXPECT_EQ(text(objects::gearSquadName[p]), newman);
    EXPECT_EQ(text(objects::priorityName[p]), newman);
    EXPECT_EQ(text(objects::squadMarker[p]), toQString(state().markerNames[marker]));
}

// Only a hire for position 1 puts the player search away for the week.
struct HireCase {
    int position;
    // Whether the player search button is still shown after the hire.
    bool searchStays;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HireCase. Without it, a failure would print the parameter as raw bytes.
void PrintTo(const HireCase& c, std::ostream* os) {
    *os << "position " << c.position;
}

class ScoutHire : public Scout, public ::testing::WithParamInterface<HireCase> {};

TEST_P(ScoutHire, TakesOverThePositionAndEndsTheSearchOnlyForPositionOne) {
    hire(GetParam().position);
    EXPECT_EQ(isShown(objects::playerSearchButton), GetParam().searchStays);
}

// The last argument names the cases Position1, Position3 and Position5. GoogleTest needs these
// names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Scout, ScoutHire, ::testing::Values(HireCase{1, false}, HireCase{3, true}, HireCase{5, true}),
    [](const auto& row) { return "Position" + std::to_string(row.param.position); });

TEST_F(Scout, CoachSearchAndHire) {
    setCash(149);
    click(objects::coachSearchButton);
    EXPECT_EQ(text(objects::cashLabel), "149");
    EXPECT_FALSE(isShown(objects::coachCandidateWaiting));

    setCash(150);
    click(objects::coachSearchButton);
    EXPECT_EQ(text(objects::cashLabel), "0");
    // Unlike the player search, the coach search is put away as soon as it succeeds, and it stays
    // away after the hire.
    EXPECT_FALSE(isShown(objects::coachSearchButton));
    EXPECT_TRUE(isShown(objects::coachCandidateWaiting));
    EXPECT_TRUE(isShown(objects::hireCoachButton));
    EXPECT_EQ(text(objects::candidateCoachName), toQString(state().candidateCoachName));
    EXPECT_EQ(text(objects::candidateCoachShooting),
              QString::number(state().candidateCoachShooting));
    EXPECT_EQ(text(objects::candidateCoachTactics), QString::number(state().candidateCoachTactics));
    const std::int32_t price = state().candidateCoachPrice;
    EXPECT_EQ(text(objects::coachPrice), QString::number(price));

    setCash(price - 1);
    click(objects::hireCoachButton);
    EXPECT_TRUE(isShown(objects::coachCandidateWaiting));
    EXPECT_NE(state().coachName, state().candidateCoachName);

    setCash(price);
    click(objects::hireCoachButton);
    EXPECT_EQ(text(objects::cashLabel), "0");
    EXPECT_FALSE(isShown(objects::coachCandidateWaiting));
    EXPECT_FALSE(isShown(objects::hireCoachButton));
    EXPECT_FALSE(isShown(objects::coachSearchButton));
    // These comparisons read the candidate fields after the hire, so they count on the hire
    // leaving those fields filled.
    EXPECT_EQ(text(objects::trainingCoachName), toQString(state().candidateCoachName));
    EXPECT_EQ(text(objects::trainingCoachShooting),
              QString::number(state().candidateCoachShooting));
    EXPECT_EQ(text(objects::trainingCoachTactics), QString::number(state().candidateCoachTactics));
    const QStringList levels{"basic", "regular", "advanced"};
    // The list counts from 0 and the prices from 1, so l = 1 pairs the label "sbasic" with
    // shootingPrice[1].
    for (int l = 1; l <= 3; ++l) {
        EXPECT_EQ(text("s" + levels[l - 1]), QString::number(state().shootingPrice[l]));
        EXPECT_EQ(text("t" + levels[l - 1]), QString::number(state().tacticsPrice[l]));
        // A shooting price lies from 0 to 9 above twice the level times the coach's shooting
        // value: a value of 20 at level 3 allows 120 to 129.
        EXPECT_GE(state().shootingPrice[l], 2 * l * state().candidateCoachShooting);
        EXPECT_LT(state().shootingPrice[l], 2 * l * state().candidateCoachShooting + 10);
    }
    EXPECT_EQ(text(objects::pointsPrice), QString::number(state().trainingPointPrice));
}

} // namespace
