// Searching for and hiring players and coaches.

#include "arith.h"
#include "game.h"

namespace game {

bool Game::playerSearchOpen() const {
    return s.playerSearchOpen;
}

bool Game::coachSearchOpen() const {
    return s.coachSearchOpen;
}

bool Game::playerOnOffer() const {
    return s.playerCandidateWaiting;
}

bool Game::coachOnOffer() const {
    return s.coachCandidateWaiting;
}

ActionReport Game::searchPlayer() {
    if (!playerSearchOpen()) {
        return ActionReport::refused(Refusal::searchClosed);
    }
    // Candidates are drawn around the squad's average value, so a better squad finds
    // better (and dearer) players.
    std::int64_t sum = 0;
    for (int p = 1; p <= positions; ++p) {
        sum += static_cast<std::int64_t>(s.player[1][p].shooting) + s.player[1][p].tactics;
    }
    const std::int32_t base = clamp32(sum / 10);
    if (s.cash < rules::playerSearchFee) {
        return ActionReport::shortOfCash(rules::playerSearchFee, s.cash);
    }
    addCash(-rules::playerSearchFee);
    s.playerCandidateWaiting = true;
    // Seeded from the clock: two searches within one second find the same man.
    dice_.reseed();
    s.candidatePlayerName = s.playerPool[50 + dice_(50)];
    s.candidatePlayer.shooting = add32(dice_(base), 20);
    s.candidatePlayer.tactics = add32(dice_(base), 20);
    s.candidatePlayer.marker = dice_(5) + 1;
    const std::int64_t f1 = dice_(6) + 12;
    const std::int64_t f2 = dice_(6) + 12;
    s.candidatePlayerPrice =
        clamp32(f1 * s.candidatePlayer.shooting + f2 * s.candidatePlayer.tactics +
                100LL * s.candidatePlayer.marker);
    return ActionReport::changedValues();
}

ActionReport Game::hirePlayer(int p) {
    if (!playerOnOffer()) {
        return ActionReport::refused(Refusal::noCandidate);
    }
    if (p < 1 || p > positions) {
        return ActionReport::refused(Refusal::noSuchChoice);
    }
    if (s.cash < s.candidatePlayerPrice) {
        return ActionReport::shortOfCash(s.candidatePlayerPrice, s.cash);
    }
    s.playerCandidateWaiting = false;
    // Only a hire for the first position closes the player search for the week.
    if (p == 1) {
        s.playerSearchOpen = false;
    }
    addCash(-static_cast<std::int64_t>(s.candidatePlayerPrice));
    s.roster[1][p] = s.candidatePlayerName;
    auto& pl = s.player[1][p];
    pl.shooting = s.candidatePlayer.shooting;
    pl.tactics = s.candidatePlayer.tactics;
    pl.spare3 = s.candidatePlayer.spare3;
    pl.spare4 = s.candidatePlayer.spare4;
    pl.marker = s.candidatePlayer.marker;
    pl.tags = pl.flagsTaken = pl.flagsHung = 0;
    refreshPrices();
    // A deal was made with the man who left; it goes without refund.
    s.boostShooting[p] = 0;
    s.boostTactics[p] = 0;
    return ActionReport::refreshedScreen();
}

ActionReport Game::searchCoach() {
    if (!coachSearchOpen()) {
        return ActionReport::refused(Refusal::searchClosed);
    }
    if (s.cash < rules::coachSearchFee) {
        return ActionReport::shortOfCash(rules::coachSearchFee, s.cash);
    }
    // Each better coach makes a still better one findable.
    const std::int32_t base =
        clamp32((static_cast<std::int64_t>(s.coachShooting) + s.coachTactics) / 2);
    addCash(-rules::coachSearchFee);
    s.coachCandidateWaiting = true;
    s.coachSearchOpen = false;
    dice_.reseed();
    s.candidateCoachName = s.playerPool[50 + dice_(10)];
    s.candidateCoachShooting = add32(dice_(base), 20);
    s.candidateCoachTactics = add32(dice_(base), 20);
    const std::int64_t f1 = dice_(6) + 10;
    const std::int64_t f2 = dice_(6) + 10;
    s.candidateCoachPrice = clamp32(f1 * s.candidateCoachShooting + f2 * s.candidateCoachTactics);
    return ActionReport::changedValues();
}

ActionReport Game::hireCoach() {
    if (!coachOnOffer()) {
        return ActionReport::refused(Refusal::noCandidate);
    }
    if (s.cash < s.candidateCoachPrice) {
        return ActionReport::shortOfCash(s.candidateCoachPrice, s.cash);
    }
    s.coachCandidateWaiting = false;
    addCash(-static_cast<std::int64_t>(s.candidateCoachPrice));
    s.coachName = s.candidateCoachName;
    s.coachShooting = s.candidateCoachShooting;
    s.coachTactics = s.candidateCoachTactics;
    // A new coach asks new training fees; the chosen levels stay as they are.
    drawTrainingPrices();
    refreshPrices();
    return ActionReport::refreshedScreen();
}

} // namespace game
