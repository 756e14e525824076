#pragma once
// The fixed tables of the league: names, prices and terms that never change during a run.
// The single numbers the rules use are in rules.h.

#include "rules.h"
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

// Degree d as the laboratory page words it, and as the chemist search page does: the two
// spell degree 5 differently. "" for a degree outside 1..6.
std::string_view labdegree(std::int32_t d);
std::string_view searchdegree(std::int32_t d);

// What a marker kind or an orb costs is drawn as random(range) + base.
// Markers when the application starts, markers after every settled week, and orbs.
extern const std::array<rules::MoneyRule, markerkinds + 1> startmarkerprices;
extern const std::array<rules::MoneyRule, markerkinds + 1> weeklymarkerprices;
extern const std::array<rules::MoneyRule, orbs + 1> orbprices;

// Sponsor k's application fee, dump fee, and the two thresholds of his acceptance test.
struct SponsorTerms {
    std::int32_t applyfee;
    std::int32_t dumpfee;
    std::int32_t runthreshold;
    std::int32_t pointsperweek;
};
extern const std::array<SponsorTerms, sponsors + 1> sponsorterms;

} // namespace game::tables
