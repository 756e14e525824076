// The week's settlement after the user's match, and the season end.

#include "arith.h"
#include "game.h"
#include "rules.h"
#include "tables.h"

#include <array>
#include <string>

namespace game {

namespace {

std::string text(std::int64_t v) {
    return std::to_string(v);
}

} // namespace

// The inner steps of a week, in the order they are booked: that order decides which random
// numbers each step gets, and that the season ends before the week's training and money
// (SettleTest.RelegationEndsTheRunAndTheWeek, BehindDialogs).
struct Settlement {
    Game& game;
    GameState& state;

    explicit Settlement(Game& settled) : game(settled), state(settled.state_) {}

    // The week as the run's record keeps it, filled as the steps book it.
    WeekRecord entry;

    void beginRecord() {
        entry.season = state.season;
        entry.week = state.week;
        entry.opponent = state.opponent;
        entry.home = state.ownPairing >= 1 && state.ownPairing <= pairings &&
                     state.pairHome[state.ownPairing] == 1;
        entry.ownScore = state.ownScore;
        entry.oppScore = state.oppScore;
        entry.result = state.ownScore > state.oppScore    ? Outcome::win
                       : state.ownScore == state.oppScore ? Outcome::tie
                                                          : Outcome::loss;
        entry.points = entry.result == Outcome::win   ? rules::winPoints
                       : entry.result == Outcome::tie ? rules::tiePoints
                                                      : 0;
    }

    // The team's row once the table is sorted: the sort is stable, so it is one below the
    // teams with more points and those level with it that stand above it now. Worked out
    // without sorting, so a week that ends the run leaves the table as it was.
    std::int32_t placeAfterSort() const {
        const int row = game.rowOf(1);
        if (row < 1) {
            return 0;
        }
        std::int32_t place = 1;
        for (int i = 1; i <= teams; ++i) {
            if (state.tablePoints[i] > state.tablePoints[row] ||
                (i < row && state.tablePoints[i] == state.tablePoints[row])) {
                ++place;
            }
        }
        return place;
    }

    void endRecord() {
        entry.cash = state.cash;
        entry.place = placeAfterSort();
        game.record.addWeek(entry);
    }

    std::int32_t draw(std::int64_t n) { return game.dice_(clamp32(n)); }

    // Points belong to the row that holds the team.
    void addPoints(int team, std::int32_t points) {
        const int row = game.rowOf(team);
        if (row >= 1) {
            state.tablePoints[row] = add32(state.tablePoints[row], points);
        }
    }

    void endBoosts() {
        for (int p = 1; p <= positions; ++p) {
            state.boostShooting[p] = 0;
            state.boostTactics[p] = 0;
        }
    }

    void drawPrices() {
        for (int k = 1; k <= markerKinds; ++k) {
            const auto& rule = tables::weeklyMarkerPrices[k];
            state.markerPrice[k] = game.dice_(rule.range) + rule.base;
        }
        for (int k = 1; k <= orbs; ++k) {
            const auto& rule = tables::orbPrices[k];
            state.orbPrice[k] = game.dice_(rule.range) + rule.base;
        }
    }

    void scoreOwnPairing(WeekReport& report) {
        std::int32_t money = 0;
        if (state.oppScore > state.ownScore) {
            addPoints(state.opponent, rules::winPoints);
            money = game.dice_(rules::lossMoney.range) + rules::lossMoney.base;
            state.unbeaten = 0;
            report.resultLine = {PhraseId::loses, {text(money)}};
        } else if (state.oppScore == state.ownScore) {
            addPoints(state.opponent, rules::tiePoints);
            addPoints(1, rules::tiePoints);
            money = game.dice_(rules::tieMoney.range) + rules::tieMoney.base;
            state.unbeaten = add32(state.unbeaten, 1);
            report.resultLine = {PhraseId::ties, {text(money)}};
        } else {
            addPoints(1, rules::winPoints);
            money = game.dice_(rules::winMoney.range) + rules::winMoney.base;
            state.unbeaten = add32(state.unbeaten, 1);
            report.resultLine = {PhraseId::wins, {text(money)}};
        }
        game.addCash(money);
        entry.resultMoney = money;
    }

    // Fifteen rounds of 0..29 plus strength; a tied round goes to the visitors.
    void simulateMatch(int home, int away) {
        const std::int64_t shome = game.teamStrength(home);
        const std::int64_t saway = game.teamStrength(away);
        int homeRounds = 0;
        int awayRounds = 0;
        for (int round = 1; round <= 15; ++round) {
            const std::int64_t a = game.dice_(30);
            const std::int64_t b = game.dice_(30);
            if (a + shome > b + saway) {
                ++homeRounds;
            } else {
                ++awayRounds;
            }
        }
        addPoints(homeRounds > awayRounds ? home : away, rules::winPoints);
    }

    void drawOtherResults() {
        for (int e = 1; e <= pairings; ++e) {
            const int home = state.pairHome[e];
            if (home != 1 && home != state.opponent) {
                simulateMatch(home, state.pairAway[e]);
            }
        }
    }

    void gain(std::int32_t& attribute, std::int32_t r) {
        if (r > 8) {
            attribute = add32(attribute, 1);
        }
        if (r > 11) {
            attribute = add32(attribute, 1);
        }
    }

    void rivalsTrain() {
        for (int t = 2; t <= teams; ++t) {
            for (int p = 1; p <= positions; ++p) {
                auto& pl = state.player[t][p];
                gain(pl.shooting, draw(static_cast<std::int64_t>(state.difficulty) + 10));
                gain(pl.tactics, draw(static_cast<std::int64_t>(state.difficulty) + 10));
                // The best marker is the last one; nothing lies beyond it.
                if (game.dice_(20) > 18 && pl.marker < markerKinds) {
                    ++pl.marker;
                }
            }
        }
    }

    void trainOne(std::int32_t& attribute, std::int32_t level, std::int32_t coach) {
        const std::int64_t n = 8LL * level + coach / 2;
        std::int64_t r = draw(n);
        if (state.orbOwned[orbLore] != 0) {
            r += game.dice_(7);
        }
        if (r > 55 && state.trainingPointPool > 1) {
            attribute = add32(attribute, 2);
            state.trainingPointPool -= 2;
        }
        if (r > 20 && state.trainingPointPool > 0) {
            attribute = add32(attribute, 1);
            state.trainingPointPool -= 1;
        }
    }

    void ownTrain() {
        for (int p = 1; p <= positions; ++p) {
            auto& pl = state.player[1][p];
            trainOne(pl.shooting, state.shootingLevel, state.coachShooting);
            trainOne(pl.tactics, state.tacticsLevel, state.coachTactics);
        }
    }

    // The rivals train, the pool orb fills the pool, then the club trains from it.
    void train() {
        rivalsTrain();
        if (state.orbOwned[orbTrainingPool] != 0) {
            state.trainingPointPool = add32(state.trainingPointPool, rules::orbPoolPoints);
        }
        ownTrain();
    }

    // The board as the match left it. The pool on screen is the one the last screen
    // refresh wrote, from before the week's training.
    OnScreen boardAfterMatch() {
        OnScreen board;
        board.ownScore = state.ownScore - game.ownBonus;
        board.oppScore = state.oppScore - game.oppBonus;
        board.trainingPointPool = state.trainingPointPool;
        game.ownBonus = 0;
        game.oppBonus = 0;
        return board;
    }

    // The result dialog's score line.
    void reportScores(WeekReport& report) {
        report.ownTeamName = game.displayName(1);
        report.opponentTeamName =
            game.hasOpponent() ? game.displayName(state.opponent) : TeamName{};
        report.ownScore = state.ownScore;
        report.opponentScore = state.oppScore;
        scoreOwnPairing(report);
    }

    void bookMoney(WeekReport& report) {
        const std::int64_t trainingCost = game.trainingCost();
        game.addCash(-trainingCost);
        entry.training = clamp32(trainingCost);
        report.trainingCost = clamp32(trainingCost);

        if (state.sponsorBase > 0) {
            const std::int64_t donation =
                static_cast<std::int64_t>(state.sponsorBase) + game.dice_(state.sponsorBase / 5);
            game.addCash(donation);
            entry.sponsor = clamp32(donation);
            report.sponsorLine = {PhraseId::sponsorDonates, {state.sponsorName, text(donation)}};
        } else {
            report.sponsorLine = {};
        }

        if (state.peyoteLevel > 0) {
            game.addCash(state.peyoteIncome);
            entry.plantation = state.peyoteIncome;
            report.plantationLine = {PhraseId::plantationBrings, {text(state.peyoteIncome)}};
        } else {
            report.plantationLine = {};
        }
    }

    // True when the week's lab income was stolen, which spares the week the cash test.
    bool runLaboratory(WeekReport& report) {
        const std::int32_t t = draw(rules::breakInRoll(state.securityLevel));
        if (t > rules::breakInAbove && state.labLevel > 0) {
            report.labLine = {PhraseId::labBrokenInto, {}};
            entry.theft = true;
            return true;
        }
        if (state.labLevel > 0) {
            std::int64_t income = state.labIncome;
            income -= game.dice_(state.labIncome / 5);
            income += game.dice_(state.labIncome / 5);
            if (state.orbOwned[orbKravon] != 0) {
                income += (income / rules::kravonPer) * rules::kravonBonus;
            }
            game.addCash(income);
            entry.lab = clamp32(income);
            report.labLine = {PhraseId::labBrings, {text(clamp32(income))}};
        } else {
            report.labLine = {};
        }
        return false;
    }

    void reopenOffers() {
        state.playerSearchOpen = true;
        state.coachSearchOpen = true;
        state.playerCandidateWaiting = false;
        state.coachCandidateWaiting = false;
        state.optionsEnabled = false;
    }

    // Rivals who fell more than 20 behind the user's average are lifted to 10..19 below it.
    void rivalsCatchup() {
        std::int64_t sumShooting = 0;
        std::int64_t sumTactics = 0;
        for (int p = 1; p <= positions; ++p) {
            sumShooting += state.player[1][p].shooting;
            sumTactics += state.player[1][p].tactics;
        }
        const std::int64_t avgShooting = sumShooting / positions;
        const std::int64_t avgTactics = sumTactics / positions;
        for (int t = 2; t <= teams; ++t) {
            for (int p = 1; p <= positions; ++p) {
                auto& pl = state.player[t][p];
                if (pl.shooting + 20LL < avgShooting) {
                    pl.shooting = clamp32(avgShooting - game.dice_(10) - 10);
                }
                if (pl.tactics + 20LL < avgTactics) {
                    pl.tactics = clamp32(avgTactics - game.dice_(10) - 10);
                }
            }
        }
    }
};

WeekReport Game::settleMatch() {
    WeekReport report;
    Settlement week(*this);
    OnScreen board = week.boardAfterMatch();
    // The header follows every change of cash, week and season as it is booked.
    const auto now = [this, &board] {
        OnScreen shown = board;
        shown.cash = state_.cash;
        shown.week = state_.week;
        shown.season = state_.season;
        return shown;
    };

    state_.matchRunning = false;
    week.beginRecord();
    week.endBoosts();
    week.drawPrices();
    state_.week = add32(state_.week, 1);

    week.reportScores(report);
    week.drawOtherResults();

    // A season of n weeks holds n - 1 matches: the counter starts at 1 and is raised first.
    // A counter already past the end (a shorter season entered by hand) ends it too.
    if (state_.week >= state_.seasonLength) {
        closeSeason(report);
        if (report.season && report.season->relegated) {
            week.endRecord();
            return report;
        }
        // Its screen refresh has cleared the board for the rest of the week.
        board = report.behindSeasonEnd;
    }

    week.train();
    if (state_.sponsorBase == 0) {
        state_.sponsorAsked = 0; // the sponsors listen again every week until one signs
    }
    week.bookMoney(report);
    const bool stolen = week.runLaboratory(report);
    if (!stolen && state_.cash < 0) {
        report.bankrupt = true;
        report.gameOverHeading = {PhraseId::outOfCash, {}};
        report.gameOverText = {PhraseId::gameIsOver, {}};
        report.behindGameOver = now();
        week.endRecord();
        return report;
    }

    week.reopenOffers();
    // The result dialog comes before the table is sorted, the next round drawn and the
    // screen refreshed.
    report.behindResult = now();
    sortTable();
    drawRound();
    refreshPrices();
    week.endRecord();
    return report;
}

void Game::closeSeason(WeekReport& report) {
    Settlement season(*this);
    SeasonReport& out = report.season.emplace();
    // The header keeps the week the settlement has just shown until the season is over.
    const std::int32_t shownWeek = state_.week;

    season.rivalsCatchup();
    refreshPrices();
    sortTable();

    // The refresh has taken the finished match off the board and shown the pool.
    OnScreen& shown = report.behindSeasonEnd;
    shown = OnScreen{};
    shown.boardCleared = true;
    shown.trainingPointPool = state_.trainingPointPool;
    shown.week = shownWeek;
    shown.season = state_.season;

    out.finalPlace = rowOf(1);
    out.result = {PhraseId::seasonPlace, {text(state_.season), text(out.finalPlace)}};
    state_.week = 1;

    if (out.finalPlace >= rules::relegationPlace) {
        out.relegated = true;
        out.heading = {PhraseId::sadDay, {}};
        out.money = {PhraseId::playersAreSorry, {}};
        out.itsAllOver = {PhraseId::itsAllOver, {}};
        shown.cash = state_.cash;
        record.addSeason({state_.season, out.finalPlace, 0, true, state_.trophies});
        return;
    }

    out.heading = {PhraseId::congratulations, {}};
    out.money = {};
    out.itsAllOver = {};
    if (out.finalPlace >= 1 && out.finalPlace <= rules::prizePlaces) {
        const auto& prize = rules::prizes[static_cast<std::size_t>(out.finalPlace)];
        state_.trophies[out.finalPlace] = add32(state_.trophies[out.finalPlace], 1);
        out.prize = dice_(prize.range) + prize.base;
        addCash(out.prize);
        out.money = {PhraseId::prizeMoney, {text(out.prize)}};
    }
    shown.cash = state_.cash;
    record.addSeason({state_.season, out.finalPlace, out.prize, false, state_.trophies});

    state_.season = add32(state_.season, 1);
    for (int i = 1; i <= teams; ++i) {
        state_.tablePoints[i] = 0;
    }
    sortTable();
}

} // namespace game
