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
    Game& game;
    GameState& state;
    TickReport& report;

    MatchPlay(Game& played, TickReport& tickReport)
        : game(played), state(played.state_), report(tickReport) {}

    std::int32_t draw(std::int64_t n) { return game.dice_(clamp32(n)); }

    // The opponent's team slot; an opponent not yet derived plays as the empty slot 0.
    int oppTeam() const { return game.hasOpponent() ? state.opponent : 0; }

    std::string ownName(std::int32_t p) const {
        return isPosition(p) ? state.roster[1][p] : std::string();
    }
    std::string oppName(std::int32_t p) const {
        return isPosition(p) ? state.roster[oppTeam()][p] : std::string();
    }
    std::string ownActorName() const { return ownName(state.ownActor); }
    std::string oppActorName() const { return oppName(state.oppActor); }

    void say(PhraseId id, std::vector<std::string> args) {
        report.line = Phrase{id, std::move(args)};
    }

    // `matchOver` is the tick's final whistle: raised by a hung flag or a side's fifth tag,
    // it ends the match when the tick is done.
    void finalWhistle() { state.matchOver = true; }

    void addOwn(std::int32_t points) { state.ownScore = add32(state.ownScore, points); }
    void addOpp(std::int32_t points) { state.oppScore = add32(state.oppScore, points); }

    int untagged(const Table<std::uint8_t, positions>& tagged) {
        int p = 0;
        do {
            p = game.dice_(positions) + 1;
        } while (tagged[p] != 0);
        return p;
    }

    void ownTakesFlag() {
        state.ownCarrier = state.ownActor;
        auto& pl = state.player[1][state.ownActor];
        pl.flagsTaken = add32(pl.flagsTaken, 1);
    }

    void oppTakesFlag() { state.oppCarrier = state.oppActor; }

    void tagOwnActor() {
        if (state.ownActor == state.ownCarrier) {
            state.ownCarrier = 0; // the flag is dropped and may be run for again
        }
        state.ownTagged[state.ownActor] = 1;
        addOpp(rules::tagPoints);
        if (allTagged(state.ownTagged)) {
            finalWhistle();
            const std::int32_t shown = state.oppScore;
            addOpp(rules::lastTagBonus);
            game.oppBonus = state.oppScore - shown;
        }
    }

    void tagOppActor() {
        if (state.oppActor == state.oppCarrier) {
            state.oppCarrier = 0;
        }
        state.oppTagged[state.oppActor] = 1;
        // The user's actor of the minute gets the tag, even when the opponent was hit
        // while running for the flag.
        auto& pl = state.player[1][state.ownActor];
        pl.tags = add32(pl.tags, 1);
        addOwn(rules::tagPoints);
        if (allTagged(state.oppTagged)) {
            finalWhistle();
            const std::int32_t shown = state.ownScore;
            addOwn(rules::lastTagBonus);
            game.ownBonus = state.ownScore - shown;
        }
    }

    // The minute's first tick: a fresh seed, the pair that meets, their edges, and what the
    // minute brings.
    void startMinute() {
        game.dice_.reseed();
        // A side with nobody left can only come from a position set up by hand: the
        // fifth tag ends the match in its own tick. End it rather than search forever.
        if (allTagged(state.ownTagged) || allTagged(state.oppTagged)) {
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
        state.ownActor = untagged(state.ownTagged);
        // Usually the player at the same position faces him, sometimes the next one.
        int candidate = state.ownActor;
        if (game.dice_(10) > 5) {
            ++candidate;
        }
        state.oppActor = isPosition(candidate) && state.oppTagged[candidate] == 0
                             ? candidate
                             : untagged(state.oppTagged);
    }

    // The two sides' edges in shooting and tactics, the orbs' help, and the minute's roll.
    void drawEdges() {
        const auto& own = state.player[1][state.ownActor];
        const auto& opp = state.player[oppTeam()][state.oppActor];
        const std::int64_t shootingMargin = static_cast<std::int64_t>(own.shooting) +
                                            state.boostShooting[state.ownActor] +
                                            state.flagPriorityShooting[state.ownActor] +
                                            3LL * own.marker - opp.shooting - 3LL * opp.marker;
        const std::int64_t tacticsMargin = static_cast<std::int64_t>(own.tactics) +
                                           state.boostTactics[state.ownActor] - opp.tactics;
        state.shootingEdge = edge(shootingMargin);
        state.tacticsEdge = edge(tacticsMargin);

        if (state.orbOwned[orbAccuracy] != 0) {
            state.shootingEdge = add32(state.shootingEdge, game.dice_(6));
        }
        if (state.orbOwned[orbWisdom] != 0) {
            state.tacticsEdge = add32(state.tacticsEdge, game.dice_(6));
        }
        if (state.orbOwned[orbChaos] != 0) {
            state.shootingEdge = add32(state.shootingEdge, game.dice_(8));
            state.tacticsEdge = add32(state.tacticsEdge, game.dice_(8));
        }
        state.roll = game.dice_(100);
    }

    // What the minute brings, by the roll against the tactics edge.
    void chooseAction() {
        const std::int64_t roll = state.roll;
        const std::int64_t te = state.tacticsEdge;
        const bool noFlagOut = state.ownCarrier == 0 && state.oppCarrier == 0;
        if (roll < te + 7 && state.ownCarrier != 0) {
            state.actionType = ownHang;
        } else if (roll < 7 - te && state.oppCarrier != 0) {
            state.actionType = oppHang;
        } else if (roll < state.flagPriorityTactics[state.ownActor] + te + 8 && noFlagOut) {
            state.actionType = ownFlagRun;
        } else if (roll < 8 - te && noFlagOut) {
            state.actionType = oppFlagRun;
        } else if (roll < 25) {
            state.actionType = ownSight;
        } else if (roll < 50) {
            state.actionType = oppSight;
        } else if (roll < 75) {
            state.actionType = ownStalked;
        } else {
            state.actionType = oppStalked;
        }
    }

    // The commentary's first line of the minute.
    void sayAction() {
        switch (state.actionType) {
        case ownHang:
            say(PhraseId::movesToHang, {ownName(state.ownCarrier)});
            break;
        case oppHang:
            say(PhraseId::movesToHang, {oppName(state.oppCarrier)});
            break;
        case ownFlagRun:
            say(PhraseId::makesForFlag, {ownActorName()});
            break;
        case oppFlagRun:
            say(PhraseId::makesForFlag, {oppActorName()});
            break;
        case ownSight:
            say(game.dice_(10) >= 4 ? PhraseId::spotsNearBarricade
                                    : PhraseId::seesRunningToBarricade,
                {ownActorName(), oppActorName()});
            break;
        case oppSight:
            say(game.dice_(10) >= 4 ? PhraseId::seesRunningToBarricade
                                    : PhraseId::spotsNearBarricade,
                {oppActorName(), ownActorName()});
            break;
        case ownStalked:
            say(game.dice_(10) >= 4 ? PhraseId::paintHitsTree : PhraseId::feelsStalked,
                {ownActorName()});
            break;
        default: // oppStalked
            say(game.dice_(10) >= 4 ? PhraseId::paintHitsTree : PhraseId::feelsStalked,
                {oppActorName()});
            break;
        }
    }

    // A run for the flag gets there half the time; then the tactics edge decides whether the
    // runner takes it or is tagged.
    void ownRunsForFlag(std::int64_t te) {
        if (game.dice_(50) > 25) {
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
        if (game.dice_(50) > 25) {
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

    // The second tick: a carried flag is hung or a run for it ends; any other action closes in.
    void settleFlagOrCloseIn() {
        const std::int64_t te = state.tacticsEdge;
        switch (state.actionType) {
        case ownHang:
            if (isPosition(state.ownCarrier) && draw(te + 10) > 5) {
                say(PhraseId::hangsFlag, {ownName(state.ownCarrier)});
                auto& pl = state.player[1][state.ownCarrier];
                pl.flagsHung = add32(pl.flagsHung, 1);
                addOwn(rules::flagHungPoints);
                finalWhistle();
            }
            break;
        case oppHang:
            if (isPosition(state.oppCarrier) && draw(10 - te) > 5) {
                say(PhraseId::hangsFlag, {oppName(state.oppCarrier)});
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
            say(game.dice_(10) >= 4 ? PhraseId::getsCloserToTrash : PhraseId::thinksHeCanTag,
                {ownActorName(), oppActorName()});
            break;
        case oppSight:
            say(game.dice_(10) >= 7 ? PhraseId::thinksHeCanTag : PhraseId::getsCloserToTrash,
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

    // The third tick: the paint of a sighting or a stalking hits or misses.
    void settleShot() {
        const std::int64_t se = state.shootingEdge;
        const std::int64_t te = state.tacticsEdge;
        switch (state.actionType) {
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
        if (state.phase == 1) {
            startMinute();
            return;
        }
        // The second and third ticks act on the pair chosen in the first; a pair that was
        // never chosen (a match set up by hand mid-minute) does nothing.
        if (!isPosition(state.ownActor) || !isPosition(state.oppActor)) {
            return;
        }
        if (state.phase == 2) {
            settleFlagOrCloseIn();
        } else {
            settleShot();
        }
    }
};

ActionReport Game::startMatch() {
    if (state_.matchRunning) {
        return ActionReport::refused(Refusal::matchRunning);
    }
    for (int p = 1; p <= positions; ++p) {
        if (state_.player[1][p].marker == 0) {
            return ActionReport::refused(Refusal::noMarker);
        }
    }
    state_.matchOver = false;
    state_.ownCarrier = 0;
    state_.oppCarrier = 0;
    state_.ownScore = 0;
    state_.oppScore = 0;
    for (int p = 1; p <= positions; ++p) {
        state_.ownTagged[p] = 0;
        state_.oppTagged[p] = 0;
    }
    state_.phase = 0;
    state_.clock = 1;
    state_.matchRunning = true;
    endSkip();
    return ActionReport::changedValues();
}

MatchBoard Game::board() const {
    MatchBoard b;
    b.minute = state_.clock;
    b.phase = state_.phase;
    // The points of a fifth tag are on the score from the tick that made it, never on the
    // board; the settlement of that tick takes them off again.
    b.ownScore = state_.ownScore - ownBonus;
    b.oppScore = state_.oppScore - oppBonus;
    b.ownCarrier = state_.ownCarrier;
    b.oppCarrier = state_.oppCarrier;
    for (int p = 1; p <= positions; ++p) {
        b.ownTagged[p] = state_.ownTagged[p] != 0;
        b.oppTagged[p] = state_.oppTagged[p] != 0;
    }
    return b;
}

TickReport Game::tick() {
    TickReport report;
    if (!state_.matchRunning) {
        endSkip(); // nothing left to skip
        return report;
    }
    const auto ownBefore = state_.ownScore;
    const auto oppBefore = state_.oppScore;

    if (skipFrom) {
        // This tick comes half a second of Normal speed after the one before it.
        ++skipTicks;
        dice_.pin(*skipFrom + skipTicks * rules::normalInterval / 1000);
    }

    state_.matchOver = false;
    state_.phase = state_.phase < 0 ? 1 : add32(state_.phase, 1);
    if (state_.phase >= 4) {
        report.line = Phrase{}; // a new minute starts with an empty commentary
        state_.phase = 1;
        state_.clock = add32(state_.clock, 1);
    }
    MatchPlay(*this, report).work();

    report.ownScored = state_.ownScore != ownBefore;
    report.oppScored = state_.oppScore != oppBefore;
    report.board = board(); // before the settlement takes the fifth tag's points

    // Minute 15 ends after its third tick; a clock set past it by hand ends there too.
    if ((state_.clock >= rules::matchMinutes && state_.phase == rules::ticksPerMinute) ||
        state_.matchOver) {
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
    state_.matchRunning = false;
    endSkip();
}

void Game::skipMatch() {
    if (!state_.matchRunning || skipFrom) {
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
