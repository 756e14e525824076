// The weekly pairing, the league table and the logic half of the screen refresh.

#include "arith.h"
#include "game.h"
#include "rules.h"
#include "tables.h"

#include <array>

namespace game {

void Game::drawRound() {
    std::array<bool, teams + 1> placed{};
    state_.ownPairing = 0;
    state_.opponent = 0;
    for (int e = 1; e <= pairings; ++e) {
        int h = 0;
        int a = 0;
        // Draw until both teams are free and different: every arrangement of the ten teams
        // into five ordered matches is then equally likely.
        do {
            do {
                h = dice_(teams) + 1;
            } while (placed[h]);
            do {
                a = dice_(teams) + 1;
            } while (placed[a]);
        } while (h == a);
        state_.pairHome[e] = h;
        state_.pairAway[e] = a;
        if (h == 1 || a == 1) {
            state_.ownPairing = e;
        }
        placed[h] = placed[a] = true;
    }
    refreshPrices();
}

void Game::sortTable() {
    // Exchange sort that never swaps equal neighbours: ties keep the previous standing.
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int i = 1; i < teams; ++i) {
            if (state_.tablePoints[i] < state_.tablePoints[i + 1]) {
                std::swap(state_.tablePoints[i], state_.tablePoints[i + 1]);
                std::swap(state_.tableTeam[i], state_.tableTeam[i + 1]);
                exchanged = true;
            }
        }
    }
}

int Game::rowOf(int t) const {
    for (int i = 1; i <= teams; ++i) {
        if (state_.tableTeam[i] == t) {
            return i;
        }
    }
    return 0;
}

std::int32_t Game::teamStrength(int t) const {
    std::int64_t sum = 0;
    for (int p = 1; p <= positions; ++p) {
        sum +=
            static_cast<std::int64_t>(state_.player[t][p].shooting) + state_.player[t][p].tactics;
    }
    return clamp32(sum);
}

TeamName Game::displayName(int t) const {
    if (t == 1) {
        return {state_.yourTeamName, !state_.teamNamed};
    }
    return {state_.teamNames[t], false};
}

int Game::favourite(int e) const {
    const auto sh = teamStrength(state_.pairHome[e]);
    const auto sa = teamStrength(state_.pairAway[e]);
    if (sh > sa) {
        return state_.pairHome[e];
    }
    if (sa > sh) {
        return state_.pairAway[e];
    }
    return 0;
}

int Game::favouritePlayer() const {
    // Tags count once, flags taken and hung twice; of equal top scores the lowest
    // position wins, which is where a stable descending sort leaves it.
    auto score = [this](int p) {
        const auto& pl = state_.player[1][p];
        return static_cast<std::int64_t>(pl.tags) + 2LL * pl.flagsTaken + 2LL * pl.flagsHung;
    };
    int best = 1;
    for (int p = 2; p <= positions; ++p) {
        if (score(p) > score(best)) {
            best = p;
        }
    }
    return best;
}

void Game::refreshPrices() {
    // Ten training points: two thirds of the coach's values, less a random part, times 3.5.
    // Kept in integers: a floating 2/3 would come out one short on sums divisible by 3.
    const std::int64_t trainingPointBase =
        (2LL * (static_cast<std::int64_t>(state_.coachShooting) + state_.coachTactics)) / 3;
    const std::int64_t r = dice_(clamp32(trainingPointBase / 4));
    state_.trainingPointPrice = clamp32((7 * (trainingPointBase - r)) / 2);

    // A chemist candidate is only on offer until the next refresh.
    state_.chemistCandidateWaiting = false;

    for (int p = 1; p <= positions; ++p) {
        const std::int64_t sum =
            static_cast<std::int64_t>(state_.player[1][p].shooting) + state_.player[1][p].tactics;
        state_.boostPrice[p] = clamp32(((7 + 2 * dice_(3)) * sum) / 2);
    }

    const int m = state_.player[1][state_.gearSlot].marker;
    state_.sellPrice = m >= 1 && m <= markerKinds ? rules::salePrice(state_.markerPrice[m]) : 0;

    if (state_.ownPairing >= 1 && state_.ownPairing <= pairings) {
        state_.opponent = state_.pairHome[state_.ownPairing] == 1
                              ? state_.pairAway[state_.ownPairing]
                              : state_.pairHome[state_.ownPairing];
    }
}

bool Game::hasOpponent() const {
    return state_.opponent >= 1 && state_.opponent <= teams;
}

std::string Game::markerName(std::int32_t k) const {
    if (k < 0 || k > markerKinds) {
        return {};
    }
    return state_.markerNames[static_cast<std::size_t>(k)];
}

} // namespace game
