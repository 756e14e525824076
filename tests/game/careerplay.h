#pragma once
// A career played by a manager who uses every part of the club, so that a saved file holds a
// little of everything: candidates left waiting, deals, priorities, orbs, a sponsor, the
// laboratory and the plantation. His choices come from his own dice; two managers of one
// seed make the same choices in two equal games.

#include "game.h"
#include "gameaccess.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>

namespace gameTest {

// A clock the test moves: every game handed a copy reads the same second.
class HandClock {
public:
    explicit HandClock(std::int64_t start) : now(std::make_shared<std::int64_t>(start)) {}
    game::Clock clock() const {
        return [n = now] { return *n; };
    }
    void advance() const { ++*now; }

private:
    std::shared_ptr<std::int64_t> now;
};

class CareerManager {
public:
    explicit CareerManager(unsigned seed) : pick(seed) {}

    // What he does between two matches. The club never runs short: its cash is topped up,
    // which no rule ties to anything else.
    void manage(game::Game& g) {
        auto& s = harness::state(g);
        s.cash = std::max(s.cash, 60'000);
        for (int n = 0; n < 6; ++n) {
            act(g);
        }
        for (int p = 1; p <= game::positions; ++p) {
            if (s.player[1][p].marker == 0) {
                g.selectGearSlot(p);
                g.buyMarker(upTo(game::markerKinds));
            }
        }
    }

    // The match from its kick-off to the settled week; a run that ends starts again.
    template <typename EachTick> void playWeek(game::Game& g, EachTick eachTick) {
        if (!g.startMatch()) {
            return;
        }
        for (int tick = 0; tick < 100; ++tick) {
            const auto report = g.tick();
            eachTick();
            if (report.ended) {
                if (report.week.gameOver()) {
                    g.menuNewGame();
                }
                return;
            }
        }
    }
    void playWeek(game::Game& g) {
        playWeek(g, [] {});
    }

private:
    int upTo(int n) { return static_cast<int>(pick() % static_cast<unsigned>(n)) + 1; }

    void act(game::Game& g) {
        switch (upTo(16)) {
        case 1:
            g.buyTrainingPoints();
            break;
        case 2:
            g.setShootingLevel(upTo(4) - 1);
            break;
        case 3:
            g.setTacticsLevel(upTo(4) - 1);
            break;
        case 4:
            g.deal(upTo(game::positions));
            break;
        case 5:
            g.setFlagPriority(upTo(game::positions), upTo(3) - 1);
            break;
        case 6:
            g.searchPlayer();
            break;
        case 7:
            g.hirePlayer(upTo(game::positions));
            break;
        case 8:
            g.searchCoach();
            break;
        case 9:
            g.hireCoach();
            break;
        case 10:
            g.searchChemist();
            break;
        case 11:
            g.hireChemist();
            break;
        case 12:
            if (upTo(2) == 1) {
                g.upgradeLab();
            } else {
                g.upgradeSecurity();
            }
            break;
        case 13:
            g.upgradePlantation();
            break;
        case 14:
            if (upTo(8) == 1) {
                g.dumpSponsor(upTo(game::sponsors));
            } else {
                g.applyForSponsor(upTo(game::sponsors));
            }
            break;
        case 15:
            g.buyOrb(upTo(game::orbs));
            break;
        default:
            if (upTo(2) == 1) {
                g.swapPositions(upTo(game::positions - 1));
            } else {
                g.swapMarkers(upTo(game::positions));
            }
            g.selectGearSlot(upTo(game::positions));
            break;
        }
    }

    std::mt19937 pick;
};

} // namespace gameTest
