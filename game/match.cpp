// The live match: start, ticks, the three phases of a minute.

#include "game.h"

namespace game {

struct MatchPlay {};

bool Game::startmatch() {
    return false;
}

TickReport Game::nextaction() {
    return {};
}

void Game::stopmatch() {
    s.matchrunning = false;
}

} // namespace game
