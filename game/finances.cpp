// The club's money makers: the Kravon laboratory, the sponsors, the peyote plantation.

#include "arith.h"
#include "game.h"
#include "rules.h"
#include "tables.h"

#include <algorithm>
#include <limits>

namespace game {

ActionReport Game::upgradeLab() {
    if (state_.cash < state_.labCost) {
        return ActionReport::shortOfCash(state_.labCost, state_.cash);
    }
    addCash(-static_cast<std::int64_t>(state_.labCost));
    state_.labLevel = add32(state_.labLevel, 1);
    // level x 1.4 x 350 as the lab's books work it out: a hair under 490 a level, so
    // the whole product always comes out one lower (the second level costs 489).
    state_.labCost = rules::labCostAfter(state_.labLevel);
    state_.labIncome = expectedLabIncome();
    return ActionReport::changedValues();
}

ActionReport Game::upgradeSecurity() {
    if (state_.cash < state_.securityCost) {
        return ActionReport::shortOfCash(state_.securityCost, state_.cash);
    }
    addCash(-static_cast<std::int64_t>(state_.securityCost));
    state_.securityLevel = add32(state_.securityLevel, 1);
    state_.securityCost = rules::securityCostAfter(state_.securityLevel);
    return ActionReport::changedValues();
}

std::int32_t Game::expectedLabIncome() const {
    return labIncomeAt(state_.labLevel);
}

std::int32_t Game::labIncomeAt(std::int32_t labLevel) const {
    const std::int64_t level = labLevel;
    if (level < 1) {
        return 0;
    }
    // (degree x 1.7 + experience x 2.5 + knowledge) x level x 1.5 with the 1.7 a hair
    // short, in twentieths: a whole result comes out one lower.
    const std::int64_t points = 17LL * state_.chemistDegree + 25LL * state_.chemistExperience +
                                10LL * state_.chemistKnowledge;
    // Both factors can be near the 32-bit limits after many seasons; their product would
    // not fit even in 64 bits, and anything that large is held at the limit anyway.
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max() / 3;
    if (points != 0 && level > most / (points < 0 ? -points : points)) {
        return points > 0 ? std::numeric_limits<std::int32_t>::max()
                          : std::numeric_limits<std::int32_t>::min();
    }
    return clamp32((3 * level * points - 1) / 20);
}

ActionReport Game::searchChemist() {
    if (state_.cash < rules::chemistSearchFee) {
        return ActionReport::shortOfCash(rules::chemistSearchFee, state_.cash);
    }
    addCash(-rules::chemistSearchFee);
    state_.chemistCandidateWaiting = true;
    // Drawn around the present chemist, without a reseed; a candidate may be worse.
    state_.candidateChemistIndex = dice_(chemistPoolSize) + 1;
    state_.candidateChemistDegree =
        std::min<std::int32_t>(add32(dice_(add32(state_.chemistDegree, 2)), 1), rules::degrees);
    state_.candidateChemistExperience = std::min<std::int32_t>(
        add32(dice_(add32(state_.chemistExperience, 10)), 10), rules::mostExperience);
    state_.candidateChemistKnowledge = add32(dice_(add32(state_.chemistKnowledge, 20)), 20);
    const std::int64_t r = dice_(500);
    // 20 x (degree x 1.7 + experience x 2.5 + knowledge) is always whole, so the short
    // 1.7 always takes one off.
    state_.candidateChemistPrice =
        clamp32(34LL * state_.candidateChemistDegree + 50LL * state_.candidateChemistExperience +
                20LL * state_.candidateChemistKnowledge + r - 1);
    return ActionReport::changedValues();
}

ActionReport Game::hireChemist() {
    if (!chemistOnOffer()) {
        return ActionReport::refused(Refusal::noCandidate);
    }
    if (state_.cash < state_.candidateChemistPrice) {
        return ActionReport::shortOfCash(state_.candidateChemistPrice, state_.cash);
    }
    state_.chemistCandidateWaiting = false;
    addCash(-static_cast<std::int64_t>(state_.candidateChemistPrice));
    state_.chemistName = state_.chemistPool[state_.candidateChemistIndex];
    state_.chemistDegree = state_.candidateChemistDegree;
    state_.chemistExperience = state_.candidateChemistExperience;
    state_.chemistKnowledge = state_.candidateChemistKnowledge;
    refreshPrices();
    state_.labIncome = expectedLabIncome();
    return ActionReport::refreshedScreen();
}

ApplyReport Game::applyForSponsor(int k) {
    ApplyReport report;
    const auto refuse = [&report](ActionReport why) {
        static_cast<ActionReport&>(report) = why;
        return report;
    };
    if (k < 1 || k > sponsors) {
        return refuse(ActionReport::refused(Refusal::noSuchChoice));
    }
    if (state_.sponsor != 0) {
        return refuse(ActionReport::refused(Refusal::sponsorSigned));
    }
    if (!mayApply(k)) {
        return refuse(ActionReport::refused(Refusal::sponsorAsked));
    }
    const auto& terms = tables::sponsorTerms[k];
    if (state_.cash < terms.applyFee) {
        return refuse(ActionReport::shortOfCash(terms.applyFee, state_.cash));
    }
    addCash(-static_cast<std::int64_t>(terms.applyFee));
    state_.sponsorAsked = k;

    // League points per week so far this season. Before the first match of a season
    // there are none to show.
    const int row = rowOf(1);
    const std::int32_t points = row >= 1 ? state_.tablePoints[row] : 0;
    const std::int32_t ppw = state_.week >= 1 ? points / state_.week : 0;

    // A sponsor looks at the run first, then the points, then his mood; he stops at the
    // first thing he dislikes.
    const bool agreed = static_cast<std::int64_t>(dice_(rules::sponsorRunLuck)) + state_.unbeaten >
                            terms.runThreshold &&
                        ppw >= terms.pointsPerWeek &&
                        dice_(rules::sponsorMoods) > rules::sponsorMoodFloor;
    report.agreed = agreed;
    if (agreed) {
        state_.sponsor = k;
        state_.sponsorName = state_.sponsorNames[k];
        state_.sponsorBase = state_.sponsorValue[k];
        report.text = {PhraseId::sponsorAgrees, {state_.sponsorName}};
    } else {
        report.text = {PhraseId::sponsorNotConvinced, {state_.sponsorNames[k]}};
    }
    return report;
}

ActionReport Game::dumpSponsor(int k) {
    if (k < 1 || k > sponsors) {
        return ActionReport::refused(Refusal::noSuchChoice);
    }
    if (!mayDump(k)) {
        return ActionReport::refused(Refusal::notYourSponsor);
    }
    const auto fee = tables::sponsorTerms[k].dumpFee;
    if (state_.cash < fee) {
        return ActionReport::shortOfCash(fee, state_.cash);
    }
    addCash(-static_cast<std::int64_t>(fee));
    state_.sponsorName = tables::noSponsor;
    state_.sponsor = 0;
    state_.sponsorBase = 0;
    // All four may be asked again at once.
    state_.sponsorAsked = 0;
    return ActionReport::changedValues();
}

ActionReport Game::upgradePlantation() {
    if (state_.cash < state_.peyoteCost) {
        return ActionReport::shortOfCash(state_.peyoteCost, state_.cash);
    }
    addCash(-static_cast<std::int64_t>(state_.peyoteCost));
    state_.peyoteIncome = add32(state_.peyoteIncome, rules::peyoteStep);
    // x 1.7 with the factor a hair short: a whole product comes out one lower (594, not 595).
    state_.peyoteCost = rules::nextPeyoteCost(state_.peyoteCost);
    state_.peyoteLevel = add32(state_.peyoteLevel, 1);
    return ActionReport::changedValues();
}

bool Game::chemistOnOffer() const {
    return state_.chemistCandidateWaiting && state_.candidateChemistIndex >= 1 &&
           state_.candidateChemistIndex <= chemistPoolSize;
}

bool Game::mayApply(int k) const {
    return k >= 1 && k <= sponsors && state_.sponsor == 0 && state_.sponsorAsked == 0;
}

bool Game::mayDump(int k) const {
    return k >= 1 && k <= sponsors && state_.sponsor == k;
}

int Game::askedSponsor() const {
    return state_.sponsor != 0 ? state_.sponsor : state_.sponsorAsked;
}

Game::Range Game::donationRange(int k) const {
    if (k < 1 || k > sponsors) {
        return {0, 0};
    }
    // The base plus random(base div 5): at most base div 5 - 1 on top, nothing for a base
    // below 5.
    const std::int32_t base = state_.sponsorValue[k];
    return {base, base + std::max(base / 5 - 1, 0)};
}

} // namespace game
