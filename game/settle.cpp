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

// The inner steps of a week, in the order the league books them: that order decides
// which random numbers each step gets, and whether the season ends before the training.
struct Settlement {
    Game& g;
    GameState& s;

    explicit Settlement(Game& game) : g(game), s(game.s) {}

    // The week as the run's record keeps it, filled as the steps book it.
    WeekRecord entry;

    void beginRecord() {
        entry.season = s.season;
        entry.week = s.week;
        entry.opponent = s.opponent;
        entry.home = s.ownPairing >= 1 && s.ownPairing <= pairings && s.pairHome[s.ownPairing] == 1;
        entry.ownScore = s.ownScore;
        entry.oppScore = s.oppScore;
        entry.result = s.ownScore > s.oppScore    ? Outcome::win
                       : s.ownScore == s.oppScore ? Outcome::tie
                                                  : Outcome::loss;
        entry.points = entry.result == Outcome::win   ? rules::winPoints
                       : entry.result == Outcome::tie ? rules::tiePoints
                                                      : 0;
    }

    // The team's row once the table is sorted: the sort is stable, so it is one below the
    // teams with more points and those level with it that stand above it now. Worked out
    // without sorting, so a week that ends the run leaves the table as it was.
    std::int32_t placeAfterSort() const {
        const int row = g.rowOf(1);
        if (row < 1) {
            return 0;
        }
        std::int32_t place = 1;
        for (int i = 1; i <= teams; ++i) {
            if (s.tablePoints[i] > s.tablePoints[row] ||
                (i < row && s.tablePoints[i] == s.tablePoints[row])) {
                ++place;
            }
        }
        return place;
    }

    void endRecord() {
        entry.cash = s.cash;
        entry.place = placeAfterSort();
        g.record.addWeek(entry);
    }

    std::int32_t draw(std::int64_t n) { return g.dice_(clamp32(n)); }

    // Points belong to the row that holds the team.
    void addPoints(int team, std::int32_t points) {
        const int row = g.rowOf(team);
        if (row >= 1) {
            s.tablePoints[row] = add32(s.tablePoints[row], points);
        }
    }

    void endBoosts() {
        for (int p = 1; p <= positions; ++p) {
            s.boostShooting[p] = 0;
            s.boostTactics[p] = 0;
        }
    }

    void drawPrices() {
        for (int k = 1; k <= markerKinds; ++k) {
            const auto& rule = tables::weeklyMarkerPrices[k];
            s.markerPrice[k] = g.dice_(rule.range) + rule.base;
        }
        for (int k = 1; k <= orbs; ++k) {
            const auto& rule = tables::orbPrices[k];
            s.orbPrice[k] = g.dice_(rule.range) + rule.base;
        }
    }

    void scoreOwnPairing(WeekReport& report) {
        std::int32_t money = 0;
        if (s.oppScore > s.ownScore) {
            addPoints(s.opponent, rules::winPoints);
            money = g.dice_(rules::lossMoney.range) + rules::lossMoney.base;
            s.unbeaten = 0;
            report.resultLine = {PhraseId::loses, {text(money)}};
        } else if (s.oppScore == s.ownScore) {
            addPoints(s.opponent, rules::tiePoints);
            addPoints(1, rules::tiePoints);
            money = g.dice_(rules::tieMoney.range) + rules::tieMoney.base;
            s.unbeaten = add32(s.unbeaten, 1);
            report.resultLine = {PhraseId::ties, {text(money)}};
        } else {
            addPoints(1, rules::winPoints);
            money = g.dice_(rules::winMoney.range) + rules::winMoney.base;
            s.unbeaten = add32(s.unbeaten, 1);
            report.resultLine = {PhraseId::wins, {text(money)}};
        }
        g.addCash(money);
        entry.resultMoney = money;
    }

    // Fifteen rounds of 0..29 plus strength; a tied round goes to the visitors.
    void simulateMatch(int home, int away) {
        const std::int64_t shome = g.teamStrength(home);
        const std::int64_t saway = g.teamStrength(away);
        int homeRounds = 0;
        int awayRounds = 0;
        for (int round = 1; round <= 15; ++round) {
            const std::int64_t a = g.dice_(30);
            const std::int64_t b = g.dice_(30);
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
            const int home = s.pairHome[e];
            if (home != 1 && home != s.opponent) {
                simulateMatch(home, s.pairAway[e]);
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
                auto& pl = s.player[t][p];
                gain(pl.shooting, draw(static_cast<std::int64_t>(s.difficulty) + 10));
                gain(pl.tactics, draw(static_cast<std::int64_t>(s.difficulty) + 10));
                // The best marker is the last one; nothing lies beyond it.
                if (g.dice_(20) > 18 && pl.marker < markerKinds) {
                    ++pl.marker;
                }
            }
        }
    }

    void trainOne(std::int32_t& attribute, std::int32_t level, std::int32_t coach) {
        const std::int64_t n = 8LL * level + coach / 2;
        std::int64_t r = draw(n);
        if (s.orbOwned[orbLore] != 0) {
            r += g.dice_(7);
        }
        if (r > 55 && s.trainingPointPool > 1) {
            attribute = add32(attribute, 2);
            s.trainingPointPool -= 2;
        }
        if (r > 20 && s.trainingPointPool > 0) {
            attribute = add32(attribute, 1);
            s.trainingPointPool -= 1;
        }
    }

    void ownTrain() {
        for (int p = 1; p <= positions; ++p) {
            auto& pl = s.player[1][p];
            trainOne(pl.shooting, s.shootingLevel, s.coachShooting);
            trainOne(pl.tactics, s.tacticsLevel, s.coachTactics);
        }
    }

    // The rivals train, the pool orb fills the pool, then the club trains from it.
    void train() {
        rivalsTrain();
        if (s.orbOwned[orbTrainingPool] != 0) {
            s.trainingPointPool = add32(s.trainingPointPool, rules::orbPoolPoints);
        }
        ownTrain();
    }

    // The board as the match left it. The pool on screen is the one the last screen
    // refresh wrote, from before the week's training.
    OnScreen boardAfterMatch() {
        OnScreen board;
        board.ownScore = s.ownScore - g.ownBonus;
        board.oppScore = s.oppScore - g.oppBonus;
        board.trainingPointPool = s.trainingPointPool;
        g.ownBonus = 0;
        g.oppBonus = 0;
        return board;
    }

    // The result dialog's score line.
    void reportScores(WeekReport& report) {
        report.ownTeamName = s.yourTeamName;
        report.opponentTeamName = g.hasOpponent() ? s.teamNames[s.opponent] : "";
        report.ownScoreText = text(s.ownScore);
        report.opponentScoreText = text(s.oppScore);
        scoreOwnPairing(report);
    }

    void bookMoney(WeekReport& report) {
        const std::int64_t trainingCost = g.trainingCost();
        g.addCash(-trainingCost);
        entry.training = clamp32(trainingCost);
        report.trainingCostLine = text(trainingCost);

        if (s.sponsorBase > 0) {
            const std::int64_t donation =
                static_cast<std::int64_t>(s.sponsorBase) + g.dice_(s.sponsorBase / 5);
            g.addCash(donation);
            entry.sponsor = clamp32(donation);
            report.sponsorLine = {PhraseId::sponsorDonates, {s.sponsorName, text(donation)}};
        } else {
            report.sponsorLine = {};
        }

        if (s.peyoteLevel > 0) {
            g.addCash(s.peyoteIncome);
            entry.plantation = s.peyoteIncome;
            report.plantationLine = {PhraseId::plantationBrings, {text(s.peyoteIncome)}};
        } else {
            report.plantationLine = {};
        }
    }

    // True when the week's lab income was stolen, which spares the week the cash test.
    bool runLaboratory(WeekReport& report) {
        const std::int32_t t = draw(rules::breakInRoll(s.securityLevel));
        if (t > rules::breakInAbove && s.labLevel > 0) {
            report.labLine = {PhraseId::labBrokenInto, {}};
            entry.theft = true;
            return true;
        }
        if (s.labLevel > 0) {
            std::int64_t income = s.labIncome;
            income -= g.dice_(s.labIncome / 5);
            income += g.dice_(s.labIncome / 5);
            if (s.orbOwned[orbKravon] != 0) {
                income += (income / rules::kravonPer) * rules::kravonBonus;
            }
            g.addCash(income);
            entry.lab = clamp32(income);
            report.labLine = {PhraseId::labBrings, {text(clamp32(income))}};
        } else {
            report.labLine = {};
        }
        return false;
    }

    void reopenOffers() {
        s.playerSearchOpen = true;
        s.coachSearchOpen = true;
        s.playerCandidateWaiting = false;
        s.coachCandidateWaiting = false;
        s.optionsEnabled = false;
    }

    // Rivals who fell more than 20 behind the user's average are lifted to 10..19 below it.
    void rivalsCatchup() {
        std::int64_t sumShooting = 0;
        std::int64_t sumTactics = 0;
        for (int p = 1; p <= positions; ++p) {
            sumShooting += s.player[1][p].shooting;
            sumTactics += s.player[1][p].tactics;
        }
        const std::int64_t avgShooting = sumShooting / positions;
        const std::int64_t avgTactics = sumTactics / positions;
        for (int t = 2; t <= teams; ++t) {
            for (int p = 1; p <= positions; ++p) {
                auto& pl = s.player[t][p];
                if (pl.shooting + 20LL < avgShooting) {
                    pl.shooting = clamp32(avgShooting - g.dice_(10) - 10);
                }
                if (pl.tactics + 20LL < avgTactics) {
                    pl.tactics = clamp32(avgTactics - g.dice_(10) - 10);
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
        shown.cash = s.cash;
        shown.week = s.week;
        shown.season = s.season;
        return shown;
    };

    s.matchRunning = false;
    week.beginRecord();
    week.endBoosts();
    week.drawPrices();
    s.week = add32(s.week, 1);

    week.reportScores(report);
    week.drawOtherResults();

    // A season of n weeks holds n - 1 matches: the counter starts at 1 and is raised first.
    // A counter already past the end (a shorter season entered by hand) ends it too.
    if (s.week >= s.seasonLength) {
        closeSeason(report);
        if (report.season && report.season->relegated) {
            week.endRecord();
            return report;
        }
        // Its screen refresh has cleared the board for the rest of the week.
        board = report.behindSeasonEnd;
    }

    week.train();
    if (s.sponsorBase == 0) {
        s.sponsorAsked = 0; // the sponsors listen again every week until one signs
    }
    week.bookMoney(report);
    const bool stolen = week.runLaboratory(report);
    if (!stolen && s.cash < 0) {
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
    const std::int32_t shownWeek = s.week;

    season.rivalsCatchup();
    refreshPrices();
    sortTable();

    // The refresh has taken the finished match off the board and shown the pool.
    OnScreen& shown = report.behindSeasonEnd;
    shown = OnScreen{};
    shown.boardCleared = true;
    shown.trainingPointPool = s.trainingPointPool;
    shown.week = shownWeek;
    shown.season = s.season;

    out.finalPlace = rowOf(1);
    out.result = {PhraseId::seasonPlace, {text(s.season), text(out.finalPlace)}};
    s.week = 1;

    if (out.finalPlace >= rules::relegationPlace) {
        out.relegated = true;
        out.heading = {PhraseId::sadDay, {}};
        out.money = {PhraseId::playersAreSorry, {}};
        out.itsAllOver = {PhraseId::itsAllOver, {}};
        shown.cash = s.cash;
        record.addSeason({s.season, out.finalPlace, 0, true, s.trophies});
        return;
    }

    out.heading = {PhraseId::congratulations, {}};
    out.money = {};
    out.itsAllOver = {};
    if (out.finalPlace >= 1 && out.finalPlace <= rules::prizePlaces) {
        const auto& prize = rules::prizes[static_cast<std::size_t>(out.finalPlace)];
        s.trophies[out.finalPlace] = add32(s.trophies[out.finalPlace], 1);
        out.prize = dice_(prize.range) + prize.base;
        addCash(out.prize);
        out.money = {PhraseId::prizeMoney, {text(out.prize)}};
    }
    shown.cash = s.cash;
    record.addSeason({s.season, out.finalPlace, out.prize, false, s.trophies});

    s.season = add32(s.season, 1);
    for (int i = 1; i <= teams; ++i) {
        s.tablePoints[i] = 0;
    }
    sortTable();
}

} // namespace game
