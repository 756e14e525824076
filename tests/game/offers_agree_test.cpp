// The pages show a Deal button, a search button, a candidate or the options exactly when the
// rules' queries say so; these tests hold the queries to the rules' own guards, over long
// random runs of the club's actions, so a page never offers what the rules refuse.

#include "game.h"
#include "playmatch.h"
#include "support.h"

#include <gtest/gtest.h>
#include <random>

using game::Game;
using game::Refusal;
using gameTest::playMatch;

namespace {

bool anyDeal(const Game& g) {
    for (int p = 1; p <= game::positions; ++p) {
        if (g.hasDeal(p)) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(OffersAgree, WhatTheQueriesOfferIsExactlyWhatTheRulesAllow) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Game g(gameTest::steppingClock(gameTest::someday + seed));
        harness::state(g).seasonLength = 1000; // no season end, no relegation in the way
        std::mt19937 pick(seed);
        for (int step = 0; step < 160 && !testing::Test::HasFatalFailure(); ++step) {
            // Money is never the reason for a refusal here.
            harness::state(g).cash = 1'000'000;
            const int p = static_cast<int>(pick() % game::positions) + 1;
            switch (pick() % 9) {
            case 0: {
                const bool dealt = g.hasDeal(p);
                EXPECT_EQ(g.deal(p).tookEffect(), !dealt) << "deal at " << p;
                EXPECT_TRUE(g.hasDeal(p));
                break;
            }
            case 1: {
                const bool open = g.playerSearchOpen();
                EXPECT_EQ(g.searchPlayer().tookEffect(), open);
                EXPECT_EQ(g.playerSearchOpen(), open) << "a search leaves the search open";
                if (open) {
                    EXPECT_TRUE(g.playerOnOffer());
                }
                break;
            }
            case 2: {
                const bool onOffer = g.playerOnOffer();
                const bool open = g.playerSearchOpen();
                EXPECT_EQ(g.hirePlayer(p).tookEffect(), onOffer);
                EXPECT_FALSE(g.playerOnOffer());
                if (onOffer) {
                    EXPECT_FALSE(g.hasDeal(p)) << "the deal left with the man he replaced";
                    EXPECT_EQ(g.playerSearchOpen(), open && p != 1)
                        << "only a hire for the first position closes the search";
                }
                break;
            }
            case 3: {
                const bool open = g.coachSearchOpen();
                EXPECT_EQ(g.searchCoach().tookEffect(), open);
                EXPECT_FALSE(g.coachSearchOpen()) << "one coach search a week";
                if (open) {
                    EXPECT_TRUE(g.coachOnOffer());
                }
                break;
            }
            case 4: {
                const bool onOffer = g.coachOnOffer();
                EXPECT_EQ(g.hireCoach().tookEffect(), onOffer);
                EXPECT_FALSE(g.coachOnOffer());
                break;
            }
            case 5: {
                const bool open = g.optionsOpen();
                EXPECT_EQ(g.setDifficultyItem(static_cast<int>(pick() % 5)).tookEffect(), open);
                if (open) {
                    EXPECT_FALSE(anyDeal(g)) << "a new game ends every deal";
                }
                break;
            }
            case 6: {
                const bool open = g.optionsOpen();
                EXPECT_EQ(g.enterSeasonLength("1000").refusal,
                          open ? Refusal::none : Refusal::optionsLocked);
                break;
            }
            case 7:
                playMatch(g);
                EXPECT_FALSE(g.optionsOpen());
                EXPECT_FALSE(anyDeal(g)) << "the match ended every deal";
                EXPECT_TRUE(g.playerSearchOpen() && g.coachSearchOpen()) << "a new week";
                EXPECT_FALSE(g.playerOnOffer() || g.coachOnOffer()) << "last week's candidates";
                break;
            default:
                g.menuNewGame();
                EXPECT_TRUE(g.optionsOpen());
                EXPECT_FALSE(anyDeal(g));
                break;
            }
        }
    }
}

TEST(OffersAgree, ADealIsThereFromTheDealToTheEndOfItsMatch) {
    Game g(gameTest::steppingClock());
    harness::state(g).cash = 1'000'000;
    ASSERT_TRUE(g.deal(2));
    for (int p = 1; p <= game::positions; ++p) {
        EXPECT_EQ(g.hasDeal(p), p == 2) << p;
    }
    // Positions outside the team have none, and cannot get one.
    for (const int p : {0, 6, -1}) {
        EXPECT_FALSE(g.hasDeal(p));
        EXPECT_FALSE(g.deal(p));
    }
    // It holds through the match it was made for, and ends with it.
    ASSERT_TRUE(g.startMatch());
    EXPECT_TRUE(g.hasDeal(2));
    game::TickReport tick;
    for (int n = 0; n < 100 && !tick.ended; ++n) {
        tick = g.tick();
        if (!tick.ended) {
            EXPECT_TRUE(g.hasDeal(2));
        }
    }
    ASSERT_TRUE(tick.ended);
    EXPECT_FALSE(g.hasDeal(2));
}
