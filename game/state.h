#pragma once
// The one record of a running game. Tables are 1-based like the rules that use them:
// every array has one slot more than it needs and slot 0 stays unused, except for the
// marker tables, where kind 0 means "no marker".

#include "rules.h"

#include <array>
#include <cstdint>
#include <string>

namespace game {

constexpr int teams = 10;
constexpr int positions = 5;
constexpr int pairings = 5;
constexpr int markerKinds = 11;
constexpr int orbs = 6;
constexpr int sponsors = 4;
constexpr int trainingLevels = 3;
constexpr int playerPoolSize = 100;
constexpr int chemistPoolSize = 20;

// Artifact numbers, as the rules name them.
enum Orb : int {
    orbAccuracy = 1,
    orbWisdom = 2,
    orbLore = 3,
    orbChaos = 4,
    orbKravon = 5,
    orbTrainingPool = 6,
};

// One player: ten integer attributes, of which six carry meaning. Attributes 3, 4, 6 and 7
// are kept so that a swap or a hire moves exactly what the rules say it moves.
struct Player {
    std::int32_t shooting = 0;   // 1
    std::int32_t tactics = 0;    // 2
    std::int32_t spare3 = 0;     // 3
    std::int32_t spare4 = 0;     // 4
    std::int32_t marker = 0;     // 5: 0 none, 1..11
    std::int32_t spare6 = 0;     // 6
    std::int32_t spare7 = 0;     // 7
    std::int32_t tags = 0;       // 8
    std::int32_t flagsTaken = 0; // 9
    std::int32_t flagsHung = 0;  // 10

    friend bool operator==(const Player&, const Player&) = default;
};

// What a scouted player brings to a hire: attributes 1 to 5 of a player's record.
struct CandidatePlayer {
    std::int32_t shooting = 0;
    std::int32_t tactics = 0;
    std::int32_t spare3 = 0;
    std::int32_t spare4 = 0;
    std::int32_t marker = 0;

    friend bool operator==(const CandidatePlayer&, const CandidatePlayer&) = default;
};

// The eight kinds of action a minute can bring, as the commentary tells them; a minute's
// kind is kept from its first tick to its third.
enum class Action : std::int32_t {
    none = 0,
    ownSight = 1,   // the user's actor has an opponent in sight
    oppSight = 2,   // the opponent's actor has the user's actor in sight
    ownStalked = 3, // the user's actor is stalked
    oppStalked = 4, // the opponent's actor is stalked
    ownFlagRun = 5, // the user's actor runs for the opponent's flag
    oppFlagRun = 6, // the opponent's actor runs for the user's flag
    ownHang = 7,    // the user's flag carrier tries to hang the flag
    oppHang = 8,    // the opponent's flag carrier tries to hang the flag
};

template <typename T, int N> using Table = std::array<T, N + 1>;

// The trophy cabinet: how many seasons ended in each prize place, slot 0 unused.
using Trophies = Table<std::int32_t, rules::prizePlaces>;

struct GameState {
    // General and season
    std::int32_t cash = 0;
    std::int32_t week = 0;
    std::int32_t season = 0;
    std::int32_t seasonLength = 0;
    std::int32_t difficulty = 0;
    std::string yourTeamName;
    // The player has typed a name for the team: until then yourTeamName holds the rules' own
    // name for it, "Your team", which the window says in the player's language.
    bool teamNamed = false;
    Trophies trophies{};
    std::int32_t unbeaten = 0;

    // Teams, league and round
    Table<std::string, teams> teamNames{};
    Table<Table<std::string, positions>, teams> roster{};
    Table<Table<Player, positions>, teams> player{};
    Table<std::int32_t, teams> tableTeam{};
    Table<std::int32_t, teams> tablePoints{};
    Table<std::int32_t, pairings> pairHome{};
    Table<std::int32_t, pairings> pairAway{};
    std::int32_t ownPairing = 0;
    std::int32_t opponent = 0;

    // Name pools
    Table<std::string, playerPoolSize> playerPool{};
    Table<std::string, chemistPoolSize> chemistPool{};

    // Coach and training
    std::string coachName;
    std::int32_t coachShooting = 0;
    std::int32_t coachTactics = 0;
    Table<std::int32_t, trainingLevels> shootingPrice{};
    Table<std::int32_t, trainingLevels> tacticsPrice{};
    std::int32_t trainingPointPool = 0;
    std::int32_t trainingPointPrice = 0;
    // The standing training orders, 0 None .. 3 Advanced (the Training page's radio groups).
    std::int32_t shootingLevel = 0;
    std::int32_t tacticsLevel = 0;

    // Boosts and flag-run priority, per own position
    Table<std::int32_t, positions> boostPrice{};
    Table<std::int32_t, positions> boostShooting{};
    Table<std::int32_t, positions> boostTactics{};
    Table<std::int32_t, positions> flagPriorityShooting{};
    Table<std::int32_t, positions> flagPriorityTactics{};
    // The item chosen in each priority group: 0 high, 1 regular, 2 low.
    Table<std::int32_t, positions> flagPriorityItem{};

    // Gear
    std::array<std::string, markerKinds + 1> markerNames{};
    std::array<std::int32_t, markerKinds + 1> markerPrice{};
    Table<std::string, orbs> orbName{};
    Table<std::int32_t, orbs> orbPrice{};
    Table<std::uint8_t, orbs> orbOwned{};
    std::int32_t gearSlot = 0;
    std::int32_t sellPrice = 0;
    // Whether "Sell marker" and its price are on offer; only a select, a buy or a sale moves it.
    bool sellOpen = true;

    // Scouting
    std::string candidatePlayerName;
    // The player the scout found: the five attributes a hire hands over (the two spare ones
    // stay zero), his marker among them.
    CandidatePlayer candidatePlayer{};
    std::int32_t candidatePlayerPrice = 0;
    std::string candidateCoachName;
    std::int32_t candidateCoachShooting = 0;
    std::int32_t candidateCoachTactics = 0;
    std::int32_t candidateCoachPrice = 0;
    // What the week still offers: the searches, and a candidate waiting to be hired.
    bool playerSearchOpen = true;
    bool playerCandidateWaiting = false;
    bool coachSearchOpen = true;
    bool coachCandidateWaiting = false;

    // Laboratory and chemist
    std::int32_t labLevel = 0;
    std::int32_t securityLevel = 0;
    std::int32_t labIncome = 0;
    std::int32_t labCost = 0;
    std::int32_t securityCost = 0;
    std::string chemistName;
    std::int32_t chemistDegree = 0;
    std::int32_t chemistExperience = 0;
    std::int32_t chemistKnowledge = 0;
    std::int32_t candidateChemistIndex = 0;
    std::int32_t candidateChemistDegree = 0;
    std::int32_t candidateChemistExperience = 0;
    std::int32_t candidateChemistKnowledge = 0;
    std::int32_t candidateChemistPrice = 0;
    bool chemistCandidateWaiting = false;

    // Sponsors
    std::int32_t sponsor = 0;
    std::string sponsorName;
    Table<std::string, sponsors> sponsorNames{};
    Table<std::int32_t, sponsors> sponsorValue{};
    std::int32_t sponsorBase = 0;
    // 0 while all four sponsors may be asked; k once sponsor k has been asked (refused or
    // signed), until the offers open again.
    std::int32_t sponsorAsked = 0;

    // Peyote plantation
    std::int32_t peyoteLevel = 0;
    std::int32_t peyoteIncome = 0;
    std::int32_t peyoteCost = 0;

    // Options: difficulty and season length can be changed until the first match has ended.
    bool optionsEnabled = true;

    // Match in progress
    bool matchRunning = false;
    std::int32_t clock = 0;
    std::int32_t phase = 0;
    std::int32_t ownScore = 0;
    std::int32_t oppScore = 0;
    bool matchOver = false; // the tick's final whistle: a hung flag or a side's fifth tag
    std::int32_t ownCarrier = 0;
    std::int32_t oppCarrier = 0;
    Table<std::uint8_t, positions> ownTagged{};
    Table<std::uint8_t, positions> oppTagged{};
    Action actionType = Action::none;
    std::int32_t ownActor = 0;
    std::int32_t oppActor = 0;
    std::int32_t roll = 0;
    std::int32_t shootingEdge = 0;
    std::int32_t tacticsEdge = 0;

    friend bool operator==(const GameState&, const GameState&) = default;
};

} // namespace game
