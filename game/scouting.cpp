// Searching for and hiring players and coaches.

#include "arith.h"
#include "game.h"

namespace game {

bool Game::playersearchopen() const {
    return s.playersearchopen;
}

bool Game::coachsearchopen() const {
    return s.coachsearchopen;
}

bool Game::playeronoffer() const {
    return s.playercandidate;
}

bool Game::coachonoffer() const {
    return s.coachcandidate;
}

bool Game::searchplayer() {
    if (!playersearchopen()) {
        return false;
    }
    // Candidates are drawn around the squad's average value, so a better squad finds
    // better (and dearer) players.
    std::int64_t sum = 0;
    for (int p = 1; p <= positions; ++p) {
        sum += static_cast<std::int64_t>(s.player[1][p].shooting) + s.player[1][p].tactics;
    }
    const std::int32_t base = clamp32(sum / 10);
    if (s.cash < rules::playersearchfee) {
        return false;
    }
    addcash(-rules::playersearchfee);
    s.playercandidate = true;
    // Seeded from the clock: two searches within one second find the same man.
    rnd.reseed();
    s.scoutname = s.playerpool[50 + rnd(50)];
    s.scout[1] = add32(rnd(base), 20);
    s.scout[2] = add32(rnd(base), 20);
    s.scout[5] = rnd(5) + 1;
    const std::int64_t f1 = rnd(6) + 12;
    const std::int64_t f2 = rnd(6) + 12;
    s.scoutprice = clamp32(f1 * s.scout[1] + f2 * s.scout[2] + 100LL * s.scout[5]);
    return true;
}

bool Game::hireplayer(int p) {
    if (!playeronoffer() || p < 1 || p > positions) {
        return false;
    }
    if (s.cash < s.scoutprice) {
        return false;
    }
    s.playercandidate = false;
    // Only a hire for the first position closes the player search for the week.
    if (p == 1) {
        s.playersearchopen = false;
    }
    addcash(-static_cast<std::int64_t>(s.scoutprice));
    s.roster[1][p] = s.scoutname;
    auto& pl = s.player[1][p];
    pl.shooting = s.scout[1];
    pl.tactics = s.scout[2];
    pl.attr3 = s.scout[3];
    pl.attr4 = s.scout[4];
    pl.marker = s.scout[5];
    pl.tags = pl.flagstaken = pl.flagshung = 0;
    refresh();
    // A deal was made with the man who left; it goes without refund.
    s.boostshoot[p] = 0;
    s.boosttactics[p] = 0;
    return true;
}

bool Game::searchcoach() {
    if (!coachsearchopen() || s.cash < rules::coachsearchfee) {
        return false;
    }
    // Each better coach makes a still better one findable.
    const std::int32_t base =
        clamp32((static_cast<std::int64_t>(s.coachshooting) + s.coachtactics) / 2);
    addcash(-rules::coachsearchfee);
    s.coachcandidate = true;
    s.coachsearchopen = false;
    rnd.reseed();
    s.scoutcoachname = s.playerpool[50 + rnd(10)];
    s.scoutcoachshooting = add32(rnd(base), 20);
    s.scoutcoachtactics = add32(rnd(base), 20);
    const std::int64_t f1 = rnd(6) + 10;
    const std::int64_t f2 = rnd(6) + 10;
    s.scoutcoachprice = clamp32(f1 * s.scoutcoachshooting + f2 * s.scoutcoachtactics);
    return true;
}

bool Game::hirecoach() {
    if (!coachonoffer() || s.cash < s.scoutcoachprice) {
        return false;
    }
    s.coachcandidate = false;
    addcash(-static_cast<std::int64_t>(s.scoutcoachprice));
    s.coachname = s.scoutcoachname;
    s.coachshooting = s.scoutcoachshooting;
    s.coachtactics = s.scoutcoachtactics;
    // A new coach asks new training fees; the chosen levels stay as they are.
    drawtrainingprices();
    refresh();
    return true;
}

} // namespace game
