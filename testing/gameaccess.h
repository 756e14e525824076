#pragma once
// What tests, the bench and the screenshot tool reach in a game that the window never may:
// the state, to arrange a position by hand, and the dice, to reseed them, roll them or count
// what an action draws.

#include "game.h"
#include "random.h"
#include "state.h"

#include <cstdint>

namespace harness {

game::GameState& state(game::Game& g);
game::Random& dice(game::Game& g);

class CountingEngine;

// Counts what a game's dice draw and how often they are reseeded, from the tally's start on.
// It sets a counter in front of the dice's engine that hands every word on unchanged, so the
// game rolls exactly what it would have rolled; tallies started later share that counter.
// A tally reads the dice it started on: a copy of the game has dice of its own.
class DiceTally {
public:
    explicit DiceTally(game::Game& g);
    explicit DiceTally(game::Random& dice);

    std::uint64_t draws() const;
    std::uint64_t reseeds() const;

private:
    const CountingEngine* counter;
    std::uint64_t drawsBefore;
    std::uint64_t reseedsBefore;
};

} // namespace harness
