// The weekly pairing, the league table and the logic half of the screen refresh.

#include "arith.h"
#include "game.h"
#include "rules.h"
#include "tables.h"

#include <array>

namespace game {

void Game::drawround() {
    std::array<bool, teams + 1> placed{};
    s.ownmatch = 0;
    s.opponent = 0;
    for (int e = 1; e <= pairings; ++e) {
        int h = 0;
        int a = 0;
        // Draw until both teams are free and different: every arrangement of the ten teams
        // into five ordered matches is then equally likely.
        do {
            do {
                h = rnd(teams) + 1;
            } while (placed[h]);
            do {
                a = rnd(teams) + 1;
            } while (placed[a]);
        } while (h == a);
        s.pairhome[e] = h;
        s.pairaway[e] = a;
        if (h == 1 || a == 1) {
            s.ownmatch = e;
        }
        placed[h] = placed[a] = true;
    }
    refresh();
}

void Game::sorttable() {
    // Exchange sort that never swaps equal neighbours: ties keep the previous standing.
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int i = 1; i < teams; ++i) {
            if (s.tablepoints[i] < s.tablepoints[i + 1]) {
                std::swap(s.tablepoints[i], s.tablepoints[i + 1]);
                std::swap(s.tableteam[i], s.tableteam[i + 1]);
                exchanged = true;
            }
        }
    }
}

int Game::rowof(int t) const {
    for (int i = 1; i <= teams; ++i) {
        if (s.tableteam[i] == t) {
            return i;
        }
    }
    return 0;
}

std::int32_t Game::teamstrength(int t) const {
    std::int64_t sum = 0;
    for (int p = 1; p <= positions; ++p) {
        sum += static_cast<std::int64_t>(s.player[t][p].shooting) + s.player[t][p].tactics;
    }
    return clamp32(sum);
}

std::string Game::displayname(int t) const {
    return t == 1 ? s.yourteamname : s.teamnames[t];
}

int Game::favourite(int e) const {
    const auto sh = teamstrength(s.pairhome[e]);
    const auto sa = teamstrength(s.pairaway[e]);
    if (sh > sa) {
        return s.pairhome[e];
    }
    if (sa > sh) {
        return s.pairaway[e];
    }
    return 0;
}

int Game::favouriteplayer() const {
    // Tags count once, flags taken and hung twice; of equal top scores the lowest
    // position wins, which is where a stable descending sort leaves it.
    auto score = [this](int p) {
        const auto& pl = s.player[1][p];
        return static_cast<std::int64_t>(pl.tags) + 2LL * pl.flagstaken + 2LL * pl.flagshung;
    };
    int best = 1;
    for (int p = 2; p <= positions; ++p) {
        if (score(p) > score(best)) {
            best = p;
        }
    }
    return best;
}

void Game::refresh() {
    // Ten training points: two thirds of the coach's values, less a random part, times 3.5.
    // Kept in integers: a floating 2/3 would come out one short on sums divisible by 3.
    const std::int64_t tpbase =
        (2LL * (static_cast<std::int64_t>(s.coachshooting) + s.coachtactics)) / 3;
    const std::int64_t r = rnd(clamp32(tpbase / 4));
    s.tpprice = clamp32((7 * (tpbase - r)) / 2);

    // A chemist candidate is only on offer until the next refresh.
    s.chemistcandidate = false;

    for (int p = 1; p <= positions; ++p) {
        const std::int64_t sum =
            static_cast<std::int64_t>(s.player[1][p].shooting) + s.player[1][p].tactics;
        s.boostprice[p] = clamp32(((7 + 2 * rnd(3)) * sum) / 2);
    }

    const int m = s.player[1][s.gearslot].marker;
    s.sellprice = m >= 1 && m <= markerkinds ? rules::saleprice(s.markerprice[m]) : 0;

    if (s.ownmatch >= 1 && s.ownmatch <= pairings) {
        s.opponent = s.pairhome[s.ownmatch] == 1 ? s.pairaway[s.ownmatch] : s.pairhome[s.ownmatch];
    }
}

bool Game::hasopponent() const {
    return s.opponent >= 1 && s.opponent <= teams;
}

std::string Game::markername(std::int32_t k) const {
    if (k < 0 || k > markerkinds) {
        return {};
    }
    return s.markernames[static_cast<std::size_t>(k)];
}

} // namespace game
