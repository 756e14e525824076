/*
 * Holds the random generator to its bounds and its clock. Results run from 0 up to, but not
 * including, the bound's magnitude, and the clock's second at the reseed fixes the sequence. Each
 * test reseeds before it draws, then checks ranges or compares generators.
 */
#include "random.h"
#include "support.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using game::Random;
using gameTest::fixedClock;

namespace {

std::vector<std::int32_t> draw(Random& r, std::int32_t n, int count) {
    std::vector<std::int32_t> v;
    for (int i = 0; i < count; ++i) {
        v.push_back(r(n));
    }
    return v;
}

} // namespace

TEST(Random, ZeroDrawsNothingAndLeavesTheSequenceAlone) {
    Random a(fixedClock());
    Random b(fixedClock());
    a.reseed();
    b.reseed();
    const harness::DiceTally tally(a);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a(0), 0);
    }
    EXPECT_EQ(tally.draws(), 0u);
    // Had a zero bound advanced a, its 50 numbers would no longer line up with those of b, which
    // has drawn nothing yet.
    EXPECT_EQ(draw(a, 1000, 50), draw(b, 1000, 50));
}

TEST(Random, PositiveAndNegativeBoundsCoverTheirRangeUniformly) {
    Random r(fixedClock());
    r.reseed();
    for (std::int32_t n : {7, -7}) {
        std::array<int, 7> seen{};
        const int draws = 70'000;
        for (int i = 0; i < draws; ++i) {
            const auto v = r(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, 7);
            ++seen[static_cast<std::size_t>(v)];
        }
        for (int count : seen) {
            // Each value is due 70,000 / 7 = 10,000 times, give or take 1,000.
            EXPECT_NEAR(count, draws / 7, draws / 70) << "bound " << n;
        }
    }
    EXPECT_EQ(r(1), 0);
    EXPECT_EQ(r(-1), 0);
}

TEST(Random, ExtremeBoundsStayInRange) {
    Random r(fixedClock());
    r.reseed();
    for (int i = 0; i < 1000; ++i) {
        // This bound's magnitude, 2147483648, does not fit in int32_t, so any non-negative result
        // is in range and lo needs no upper check.
        const auto lo = r(std::numeric_limits<std::int32_t>::min());
        const auto hi = r(std::numeric_limits<std::int32_t>::max());
        EXPECT_GE(lo, 0);
        EXPECT_GE(hi, 0);
        EXPECT_LT(hi, std::numeric_limits<std::int32_t>::max());
    }
}

TEST(Random, SameSecondSameSequenceOtherSecondOtherSequence) {
    Random a(fixedClock(42));
    Random b(fixedClock(42));
    Random c(fixedClock(43));
    a.reseed();
    b.reseed();
    c.reseed();
    const auto sa = draw(a, 1'000'000, 20);
    EXPECT_EQ(sa, draw(b, 1'000'000, 20));
    EXPECT_NE(sa, draw(c, 1'000'000, 20));
    // A reseed within the same second restarts the sequence.
    a.reseed();
    // By now a has drawn 20 numbers; without the restart it would go on with its 21st.
    EXPECT_EQ(sa, draw(a, 1'000'000, 20));
}
