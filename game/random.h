#pragma once
// The league's dice. The clock is passed in so that a test can fix the second the game
// thinks it is: the same second always restarts the same sequence, as the rules expect.

#include <cstdint>
#include <functional>
#include <optional>
#include <random>

namespace game {

// Calendar time in whole seconds. An empty clock means the system clock.
using Clock = std::function<std::int64_t()>;

class Random {
public:
    explicit Random(Clock clock = {});

    // 0..n-1 for n > 0, 0..|n|-1 for n < 0, and 0 for n = 0 without touching the sequence.
    std::int32_t operator()(std::int32_t n);

    // Seed from the clock; two reseeds within one second give the same numbers.
    void reseed();

    // The second the clock reads now.
    std::int64_t now() const { return clock_(); }
    // Reseeds take this second instead of the clock's until unpinned: a match played
    // faster than the wall clock still reseeds on the seconds its ticks would have seen.
    void pin(std::int64_t second) { pinned_ = second; }
    void unpin() { pinned_.reset(); }

    // How many values have been drawn, and how often it was reseeded (for tests and
    // benchmarks).
    std::uint64_t draws() const { return draws_; }
    std::uint64_t reseeds() const { return reseeds_; }

private:
    Clock clock_;
    std::optional<std::int64_t> pinned_;
    std::mt19937 engine_;
    std::uint64_t draws_ = 0;
    std::uint64_t reseeds_ = 0;
};

// The system's calendar time in whole seconds.
std::int64_t systemClock();

} // namespace game
