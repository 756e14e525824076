#pragma once
// Game: the state of one run and every rule that changes it. The window calls one member
// per player action and repaints by the report it returns: an ActionReport for an action,
// a TickReport for a tick of the match timer. No rule here writes a label or waits for a
// dialog, and the window never has to read back what an action or a tick changed.
//
// An action whose rules end in a screen refresh (a swap, a hire, any gear action but an
// orb, a new game, the end of a match) runs refreshPrices() itself, at the point the rules put
// it, because each refresh draws new prices: a game played without a window sees exactly
// the prices a player would. Its report says so, and the window then only paints.

#include "history.h"
#include "phrase.h"
#include "random.h"
#include "rules.h"
#include "state.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A team's name as the window shows it, and where it came from: the rules' own name ("Your
// team", until the player names the team) is said in the player's language; a name the
// player typed, and every rival's, is shown as it is, whatever it reads.
struct TeamName {
    std::string text;
    bool rulesOwn = false;

    friend bool operator==(const TeamName&, const TeamName&) = default;
};

// What the end-of-season dialog says.
struct SeasonReport {
    std::int32_t finalPlace = 0;
    std::int32_t prize = 0; // 0 for places 4..10
    bool relegated = false; // 9th or 10th: the run ends after the dialog
    Phrase heading;
    Phrase result;     // "Your team ends 1 season in 3 place"
    Phrase money;      // "You get $3107", or empty
    Phrase itsAllOver; // "It's all over", or empty
};

// What the main window's header, training pool and match board show at one moment of the
// week's settlement. The screen follows the settlement step by step and each of the week's
// dialogs comes at a step of its own, so each dialog is shown over what its moment showed.
struct OnScreen {
    // The header
    std::int32_t cash = 0;
    std::int32_t week = 0;
    std::int32_t season = 0;
    // The training page's pool, as the last screen refresh showed it: the week's training
    // changes the pool, not the figure shown.
    std::int32_t trainingPointPool = 0;
    // The scores as the board last showed them, the last tick's board's: the 20 points for
    // the fifth tag count in the result dialog only.
    std::int32_t ownScore = 0;
    std::int32_t oppScore = 0;
    // The season end's screen refresh has taken the match off the board: clock and score
    // panels hidden, no time, both scores "0", no player states.
    bool boardCleared = false;

    friend bool operator==(const OnScreen&, const OnScreen&) = default;
};

// Everything the settlement of one week has to tell, in the order the dialogs come:
// the season end (if the season ended), the game over (if the cash ran out), the result.
struct WeekReport {
    std::optional<SeasonReport> season;
    bool bankrupt = false;
    // What the window shows behind each dialog; filled when that dialog comes.
    OnScreen behindSeasonEnd;
    OnScreen behindGameOver; // the cash ran out (a relegation has only the season end's)
    OnScreen behindResult;
    Phrase gameOverHeading; // the game-over dialog's two lines
    Phrase gameOverText;

    // The result dialog
    TeamName ownTeamName;
    TeamName opponentTeamName;
    // The final score, a fifth tag's points included.
    std::int32_t ownScore = 0;
    std::int32_t opponentScore = 0;
    Phrase resultLine;
    std::int32_t trainingCost = 0; // the week's training bill in dollars
    // The week's incomes; an empty one has nothing to say this week.
    Phrase sponsorLine;
    Phrase plantationLine;
    Phrase labLine;

    // The run is over: relegated or bankrupt. No result dialog follows.
    bool gameOver() const { return bankrupt || (season && season->relegated); }
};

// The match board of the Next game page at one moment of a match: the clock, the scores
// and the players' states.
struct MatchBoard {
    std::int32_t minute = 0; // the minute the clock shows
    std::int32_t phase = 0;  // the tick of the minute, 1..3 (0 until the match's first tick)
    // The scores as the board shows them: the 20 points for a side's fifth tag count in the
    // result dialog only, never here.
    std::int32_t ownScore = 0;
    std::int32_t oppScore = 0;
    // The position that carries the other side's flag, 0 for nobody.
    std::int32_t ownCarrier = 0;
    std::int32_t oppCarrier = 0;
    Table<bool, positions> ownTagged{};
    Table<bool, positions> oppTagged{};

    friend bool operator==(const MatchBoard&, const MatchBoard&) = default;
};

// What one tick of the match timer shows on the Next game page: everything the window
// draws for it, so that it never reads the match back from the state.
struct TickReport {
    MatchBoard board; // the board after the tick
    // A new commentary line, if the tick has one; an empty phrase blanks the line shown.
    std::optional<Phrase> line;
    // The side's score moved in this tick. A side's score is shown blank from the kick-off
    // until it first scores, then as the board's score.
    bool ownScored = false;
    bool oppScored = false;
    bool ended = false; // the match is over and the week has been settled
    WeekReport week;    // filled when ended
};

// Why the rules turned a player's action down. A refused action changes nothing, draws
// nothing and needs no repaint.
enum class Refusal : std::uint8_t {
    none,           // not refused: the action took effect
    noSuchChoice,   // a position, kind, item or level the game does not have
    tooLittleCash,  // the report's price is more than its cash
    matchRunning,   // the week's match is already under way
    noMarker,       // an own player has no marker, so the match cannot start
    markerInSlot,   // the selected player has a marker: never a trade-in, it is sold first
    saleClosed,     // the Sell offer is closed until the next select or buy
    nothingToSell,  // the selected player's marker is worth nothing, or he has none
    orbOwned,       // each orb is sold once a game
    dealMade,       // the position has its deal until the next match is over
    searchClosed,   // the scout's search is used up for the week
    noCandidate,    // nobody the search found is waiting to be hired
    sponsorSigned,  // a sponsor has signed, so no other may be asked
    sponsorAsked,   // a sponsor has been asked since the offers last opened
    notYourSponsor, // only the sponsor who signed can be dumped
    optionsLocked,  // difficulty and season length are settled once a match has ended
    notANumber,     // the games per season typed are no whole number
    offLimits,      // the games per season typed are outside the rules' range
};

// What a player's action did, for the window's one repaint: refused and why (with the
// numbers a message about it needs), or taken, and then whether the rules ran a screen
// refresh (new prices drawn) or only changed values.
struct ActionReport {
    Refusal refusal = Refusal::none;
    std::int32_t price = 0; // tooLittleCash: what the action costs
    std::int32_t cash = 0;  // tooLittleCash: what the club has
    bool refreshed = false; // taken with a screen refresh: the window refreshes the screen
    bool newGame = false;   // taken, and a new game set up: the window's own reset follows

    bool tookEffect() const { return refusal == Refusal::none; }
    explicit operator bool() const { return tookEffect(); }

    static ActionReport refused(Refusal why) { return {why, 0, 0, false, false}; }
    static ActionReport shortOfCash(std::int32_t price, std::int32_t cash) {
        return {Refusal::tooLittleCash, price, cash, false, false};
    }
    static ActionReport changedValues() { return {}; }
    static ActionReport refreshedScreen() { return {Refusal::none, 0, 0, true, false}; }
};

// The answer to a sponsorship application; refused (too little cash, no offer open), the
// sponsor has not been asked.
struct ApplyReport : ActionReport {
    bool agreed = false;
    Phrase text; // "<name> agrees" / "<name> is not convinced"
};

class Game {
public:
    // Runs the start-up set-up. An empty clock means the system clock.
    explicit Game(Clock clock = {});

    const GameState& state() const { return state_; }

    // --- set-up and league -------------------------------------------------------------
    void newGame();
    void drawRound();
    void sortTable();
    // The logic half of the screen refresh: new training-point and boost prices, the sale
    // price, the chemist candidate withdrawn, the opponent derived.
    void refreshPrices();

    std::int32_t teamStrength(int t) const;
    // The name team t is shown by: the player's own for team 1.
    TeamName displayName(int t) const;
    // The team favoured to win pairing e, or 0 for "even chances".
    int favourite(int e) const;
    // The supporters' favourite position.
    int favouritePlayer() const;
    // The league-table row of team t.
    int rowOf(int t) const;
    // The name of marker kind k ("" for no marker); a kind outside the shop's range has no
    // name, so a hand-set state shows an empty slot instead of reading past the table.
    std::string markerName(std::int32_t k) const;
    // The round's opponent is known: between a new pairing and the refresh after it, and in a
    // hand-set state, there is none to show.
    bool hasOpponent() const;

    // --- the player's actions ----------------------------------------------------------
    // Each one below checks its own permission and reports what it did (ActionReport): a
    // refused one changes nothing and draws nothing.

    // --- options -----------------------------------------------------------------------
    // Difficulty and games per season may change until the first match of a game has ended;
    // only the menu's New game opens them again.
    bool optionsOpen() const;
    // The item of the difficulty in force, -1 for a level no item stands for.
    int difficultyItem() const;
    // Item 0..4 of the difficulty group; starts a new game. Refused while the options are
    // locked, or for an item the group does not have.
    ActionReport setDifficultyItem(int item);
    // The "Games per season" field: a whole number within the rules' range, while the
    // options are open.
    ActionReport enterSeasonLength(std::string_view text);
    ActionReport setTeamName(std::string name); // refreshes, so every display follows the typing
    // The menu's "New game": options usable again, then the reset.
    ActionReport menuNewGame();

    // --- match -------------------------------------------------------------------------
    // Refused while an own player has no marker, or while the match runs already.
    ActionReport startMatch();
    // One tick of the match timer; the tick that ends the match settles the week.
    TickReport tick();
    // The board as it stands now, as a screen refresh between two ticks shows it.
    MatchBoard board() const;
    // Abandons a running match without settling it (a new game during a match).
    void stopMatch();
    // Skip to the final whistle. From here until the match ends, every tick reseeds on the
    // second a Normal-speed match would have reached by then (the second it is now, plus
    // half a second a tick), so ticks played back to back still give each minute its own
    // draws. The clock itself is left alone: once the match is over, reseeds read it again.
    void skipMatch();
    // A skip is under way: the match runs and its remaining ticks are to be played at once.
    bool skipping() const { return skipFrom.has_value(); }
    // skipMatch(), then every remaining tick at once: the reports of the ticks in order,
    // the last one with the settled week. The window's skip is this call.
    std::vector<TickReport> skipToEnd();
    // The week's settlement, run by the tick that ends the match.
    WeekReport settleMatch();
    // The season end; fills the report's season part.
    void closeSeason(WeekReport& report);

    // --- tactics -----------------------------------------------------------------------
    ActionReport swapPositions(int p); // p and p + 1, p = 1..4
    // Position p already has its deal for this match (or the next one); a second one waits
    // until the match is over.
    bool hasDeal(int p) const;
    ActionReport deal(int p);
    ActionReport setFlagPriority(int p, int item); // item 0 high, 1 regular, 2 low

    // --- scouting ----------------------------------------------------------------------
    // The scout may still search this week (a player search closes after a hire for the
    // first position, a coach search after one search).
    bool playerSearchOpen() const;
    bool coachSearchOpen() const;
    // A candidate the scout found is waiting for an answer.
    bool playerOnOffer() const;
    bool coachOnOffer() const;
    ActionReport searchPlayer();
    ActionReport hirePlayer(int p);
    ActionReport searchCoach();
    ActionReport hireCoach();

    // --- training ----------------------------------------------------------------------
    ActionReport buyTrainingPoints();
    ActionReport setShootingLevel(int level);
    ActionReport setTacticsLevel(int level);

    // --- gear --------------------------------------------------------------------------
    ActionReport selectGearSlot(int p);
    ActionReport buyMarker(int k);
    ActionReport sellMarker();
    ActionReport swapMarkers(int a); // a and a % 5 + 1: 1-2, 2-3, 3-4, 4-5, 5-1
    ActionReport buyOrb(int k);
    // Orb k is still in the shop: each one is sold once a game.
    bool orbForSale(int k) const;
    // How many of the orbs the club owns.
    int orbsOwned() const;
    // The Sell offer stands: the last select, buy or sale opened it. Selling also needs a
    // marker that is worth something.
    bool sellOpen() const;

    // --- finances ----------------------------------------------------------------------
    ActionReport upgradeLab();
    ActionReport upgradeSecurity();
    ActionReport searchChemist();
    ActionReport hireChemist();
    ApplyReport applyForSponsor(int k);
    ActionReport dumpSponsor(int k);
    ActionReport upgradePlantation();
    // The last search's chemist may still be hired: only until the next screen refresh.
    bool chemistOnOffer() const;
    // Sponsor k may be asked now: nobody has signed, and nobody has been asked since the
    // offers last opened.
    bool mayApply(int k) const;
    // Sponsor k is the one who signed, so he is the one who can be dumped.
    bool mayDump(int k) const;
    // The sponsor whose answer stands, signed or refused, until the offers open again; 0
    // while all four may be asked.
    int askedSponsor() const;

    // The laboratory's expected weekly income for the current chemist and level.
    std::int32_t expectedLabIncome() const;
    // The same for the present chemist at another level.
    std::int32_t labIncomeAt(std::int32_t labLevel) const;
    // What the two chosen training levels cost after every match.
    std::int32_t trainingCost() const;
    // What the next week's accounts will charge, by kind, for the orders in force now. The
    // two training orders are all a week charges: the laboratory, its security and the
    // plantation are paid for once, when they are upgraded, and nobody draws wages.
    struct Bills {
        std::int32_t shootingTraining = 0;
        std::int32_t tacticsTraining = 0;
        std::int32_t total() const;
    };
    Bills nextWeekBills() const;
    // The next week's bills are more than the cash: a week that brings no income (a loss
    // paid nothing, no sponsor, plantation or laboratory) ends the run.
    bool billsOutrunCash() const;
    // The least and the most sponsor k pays after a match.
    struct Range {
        std::int32_t lowest;
        std::int32_t highest;
    };
    Range donationRange(int k) const;

    // --- the run's record --------------------------------------------------------------
    // Every settled week and finished season since the last new game.
    const History& history() const { return record; }

private:
    void setup();
    void startClub(std::int32_t peyoteCost);
    void drawChemist();
    void drawCoachAndTraining();
    void drawTrainingPrices();
    void setUpTeams();
    void addCash(std::int64_t amount);

    // The match and the settlement keep their inner steps in their own files.
    friend struct MatchPlay;
    friend struct Settlement;
    // The testing library's way to the state and the dice, to arrange a position by hand;
    // the game itself never hands them out.
    friend struct GameTestAccess;
    // A career file's way to the dice, and to put an opened game in place whole.
    friend struct CareerAccess;

    // Ends a skip, if one is under way: reseeds read the clock again.
    void endSkip();

    GameState state_;
    Random dice_;
    // The points the fifth tag of a side added in the tick being played: on the score,
    // never on the board. The settlement of that same tick takes them.
    std::int32_t ownBonus = 0;
    std::int32_t oppBonus = 0;
    // A skip under way: the second it began and the ticks played since.
    std::optional<std::int64_t> skipFrom;
    std::int64_t skipTicks = 0;
    History record;
};

} // namespace game
