#include "game.h"
#include "support.h"
#include "tables.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using game::Game;
using game::GameState;
using gameTest::fixedClock;
using gameTest::inRange;
using gameTest::int32Max;

namespace {

// What every freshly set-up game must hold, whatever second it was started in.
void expectFreshRanges(const GameState& s) {
    for (int t = 1; t <= game::teams; ++t) {
        for (int p = 1; p <= game::positions; ++p) {
            const auto& pl = s.player[t][p];
            EXPECT_TRUE(inRange(pl.shooting, 20, 29));
            EXPECT_TRUE(inRange(pl.tactics, 20, 29));
            EXPECT_TRUE(inRange(pl.marker, 1, 2));
            EXPECT_EQ(pl.tags + pl.flagsTaken + pl.flagsHung, 0);
            EXPECT_EQ(pl.spare3 + pl.spare4 + pl.spare6 + pl.spare7, 0);
        }
    }
    EXPECT_TRUE(inRange(s.coachShooting, 20, 29));
    EXPECT_TRUE(inRange(s.coachTactics, 20, 29));
    for (int l = 1; l <= 3; ++l) {
        EXPECT_TRUE(
            inRange(s.shootingPrice[l], 2 * l * s.coachShooting, 2 * l * s.coachShooting + 9));
        EXPECT_TRUE(inRange(s.tacticsPrice[l], 2 * l * s.coachTactics, 2 * l * s.coachTactics + 9));
    }
    EXPECT_EQ(s.chemistDegree, 1);
    EXPECT_TRUE(inRange(s.chemistExperience, 15, 16));
    EXPECT_TRUE(inRange(s.chemistKnowledge, 50, 54));
    EXPECT_EQ(s.trainingPointPool, 30);
    EXPECT_EQ(s.cash, 2000);
    EXPECT_EQ(s.week, 1);
    EXPECT_EQ(s.season, 1);
    EXPECT_EQ(s.unbeaten, 0);
    EXPECT_EQ(s.gearSlot, 1);
    EXPECT_EQ(s.markerPrice[0], 0);
    EXPECT_EQ(s.sponsorName, "None");
    EXPECT_EQ(s.sponsor + s.sponsorBase + s.sponsorAsked, 0);
    EXPECT_EQ(s.labLevel + s.securityLevel + s.labIncome + s.peyoteLevel + s.peyoteIncome, 0);
    EXPECT_EQ(s.labCost, 500);
    EXPECT_EQ(s.securityCost, 100);
    EXPECT_EQ(s.shootingLevel + s.tacticsLevel, 0);
    for (int p = 1; p <= game::positions; ++p) {
        EXPECT_EQ(s.boostShooting[p] + s.boostTactics[p], 0);
    }
    for (int k = 1; k <= game::orbs; ++k) {
        EXPECT_EQ(s.orbOwned[k], 0);
    }
    // The round is drawn and the opponent known.
    EXPECT_TRUE(inRange(s.ownPairing, 1, 5));
    EXPECT_NE(s.opponent, 0);
    EXPECT_NE(s.opponent, 1);
}

} // namespace

TEST(StartUp, EveryValueInItsRangeOverManyStartingSeconds) {
    for (std::int64_t second = 0; second < 40; ++second) {
        Game g(fixedClock(gameTest::someday + second * 7919));
        const auto& s = g.state();
        expectFreshRanges(s);
        EXPECT_EQ(s.peyoteCost, 350);
        EXPECT_EQ(s.difficulty, 4);
        EXPECT_EQ(s.seasonLength, 20);
        EXPECT_EQ(s.yourTeamName, "Your team");
        for (int p = 1; p <= game::positions; ++p) {
            EXPECT_EQ(s.flagPriorityShooting[p] + s.flagPriorityTactics[p], 0);
            EXPECT_EQ(s.flagPriorityItem[p], 1);
        }
        for (int k = 1; k <= game::markerKinds; ++k) {
            const auto rule = game::tables::startMarkerPrices[static_cast<std::size_t>(k)];
            EXPECT_TRUE(inRange(s.markerPrice[k], rule.base, rule.base + rule.range - 1)) << k;
        }
        for (int k = 1; k <= game::orbs; ++k) {
            const auto rule = game::tables::orbPrices[static_cast<std::size_t>(k)];
            EXPECT_TRUE(inRange(s.orbPrice[k], rule.base, rule.base + rule.range - 1)) << k;
        }
    }
}

TEST(StartUp, TheTwoBestMarkersStartCheaperThanTheyWillCostWeekly) {
    Game g(fixedClock());
    EXPECT_TRUE(inRange(g.state().markerPrice[10], 5000, 5199));
    EXPECT_TRUE(inRange(g.state().markerPrice[11], 8000, 9999));
}

TEST(StartUp, LeagueStartsTenToOneOnNoPoints) {
    Game g(fixedClock());
    for (int i = 1; i <= game::teams; ++i) {
        EXPECT_EQ(g.state().tableTeam[i], 11 - i);
        EXPECT_EQ(g.state().tablePoints[i], 0);
    }
}

TEST(StartUp, RostersComeFromThePoolInOrder) {
    Game g(fixedClock());
    const auto& s = g.state();
    for (int t = 1; t <= game::teams; ++t) {
        for (int p = 1; p <= game::positions; ++p) {
            EXPECT_EQ(s.roster[t][p], s.playerPool[5 * (t - 1) + p]);
        }
    }
    EXPECT_EQ(s.roster[1][1], s.playerPool[1]);
    EXPECT_EQ(s.roster[10][5], s.playerPool[50]);
}

TEST(Tables, NamesHaveTheirFormAndAreDistinct) {
    Game g(fixedClock());
    const auto& s = g.state();
    std::set<std::string> players;
    for (int i = 1; i <= game::playerPoolSize; ++i) {
        EXPECT_NE(s.playerPool[i].find(' '), std::string::npos) << s.playerPool[i];
        players.insert(s.playerPool[i]);
    }
    EXPECT_EQ(players.size(), 100u);

    std::set<std::string> chemists;
    int firstNamesOnly = 0;
    for (int i = 1; i <= game::chemistPoolSize; ++i) {
        EXPECT_FALSE(s.chemistPool[i].empty());
        firstNamesOnly += s.chemistPool[i].find(' ') == std::string::npos;
        chemists.insert(s.chemistPool[i]);
    }
    EXPECT_EQ(chemists.size(), 20u);
    EXPECT_EQ(firstNamesOnly, 2);

    for (auto name : {game::tables::initialCoach, game::tables::initialChemist,
                      game::tables::sponsorNames[4]}) {
        EXPECT_NE(name.find(' '), std::string_view::npos) << name;
    }
    EXPECT_EQ(s.teamNames[1], "Your team");
    EXPECT_EQ(s.teamNames[10], "Chicago Geniuses");
    EXPECT_EQ(s.markerNames[0], "None");
    EXPECT_EQ(s.markerNames[11], "Tech demon");
    EXPECT_EQ(s.orbName[6], "Orb of Training pool");
    EXPECT_EQ(s.sponsorValue[4], 400);
}

TEST(NewGame, ResetsTheClubAndKeepsWhatTheLeagueKeeps) {
    Game g(fixedClock());
    auto& s = harness::state(g);
    // A run that has gone on a while.
    s.difficulty = 7;
    s.seasonLength = 33;
    s.yourTeamName = "Mudhens";
    s.flagPriorityShooting[2] = -5;
    s.flagPriorityTactics[2] = 4;
    s.flagPriorityItem[2] = 0;
    s.peyoteLevel = 3;
    s.peyoteCost = 1715;
    s.peyoteIncome = 150;
    s.trophies = {0, 2, 1, 1};
    s.cash = 123;
    s.week = 9;
    s.season = 4;
    s.unbeaten = 6;
    s.orbOwned[3] = 1;
    s.labLevel = 2;
    s.labCost = 979;
    s.sponsor = 3;
    s.sponsorBase = 300;
    s.sponsorName = "Rex software";
    s.sponsorAsked = 3;
    s.boostShooting[4] = 9;
    s.gearSlot = 3;
    s.trainingPointPool = 2;
    s.shootingLevel = 2;
    s.candidatePlayerName = "Someone";
    s.candidateChemistPrice = 1783;
    s.playerSearchOpen = false;
    s.coachSearchOpen = false;
    s.playerCandidateWaiting = true;
    s.coachCandidateWaiting = true;
    s.tablePoints[1] = 12;
    s.optionsEnabled = false;
    const auto markers = s.markerPrice;
    const auto orbPrices = s.orbPrice;

    g.newGame();

    expectFreshRanges(s);
    EXPECT_EQ(s.peyoteCost, 500);
    EXPECT_EQ(s.trophies[2] + s.trophies[3], 0);
    // Kept through a new game.
    EXPECT_EQ(s.difficulty, 7);
    EXPECT_EQ(s.seasonLength, 33);
    EXPECT_EQ(s.yourTeamName, "Mudhens");
    EXPECT_EQ(s.flagPriorityShooting[2], -5);
    EXPECT_EQ(s.flagPriorityTactics[2], 4);
    EXPECT_EQ(s.flagPriorityItem[2], 0);
    EXPECT_EQ(s.markerPrice, markers);
    EXPECT_EQ(s.orbPrice, orbPrices);
    EXPECT_EQ(s.candidatePlayerName, "Someone");
    EXPECT_EQ(s.candidateChemistPrice, 1783);
    EXPECT_FALSE(s.playerSearchOpen);
    EXPECT_FALSE(s.coachSearchOpen);
    EXPECT_FALSE(s.optionsEnabled) << "only the menu opens the options again";
    // The candidates on offer are withdrawn.
    EXPECT_FALSE(s.playerCandidateWaiting);
    EXPECT_FALSE(s.coachCandidateWaiting);
    for (int i = 1; i <= game::teams; ++i) {
        EXPECT_EQ(s.tableTeam[i], 11 - i);
    }
}

TEST(NewGame, DoesNotReseedTheDice) {
    Game a(fixedClock());
    Game b = a;
    harness::dice(b).reseed();
    a.newGame();
    b.newGame();
    // Had the reset reseeded, both would have drawn the same squads from the same second.
    EXPECT_NE(a.state().player, b.state().player);
}

TEST(NewGame, FromTheMenuOpensTheOptionsAgain) {
    Game g(fixedClock());
    harness::state(g).optionsEnabled = false;
    g.menuNewGame();
    EXPECT_TRUE(g.state().optionsEnabled);
}
