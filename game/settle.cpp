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
    TGameState& s;

    explicit Settlement(Game& game) : g(game), s(game.s) {}

    // The week as the run's record keeps it, filled as the steps book it.
    WeekRecord entry;

    void beginrecord() {
        entry.season = s.season;
        entry.week = s.week;
        entry.opponent = s.opponent;
        entry.home = s.ownmatch >= 1 && s.ownmatch <= pairings && s.pairhome[s.ownmatch] == 1;
        entry.ownscore = s.ownscore;
        entry.oppscore = s.oppscore;
        entry.result = s.ownscore > s.oppscore    ? Outcome::win
                       : s.ownscore == s.oppscore ? Outcome::tie
                                                  : Outcome::loss;
        entry.points = entry.result == Outcome::win   ? rules::winpoints
                       : entry.result == Outcome::tie ? rules::tiepoints
                                                      : 0;
    }

    // The team's row once the table is sorted: the sort is stable, so it is one below the
    // teams with more points and those level with it that stand above it now. Worked out
    // without sorting, so a week that ends the run leaves the table as it was.
    std::int32_t placeaftersort() const {
        const int row = g.rowof(1);
        if (row < 1) {
            return 0;
        }
        std::int32_t place = 1;
        for (int i = 1; i <= teams; ++i) {
            if (s.tablepoints[i] > s.tablepoints[row] ||
                (i < row && s.tablepoints[i] == s.tablepoints[row])) {
                ++place;
            }
        }
        return place;
    }

    void endrecord() {
        entry.cash = s.cash;
        entry.place = placeaftersort();
        g.record.addweek(entry);
    }

    std::int32_t draw(std::int64_t n) { return g.rnd(clamp32(n)); }

    // Points belong to the row that holds the team.
    void addpoints(int team, std::int32_t points) {
        const int row = g.rowof(team);
        if (row >= 1) {
            s.tablepoints[row] = add32(s.tablepoints[row], points);
        }
    }

    void endboosts() {
        for (int p = 1; p <= positions; ++p) {
            s.boostshoot[p] = 0;
            s.boosttactics[p] = 0;
        }
    }

    void drawprices() {
        for (int k = 1; k <= markerkinds; ++k) {
            const auto& rule = tables::weeklymarkerprices[k];
            s.markerprice[k] = g.rnd(rule.range) + rule.base;
        }
        for (int k = 1; k <= orbs; ++k) {
            const auto& rule = tables::orbprices[k];
            s.orbprice[k] = g.rnd(rule.range) + rule.base;
        }
    }

    void scoreownmatch(WeekReport& report) {
        std::int32_t money = 0;
        if (s.oppscore > s.ownscore) {
            addpoints(s.opponent, rules::winpoints);
            money = g.rnd(rules::lossmoney.range) + rules::lossmoney.base;
            s.unbeaten = 0;
            report.lblresult = "Your team loses the game and gets " + text(money) + "$ for it";
        } else if (s.oppscore == s.ownscore) {
            addpoints(s.opponent, rules::tiepoints);
            addpoints(1, rules::tiepoints);
            money = g.rnd(rules::tiemoney.range) + rules::tiemoney.base;
            s.unbeaten = add32(s.unbeaten, 1);
            report.lblresult = "Your team ties the game and gets " + text(money) + "$ for it";
        } else {
            addpoints(1, rules::winpoints);
            money = g.rnd(rules::winmoney.range) + rules::winmoney.base;
            s.unbeaten = add32(s.unbeaten, 1);
            report.lblresult = "Your team wins the game and gets $" + text(money) + " for it";
        }
        g.addcash(money);
        entry.resultmoney = money;
    }

    // Fifteen rounds of 0..29 plus strength; a tied round goes to the visitors.
    void simulatematch(int home, int away) {
        const std::int64_t shome = g.teamstrength(home);
        const std::int64_t saway = g.teamstrength(away);
        int homerounds = 0;
        int awayrounds = 0;
        for (int round = 1; round <= 15; ++round) {
            const std::int64_t a = g.rnd(30);
            const std::int64_t b = g.rnd(30);
            if (a + shome > b + saway) {
                ++homerounds;
            } else {
                ++awayrounds;
            }
        }
        addpoints(homerounds > awayrounds ? home : away, 3);
    }

    void drawotherresults() {
        for (int e = 1; e <= pairings; ++e) {
            const int home = s.pairhome[e];
            if (home != 1 && home != s.opponent) {
                simulatematch(home, s.pairaway[e]);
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

    void rivalstrain() {
        for (int t = 2; t <= teams; ++t) {
            for (int p = 1; p <= positions; ++p) {
                auto& pl = s.player[t][p];
                gain(pl.shooting, draw(static_cast<std::int64_t>(s.difficulty) + 10));
                gain(pl.tactics, draw(static_cast<std::int64_t>(s.difficulty) + 10));
                // The best marker is the last one; nothing lies beyond it.
                if (g.rnd(20) > 18 && pl.marker < markerkinds) {
                    ++pl.marker;
                }
            }
        }
    }

    void trainone(std::int32_t& attribute, std::int32_t level, std::int32_t coach) {
        const std::int64_t n = 8LL * level + coach / 2;
        std::int64_t r = draw(n);
        if (s.orbowned[orblore] != 0) {
            r += g.rnd(7);
        }
        if (r > 55 && s.tppool > 1) {
            attribute = add32(attribute, 2);
            s.tppool -= 2;
        }
        if (r > 20 && s.tppool > 0) {
            attribute = add32(attribute, 1);
            s.tppool -= 1;
        }
    }

    void owntrain() {
        for (int p = 1; p <= positions; ++p) {
            auto& pl = s.player[1][p];
            trainone(pl.shooting, s.shootinglevel, s.coachshooting);
            trainone(pl.tactics, s.tacticslevel, s.coachtactics);
        }
    }

    void bookmoney(WeekReport& report) {
        const std::int64_t trainingcost = g.trainingcost();
        g.addcash(-trainingcost);
        entry.training = clamp32(trainingcost);
        report.texpences = text(trainingcost);

        if (s.sponsorbase > 0) {
            const std::int64_t donation =
                static_cast<std::int64_t>(s.sponsorbase) + g.rnd(s.sponsorbase / 5);
            g.addcash(donation);
            entry.sponsor = clamp32(donation);
            report.sponsordonates = s.sponsorname + " donates: $" + text(donation);
        } else {
            report.sponsordonates.clear();
        }

        if (s.peyotelevel > 0) {
            g.addcash(s.peyoteincome);
            entry.plantation = s.peyoteincome;
            report.cactus = "Peyote cactus production brings $" + text(s.peyoteincome);
        } else {
            report.cactus.clear();
        }
    }

    // True when the week's lab income was stolen, which spares the week the cash test.
    bool lab(WeekReport& report) {
        const std::int32_t t = draw(rules::breakinroll(s.securitylevel));
        if (t > rules::breakinabove && s.lablevel > 0) {
            report.yourlab = "Some dude broke into the lab and stole Kravon.";
            entry.theft = true;
            return true;
        }
        if (s.lablevel > 0) {
            std::int64_t income = s.labincome;
            income -= g.rnd(s.labincome / 5);
            income += g.rnd(s.labincome / 5);
            if (s.orbowned[orbkravon] != 0) {
                income += (income / rules::kravonper) * rules::kravonbonus;
            }
            g.addcash(income);
            entry.lab = clamp32(income);
            report.yourlab = "Kravon lab brings $" + text(clamp32(income));
        } else {
            report.yourlab.clear();
        }
        return false;
    }

    void reopenoffers() {
        s.playersearchopen = true;
        s.coachsearchopen = true;
        s.playercandidate = false;
        s.coachcandidate = false;
        s.optionsenabled = false;
    }

    // Rivals who fell more than 20 behind the user's average are lifted to 10..19 below it.
    void rivalscatchup() {
        std::int64_t sumshooting = 0;
        std::int64_t sumtactics = 0;
        for (int p = 1; p <= positions; ++p) {
            sumshooting += s.player[1][p].shooting;
            sumtactics += s.player[1][p].tactics;
        }
        const std::int64_t avgshooting = sumshooting / positions;
        const std::int64_t avgtactics = sumtactics / positions;
        for (int t = 2; t <= teams; ++t) {
            for (int p = 1; p <= positions; ++p) {
                auto& pl = s.player[t][p];
                if (pl.shooting + 20LL < avgshooting) {
                    pl.shooting = clamp32(avgshooting - g.rnd(10) - 10);
                }
                if (pl.tactics + 20LL < avgtactics) {
                    pl.tactics = clamp32(avgtactics - g.rnd(10) - 10);
                }
            }
        }
    }
};

WeekReport Game::settlematch() {
    WeekReport report;
    Settlement week(*this);

    // The board as the match left it. The pool on screen is the one the last screen
    // refresh wrote, from before the week's training.
    OnScreen board;
    board.ownscore = s.ownscore - ownbonus;
    board.oppscore = s.oppscore - oppbonus;
    board.tppool = s.tppool;
    ownbonus = 0;
    oppbonus = 0;
    // The header follows every change of cash, week and season as it is booked.
    const auto now = [this, &board] {
        OnScreen shown = board;
        shown.cash = s.cash;
        shown.week = s.week;
        shown.season = s.season;
        return shown;
    };

    s.matchrunning = false;
    week.beginrecord();
    week.endboosts();
    week.drawprices();
    s.week = add32(s.week, 1);

    report.yourteam = s.yourteamname;
    report.opponentteam = hasopponent() ? s.teamnames[s.opponent] : "";
    report.yoscore = text(s.ownscore);
    report.opscore = text(s.oppscore);
    week.scoreownmatch(report);
    week.drawotherresults();

    // A season of n weeks holds n - 1 matches: the counter starts at 1 and is raised first.
    // A counter already past the end (a shorter season entered by hand) ends it too.
    if (s.week >= s.seasonlength) {
        closeseason(report);
        if (report.season && report.season->relegated) {
            week.endrecord();
            return report;
        }
        // Its screen refresh has cleared the board for the rest of the week.
        board = report.behindseasonend;
    }

    week.rivalstrain();
    if (s.orbowned[orbtrainingpool] != 0) {
        s.tppool = add32(s.tppool, rules::orbpoolpoints);
    }
    week.owntrain();
    if (s.sponsorbase == 0) {
        s.sponsorasked = 0; // the sponsors listen again every week until one signs
    }
    week.bookmoney(report);
    const bool stolen = week.lab(report);
    if (!stolen && s.cash < 0) {
        report.bankrupt = true;
        report.gameover1 = "You got no more cash to manage the team.";
        report.gameover2 = "It sucks, but the game is over!";
        report.behindgameover = now();
        week.endrecord();
        return report;
    }

    week.reopenoffers();
    // The result dialog comes before the table is sorted, the next round drawn and the
    // screen refreshed.
    report.behindresult = now();
    sorttable();
    drawround();
    refresh();
    week.endrecord();
    return report;
}

void Game::closeseason(WeekReport& report) {
    Settlement season(*this);
    SeasonReport& out = report.season.emplace();
    // The header keeps the week the settlement has just shown until the season is over.
    const std::int32_t shownweek = s.week;

    season.rivalscatchup();
    refresh();
    sorttable();

    // The refresh has taken the finished match off the board and shown the pool.
    OnScreen& shown = report.behindseasonend;
    shown = OnScreen{};
    shown.boardcleared = true;
    shown.tppool = s.tppool;
    shown.week = shownweek;
    shown.season = s.season;

    out.finalplace = rowof(1);
    out.result =
        "Your team ends " + text(s.season) + " season in " + text(out.finalplace) + " place";
    s.week = 1;

    if (out.finalplace >= rules::relegationplace) {
        out.relegated = true;
        out.congrat = "A sad day for your team";
        out.money = "Your players are sorry they couldn't make it in paintball";
        out.label1 = "It's all over";
        shown.cash = s.cash;
        record.addseason({s.season, out.finalplace, 0, true, s.trophies});
        return;
    }

    out.congrat = "Congratulations !!!";
    out.money.clear();
    out.label1.clear();
    if (out.finalplace >= 1 && out.finalplace <= rules::prizeplaces) {
        const auto& prize = rules::prizes[static_cast<std::size_t>(out.finalplace)];
        s.trophies[out.finalplace] = add32(s.trophies[out.finalplace], 1);
        out.prize = rnd(prize.range) + prize.base;
        addcash(out.prize);
        out.money = "You get $" + text(out.prize);
    }
    shown.cash = s.cash;
    record.addseason({s.season, out.finalplace, out.prize, false, s.trophies});

    s.season = add32(s.season, 1);
    for (int i = 1; i <= teams; ++i) {
        s.tablepoints[i] = 0;
    }
    sorttable();
}

} // namespace game
