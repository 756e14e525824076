#pragma once
// Clocks for the rules' tests: the game only ever sees the second we hand it.

#include "random.h"

#include <memory>

namespace gametest {

constexpr std::int64_t someday = 1'700'000'000;

inline game::Clock fixedclock(std::int64_t seconds = someday) {
    return [seconds] { return seconds; };
}

// One second later at every reading, so every reseed starts a new sequence.
inline game::Clock steppingclock(std::int64_t start = someday) {
    auto now = std::make_shared<std::int64_t>(start);
    return [now] { return (*now)++; };
}

} // namespace gametest
