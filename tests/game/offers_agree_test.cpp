// The pages show a Deal button, a search button, a candidate or the options exactly when the
// rules' queries say so; these tests hold the queries to the rules' own guards, over long
// random runs of the club's actions, so a page never offers what the rules refuse.

#include "game.h"
#include "playmatch.h"
#include "support.h"

#include <gtest/gtest.h>
#include <random>

using game::Game;
using game::SeasonLengthEntry;
using gametest::playmatch;

namespace {

bool anydeal(const Game& g) {
    for (int p = 1; p <= game::positions; ++p) {
        if (g.hasdeal(p)) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(OffersAgree, WhatTheQueriesOfferIsExactlyWhatTheRulesAllow) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Game g(gametest::steppingclock(gametest::someday + seed));
        g.mutablestate().seasonlength = 1000; // no season end, no relegation in the way
        std::mt19937 pick(seed);
        for (int step = 0; step < 160 && !testing::Test::HasFatalFailure(); ++step) {
            // Money is never the reason for a refusal here.
            g.mutablestate().cash = 1'000'000;
            const int p = static_cast<int>(pick() % game::positions) + 1;
            switch (pick() % 9) {
            case 0: {
                const bool dealt = g.hasdeal(p);
                EXPECT_EQ(g.deal(p), !dealt) << "deal at " << p;
                EXPECT_TRUE(g.hasdeal(p));
                break;
            }
            case 1: {
                const bool open = g.playersearchopen();
                EXPECT_EQ(g.searchplayer(), open);
                EXPECT_EQ(g.playersearchopen(), open) << "a search leaves the search open";
                if (open) {
                    EXPECT_TRUE(g.playeronoffer());
                }
                break;
            }
            case 2: {
                const bool onoffer = g.playeronoffer();
                const bool open = g.playersearchopen();
                EXPECT_EQ(g.hireplayer(p), onoffer);
                EXPECT_FALSE(g.playeronoffer());
                if (onoffer) {
                    EXPECT_FALSE(g.hasdeal(p)) << "the deal left with the man he replaced";
                    EXPECT_EQ(g.playersearchopen(), open && p != 1)
                        << "only a hire for the first position closes the search";
                }
                break;
            }
            case 3: {
                const bool open = g.coachsearchopen();
                EXPECT_EQ(g.searchcoach(), open);
                EXPECT_FALSE(g.coachsearchopen()) << "one coach search a week";
                if (open) {
                    EXPECT_TRUE(g.coachonoffer());
                }
                break;
            }
            case 4: {
                const bool onoffer = g.coachonoffer();
                EXPECT_EQ(g.hirecoach(), onoffer);
                EXPECT_FALSE(g.coachonoffer());
                break;
            }
            case 5: {
                const bool open = g.optionsopen();
                EXPECT_EQ(g.setdifficultyitem(static_cast<int>(pick() % 5)), open);
                if (open) {
                    EXPECT_FALSE(anydeal(g)) << "a new game ends every deal";
                }
                break;
            }
            case 6: {
                const bool open = g.optionsopen();
                EXPECT_EQ(g.enterseasonlength("1000"),
                          open ? SeasonLengthEntry::ok : SeasonLengthEntry::locked);
                break;
            }
            case 7:
                playmatch(g);
                EXPECT_FALSE(g.optionsopen());
                EXPECT_FALSE(anydeal(g)) << "the match ended every deal";
                EXPECT_TRUE(g.playersearchopen() && g.coachsearchopen()) << "a new week";
                EXPECT_FALSE(g.playeronoffer() || g.coachonoffer()) << "last week's candidates";
                break;
            default:
                g.menunewgame();
                EXPECT_TRUE(g.optionsopen());
                EXPECT_FALSE(anydeal(g));
                break;
            }
        }
    }
}

TEST(OffersAgree, ADealIsThereFromTheDealToTheEndOfItsMatch) {
    Game g(gametest::steppingclock());
    g.mutablestate().cash = 1'000'000;
    ASSERT_TRUE(g.deal(2));
    for (int p = 1; p <= game::positions; ++p) {
        EXPECT_EQ(g.hasdeal(p), p == 2) << p;
    }
    // Positions outside the team have none, and cannot get one.
    for (const int p : {0, 6, -1}) {
        EXPECT_FALSE(g.hasdeal(p));
        EXPECT_FALSE(g.deal(p));
    }
    // It holds through the match it was made for, and ends with it.
    ASSERT_TRUE(g.startmatch());
    EXPECT_TRUE(g.hasdeal(2));
    game::TickReport tick;
    for (int n = 0; n < 100 && !tick.ended; ++n) {
        tick = g.nextaction();
        if (!tick.ended) {
            EXPECT_TRUE(g.hasdeal(2));
        }
    }
    ASSERT_TRUE(tick.ended);
    EXPECT_FALSE(g.hasdeal(2));
}
