// The gear shop: markers and orbs.

#include "game.h"

namespace game {

void Game::selectgearslot(int) {}

bool Game::buymarker(int) {
    return false;
}

bool Game::sellmarker() {
    return false;
}

void Game::swapmarkers(int) {}

bool Game::buyorb(int) {
    return false;
}

} // namespace game
