#include "game.h"
#include "support.h"
#include "tables.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using game::Game;
using game::TGameState;
using gametest::fixedclock;
using gametest::inrange;
using gametest::int32max;

namespace {

// What every freshly set-up game must hold, whatever second it was started in.
void expectfreshranges(const TGameState& s) {
    for (int t = 1; t <= game::teams; ++t) {
        for (int p = 1; p <= game::positions; ++p) {
            const auto& pl = s.player[t][p];
            EXPECT_TRUE(inrange(pl.shooting, 20, 29));
            EXPECT_TRUE(inrange(pl.tactics, 20, 29));
            EXPECT_TRUE(inrange(pl.marker, 1, 2));
            EXPECT_EQ(pl.tags + pl.flagstaken + pl.flagshung, 0);
            EXPECT_EQ(pl.attr3 + pl.attr4 + pl.attr6 + pl.attr7, 0);
        }
    }
    EXPECT_TRUE(inrange(s.coachshooting, 20, 29));
    EXPECT_TRUE(inrange(s.coachtactics, 20, 29));
    for (int l = 1; l <= 3; ++l) {
        EXPECT_TRUE(inrange(s.shootprice[l], 2 * l * s.coachshooting, 2 * l * s.coachshooting + 9));
        EXPECT_TRUE(inrange(s.tacticsprice[l], 2 * l * s.coachtactics, 2 * l * s.coachtactics + 9));
    }
    EXPECT_EQ(s.chemistdegree, 1);
    EXPECT_TRUE(inrange(s.chemistexp, 15, 16));
    EXPECT_TRUE(inrange(s.chemistknowledge, 50, 54));
    EXPECT_EQ(s.tppool, 30);
    EXPECT_EQ(s.cash, 2000);
    EXPECT_EQ(s.week, 1);
    EXPECT_EQ(s.season, 1);
    EXPECT_EQ(s.unbeaten, 0);
    EXPECT_EQ(s.gearslot, 1);
    EXPECT_EQ(s.markerprice[0], 0);
    EXPECT_EQ(s.sponsorname, "None");
    EXPECT_EQ(s.sponsor + s.sponsorbase + s.sponsorasked, 0);
    EXPECT_EQ(s.lablevel + s.securitylevel + s.labincome + s.peyotelevel + s.peyoteincome, 0);
    EXPECT_EQ(s.labcost, 500);
    EXPECT_EQ(s.securitycost, 100);
    EXPECT_EQ(s.shootinglevel + s.tacticslevel, 0);
    for (int p = 1; p <= game::positions; ++p) {
        EXPECT_EQ(s.boostshoot[p] + s.boosttactics[p], 0);
    }
    for (int k = 1; k <= game::orbs; ++k) {
        EXPECT_EQ(s.orbowned[k], 0);
    }
    // The round is drawn and the opponent known.
    EXPECT_TRUE(inrange(s.ownmatch, 1, 5));
    EXPECT_NE(s.opponent, 0);
    EXPECT_NE(s.opponent, 1);
}

} // namespace

TEST(StartUp, EveryValueInItsRangeOverManyStartingSeconds) {
    for (std::int64_t second = 0; second < 40; ++second) {
        Game g(fixedclock(gametest::someday + second * 7919));
        const auto& s = g.state();
        expectfreshranges(s);
        EXPECT_EQ(s.peyotecost, 350);
        EXPECT_EQ(s.difficulty, 4);
        EXPECT_EQ(s.seasonlength, 20);
        EXPECT_EQ(s.yourteamname, "Your team");
        for (int p = 1; p <= game::positions; ++p) {
            EXPECT_EQ(s.flagprioshoot[p] + s.flagpriotactics[p], 0);
            EXPECT_EQ(s.flagprioitem[p], 1);
        }
        for (int k = 1; k <= game::markerkinds; ++k) {
            const auto rule = game::tables::startmarkerprices[static_cast<std::size_t>(k)];
            EXPECT_TRUE(inrange(s.markerprice[k], rule.base, rule.base + rule.range - 1)) << k;
        }
        for (int k = 1; k <= game::orbs; ++k) {
            const auto rule = game::tables::orbprices[static_cast<std::size_t>(k)];
            EXPECT_TRUE(inrange(s.orbprice[k], rule.base, rule.base + rule.range - 1)) << k;
        }
    }
}

TEST(StartUp, TheTwoBestMarkersStartCheaperThanTheyWillCostWeekly) {
    Game g(fixedclock());
    EXPECT_TRUE(inrange(g.state().markerprice[10], 5000, 5199));
    EXPECT_TRUE(inrange(g.state().markerprice[11], 8000, 9999));
}

TEST(StartUp, LeagueStartsTenToOneOnNoPoints) {
    Game g(fixedclock());
    for (int i = 1; i <= game::teams; ++i) {
        EXPECT_EQ(g.state().tableteam[i], 11 - i);
        EXPECT_EQ(g.state().tablepoints[i], 0);
    }
}

TEST(StartUp, RostersComeFromThePoolInOrder) {
    Game g(fixedclock());
    const auto& s = g.state();
    for (int t = 1; t <= game::teams; ++t) {
        for (int p = 1; p <= game::positions; ++p) {
            EXPECT_EQ(s.roster[t][p], s.playerpool[5 * (t - 1) + p]);
        }
    }
    EXPECT_EQ(s.roster[1][1], s.playerpool[1]);
    EXPECT_EQ(s.roster[10][5], s.playerpool[50]);
}

TEST(Tables, NamesHaveTheirFormAndAreDistinct) {
    Game g(fixedclock());
    const auto& s = g.state();
    std::set<std::string> players;
    for (int i = 1; i <= game::playerpoolsize; ++i) {
        EXPECT_NE(s.playerpool[i].find(' '), std::string::npos) << s.playerpool[i];
        players.insert(s.playerpool[i]);
    }
    EXPECT_EQ(players.size(), 100u);

    std::set<std::string> chemists;
    int firstnamesonly = 0;
    for (int i = 1; i <= game::chemistpoolsize; ++i) {
        EXPECT_FALSE(s.chemistpool[i].empty());
        firstnamesonly += s.chemistpool[i].find(' ') == std::string::npos;
        chemists.insert(s.chemistpool[i]);
    }
    EXPECT_EQ(chemists.size(), 20u);
    EXPECT_EQ(firstnamesonly, 2);

    for (auto name : {game::tables::initialcoach, game::tables::initialchemist,
                      game::tables::sponsornames[4]}) {
        EXPECT_NE(name.find(' '), std::string_view::npos) << name;
    }
    EXPECT_EQ(s.teamnames[1], "Your team");
    EXPECT_EQ(s.teamnames[10], "Chicago Geniuses");
    EXPECT_EQ(s.markernames[0], "None");
    EXPECT_EQ(s.markernames[11], "Tech demon");
    EXPECT_EQ(s.orbname[6], "Orb of Training pool");
    EXPECT_EQ(s.sponsorvalue[4], 400);
}

TEST(NewGame, ResetsTheClubAndKeepsWhatTheLeagueKeeps) {
    Game g(fixedclock());
    auto& s = g.mutablestate();
    // A run that has gone on a while.
    s.difficulty = 7;
    s.seasonlength = 33;
    s.yourteamname = "Mudhens";
    s.flagprioshoot[2] = -5;
    s.flagpriotactics[2] = 4;
    s.flagprioitem[2] = 0;
    s.peyotelevel = 3;
    s.peyotecost = 1715;
    s.peyoteincome = 150;
    s.trophies = {0, 2, 1, 1};
    s.cash = 123;
    s.week = 9;
    s.season = 4;
    s.unbeaten = 6;
    s.orbowned[3] = 1;
    s.lablevel = 2;
    s.labcost = 979;
    s.sponsor = 3;
    s.sponsorbase = 300;
    s.sponsorname = "Rex software";
    s.sponsorasked = 3;
    s.boostshoot[4] = 9;
    s.gearslot = 3;
    s.tppool = 2;
    s.shootinglevel = 2;
    s.scoutname = "Someone";
    s.candidateprice = 1783;
    s.playersearchopen = false;
    s.coachsearchopen = false;
    s.playercandidate = true;
    s.coachcandidate = true;
    s.tablepoints[1] = 12;
    s.optionsenabled = false;
    const auto markers = s.markerprice;
    const auto orbprices = s.orbprice;

    g.newgame();

    expectfreshranges(s);
    EXPECT_EQ(s.peyotecost, 500);
    EXPECT_EQ(s.trophies[2] + s.trophies[3], 0);
    // Kept through a new game.
    EXPECT_EQ(s.difficulty, 7);
    EXPECT_EQ(s.seasonlength, 33);
    EXPECT_EQ(s.yourteamname, "Mudhens");
    EXPECT_EQ(s.flagprioshoot[2], -5);
    EXPECT_EQ(s.flagpriotactics[2], 4);
    EXPECT_EQ(s.flagprioitem[2], 0);
    EXPECT_EQ(s.markerprice, markers);
    EXPECT_EQ(s.orbprice, orbprices);
    EXPECT_EQ(s.scoutname, "Someone");
    EXPECT_EQ(s.candidateprice, 1783);
    EXPECT_FALSE(s.playersearchopen);
    EXPECT_FALSE(s.coachsearchopen);
    EXPECT_FALSE(s.optionsenabled) << "only the menu opens the options again";
    // The candidates on offer are withdrawn.
    EXPECT_FALSE(s.playercandidate);
    EXPECT_FALSE(s.coachcandidate);
    for (int i = 1; i <= game::teams; ++i) {
        EXPECT_EQ(s.tableteam[i], 11 - i);
    }
}

TEST(NewGame, DoesNotReseedTheDice) {
    Game a(fixedclock());
    Game b = a;
    b.dice().reseed();
    a.newgame();
    b.newgame();
    // Had the reset reseeded, both would have drawn the same squads from the same second.
    EXPECT_NE(a.state().player, b.state().player);
}

TEST(NewGame, FromTheMenuOpensTheOptionsAgain) {
    Game g(fixedclock());
    g.mutablestate().optionsenabled = false;
    g.menunewgame();
    EXPECT_TRUE(g.state().optionsenabled);
}
