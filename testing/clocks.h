#pragma once
// Clocks that tests, benchmarks and the screenshot tool hand the game in place of the
// system clock, so that a run plays the same game every time.

#include "random.h"

#include <cstdint>
#include <memory>

namespace harness {

// Always the same second: every reseed restarts the same sequence.
inline game::Clock fixedClock(std::int64_t seconds) {
    return [seconds] { return seconds; };
}

// One second later at every reading, so every reseed starts a new sequence. Copies share
// one count, so whoever holds a copy can set() the second the next reading gives, to replay
// a minute from a chosen second.
class SteppingClock {
public:
    explicit SteppingClock(std::int64_t start) : now(std::make_shared<std::int64_t>(start)) {}
    std::int64_t operator()() const { return (*now)++; }
    void set(std::int64_t second) const { *now = second; }

private:
    std::shared_ptr<std::int64_t> now;
};

} // namespace harness
