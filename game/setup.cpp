// The start-up set-up and the new-game reset. Each draws in one fixed order, because the order
// decides which random numbers each value gets; the resets they share are one function.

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
    state_.cash = add32(state_.cash, amount);
}

void Game::drawChemist() {
    state_.chemistName = std::string(tables::initialChemist);
    state_.chemistDegree = 1;
    state_.chemistExperience = dice_(2) + 15;
    state_.chemistKnowledge = dice_(5) + 50;
}

void Game::drawTrainingPrices() {
    for (int l = 1; l <= trainingLevels; ++l) {
        state_.shootingPrice[l] = add32(dice_(rules::trainingPriceRange),
                                        rules::lowestTrainingPrice(l, state_.coachShooting));
        state_.tacticsPrice[l] = add32(dice_(rules::trainingPriceRange),
                                       rules::lowestTrainingPrice(l, state_.coachTactics));
    }
}

void Game::drawCoachAndTraining() {
    state_.coachName = std::string(tables::initialCoach);
    state_.coachShooting = dice_(10) + 20;
    state_.coachTactics = dice_(10) + 20;
    drawTrainingPrices();
    state_.shootingLevel = 0;
    state_.tacticsLevel = 0;
}

// Rosters, players and the first table: common to start-up and new game.
void Game::setUpTeams() {
    for (int t = 1; t <= teams; ++t) {
        for (int p = 1; p <= positions; ++p) {
            state_.roster[t][p] = state_.playerPool[5 * (t - 1) + p];
        }
    }
    fill(state_.markerNames, tables::markerNames);
    fill(state_.teamNames, tables::teamNames);
    // Three passes over the league, so every value comes from its own part of the sequence.
    for (int t = 1; t <= teams; ++t) {
        for (int p = 1; p <= positions; ++p) {
            auto& pl = state_.player[t][p];
            pl.shooting = dice_(10) + 20;
            pl.tactics = dice_(10) + 20;
            pl.tags = pl.flagsTaken = pl.flagsHung = 0;
        }
    }
    for (int t = 1; t <= teams; ++t) {
        for (int p = 1; p <= positions; ++p) {
            state_.player[t][p].marker = dice_(2) + 1;
        }
    }
    for (int t = 1; t <= teams; ++t) {
        for (int p = 1; p <= positions; ++p) {
            state_.player[t][p].spare6 = 0;
        }
    }
    for (int i = 1; i <= teams; ++i) {
        state_.tablePoints[i] = 0;
        state_.tableTeam[i] = teams + 1 - i;
    }
    sortTable();
    drawRound();
    refreshPrices();
}

// What start-up and a new game both reset: the club starts again with its first cash and
// none of its buildings, deals or trophies, then draws its coach and the ten teams.
void Game::startClub(std::int32_t peyoteCost) {
    state_.trainingPointPool = rules::startPool;
    for (int p = 1; p <= positions; ++p) {
        state_.boostShooting[p] = state_.boostTactics[p] = 0;
    }
    for (int k = 1; k <= orbs; ++k) {
        state_.orbOwned[k] = 0;
    }
    state_.trophies = {};
    state_.season = 1;
    state_.gearSlot = 1;
    state_.unbeaten = 0;
    state_.week = 1;

    state_.sponsor = 0;
    state_.sponsorBase = 0;
    state_.sponsorName = tables::noSponsor;
    state_.sponsorAsked = 0;

    state_.peyoteLevel = 0;
    state_.peyoteIncome = 0;
    state_.peyoteCost = peyoteCost;

    state_.labLevel = state_.securityLevel = state_.labIncome = 0;
    state_.labCost = rules::labFirstCost;
    state_.securityCost = rules::securityFirstCost;

    state_.playerCandidateWaiting = false;
    state_.coachCandidateWaiting = false;

    state_.cash = rules::startCash;
    drawCoachAndTraining();
    setUpTeams();
}

void Game::setup() {
    for (int p = 1; p <= positions; ++p) {
        state_.flagPriorityShooting[p] = state_.flagPriorityTactics[p] = 0;
        state_.flagPriorityItem[p] = 1;
    }
    // The chemist's two draws come before the generator is first seeded.
    drawChemist();
    fill(state_.chemistPool, tables::chemistPool);
    dice_.reseed();

    state_.difficulty = rules::startDifficulty;
    state_.seasonLength = rules::firstSeasonLength;
    state_.yourTeamName = tables::teamNames[1];
    state_.teamNamed = false;

    fill(state_.orbName, tables::orbNames);
    for (int k = 1; k <= orbs; ++k) {
        state_.orbPrice[k] = dice_(tables::orbPrices[k].range) + tables::orbPrices[k].base;
    }
    state_.markerPrice[0] = 0;
    for (int k = 1; k <= markerKinds; ++k) {
        state_.markerPrice[k] =
            dice_(tables::startMarkerPrices[k].range) + tables::startMarkerPrices[k].base;
    }
    state_.sellOpen = true;

    fill(state_.sponsorNames, tables::sponsorNames);
    for (int k = 0; k <= sponsors; ++k) {
        state_.sponsorValue[k] = tables::sponsorValues[k];
    }

    state_.playerSearchOpen = true;
    state_.coachSearchOpen = true;
    state_.optionsEnabled = true;

    fill(state_.playerPool, tables::playerPool);
    startClub(rules::peyoteFirstCost);
}

void Game::newGame() {
    record.clear(); // a new club, a new record
    drawChemist();  // no reseed: the sequence simply goes on
    startClub(rules::peyoteNewGameCost);
}

} // namespace game
