/*
 * Opens a game's state_ and dice_ to the harness and counts what the dice draw. A DiceTally asks
 * for the counter in front of the dice's engine, notes its running totals and later reports the
 * difference. The dice own that counter and the tally only points at it, so a tally must not
 * outlive them.
 */
#include "gameaccess.h"

#include <memory>
#include <string>
#include <string_view>

namespace harness {

// Passes the words of the engine behind it on and counts them, and the seeds.
class CountingEngine final : public game::Engine {
public:
    explicit CountingEngine(std::unique_ptr<game::Engine> counted) : inner(std::move(counted)) {}
    std::uint32_t next() override {
        ++words;
        return inner->next();
    }
    void seed(std::uint64_t second) override {
        ++seeds;
        inner->seed(second);
    }
    std::unique_ptr<game::Engine> clone() const override {
        auto copy = std::make_unique<CountingEngine>(inner->clone());
        copy->words = words;
        copy->seeds = seeds;
        return copy;
    }
    // The text is the inner engine's alone, so the counter leaves no mark in it; restore changes
    // neither total.
    std::string state() const override { return inner->state(); }
    bool restore(std::string_view text) override { return inner->restore(text); }

    std::uint64_t words = 0;
    std::uint64_t seeds = 0;

private:
    std::unique_ptr<game::Engine> inner;
};

} // namespace harness

namespace game {

struct GameTestAccess {
    static GameState& state(Game& g) { return g.state_; }
    static Random& dice(Game& g) { return g.dice_; }
};

struct DiceTestAccess {
    // The counter in front of the dice's engine, set there the first time it is asked for.
    static const harness::CountingEngine& counter(Random& dice) {
        if (auto* c = dynamic_cast<harness::CountingEngine*>(dice.engine_.get())) {
            return *c;
        }
        auto c = std::make_unique<harness::CountingEngine>(std::move(dice.engine_));
        // Taken before the move, which empties c; the engine itself stays where it is on the heap.
        const auto& counting = *c;
        dice.engine_ = std::move(c);
        return counting;
    }
};

} // namespace game

namespace harness {

game::GameState& state(game::Game& g) {
    return game::GameTestAccess::state(g);
}

game::Random& dice(game::Game& g) {
    return game::GameTestAccess::dice(g);
}

DiceTally::DiceTally(game::Game& g) : DiceTally(dice(g)) {}

DiceTally::DiceTally(game::Random& dice)
    : counter(&game::DiceTestAccess::counter(dice)), drawsBefore(counter->words),
      reseedsBefore(counter->seeds) {}

std::uint64_t DiceTally::draws() const {
    // With 7 words counted at the start and 10 now, this gives 3; the shared total is not reset.
    return counter->words - drawsBefore;
}

std::uint64_t DiceTally::reseeds() const {
    return counter->seeds - reseedsBefore;
}

} // namespace harness
