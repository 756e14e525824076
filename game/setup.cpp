// The start-up set-up and the new-game reset. Both fill the record in the order the
// league's rules give, because the order decides which random numbers each value gets.

#include "game.h"
#include "rules.h"
#include "tables.h"

#include "arith.h"

namespace game {

namespace {

template <std::size_t N>
void fill(std::array<std::string, N>& to, const std::array<std::string_view, N>& from) {
    for (std::size_t i = 0; i < N; ++i) {
        to[i] = std::string(from[i]);
    }
}

} // namespace

Game::Game(Clock clock) : rnd(std::move(clock)) {
    setup();
}

void Game::addcash(std::int64_t amount) {
    s.cash = add32(s.cash, amount);
}

void Game::drawchemist() {
    s.chemistname = std::string(tables::initialchemist);
    s.chemistdegree = 1;
    s.chemistexp = rnd(2) + 15;
    s.chemistknowledge = rnd(5) + 50;
}

void Game::drawtrainingprices() {
    for (int l = 1; l <= traininglevels; ++l) {
        s.shootprice[l] =
            add32(rnd(rules::trainingpricerange), rules::lowesttrainingprice(l, s.coachshooting));
        s.tacticsprice[l] =
            add32(rnd(rules::trainingpricerange), rules::lowesttrainingprice(l, s.coachtactics));
    }
}

void Game::drawcoachandtraining() {
    s.coachname = std::string(tables::initialcoach);
    s.coachshooting = rnd(10) + 20;
    s.coachtactics = rnd(10) + 20;
    drawtrainingprices();
    s.shootinglevel = 0;
    s.tacticslevel = 0;
}

// Rosters, players and the first table: common to start-up and new game.
void Game::setupteams() {
    for (int t = 1; t <= teams; ++t) {
        for (int p = 1; p <= positions; ++p) {
            s.roster[t][p] = s.playerpool[5 * (t - 1) + p];
        }
    }
    fill(s.markernames, tables::markernames);
    fill(s.teamnames, tables::teamnames);
    // Three passes over the league, so every value comes from its own part of the sequence.
    for (int t = 1; t <= teams; ++t) {
        for (int p = 1; p <= positions; ++p) {
            auto& pl = s.player[t][p];
            pl.shooting = rnd(10) + 20;
            pl.tactics = rnd(10) + 20;
            pl.tags = pl.flagstaken = pl.flagshung = 0;
        }
    }
    for (int t = 1; t <= teams; ++t) {
        for (int p = 1; p <= positions; ++p) {
            s.player[t][p].marker = rnd(2) + 1;
        }
    }
    for (int t = 1; t <= teams; ++t) {
        for (int p = 1; p <= positions; ++p) {
            s.player[t][p].attr6 = 0;
        }
    }
    for (int i = 1; i <= teams; ++i) {
        s.tablepoints[i] = 0;
        s.tableteam[i] = teams + 1 - i;
    }
    sorttable();
    drawround();
    refresh();
}

void Game::setup() {
    s.tppool = rules::startpool;
    for (int p = 1; p <= positions; ++p) {
        s.flagprioshoot[p] = s.flagpriotactics[p] = 0;
        s.flagprioitem[p] = 1;
    }
    // The chemist's two draws come before the generator is first seeded.
    drawchemist();
    fill(s.chemistpool, tables::chemistpool);
    for (int p = 1; p <= positions; ++p) {
        s.boostshoot[p] = s.boosttactics[p] = 0;
    }
    for (int k = 1; k <= orbs; ++k) {
        s.orbowned[k] = 0;
    }
    rnd.reseed();

    s.difficulty = rules::startdifficulty;
    s.trophies = {};
    s.seasonlength = rules::firstseasonlength;
    s.season = 1;
    s.yourteamname = "Your team";

    fill(s.orbname, tables::orbnames);
    s.gearslot = 1;
    for (int k = 1; k <= orbs; ++k) {
        s.orbprice[k] = rnd(tables::orbprices[k].range) + tables::orbprices[k].base;
    }
    s.markerprice[0] = 0;
    for (int k = 1; k <= markerkinds; ++k) {
        s.markerprice[k] =
            rnd(tables::startmarkerprices[k].range) + tables::startmarkerprices[k].base;
    }
    s.sellopen = true;

    s.unbeaten = 0;
    s.week = 1;

    s.sponsor = 0;
    s.sponsorname = "None";
    fill(s.sponsornames, tables::sponsornames);
    for (int k = 0; k <= sponsors; ++k) {
        s.sponsorvalue[k] = tables::sponsorvalues[k];
    }
    s.sponsorbase = 0;
    s.sponsorasked = 0;

    s.peyotelevel = 0;
    s.peyoteincome = 0;
    s.peyotecost = rules::peyotefirstcost;

    s.lablevel = s.securitylevel = s.labincome = 0;
    s.labcost = rules::labfirstcost;
    s.securitycost = rules::securityfirstcost;

    s.playercandidate = false;
    s.coachcandidate = false;
    s.playersearchopen = true;
    s.coachsearchopen = true;
    s.optionsenabled = true;

    s.cash = rules::startcash;
    fill(s.playerpool, tables::playerpool);
    drawcoachandtraining();
    setupteams();
}

void Game::newgame() {
    record.clear(); // a new club, a new record
    s.tppool = rules::startpool;
    drawchemist(); // no reseed: the sequence simply goes on
    for (int p = 1; p <= positions; ++p) {
        s.boostshoot[p] = s.boosttactics[p] = 0;
    }
    s.peyotelevel = 0;
    s.peyoteincome = 0;
    s.peyotecost = rules::peyotenewgamecost;
    for (int k = 1; k <= orbs; ++k) {
        s.orbowned[k] = 0;
    }
    s.trophies = {};
    s.season = 1;
    s.gearslot = 1;
    s.unbeaten = 0;
    s.week = 1;

    s.sponsor = 0;
    s.sponsorbase = 0;
    s.sponsorname = "None";
    s.sponsorasked = 0;

    s.lablevel = s.securitylevel = s.labincome = 0;
    s.labcost = rules::labfirstcost;
    s.securitycost = rules::securityfirstcost;

    s.playercandidate = false;
    s.coachcandidate = false;

    s.cash = rules::startcash;
    drawcoachandtraining();
    setupteams();
}

} // namespace game
