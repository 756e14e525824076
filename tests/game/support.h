#pragma once
// Clocks for the rules' tests: the game only ever sees the second we hand it.

#include "clocks.h"
#include "game.h"
#include "gameaccess.h"
#include "random.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

namespace gameTest {

constexpr std::int64_t someday = 1'700'000'000;
constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();

inline bool inRange(std::int64_t v, std::int64_t lo, std::int64_t hi) {
    return v >= lo && v <= hi;
}

inline game::Clock fixedClock(std::int64_t seconds = someday) {
    return harness::fixedClock(seconds);
}

// One second later at every reading, so every reseed starts a new sequence.
inline game::Clock steppingClock(std::int64_t start = someday) {
    return harness::SteppingClock(start);
}

// One purchase of the club, for the table that tries each at exactly its price (accepted,
// leaves 0) and one dollar short (refused for the cash, with the price and the cash in the
// report; nothing changes, nothing is drawn).
struct Purchase {
    const char* name;
    std::function<void(game::Game&)> arrange; // the position before the purchase
    std::function<std::int32_t(const game::GameState&)> price;
    std::function<game::ActionReport(game::Game&)> act;
    std::function<std::int64_t(const game::GameState&)> effect; // what the purchase changes
};

inline void expectExactPriceOnly(const std::vector<Purchase>& purchases) {
    for (const auto& row : purchases) {
        SCOPED_TRACE(row.name);
        {
            game::Game g{fixedClock()};
            row.arrange(g);
            auto& s = harness::state(g);
            s.cash = row.price(s);
            const auto before = row.effect(s);
            EXPECT_TRUE(row.act(g));
            EXPECT_EQ(s.cash, 0);
            EXPECT_NE(row.effect(s), before);
        }
        {
            game::Game g{fixedClock()};
            row.arrange(g);
            auto& s = harness::state(g);
            s.cash = row.price(s) - 1;
            const auto before = row.effect(s);
            const harness::DiceTally tally(g);
            const game::ActionReport refused = row.act(g);
            EXPECT_EQ(refused.refusal, game::Refusal::tooLittleCash);
            EXPECT_EQ(refused.price, row.price(s));
            EXPECT_EQ(refused.cash, row.price(s) - 1);
            EXPECT_FALSE(refused.refreshed);
            EXPECT_EQ(s.cash, row.price(s) - 1);
            EXPECT_EQ(row.effect(s), before);
            EXPECT_EQ(tally.draws(), 0u) << "a refused purchase must draw nothing";
        }
    }
}

} // namespace gameTest
