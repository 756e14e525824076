#pragma once
// The fixed tables of the league: names that never change during a run.

#include "state.h"

#include <array>
#include <string_view>

namespace game::tables {

extern const std::array<std::string_view, teams + 1> teamnames;
extern const std::array<std::string_view, markerkinds + 1> markernames;
extern const std::array<std::string_view, orbs + 1> orbnames;
extern const std::array<std::string_view, sponsors + 1> sponsornames;
extern const std::array<std::int32_t, sponsors + 1> sponsorvalues;
extern const std::array<std::string_view, playerpoolsize + 1> playerpool;
extern const std::array<std::string_view, chemistpoolsize + 1> chemistpool;

extern const std::string_view initialcoach;
extern const std::string_view initialchemist;

// A chemist's degree runs from 1 (school dropout) to 6 (Ph.D.); his experience counts up to
// 40 once he is hired.
inline constexpr std::int32_t degrees = 6;
inline constexpr std::int32_t mostexperience = 40;
// Degree d as the laboratory page words it, and as the chemist search page does: the two
// spell degree 5 differently. "" for a degree outside 1..6.
std::string_view labdegree(std::int32_t d);
std::string_view searchdegree(std::int32_t d);
// What a chemist search costs, whatever it finds.
inline constexpr std::int32_t chemistsearchfee = 100;

// Every plantation level adds this much to the income a week, for good.
inline constexpr std::int32_t peyotestep = 50;
// Each upgrade costs this many tenths of the one before (a hair less, see the upgrade).
inline constexpr std::int32_t peyotegrowthtenths = 17;

// The shop buys a marker back for this share of its price this week.
inline constexpr std::int32_t salenumerator = 2;
inline constexpr std::int32_t saledenominator = 3;

// What a marker kind or an orb costs is drawn as random(range) + base.
struct PriceRule {
    std::int32_t range;
    std::int32_t base;
};
// Markers when the application starts, markers after every settled week, and orbs.
extern const std::array<PriceRule, markerkinds + 1> startmarkerprices;
extern const std::array<PriceRule, markerkinds + 1> weeklymarkerprices;
extern const std::array<PriceRule, orbs + 1> orbprices;

// Sponsor k's application fee, dump fee, and the two thresholds of his acceptance test.
struct SponsorTerms {
    std::int32_t applyfee;
    std::int32_t dumpfee;
    std::int32_t runthreshold;
    std::int32_t pointsperweek;
};
extern const std::array<SponsorTerms, sponsors + 1> sponsorterms;
// A sponsor's luck on the run: random(sponsorrunluck) is added to the matches without a loss
// before they are held against his threshold. Last comes his mood: random(sponsormoods) must
// come out above sponsormoodfloor.
inline constexpr std::int32_t sponsorrunluck = 2;
inline constexpr std::int32_t sponsormoods = 50;
inline constexpr std::int32_t sponsormoodfloor = 10;

} // namespace game::tables
