// The start-up set-up and the new-game reset. Both draw in the order the league's rules
// give, because the order decides which random numbers each value gets; the resets they
// share are one function.

#include "game.h"
#include "rules.h"
#include "tables.h"

#include "arith.h"

namespace game {

namespace {

template <std::size_t N>
void fill(std::array<std::string, N>& to, const std::array<std::string_view, N>& from) {
    for (std::size_t i = 0; i < N; ++i) {
        to[i] = std::string(from[i]);
    }
}

} // namespace

Game::Game(Clock clock) : dice_(std::move(clock)) {
    setup();
}

void Game::addCash(std::int64_t amount) {
    s.cash = add32(s.cash, amount);
}

void Game::drawChemist() {
    s.chemistName = std::string(tables::initialChemist);
    s.chemistDegree = 1;
    s.chemistExperience = dice_(2) + 15;
    s.chemistKnowledge = dice_(5) + 50;
}

void Game::drawTrainingPrices() {
    for (int l = 1; l <= trainingLevels; ++l) {
        s.shootingPrice[l] =
            add32(dice_(rules::trainingPriceRange), rules::lowestTrainingPrice(l, s.coachShooting));
        s.tacticsPrice[l] =
            add32(dice_(rules::trainingPriceRange), rules::lowestTrainingPrice(l, s.coachTactics));
    }
}

void Game::drawCoachAndTraining() {
    s.coachName = std::string(tables::initialCoach);
    s.coachShooting = dice_(10) + 20;
    s.coachTactics = dice_(10) + 20;
    drawTrainingPrices();
    s.shootingLevel = 0;
    s.tacticsLevel = 0;
}

// Rosters, players and the first table: common to start-up and new game.
void Game::setUpTeams() {
    for (int t = 1; t <= teams; ++t) {
        for (int p = 1; p <= positions; ++p) {
            s.roster[t][p] = s.playerPool[5 * (t - 1) + p];
        }
    }
    fill(s.markerNames, tables::markerNames);
    fill(s.teamNames, tables::teamNames);
    // Three passes over the league, so every value comes from its own part of the sequence.
    for (int t = 1; t <= teams; ++t) {
        for (int p = 1; p <= positions; ++p) {
            auto& pl = s.player[t][p];
            pl.shooting = dice_(10) + 20;
            pl.tactics = dice_(10) + 20;
            pl.tags = pl.flagsTaken = pl.flagsHung = 0;
        }
    }
    for (int t = 1; t <= teams; ++t) {
        for (int p = 1; p <= positions; ++p) {
            s.player[t][p].marker = dice_(2) + 1;
        }
    }
    for (int t = 1; t <= teams; ++t) {
        for (int p = 1; p <= positions; ++p) {
            s.player[t][p].spare6 = 0;
        }
    }
    for (int i = 1; i <= teams; ++i) {
        s.tablePoints[i] = 0;
        s.tableTeam[i] = teams + 1 - i;
    }
    sortTable();
    drawRound();
    refreshPrices();
}

// What start-up and a new game both reset: the club starts again with its first cash and
// none of its buildings, deals or trophies, then draws its coach and the league.
void Game::startClub(std::int32_t peyoteCost) {
    s.trainingPointPool = rules::startPool;
    for (int p = 1; p <= positions; ++p) {
        s.boostShooting[p] = s.boostTactics[p] = 0;
    }
    for (int k = 1; k <= orbs; ++k) {
        s.orbOwned[k] = 0;
    }
    s.trophies = {};
    s.season = 1;
    s.gearSlot = 1;
    s.unbeaten = 0;
    s.week = 1;

    s.sponsor = 0;
    s.sponsorBase = 0;
    s.sponsorName = tables::noSponsor;
    s.sponsorAsked = 0;

    s.peyoteLevel = 0;
    s.peyoteIncome = 0;
    s.peyoteCost = peyoteCost;

    s.labLevel = s.securityLevel = s.labIncome = 0;
    s.labCost = rules::labFirstCost;
    s.securityCost = rules::securityFirstCost;

    s.playerCandidateWaiting = false;
    s.coachCandidateWaiting = false;

    s.cash = rules::startCash;
    drawCoachAndTraining();
    setUpTeams();
}

void Game::setup() {
    for (int p = 1; p <= positions; ++p) {
        s.flagPriorityShooting[p] = s.flagPriorityTactics[p] = 0;
        s.flagPriorityItem[p] = 1;
    }
    // The chemist's two draws come before the generator is first seeded.
    drawChemist();
    fill(s.chemistPool, tables::chemistPool);
    dice_.reseed();

    s.difficulty = rules::startDifficulty;
    s.seasonLength = rules::firstSeasonLength;
    s.yourTeamName = tables::teamNames[1];

    fill(s.orbName, tables::orbNames);
    for (int k = 1; k <= orbs; ++k) {
        s.orbPrice[k] = dice_(tables::orbPrices[k].range) + tables::orbPrices[k].base;
    }
    s.markerPrice[0] = 0;
    for (int k = 1; k <= markerKinds; ++k) {
        s.markerPrice[k] =
            dice_(tables::startMarkerPrices[k].range) + tables::startMarkerPrices[k].base;
    }
    s.sellOpen = true;

    fill(s.sponsorNames, tables::sponsorNames);
    for (int k = 0; k <= sponsors; ++k) {
        s.sponsorValue[k] = tables::sponsorValues[k];
    }

    s.playerSearchOpen = true;
    s.coachSearchOpen = true;
    s.optionsEnabled = true;

    fill(s.playerPool, tables::playerPool);
    startClub(rules::peyoteFirstCost);
}

void Game::newGame() {
    record.clear(); // a new club, a new record
    drawChemist();  // no reseed: the sequence simply goes on
    startClub(rules::peyoteNewGameCost);
}

} // namespace game
