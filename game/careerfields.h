#pragma once
// The career format's fields, listed once for both directions: the writer and the reader
// visit the same list, so a field is never written under one name and read under another.
// Each field carries the range the rules keep it in; the ties between fields are checked
// apart (careerties.cpp), once every field has been read. docs/career-format.md describes
// them for a reader of the file.

#include "career.h"
#include "history.h"
#include "rules.h"
#include "state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace game::career {

inline constexpr const char* formatName = "Vornhelm career";

// The least and the most a number may hold.
struct Range {
    std::int64_t least;
    std::int64_t most;
};

// The shortest and the longest a text may be, in bytes of UTF-8.
struct Length {
    std::size_t least;
    std::size_t most;
};

inline constexpr std::int64_t int32Most = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int64_t int32Least = std::numeric_limits<std::int32_t>::min();

inline constexpr Range anyAmount{int32Least, int32Most};
inline constexpr Range atLeastZero{0, int32Most};
inline constexpr Range teamId{1, teams};
inline constexpr Range rivalId{2, teams};
inline constexpr Range positionId{1, positions};
inline constexpr Range positionOrNone{0, positions};
inline constexpr Range markerKind{0, markerKinds};
inline constexpr Range trainingLevel{0, trainingLevels};
inline constexpr Range sponsorOrNone{0, sponsors};
// Every player starts with 20 or more, a hired one too, and nothing lowers a value.
inline constexpr Range skillRange{20, int32Most};
// A sponsor's weekly base: far above any the league has, low enough that a donation's sums
// stay within 32 bits.
inline constexpr Range sponsorPays{1, 1'000'000};
// A flag-run priority is a fifth or an eighth of a value, with either sign.
inline constexpr Range flagPriority{-(int32Most / 5), int32Most / 5};

// A name from the league's tables and pools: short, but never empty.
inline constexpr Length nameLength{1, 200};
// A name the scout has not filled yet may be empty.
inline constexpr Length nameOrEmptyLength{0, nameLength.most};
// The team-name field takes 32767 UTF-16 units, each at most three bytes of UTF-8.
inline constexpr Length teamNameLength{0, 3 * 32767};
// The twister's text: 625 decimal numbers, none longer than ten digits.
inline constexpr Length engineTextLength{1, 625 * 11};

// The most weeks a history can hold: a week's record takes well over a hundred bytes, so a
// history any longer would not fit in a career file.
inline constexpr std::size_t weekLimit = careerSizeLimit / 100;
// A season holds 19 weeks or more, so it never has more seasons.
inline constexpr std::size_t seasonLimit = weekLimit / (rules::shortestSeason - 1) + 1;

// What the file keeps of the dice: the twister's text and the pinned second, if any.
struct DiceRecord {
    std::string engine;
    std::optional<std::int64_t> pinned;
};

// A visitor V walks values: number(), flag(), text(), word(), member() of an object, each
// element of a fixed list(), each record of a growing sequence(). The writer's V takes them
// as they are, the reader's V checks each and fills it. S is GameState or const GameState.

template <typename V, typename N> void number(V& v, const char* key, N& value, Range r) {
    v.member(key, [&] { v.number(value, r); });
}

template <typename V, typename F> void flag(V& v, const char* key, F& value) {
    v.member(key, [&] { v.flag(value); });
}

template <typename V, typename T> void text(V& v, const char* key, T& value, Length l) {
    v.member(key, [&] { v.text(value, l); });
}

// The slots `first`.. of a table; the tables' unused slot 0 stays out of the file.
template <typename V, typename A, typename Each>
void elements(V& v, A& table, std::size_t first, Each each) {
    v.list(table.size() - first, [&](std::size_t i) { each(table[first + i]); });
}

template <typename V, typename A> void numbers(V& v, const char* key, A& table, Range r) {
    v.member(key, [&] { elements(v, table, 1, [&](auto& n) { v.number(n, r); }); });
}

template <typename V, typename A> void flags(V& v, const char* key, A& table) {
    v.member(key, [&] { elements(v, table, 1, [&](auto& f) { v.flag(f); }); });
}

template <typename V, typename A> void texts(V& v, const char* key, A& table, Length l) {
    v.member(key, [&] { elements(v, table, 1, [&](auto& t) { v.text(t, l); }); });
}

template <typename V, typename P> void playerFields(V& v, P& p) {
    number(v, "shooting", p.shooting, skillRange);
    number(v, "tactics", p.tactics, skillRange);
    number(v, "spare3", p.spare3, Range{0, 0});
    number(v, "spare4", p.spare4, Range{0, 0});
    number(v, "marker", p.marker, markerKind);
    number(v, "spare6", p.spare6, Range{0, 0});
    number(v, "spare7", p.spare7, Range{0, 0});
    number(v, "tags", p.tags, atLeastZero);
    number(v, "flagsTaken", p.flagsTaken, atLeastZero);
    number(v, "flagsHung", p.flagsHung, atLeastZero);
}

template <typename V, typename C> void candidateFields(V& v, C& c) {
    // Zero until the first search; a search draws 20 or more and a marker of kind 1 to 5.
    number(v, "shooting", c.shooting, atLeastZero);
    number(v, "tactics", c.tactics, atLeastZero);
    number(v, "spare3", c.spare3, Range{0, 0});
    number(v, "spare4", c.spare4, Range{0, 0});
    number(v, "marker", c.marker, Range{0, 5});
}

template <typename V, typename S> void seasonFields(V& v, S& s) {
    number(v, "cash", s.cash, anyAmount);
    number(v, "week", s.week, Range{1, rules::longestSeason - 1});
    number(v, "season", s.season, Range{1, int32Most});
    number(v, "seasonLength", s.seasonLength, Range{rules::shortestSeason, rules::longestSeason});
    number(v, "difficulty", s.difficulty, Range{2, 7});
    text(v, "yourTeamName", s.yourTeamName, teamNameLength);
    flag(v, "teamNamed", s.teamNamed);
    numbers(v, "trophies", s.trophies, atLeastZero);
    number(v, "unbeaten", s.unbeaten, atLeastZero);
}

template <typename V, typename S> void leagueFields(V& v, S& s) {
    texts(v, "teamNames", s.teamNames, nameLength);
    v.member("roster", [&] {
        elements(v, s.roster, 1, [&](auto& team) {
            elements(v, team, 1, [&](auto& player) { v.text(player, nameLength); });
        });
    });
    v.member("player", [&] {
        elements(v, s.player, 1, [&](auto& team) {
            elements(v, team, 1, [&](auto& p) { v.object([&] { playerFields(v, p); }); });
        });
    });
    numbers(v, "tableTeam", s.tableTeam, teamId);
    numbers(v, "tablePoints", s.tablePoints, atLeastZero);
    numbers(v, "pairHome", s.pairHome, teamId);
    numbers(v, "pairAway", s.pairAway, teamId);
    number(v, "ownPairing", s.ownPairing, Range{1, pairings});
    number(v, "opponent", s.opponent, rivalId);
    texts(v, "playerPool", s.playerPool, nameLength);
    texts(v, "chemistPool", s.chemistPool, nameLength);
}

template <typename V, typename S> void trainingFields(V& v, S& s) {
    text(v, "coachName", s.coachName, nameLength);
    number(v, "coachShooting", s.coachShooting, skillRange);
    number(v, "coachTactics", s.coachTactics, skillRange);
    numbers(v, "shootingPrice", s.shootingPrice, atLeastZero);
    numbers(v, "tacticsPrice", s.tacticsPrice, atLeastZero);
    number(v, "trainingPointPool", s.trainingPointPool, atLeastZero);
    number(v, "trainingPointPrice", s.trainingPointPrice, atLeastZero);
    number(v, "shootingLevel", s.shootingLevel, trainingLevel);
    number(v, "tacticsLevel", s.tacticsLevel, trainingLevel);

    numbers(v, "boostPrice", s.boostPrice, atLeastZero);
    numbers(v, "boostShooting", s.boostShooting, Range{0, rules::dealBoostMost});
    numbers(v, "boostTactics", s.boostTactics, Range{0, rules::dealBoostMost});
    numbers(v, "flagPriorityShooting", s.flagPriorityShooting, flagPriority);
    numbers(v, "flagPriorityTactics", s.flagPriorityTactics, flagPriority);
    numbers(v, "flagPriorityItem", s.flagPriorityItem, Range{0, 2});
}

template <typename V, typename S> void gearFields(V& v, S& s) {
    // Marker kind 0 is "no marker": its slot is in the file.
    v.member("markerNames",
             [&] { elements(v, s.markerNames, 0, [&](auto& t) { v.text(t, nameLength); }); });
    v.member("markerPrice",
             [&] { elements(v, s.markerPrice, 0, [&](auto& n) { v.number(n, atLeastZero); }); });
    texts(v, "orbName", s.orbName, nameLength);
    numbers(v, "orbPrice", s.orbPrice, atLeastZero);
    flags(v, "orbOwned", s.orbOwned);
    number(v, "gearSlot", s.gearSlot, positionId);
    number(v, "sellPrice", s.sellPrice, atLeastZero);
    flag(v, "sellOpen", s.sellOpen);
}

template <typename V, typename S> void scoutingFields(V& v, S& s) {
    text(v, "candidatePlayerName", s.candidatePlayerName, nameOrEmptyLength);
    v.member("candidatePlayer", [&] { v.object([&] { candidateFields(v, s.candidatePlayer); }); });
    number(v, "candidatePlayerPrice", s.candidatePlayerPrice, atLeastZero);
    text(v, "candidateCoachName", s.candidateCoachName, nameOrEmptyLength);
    number(v, "candidateCoachShooting", s.candidateCoachShooting, atLeastZero);
    number(v, "candidateCoachTactics", s.candidateCoachTactics, atLeastZero);
    number(v, "candidateCoachPrice", s.candidateCoachPrice, atLeastZero);
    flag(v, "playerSearchOpen", s.playerSearchOpen);
    flag(v, "playerCandidateWaiting", s.playerCandidateWaiting);
    flag(v, "coachSearchOpen", s.coachSearchOpen);
    flag(v, "coachCandidateWaiting", s.coachCandidateWaiting);
}

template <typename V, typename S> void financeFields(V& v, S& s) {
    number(v, "labLevel", s.labLevel, atLeastZero);
    number(v, "securityLevel", s.securityLevel, atLeastZero);
    number(v, "labIncome", s.labIncome, atLeastZero);
    number(v, "labCost", s.labCost, atLeastZero);
    number(v, "securityCost", s.securityCost, atLeastZero);
    text(v, "chemistName", s.chemistName, nameLength);
    number(v, "chemistDegree", s.chemistDegree, Range{1, rules::degrees});
    number(v, "chemistExperience", s.chemistExperience, Range{10, rules::mostExperience});
    number(v, "chemistKnowledge", s.chemistKnowledge, Range{20, int32Most});
    number(v, "candidateChemistIndex", s.candidateChemistIndex, Range{0, chemistPoolSize});
    number(v, "candidateChemistDegree", s.candidateChemistDegree, Range{0, rules::degrees});
    number(v, "candidateChemistExperience", s.candidateChemistExperience,
           Range{0, rules::mostExperience});
    number(v, "candidateChemistKnowledge", s.candidateChemistKnowledge, atLeastZero);
    number(v, "candidateChemistPrice", s.candidateChemistPrice, atLeastZero);
    flag(v, "chemistCandidateWaiting", s.chemistCandidateWaiting);

    number(v, "sponsor", s.sponsor, sponsorOrNone);
    text(v, "sponsorName", s.sponsorName, nameLength);
    texts(v, "sponsorNames", s.sponsorNames, nameLength);
    numbers(v, "sponsorValue", s.sponsorValue, sponsorPays);
    number(v, "sponsorBase", s.sponsorBase, Range{0, sponsorPays.most});
    number(v, "sponsorAsked", s.sponsorAsked, sponsorOrNone);

    number(v, "peyoteLevel", s.peyoteLevel, atLeastZero);
    number(v, "peyoteIncome", s.peyoteIncome, atLeastZero);
    number(v, "peyoteCost", s.peyoteCost, atLeastZero);
    flag(v, "optionsEnabled", s.optionsEnabled);
}

template <typename V, typename S> void matchFields(V& v, S& s) {
    flag(v, "matchRunning", s.matchRunning);
    number(v, "clock", s.clock, Range{0, rules::matchMinutes});
    number(v, "phase", s.phase, Range{0, rules::ticksPerMinute});
    number(v, "ownScore", s.ownScore, atLeastZero);
    number(v, "oppScore", s.oppScore, atLeastZero);
    flag(v, "matchOver", s.matchOver);
    number(v, "ownCarrier", s.ownCarrier, positionOrNone);
    number(v, "oppCarrier", s.oppCarrier, positionOrNone);
    flags(v, "ownTagged", s.ownTagged);
    flags(v, "oppTagged", s.oppTagged);
    v.member("actionType", [&] { v.kind(s.actionType, Range{0, 8}); });
    number(v, "ownActor", s.ownActor, positionOrNone);
    number(v, "oppActor", s.oppActor, positionOrNone);
    number(v, "roll", s.roll, Range{0, 99});
    number(v, "shootingEdge", s.shootingEdge, anyAmount);
    number(v, "tacticsEdge", s.tacticsEdge, anyAmount);
}

template <typename V, typename S> void stateFields(V& v, S& s) {
    seasonFields(v, s);
    leagueFields(v, s);
    trainingFields(v, s);
    gearFields(v, s);
    scoutingFields(v, s);
    financeFields(v, s);
    matchFields(v, s);
}

inline constexpr std::array<const char*, 3> outcomeNames{"loss", "tie", "win"};

template <typename V, typename W> void weekFields(V& v, W& w) {
    number(v, "season", w.season, Range{1, int32Most});
    number(v, "week", w.week, Range{1, rules::longestSeason - 1});
    number(v, "opponent", w.opponent, rivalId);
    flag(v, "home", w.home);
    number(v, "ownScore", w.ownScore, atLeastZero);
    number(v, "oppScore", w.oppScore, atLeastZero);
    v.member("result", [&] { v.word(w.result, outcomeNames); });
    number(v, "points", w.points, Range{0, rules::winPoints});
    number(v, "resultMoney", w.resultMoney, Range{0, rules::winMoney.highest()});
    number(v, "training", w.training, atLeastZero);
    number(v, "lab", w.lab, atLeastZero);
    flag(v, "theft", w.theft);
    number(v, "plantation", w.plantation, atLeastZero);
    number(v, "sponsor", w.sponsor, atLeastZero);
    number(v, "cash", w.cash, anyAmount);
    number(v, "place", w.place, teamId);
}

template <typename V, typename R> void seasonRecordFields(V& v, R& r) {
    number(v, "season", r.season, Range{1, int32Most});
    number(v, "finalPlace", r.finalPlace, teamId);
    number(v, "prize", r.prize, Range{0, rules::prizes[1].highest()});
    flag(v, "relegated", r.relegated);
    numbers(v, "trophies", r.trophies, atLeastZero);
}

// The history's two growing lists; W and R are the week and season vectors.
template <typename V, typename W, typename R> void historyFields(V& v, W& weeks, R& seasons) {
    v.member("weeks", [&] {
        v.sequence(weeks, weekLimit, [&](auto& w) { v.object([&] { weekFields(v, w); }); });
    });
    v.member("seasons", [&] {
        v.sequence(seasons, seasonLimit,
                   [&](auto& r) { v.object([&] { seasonRecordFields(v, r); }); });
    });
}

template <typename V, typename D> void diceFields(V& v, D& dice) {
    text(v, "engine", dice.engine, engineTextLength);
    v.member("pinned", [&] {
        v.maybeNumber(dice.pinned, Range{std::numeric_limits<std::int64_t>::min(),
                                         std::numeric_limits<std::int64_t>::max()});
    });
}

// Everything under the file's root, after its format and version.
template <typename V, typename S, typename W, typename R, typename D>
void careerFields(V& v, S& state, W& weeks, R& seasons, D& dice) {
    v.member("state", [&] { v.object([&] { stateFields(v, state); }); });
    v.member("history", [&] { v.object([&] { historyFields(v, weeks, seasons); }); });
    v.member("dice", [&] { v.object([&] { diceFields(v, dice); }); });
}

} // namespace game::career
