// The gear shop: markers and orbs.

#include "arith.h"
#include "game.h"

#include <utility>

namespace game {

ActionReport Game::selectGearSlot(int p) {
    if (p < 1 || p > positions) {
        return ActionReport::refused(Refusal::noSuchChoice);
    }
    state_.gearSlot = p;
    refreshPrices();
    // Selecting an empty slot leaves the Sell offer as it was; it then pays nothing.
    if (state_.player[1][p].marker != 0) {
        state_.sellOpen = true;
    }
    return ActionReport::refreshedScreen();
}

ActionReport Game::buyMarker(int k) {
    if (k < 1 || k > markerKinds || state_.gearSlot < 1 || state_.gearSlot > positions) {
        return ActionReport::refused(Refusal::noSuchChoice);
    }
    auto& pl = state_.player[1][state_.gearSlot];
    // Never a trade-in: the old marker has to be sold first.
    if (pl.marker != 0) {
        return ActionReport::refused(Refusal::markerInSlot);
    }
    if (state_.cash < state_.markerPrice[k]) {
        return ActionReport::shortOfCash(state_.markerPrice[k], state_.cash);
    }
    addCash(-static_cast<std::int64_t>(state_.markerPrice[k]));
    pl.marker = k;
    state_.sellOpen = true;
    refreshPrices();
    return ActionReport::refreshedScreen();
}

ActionReport Game::sellMarker() {
    if (!sellOpen()) {
        return ActionReport::refused(Refusal::saleClosed);
    }
    if (state_.sellPrice <= 0) {
        return ActionReport::refused(Refusal::nothingToSell);
    }
    if (state_.gearSlot < 1 || state_.gearSlot > positions) {
        return ActionReport::refused(Refusal::noSuchChoice);
    }
    // Two thirds of this week's shop price, whatever was paid for it.
    addCash(state_.sellPrice);
    state_.sellOpen = false;
    state_.player[1][state_.gearSlot].marker = 0;
    refreshPrices();
    return ActionReport::refreshedScreen();
}

ActionReport Game::swapMarkers(int a) {
    if (a < 1 || a > positions) {
        return ActionReport::refused(Refusal::noSuchChoice);
    }
    // Only the markers move; the Sell offer keeps what the last select, buy or sale set.
    std::swap(state_.player[1][a].marker, state_.player[1][a % positions + 1].marker);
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
    if (state_.cash < state_.orbPrice[k]) {
        return ActionReport::shortOfCash(state_.orbPrice[k], state_.cash);
    }
    state_.orbOwned[k] = 1;
    addCash(-static_cast<std::int64_t>(state_.orbPrice[k]));
    return ActionReport::changedValues();
}

bool Game::orbForSale(int k) const {
    return k >= 1 && k <= orbs && state_.orbOwned[k] == 0;
}

int Game::orbsOwned() const {
    int owned = 0;
    for (int k = 1; k <= orbs; ++k) {
        owned += state_.orbOwned[k] != 0 ? 1 : 0;
    }
    return owned;
}

bool Game::sellOpen() const {
    return state_.sellOpen;
}

} // namespace game
