#pragma once
// Plays the user's match from the kick-off to its end, so a test can reach the state after
// a settled week the way the window does.

#include "game.h"

#include <gtest/gtest.h>

namespace gametest {

// The tick that ends the match also settles the week.
inline void playmatch(game::Game& g) {
    ASSERT_TRUE(g.startmatch());
    for (int tick = 0; tick < 100; ++tick) {
        if (g.nextaction().ended) {
            return;
        }
    }
    FAIL() << "the match did not end";
}

} // namespace gametest
