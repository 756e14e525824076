/*
 * Looks for contradictions in a game's state and describes the first one found. brokenInvariant
 * runs the checks one after another and stops at the first that returns a text; an empty text
 * means that the rule holds. The checks share nothing but the helper in and take the game as
 * const, reading its state anew each time, so they can be added or reordered freely as far as
 * results are concerned. They expect a finished action: in the middle of one, fields that belong
 * together may not agree yet. Teams, positions and kinds are numbered from 1, so 0 mostly stands
 * for none.
 */
#pragma once
// What must hold in a game between any two player actions, whatever was done before.
// Shared by the rules' soak test and the window's monkey test.

#include "game.h"
#include "tables.h"

#include <array>
#include <limits>
#include <sstream>
#include <string>

namespace gameTest {

namespace invariants {

// Both ends belong to the range. The 64-bit parameters let callers pass sums and products that
// would not fit in 32 bits.
inline bool in(std::int64_t v, std::int64_t lo, std::int64_t hi) {
    return v >= lo && v <= hi;
}

// Every team in one match of the round, and the user's opponent the other team of his.
inline std::string brokenRound(const game::Game& g) {
    const auto& s = g.state();
    // One counter for each team number. The extra element is for index 0, which stays unused
    // because teams start at 1.
    std::array<int, game::teams + 1> seen{};
    for (int e = 1; e <= game::pairings; ++e) {
        for (int t : {s.pairHome[e], s.pairAway[e]}) {
            // The range test has to come first: it keeps a wrong team number from being used as an
            // index. The counter is raised after it is read, so the first sight of a team gives 0
            // and passes, the second gives 1 and fails.
            if (!in(t, 1, game::teams) || seen[static_cast<std::size_t>(t)]++) {
                return "a team is missing from the round or placed twice";
            }
        }
    }
    // The pairing's number is checked before it serves as an index in the second half of the
    // condition.
    if (!in(s.ownPairing, 1, 5) ||
        (s.pairHome[s.ownPairing] != 1 && s.pairAway[s.ownPairing] != 1)) {
        return "the user's match is not the one with team 1";
    }
    // One side is known to be team 1 by now, so the other side is the opponent. With team 1 at
    // home and team 7 away, s.opponent must be 7.
    const int opp =
        s.pairHome[s.ownPairing] == 1 ? s.pairAway[s.ownPairing] : s.pairHome[s.ownPairing];
    if (s.opponent != opp) {
        return "the opponent is not the other team of the user's match";
    }
    return {};
}

// Every team once in the table, none with negative points.
inline std::string brokenTable(const game::Game& g) {
    const auto& s = g.state();
    std::array<int, game::teams + 1> seen{};
    for (int i = 1; i <= game::teams; ++i) {
        const int t = s.tableTeam[i];
        // There are as many rows as teams, so if no number is out of range or repeated, none can
        // be missing either.
        if (!in(t, 1, game::teams) || seen[static_cast<std::size_t>(t)]++) {
            return "the table lost or doubled a team";
        }
        if (s.tablePoints[i] < 0) {
            return "negative points in the table";
        }
    }
    return {};
}

// This week's prices in the ranges the shop and the coach draw them from.
inline std::string brokenPrices(const game::Game& g) {
    const auto& s = g.state();
    std::ostringstream why;
    for (int k = 1; k <= game::markerKinds; ++k) {
        const auto a = game::tables::startMarkerPrices[static_cast<std::size_t>(k)];
        const auto b = game::tables::weeklyMarkerPrices[static_cast<std::size_t>(k)];
        const auto p = s.markerPrice[k];
        // A price may come from the opening draw or from a weekly one, and the state does not tell
        // which, so either range will do. The range field counts the possible prices: base 100
        // with range 20 would allow 100 to 119.
        if (!in(p, a.base, a.base + a.range - 1) && !in(p, b.base, b.base + b.range - 1)) {
            why << "marker " << k << " costs " << p;
            return why.str();
        }
    }
    for (int k = 1; k <= game::orbs; ++k) {
        const auto r = game::tables::orbPrices[static_cast<std::size_t>(k)];
        if (!in(s.orbPrice[k], r.base, r.base + r.range - 1)) {
            why << "orb " << k << " costs " << s.orbPrice[k];
            return why.str();
        }
    }
    if (s.markerPrice[0] != 0) {
        return "no marker has a price";
    }
    for (int l = 1; l <= 3; ++l) {
        // Twice the level times the coach's skill, plus 0 to 9. Level 2 under a coach of 50 costs
        // 200 to 209.
        if (!in(s.shootingPrice[l], 2LL * l * s.coachShooting, 2LL * l * s.coachShooting + 9) ||
            !in(s.tacticsPrice[l], 2LL * l * s.coachTactics, 2LL * l * s.coachTactics + 9)) {
            return "a training price does not fit the coach";
        }
    }
    // The base is two thirds of the coach's two skills together. Up to a quarter of it, less one,
    // may come off, and what remains is multiplied by 3.5. Skills adding up to 90 give a base of
    // 60, so 46 to 60 before and 161 to 210 after. Below a base of 4 the quarter is 0 and nothing
    // comes off, which is why the 1 is added only from 4 on.
    const std::int64_t trainingPointBase = (2LL * (s.coachShooting + s.coachTactics)) / 3;
    if (!in(s.trainingPointPrice,
            (7 * (trainingPointBase - trainingPointBase / 4 + (trainingPointBase >= 4 ? 1 : 0))) /
                2,
            (7 * trainingPointBase) / 2)) {
        why << "training points cost " << s.trainingPointPrice;
        return why.str();
    }
    // The sale price follows the marker in the selected slot, so it has to be renewed whenever the
    // slot, the marker or the week's prices change. The fraction is dropped: a marker at 100 sells
    // for 66.
    const int m = s.player[1][s.gearSlot].marker;
    if (s.sellPrice != (m == 0 ? 0 : (2 * s.markerPrice[m]) / 3)) {
        return "the sale price is not two thirds of this week's price";
    }
    return {};
}

// The deals' boosts and prices.
inline std::string brokenDeals(const game::Game& g) {
    const auto& s = g.state();
    for (int p = 1; p <= game::positions; ++p) {
        // A deal sets both boosts, so one of them alone is an error too: 7 and 0 is rejected,
        // while 0 and 0 means no deal.
        const bool dealt = s.boostShooting[p] != 0 || s.boostTactics[p] != 0;
        if (dealt && (!in(s.boostShooting[p], 5, 14) || !in(s.boostTactics[p], 5, 14))) {
            return "a boost outside 5..14";
        }
        const std::int64_t sum =
            static_cast<std::int64_t>(s.player[1][p].shooting) + s.player[1][p].tactics;
        const auto bp = s.boostPrice[p];
        // Halves are dropped, so a sum of 41 allows 143, 184 or 225.
        if (bp != (7 * sum) / 2 && bp != (9 * sum) / 2 && bp != (11 * sum) / 2) {
            // The price belongs to the player who stood there at the last refresh; a
            // mid-week hire refreshes, so it always fits the one there now.
            return "a boost price that is not 3.5, 4.5 or 5.5 times the sum";
        }
    }
    return {};
}

// Every player's record, marker and skills.
inline std::string brokenSquads(const game::Game& g) {
    const auto& s = g.state();
    for (int t = 1; t <= game::teams; ++t) {
        for (int p = 1; p <= game::positions; ++p) {
            const auto& pl = s.player[t][p];
            if (pl.tags < 0 || pl.flagsTaken < 0 || pl.flagsHung < 0) {
                return "negative statistics";
            }
            if (pl.spare3 || pl.spare4 || pl.spare6 || pl.spare7) {
                return "an attribute without meaning is not 0";
            }
            // Only the user's players may stand without a marker, which is kind 0. A rival needs
            // at least kind 1.
            if (!in(pl.marker, t == 1 ? 0 : 1, game::markerKinds)) {
                return "a marker kind out of range";
            }
            if (pl.shooting < 20 && t != 1) {
                return "a rival below 20 shooting";
            }
        }
    }
    return {};
}

// The pool, the calendar, the incomes, the sponsor and the chemist.
inline std::string brokenClub(const game::Game& g) {
    const auto& s = g.state();
    std::ostringstream why;
    if (s.trainingPointPool < 0) {
        return "negative training pool";
    }
    // The season ends when the week would reach its length, so the last playable week is one less:
    // a length of 20 allows weeks 1 to 19.
    if (!in(s.week, 1, s.seasonLength - 1) || s.season < 1) {
        why << "week " << s.week << " of " << s.seasonLength;
        return why.str();
    }
    // The income is stored, not computed when needed. This catches an action that changes the
    // chemist or the level and forgets to renew it.
    if (s.labIncome != g.expectedLabIncome()) {
        return "the lab income does not follow the chemist and the level";
    }
    // The product is taken in 64 bits because it passes the int32 limit from level 42,949,673 on.
    // The income stops at the limit there, so that value is accepted as well.
    if (s.peyoteIncome != static_cast<std::int64_t>(50) * s.peyoteLevel &&
        s.peyoteIncome != std::numeric_limits<std::int32_t>::max()) {
        return "the plantation's income is not 50 a level";
    }
    // Having no sponsor must show in all three fields at once: number 0, base 0 and the name
    // "None". With a sponsor, the base has to be the one listed for his number.
    if ((s.sponsor == 0) != (s.sponsorBase == 0) || s.sponsorBase != s.sponsorValue[s.sponsor] ||
        (s.sponsor == 0) != (s.sponsorName == "None")) {
        return "the sponsor's name, base and number disagree";
    }
    // These are the limits of the candidates he is hired from. Knowledge has no upper bound here
    // because each new candidate may know more than the present chemist.
    if (!in(s.chemistDegree, 1, 6) || !in(s.chemistExperience, 10, 40) || s.chemistKnowledge < 20) {
        return "the chemist's values are out of range";
    }
    return {};
}

// What the player sets and what the rules count stay within their ranges.
inline std::string brokenChoices(const game::Game& g) {
    const auto& s = g.state();
    if (s.teamNames[1] != "Your team") {
        return "team 1 lost its league name";
    }
    // The valid values are 2 and 4 to 7; 3 is not among them.
    if (s.difficulty != 2 && !in(s.difficulty, 4, 7)) {
        return "a difficulty with no level";
    }
    // A test that shortens the season by hand to see it end sooner cannot use this check.
    if (!in(s.seasonLength, 20, 1000)) {
        return "a season length outside 20..1000";
    }
    // The gear slot always points at a position, so it starts at 1. For the training levels and
    // the two sponsor fields 0 is valid and means none.
    if (!in(s.gearSlot, 1, game::positions) || !in(s.shootingLevel, 0, game::trainingLevels) ||
        !in(s.tacticsLevel, 0, game::trainingLevels) || !in(s.sponsor, 0, game::sponsors) ||
        !in(s.sponsorAsked, 0, game::sponsors)) {
        return "a choice of the window out of its range";
    }
    for (int k = 1; k <= game::orbs; ++k) {
        if (s.orbOwned[k] > 1) {
            return "an orb owned more than once";
        }
    }
    if (s.trophies[1] < 0 || s.trophies[2] < 0 || s.trophies[3] < 0 || s.unbeaten < 0 ||
        s.labLevel < 0 || s.securityLevel < 0 || s.peyoteLevel < 0) {
        return "a negative count of trophies, wins or levels";
    }
    for (int p = 1; p <= game::positions; ++p) {
        if (!in(s.flagPriorityItem[p], 0, 2) || s.ownTagged[p] > 1 || s.oppTagged[p] > 1) {
            return "a flag priority or tagged mark out of range";
        }
    }
    return {};
}

// The match's clock, scores and carriers, and every player's name.
inline std::string brokenMatch(const game::Game& g) {
    const auto& s = g.state();
    std::ostringstream why;
    // A carrier of 0 means that no position holds the flag. All these values go into one message,
    // since a match gone wrong is easier to understand from its whole standing.
    if (!in(s.clock, 0, 15) || !in(s.phase, 0, 3) || s.ownScore < 0 || s.oppScore < 0 ||
        !in(s.ownCarrier, 0, game::positions) || !in(s.oppCarrier, 0, game::positions)) {
        why << "the match stands at minute " << s.clock << ", phase " << s.phase << ", "
            << s.ownScore << ":" << s.oppScore << ", carriers " << s.ownCarrier << "/"
            << s.oppCarrier;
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

} // namespace invariants

// Returns "" when every invariant holds, else a description of the first one broken.
inline std::string brokenInvariant(const game::Game& g) {
    using Check = std::string (*)(const game::Game&);
    // The explicit pointer type gives all checks one common signature, so a new check only has to
    // be added to this list. The order decides which fault is reported when several rules are
    // broken.
    for (const Check broken :
         {invariants::brokenRound, invariants::brokenTable, invariants::brokenPrices,
          invariants::brokenDeals, invariants::brokenSquads, invariants::brokenClub,
          invariants::brokenChoices, invariants::brokenMatch}) {
        if (std::string why = broken(g); !why.empty()) {
            return why;
        }
    }
    return {};
}

} // namespace gameTest
