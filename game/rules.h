#pragma once
// The rules' fixed numbers that the player is told or that more than one rule needs: fees,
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
inline constexpr std::int32_t startCash = 2000;
inline constexpr std::int32_t startPool = 30;

// The difficulty each item of the difficulty group stands for, easiest first; no item stands
// for level 3. The application starts on the second, "Amateur league".
inline constexpr std::array<std::int32_t, 5> difficultyOfItem{2, 4, 5, 6, 7};
inline constexpr std::int32_t startDifficulty = difficultyOfItem[1];
// The games per season a run starts with, and the shortest and longest season it takes.
inline constexpr std::int32_t firstSeasonLength = 20;
inline constexpr std::int32_t shortestSeason = 20;
inline constexpr std::int32_t longestSeason = 1000;

// The match timer's interval at each game speed, in milliseconds.
inline constexpr std::int32_t fastInterval = 300;
inline constexpr std::int32_t normalInterval = 500;
inline constexpr std::int32_t slowInterval = 800;
// A match is fifteen minutes of three ticks at most.
inline constexpr std::int32_t matchMinutes = 15;
inline constexpr std::int32_t ticksPerMinute = 3;

// A deal raises the player's shooting and tactics, each by a separate draw from
// dealBoostLeast to dealBoostMost, until the match ends.
inline constexpr std::int32_t dealBoostLeast = 5;
inline constexpr std::int32_t dealBoostMost = 14;

// What each search costs, whatever it finds.
inline constexpr std::int32_t playerSearchFee = 100;
inline constexpr std::int32_t coachSearchFee = 150;
inline constexpr std::int32_t chemistSearchFee = 100;
// A chemist's degree runs from 1 (school dropout) to 6 (Ph.D.); his experience counts up to
// 40 once he is hired.
inline constexpr std::int32_t degrees = 6;
inline constexpr std::int32_t mostExperience = 40;

// Training points are sold in bundles of this many, at the price on show.
inline constexpr std::int32_t trainingPointsBundle = 10;

// League points for a result, the user's match and the other four alike.
inline constexpr std::int32_t winPoints = 3;
inline constexpr std::int32_t tiePoints = 1;

// A match's score: a tag is worth tagPoints to the tagging side, taking the enemy's flag
// flagTakenPoints and hanging it flagHungPoints (which ends the match). Tagging the last
// untagged player of a side adds lastTagBonus to the side that tagged him, and ends the match
// too; the board never shows that bonus, only the result does.
inline constexpr std::int32_t tagPoints = 5;
inline constexpr std::int32_t flagTakenPoints = 10;
inline constexpr std::int32_t flagHungPoints = 20;
inline constexpr std::int32_t lastTagBonus = 20;

// An amount drawn as random(range) + base: the gate money of a result, a prize, a price in
// the shop. random(0) draws nothing, so a range of 0 is the base alone.
struct MoneyRule {
    std::int32_t range;
    std::int32_t base;
    constexpr std::int32_t lowest() const { return base; }
    constexpr std::int32_t highest() const { return base + std::max(range, 1) - 1; }
};
// The gate money of a result: loss, tie, win.
inline constexpr MoneyRule lossMoney{50, 0};
inline constexpr MoneyRule tieMoney{100, 100};
inline constexpr MoneyRule winMoney{150, 300};

// The places 1..prizePlaces win prize money and a trophy at a season's end; from
// relegationPlace down the club is relegated, which ends the run. The places between get
// nothing.
inline constexpr int prizePlaces = 3;
inline constexpr int relegationPlace = 9;
// Prize money for each prize place, slot 0 unused.
inline constexpr std::array<MoneyRule, prizePlaces + 1> prizes{
    {{0, 0}, {200, 3000}, {200, 1500}, {200, 900}}};

// A season of n weeks holds n - 1 matches: the week counter starts at 1 and is raised before
// the season-end test.
constexpr std::int32_t matchesInSeason(std::int32_t seasonLength) {
    return seasonLength - 1;
}

// Training: a level l costs random(range) + factor x l x the coach's value each week.
inline constexpr std::int32_t trainingPriceFactor = 2;
inline constexpr std::int32_t trainingPriceRange = 10;
constexpr std::int32_t lowestTrainingPrice(std::int32_t level, std::int32_t coachValue) {
    return clamp32(static_cast<std::int64_t>(trainingPriceFactor) * level * coachValue);
}
// What the Orb of Training pool adds every week.
inline constexpr std::int32_t orbPoolPoints = 10;

// The laboratory's upgrades: the first costs labFirstCost, the one after level l costs
// 490 x l - 1. Security: securityFirstCost, then 150 x l.
inline constexpr std::int32_t labFirstCost = 500;
constexpr std::int32_t labCostAfter(std::int32_t level) {
    return clamp32(490LL * level - 1);
}
inline constexpr std::int32_t securityFirstCost = 100;
constexpr std::int32_t securityCostAfter(std::int32_t level) {
    return clamp32(150LL * level);
}

// The plantation: each field adds peyoteStep a week and makes the next one cost 1.7 times
// as much (the factor a hair short, so a whole product comes out one lower).
inline constexpr std::int32_t peyoteStep = 50;
// Each upgrade costs this many tenths of the one before (a hair less, see the upgrade).
inline constexpr std::int32_t peyoteGrowthTenths = 17;
inline constexpr std::int32_t peyoteFirstCost = 350;   // when the application starts
inline constexpr std::int32_t peyoteNewGameCost = 500; // after a new game
constexpr std::int32_t nextPeyoteCost(std::int32_t cost) {
    return clamp32((static_cast<std::int64_t>(peyoteGrowthTenths) * cost - 1) / 10);
}

// The shop buys a marker back for this share of its price this week: two thirds.
inline constexpr std::int32_t saleNumerator = 2;
inline constexpr std::int32_t saleDenominator = 3;
constexpr std::int32_t salePrice(std::int32_t shopPrice) {
    return clamp32((static_cast<std::int64_t>(saleNumerator) * shopPrice) / saleDenominator);
}

// A sponsor's luck on the run: random(sponsorRunLuck) is added to the matches without a loss
// before they are held against his threshold. Last comes his mood: random(sponsorMoods) must
// come out above sponsorMoodFloor.
inline constexpr std::int32_t sponsorRunLuck = 2;
inline constexpr std::int32_t sponsorMoods = 50;
inline constexpr std::int32_t sponsorMoodFloor = 10;
// So a sponsor who likes the run and the points still says yes only in this many moods, and
// turns the rest down.
constexpr std::int32_t sponsorGoodMoods() {
    return std::max(sponsorMoods - 1 - sponsorMoodFloor, 0);
}
constexpr std::int32_t sponsorBadMoods() {
    return sponsorMoods - sponsorGoodMoods();
}
// The unbeaten run that always beats a sponsor's threshold, and the shortest that can with
// the best draw of his luck.
constexpr std::int32_t sponsorSureRun(std::int32_t threshold) {
    return threshold + 1;
}
constexpr std::int32_t sponsorLuckyRun(std::int32_t threshold) {
    return sponsorSureRun(threshold) - (sponsorRunLuck - 1);
}

// The Orb of Kravon adds kravonBonus on every full kravonPer of the lab's weekly income.
inline constexpr std::int32_t kravonBonus = 30;
inline constexpr std::int32_t kravonPer = 100;

// A break-in: a draw of random(breakInRoll(security level)) above breakInAbove finds the
// lab open. Each level of security shortens the draw by five.
inline constexpr std::int32_t breakInAbove = 50;
constexpr std::int64_t breakInRoll(std::int32_t securityLevel) {
    return 100 - 5LL * securityLevel;
}
// The chance of a break-in in a week, in whole percent.
constexpr std::int32_t breakInPercent(std::int32_t securityLevel) {
    const std::int64_t n =
        std::max<std::int64_t>(breakInRoll(securityLevel), -breakInRoll(securityLevel));
    if (n == 0) {
        return 0;
    }
    const std::int64_t open = std::max<std::int64_t>(n - 1 - breakInAbove, 0);
    return clamp32(open * 100 / n);
}

} // namespace game::rules
