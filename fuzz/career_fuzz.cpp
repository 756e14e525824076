// One input of the fuzzer: refused with a reason, or a game that keeps every invariant and
// plays a week. A crash, a sanitizer's finding or an abort here is a fault of the reading.

#include "career.h"
#include "gameaccess.h"
#include "invariants.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto reading = game::decodeCareer(text, [] { return std::int64_t{1'700'000'000}; });
    if (!reading.game) {
        if (reading.refusal.problem == game::CareerProblem::none) {
            std::abort(); // refused without a reason
        }
        return 0;
    }
    game::Game& g = *reading.game;
    if (!gameTest::brokenInvariant(g).empty()) {
        std::abort();
    }
    auto& s = harness::state(g);
    for (int p = 1; p <= game::positions; ++p) {
        if (s.player[1][p].marker == 0) {
            s.player[1][p].marker = 1;
        }
    }
    if (!g.startMatch()) {
        std::abort();
    }
    for (int tick = 0; tick < 100; ++tick) {
        if (g.tick().ended) {
            return 0;
        }
    }
    std::abort(); // the match never ended
}
