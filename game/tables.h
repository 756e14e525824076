#pragma once
// The rules' fixed tables: names, prices and terms that never change during a run.
// The single numbers the rules use are in rules.h.

#include "rules.h"
#include "state.h"

#include <array>
#include <string_view>

namespace game::tables {

extern const std::array<std::string_view, teams + 1> teamNames;
extern const std::array<std::string_view, markerKinds + 1> markerNames;
extern const std::array<std::string_view, orbs + 1> orbNames;
extern const std::array<std::string_view, sponsors + 1> sponsorNames;
extern const std::array<std::int32_t, sponsors + 1> sponsorValues;
extern const std::array<std::string_view, playerPoolSize + 1> playerPool;
extern const std::array<std::string_view, chemistPoolSize + 1> chemistPool;

// The sponsor's name while nobody has signed.
extern const std::string_view noSponsor;

extern const std::string_view initialCoach;
extern const std::string_view initialChemist;

// Degree d as the laboratory page words it, and as the chemist search page does: the two
// spell degree 5 differently. "" for a degree outside 1..6.
std::string_view labDegree(std::int32_t d);
std::string_view searchDegree(std::int32_t d);

// What a marker kind or an orb costs is drawn as random(range) + base.
// Markers when the application starts, markers after every settled week, and orbs.
extern const std::array<rules::MoneyRule, markerKinds + 1> startMarkerPrices;
extern const std::array<rules::MoneyRule, markerKinds + 1> weeklyMarkerPrices;
extern const std::array<rules::MoneyRule, orbs + 1> orbPrices;

// Sponsor k's application fee, dump fee, and the two thresholds of his acceptance test.
struct SponsorTerms {
    std::int32_t applyFee;
    std::int32_t dumpFee;
    std::int32_t runThreshold;
    std::int32_t pointsPerWeek;
};
extern const std::array<SponsorTerms, sponsors + 1> sponsorTerms;

} // namespace game::tables
