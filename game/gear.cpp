// The gear shop: markers and orbs.

#include "arith.h"
#include "game.h"

#include <utility>

namespace game {

void Game::selectgearslot(int p) {
    if (p < 1 || p > positions) {
        return;
    }
    s.gearslot = p;
    refresh();
    // Selecting an empty slot leaves the Sell offer as it was; it then pays nothing.
    if (s.player[1][p].marker != 0) {
        s.sellopen = true;
    }
}

bool Game::buymarker(int k) {
    if (k < 1 || k > markerkinds || s.gearslot < 1 || s.gearslot > positions) {
        return false;
    }
    auto& pl = s.player[1][s.gearslot];
    // Never a trade-in: the old marker has to be sold first.
    if (s.cash < s.markerprice[k] || pl.marker != 0) {
        return false;
    }
    addcash(-static_cast<std::int64_t>(s.markerprice[k]));
    pl.marker = k;
    s.sellopen = true;
    refresh();
    return true;
}

bool Game::sellmarker() {
    if (!sellopen() || s.sellprice <= 0 || s.gearslot < 1 || s.gearslot > positions) {
        return false;
    }
    // Two thirds of this week's shop price, whatever was paid for it.
    addcash(s.sellprice);
    s.sellopen = false;
    s.player[1][s.gearslot].marker = 0;
    refresh();
    return true;
}

void Game::swapmarkers(int a) {
    if (a < 1 || a > positions) {
        return;
    }
    // Only the markers move; the Sell offer keeps what the last select, buy or sale set.
    std::swap(s.player[1][a].marker, s.player[1][a % positions + 1].marker);
    refresh();
}

bool Game::buyorb(int k) {
    // Each orb is one of a kind: once owned, it is never on offer again this game.
    if (!orbforsale(k) || s.cash < s.orbprice[k]) {
        return false;
    }
    s.orbowned[k] = 1;
    addcash(-static_cast<std::int64_t>(s.orbprice[k]));
    return true;
}

bool Game::orbforsale(int k) const {
    return k >= 1 && k <= orbs && s.orbowned[k] == 0;
}

bool Game::sellopen() const {
    return s.sellopen;
}

} // namespace game
