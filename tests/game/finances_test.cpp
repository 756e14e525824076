// The laboratory and its chemist, the sponsors and the peyote plantation.

#include "english.h"
#include "game.h"
#include "support.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

using game::Game;
using game::GameState;
using gameTest::fixedClock;
using gameTest::inRange;
using gameTest::int32Max;
using gameTest::Purchase;

namespace {

// Each test gets its own Game. g must stay declared before s, because members are built in that
// order and s refers to state inside g. The tests write fields such as cash or labLevel straight
// through s to set a scene, then call g's actions and read the outcome through the same reference.
class Finances : public ::testing::Test {
protected:
    Game g{fixedClock()};
    GameState& s = harness::state(g);
};

// --- every purchase at exactly its price and one dollar short -------------------------

// Sponsor k signed, for the dump rows.
std::function<void(Game&)> withSponsor(int k) {
    // The fields are written directly, so signing takes no fee and no draw. Number, name and base
    // are set together because they describe one sponsor and have to agree.
    return [k](Game& g) {
        auto& s = harness::state(g);
        s.sponsor = k;
        s.sponsorAsked = k;
        s.sponsorName = s.sponsorNames[k];
        s.sponsorBase = s.sponsorValue[k];
    };
}

// Binds the sponsor's number so that a table row can call the action with the game alone. A
// refused application counts as a purchase too, since the fee is taken whatever the answer.
std::function<game::ActionReport(Game&)> apply(int k) {
    return [k](Game& g) { return g.applyForSponsor(k); };
}

std::function<game::ActionReport(Game&)> dump(int k) {
    return [k](Game& g) { return g.dumpSponsor(k); };
}

// Wraps a constant as a price function, for fees that do not depend on the state. The upgrades and
// the chemist's hire read their price from the state instead.
std::function<std::int32_t(const GameState&)> fixed(std::int32_t v) {
    return [v](const GameState&) { return v; };
}

// The apply rows watch sponsorAsked rather than sponsor: the first changes with every paid
// application, the second only when the sponsor agrees, which is partly a matter of dice.
const auto asked = [](const GameState& s) -> std::int64_t { return s.sponsorAsked; };
const auto held = [](const GameState& s) -> std::int64_t { return s.sponsor; };
const auto nothing = [](Game&) {};

// Each row holds a name, a preparation, the price, the purchase itself and a number that the
// purchase must change. The price is a function because it may only be known after the
// preparation, as with the chemist, whose price is drawn by the search.
const std::vector<Purchase> purchases = {
    {"lab upgrade", nothing, [](const GameState& s) { return s.labCost; },
     [](Game& g) { return g.upgradeLab(); }, [](const GameState& s) { return s.labLevel; }},
    {"security upgrade", nothing, [](const GameState& s) { return s.securityCost; },
     [](Game& g) { return g.upgradeSecurity(); },
     [](const GameState& s) { return s.securityLevel; }},
    {"peyote upgrade", nothing, [](const GameState& s) { return s.peyoteCost; },
     [](Game& g) { return g.upgradePlantation(); },
     [](const GameState& s) { return s.peyoteLevel; }},
    {"chemist search", nothing, fixed(100), [](Game& g) { return g.searchChemist(); },
     [](const GameState& s) { return s.chemistCandidateWaiting ? 1 : 0; }},
    {"chemist hire",
     [](Game& g) {
         // The search costs exactly 100 and has to succeed first, or there would be no candidate
         // to hire and no price to read.
         harness::state(g).cash = 100;
         g.searchChemist();
     },
     [](const GameState& s) { return s.candidateChemistPrice; },
     [](Game& g) { return g.hireChemist(); },
     [](const GameState& s) { return s.chemistCandidateWaiting ? 0 : 1; }},
    {"apply 1", nothing, fixed(300), apply(1), asked},
    {"apply 2", nothing, fixed(500), apply(2), asked},
    {"apply 3", nothing, fixed(1000), apply(3), asked},
    {"apply 4", nothing, fixed(1500), apply(4), asked},
    {"dump 1", withSponsor(1), fixed(400), dump(1), held},
    {"dump 2", withSponsor(2), fixed(300), dump(2), held},
    {"dump 3", withSponsor(3), fixed(200), dump(3), held},
    {"dump 4", withSponsor(4), fixed(100), dump(4), held},
};

TEST(FinancePurchases, AnExactPriceIsAcceptedAndADollarShortChangesNothing) {
    gameTest::expectExactPriceOnly(purchases);
}

// --- laboratory -----------------------------------------------------------------------

TEST_F(Finances, LabAndSecurityPricesRunTheirSeries) {
    // The chemist is pinned because the lab's prices and income depend on him. After the opening
    // 500, the price following level n is 490n - 1 for this chemist: 489, 979, 1469 and so on.
    s.chemistDegree = 1;
    s.chemistExperience = 15;
    s.chemistKnowledge = 50;
    const std::vector<std::int32_t> lab{500, 489, 979, 1469, 1959, 2449, 2939};
    // The last entry is never paid. It is the price left standing after the sixth upgrade, hence
    // the bound i + 1 and the check after the loop.
    for (std::size_t i = 0; i + 1 < lab.size(); ++i) {
        ASSERT_EQ(s.labCost, lab[i]);
        // Cash is set to the exact price, so a balance of 0 afterwards proves that the amount
        // charged was the amount shown.
        s.cash = lab[i];
        ASSERT_TRUE(g.upgradeLab());
        EXPECT_EQ(s.cash, 0);
        EXPECT_EQ(s.labLevel, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(s.labIncome, g.expectedLabIncome());
    }
    EXPECT_EQ(s.labCost, lab.back());

    const auto income = s.labIncome;
    // After the opening 100, the price following level n is 150n, whoever the chemist is. Five
    // upgrades are paid and 750 is left as the next price.
    const std::vector<std::int32_t> security{100, 150, 300, 450, 600, 750};
    for (std::size_t i = 0; i + 1 < security.size(); ++i) {
        ASSERT_EQ(s.securityCost, security[i]);
        s.cash = security[i];
        ASSERT_TRUE(g.upgradeSecurity());
        EXPECT_EQ(s.cash, 0);
    }
    EXPECT_EQ(s.securityCost, security.back());
    EXPECT_EQ(s.securityLevel, 5);
    EXPECT_EQ(s.labIncome, income) << "security earns nothing";
}

// With 17, 25 and 10 points for each unit of degree, experience and knowledge, this chemist has 17
// + 375 + 500 = 892 points. Level 1 then earns (3 * 892 - 1) / 20 = 2675 / 20, cut to 133.
TEST_F(Finances, TheFirstLabLevelEarnsByTheIncomeRule) {
    s.chemistDegree = 1;
    s.chemistExperience = 15;
    s.chemistKnowledge = 50;
    s.cash = 500;
    ASSERT_TRUE(g.upgradeLab());
    EXPECT_EQ(s.labIncome, 133);
    EXPECT_EQ(s.labCost, 489);
}

// The rule is (3 * level * points - 1) / 20 with the fraction dropped. The - 1 only shows when the
// product divides evenly: 960 points at level 1 give 2880, and 2879 / 20 is 143 instead of 144. At
// level 0 the division -1 / 20 truncates to 0, so no negative income appears.
TEST_F(Finances, TheIncomeRuleComesOutOneLowerOnWholeProducts) {
    struct Row {
        std::int32_t degree, exp, knowledge, level, income;
    };
    const Row rows[] = {
        {1, 15, 50, 0, 0},
        {1, 15, 50, 1, 133},   // 133.8
        {5, 15, 50, 1, 143},   // exactly 144
        {5, 15, 50, 2, 287},   // exactly 288
        {6, 40, 100, 3, 945},  // 945.9
        {2, 20, 60, 10, 1700}, // exactly 1701
        {1, 15, 50, int32Max, int32Max},
        {6, 40, int32Max, int32Max, int32Max},
    };
    // The last two rows must stop at the int32 limit. In the very last one the product 3 * level *
    // points is about 1.4e20, more than even 64 bits hold, so a plain 64-bit multiplication would
    // not be enough to get this result.
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << r.degree << "/" << r.exp << "/" << r.knowledge << " level " << r.level);
        s.chemistDegree = r.degree;
        s.chemistExperience = r.exp;
        s.chemistKnowledge = r.knowledge;
        s.labLevel = r.level;
        EXPECT_EQ(g.expectedLabIncome(), r.income);
    }
}

// Levels start two below the limit and are upgraded four times, so the last two upgrades meet a
// level that is already full. They must still succeed and leave it there instead of wrapping to a
// negative number.
TEST_F(Finances, UpgradePricesHoldTheLimitAfterManyUpgrades) {
    s.labLevel = int32Max - 2;
    s.securityLevel = int32Max - 2;
    // Each plantation price is about 1.7 times the one before, so two thirds of the limit passes
    // it on the first upgrade. The income starts 70 below the limit: one step of 50 still fits,
    // the second has to be cut.
    s.peyoteCost = int32Max / 3 * 2;
    s.peyoteIncome = int32Max - 70;
    s.chemistKnowledge = int32Max;
    for (int i = 0; i < 4; ++i) {
        s.cash = 1000;
        // The price is put back to 1000 in each round because the previous upgrade left it at the
        // limit. That way every round shows a price jumping from a small number to the limit.
        s.labCost = 1000;
        ASSERT_TRUE(g.upgradeLab());
        EXPECT_EQ(s.labCost, int32Max);
        EXPECT_EQ(s.labIncome, int32Max);
        s.cash = 1000;
        s.securityCost = 1000;
        ASSERT_TRUE(g.upgradeSecurity());
        EXPECT_EQ(s.securityCost, int32Max);
    }
    EXPECT_EQ(s.labLevel, int32Max);
    EXPECT_EQ(s.securityLevel, int32Max);

    for (int i = 0; i < 3; ++i) {
        s.cash = int32Max;
        ASSERT_TRUE(g.upgradePlantation());
        EXPECT_EQ(s.peyoteCost, int32Max);
    }
    EXPECT_EQ(s.peyoteIncome, int32Max);
}

TEST_F(Finances, PeyoteCostsRunTheirSeriesAfterStartUpAndAfterANewGame) {
    const std::vector<std::int32_t> startup{350, 594, 1009, 1715, 2915, 4955, 8423, 14319};
    const std::vector<std::int32_t> afterNew{500, 849, 1443, 2453, 4170, 7088, 12049};
    // Pointers are used so that the loop can tell by address which series it is on. The first pass
    // must run on the untouched fixture; newGame then resets the level and opens the second series
    // at 500 instead of 350.
    for (const auto* series : {&startup, &afterNew}) {
        if (series == &afterNew) {
            g.newGame();
        }
        ASSERT_EQ(s.peyoteLevel, 0);
        std::int32_t paid = 0;
        for (std::size_t i = 0; i + 1 < series->size(); ++i) {
            ASSERT_EQ(s.peyoteCost, (*series)[i]);
            s.cash = (*series)[i];
            ASSERT_TRUE(g.upgradePlantation());
            paid += (*series)[i];
            EXPECT_EQ(s.cash, 0);
            EXPECT_EQ(s.peyoteLevel, static_cast<std::int32_t>(i + 1));
            EXPECT_EQ(s.peyoteIncome, 50 * static_cast<std::int32_t>(i + 1));
            // 350 + 594 + 1009 = 1953, the total paid for the first three levels from start-up.
            if (i == 2 && series == &startup) {
                EXPECT_EQ(paid, 1953);
            }
        }
        EXPECT_EQ(s.peyoteCost, series->back());
    }
}

TEST_F(Finances, HiringAChemistSetsTheIncomeByTheRule) {
    ASSERT_EQ(s.labLevel, 0);
    s.cash = 100000;
    ASSERT_TRUE(g.searchChemist());
    // The name is taken before the hire, while the index is sure to point at the waiting
    // candidate.
    const auto name = s.chemistPool[s.candidateChemistIndex];
    ASSERT_TRUE(g.hireChemist());
    EXPECT_EQ(s.chemistName, name);
    EXPECT_EQ(s.chemistDegree, s.candidateChemistDegree);
    EXPECT_EQ(s.chemistExperience, s.candidateChemistExperience);
    EXPECT_EQ(s.chemistKnowledge, s.candidateChemistKnowledge);
    EXPECT_EQ(s.labIncome, 0) << "no lab, no income";
    EXPECT_FALSE(g.hireChemist()) << "the candidate is taken";

    // The level is set by hand, which leaves labIncome at its old value. The next hire has to
    // recompute it, so the final check fails if hiring only copied the chemist's values.
    s.labLevel = 2;
    ASSERT_TRUE(g.searchChemist());
    ASSERT_TRUE(g.hireChemist());
    const std::int64_t points =
        17 * s.chemistDegree + 25 * s.chemistExperience + 10 * s.chemistKnowledge;
    // The income rule with the level 2 written in. The chemist is random here, so the expected
    // value is computed from whatever he turned out to be.
    EXPECT_EQ(s.labIncome, (3 * 2 * points - 1) / 20);
}

// Buying a marker has nothing to do with the laboratory, yet it refreshes the offers and the
// waiting chemist goes. A later hire must then fail without taking any money.
TEST_F(Finances, AnyRefreshWithdrawsTheChemistCandidate) {
    s.cash = 100000;
    s.player[1][1].marker = 0;
    ASSERT_TRUE(g.searchChemist());
    ASSERT_TRUE(g.buyMarker(1));
    EXPECT_FALSE(s.chemistCandidateWaiting);
    const auto cash = s.cash;
    EXPECT_FALSE(g.hireChemist());
    EXPECT_EQ(s.cash, cash);
}

// Candidates are drawn around the present chemist: degree from 1 to his plus 2, capped at 6;
// experience from 10 to his plus 19, capped at 40; knowledge from 20 to his plus 39, without such
// a cap. For a chemist of 1/15/50 that gives 1..3, 10..34 and 20..89.
TEST_F(Finances, ChemistCandidatesFollowThePresentChemist) {
    struct Row {
        std::int32_t degree, exp, knowledge;
    };
    for (const Row r : {Row{1, 15, 50}, Row{6, 40, 80}}) {
        SCOPED_TRACE(testing::Message() << r.degree << "/" << r.exp << "/" << r.knowledge);
        s.chemistDegree = r.degree;
        s.chemistExperience = r.exp;
        s.chemistKnowledge = r.knowledge;
        // Enough searches to meet both ends of every range. The widest is the price's random part
        // with 500 values, and missing one given value 16000 times in a row has a chance of about
        // e to the -32.
        const int searches = 16000;
        // The lows start above and the highs below anything that can be drawn, so the first
        // candidate replaces them all.
        std::int32_t lowDegree = 99, highDegree = 0, lowExperience = 99, highExperience = 0;
        std::int32_t lowKnow = 999, highKnow = 0, lowr = 999, highr = -1;
        int topDegree = 0, topExperience = 0;
        for (int i = 0; i < searches; ++i) {
            // Topped up each time to the exact fee of a search, which also works while an earlier
            // candidate is still waiting.
            s.cash = 100;
            ASSERT_TRUE(g.searchChemist());
            ASSERT_TRUE(s.chemistCandidateWaiting);
            ASSERT_TRUE(inRange(s.candidateChemistIndex, 1, 20));
            lowDegree = std::min(lowDegree, s.candidateChemistDegree);
            highDegree = std::max(highDegree, s.candidateChemistDegree);
            lowExperience = std::min(lowExperience, s.candidateChemistExperience);
            highExperience = std::max(highExperience, s.candidateChemistExperience);
            lowKnow = std::min(lowKnow, s.candidateChemistKnowledge);
            highKnow = std::max(highKnow, s.candidateChemistKnowledge);
            // Solves the price formula for its random part r. For example, a 1/10/20 candidate
            // costs 34 + 500 + 400 + r - 1, so a price of 933 means r = 0.
            const std::int32_t drawn = s.candidateChemistPrice + 1 - 34 * s.candidateChemistDegree -
                                       50 * s.candidateChemistExperience -
                                       20 * s.candidateChemistKnowledge;
            lowr = std::min(lowr, drawn);
            highr = std::max(highr, drawn);
            topDegree += s.candidateChemistDegree == 6;
            topExperience += s.candidateChemistExperience == 40;
        }
        EXPECT_EQ(lowDegree, 1);
        EXPECT_EQ(highDegree, std::min(6, r.degree + 2));
        EXPECT_EQ(lowExperience, 10);
        EXPECT_EQ(highExperience, std::min(40, r.exp + 19));
        EXPECT_EQ(lowKnow, 20);
        EXPECT_EQ(highKnow, r.knowledge + 39);
        EXPECT_EQ(lowr, 0) << "the price is 34d + 50e + 20k + r - 1";
        EXPECT_EQ(highr, 499);
        // Caps pile the surplus draws onto the top value. For degree, 3 of the 8 draws 1..8 end at
        // 6; for experience, 20 of the 50 draws 10..59 end at 40. The tolerance of 0.02 is about
        // five standard deviations at 16000 searches.
        if (r.degree == 6) {
            // Degree 6 takes the draws 6, 7 and 8; experience 40 the draws 40..59.
            EXPECT_NEAR(topDegree / double(searches), 3.0 / 8, 0.02);
            EXPECT_NEAR(topExperience / double(searches), 20.0 / 50, 0.02);
        }
    }
}

TEST_F(Finances, CandidateKnowledgeAndPriceHoldTheLimit) {
    // His knowledge plus 39 would pass the int32 limit, and so would degree plus 2 and experience
    // plus 19. The draws must still land in their ranges and not wrap.
    s.chemistKnowledge = int32Max - 5;
    s.chemistExperience = int32Max;
    s.chemistDegree = int32Max;
    int saturated = 0;
    for (int i = 0; i < 50; ++i) {
        s.cash = 100;
        ASSERT_TRUE(g.searchChemist());
        EXPECT_TRUE(inRange(s.candidateChemistDegree, 1, 6));
        EXPECT_TRUE(inRange(s.candidateChemistExperience, 10, 40));
        EXPECT_GE(s.candidateChemistKnowledge, 20);
        // Computed in 64 bits, since 20 * knowledge alone can pass the int32 limit. Both bounds
        // are then cut to the limit as the price is, so a full price fits the range as well.
        const std::int64_t least = 34LL * s.candidateChemistDegree +
                                   50LL * s.candidateChemistExperience +
                                   20LL * s.candidateChemistKnowledge - 1;
        EXPECT_TRUE(inRange(s.candidateChemistPrice, std::min<std::int64_t>(least, int32Max),
                            std::min<std::int64_t>(least + 499, int32Max)));
        saturated += s.candidateChemistPrice == int32Max;
    }
    // Guards the test itself: at least one price must have reached the limit, or the cut was never
    // exercised.
    EXPECT_GT(saturated, 0);
}

// --- sponsors -------------------------------------------------------------------------

// Team 1 at row 4 with the given points in the given week.
void standing(GameState& s, std::int32_t points, std::int32_t week, std::int32_t unbeaten) {
    // Team 1 is swapped into the row instead of written there, so every team stays in the table
    // once. If it stood above row 4, the loop meets it again at row 4 and swaps it with itself,
    // which does no harm.
    const int row = 4;
    for (int i = 1; i <= game::teams; ++i) {
        if (s.tableTeam[i] == 1) {
            std::swap(s.tableTeam[i], s.tableTeam[row]);
        }
    }
    s.tablePoints[row] = points;
    s.week = week;
    s.unbeaten = unbeaten;
}

TEST_F(Finances, EverySponsorRefusesInTheFirstWeek) {
    // A run of 30 matches with no points: the long run alone must not win over any sponsor.
    standing(s, 0, 1, 30);
    for (int k = 1; k <= game::sponsors; ++k) {
        s.cash = 2000;
        // Reopens the offers by hand, since the application in the previous round has used up the
        // single one allowed.
        s.sponsorAsked = 0;
        const auto report = g.applyForSponsor(k);
        EXPECT_TRUE(report.tookEffect());
        EXPECT_FALSE(report.agreed);
        EXPECT_EQ(harness::english(report.text), s.sponsorNames[k] + " is not convinced");
        EXPECT_EQ(s.sponsorAsked, k);
        EXPECT_EQ(s.sponsor, 0);
        EXPECT_EQ(s.sponsorName, "None");
        EXPECT_EQ(s.sponsorBase, 0);
        EXPECT_LT(s.cash, 2000) << "the fee is lost";
    }
}

TEST_F(Finances, OneApplicationUntilTheOffersReopen) {
    // With no points the sponsor is sure to refuse, so none is held afterwards. What blocks the
    // further applications is the one already made, and they must cost nothing and say nothing.
    standing(s, 0, 1, 0);
    s.cash = 5000;
    ASSERT_TRUE(g.applyForSponsor(1).tookEffect());
    EXPECT_EQ(s.cash, 4700);
    for (int k = 1; k <= game::sponsors; ++k) {
        const auto report = g.applyForSponsor(k);
        EXPECT_FALSE(report.tookEffect());
        EXPECT_TRUE(report.text.empty());
    }
    EXPECT_EQ(s.cash, 4700);
    EXPECT_EQ(s.sponsorAsked, 1);
}

TEST_F(Finances, SponsorsStopAtTheFirstFailedTest) {
    struct Row {
        const char* name;
        int sponsor;
        std::int32_t points, week, unbeaten;
        std::uint64_t draws; // numbers drawn by the application
    };
    // The count of draws shows where the decision stopped. A failed run or a lack of points ends
    // it after the first draw; only when both pass is the second, the mood, drawn. Changing this
    // order would shift every later random number of a game.
    const Row rows[] = {
        {"no run: only the run draw", 1, 30, 10, 0, 1},
        {"no points: the run draw only", 2, 0, 10, 9, 1},
        {"run and points: the mood draw too", 3, 30, 10, 9, 2},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        standing(s, r.points, r.week, r.unbeaten);
        s.sponsorAsked = 0;
        s.cash = 5000;
        // The tally is created after the scene is set, right before the application, so that it
        // counts only the application's own draws.
        const harness::DiceTally tally(g);
        ASSERT_TRUE(g.applyForSponsor(r.sponsor).tookEffect());
        EXPECT_EQ(tally.draws(), r.draws);
    }
}

TEST_F(Finances, SponsorOddsFollowTheRunAndThePoints) {
    struct Row {
        std::int32_t unbeaten;
        int sponsor;
        double agrees;
    };
    // Points per week 1 (3 points in week 2, as after one win).
    const Row rows[] = {
        {1, 1, 0.5 * 39 / 50}, {1, 2, 0},         {1, 3, 0}, {1, 4, 0},
        {5, 1, 39.0 / 50},     {5, 2, 39.0 / 50}, {5, 3, 0}, {5, 4, 0},
    };
    const int trials = 4000;
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "unbeaten " << r.unbeaten << " sponsor " << r.sponsor);
        standing(s, 3, 2, r.unbeaten);
        int agreed = 0;
        for (int i = 0; i < trials; ++i) {
            // Both fields are cleared so that each trial is a fresh application: an earlier
            // question or a signed sponsor would block it. Cash of 1500 covers even the dearest
            // fee, that of sponsor 4.
            s.sponsorAsked = 0;
            s.sponsor = 0;
            s.cash = 1500;
            const auto report = g.applyForSponsor(r.sponsor);
            ASSERT_TRUE(report.tookEffect());
            agreed += report.agreed;
            ASSERT_EQ(report.agreed, s.sponsor == r.sponsor);
        }
        EXPECT_NEAR(agreed / double(trials), r.agrees, 0.03);
    }
}

TEST_F(Finances, AnAcceptedSponsorIsSignedAndDumpedForHisFee) {
    standing(s, 30, 10, 9);
    game::ApplyReport report;
    // Even with a good run and enough points the mood can refuse, so he is asked again until he
    // agrees. The limit of 50 turns a sponsor who never agrees into a failure instead of an
    // endless loop.
    for (int i = 0; i < 50 && !report.agreed; ++i) {
        s.sponsorAsked = 0;
        s.cash = 1000;
        report = g.applyForSponsor(3);
    }
    ASSERT_TRUE(report.agreed);
    EXPECT_EQ(harness::english(report.text), "Rex software agrees");
    EXPECT_EQ(s.sponsor, 3);
    EXPECT_EQ(s.sponsorName, "Rex software");
    EXPECT_EQ(s.sponsorBase, 300);
    EXPECT_EQ(s.sponsorAsked, 3);
    EXPECT_FALSE(g.applyForSponsor(1).tookEffect()) << "one sponsor at a time";

    // Ample cash, so the refusal can only come from naming the wrong sponsor. The 199 that follows
    // is one dollar short of sponsor 3's fee of 200.
    s.cash = 1000;
    EXPECT_FALSE(g.dumpSponsor(2)) << "only the sponsor held can be dumped";
    s.cash = 199;
    EXPECT_FALSE(g.dumpSponsor(3));
    EXPECT_EQ(s.sponsor, 3);
    EXPECT_EQ(s.cash, 199);

    s.cash = 250;
    ASSERT_TRUE(g.dumpSponsor(3));
    EXPECT_EQ(s.cash, 50);
    EXPECT_EQ(s.sponsor, 0);
    EXPECT_EQ(s.sponsorName, "None");
    EXPECT_EQ(s.sponsorBase, 0);
    EXPECT_EQ(s.sponsorAsked, 0);
    EXPECT_FALSE(g.dumpSponsor(3));

    // Exactly the fee of sponsor 1. Only tookEffect is checked, as his answer depends on the dice.
    s.cash = 300;
    EXPECT_TRUE(g.applyForSponsor(1).tookEffect()) << "the offers are open again at once";
}

} // namespace

TEST(SponsorPay, EachSponsorsWeeklyRange) {
    Game g{fixedClock()};
    // Index 0 means no sponsor and pays nothing. For the others the top is the lowest pay plus a
    // fifth, less one dollar: 150 + 30 - 1 = 179.
    const std::int32_t lowest[] = {0, 150, 200, 300, 400};
    const std::int32_t highest[] = {0, 179, 239, 359, 479};
    for (int k = 1; k <= game::sponsors; ++k) {
        EXPECT_EQ(g.donationRange(k).lowest, lowest[k]) << k;
        EXPECT_EQ(g.donationRange(k).highest, highest[k]) << k;
    }
    EXPECT_EQ(g.donationRange(0).highest, 0);
}
