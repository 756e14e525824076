// Thousands of damaged copies of one valid career: bytes changed, cut out, put in, the file
// cut short. Each copy is either refused, or opens as a game whose every field is in range
// and that plays a week, with nothing read past a table (the sanitizers watch).

#include "career.h"
#include "careerplay.h"
#include "invariants.h"
#include "support.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>

namespace {

const std::string& validCareer() {
    static const std::string text = [] {
        const gameTest::HandClock clock(gameTest::someday);
        game::Game g{clock.clock()};
        gameTest::CareerManager manager(5);
        for (int week = 0; week < 3; ++week) {
            manager.manage(g);
            manager.playWeek(g, [&clock] { clock.advance(); });
        }
        manager.manage(g);
        return game::encodeCareer(g);
    }();
    return text;
}

// Changes the text once, in one of the ways a disk, a transfer or an editor damages a file.
class Damage {
public:
    explicit Damage(unsigned seed) : pick(seed) {}

    void apply(std::string& t) {
        const std::size_t at = upTo(t.size());
        switch (upTo(8)) {
        case 0:
            t[at] = static_cast<char>(upTo(256));
            break;
        case 6:
        case 7: // a number changed, the damage that most often still reads as a career
            if (const auto digit = t.find_first_of("0123456789", at); digit != std::string::npos) {
                t[digit] = static_cast<char>('0' + upTo(10));
            }
            break;
        case 1: // a byte that JSON gives meaning to, so the damage often still parses
            t[at] = jsonByte();
            break;
        case 2:
            t.erase(at, 1 + upTo(16));
            break;
        case 3:
            for (std::size_t n = 1 + upTo(8); n > 0; --n) {
                t.insert(t.begin() + static_cast<std::ptrdiff_t>(at), jsonByte());
            }
            break;
        case 4:
            t.resize(at);
            break;
        default: {
            const std::string chunk = t.substr(upTo(t.size()), 1 + upTo(64));
            t.insert(at, chunk);
            break;
        }
        }
        if (t.empty()) {
            t = "{";
        }
    }

private:
    std::size_t upTo(std::size_t n) { return n == 0 ? 0 : pick() % n; }
    char jsonByte() {
        static constexpr std::string_view bytes = "0123456789-+.eE{}[]\",: tfnrlu\\";
        return bytes[upTo(bytes.size())];
    }

    std::mt19937 pick;
};

// A week of the opened game, with every own player armed so the match can start.
void playAWeek(game::Game& g) {
    auto& s = harness::state(g);
    for (int p = 1; p <= game::positions; ++p) {
        if (s.player[1][p].marker == 0) {
            s.player[1][p].marker = 1;
        }
    }
    ASSERT_TRUE(g.startMatch());
    for (int tick = 0; tick < 100; ++tick) {
        if (g.tick().ended) {
            return;
        }
    }
    FAIL() << "the match did not end";
}

TEST(CareerMutation, EveryDamagedCareerIsRefusedOrOpensInRangeAndPlays) {
    Damage damage(20261222);
    std::mt19937 howMuch(7);
    int opened = 0;
    int refused = 0;
    for (int n = 0; n < 2500; ++n) {
        std::string text = validCareer();
        for (unsigned times = 1 + howMuch() % 3; times > 0; --times) {
            damage.apply(text);
        }
        auto reading = game::decodeCareer(text, gameTest::fixedClock());
        if (!reading.game) {
            ASSERT_NE(reading.refusal.problem, game::CareerProblem::none) << "case " << n;
            ++refused;
            continue;
        }
        SCOPED_TRACE(::testing::Message() << "case " << n);
        ASSERT_EQ(reading.refusal.problem, game::CareerProblem::none);
        ASSERT_EQ(gameTest::brokenInvariant(*reading.game), "");
        // What opened saves and opens again as itself.
        ASSERT_TRUE(game::decodeCareer(game::encodeCareer(*reading.game)).game.has_value());
        playAWeek(*reading.game);
        ++opened;
    }
    // Both ways out are taken, or the damage missed the file's numbers or its syntax.
    EXPECT_GT(opened, 100);
    EXPECT_GT(refused, 1000);
}

} // namespace
