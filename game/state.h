#pragma once
// The one record of a running game. Tables are 1-based like the rules that use them:
// every array has one slot more than it needs and slot 0 stays unused, except for the
// marker tables, where kind 0 means "no marker".

#include <array>
#include <cstdint>
#include <string>

namespace game {

constexpr int teams = 10;
constexpr int positions = 5;
constexpr int pairings = 5;
constexpr int markerkinds = 11;
constexpr int orbs = 6;
constexpr int sponsors = 4;
constexpr int traininglevels = 3;
constexpr int playerpoolsize = 100;
constexpr int chemistpoolsize = 20;

// Artifact numbers, as the rules name them.
enum Orb : int {
    orbaccuracy = 1,
    orbwisdom = 2,
    orblore = 3,
    orbchaos = 4,
    orbkravon = 5,
    orbtrainingpool = 6,
};

// One player: ten integer attributes, of which six carry meaning. Attributes 3, 4, 6 and 7
// are kept so that a swap or a hire moves exactly what the rules say it moves.
struct TPlayerRec {
    std::int32_t shooting = 0;   // 1
    std::int32_t tactics = 0;    // 2
    std::int32_t attr3 = 0;      // 3
    std::int32_t attr4 = 0;      // 4
    std::int32_t marker = 0;     // 5: 0 none, 1..11
    std::int32_t attr6 = 0;      // 6
    std::int32_t attr7 = 0;      // 7
    std::int32_t tags = 0;       // 8
    std::int32_t flagstaken = 0; // 9
    std::int32_t flagshung = 0;  // 10

    friend bool operator==(const TPlayerRec&, const TPlayerRec&) = default;
};

template <typename T, int N> using Table = std::array<T, N + 1>;

struct TGameState {
    // General and season
    std::int32_t cash = 0;
    std::int32_t week = 0;
    std::int32_t season = 0;
    std::int32_t seasonlength = 0;
    std::int32_t difficulty = 0;
    std::string yourteamname;
    Table<std::int32_t, 3> trophies{};
    std::int32_t unbeaten = 0;

    // Teams, league and round
    Table<std::string, teams> teamnames{};
    Table<Table<std::string, positions>, teams> roster{};
    Table<Table<TPlayerRec, positions>, teams> player{};
    Table<std::int32_t, teams> tableteam{};
    Table<std::int32_t, teams> tablepoints{};
    Table<std::int32_t, pairings> pairhome{};
    Table<std::int32_t, pairings> pairaway{};
    std::int32_t ownmatch = 0;
    std::int32_t opponent = 0;

    // Name pools
    Table<std::string, playerpoolsize> playerpool{};
    Table<std::string, chemistpoolsize> chemistpool{};

    // Coach and training
    std::string coachname;
    std::int32_t coachshooting = 0;
    std::int32_t coachtactics = 0;
    Table<std::int32_t, traininglevels> shootprice{};
    Table<std::int32_t, traininglevels> tacticsprice{};
    std::int32_t tppool = 0;
    std::int32_t tpprice = 0;
    // The standing training orders, 0 None .. 3 Advanced (the Training page's radio groups).
    std::int32_t shootinglevel = 0;
    std::int32_t tacticslevel = 0;

    // Boosts and flag-run priority, per own position
    Table<std::int32_t, positions> boostprice{};
    Table<std::int32_t, positions> boostshoot{};
    Table<std::int32_t, positions> boosttactics{};
    Table<std::int32_t, positions> flagprioshoot{};
    Table<std::int32_t, positions> flagpriotactics{};
    // The item chosen in each priority group: 0 high, 1 regular, 2 low.
    Table<std::int32_t, positions> flagprioitem{};

    // Gear
    std::array<std::string, markerkinds + 1> markernames{};
    std::array<std::int32_t, markerkinds + 1> markerprice{};
    Table<std::string, orbs> orbname{};
    Table<std::int32_t, orbs> orbprice{};
    Table<std::uint8_t, orbs> orbowned{};
    std::int32_t gearslot = 0;
    std::int32_t sellprice = 0;
    // Whether "Sell marker" and its price are on offer; only a select, a buy or a sale moves it.
    bool sellopen = true;

    // Scouting
    std::string scoutname;
    Table<std::int32_t, 5> scout{};
    std::int32_t scoutprice = 0;
    std::string scoutcoachname;
    std::int32_t scoutcoachshooting = 0;
    std::int32_t scoutcoachtactics = 0;
    std::int32_t scoutcoachprice = 0;
    // What the week still offers: the searches, and a candidate waiting to be hired.
    bool playersearchopen = true;
    bool playercandidate = false;
    bool coachsearchopen = true;
    bool coachcandidate = false;

    // Laboratory and chemist
    std::int32_t lablevel = 0;
    std::int32_t securitylevel = 0;
    std::int32_t labincome = 0;
    std::int32_t labcost = 0;
    std::int32_t securitycost = 0;
    std::string chemistname;
    std::int32_t chemistdegree = 0;
    std::int32_t chemistexp = 0;
    std::int32_t chemistknowledge = 0;
    std::int32_t candidatechemist = 0;
    std::int32_t candidatedegree = 0;
    std::int32_t candidateexp = 0;
    std::int32_t candidateknowledge = 0;
    std::int32_t candidateprice = 0;
    bool chemistcandidate = false;

    // Sponsors
    std::int32_t sponsor = 0;
    std::string sponsorname;
    Table<std::string, sponsors> sponsornames{};
    Table<std::int32_t, sponsors> sponsorvalue{};
    std::int32_t sponsorbase = 0;
    // 0 while all four sponsors may be asked; k once sponsor k has been asked (refused or
    // signed), until the offers open again.
    std::int32_t sponsorasked = 0;

    // Peyote plantation
    std::int32_t peyotelevel = 0;
    std::int32_t peyoteincome = 0;
    std::int32_t peyotecost = 0;

    // Options: difficulty and season length can be changed until the first match has ended.
    bool optionsenabled = true;

    // Match in progress
    bool matchrunning = false;
    std::int32_t clock = 0;
    std::int32_t phase = 0;
    std::int32_t ownscore = 0;
    std::int32_t oppscore = 0;
    std::int32_t matchover = 0;
    std::int32_t owncarrier = 0;
    std::int32_t oppcarrier = 0;
    Table<std::uint8_t, positions> owntagged{};
    Table<std::uint8_t, positions> opptagged{};
    std::int32_t actiontype = 0;
    std::int32_t ownactor = 0;
    std::int32_t oppactor = 0;
    std::int32_t roll = 0;
    std::int32_t shootedge = 0;
    std::int32_t tacticsedge = 0;
};

} // namespace game
