#pragma once
// What must hold in a game between any two player actions, whatever was done before.
// Shared by the rules' soak test and the window's monkey test.

#include "game.h"
#include "tables.h"

#include <array>
#include <limits>
#include <sstream>
#include <string>

namespace gametest {

// Returns "" when every invariant holds, else a description of the first one broken.
inline std::string brokeninvariant(const game::Game& g) {
    const auto& s = g.state();
    std::ostringstream why;
    auto in = [](std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; };

    std::array<int, game::teams + 1> seen{};
    for (int e = 1; e <= game::pairings; ++e) {
        for (int t : {s.pairhome[e], s.pairaway[e]}) {
            if (!in(t, 1, game::teams) || seen[static_cast<std::size_t>(t)]++) {
                return "a team is missing from the round or placed twice";
            }
        }
    }
    if (!in(s.ownmatch, 1, 5) || (s.pairhome[s.ownmatch] != 1 && s.pairaway[s.ownmatch] != 1)) {
        return "the user's match is not the one with team 1";
    }
    const int opp = s.pairhome[s.ownmatch] == 1 ? s.pairaway[s.ownmatch] : s.pairhome[s.ownmatch];
    if (s.opponent != opp) {
        return "the opponent is not the other team of the user's match";
    }

    seen = {};
    for (int i = 1; i <= game::teams; ++i) {
        const int t = s.tableteam[i];
        if (!in(t, 1, game::teams) || seen[static_cast<std::size_t>(t)]++) {
            return "the table lost or doubled a team";
        }
        if (s.tablepoints[i] < 0) {
            return "negative points in the table";
        }
    }

    for (int k = 1; k <= game::markerkinds; ++k) {
        const auto a = game::tables::startmarkerprices[static_cast<std::size_t>(k)];
        const auto b = game::tables::weeklymarkerprices[static_cast<std::size_t>(k)];
        const auto p = s.markerprice[k];
        if (!in(p, a.base, a.base + a.range - 1) && !in(p, b.base, b.base + b.range - 1)) {
            why << "marker " << k << " costs " << p;
            return why.str();
        }
    }
    for (int k = 1; k <= game::orbs; ++k) {
        const auto r = game::tables::orbprices[static_cast<std::size_t>(k)];
        if (!in(s.orbprice[k], r.base, r.base + r.range - 1)) {
            why << "orb " << k << " costs " << s.orbprice[k];
            return why.str();
        }
    }
    if (s.markerprice[0] != 0) {
        return "no marker has a price";
    }
    for (int l = 1; l <= 3; ++l) {
        if (!in(s.shootprice[l], 2LL * l * s.coachshooting, 2LL * l * s.coachshooting + 9) ||
            !in(s.tacticsprice[l], 2LL * l * s.coachtactics, 2LL * l * s.coachtactics + 9)) {
            return "a training price does not fit the coach";
        }
    }
    const std::int64_t tpbase = (2LL * (s.coachshooting + s.coachtactics)) / 3;
    if (!in(s.tpprice, (7 * (tpbase - tpbase / 4 + (tpbase >= 4 ? 1 : 0))) / 2, (7 * tpbase) / 2)) {
        why << "training points cost " << s.tpprice;
        return why.str();
    }
    const int m = s.player[1][s.gearslot].marker;
    if (s.sellprice != (m == 0 ? 0 : (2 * s.markerprice[m]) / 3)) {
        return "the sale price is not two thirds of this week's price";
    }

    for (int p = 1; p <= game::positions; ++p) {
        const bool dealt = s.boostshoot[p] != 0 || s.boosttactics[p] != 0;
        if (dealt && (!in(s.boostshoot[p], 5, 14) || !in(s.boosttactics[p], 5, 14))) {
            return "a boost outside 5..14";
        }
        const std::int64_t sum =
            static_cast<std::int64_t>(s.player[1][p].shooting) + s.player[1][p].tactics;
        const auto bp = s.boostprice[p];
        if (bp != (7 * sum) / 2 && bp != (9 * sum) / 2 && bp != (11 * sum) / 2) {
            // The price belongs to the player who stood there at the last refresh; a
            // mid-week hire refreshes, so it always fits the one there now.
            return "a boost price that is not 3.5, 4.5 or 5.5 times the sum";
        }
    }

    for (int t = 1; t <= game::teams; ++t) {
        for (int p = 1; p <= game::positions; ++p) {
            const auto& pl = s.player[t][p];
            if (pl.tags < 0 || pl.flagstaken < 0 || pl.flagshung < 0) {
                return "negative statistics";
            }
            if (pl.attr3 || pl.attr4 || pl.attr6 || pl.attr7) {
                return "an attribute without meaning is not 0";
            }
            if (!in(pl.marker, t == 1 ? 0 : 1, game::markerkinds)) {
                return "a marker kind out of range";
            }
            if (pl.shooting < 20 && t != 1) {
                return "a rival below 20 shooting";
            }
        }
    }

    if (s.tppool < 0) {
        return "negative training pool";
    }
    if (!in(s.week, 1, s.seasonlength - 1) || s.season < 1) {
        why << "week " << s.week << " of " << s.seasonlength;
        return why.str();
    }
    if (s.labincome != g.labincomerule()) {
        return "the lab income does not follow the chemist and the level";
    }
    if (s.peyoteincome != static_cast<std::int64_t>(50) * s.peyotelevel &&
        s.peyoteincome != std::numeric_limits<std::int32_t>::max()) {
        return "the plantation's income is not 50 a level";
    }
    if ((s.sponsor == 0) != (s.sponsorbase == 0) || s.sponsorbase != s.sponsorvalue[s.sponsor] ||
        (s.sponsor == 0) != (s.sponsorname == "None")) {
        return "the sponsor's name, base and number disagree";
    }
    if (!in(s.chemistdegree, 1, 6) || !in(s.chemistexp, 10, 40) || s.chemistknowledge < 20) {
        return "the chemist's values are out of range";
    }

    // What the player sets and what the league counts stay within their ranges.
    if (s.teamnames[1] != "Your team") {
        return "team 1 lost its league name";
    }
    if (s.difficulty != 2 && !in(s.difficulty, 4, 7)) {
        return "a difficulty with no level";
    }
    if (!in(s.seasonlength, 20, 1000)) {
        return "a season length outside 20..1000";
    }
    if (!in(s.gearslot, 1, game::positions) || !in(s.shootinglevel, 0, game::traininglevels) ||
        !in(s.tacticslevel, 0, game::traininglevels) || !in(s.sponsor, 0, game::sponsors) ||
        !in(s.sponsorasked, 0, game::sponsors)) {
        return "a choice of the window out of its range";
    }
    for (int k = 1; k <= game::orbs; ++k) {
        if (s.orbowned[k] > 1) {
            return "an orb owned more than once";
        }
    }
    if (s.trophies[1] < 0 || s.trophies[2] < 0 || s.trophies[3] < 0 || s.unbeaten < 0 ||
        s.lablevel < 0 || s.securitylevel < 0 || s.peyotelevel < 0) {
        return "a negative count of trophies, wins or levels";
    }
    for (int p = 1; p <= game::positions; ++p) {
        if (!in(s.flagprioitem[p], 0, 2) || s.owntagged[p] > 1 || s.opptagged[p] > 1) {
            return "a flag priority or tagged mark out of range";
        }
    }
    if (!in(s.clock, 0, 15) || !in(s.phase, 0, 3) || s.ownscore < 0 || s.oppscore < 0 ||
        !in(s.owncarrier, 0, game::positions) || !in(s.oppcarrier, 0, game::positions)) {
        why << "the match stands at minute " << s.clock << ", phase " << s.phase << ", "
            << s.ownscore << ":" << s.oppscore << ", carriers " << s.owncarrier << "/"
            << s.oppcarrier;
        return why.str();
    }
    for (int t = 1; t <= game::teams; ++t) {
        for (int p = 1; p <= game::positions; ++p) {
            if (s.roster[t][p].empty()) {
                return "a player without a name";
            }
        }
    }
    return {};
}

} // namespace gametest
