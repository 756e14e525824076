/*
 * Turns Mersenne twister words into bounded rolls, one word for each nonzero bound, so after a
 * reseed from the pinned or clock second the order of rolls decides their values.
 */
#include "random.h"

#include <chrono>
#include <random>

namespace game {

namespace {

class MersenneTwister final : public Engine {
public:
    std::uint32_t next() override { return static_cast<std::uint32_t>(engine()); }
    void seed(std::uint64_t second) override {
        // Both halves go in, so seconds that differ only above bit 31 give different seed words:
        // 2^32 + 5 gives 5 and 1.
        std::seed_seq seq{static_cast<std::uint32_t>(second),
                          static_cast<std::uint32_t>(second >> 32)};
        engine.seed(seq);
    }
    std::unique_ptr<Engine> clone() const override {
        return std::make_unique<MersenneTwister>(*this);
    }

private:
    std::mt19937 engine;
};

} // namespace

std::int64_t systemClock() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// The engine keeps its default seed here, so new dice roll one fixed sequence until reseed() is
// called.
Random::Random(Clock clock)
    : clock_(clock ? std::move(clock) : Clock(systemClock)),
      engine_(std::make_unique<MersenneTwister>()) {}

Random::Random(const Random& other)
    : clock_(other.clock_), pinned_(other.pinned_), engine_(other.engine_->clone()) {}

Random& Random::operator=(const Random& other) {
    if (this != &other) {
        clock_ = other.clock_;
        pinned_ = other.pinned_;
        engine_ = other.engine_->clone();
    }
    return *this;
}

Random::~Random() = default;

std::int32_t Random::operator()(std::int32_t n) {
    if (n == 0) {
        return 0;
    }
    // A uniform 31-bit value; taken modulo n it keeps its own sign, so a negative n
    // still yields 0..|n|-1. (v % INT32_MIN is v itself, since v < 2^31.)
    const auto v = static_cast<std::int32_t>(engine_->next() >> 1);
    // For v = 17, n = 5 and n = -5 both give 2.
    return v % n;
}

void Random::reseed() {
    // The test is for presence, so a pinned second of 0 still overrides the clock.
    engine_->seed(static_cast<std::uint64_t>(pinned_ ? *pinned_ : clock_()));
}

} // namespace game
