// The live match: start, ticks, the three phases of a minute.

#include "arith.h"
#include "game.h"

#include <string>

namespace game {

namespace {

constexpr bool isposition(std::int64_t p) {
    return p >= 1 && p <= positions;
}

// Half as much again, truncated toward zero: a margin of -3 counts -4, not -5.
constexpr std::int32_t edge(std::int64_t margin) {
    return clamp32((3 * margin) / 2);
}

// The eight kinds of action a minute can bring, as the commentary tells them; a minute's
// kind is kept in `actiontype` from its first tick to its third.
enum Action : std::int32_t {
    ownsight = 1,   // the user's actor has an opponent in sight
    oppsight = 2,   // the opponent's actor has the user's actor in sight
    ownstalked = 3, // the user's actor is stalked
    oppstalked = 4, // the opponent's actor is stalked
    ownflagrun = 5, // the user's actor runs for the opponent's flag
    oppflagrun = 6, // the opponent's actor runs for the user's flag
    ownhang = 7,    // the user's flag carrier tries to hang the flag
    opphang = 8,    // the opponent's flag carrier tries to hang the flag
};

bool alltagged(const Table<std::uint8_t, positions>& tagged) {
    for (int p = 1; p <= positions; ++p) {
        if (tagged[p] == 0) {
            return false;
        }
    }
    return true;
}

} // namespace

// One tick's work on the match fields. Positions, carriers and tags belong to the
// position, so a swap or a hire between ticks leaves them where they are.
struct MatchPlay {
    Game& g;
    TGameState& s;
    TickReport& report;

    MatchPlay(Game& game, TickReport& r) : g(game), s(game.s), report(r) {}

    std::int32_t draw(std::int64_t n) { return g.rnd(clamp32(n)); }

    // The opponent's team slot; an opponent not yet derived plays as the empty slot 0.
    int oppteam() const { return g.hasopponent() ? s.opponent : 0; }

    std::string ownname(std::int32_t p) const {
        return isposition(p) ? s.roster[1][p] : std::string();
    }
    std::string oppname(std::int32_t p) const {
        return isposition(p) ? s.roster[oppteam()][p] : std::string();
    }
    std::string o() const { return ownname(s.ownactor); }
    std::string a() const { return oppname(s.oppactor); }

    void say(std::string line) { report.line = std::move(line); }

    // `matchover` is the tick's final whistle: raised by a hung flag or a side's fifth tag,
    // it ends the match when the tick is done.
    void finalwhistle() { s.matchover = 1; }

    void addown(std::int32_t points) { s.ownscore = add32(s.ownscore, points); }
    void addopp(std::int32_t points) { s.oppscore = add32(s.oppscore, points); }

    int untagged(const Table<std::uint8_t, positions>& tagged) {
        int p = 0;
        do {
            p = g.rnd(positions) + 1;
        } while (tagged[p] != 0);
        return p;
    }

    void owntakesflag() {
        s.owncarrier = s.ownactor;
        auto& pl = s.player[1][s.ownactor];
        pl.flagstaken = add32(pl.flagstaken, 1);
    }

    void opptakesflag() { s.oppcarrier = s.oppactor; }

    void tagownactor() {
        if (s.ownactor == s.owncarrier) {
            s.owncarrier = 0; // the flag is dropped and may be run for again
        }
        s.owntagged[s.ownactor] = 1;
        addopp(5);
        if (alltagged(s.owntagged)) {
            finalwhistle();
            const std::int32_t shown = s.oppscore;
            addopp(20);
            g.oppbonus = s.oppscore - shown;
        }
    }

    void tagoppactor() {
        if (s.oppactor == s.oppcarrier) {
            s.oppcarrier = 0;
        }
        s.opptagged[s.oppactor] = 1;
        // The user's actor of the minute gets the tag, even when the opponent was hit
        // while running for the flag.
        auto& pl = s.player[1][s.ownactor];
        pl.tags = add32(pl.tags, 1);
        addown(5);
        if (alltagged(s.opptagged)) {
            finalwhistle();
            const std::int32_t shown = s.ownscore;
            addown(20);
            g.ownbonus = s.ownscore - shown;
        }
    }

    void phase1() {
        g.rnd.reseed();
        // A side with nobody left can only come from a position set up by hand: the
        // fifth tag ends the match in its own tick. End it rather than search forever.
        if (alltagged(s.owntagged) || alltagged(s.opptagged)) {
            finalwhistle();
            return;
        }
        s.ownactor = untagged(s.owntagged);
        // Usually the player at the same position faces him, sometimes the next one.
        int candidate = s.ownactor;
        if (g.rnd(10) > 5) {
            ++candidate;
        }
        s.oppactor = isposition(candidate) && s.opptagged[candidate] == 0 ? candidate
                                                                          : untagged(s.opptagged);

        const auto& own = s.player[1][s.ownactor];
        const auto& opp = s.player[oppteam()][s.oppactor];
        const std::int64_t shootmargin = static_cast<std::int64_t>(own.shooting) +
                                         s.boostshoot[s.ownactor] + s.flagprioshoot[s.ownactor] +
                                         3LL * own.marker - opp.shooting - 3LL * opp.marker;
        const std::int64_t tacticsmargin =
            static_cast<std::int64_t>(own.tactics) + s.boosttactics[s.ownactor] - opp.tactics;
        s.shootedge = edge(shootmargin);
        s.tacticsedge = edge(tacticsmargin);

        if (s.orbowned[orbaccuracy] != 0) {
            s.shootedge = add32(s.shootedge, g.rnd(6));
        }
        if (s.orbowned[orbwisdom] != 0) {
            s.tacticsedge = add32(s.tacticsedge, g.rnd(6));
        }
        if (s.orbowned[orbchaos] != 0) {
            s.shootedge = add32(s.shootedge, g.rnd(8));
            s.tacticsedge = add32(s.tacticsedge, g.rnd(8));
        }
        s.roll = g.rnd(100);

        const std::int64_t roll = s.roll;
        const std::int64_t te = s.tacticsedge;
        const bool noflagout = s.owncarrier == 0 && s.oppcarrier == 0;
        if (roll < te + 7 && s.owncarrier != 0) {
            s.actiontype = ownhang;
        } else if (roll < 7 - te && s.oppcarrier != 0) {
            s.actiontype = opphang;
        } else if (roll < s.flagpriotactics[s.ownactor] + te + 8 && noflagout) {
            s.actiontype = ownflagrun;
        } else if (roll < 8 - te && noflagout) {
            s.actiontype = oppflagrun;
        } else if (roll < 25) {
            s.actiontype = ownsight;
        } else if (roll < 50) {
            s.actiontype = oppsight;
        } else if (roll < 75) {
            s.actiontype = ownstalked;
        } else {
            s.actiontype = oppstalked;
        }

        switch (s.actiontype) {
        case ownhang:
            say(ownname(s.owncarrier) + " makes a move to hang the flag !  ");
            break;
        case opphang:
            say(oppname(s.oppcarrier) + " makes a move to hang the flag !  ");
            break;
        case ownflagrun:
            say(o() + " is making for the flag.  ");
            break;
        case oppflagrun:
            say(a() + " is making for the flag.  ");
            break;
        case ownsight:
            say(g.rnd(10) >= 4 ? o() + " spots " + a() + " near a barricade"
                               : o() + " sees " + a() + " running toward a barricade");
            break;
        case oppsight:
            say(g.rnd(10) >= 4 ? a() + " sees " + o() + " running toward a barricade"
                               : a() + " spots " + o() + " near a barricade");
            break;
        case ownstalked:
            say(g.rnd(10) >= 4 ? o() + " sees paint hit a tree right by him "
                               : o() + " feels some dude is about to tag him ");
            break;
        default: // oppstalked
            say(g.rnd(10) >= 4 ? a() + " sees paint hit a tree right by him "
                               : a() + " feels some dude is about to tag him ");
            break;
        }
    }

    void phase2() {
        const std::int64_t te = s.tacticsedge;
        switch (s.actiontype) {
        case ownhang:
            if (isposition(s.owncarrier) && draw(te + 10) > 5) {
                say(ownname(s.owncarrier) + " hangs the flag !!! ");
                auto& pl = s.player[1][s.owncarrier];
                pl.flagshung = add32(pl.flagshung, 1);
                addown(20);
                finalwhistle();
            }
            break;
        case opphang:
            if (isposition(s.oppcarrier) && draw(10 - te) > 5) {
                say(oppname(s.oppcarrier) + " hangs the flag !!! ");
                addopp(20);
                finalwhistle();
            }
            break;
        case ownflagrun:
            if (g.rnd(50) > 25) {
                if (draw(te + 15) > 5) {
                    say(o() + " takes the flag !!!");
                    addown(10);
                    owntakesflag();
                } else {
                    say(o() + " took a hit in the mask");
                    tagownactor();
                }
            }
            break;
        case oppflagrun:
            if (g.rnd(50) > 25) {
                if (draw(15 - te) > 5) {
                    say(a() + " takes the flag !!!");
                    addopp(10);
                    opptakesflag();
                } else {
                    say(a() + " took a hit in the mask");
                    tagoppactor();
                }
            }
            break;
        case ownsight:
            say(g.rnd(10) >= 4 ? o() + " decides to get closer and trash " + a()
                               : o() + " thinks he can tag " + a());
            break;
        case oppsight:
            say(g.rnd(10) >= 7 ? a() + " thinks he can tag " + o()
                               : a() + " decides to get closer and trash " + o());
            break;
        case ownstalked:
            say(o() + " looks around but sees nobody");
            break;
        case oppstalked:
            say(a() + " looks around but sees nobody");
            break;
        default:
            break;
        }
    }

    void phase3() {
        const std::int64_t se = s.shootedge;
        const std::int64_t te = s.tacticsedge;
        switch (s.actiontype) {
        case ownsight:
            if (draw(se + 20) > 20) {
                tagoppactor();
                say(a() + " is tagged by " + o());
            } else {
                say("But " + o() + " misses ");
            }
            break;
        case oppsight:
            if (draw(20 - se) > 20) {
                tagownactor();
                say(o() + " is tagged by " + a());
            } else {
                say("But " + a() + " misses ");
            }
            break;
        case ownstalked:
            if (draw(te + 20) > 15) {
                say(o() + " moves to a new position and avoids being tagged");
            } else {
                say(o() + " is tagged by " + a() + ". " + o() + " never saw it coming!!!");
                tagownactor();
            }
            break;
        case oppstalked:
            if (draw(20 - te) > 15) {
                say(a() + " moves to a new position and avoids being tagged");
            } else {
                say(a() + " is tagged by " + o() + ". " + a() + " never saw it coming!!!");
                tagoppactor();
            }
            break;
        default:
            break; // a flag action is settled in its second tick
        }
    }

    void work() {
        if (s.phase == 1) {
            phase1();
            return;
        }
        // The second and third ticks act on the pair chosen in the first; a pair that was
        // never chosen (a match set up by hand mid-minute) does nothing.
        if (!isposition(s.ownactor) || !isposition(s.oppactor)) {
            return;
        }
        if (s.phase == 2) {
            phase2();
        } else {
            phase3();
        }
    }
};

bool Game::startmatch() {
    if (s.matchrunning) {
        return false;
    }
    for (int p = 1; p <= positions; ++p) {
        if (s.player[1][p].marker == 0) {
            return false;
        }
    }
    s.matchover = 0;
    s.owncarrier = 0;
    s.oppcarrier = 0;
    s.ownscore = 0;
    s.oppscore = 0;
    for (int p = 1; p <= positions; ++p) {
        s.owntagged[p] = 0;
        s.opptagged[p] = 0;
    }
    s.phase = 0;
    s.clock = 1;
    s.matchrunning = true;
    endskip();
    return true;
}

TickReport Game::nextaction() {
    TickReport report;
    if (!s.matchrunning) {
        endskip(); // nothing left to skip
        return report;
    }
    const auto ownbefore = s.ownscore;
    const auto oppbefore = s.oppscore;

    if (skipfrom) {
        // This tick comes half a second of Normal speed after the one before it.
        ++skipticks;
        rnd.pin(*skipfrom + skipticks * rules::normalinterval / 1000);
    }

    s.matchover = 0;
    s.phase = s.phase < 0 ? 1 : add32(s.phase, 1);
    if (s.phase >= 4) {
        report.line = std::string(); // a new minute starts with an empty commentary
        s.phase = 1;
        s.clock = add32(s.clock, 1);
    }
    MatchPlay(*this, report).work();

    report.ownscored = s.ownscore != ownbefore;
    report.oppscored = s.oppscore != oppbefore;

    // Minute 15 ends after its third tick; a clock set past it by hand ends there too.
    if ((s.clock >= rules::matchminutes && s.phase == rules::ticksperminute) || s.matchover != 0) {
        report.ended = true;
        report.week = settlematch();
        endskip();
    } else if (skipticks >= rules::matchminutes * rules::ticksperminute) {
        // A match from its first minute is over by now; only a clock set by hand far
        // before it gets here, and such a match plays on at the timer's pace.
        endskip();
    }
    return report;
}

void Game::stopmatch() {
    s.matchrunning = false;
    endskip();
}

void Game::skipmatch() {
    if (!s.matchrunning || skipfrom) {
        return;
    }
    skipfrom = rnd.now();
    skipticks = 0;
}

void Game::endskip() {
    skipfrom.reset();
    skipticks = 0;
    rnd.unpin();
}

std::vector<TickReport> Game::skiptoend() {
    std::vector<TickReport> ticks;
    skipmatch();
    while (skipping()) {
        ticks.push_back(nextaction());
    }
    return ticks;
}

} // namespace game
