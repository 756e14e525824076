// A career written by the first release of the format keeps opening in every later one, as
// the game it was: the file is kept as it was written and never regenerated.

#include "career.h"
#include "invariants.h"
#include "support.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

std::string fixture(const char* name) {
    std::ifstream in(std::string(VORNHELM_CAREER_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CareerFixture, AVersionOneCareerOpensAsItWasSavedAndPlaysOn) {
    // Season 2, week 5 of a Pro league career of 20-week seasons, with a lab, a plantation,
    // five orbs, two deals and a player candidate waiting.
    auto reading = game::decodeCareer(fixture("hawks-v1.vornhelm"), gameTest::fixedClock());
    ASSERT_TRUE(reading.game.has_value()) << reading.refusal.field;
    game::Game& g = *reading.game;
    const auto& s = g.state();
    EXPECT_EQ(s.yourTeamName, "Hawks of V\xc3\xb6rnhelm");
    EXPECT_EQ(s.season, 2);
    EXPECT_EQ(s.week, 5);
    EXPECT_EQ(s.difficulty, 5);
    EXPECT_EQ(s.cash, 24559);
    EXPECT_EQ(s.labLevel, 6);
    EXPECT_EQ(s.peyoteLevel, 9);
    EXPECT_EQ(g.orbsOwned(), 5);
    EXPECT_TRUE(g.playerOnOffer());
    EXPECT_TRUE(g.hasDeal(4));
    EXPECT_FALSE(g.optionsOpen());
    ASSERT_EQ(g.history().weeks().size(), 23u);
    ASSERT_EQ(g.history().seasons().size(), 1u);
    EXPECT_EQ(g.history().seasons()[0].finalPlace, 8);
    EXPECT_EQ(gameTest::brokenInvariant(g), "");

    ASSERT_TRUE(g.startMatch());
    bool ended = false;
    for (int tick = 0; tick < 100 && !ended; ++tick) {
        ended = g.tick().ended;
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(g.history().weeks().size(), 24u);
    EXPECT_EQ(g.history().weeks().back().week, 5);
}

} // namespace
