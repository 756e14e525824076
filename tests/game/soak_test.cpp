// Many seasons of the rules alone, played by a scripted manager who buys, hires, trains,
// upgrades and courts sponsors. Nothing may crash, overflow or break an invariant; a
// relegation or bankruptcy simply starts a new game.

#include "game.h"
#include "invariants.h"
#include "support.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>

namespace {

struct Summary {
    int seasons = 0;  // seasons finished
    int survived = 0; // of those, seasons that did not end the run
    int titles = 0;   // first places
    int runs = 1;     // games played, counting each restart
    int weeks = 0;
    std::int32_t finalCash = 0;
    std::int32_t bestCash = 0;
};

// A manager with a plan of his own: his choices come from his own dice, so the game's dice
// draw for the game alone. He tries everything, but keeps a reserve so that a
// long season can be survived.
class Manager {
public:
    explicit Manager(unsigned seed) : pick(seed) {}

    // Everything a manager might do between two matches.
    void week(game::Game& g) {
        const auto& s = g.state();
        for (int n = 0; n < 12; ++n) {
            act(g);
        }
        // Invest first in what pays every week.
        if (afford(g, s.peyoteCost)) {
            g.upgradePlantation();
        }
        if (afford(g, s.labCost)) {
            g.upgradeLab();
        }
        const int level = s.cash > 6000 ? upTo(4) - 1 : 0;
        g.setShootingLevel(level);
        g.setTacticsLevel(level);
        for (int p = 1; p <= game::positions; ++p) {
            if (s.player[1][p].marker == 0) {
                g.selectGearSlot(p);
                for (int k = game::markerKinds; k >= 1; --k) {
                    if (afford(g, s.markerPrice[k]) && g.buyMarker(k)) {
                        break;
                    }
                }
                g.buyMarker(1); // a basic gun whatever the reserve: nobody plays unarmed
            }
        }
    }

    // A few things done while the match runs: they count from the next tick on.
    void midMatch(game::Game& g) {
        switch (pick() % 4) {
        case 0:
            g.swapPositions(upTo(4));
            break;
        case 1:
            g.setFlagPriority(upTo(5), upTo(3) - 1);
            break;
        case 2:
            g.swapMarkers(upTo(5));
            break;
        case 3:
            if (afford(g, g.state().boostPrice[1])) {
                g.deal(1);
            }
            break;
        }
    }

private:
    static constexpr std::int32_t reserve = 2500;
    bool afford(const game::Game& g, std::int64_t price) const {
        return g.state().cash - price >= reserve;
    }
    int upTo(int n) { return 1 + static_cast<int>(pick() % static_cast<unsigned>(n)); }

    void act(game::Game& g) {
        const auto& s = g.state();
        const int p = upTo(5);
        const int k = upTo(11);
        const int o = upTo(6);
        const int sp = upTo(4);
        switch (pick() % 22) {
        case 0:
            g.swapPositions(upTo(4));
            break;
        case 1:
            afford(g, s.boostPrice[p]) && g.deal(p);
            break;
        case 2:
            g.setFlagPriority(p, upTo(3) - 1);
            break;
        case 3:
            afford(g, 100) && g.searchPlayer();
            break;
        case 4:
            afford(g, s.candidatePlayerPrice) && g.hirePlayer(p);
            break;
        case 5:
            afford(g, 150) && g.searchCoach();
            break;
        case 6:
            afford(g, s.candidateCoachPrice) && g.hireCoach();
            break;
        case 7:
            afford(g, s.trainingPointPrice) && g.buyTrainingPoints();
            break;
        case 8:
            g.setShootingLevel(upTo(4) - 1);
            break;
        case 9:
            g.setTacticsLevel(upTo(4) - 1);
            break;
        case 10:
            g.selectGearSlot(p);
            break;
        case 11:
            afford(g, s.markerPrice[k]) && g.buyMarker(k);
            break;
        case 12:
            g.sellMarker();
            break;
        case 13:
            g.swapMarkers(p);
            break;
        case 14:
            afford(g, s.orbPrice[o]) && g.buyOrb(o);
            break;
        case 15:
            afford(g, s.labCost) && g.upgradeLab();
            break;
        case 16:
            afford(g, s.securityCost) && g.upgradeSecurity();
            break;
        case 17:
            afford(g, 100) && g.searchChemist();
            break;
        case 18:
            afford(g, s.candidateChemistPrice) && g.hireChemist();
            break;
        case 19:
            afford(g, 1500) && g.applyForSponsor(sp).tookEffect();
            break;
        case 20:
            g.dumpSponsor(sp);
            break;
        case 21:
            afford(g, s.peyoteCost) && g.upgradePlantation();
            break;
        }
    }

    std::mt19937 pick;
};

// Plays `seasons` seasons of `length` games at `difficulty`; fails on the first broken
// invariant.
Summary play(int difficultyItem, int length, int seasons, unsigned seed) {
    game::Game g(gameTest::steppingClock(gameTest::someday + seed));
    Manager manager(seed);
    Summary sum;
    g.setDifficultyItem(difficultyItem);
    EXPECT_EQ(g.enterSeasonLength(std::to_string(length)).refusal, game::Refusal::none);
    const auto check = [&](const char* when) {
        const auto broken = gameTest::brokenInvariant(g);
        EXPECT_EQ(broken, "") << when << " in season " << g.state().season << ", week "
                              << g.state().week << " (seed " << seed << ")";
        return broken.empty();
    };
    // A season of `length` games holds length - 1 matches; restarts cost a season at most.
    const int weekLimit = 3 * seasons * length;
    while (sum.seasons < seasons) {
        if (sum.weeks + sum.runs > weekLimit) {
            ADD_FAILURE() << "the seasons do not end (seed " << seed << ")";
            return sum;
        }
        const auto before = g.state().cash;
        manager.week(g);
        if (before >= 0 && g.state().cash < 0) {
            ADD_FAILURE() << "a purchase took the cash below 0 (seed " << seed << ")";
            return sum;
        }
        if (!check("after the manager's week")) {
            return sum;
        }
        if (!g.startMatch()) {
            // Too poor to arm every player: nothing is left but to start over.
            EXPECT_LT(g.state().cash, g.state().markerPrice[1]);
            g.menuNewGame();
            ++sum.runs;
            continue;
        }
        game::TickReport r;
        int ticks = 0;
        do {
            r = g.tick();
            ++ticks;
            if (ticks % 7 == 0) {
                manager.midMatch(g); // the window stays usable while the match runs
            }
        } while (!r.ended && ticks < 45);
        if (!r.ended) {
            ADD_FAILURE() << "a match ran past minute 15";
            return sum;
        }
        ++sum.weeks;
        sum.bestCash = std::max(sum.bestCash, g.state().cash);
        if (r.week.season) {
            ++sum.seasons;
            sum.titles += r.week.season->finalPlace == 1;
            sum.survived += !r.week.season->relegated;
        }
        if (r.week.gameOver()) {
            g.menuNewGame();
            ++sum.runs;
        }
        if (!check("after the week's settlement")) {
            return sum;
        }
    }
    sum.finalCash = g.state().cash;
    return sum;
}

void print(const char* what, const Summary& s) {
    std::printf("%-34s seasons %4d survived %4d titles %3d runs %3d weeks %6d final cash %11d "
                "best cash %11d\n",
                what, s.seasons, s.survived, s.titles, s.runs, s.weeks, s.finalCash, s.bestCash);
}

} // namespace

// One difficulty a test, so that the five run side by side.
struct Difficulty {
    const char* name; // as the options show it
    const char* testName;
    int item;
};

void PrintTo(const Difficulty& d, std::ostream* os) {
    *os << d.name;
}

class SoakAtDifficulty : public ::testing::TestWithParam<Difficulty> {};

TEST_P(SoakAtDifficulty, FiveHundredSeasons) {
    const auto& level = GetParam();
    const auto s = play(level.item, 20, 500, 1000u + static_cast<unsigned>(level.item));
    print((std::string("500 x 20 games, ") + level.name).c_str(), s);
    ASSERT_EQ(s.seasons, 500) << level.name;
}

INSTANTIATE_TEST_SUITE_P(Soak, SoakAtDifficulty,
                         ::testing::Values(Difficulty{"Easy", "Easy", 0},
                                           Difficulty{"Amateur league", "AmateurLeague", 1},
                                           Difficulty{"Pro league", "ProLeague", 2},
                                           Difficulty{"Major league", "MajorLeague", 3},
                                           Difficulty{"Impossible", "Impossible", 4}),
                         [](const auto& row) { return std::string(row.param.testName); });

TEST(Soak, FiveSeasonsOfAThousandGames) {
    const auto s = play(1, 1000, 5, 77u);
    print("5 x 1000 games, Amateur league", s);
    ASSERT_EQ(s.seasons, 5);
}
