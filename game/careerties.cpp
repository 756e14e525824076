// The ties between a career's fields. The rules keep each of them from one action to the
// next, and several keep the rules within their tables: a team id from the round indexes the
// league, the gear slot indexes the squad, the sponsor indexes the sponsors. A file that
// breaks one was not written by the game, so it is refused rather than repaired.

#include "careerties.h"

#include "arith.h"
#include "careerfields.h"
#include "rules.h"
#include "tables.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace game::career {

namespace {

CareerRefusal inconsistent(std::string field) {
    return {CareerProblem::inconsistent, std::move(field)};
}

CareerRefusal outOfRange(std::string field) {
    return {CareerProblem::outOfRange, std::move(field)};
}

bool in(std::int64_t v, std::int64_t least, std::int64_t most) {
    return v >= least && v <= most;
}

std::string index(std::size_t i) {
    return '[' + std::to_string(i) + ']';
}

// A 1-based table's slot i, at list index i - 1 in the file.
std::string slot(const char* table, int i) {
    return std::string("state.") + table + index(static_cast<std::size_t>(i - 1));
}

std::string playerField(int t, int p, const char* what) {
    return "state.player" + index(static_cast<std::size_t>(t - 1)) +
           index(static_cast<std::size_t>(p - 1)) + '.' + what;
}

std::string weekField(std::size_t i, const char* what) {
    return "history.weeks" + index(i) + '.' + what;
}

std::string seasonField(std::size_t i, const char* what) {
    return "history.seasons" + index(i) + '.' + what;
}

// Every team in the table once, the table in its sorted order.
CareerRefusal table(const GameState& s) {
    std::array<bool, teams + 1> seen{};
    for (int i = 1; i <= teams; ++i) {
        auto& once = seen[static_cast<std::size_t>(s.tableTeam[i])];
        if (once) {
            return inconsistent(slot("tableTeam", i));
        }
        once = true;
    }
    for (int i = 1; i < teams; ++i) {
        if (s.tablePoints[i] < s.tablePoints[i + 1]) {
            return inconsistent(slot("tablePoints", i + 1));
        }
    }
    return {};
}

// Every team in one match of the round; the user's match holds team 1, and the opponent is
// the other team of it.
CareerRefusal round(const GameState& s) {
    std::array<bool, teams + 1> seen{};
    for (int e = 1; e <= pairings; ++e) {
        for (const auto& [side, t] :
             {std::pair{"pairHome", s.pairHome[e]}, std::pair{"pairAway", s.pairAway[e]}}) {
            auto& once = seen[static_cast<std::size_t>(t)];
            if (once) {
                return inconsistent(slot(side, e));
            }
            once = true;
        }
    }
    const int home = s.pairHome[s.ownPairing];
    const int away = s.pairAway[s.ownPairing];
    if (home != 1 && away != 1) {
        return inconsistent("state.ownPairing");
    }
    if (s.opponent != (home == 1 ? away : home)) {
        return inconsistent("state.opponent");
    }
    return {};
}

// The league's fixed name for team 1, and a marker for every rival player: rivals are
// never disarmed.
CareerRefusal league(const GameState& s) {
    if (s.teamNames[1] != tables::teamNames[1]) {
        return inconsistent(slot("teamNames", 1));
    }
    // Until the player names the team, it carries the rules' own name for it.
    if (!s.teamNamed && s.yourTeamName != tables::teamNames[1]) {
        return inconsistent("state.teamNamed");
    }
    for (int t = 2; t <= teams; ++t) {
        for (int p = 1; p <= positions; ++p) {
            if (s.player[t][p].marker == 0) {
                return outOfRange(playerField(t, p, "marker"));
            }
        }
    }
    if (std::find(rules::difficultyOfItem.begin(), rules::difficultyOfItem.end(), s.difficulty) ==
        rules::difficultyOfItem.end()) {
        return outOfRange("state.difficulty");
    }
    if (s.matchRunning) {
        return inconsistent("state.matchRunning"); // a file is written between matches only
    }
    return {};
}

// This week's shop prices, each within what its draw gives.
CareerRefusal shopPrices(const GameState& s) {
    if (s.markerPrice[0] != 0) {
        return outOfRange("state.markerPrice[0]");
    }
    for (std::size_t k = 1; k <= markerKinds; ++k) {
        const auto first = tables::startMarkerPrices[k];
        const auto weekly = tables::weeklyMarkerPrices[k];
        const auto p = s.markerPrice[k];
        if (!in(p, first.lowest(), first.highest()) && !in(p, weekly.lowest(), weekly.highest())) {
            return outOfRange("state.markerPrice" + index(k));
        }
    }
    for (int k = 1; k <= orbs; ++k) {
        const auto rule = tables::orbPrices[static_cast<std::size_t>(k)];
        if (!in(s.orbPrice[k], rule.lowest(), rule.highest())) {
            return outOfRange(slot("orbPrice", k));
        }
    }
    const int m = s.player[1][s.gearSlot].marker;
    if (s.sellPrice != (m >= 1 ? rules::salePrice(s.markerPrice[m]) : 0)) {
        return inconsistent("state.sellPrice");
    }
    return {};
}

// The prices the coach and the squad set: training, training points and deals.
CareerRefusal squadPrices(const GameState& s) {
    for (int l = 1; l <= trainingLevels; ++l) {
        for (const bool shooting : {true, false}) {
            const auto least =
                rules::lowestTrainingPrice(l, shooting ? s.coachShooting : s.coachTactics);
            const auto price = shooting ? s.shootingPrice[l] : s.tacticsPrice[l];
            if (!in(price, least, add32(least, rules::trainingPriceRange - 1))) {
                return inconsistent(slot(shooting ? "shootingPrice" : "tacticsPrice", l));
            }
        }
    }
    const std::int64_t base =
        (2 * (static_cast<std::int64_t>(s.coachShooting) + s.coachTactics)) / 3;
    const std::int64_t mostOff = std::max<std::int64_t>(clamp32(base / 4) - 1, 0);
    if (!in(s.trainingPointPrice, clamp32((7 * (base - mostOff)) / 2), clamp32((7 * base) / 2))) {
        return inconsistent("state.trainingPointPrice");
    }
    for (int p = 1; p <= positions; ++p) {
        const std::int64_t sum =
            static_cast<std::int64_t>(s.player[1][p].shooting) + s.player[1][p].tactics;
        const auto price = s.boostPrice[p];
        if (price != clamp32(7 * sum / 2) && price != clamp32(9 * sum / 2) &&
            price != clamp32(11 * sum / 2)) {
            return inconsistent(slot("boostPrice", p));
        }
    }
    return {};
}

// A deal raises both values, each by its own draw; a priority follows its item's sign.
CareerRefusal positionSettings(const GameState& s) {
    constexpr std::int64_t fifth = int32Most / 5;
    constexpr std::int64_t eighth = int32Most / 8;
    for (int p = 1; p <= positions; ++p) {
        const auto bs = s.boostShooting[p];
        const auto bt = s.boostTactics[p];
        if ((bs == 0) != (bt == 0) ||
            (bs != 0 && (bs < rules::dealBoostLeast || bt < rules::dealBoostLeast))) {
            return inconsistent(slot("boostShooting", p));
        }
        const auto fs = s.flagPriorityShooting[p];
        const auto ft = s.flagPriorityTactics[p];
        const bool fits = s.flagPriorityItem[p] == 0   ? in(fs, -fifth, 0) && in(ft, 0, eighth)
                          : s.flagPriorityItem[p] == 1 ? fs == 0 && ft == 0
                                                       : in(fs, 0, eighth) && in(ft, -eighth, 0);
        if (!fits) {
            return inconsistent(slot("flagPriorityShooting", p));
        }
    }
    return {};
}

// A candidate on offer is one the search could have found, at a price it could have asked.
CareerRefusal candidates(const GameState& s) {
    if (s.playerCandidateWaiting) {
        const auto& c = s.candidatePlayer;
        if (!s.playerSearchOpen) {
            return inconsistent("state.playerCandidateWaiting");
        }
        if (s.candidatePlayerName.empty() || c.shooting < 20 || c.tactics < 20 || c.marker < 1) {
            return inconsistent("state.candidatePlayer");
        }
        const std::int64_t skills = static_cast<std::int64_t>(c.shooting) + c.tactics;
        if (!in(s.candidatePlayerPrice, clamp32(12 * skills + 100LL * c.marker),
                clamp32(17 * skills + 100LL * c.marker))) {
            return inconsistent("state.candidatePlayerPrice");
        }
    }
    if (s.coachCandidateWaiting) {
        if (s.coachSearchOpen) {
            return inconsistent("state.coachCandidateWaiting");
        }
        if (s.candidateCoachName.empty() || s.candidateCoachShooting < 20 ||
            s.candidateCoachTactics < 20) {
            return inconsistent("state.candidateCoachName");
        }
        const std::int64_t skills =
            static_cast<std::int64_t>(s.candidateCoachShooting) + s.candidateCoachTactics;
        if (!in(s.candidateCoachPrice, clamp32(10 * skills), clamp32(15 * skills))) {
            return inconsistent("state.candidateCoachPrice");
        }
    }
    return {};
}

// The laboratory's income and upgrade prices follow its levels and chemist.
CareerRefusal laboratory(const Game& g) {
    const GameState& s = g.state();
    if (s.labIncome != g.expectedLabIncome()) {
        return inconsistent("state.labIncome");
    }
    if (s.labCost != (s.labLevel == 0 ? rules::labFirstCost : rules::labCostAfter(s.labLevel))) {
        return inconsistent("state.labCost");
    }
    if (s.securityCost != (s.securityLevel == 0 ? rules::securityFirstCost
                                                : rules::securityCostAfter(s.securityLevel))) {
        return inconsistent("state.securityCost");
    }
    if (s.chemistCandidateWaiting) {
        if (s.candidateChemistIndex < 1 || s.candidateChemistDegree < 1 ||
            s.candidateChemistExperience < 10 || s.candidateChemistKnowledge < 20) {
            return inconsistent("state.chemistCandidateWaiting");
        }
        const std::int64_t worth = 34LL * s.candidateChemistDegree +
                                   50LL * s.candidateChemistExperience +
                                   20LL * s.candidateChemistKnowledge - 1;
        if (!in(s.candidateChemistPrice, clamp32(worth), clamp32(worth + 499))) {
            return inconsistent("state.candidateChemistPrice");
        }
    }
    return {};
}

// The plantation's cost after `level` upgrades from a first cost; it stops growing at the
// 32-bit limit, which it reaches within a few dozen.
std::int32_t peyoteCostAt(std::int32_t first, std::int32_t level) {
    std::int32_t cost = first;
    for (std::int32_t l = 0; l < level && cost != int32Most; ++l) {
        cost = rules::nextPeyoteCost(cost);
    }
    return cost;
}

// The sponsor's number, name, base and answer agree; the plantation's income and price
// follow its level, from the first cost of a start-up or of a new game.
CareerRefusal incomes(const GameState& s) {
    for (int k = 1; k <= sponsors; ++k) {
        if (s.sponsorNames[k] == tables::noSponsor) {
            return inconsistent(slot("sponsorNames", k));
        }
    }
    if (s.sponsorBase != (s.sponsor == 0 ? 0 : s.sponsorValue[s.sponsor])) {
        return inconsistent("state.sponsorBase");
    }
    if (s.sponsorName != (s.sponsor == 0 ? tables::noSponsor : s.sponsorNames[s.sponsor])) {
        return inconsistent("state.sponsorName");
    }
    if (s.sponsor != 0 && s.sponsorAsked != s.sponsor) {
        return inconsistent("state.sponsorAsked");
    }
    if (s.peyoteIncome != clamp32(static_cast<std::int64_t>(rules::peyoteStep) * s.peyoteLevel)) {
        return inconsistent("state.peyoteIncome");
    }
    if (s.peyoteCost != peyoteCostAt(rules::peyoteFirstCost, s.peyoteLevel) &&
        s.peyoteCost != peyoteCostAt(rules::peyoteNewGameCost, s.peyoteLevel)) {
        return inconsistent("state.peyoteCost");
    }
    return {};
}

// One settled week as the settlement books it; a week that left the club in debt without a
// break-in to spare it ended the career.
CareerRefusal weekBooks(const WeekRecord& w, std::size_t i) {
    const Outcome result = w.ownScore > w.oppScore    ? Outcome::win
                           : w.ownScore == w.oppScore ? Outcome::tie
                                                      : Outcome::loss;
    if (w.result != result) {
        return inconsistent(weekField(i, "result"));
    }
    const auto money = result == Outcome::win   ? rules::winMoney
                       : result == Outcome::tie ? rules::tieMoney
                                                : rules::lossMoney;
    const std::int32_t points = result == Outcome::win   ? rules::winPoints
                                : result == Outcome::tie ? rules::tiePoints
                                                         : 0;
    if (w.points != points) {
        return inconsistent(weekField(i, "points"));
    }
    if (!in(w.resultMoney, money.lowest(), money.highest())) {
        return inconsistent(weekField(i, "resultMoney"));
    }
    if (w.theft && w.lab != 0) {
        return inconsistent(weekField(i, "lab"));
    }
    if (w.cash < 0 && !w.theft) {
        return inconsistent(weekField(i, "cash"));
    }
    return {};
}

// The weeks run from the first of season 1 without a gap to the week before the one the
// state stands in; the season length is fixed from the first match on.
CareerRefusal weeksInOrder(const GameState& s, const std::vector<WeekRecord>& weeks) {
    const std::int32_t matches = rules::matchesInSeason(s.seasonLength);
    std::int64_t season = 1;
    std::int64_t week = 1;
    for (std::size_t i = 0; i < weeks.size(); ++i) {
        if (weeks[i].season != season) {
            return inconsistent(weekField(i, "season"));
        }
        if (weeks[i].week != week) {
            return inconsistent(weekField(i, "week"));
        }
        if (CareerRefusal books = weekBooks(weeks[i], i); books.problem != CareerProblem::none) {
            return books;
        }
        season += week == matches ? 1 : 0;
        week = week == matches ? 1 : week + 1;
    }
    if (s.season != season) {
        return inconsistent("state.season");
    }
    if (s.week != week) {
        return inconsistent("state.week");
    }
    return {};
}

// One record for every season finished, none relegated (a relegation ends the career), each
// with the prize and trophies of its place, and the place its last week left the club in.
CareerRefusal seasonsInOrder(const GameState& s, const History& h) {
    const auto& seasons = h.seasons();
    const auto matches = static_cast<std::size_t>(rules::matchesInSeason(s.seasonLength));
    if (seasons.size() != static_cast<std::size_t>(s.season - 1)) {
        return inconsistent("history.seasons");
    }
    Trophies trophies{};
    for (std::size_t i = 0; i < seasons.size(); ++i) {
        const SeasonRecord& r = seasons[i];
        if (r.season != static_cast<std::int64_t>(i) + 1) {
            return inconsistent(seasonField(i, "season"));
        }
        if (r.relegated || r.finalPlace >= rules::relegationPlace ||
            r.finalPlace != h.weeks()[(i + 1) * matches - 1].place) {
            return inconsistent(seasonField(i, r.relegated ? "relegated" : "finalPlace"));
        }
        const bool prized = r.finalPlace <= rules::prizePlaces;
        const auto prize = rules::prizes[prized ? static_cast<std::size_t>(r.finalPlace) : 0];
        if (prized ? !in(r.prize, prize.lowest(), prize.highest()) : r.prize != 0) {
            return inconsistent(seasonField(i, "prize"));
        }
        if (prized) {
            trophies[r.finalPlace] = add32(trophies[r.finalPlace], 1);
        }
        if (r.trophies != trophies) {
            return inconsistent(seasonField(i, "trophies"));
        }
    }
    if (s.trophies != trophies) {
        return inconsistent("state.trophies");
    }
    return {};
}

// What the state counts of the weeks: the options lock with the first match, the unbeaten
// run, and the season's points in the table.
CareerRefusal countsOfWeeks(const Game& g) {
    const GameState& s = g.state();
    const auto& weeks = g.history().weeks();
    if (s.optionsEnabled != weeks.empty()) {
        return inconsistent("state.optionsEnabled");
    }
    const auto lastLoss = std::find_if(weeks.rbegin(), weeks.rend(), [](const WeekRecord& w) {
        return w.result == Outcome::loss;
    });
    if (s.unbeaten != lastLoss - weeks.rbegin()) {
        return inconsistent("state.unbeaten");
    }
    std::int64_t points = 0;
    for (const WeekRecord& w : g.history().season(s.season)) {
        points += w.points;
    }
    const int row = g.rowOf(1);
    if (s.tablePoints[row] != points) {
        return inconsistent(slot("tablePoints", row));
    }
    return {};
}

} // namespace

CareerRefusal brokenTie(const Game& game) {
    const GameState& s = game.state();
    using StateCheck = CareerRefusal (*)(const GameState&);
    for (const StateCheck check :
         {table, round, league, shopPrices, squadPrices, positionSettings, candidates, incomes}) {
        if (CareerRefusal broken = check(s); broken.problem != CareerProblem::none) {
            return broken;
        }
    }
    if (CareerRefusal broken = laboratory(game); broken.problem != CareerProblem::none) {
        return broken;
    }
    if (CareerRefusal broken = weeksInOrder(s, game.history().weeks());
        broken.problem != CareerProblem::none) {
        return broken;
    }
    if (CareerRefusal broken = seasonsInOrder(s, game.history());
        broken.problem != CareerProblem::none) {
        return broken;
    }
    return countsOfWeeks(game);
}

} // namespace game::career
