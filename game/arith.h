#pragma once
// Money and prices are 32-bit, but some of them grow without bound (upgrades at 1.7 a
// level, income over many seasons). They are computed in 64 bits and held at the 32-bit
// limits rather than allowed to wrap.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

constexpr std::int32_t clamp32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// a + b, held at the 32-bit limits.
constexpr std::int32_t add32(std::int32_t a, std::int64_t b) {
    return clamp32(static_cast<std::int64_t>(a) + b);
}

} // namespace game
