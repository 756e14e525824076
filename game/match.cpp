// The live match: start, ticks, the three phases of a minute.

#include "arith.h"
#include "game.h"
#include "rules.h"

#include <string>

namespace game {

namespace {

constexpr bool isPosition(std::int64_t p) {
    return p >= 1 && p <= positions;
}

// Half as much again, truncated toward zero: a margin of -3 counts -4, not -5.
constexpr std::int32_t edge(std::int64_t margin) {
    return clamp32((3 * margin) / 2);
}

using enum Action;

bool allTagged(const Table<std::uint8_t, positions>& tagged) {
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
    GameState& s;
    TickReport& report;

    MatchPlay(Game& game, TickReport& r) : g(game), s(game.s), report(r) {}

    std::int32_t draw(std::int64_t n) { return g.dice_(clamp32(n)); }

    // The opponent's team slot; an opponent not yet derived plays as the empty slot 0.
    int oppTeam() const { return g.hasOpponent() ? s.opponent : 0; }

    std::string ownName(std::int32_t p) const {
        return isPosition(p) ? s.roster[1][p] : std::string();
    }
    std::string oppName(std::int32_t p) const {
        return isPosition(p) ? s.roster[oppTeam()][p] : std::string();
    }
    std::string ownActorName() const { return ownName(s.ownActor); }
    std::string oppActorName() const { return oppName(s.oppActor); }

    void say(PhraseId id, std::vector<std::string> args) {
        report.line = Phrase{id, std::move(args)};
    }

    // `matchOver` is the tick's final whistle: raised by a hung flag or a side's fifth tag,
    // it ends the match when the tick is done.
    void finalWhistle() { s.matchOver = true; }

    void addOwn(std::int32_t points) { s.ownScore = add32(s.ownScore, points); }
    void addOpp(std::int32_t points) { s.oppScore = add32(s.oppScore, points); }

    int untagged(const Table<std::uint8_t, positions>& tagged) {
        int p = 0;
        do {
            p = g.dice_(positions) + 1;
        } while (tagged[p] != 0);
        return p;
    }

    void ownTakesFlag() {
        s.ownCarrier = s.ownActor;
        auto& pl = s.player[1][s.ownActor];
        pl.flagsTaken = add32(pl.flagsTaken, 1);
    }

    void oppTakesFlag() { s.oppCarrier = s.oppActor; }

    void tagOwnActor() {
        if (s.ownActor == s.ownCarrier) {
            s.ownCarrier = 0; // the flag is dropped and may be run for again
        }
        s.ownTagged[s.ownActor] = 1;
        addOpp(rules::tagPoints);
        if (allTagged(s.ownTagged)) {
            finalWhistle();
            const std::int32_t shown = s.oppScore;
            addOpp(rules::lastTagBonus);
            g.oppBonus = s.oppScore - shown;
        }
    }

    void tagOppActor() {
        if (s.oppActor == s.oppCarrier) {
            s.oppCarrier = 0;
        }
        s.oppTagged[s.oppActor] = 1;
        // The user's actor of the minute gets the tag, even when the opponent was hit
        // while running for the flag.
        auto& pl = s.player[1][s.ownActor];
        pl.tags = add32(pl.tags, 1);
        addOwn(rules::tagPoints);
        if (allTagged(s.oppTagged)) {
            finalWhistle();
            const std::int32_t shown = s.ownScore;
            addOwn(rules::lastTagBonus);
            g.ownBonus = s.ownScore - shown;
        }
    }

    void phase1() {
        g.dice_.reseed();
        // A side with nobody left can only come from a position set up by hand: the
        // fifth tag ends the match in its own tick. End it rather than search forever.
        if (allTagged(s.ownTagged) || allTagged(s.oppTagged)) {
            finalWhistle();
            return;
        }
        pickActors();
        drawEdges();
        chooseAction();
        sayAction();
    }

    // The user's actor of the minute and the opponent he meets.
    void pickActors() {
        s.ownActor = untagged(s.ownTagged);
        // Usually the player at the same position faces him, sometimes the next one.
        int candidate = s.ownActor;
        if (g.dice_(10) > 5) {
            ++candidate;
        }
        s.oppActor = isPosition(candidate) && s.oppTagged[candidate] == 0 ? candidate
                                                                          : untagged(s.oppTagged);
    }

    // The two sides' edges in shooting and tactics, the orbs' help, and the minute's roll.
    void drawEdges() {
        const auto& own = s.player[1][s.ownActor];
        const auto& opp = s.player[oppTeam()][s.oppActor];
        const std::int64_t shootingMargin =
            static_cast<std::int64_t>(own.shooting) + s.boostShooting[s.ownActor] +
            s.flagPriorityShooting[s.ownActor] + 3LL * own.marker - opp.shooting - 3LL * opp.marker;
        const std::int64_t tacticsMargin =
            static_cast<std::int64_t>(own.tactics) + s.boostTactics[s.ownActor] - opp.tactics;
        s.shootingEdge = edge(shootingMargin);
        s.tacticsEdge = edge(tacticsMargin);

        if (s.orbOwned[orbAccuracy] != 0) {
            s.shootingEdge = add32(s.shootingEdge, g.dice_(6));
        }
        if (s.orbOwned[orbWisdom] != 0) {
            s.tacticsEdge = add32(s.tacticsEdge, g.dice_(6));
        }
        if (s.orbOwned[orbChaos] != 0) {
            s.shootingEdge = add32(s.shootingEdge, g.dice_(8));
            s.tacticsEdge = add32(s.tacticsEdge, g.dice_(8));
        }
        s.roll = g.dice_(100);
    }

    // What the minute brings, by the roll against the tactics edge.
    void chooseAction() {
        const std::int64_t roll = s.roll;
        const std::int64_t te = s.tacticsEdge;
        const bool noFlagOut = s.ownCarrier == 0 && s.oppCarrier == 0;
        if (roll < te + 7 && s.ownCarrier != 0) {
            s.actionType = ownHang;
        } else if (roll < 7 - te && s.oppCarrier != 0) {
            s.actionType = oppHang;
        } else if (roll < s.flagPriorityTactics[s.ownActor] + te + 8 && noFlagOut) {
            s.actionType = ownFlagRun;
        } else if (roll < 8 - te && noFlagOut) {
            s.actionType = oppFlagRun;
        } else if (roll < 25) {
            s.actionType = ownSight;
        } else if (roll < 50) {
            s.actionType = oppSight;
        } else if (roll < 75) {
            s.actionType = ownStalked;
        } else {
            s.actionType = oppStalked;
        }
    }

    // The commentary's first line of the minute.
    void sayAction() {
        switch (s.actionType) {
        case ownHang:
            say(PhraseId::movesToHang, {ownName(s.ownCarrier)});
            break;
        case oppHang:
            say(PhraseId::movesToHang, {oppName(s.oppCarrier)});
            break;
        case ownFlagRun:
            say(PhraseId::makesForFlag, {ownActorName()});
            break;
        case oppFlagRun:
            say(PhraseId::makesForFlag, {oppActorName()});
            break;
        case ownSight:
            say(g.dice_(10) >= 4 ? PhraseId::spotsNearBarricade : PhraseId::seesRunningToBarricade,
                {ownActorName(), oppActorName()});
            break;
        case oppSight:
            say(g.dice_(10) >= 4 ? PhraseId::seesRunningToBarricade : PhraseId::spotsNearBarricade,
                {oppActorName(), ownActorName()});
            break;
        case ownStalked:
            say(g.dice_(10) >= 4 ? PhraseId::paintHitsTree : PhraseId::feelsStalked,
                {ownActorName()});
            break;
        default: // oppStalked
            say(g.dice_(10) >= 4 ? PhraseId::paintHitsTree : PhraseId::feelsStalked,
                {oppActorName()});
            break;
        }
    }

    // A run for the flag gets there half the time; then the tactics edge decides whether the
    // runner takes it or is tagged.
    void ownRunsForFlag(std::int64_t te) {
        if (g.dice_(50) > 25) {
            if (draw(te + 15) > 5) {
                say(PhraseId::takesFlag, {ownActorName()});
                addOwn(rules::flagTakenPoints);
                ownTakesFlag();
            } else {
                say(PhraseId::hitInMask, {ownActorName()});
                tagOwnActor();
            }
        }
    }

    void oppRunsForFlag(std::int64_t te) {
        if (g.dice_(50) > 25) {
            if (draw(15 - te) > 5) {
                say(PhraseId::takesFlag, {oppActorName()});
                addOpp(rules::flagTakenPoints);
                oppTakesFlag();
            } else {
                say(PhraseId::hitInMask, {oppActorName()});
                tagOppActor();
            }
        }
    }

    void phase2() {
        const std::int64_t te = s.tacticsEdge;
        switch (s.actionType) {
        case ownHang:
            if (isPosition(s.ownCarrier) && draw(te + 10) > 5) {
                say(PhraseId::hangsFlag, {ownName(s.ownCarrier)});
                auto& pl = s.player[1][s.ownCarrier];
                pl.flagsHung = add32(pl.flagsHung, 1);
                addOwn(rules::flagHungPoints);
                finalWhistle();
            }
            break;
        case oppHang:
            if (isPosition(s.oppCarrier) && draw(10 - te) > 5) {
                say(PhraseId::hangsFlag, {oppName(s.oppCarrier)});
                addOpp(rules::flagHungPoints);
                finalWhistle();
            }
            break;
        case ownFlagRun:
            ownRunsForFlag(te);
            break;
        case oppFlagRun:
            oppRunsForFlag(te);
            break;
        case ownSight:
            say(g.dice_(10) >= 4 ? PhraseId::getsCloserToTrash : PhraseId::thinksHeCanTag,
                {ownActorName(), oppActorName()});
            break;
        case oppSight:
            say(g.dice_(10) >= 7 ? PhraseId::thinksHeCanTag : PhraseId::getsCloserToTrash,
                {oppActorName(), ownActorName()});
            break;
        case ownStalked:
            say(PhraseId::seesNobody, {ownActorName()});
            break;
        case oppStalked:
            say(PhraseId::seesNobody, {oppActorName()});
            break;
        default:
            break;
        }
    }

    void phase3() {
        const std::int64_t se = s.shootingEdge;
        const std::int64_t te = s.tacticsEdge;
        switch (s.actionType) {
        case ownSight:
            if (draw(se + 20) > 20) {
                tagOppActor();
                say(PhraseId::isTaggedBy, {oppActorName(), ownActorName()});
            } else {
                say(PhraseId::misses, {ownActorName()});
            }
            break;
        case oppSight:
            if (draw(20 - se) > 20) {
                tagOwnActor();
                say(PhraseId::isTaggedBy, {ownActorName(), oppActorName()});
            } else {
                say(PhraseId::misses, {oppActorName()});
            }
            break;
        case ownStalked:
            if (draw(te + 20) > 15) {
                say(PhraseId::avoidsTag, {ownActorName()});
            } else {
                say(PhraseId::neverSawItComing, {ownActorName(), oppActorName()});
                tagOwnActor();
            }
            break;
        case oppStalked:
            if (draw(20 - te) > 15) {
                say(PhraseId::avoidsTag, {oppActorName()});
            } else {
                say(PhraseId::neverSawItComing, {oppActorName(), ownActorName()});
                tagOppActor();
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
        if (!isPosition(s.ownActor) || !isPosition(s.oppActor)) {
            return;
        }
        if (s.phase == 2) {
            phase2();
        } else {
            phase3();
        }
    }
};

ActionReport Game::startMatch() {
    if (s.matchRunning) {
        return ActionReport::refused(Refusal::matchRunning);
    }
    for (int p = 1; p <= positions; ++p) {
        if (s.player[1][p].marker == 0) {
            return ActionReport::refused(Refusal::noMarker);
        }
    }
    s.matchOver = false;
    s.ownCarrier = 0;
    s.oppCarrier = 0;
    s.ownScore = 0;
    s.oppScore = 0;
    for (int p = 1; p <= positions; ++p) {
        s.ownTagged[p] = 0;
        s.oppTagged[p] = 0;
    }
    s.phase = 0;
    s.clock = 1;
    s.matchRunning = true;
    endSkip();
    return ActionReport::changedValues();
}

MatchBoard Game::board() const {
    MatchBoard b;
    b.minute = s.clock;
    b.phase = s.phase;
    // The points of a fifth tag are on the score from the tick that made it, never on the
    // board; the settlement of that tick takes them off again.
    b.ownScore = s.ownScore - ownBonus;
    b.oppScore = s.oppScore - oppBonus;
    b.ownCarrier = s.ownCarrier;
    b.oppCarrier = s.oppCarrier;
    for (int p = 1; p <= positions; ++p) {
        b.ownTagged[p] = s.ownTagged[p] != 0;
        b.oppTagged[p] = s.oppTagged[p] != 0;
    }
    return b;
}

TickReport Game::tick() {
    TickReport report;
    if (!s.matchRunning) {
        endSkip(); // nothing left to skip
        return report;
    }
    const auto ownBefore = s.ownScore;
    const auto oppBefore = s.oppScore;

    if (skipFrom) {
        // This tick comes half a second of Normal speed after the one before it.
        ++skipTicks;
        dice_.pin(*skipFrom + skipTicks * rules::normalInterval / 1000);
    }

    s.matchOver = false;
    s.phase = s.phase < 0 ? 1 : add32(s.phase, 1);
    if (s.phase >= 4) {
        report.line = Phrase{}; // a new minute starts with an empty commentary
        s.phase = 1;
        s.clock = add32(s.clock, 1);
    }
    MatchPlay(*this, report).work();

    report.ownScored = s.ownScore != ownBefore;
    report.oppScored = s.oppScore != oppBefore;
    report.board = board(); // before the settlement takes the fifth tag's points

    // Minute 15 ends after its third tick; a clock set past it by hand ends there too.
    if ((s.clock >= rules::matchMinutes && s.phase == rules::ticksPerMinute) || s.matchOver) {
        report.ended = true;
        report.week = settleMatch();
        endSkip();
    } else if (skipTicks >= rules::matchMinutes * rules::ticksPerMinute) {
        // A match from its first minute is over by now; only a clock set by hand far
        // before it gets here, and such a match plays on at the timer's pace.
        endSkip();
    }
    return report;
}

void Game::stopMatch() {
    s.matchRunning = false;
    endSkip();
}

void Game::skipMatch() {
    if (!s.matchRunning || skipFrom) {
        return;
    }
    skipFrom = dice_.now();
    skipTicks = 0;
}

void Game::endSkip() {
    skipFrom.reset();
    skipTicks = 0;
    dice_.unpin();
}

std::vector<TickReport> Game::skipToEnd() {
    std::vector<TickReport> ticks;
    skipMatch();
    while (skipping()) {
        ticks.push_back(tick());
    }
    return ticks;
}

} // namespace game
