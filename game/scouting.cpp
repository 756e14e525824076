// Searching for and hiring players and coaches.

#include "game.h"

namespace game {

bool Game::searchplayer() {
    return false;
}

bool Game::hireplayer(int) {
    return false;
}

bool Game::searchcoach() {
    return false;
}

bool Game::hirecoach() {
    return false;
}

} // namespace game
