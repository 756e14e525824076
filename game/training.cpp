// Training orders and training points.

#include "game.h"

namespace game {

bool Game::buytrainingpoints() {
    return false;
}

void Game::setshootinglevel(int) {}

void Game::settacticslevel(int) {}

} // namespace game
