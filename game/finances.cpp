// The club's money makers: the Kravon laboratory, the sponsors, the peyote plantation.

#include "arith.h"
#include "game.h"
#include "rules.h"
#include "tables.h"

#include <algorithm>
#include <limits>

namespace game {

bool Game::labupgrade() {
    if (s.cash < s.labcost) {
        return false;
    }
    addcash(-static_cast<std::int64_t>(s.labcost));
    s.lablevel = add32(s.lablevel, 1);
    // level x 1.4 x 350 as the lab's books work it out: a hair under 490 a level, so
    // the whole product always comes out one lower (the second level costs 489).
    s.labcost = rules::labcostafter(s.lablevel);
    s.labincome = labincomerule();
    return true;
}

bool Game::securityupgrade() {
    if (s.cash < s.securitycost) {
        return false;
    }
    addcash(-static_cast<std::int64_t>(s.securitycost));
    s.securitylevel = add32(s.securitylevel, 1);
    s.securitycost = rules::securitycostafter(s.securitylevel);
    return true;
}

std::int32_t Game::labincomerule() const {
    return labincomeat(s.lablevel);
}

std::int32_t Game::labincomeat(std::int32_t lablevel) const {
    const std::int64_t level = lablevel;
    if (level < 1) {
        return 0;
    }
    // (degree x 1.7 + experience x 2.5 + knowledge) x level x 1.5 with the 1.7 a hair
    // short, in twentieths: a whole result comes out one lower.
    const std::int64_t points =
        17LL * s.chemistdegree + 25LL * s.chemistexp + 10LL * s.chemistknowledge;
    // Both factors can be near the 32-bit limits after many seasons; their product would
    // not fit even in 64 bits, and anything that large is held at the limit anyway.
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max() / 3;
    if (points != 0 && level > most / (points < 0 ? -points : points)) {
        return points > 0 ? std::numeric_limits<std::int32_t>::max()
                          : std::numeric_limits<std::int32_t>::min();
    }
    return clamp32((3 * level * points - 1) / 20);
}

bool Game::searchchemist() {
    if (s.cash < rules::chemistsearchfee) {
        return false;
    }
    addcash(-rules::chemistsearchfee);
    s.chemistcandidate = true;
    // Drawn around the present chemist, without a reseed; a candidate may be worse.
    s.candidatechemist = rnd(chemistpoolsize) + 1;
    s.candidatedegree =
        std::min<std::int32_t>(add32(rnd(add32(s.chemistdegree, 2)), 1), rules::degrees);
    s.candidateexp =
        std::min<std::int32_t>(add32(rnd(add32(s.chemistexp, 10)), 10), rules::mostexperience);
    s.candidateknowledge = add32(rnd(add32(s.chemistknowledge, 20)), 20);
    const std::int64_t r = rnd(500);
    // 20 x (degree x 1.7 + experience x 2.5 + knowledge) is always whole, so the short
    // 1.7 always takes one off.
    s.candidateprice = clamp32(34LL * s.candidatedegree + 50LL * s.candidateexp +
                               20LL * s.candidateknowledge + r - 1);
    return true;
}

bool Game::hirechemist() {
    if (!chemistonoffer() || s.cash < s.candidateprice) {
        return false;
    }
    s.chemistcandidate = false;
    addcash(-static_cast<std::int64_t>(s.candidateprice));
    s.chemistname = s.chemistpool[s.candidatechemist];
    s.chemistdegree = s.candidatedegree;
    s.chemistexp = s.candidateexp;
    s.chemistknowledge = s.candidateknowledge;
    refresh();
    s.labincome = labincomerule();
    return true;
}

ApplyReport Game::applysponsor(int k) {
    ApplyReport report;
    if (!mayapply(k)) {
        return report;
    }
    const auto& terms = tables::sponsorterms[k];
    if (s.cash < terms.applyfee) {
        return report;
    }
    addcash(-static_cast<std::int64_t>(terms.applyfee));
    s.sponsorasked = k;
    report.tookeffect = true;

    // League points per week so far this season. Before the first match of a season
    // there are none to show.
    const int row = rowof(1);
    const std::int32_t points = row >= 1 ? s.tablepoints[row] : 0;
    const std::int32_t ppw = s.week >= 1 ? points / s.week : 0;

    // A sponsor looks at the run first, then the points, then his mood; he stops at the
    // first thing he dislikes.
    const bool agreed =
        static_cast<std::int64_t>(rnd(rules::sponsorrunluck)) + s.unbeaten > terms.runthreshold &&
        ppw >= terms.pointsperweek && rnd(rules::sponsormoods) > rules::sponsormoodfloor;
    report.agreed = agreed;
    if (agreed) {
        s.sponsor = k;
        s.sponsorname = s.sponsornames[k];
        s.sponsorbase = s.sponsorvalue[k];
        report.text = s.sponsorname + " agrees";
    } else {
        report.text = s.sponsornames[k] + " is not convinced";
    }
    return report;
}

bool Game::dumpsponsor(int k) {
    if (!maydump(k)) {
        return false;
    }
    const auto fee = tables::sponsorterms[k].dumpfee;
    if (s.cash < fee) {
        return false;
    }
    addcash(-static_cast<std::int64_t>(fee));
    s.sponsorname = "None";
    s.sponsor = 0;
    s.sponsorbase = 0;
    // All four may be asked again at once.
    s.sponsorasked = 0;
    return true;
}

bool Game::upgradepeyote() {
    if (s.cash < s.peyotecost) {
        return false;
    }
    addcash(-static_cast<std::int64_t>(s.peyotecost));
    s.peyoteincome = add32(s.peyoteincome, rules::peyotestep);
    // x 1.7 with the factor a hair short: a whole product comes out one lower (594, not 595).
    s.peyotecost = rules::nextpeyotecost(s.peyotecost);
    s.peyotelevel = add32(s.peyotelevel, 1);
    return true;
}

bool Game::chemistonoffer() const {
    return s.chemistcandidate && s.candidatechemist >= 1 && s.candidatechemist <= chemistpoolsize;
}

bool Game::mayapply(int k) const {
    return k >= 1 && k <= sponsors && s.sponsor == 0 && s.sponsorasked == 0;
}

bool Game::maydump(int k) const {
    return k >= 1 && k <= sponsors && s.sponsor == k;
}

int Game::askedsponsor() const {
    return s.sponsor != 0 ? s.sponsor : s.sponsorasked;
}

Game::Range Game::donationrange(int k) const {
    if (k < 1 || k > sponsors) {
        return {0, 0};
    }
    // The base plus random(base div 5): at most base div 5 - 1 on top, nothing for a base
    // below 5.
    const std::int32_t base = s.sponsorvalue[k];
    return {base, base + std::max(base / 5 - 1, 0)};
}

} // namespace game
