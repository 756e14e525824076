// Positions, one-match deals and flag-run priorities of the user's team.

#include "game.h"

namespace game {

void Game::swappositions(int) {}

bool Game::deal(int) {
    return false;
}

void Game::setflagpriority(int, int) {}

} // namespace game
