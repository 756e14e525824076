// The laboratory and its chemist, the sponsors and the peyote plantation.

#include "game.h"
#include "support.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

using game::Game;
using game::TGameState;
using gametest::fixedclock;
using gametest::inrange;
using gametest::int32max;
using gametest::Purchase;

namespace {

class Finances : public ::testing::Test {
protected:
    Game g{fixedclock()};
    TGameState& s = g.mutablestate();
};

// --- every purchase at exactly its price and one dollar short -------------------------

// Sponsor k signed, for the dump rows.
std::function<void(Game&)> signed_(int k) {
    return [k](Game& g) {
        auto& s = g.mutablestate();
        s.sponsor = k;
        s.sponsorasked = k;
        s.sponsorname = s.sponsornames[k];
        s.sponsorbase = s.sponsorvalue[k];
    };
}

std::function<bool(Game&)> apply(int k) {
    return [k](Game& g) { return g.applysponsor(k).tookeffect; };
}

std::function<bool(Game&)> dump(int k) {
    return [k](Game& g) { return g.dumpsponsor(k); };
}

std::function<std::int32_t(const TGameState&)> fixed(std::int32_t v) {
    return [v](const TGameState&) { return v; };
}

const auto asked = [](const TGameState& s) -> std::int64_t { return s.sponsorasked; };
const auto held = [](const TGameState& s) -> std::int64_t { return s.sponsor; };
const auto nothing = [](Game&) {};

const std::vector<Purchase> purchases = {
    {"lab upgrade", nothing, [](const TGameState& s) { return s.labcost; },
     [](Game& g) { return g.labupgrade(); }, [](const TGameState& s) { return s.lablevel; }},
    {"security upgrade", nothing, [](const TGameState& s) { return s.securitycost; },
     [](Game& g) { return g.securityupgrade(); },
     [](const TGameState& s) { return s.securitylevel; }},
    {"peyote upgrade", nothing, [](const TGameState& s) { return s.peyotecost; },
     [](Game& g) { return g.upgradepeyote(); }, [](const TGameState& s) { return s.peyotelevel; }},
    {"chemist search", nothing, fixed(100), [](Game& g) { return g.searchchemist(); },
     [](const TGameState& s) { return s.chemistcandidate ? 1 : 0; }},
    {"chemist hire",
     [](Game& g) {
         g.mutablestate().cash = 100;
         g.searchchemist();
     },
     [](const TGameState& s) { return s.candidateprice; }, [](Game& g) { return g.hirechemist(); },
     [](const TGameState& s) { return s.chemistcandidate ? 0 : 1; }},
    {"apply 1", nothing, fixed(300), apply(1), asked},
    {"apply 2", nothing, fixed(500), apply(2), asked},
    {"apply 3", nothing, fixed(1000), apply(3), asked},
    {"apply 4", nothing, fixed(1500), apply(4), asked},
    {"dump 1", signed_(1), fixed(400), dump(1), held},
    {"dump 2", signed_(2), fixed(300), dump(2), held},
    {"dump 3", signed_(3), fixed(200), dump(3), held},
    {"dump 4", signed_(4), fixed(100), dump(4), held},
};

TEST(FinancePurchases, AnExactPriceIsAcceptedAndADollarShortChangesNothing) {
    gametest::expectexactpriceonly(purchases);
}

// --- laboratory -----------------------------------------------------------------------

TEST_F(Finances, LabAndSecurityPricesRunTheirSeries) {
    s.chemistdegree = 1;
    s.chemistexp = 15;
    s.chemistknowledge = 50;
    const std::vector<std::int32_t> lab{500, 489, 979, 1469, 1959, 2449, 2939};
    for (std::size_t i = 0; i + 1 < lab.size(); ++i) {
        ASSERT_EQ(s.labcost, lab[i]);
        s.cash = lab[i];
        ASSERT_TRUE(g.labupgrade());
        EXPECT_EQ(s.cash, 0);
        EXPECT_EQ(s.lablevel, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(s.labincome, g.labincomerule());
    }
    EXPECT_EQ(s.labcost, lab.back());

    const auto income = s.labincome;
    const std::vector<std::int32_t> security{100, 150, 300, 450, 600, 750};
    for (std::size_t i = 0; i + 1 < security.size(); ++i) {
        ASSERT_EQ(s.securitycost, security[i]);
        s.cash = security[i];
        ASSERT_TRUE(g.securityupgrade());
        EXPECT_EQ(s.cash, 0);
    }
    EXPECT_EQ(s.securitycost, security.back());
    EXPECT_EQ(s.securitylevel, 5);
    EXPECT_EQ(s.labincome, income) << "security earns nothing";
}

TEST_F(Finances, TheFirstLabLevelEarnsByTheIncomeRule) {
    s.chemistdegree = 1;
    s.chemistexp = 15;
    s.chemistknowledge = 50;
    s.cash = 500;
    ASSERT_TRUE(g.labupgrade());
    EXPECT_EQ(s.labincome, 133);
    EXPECT_EQ(s.labcost, 489);
}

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
        {1, 15, 50, int32max, int32max},
        {6, 40, int32max, int32max, int32max},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << r.degree << "/" << r.exp << "/" << r.knowledge << " level " << r.level);
        s.chemistdegree = r.degree;
        s.chemistexp = r.exp;
        s.chemistknowledge = r.knowledge;
        s.lablevel = r.level;
        EXPECT_EQ(g.labincomerule(), r.income);
    }
}

TEST_F(Finances, UpgradePricesHoldTheLimitAfterManyUpgrades) {
    s.lablevel = int32max - 2;
    s.securitylevel = int32max - 2;
    s.peyotecost = int32max / 3 * 2;
    s.peyoteincome = int32max - 70;
    s.chemistknowledge = int32max;
    for (int i = 0; i < 4; ++i) {
        s.cash = 1000;
        s.labcost = 1000;
        ASSERT_TRUE(g.labupgrade());
        EXPECT_EQ(s.labcost, int32max);
        EXPECT_EQ(s.labincome, int32max);
        s.cash = 1000;
        s.securitycost = 1000;
        ASSERT_TRUE(g.securityupgrade());
        EXPECT_EQ(s.securitycost, int32max);
    }
    EXPECT_EQ(s.lablevel, int32max);
    EXPECT_EQ(s.securitylevel, int32max);

    for (int i = 0; i < 3; ++i) {
        s.cash = int32max;
        ASSERT_TRUE(g.upgradepeyote());
        EXPECT_EQ(s.peyotecost, int32max);
    }
    EXPECT_EQ(s.peyoteincome, int32max);
}

TEST_F(Finances, PeyoteCostsRunTheirSeriesAfterStartUpAndAfterANewGame) {
    const std::vector<std::int32_t> startup{350, 594, 1009, 1715, 2915, 4955, 8423, 14319};
    const std::vector<std::int32_t> afternew{500, 849, 1443, 2453, 4170, 7088, 12049};
    for (const auto* series : {&startup, &afternew}) {
        if (series == &afternew) {
            g.newgame();
        }
        ASSERT_EQ(s.peyotelevel, 0);
        std::int32_t paid = 0;
        for (std::size_t i = 0; i + 1 < series->size(); ++i) {
            ASSERT_EQ(s.peyotecost, (*series)[i]);
            s.cash = (*series)[i];
            ASSERT_TRUE(g.upgradepeyote());
            paid += (*series)[i];
            EXPECT_EQ(s.cash, 0);
            EXPECT_EQ(s.peyotelevel, static_cast<std::int32_t>(i + 1));
            EXPECT_EQ(s.peyoteincome, 50 * static_cast<std::int32_t>(i + 1));
            if (i == 2 && series == &startup) {
                EXPECT_EQ(paid, 1953);
            }
        }
        EXPECT_EQ(s.peyotecost, series->back());
    }
}

TEST_F(Finances, HiringAChemistSetsTheIncomeByTheRule) {
    ASSERT_EQ(s.lablevel, 0);
    s.cash = 100000;
    ASSERT_TRUE(g.searchchemist());
    const auto name = s.chemistpool[s.candidatechemist];
    ASSERT_TRUE(g.hirechemist());
    EXPECT_EQ(s.chemistname, name);
    EXPECT_EQ(s.chemistdegree, s.candidatedegree);
    EXPECT_EQ(s.chemistexp, s.candidateexp);
    EXPECT_EQ(s.chemistknowledge, s.candidateknowledge);
    EXPECT_EQ(s.labincome, 0) << "no lab, no income";
    EXPECT_FALSE(g.hirechemist()) << "the candidate is taken";

    s.lablevel = 2;
    ASSERT_TRUE(g.searchchemist());
    ASSERT_TRUE(g.hirechemist());
    const std::int64_t points = 17 * s.chemistdegree + 25 * s.chemistexp + 10 * s.chemistknowledge;
    EXPECT_EQ(s.labincome, (3 * 2 * points - 1) / 20);
}

TEST_F(Finances, AnyRefreshWithdrawsTheChemistCandidate) {
    s.cash = 100000;
    s.player[1][1].marker = 0;
    ASSERT_TRUE(g.searchchemist());
    ASSERT_TRUE(g.buymarker(1));
    EXPECT_FALSE(s.chemistcandidate);
    const auto cash = s.cash;
    EXPECT_FALSE(g.hirechemist());
    EXPECT_EQ(s.cash, cash);
}

TEST_F(Finances, ChemistCandidatesFollowThePresentChemist) {
    struct Row {
        std::int32_t degree, exp, knowledge;
    };
    for (const Row r : {Row{1, 15, 50}, Row{6, 40, 80}}) {
        SCOPED_TRACE(testing::Message() << r.degree << "/" << r.exp << "/" << r.knowledge);
        s.chemistdegree = r.degree;
        s.chemistexp = r.exp;
        s.chemistknowledge = r.knowledge;
        const int searches = 16000;
        std::int32_t lowdegree = 99, highdegree = 0, lowexp = 99, highexp = 0;
        std::int32_t lowknow = 999, highknow = 0, lowr = 999, highr = -1;
        int topdegree = 0, topexp = 0;
        for (int i = 0; i < searches; ++i) {
            s.cash = 100;
            ASSERT_TRUE(g.searchchemist());
            ASSERT_TRUE(s.chemistcandidate);
            ASSERT_TRUE(inrange(s.candidatechemist, 1, 20));
            lowdegree = std::min(lowdegree, s.candidatedegree);
            highdegree = std::max(highdegree, s.candidatedegree);
            lowexp = std::min(lowexp, s.candidateexp);
            highexp = std::max(highexp, s.candidateexp);
            lowknow = std::min(lowknow, s.candidateknowledge);
            highknow = std::max(highknow, s.candidateknowledge);
            const std::int32_t drawn = s.candidateprice + 1 - 34 * s.candidatedegree -
                                       50 * s.candidateexp - 20 * s.candidateknowledge;
            lowr = std::min(lowr, drawn);
            highr = std::max(highr, drawn);
            topdegree += s.candidatedegree == 6;
            topexp += s.candidateexp == 40;
        }
        EXPECT_EQ(lowdegree, 1);
        EXPECT_EQ(highdegree, std::min(6, r.degree + 2));
        EXPECT_EQ(lowexp, 10);
        EXPECT_EQ(highexp, std::min(40, r.exp + 19));
        EXPECT_EQ(lowknow, 20);
        EXPECT_EQ(highknow, r.knowledge + 39);
        EXPECT_EQ(lowr, 0) << "the price is 34d + 50e + 20k + r - 1";
        EXPECT_EQ(highr, 499);
        if (r.degree == 6) {
            // Degree 6 takes the draws 6, 7 and 8; experience 40 the draws 40..59.
            EXPECT_NEAR(topdegree / double(searches), 3.0 / 8, 0.02);
            EXPECT_NEAR(topexp / double(searches), 20.0 / 50, 0.02);
        }
    }
}

TEST_F(Finances, CandidateKnowledgeAndPriceHoldTheLimit) {
    s.chemistknowledge = int32max - 5;
    s.chemistexp = int32max;
    s.chemistdegree = int32max;
    int saturated = 0;
    for (int i = 0; i < 50; ++i) {
        s.cash = 100;
        ASSERT_TRUE(g.searchchemist());
        EXPECT_TRUE(inrange(s.candidatedegree, 1, 6));
        EXPECT_TRUE(inrange(s.candidateexp, 10, 40));
        EXPECT_GE(s.candidateknowledge, 20);
        const std::int64_t least =
            34LL * s.candidatedegree + 50LL * s.candidateexp + 20LL * s.candidateknowledge - 1;
        EXPECT_TRUE(inrange(s.candidateprice, std::min<std::int64_t>(least, int32max),
                            std::min<std::int64_t>(least + 499, int32max)));
        saturated += s.candidateprice == int32max;
    }
    EXPECT_GT(saturated, 0);
}

// --- sponsors -------------------------------------------------------------------------

// Team 1 at row 4 with the given points in the given week.
void standing(TGameState& s, std::int32_t points, std::int32_t week, std::int32_t unbeaten) {
    const int row = 4;
    for (int i = 1; i <= game::teams; ++i) {
        if (s.tableteam[i] == 1) {
            std::swap(s.tableteam[i], s.tableteam[row]);
        }
    }
    s.tablepoints[row] = points;
    s.week = week;
    s.unbeaten = unbeaten;
}

TEST_F(Finances, EverySponsorRefusesInTheFirstWeek) {
    standing(s, 0, 1, 30);
    for (int k = 1; k <= game::sponsors; ++k) {
        s.cash = 2000;
        s.sponsorasked = 0;
        const auto report = g.applysponsor(k);
        EXPECT_TRUE(report.tookeffect);
        EXPECT_FALSE(report.agreed);
        EXPECT_EQ(report.text, s.sponsornames[k] + " is not convinced");
        EXPECT_EQ(s.sponsorasked, k);
        EXPECT_EQ(s.sponsor, 0);
        EXPECT_EQ(s.sponsorname, "None");
        EXPECT_EQ(s.sponsorbase, 0);
        EXPECT_LT(s.cash, 2000) << "the fee is lost";
    }
}

TEST_F(Finances, OneApplicationUntilTheOffersReopen) {
    standing(s, 0, 1, 0);
    s.cash = 5000;
    ASSERT_TRUE(g.applysponsor(1).tookeffect);
    EXPECT_EQ(s.cash, 4700);
    for (int k = 1; k <= game::sponsors; ++k) {
        const auto report = g.applysponsor(k);
        EXPECT_FALSE(report.tookeffect);
        EXPECT_TRUE(report.text.empty());
    }
    EXPECT_EQ(s.cash, 4700);
    EXPECT_EQ(s.sponsorasked, 1);
}

TEST_F(Finances, SponsorsStopAtTheFirstFailedTest) {
    struct Row {
        const char* name;
        int sponsor;
        std::int32_t points, week, unbeaten;
        std::uint64_t draws; // numbers drawn by the application
    };
    const Row rows[] = {
        {"no run: only the run draw", 1, 30, 10, 0, 1},
        {"no points: the run draw only", 2, 0, 10, 9, 1},
        {"run and points: the mood draw too", 3, 30, 10, 9, 2},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        standing(s, r.points, r.week, r.unbeaten);
        s.sponsorasked = 0;
        s.cash = 5000;
        const auto draws = g.dice().draws();
        ASSERT_TRUE(g.applysponsor(r.sponsor).tookeffect);
        EXPECT_EQ(g.dice().draws() - draws, r.draws);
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
            s.sponsorasked = 0;
            s.sponsor = 0;
            s.cash = 1500;
            const auto report = g.applysponsor(r.sponsor);
            ASSERT_TRUE(report.tookeffect);
            agreed += report.agreed;
            ASSERT_EQ(report.agreed, s.sponsor == r.sponsor);
        }
        EXPECT_NEAR(agreed / double(trials), r.agrees, 0.03);
    }
}

TEST_F(Finances, AnAcceptedSponsorIsSignedAndDumpedForHisFee) {
    standing(s, 30, 10, 9);
    game::ApplyReport report;
    for (int i = 0; i < 50 && !report.agreed; ++i) {
        s.sponsorasked = 0;
        s.cash = 1000;
        report = g.applysponsor(3);
    }
    ASSERT_TRUE(report.agreed);
    EXPECT_EQ(report.text, "Rex software agrees");
    EXPECT_EQ(s.sponsor, 3);
    EXPECT_EQ(s.sponsorname, "Rex software");
    EXPECT_EQ(s.sponsorbase, 300);
    EXPECT_EQ(s.sponsorasked, 3);
    EXPECT_FALSE(g.applysponsor(1).tookeffect) << "one sponsor at a time";

    s.cash = 1000;
    EXPECT_FALSE(g.dumpsponsor(2)) << "only the sponsor held can be dumped";
    s.cash = 199;
    EXPECT_FALSE(g.dumpsponsor(3));
    EXPECT_EQ(s.sponsor, 3);
    EXPECT_EQ(s.cash, 199);

    s.cash = 250;
    ASSERT_TRUE(g.dumpsponsor(3));
    EXPECT_EQ(s.cash, 50);
    EXPECT_EQ(s.sponsor, 0);
    EXPECT_EQ(s.sponsorname, "None");
    EXPECT_EQ(s.sponsorbase, 0);
    EXPECT_EQ(s.sponsorasked, 0);
    EXPECT_FALSE(g.dumpsponsor(3));

    s.cash = 300;
    EXPECT_TRUE(g.applysponsor(1).tookeffect) << "the offers are open again at once";
}

} // namespace

TEST(SponsorPay, EachSponsorsWeeklyRange) {
    Game g{fixedclock()};
    const std::int32_t lowest[] = {0, 150, 200, 300, 400};
    const std::int32_t highest[] = {0, 179, 239, 359, 479};
    for (int k = 1; k <= game::sponsors; ++k) {
        EXPECT_EQ(g.donationrange(k).lowest, lowest[k]) << k;
        EXPECT_EQ(g.donationrange(k).highest, highest[k]) << k;
    }
    EXPECT_EQ(g.donationrange(0).highest, 0);
}
