#pragma once
// The run's record: every settled week and every finished season since the last new game,
// so the player can look back on how the money and the standing went. It lives in memory
// for the run, like the rest of the game.

#include "state.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace game {

enum class Outcome { loss, tie, win };

// One settled week of the user's team.
struct WeekRecord {
    std::int32_t season = 0;
    std::int32_t week = 0;     // the week the match was played in, 1 for a season's first
    std::int32_t opponent = 0; // team id
    bool home = false;
    std::int32_t ownScore = 0;
    std::int32_t oppScore = 0;
    Outcome result = Outcome::loss;
    std::int32_t points = 0;      // league points won
    std::int32_t resultMoney = 0; // paid for the result
    std::int32_t training = 0;    // the week's training bill
    std::int32_t lab = 0;         // the laboratory's income, 0 when there is none or it was stolen
    bool theft = false;
    std::int32_t plantation = 0;
    std::int32_t sponsor = 0;
    std::int32_t cash = 0;  // after the week's accounts
    std::int32_t place = 0; // in the table once it was sorted

    friend bool operator==(const WeekRecord&, const WeekRecord&) = default;
};

// One finished season.
struct SeasonRecord {
    std::int32_t season = 0;
    std::int32_t finalPlace = 0;
    std::int32_t prize = 0;
    bool relegated = false;
    Trophies trophies{}; // the trophy room after this season

    friend bool operator==(const SeasonRecord&, const SeasonRecord&) = default;
};

class History {
public:
    History() = default;
    // A history read back whole, from a career file.
    History(std::vector<WeekRecord> weeks, std::vector<SeasonRecord> seasons)
        : weekList(std::move(weeks)), seasonList(std::move(seasons)) {}

    const std::vector<WeekRecord>& weeks() const { return weekList; }
    const std::vector<SeasonRecord>& seasons() const { return seasonList; }
    // The weeks of season n, in order; empty when none of them was played.
    std::span<const WeekRecord> season(std::int32_t n) const;
    // The finished season n, or nullptr while it runs (or never ran).
    const SeasonRecord* finished(std::int32_t n) const;
    // The seasons with at least one settled week, oldest first.
    std::vector<std::int32_t> seasonsPlayed() const;
    // The run is over: its last season ended in relegation, or its last week left the cash
    // below zero with the laboratory's income booked (a theft spares the week the test).
    bool runEnded() const;

    void addWeek(const WeekRecord& w) { weekList.push_back(w); }
    void addSeason(const SeasonRecord& r) { seasonList.push_back(r); }
    void clear();

private:
    std::vector<WeekRecord> weekList;
    std::vector<SeasonRecord> seasonList;
};

} // namespace game
