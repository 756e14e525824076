// What the club may do right now: ask or dump a sponsor, buy an orb, sell a marker. The
// window shows and hides its buttons by these answers, and the actions refuse by the same
// ones, so a game played without a window is held to exactly what a player sees.

#include "support.h"
#include "tables.h"

#include <gtest/gtest.h>

namespace {

using game::Game;
using game::GameState;
using gameTest::fixedClock;

class Permissions : public ::testing::Test {
protected:
    Game g{fixedClock()};
    GameState& s = harness::state(g);
};

// The sponsors' offers in each state the page can show, and what each sponsor may do there.
TEST_F(Permissions, WhoMayBeAskedAndWhoDumped) {
    struct Row {
        const char* name;
        std::int32_t sponsor; // who signed
        std::int32_t asked;   // who was asked since the offers opened
        int standing;         // whose answer stands
    };
    const Row rows[] = {
        {"open: all four may be asked", 0, 0, 0},
        {"sponsor 2 refused: nobody else until the offers open", 0, 2, 2},
        {"sponsor 3 signed", 3, 3, 3},
        // A hand-set position where the signed sponsor was never marked as asked: he still
        // rules out the others, as the page shows him alone.
        {"sponsor 4 signed, never marked asked", 4, 0, 4},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        s.sponsor = r.sponsor;
        s.sponsorAsked = r.asked;
        EXPECT_EQ(g.askedSponsor(), r.standing);
        for (int k = 1; k <= game::sponsors; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(g.mayApply(k), r.standing == 0);
            EXPECT_EQ(g.mayDump(k), r.sponsor == k);

            // The actions keep to the same answers, with cash enough for any fee.
            s.cash = 5000;
            const bool applied = g.applyForSponsor(k).tookEffect();
            EXPECT_EQ(applied, r.standing == 0);
            s.sponsor = r.sponsor;
            s.sponsorAsked = r.asked;
            s.cash = 5000;
            EXPECT_EQ(g.dumpSponsor(k).tookEffect(), r.sponsor == k);
            s.sponsor = r.sponsor;
            s.sponsorAsked = r.asked;
        }
    }
    for (int k : {0, -1, game::sponsors + 1}) {
        EXPECT_FALSE(g.mayApply(k)) << k;
        EXPECT_FALSE(g.mayDump(k)) << k;
    }
}

TEST_F(Permissions, AnOrbIsForSaleUntilBought) {
    for (int k = 1; k <= game::orbs; ++k) {
        EXPECT_TRUE(g.orbForSale(k)) << k;
    }
    EXPECT_EQ(g.orbsOwned(), 0);
    s.cash = s.orbPrice[4];
    ASSERT_TRUE(g.buyOrb(4));
    for (int k = 1; k <= game::orbs; ++k) {
        EXPECT_EQ(g.orbForSale(k), k != 4) << k;
    }
    EXPECT_EQ(g.orbsOwned(), 1);
    s.cash = 1'000'000;
    EXPECT_FALSE(g.buyOrb(4)) << "one of a kind";
    EXPECT_EQ(s.cash, 1'000'000);
    EXPECT_FALSE(g.orbForSale(0));
    EXPECT_FALSE(g.orbForSale(game::orbs + 1));

    // Any mark of ownership counts, as the shop reads it.
    s.orbOwned = {0, 1, 0, 2, 1, 0, 1};
    EXPECT_EQ(g.orbsOwned(), 4);

    g.newGame();
    EXPECT_TRUE(g.orbForSale(4)) << "a new game stocks the shop again";
    EXPECT_EQ(g.orbsOwned(), 0);
}

TEST_F(Permissions, SellIsOpenFromASelectOrBuyUntilASale) {
    // Position 1 starts with a marker and the offer open.
    ASSERT_NE(s.player[1][1].marker, 0);
    EXPECT_TRUE(g.sellOpen());
    ASSERT_TRUE(g.sellMarker());
    EXPECT_FALSE(g.sellOpen());
    EXPECT_FALSE(g.sellMarker()) << "nothing left to sell";

    // Another armed position is selected: the offer opens again, and Sell works.
    s.player[1][2].marker = 3;
    g.selectGearSlot(2);
    EXPECT_TRUE(g.sellOpen());
    // An empty slot selected afterwards leaves the offer standing, but it pays nothing.
    s.player[1][3].marker = 0;
    g.selectGearSlot(3);
    EXPECT_TRUE(g.sellOpen());
    const auto cash = s.cash;
    EXPECT_FALSE(g.sellMarker());
    EXPECT_EQ(s.cash, cash);

    // Closed, a swap that brings a marker into the slot keeps it closed.
    s.sellOpen = false;
    g.swapMarkers(2); // 2-3: position 2's marker comes to the selected position 3
    ASSERT_NE(s.player[1][3].marker, 0);
    EXPECT_FALSE(g.sellOpen());
    EXPECT_FALSE(g.sellMarker());
}

TEST_F(Permissions, AChemistIsOnOfferFromHisSearchUntilTheNextRefresh) {
    EXPECT_FALSE(g.chemistOnOffer()) << "the start-up refresh withdrew any candidate";
    s.cash = 100'000;
    ASSERT_TRUE(g.searchChemist());
    EXPECT_TRUE(g.chemistOnOffer());
    g.refreshPrices();
    EXPECT_FALSE(g.chemistOnOffer());
    EXPECT_FALSE(g.hireChemist());

    // A hand-set candidate outside the pool is never on offer, so never hired.
    ASSERT_TRUE(g.searchChemist());
    s.candidateChemistIndex = game::chemistPoolSize + 1;
    EXPECT_FALSE(g.chemistOnOffer());
    const auto cash = s.cash;
    EXPECT_FALSE(g.hireChemist());
    EXPECT_EQ(s.cash, cash);

    s.candidateChemistIndex = 1;
    ASSERT_TRUE(g.chemistOnOffer());
    EXPECT_TRUE(g.hireChemist());
    EXPECT_FALSE(g.chemistOnOffer()) << "hired: the offer is taken";
}

TEST(Tables, EachChemistPageKeepsItsOwnWordingOfTheDegrees) {
    using game::tables::labDegree;
    using game::tables::searchDegree;
    // Six degrees, from school dropout to Ph.D.
    for (std::int32_t d = 1; d <= 6; ++d) {
        EXPECT_FALSE(labDegree(d).empty()) << d;
        if (d != 5) {
            EXPECT_EQ(labDegree(d), searchDegree(d)) << d;
        }
    }
    EXPECT_EQ(labDegree(5), "Master degree in Chemestry");
    EXPECT_EQ(searchDegree(5), "Masters degree in Chemestry");
    EXPECT_EQ(labDegree(1), "school dropout");
    EXPECT_EQ(searchDegree(6), "Ph.D. in Chemestry");
    for (std::int32_t d : {0, -1, 7, std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_TRUE(labDegree(d).empty()) << d;
        EXPECT_TRUE(searchDegree(d).empty()) << d;
    }
}

// A hired chemist's degree is one the laboratory page can word: the search never draws
// beyond the table, however good the chemist already is.
TEST(Tables, SearchedDegreesStayWithinTheWording) {
    Game g{gameTest::steppingClock()};
    auto& s = harness::state(g);
    // A Ph.D. with the most experience a chemist can have, 40.
    s.chemistDegree = 6;
    s.chemistExperience = 40;
    for (int i = 0; i < 500; ++i) {
        s.cash = 1000;
        ASSERT_TRUE(g.searchChemist());
        EXPECT_FALSE(game::tables::searchDegree(s.candidateChemistDegree).empty())
            << s.candidateChemistDegree;
        EXPECT_LE(s.candidateChemistExperience, 40);
    }
}

} // namespace
