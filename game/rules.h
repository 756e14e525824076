#pragma once
// The league's fixed numbers that the player is told or that more than one rule needs: fees,
// bonuses, thresholds, lengths, the start of a club. The rules read them from here, and so do
// the pages' tooltips and the how-to-play guide, so what the player is told is always what
// the game does. (The odds inside a single draw stay beside their draw.) (The per-kind tables of
// prices, names and sponsor terms are in tables.h.)

#include "arith.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace game::rules {

// A new club's money, and the training points in its pool.
inline constexpr std::int32_t startcash = 2000;
inline constexpr std::int32_t startpool = 30;

// The difficulty each item of the difficulty group stands for, easiest first; no item stands
// for level 3. The application starts on the second, "Amateur league".
inline constexpr std::array<std::int32_t, 5> difficultyofitem{2, 4, 5, 6, 7};
inline constexpr std::int32_t startdifficulty = difficultyofitem[1];
// The games per season a run starts with, and the shortest and longest season it takes.
inline constexpr std::int32_t firstseasonlength = 20;
inline constexpr std::int32_t shortestseason = 20;
inline constexpr std::int32_t longestseason = 1000;

// The match timer's interval at each game speed, in milliseconds.
inline constexpr std::int32_t fastinterval = 300;
inline constexpr std::int32_t normalinterval = 500;
inline constexpr std::int32_t slowinterval = 800;
// A match is fifteen minutes of three ticks at most.
inline constexpr std::int32_t matchminutes = 15;
inline constexpr std::int32_t ticksperminute = 3;

// A deal raises the player's shooting and tactics, each by a separate draw from
// dealboostleast to dealboostmost, until the match ends.
inline constexpr std::int32_t dealboostleast = 5;
inline constexpr std::int32_t dealboostmost = 14;

// What each search costs, whatever it finds.
inline constexpr std::int32_t playersearchfee = 100;
inline constexpr std::int32_t coachsearchfee = 150;
inline constexpr std::int32_t chemistsearchfee = 100;
// A chemist's degree runs from 1 (school dropout) to 6 (Ph.D.); his experience counts up to
// 40 once he is hired.
inline constexpr std::int32_t degrees = 6;
inline constexpr std::int32_t mostexperience = 40;

// Training points are sold in bundles of this many, at the price on show.
inline constexpr std::int32_t trainingpointsbundle = 10;

// League points for the user's match.
inline constexpr std::int32_t winpoints = 3;
inline constexpr std::int32_t tiepoints = 1;

// An amount drawn as random(range) + base: the gate money of a result, a prize, a price in
// the shop. random(0) draws nothing, so a range of 0 is the base alone.
struct MoneyRule {
    std::int32_t range;
    std::int32_t base;
    constexpr std::int32_t lowest() const { return base; }
    constexpr std::int32_t highest() const { return base + std::max(range, 1) - 1; }
};
// The gate money of a result: loss, tie, win.
inline constexpr MoneyRule lossmoney{50, 0};
inline constexpr MoneyRule tiemoney{100, 100};
inline constexpr MoneyRule winmoney{150, 300};

// Prize money for places 1..3 at a season's end; places 4..8 get nothing, 9 and 10 are out.
inline constexpr std::array<MoneyRule, 4> prizes{{{0, 0}, {200, 3000}, {200, 1500}, {200, 900}}};
inline constexpr int prizeplaces = 3;
// The first of the places that are relegated at a season's end.
inline constexpr int relegationplace = 9;

// A season of n weeks holds n - 1 matches: the week counter starts at 1 and is raised before
// the season-end test.
constexpr std::int32_t matchesinseason(std::int32_t seasonlength) {
    return seasonlength - 1;
}

// Training: a level l costs random(range) + factor x l x the coach's value each week.
inline constexpr std::int32_t trainingpricefactor = 2;
inline constexpr std::int32_t trainingpricerange = 10;
constexpr std::int32_t lowesttrainingprice(std::int32_t level, std::int32_t coachvalue) {
    return clamp32(static_cast<std::int64_t>(trainingpricefactor) * level * coachvalue);
}
// What the Orb of Training pool adds every week.
inline constexpr std::int32_t orbpoolpoints = 10;

// The laboratory's upgrades: the first costs labfirstcost, the one after level l costs
// 490 x l - 1. Security: securityfirstcost, then 150 x l.
inline constexpr std::int32_t labfirstcost = 500;
constexpr std::int32_t labcostafter(std::int32_t level) {
    return clamp32(490LL * level - 1);
}
inline constexpr std::int32_t securityfirstcost = 100;
constexpr std::int32_t securitycostafter(std::int32_t level) {
    return clamp32(150LL * level);
}

// The plantation: each field adds peyotestep a week and makes the next one cost 1.7 times
// as much (the factor a hair short, so a whole product comes out one lower).
inline constexpr std::int32_t peyotestep = 50;
// Each upgrade costs this many tenths of the one before (a hair less, see the upgrade).
inline constexpr std::int32_t peyotegrowthtenths = 17;
inline constexpr std::int32_t peyotefirstcost = 350;   // when the application starts
inline constexpr std::int32_t peyotenewgamecost = 500; // after a new game
constexpr std::int32_t nextpeyotecost(std::int32_t cost) {
    return clamp32((static_cast<std::int64_t>(peyotegrowthtenths) * cost - 1) / 10);
}

// The shop buys a marker back for this share of its price this week: two thirds.
inline constexpr std::int32_t salenumerator = 2;
inline constexpr std::int32_t saledenominator = 3;
constexpr std::int32_t saleprice(std::int32_t shopprice) {
    return clamp32((static_cast<std::int64_t>(salenumerator) * shopprice) / saledenominator);
}

// A sponsor's luck on the run: random(sponsorrunluck) is added to the matches without a loss
// before they are held against his threshold. Last comes his mood: random(sponsormoods) must
// come out above sponsormoodfloor.
inline constexpr std::int32_t sponsorrunluck = 2;
inline constexpr std::int32_t sponsormoods = 50;
inline constexpr std::int32_t sponsormoodfloor = 10;
// So a sponsor who likes the run and the points still says yes only in this many moods, and
// turns the rest down.
constexpr std::int32_t sponsorgoodmoods() {
    return std::max(sponsormoods - 1 - sponsormoodfloor, 0);
}
constexpr std::int32_t sponsorbadmoods() {
    return sponsormoods - sponsorgoodmoods();
}
// The unbeaten run that always beats a sponsor's threshold, and the shortest that can with
// the best draw of his luck.
constexpr std::int32_t sponsorsurerun(std::int32_t threshold) {
    return threshold + 1;
}
constexpr std::int32_t sponsorluckyrun(std::int32_t threshold) {
    return sponsorsurerun(threshold) - (sponsorrunluck - 1);
}

// The Orb of Kravon adds kravonbonus on every full kravonper of the lab's weekly income.
inline constexpr std::int32_t kravonbonus = 30;
inline constexpr std::int32_t kravonper = 100;

// A break-in: a draw of random(breakinroll(security level)) above breakinabove finds the
// lab open. Each level of security shortens the draw by five.
inline constexpr std::int32_t breakinabove = 50;
constexpr std::int64_t breakinroll(std::int32_t securitylevel) {
    return 100 - 5LL * securitylevel;
}
// The chance of a break-in in a week, in whole percent.
constexpr std::int32_t breakinpercent(std::int32_t securitylevel) {
    const std::int64_t n =
        std::max<std::int64_t>(breakinroll(securitylevel), -breakinroll(securitylevel));
    if (n == 0) {
        return 0;
    }
    const std::int64_t open = std::max<std::int64_t>(n - 1 - breakinabove, 0);
    return clamp32(open * 100 / n);
}

} // namespace game::rules
