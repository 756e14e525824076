#pragma once
// Plays the user's match from the kick-off to its end, so a test can reach the state after
// a settled week the way the window does.

#include "game.h"

#include <gtest/gtest.h>

namespace gameTest {

// The tick that ends the match also settles the week.
inline void playMatch(game::Game& g) {
    ASSERT_TRUE(g.startMatch());
    for (int tick = 0; tick < 100; ++tick) {
        if (g.tick().ended) {
            return;
        }
    }
    FAIL() << "the match did not end";
}

} // namespace gameTest
