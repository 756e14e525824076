// A refused action says why and changes nothing: every reason each action can give, with the
// club rich enough that money is never the reason. The cash refusals, with their price and
// cash, are the purchase tables' one-dollar-short rows.

#include "game.h"
#include "support.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using game::ActionReport;
using game::Game;
using game::GameState;
using game::Refusal;

struct Refused {
    const char* name;
    std::function<void(GameState&)> arrange;
    std::function<ActionReport(Game&)> act;
    Refusal why;
};

const auto asIs = [](GameState&) {};
const auto closedOptions = [](GameState& s) { s.optionsEnabled = false; };

const std::vector<Refused> refusals = {
    {"marker kind 0", asIs, [](Game& g) { return g.buyMarker(0); }, Refusal::noSuchChoice},
    {"marker kind 12", asIs, [](Game& g) { return g.buyMarker(12); }, Refusal::noSuchChoice},
    {"a marker in the slot: never a trade-in",
     [](GameState& s) { s.player[1][s.gearSlot].marker = 3; },
     [](Game& g) { return g.buyMarker(1); }, Refusal::markerInSlot},
    {"the sale closed by the last sale", [](GameState& s) { s.sellOpen = false; },
     [](Game& g) { return g.sellMarker(); }, Refusal::saleClosed},
    {"a marker worth nothing", [](GameState& s) { s.sellPrice = 0; },
     [](Game& g) { return g.sellMarker(); }, Refusal::nothingToSell},
    {"gear slot 0", asIs, [](Game& g) { return g.selectGearSlot(0); }, Refusal::noSuchChoice},
    {"markers 6-1", asIs, [](Game& g) { return g.swapMarkers(6); }, Refusal::noSuchChoice},
    {"an orb owned", [](GameState& s) { s.orbOwned[2] = 1; }, [](Game& g) { return g.buyOrb(2); },
     Refusal::orbOwned},
    {"orb 7", asIs, [](Game& g) { return g.buyOrb(7); }, Refusal::noSuchChoice},
    {"positions 5 and 6", asIs, [](Game& g) { return g.swapPositions(5); }, Refusal::noSuchChoice},
    {"a second deal", [](GameState& s) { s.boostShooting[2] = 5; },
     [](Game& g) { return g.deal(2); }, Refusal::dealMade},
    {"a deal for position 6", asIs, [](Game& g) { return g.deal(6); }, Refusal::noSuchChoice},
    {"flag priority item 3", asIs, [](Game& g) { return g.setFlagPriority(2, 3); },
     Refusal::noSuchChoice},
    {"the player search used up", [](GameState& s) { s.playerSearchOpen = false; },
     [](Game& g) { return g.searchPlayer(); }, Refusal::searchClosed},
    {"the coach search used up", [](GameState& s) { s.coachSearchOpen = false; },
     [](Game& g) { return g.searchCoach(); }, Refusal::searchClosed},
    {"no player on offer", asIs, [](Game& g) { return g.hirePlayer(2); }, Refusal::noCandidate},
    {"a player hired for position 6", [](GameState& s) { s.playerCandidateWaiting = true; },
     [](Game& g) { return g.hirePlayer(6); }, Refusal::noSuchChoice},
    {"no coach on offer", asIs, [](Game& g) { return g.hireCoach(); }, Refusal::noCandidate},
    {"no chemist on offer", asIs, [](Game& g) { return g.hireChemist(); }, Refusal::noCandidate},
    {"shooting level 4", asIs, [](Game& g) { return g.setShootingLevel(4); },
     Refusal::noSuchChoice},
    {"tactics level -1", asIs, [](Game& g) { return g.setTacticsLevel(-1); },
     Refusal::noSuchChoice},
    {"a sponsor signed", [](GameState& s) { s.sponsor = s.sponsorAsked = 2; },
     [](Game& g) { return g.applyForSponsor(1); }, Refusal::sponsorSigned},
    {"a sponsor asked this week", [](GameState& s) { s.sponsorAsked = 3; },
     [](Game& g) { return g.applyForSponsor(1); }, Refusal::sponsorAsked},
    {"sponsor 5", asIs, [](Game& g) { return g.applyForSponsor(5); }, Refusal::noSuchChoice},
    {"dumping a sponsor who never signed", [](GameState& s) { s.sponsor = s.sponsorAsked = 2; },
     [](Game& g) { return g.dumpSponsor(1); }, Refusal::notYourSponsor},
    {"a level once the options are locked", closedOptions,
     [](Game& g) { return g.setDifficultyItem(1); }, Refusal::optionsLocked},
    {"difficulty item 5", asIs, [](Game& g) { return g.setDifficultyItem(5); },
     Refusal::noSuchChoice},
    {"a season length once the options are locked", closedOptions,
     [](Game& g) { return g.enterSeasonLength("30"); }, Refusal::optionsLocked},
    {"a season length in letters", asIs, [](Game& g) { return g.enterSeasonLength("abc"); },
     Refusal::notANumber},
    {"a season length below the limits", asIs, [](Game& g) { return g.enterSeasonLength("19"); },
     Refusal::offLimits},
    {"a start with a player unarmed", [](GameState& s) { s.player[1][3].marker = 0; },
     [](Game& g) { return g.startMatch(); }, Refusal::noMarker},
    {"a second start", [](GameState& s) { s.matchRunning = true; },
     [](Game& g) { return g.startMatch(); }, Refusal::matchRunning},
};

TEST(Refusals, EachSaysWhyAndChangesNothing) {
    for (const auto& row : refusals) {
        SCOPED_TRACE(row.name);
        Game g{gameTest::fixedClock()};
        auto& s = harness::state(g);
        s.cash = 1'000'000;
        row.arrange(s);
        const GameState before = g.state();
        const harness::DiceTally tally(g);

        const ActionReport report = row.act(g);
        EXPECT_EQ(report.refusal, row.why);
        EXPECT_FALSE(report.tookEffect());
        EXPECT_FALSE(report.refreshed || report.newGame) << "a refusal draws nothing";
        EXPECT_EQ(report.price, 0) << "only a refusal for the cash names a price";
        EXPECT_TRUE(g.state() == before) << "a refusal changes nothing";
        EXPECT_EQ(tally.draws(), 0u);
        EXPECT_EQ(tally.reseeds(), 0u);
    }
}

// Taken, an action says how far the window repaints: the values it changed, the whole
// screen when the rules drew new prices, the window's own reset for a new game.
TEST(Refusals, ATakenActionSaysWhatTheWindowRepaints) {
    struct Taken {
        const char* name;
        std::function<ActionReport(Game&)> act;
        bool refreshed, newGame;
    };
    const Taken rows[] = {
        {"an orb: values only", [](Game& g) { return g.buyOrb(1); }, false, false},
        {"a deal: the price on show stays", [](Game& g) { return g.deal(1); }, false, false},
        {"a flag priority", [](Game& g) { return g.setFlagPriority(1, 0); }, false, false},
        {"a swap of positions", [](Game& g) { return g.swapPositions(1); }, true, false},
        {"a swap of markers", [](Game& g) { return g.swapMarkers(1); }, true, false},
        {"a gear slot", [](Game& g) { return g.selectGearSlot(2); }, true, false},
        {"the team's name", [](Game& g) { return g.setTeamName("Foxes"); }, true, false},
        {"a level", [](Game& g) { return g.setDifficultyItem(3); }, true, true},
        {"the menu's new game", [](Game& g) { return g.menuNewGame(); }, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Game g{gameTest::fixedClock()};
        harness::state(g).cash = 1'000'000;
        const ActionReport report = row.act(g);
        EXPECT_TRUE(report.tookEffect());
        EXPECT_EQ(report.refusal, Refusal::none);
        EXPECT_EQ(report.refreshed, row.refreshed);
        EXPECT_EQ(report.newGame, row.newGame);
    }
}

} // namespace
