// The week's settlement after the user's match, and the season end.

#include "game.h"

namespace game {

struct Settlement {};

WeekReport Game::settlematch() {
    return {};
}

void Game::closeseason(WeekReport&) {}

} // namespace game
