// The club's money makers: the Kravon laboratory, the sponsors, the peyote plantation.

#include "arith.h"
#include "game.h"
#include "rules.h"
#include "tables.h"

#include <algorithm>
#include <limits>

namespace game {

ActionReport Game::upgradeLab() {
    if (s.cash < s.labCost) {
        return ActionReport::shortOfCash(s.labCost, s.cash);
    }
    addCash(-static_cast<std::int64_t>(s.labCost));
    s.labLevel = add32(s.labLevel, 1);
    // level x 1.4 x 350 as the lab's books work it out: a hair under 490 a level, so
    // the whole product always comes out one lower (the second level costs 489).
    s.labCost = rules::labCostAfter(s.labLevel);
    s.labIncome = labIncomeRule();
    return ActionReport::changedValues();
}

ActionReport Game::upgradeSecurity() {
    if (s.cash < s.securityCost) {
        return ActionReport::shortOfCash(s.securityCost, s.cash);
    }
    addCash(-static_cast<std::int64_t>(s.securityCost));
    s.securityLevel = add32(s.securityLevel, 1);
    s.securityCost = rules::securityCostAfter(s.securityLevel);
    return ActionReport::changedValues();
}

std::int32_t Game::labIncomeRule() const {
    return labIncomeAt(s.labLevel);
}

std::int32_t Game::labIncomeAt(std::int32_t labLevel) const {
    const std::int64_t level = labLevel;
    if (level < 1) {
        return 0;
    }
    // (degree x 1.7 + experience x 2.5 + knowledge) x level x 1.5 with the 1.7 a hair
    // short, in twentieths: a whole result comes out one lower.
    const std::int64_t points =
        17LL * s.chemistDegree + 25LL * s.chemistExperience + 10LL * s.chemistKnowledge;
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
    if (s.cash < rules::chemistSearchFee) {
        return ActionReport::shortOfCash(rules::chemistSearchFee, s.cash);
    }
    addCash(-rules::chemistSearchFee);
    s.chemistCandidateWaiting = true;
    // Drawn around the present chemist, without a reseed; a candidate may be worse.
    s.candidateChemistIndex = dice_(chemistPoolSize) + 1;
    s.candidateChemistDegree =
        std::min<std::int32_t>(add32(dice_(add32(s.chemistDegree, 2)), 1), rules::degrees);
    s.candidateChemistExperience = std::min<std::int32_t>(
        add32(dice_(add32(s.chemistExperience, 10)), 10), rules::mostExperience);
    s.candidateChemistKnowledge = add32(dice_(add32(s.chemistKnowledge, 20)), 20);
    const std::int64_t r = dice_(500);
    // 20 x (degree x 1.7 + experience x 2.5 + knowledge) is always whole, so the short
    // 1.7 always takes one off.
    s.candidatePrice =
        clamp32(34LL * s.candidateChemistDegree + 50LL * s.candidateChemistExperience +
                20LL * s.candidateChemistKnowledge + r - 1);
    return ActionReport::changedValues();
}

ActionReport Game::hireChemist() {
    if (!chemistOnOffer()) {
        return ActionReport::refused(Refusal::noCandidate);
    }
    if (s.cash < s.candidatePrice) {
        return ActionReport::shortOfCash(s.candidatePrice, s.cash);
    }
    s.chemistCandidateWaiting = false;
    addCash(-static_cast<std::int64_t>(s.candidatePrice));
    s.chemistName = s.chemistPool[s.candidateChemistIndex];
    s.chemistDegree = s.candidateChemistDegree;
    s.chemistExperience = s.candidateChemistExperience;
    s.chemistKnowledge = s.candidateChemistKnowledge;
    refreshPrices();
    s.labIncome = labIncomeRule();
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
    if (s.sponsor != 0) {
        return refuse(ActionReport::refused(Refusal::sponsorSigned));
    }
    if (!mayApply(k)) {
        return refuse(ActionReport::refused(Refusal::sponsorAsked));
    }
    const auto& terms = tables::sponsorTerms[k];
    if (s.cash < terms.applyFee) {
        return refuse(ActionReport::shortOfCash(terms.applyFee, s.cash));
    }
    addCash(-static_cast<std::int64_t>(terms.applyFee));
    s.sponsorAsked = k;

    // League points per week so far this season. Before the first match of a season
    // there are none to show.
    const int row = rowOf(1);
    const std::int32_t points = row >= 1 ? s.tablePoints[row] : 0;
    const std::int32_t ppw = s.week >= 1 ? points / s.week : 0;

    // A sponsor looks at the run first, then the points, then his mood; he stops at the
    // first thing he dislikes.
    const bool agreed =
        static_cast<std::int64_t>(dice_(rules::sponsorRunLuck)) + s.unbeaten > terms.runThreshold &&
        ppw >= terms.pointsPerWeek && dice_(rules::sponsorMoods) > rules::sponsorMoodFloor;
    report.agreed = agreed;
    if (agreed) {
        s.sponsor = k;
        s.sponsorName = s.sponsorNames[k];
        s.sponsorBase = s.sponsorValue[k];
        report.text = {PhraseId::sponsorAgrees, {s.sponsorName}};
    } else {
        report.text = {PhraseId::sponsorNotConvinced, {s.sponsorNames[k]}};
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
    if (s.cash < fee) {
        return ActionReport::shortOfCash(fee, s.cash);
    }
    addCash(-static_cast<std::int64_t>(fee));
    s.sponsorName = tables::noSponsor;
    s.sponsor = 0;
    s.sponsorBase = 0;
    // All four may be asked again at once.
    s.sponsorAsked = 0;
    return ActionReport::changedValues();
}

ActionReport Game::upgradePlantation() {
    if (s.cash < s.peyoteCost) {
        return ActionReport::shortOfCash(s.peyoteCost, s.cash);
    }
    addCash(-static_cast<std::int64_t>(s.peyoteCost));
    s.peyoteIncome = add32(s.peyoteIncome, rules::peyoteStep);
    // x 1.7 with the factor a hair short: a whole product comes out one lower (594, not 595).
    s.peyoteCost = rules::nextPeyoteCost(s.peyoteCost);
    s.peyoteLevel = add32(s.peyoteLevel, 1);
    return ActionReport::changedValues();
}

bool Game::chemistOnOffer() const {
    return s.chemistCandidateWaiting && s.candidateChemistIndex >= 1 &&
           s.candidateChemistIndex <= chemistPoolSize;
}

bool Game::mayApply(int k) const {
    return k >= 1 && k <= sponsors && s.sponsor == 0 && s.sponsorAsked == 0;
}

bool Game::mayDump(int k) const {
    return k >= 1 && k <= sponsors && s.sponsor == k;
}

int Game::askedSponsor() const {
    return s.sponsor != 0 ? s.sponsor : s.sponsorAsked;
}

Game::Range Game::donationRange(int k) const {
    if (k < 1 || k > sponsors) {
        return {0, 0};
    }
    // The base plus random(base div 5): at most base div 5 - 1 on top, nothing for a base
    // below 5.
    const std::int32_t base = s.sponsorValue[k];
    return {base, base + std::max(base / 5 - 1, 0)};
}

} // namespace game
