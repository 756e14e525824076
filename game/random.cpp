#include "random.h"

#include <chrono>

namespace game {

std::int64_t systemClock() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

Random::Random(Clock clock) : clock_(clock ? std::move(clock) : Clock(systemClock)) {}

std::int32_t Random::operator()(std::int32_t n) {
    if (n == 0) {
        return 0;
    }
    ++draws_;
    // A uniform 31-bit value; taken modulo n it keeps its own sign, so a negative n
    // still yields 0..|n|-1. (v % INT32_MIN is v itself, since v < 2^31.)
    const auto v = static_cast<std::int32_t>(engine_() >> 1);
    return v % n;
}

void Random::reseed() {
    ++reseeds_;
    const auto seconds = static_cast<std::uint64_t>(pinned_ ? *pinned_ : clock_());
    std::seed_seq seq{static_cast<std::uint32_t>(seconds),
                      static_cast<std::uint32_t>(seconds >> 32)};
    engine_.seed(seq);
}

} // namespace game
