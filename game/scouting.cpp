// Searching for and hiring players and coaches.

#include "arith.h"
#include "game.h"

namespace game {

bool Game::playerSearchOpen() const {
    return state_.playerSearchOpen;
}

bool Game::coachSearchOpen() const {
    return state_.coachSearchOpen;
}

bool Game::playerOnOffer() const {
    return state_.playerCandidateWaiting;
}

bool Game::coachOnOffer() const {
    return state_.coachCandidateWaiting;
}

ActionReport Game::searchPlayer() {
    if (!playerSearchOpen()) {
        return ActionReport::refused(Refusal::searchClosed);
    }
    // Candidates are drawn around the squad's average value, so a better squad finds
    // better (and dearer) players.
    std::int64_t sum = 0;
    for (int p = 1; p <= positions; ++p) {
        sum +=
            static_cast<std::int64_t>(state_.player[1][p].shooting) + state_.player[1][p].tactics;
    }
    const std::int32_t base = clamp32(sum / 10);
    if (state_.cash < rules::playerSearchFee) {
        return ActionReport::shortOfCash(rules::playerSearchFee, state_.cash);
    }
    addCash(-rules::playerSearchFee);
    state_.playerCandidateWaiting = true;
    // Seeded from the clock: two searches within one second find the same man.
    dice_.reseed();
    state_.candidatePlayerName = state_.playerPool[50 + dice_(50)];
    state_.candidatePlayer.shooting = add32(dice_(base), 20);
    state_.candidatePlayer.tactics = add32(dice_(base), 20);
    state_.candidatePlayer.marker = dice_(5) + 1;
    const std::int64_t f1 = dice_(6) + 12;
    const std::int64_t f2 = dice_(6) + 12;
    state_.candidatePlayerPrice =
        clamp32(f1 * state_.candidatePlayer.shooting + f2 * state_.candidatePlayer.tactics +
                100LL * state_.candidatePlayer.marker);
    return ActionReport::changedValues();
}

ActionReport Game::hirePlayer(int p) {
    if (!playerOnOffer()) {
        return ActionReport::refused(Refusal::noCandidate);
    }
    if (p < 1 || p > positions) {
        return ActionReport::refused(Refusal::noSuchChoice);
    }
    if (state_.cash < state_.candidatePlayerPrice) {
        return ActionReport::shortOfCash(state_.candidatePlayerPrice, state_.cash);
    }
    state_.playerCandidateWaiting = false;
    // Only a hire for the first position closes the player search for the week.
    if (p == 1) {
        state_.playerSearchOpen = false;
    }
    addCash(-static_cast<std::int64_t>(state_.candidatePlayerPrice));
    state_.roster[1][p] = state_.candidatePlayerName;
    auto& pl = state_.player[1][p];
    pl.shooting = state_.candidatePlayer.shooting;
    pl.tactics = state_.candidatePlayer.tactics;
    pl.spare3 = state_.candidatePlayer.spare3;
    pl.spare4 = state_.candidatePlayer.spare4;
    pl.marker = state_.candidatePlayer.marker;
    pl.tags = pl.flagsTaken = pl.flagsHung = 0;
    refreshPrices();
    // A deal was made with the man who left; it goes without refund.
    state_.boostShooting[p] = 0;
    state_.boostTactics[p] = 0;
    return ActionReport::refreshedScreen();
}

ActionReport Game::searchCoach() {
    if (!coachSearchOpen()) {
        return ActionReport::refused(Refusal::searchClosed);
    }
    if (state_.cash < rules::coachSearchFee) {
        return ActionReport::shortOfCash(rules::coachSearchFee, state_.cash);
    }
    // Each better coach makes a still better one findable.
    const std::int32_t base =
        clamp32((static_cast<std::int64_t>(state_.coachShooting) + state_.coachTactics) / 2);
    addCash(-rules::coachSearchFee);
    state_.coachCandidateWaiting = true;
    state_.coachSearchOpen = false;
    dice_.reseed();
    state_.candidateCoachName = state_.playerPool[50 + dice_(10)];
    state_.candidateCoachShooting = add32(dice_(base), 20);
    state_.candidateCoachTactics = add32(dice_(base), 20);
    const std::int64_t f1 = dice_(6) + 10;
    const std::int64_t f2 = dice_(6) + 10;
    state_.candidateCoachPrice =
        clamp32(f1 * state_.candidateCoachShooting + f2 * state_.candidateCoachTactics);
    return ActionReport::changedValues();
}

ActionReport Game::hireCoach() {
    if (!coachOnOffer()) {
        return ActionReport::refused(Refusal::noCandidate);
    }
    if (state_.cash < state_.candidateCoachPrice) {
        return ActionReport::shortOfCash(state_.candidateCoachPrice, state_.cash);
    }
    state_.coachCandidateWaiting = false;
    addCash(-static_cast<std::int64_t>(state_.candidateCoachPrice));
    state_.coachName = state_.candidateCoachName;
    state_.coachShooting = state_.candidateCoachShooting;
    state_.coachTactics = state_.candidateCoachTactics;
    // A new coach asks new training fees; the chosen levels stay as they are.
    drawTrainingPrices();
    refreshPrices();
    return ActionReport::refreshedScreen();
}

} // namespace game
