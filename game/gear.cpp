// The gear shop: markers and orbs.

#include "arith.h"
#include "game.h"

#include <utility>

namespace game {

ActionReport Game::selectGearSlot(int p) {
    if (p < 1 || p > positions) {
        return ActionReport::refused(Refusal::noSuchChoice);
    }
    s.gearSlot = p;
    refreshPrices();
    // Selecting an empty slot leaves the Sell offer as it was; it then pays nothing.
    if (s.player[1][p].marker != 0) {
        s.sellOpen = true;
    }
    return ActionReport::refreshedScreen();
}

ActionReport Game::buyMarker(int k) {
    if (k < 1 || k > markerKinds || s.gearSlot < 1 || s.gearSlot > positions) {
        return ActionReport::refused(Refusal::noSuchChoice);
    }
    auto& pl = s.player[1][s.gearSlot];
    // Never a trade-in: the old marker has to be sold first.
    if (pl.marker != 0) {
        return ActionReport::refused(Refusal::markerInSlot);
    }
    if (s.cash < s.markerPrice[k]) {
        return ActionReport::shortOfCash(s.markerPrice[k], s.cash);
    }
    addCash(-static_cast<std::int64_t>(s.markerPrice[k]));
    pl.marker = k;
    s.sellOpen = true;
    refreshPrices();
    return ActionReport::refreshedScreen();
}

ActionReport Game::sellMarker() {
    if (!sellOpen()) {
        return ActionReport::refused(Refusal::saleClosed);
    }
    if (s.sellPrice <= 0) {
        return ActionReport::refused(Refusal::nothingToSell);
    }
    if (s.gearSlot < 1 || s.gearSlot > positions) {
        return ActionReport::refused(Refusal::noSuchChoice);
    }
    // Two thirds of this week's shop price, whatever was paid for it.
    addCash(s.sellPrice);
    s.sellOpen = false;
    s.player[1][s.gearSlot].marker = 0;
    refreshPrices();
    return ActionReport::refreshedScreen();
}

ActionReport Game::swapMarkers(int a) {
    if (a < 1 || a > positions) {
        return ActionReport::refused(Refusal::noSuchChoice);
    }
    // Only the markers move; the Sell offer keeps what the last select, buy or sale set.
    std::swap(s.player[1][a].marker, s.player[1][a % positions + 1].marker);
    refreshPrices();
    return ActionReport::refreshedScreen();
}

ActionReport Game::buyOrb(int k) {
    // Each orb is one of a kind: once owned, it is never on offer again this game.
    if (k < 1 || k > orbs) {
        return ActionReport::refused(Refusal::noSuchChoice);
    }
    if (!orbForSale(k)) {
        return ActionReport::refused(Refusal::orbOwned);
    }
    if (s.cash < s.orbPrice[k]) {
        return ActionReport::shortOfCash(s.orbPrice[k], s.cash);
    }
    s.orbOwned[k] = 1;
    addCash(-static_cast<std::int64_t>(s.orbPrice[k]));
    return ActionReport::changedValues();
}

bool Game::orbForSale(int k) const {
    return k >= 1 && k <= orbs && s.orbOwned[k] == 0;
}

int Game::orbsOwned() const {
    int owned = 0;
    for (int k = 1; k <= orbs; ++k) {
        owned += s.orbOwned[k] != 0 ? 1 : 0;
    }
    return owned;
}

bool Game::sellOpen() const {
    return s.sellOpen;
}

} // namespace game
