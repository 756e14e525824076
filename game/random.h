#pragma once
// The game's dice. The clock is passed in so that a test can fix the second the game
// thinks it is: the same second always restarts the same sequence, as the rules expect.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Calendar time in whole seconds. An empty clock means the system clock.
using Clock = std::function<std::int64_t()>;

// Where the dice's numbers come from: 32-bit words in a sequence that a second restarts. The
// game rolls a Mersenne twister; the dice hold it behind this face so that a test or the
// bench can set a counter in front of it without changing a single word it gives.
class Engine {
public:
    virtual ~Engine() = default;
    virtual std::uint32_t next() = 0;
    // Starts the sequence of `second` over: the same second, the same words.
    virtual void seed(std::uint64_t second) = 0;
    virtual std::unique_ptr<Engine> clone() const = 0;
    // The whole state as text, so a career file can carry it, and back again. restore()
    // takes only a text that state() could have written for a state the engine can reach;
    // anything else leaves the engine as it was and answers false.
    virtual std::string state() const = 0;
    virtual bool restore(std::string_view text) = 0;
};

class Random {
public:
    explicit Random(Clock clock = {});
    // A copy rolls on from where the original stands, and the two go their own ways.
    Random(const Random& other);
    Random& operator=(const Random& other);
    Random(Random&&) noexcept = default;
    Random& operator=(Random&&) noexcept = default;
    ~Random();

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
    std::optional<std::int64_t> pinned() const { return pinned_; }

    // The engine's state as text, and back: a career file keeps it, so an opened game draws
    // exactly the numbers the saved one would have. A text the engine refuses changes nothing.
    std::string engineState() const { return engine_->state(); }
    bool restoreEngine(std::string_view text) { return engine_->restore(text); }

private:
    // The testing library's way to the engine, to count what the game draws.
    friend struct DiceTestAccess;

    Clock clock_;
    std::optional<std::int64_t> pinned_;
    std::unique_ptr<Engine> engine_;
};

// The system's calendar time in whole seconds.
std::int64_t systemClock();

} // namespace game
