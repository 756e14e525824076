#include "random.h"

#include <charconv>
#include <chrono>
#include <limits>
#include <random>
#include <sstream>

namespace game {

namespace {

class MersenneTwister final : public Engine {
public:
    std::uint32_t next() override { return static_cast<std::uint32_t>(engine()); }
    void seed(std::uint64_t second) override {
        std::seed_seq seq{static_cast<std::uint32_t>(second),
                          static_cast<std::uint32_t>(second >> 32)};
        engine.seed(seq);
    }
    std::unique_ptr<Engine> clone() const override {
        return std::make_unique<MersenneTwister>(*this);
    }
    std::string state() const override {
        std::ostringstream out;
        out << engine;
        return out.str();
    }
    bool restore(std::string_view text) override;

private:
    std::mt19937 engine;
};

// The library writes the twister as its words, then its position among them, each in
// decimal without sign or leading zero, one space between. Checked word by word before the
// library reads it, since its own reading takes any number and any position.
bool wellFormed(std::string_view text) {
    constexpr std::size_t words = std::mt19937::state_size;
    std::size_t count = 0;
    std::size_t nonZero = 0;
    std::uint64_t lastNonZero = 0;
    std::size_t from = 0;
    while (true) {
        const std::size_t space = text.find(' ', from);
        const std::size_t end = space == std::string_view::npos ? text.size() : space;
        const std::string_view token = text.substr(from, end - from);
        std::uint64_t value = 0;
        const auto [stop, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        const std::uint64_t most =
            count < words ? std::numeric_limits<std::uint32_t>::max() : words;
        if (count > words || token.empty() || ec != std::errc{} ||
            stop != token.data() + token.size() || (token.size() > 1 && token.front() == '0') ||
            value > most) {
            return false;
        }
        if (count < words && value != 0) {
            ++nonZero;
            lastNonZero = value;
        }
        ++count;
        if (space == std::string_view::npos) {
            break;
        }
        from = space + 1;
    }
    // A twister whose words are all zero but the low bits of one would draw zeros for ever:
    // seeding never makes one, so a file never holds one.
    const bool stuck = nonZero == 0 || (nonZero == 1 && lastNonZero < (1U << 31));
    return count == words + 1 && !stuck;
}

bool MersenneTwister::restore(std::string_view text) {
    if (!wellFormed(text)) {
        return false;
    }
    std::istringstream in{std::string(text)};
    std::mt19937 restored;
    in >> restored;
    std::ostringstream again;
    again << restored;
    // The library must read back exactly what it would write: no part of the text ignored.
    if (in.fail() || again.str() != text) {
        return false;
    }
    engine = restored;
    return true;
}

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
