#pragma once
// Game: the state of one run and every rule that changes it. The window calls one member
// per player action and paints what the state and the returned report say; no rule here
// writes a label or waits for a dialog.
//
// An action whose rules end in a screen refresh (a swap, a hire, any gear action but an
// orb, a new game, the end of a match) runs refresh() itself, at the point the rules put
// it, because each refresh draws new prices: a game played without a window sees exactly
// the prices a player would. The window then only paints.

#include "history.h"
#include "random.h"
#include "rules.h"
#include "state.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// What the end-of-season dialog says.
struct SeasonReport {
    std::int32_t finalplace = 0;
    std::int32_t prize = 0; // 0 for places 4..10
    bool relegated = false; // 9th or 10th: the run ends after the dialog
    std::string congrat;    // heading
    std::string result;     // "Your team ends 1 season in 3 place"
    std::string money;      // "You get $3107" or ""
    std::string label1;     // "It's all over" or ""
};

// What the main window's header, training pool and match board show at one moment of the
// week's settlement. The league writes those labels step by step and each of the week's
// dialogs comes at a step of its own, so each dialog is shown over the labels of its moment.
struct OnScreen {
    std::int32_t cash = 0;   // lblcash
    std::int32_t week = 0;   // weeknumber
    std::int32_t season = 0; // lblseason
    std::int32_t tppool = 0; // tpnumber, which only a screen refresh writes
    // The scores as the board last showed them: the 20 points for the fifth tag count in
    // the result dialog only.
    std::int32_t ownscore = 0;
    std::int32_t oppscore = 0;
    // The season end's screen refresh has taken the match off the board: clock and score
    // panels hidden, no time, both scores "0", no player states.
    bool boardcleared = false;
};

// Everything the settlement of one week has to tell, in the order the dialogs come:
// the season end (if the season ended), the game over (if the cash ran out), the result.
struct WeekReport {
    std::optional<SeasonReport> season;
    bool bankrupt = false;
    // What the window shows behind each dialog; filled when that dialog comes.
    OnScreen behindseasonend;
    OnScreen behindgameover; // the cash ran out (a relegation has only the season end's)
    OnScreen behindresult;
    std::string gameover1; // the game-over dialog's two lines
    std::string gameover2;

    // The result dialog
    std::string yourteam;
    std::string opponentteam;
    std::string yoscore;
    std::string opscore;
    std::string lblresult;
    std::string texpences;
    std::string sponsordonates;
    std::string cactus;
    std::string yourlab;

    // The run is over: relegated or bankrupt. No result dialog follows.
    bool gameover() const { return bankrupt || (season && season->relegated); }
};

// What one tick of the match timer changed on the Next game page.
struct TickReport {
    std::optional<std::string> line; // a new commentary line for action1
    bool ownscored = false;          // yscore must show ownscore again
    bool oppscored = false;          // oscore must show oppscore again
    bool ended = false;              // the match is over and the week has been settled
    WeekReport week;                 // filled when ended
};

// How an entry in the "Games per season" field was taken; `locked` once the first match of
// the game has ended.
enum class SeasonLengthEntry { invalid, offlimits, ok, locked };

// The answer to a sponsorship application.
struct ApplyReport {
    bool tookeffect = false; // false: too little cash or no offer open, nothing changed
    bool agreed = false;
    std::string text; // "<name> agrees" / "<name> is not convinced"
};

class Game {
public:
    // Runs the start-up set-up. An empty clock means the system clock.
    explicit Game(Clock clock = {});

    const TGameState& state() const { return s; }
    // Direct access for tests that arrange a position; the window never uses it.
    TGameState& mutablestate() { return s; }
    Random& dice() { return rnd; }

    // --- set-up and league -------------------------------------------------------------
    void newgame();
    void drawround();
    void sorttable();
    // The logic half of the screen refresh: new training-point and boost prices, the sale
    // price, the chemist candidate withdrawn, the opponent derived.
    void refresh();

    std::int32_t teamstrength(int t) const;
    std::string displayname(int t) const;
    // The team favoured to win pairing e, or 0 for "even chances".
    int favourite(int e) const;
    // The supporters' favourite position.
    int favouriteplayer() const;
    // The league-table row of team t.
    int rowof(int t) const;
    // The name of marker kind k ("" for no marker); a kind outside the shop's range has no
    // name, so a hand-set state shows an empty slot instead of reading past the table.
    std::string markername(std::int32_t k) const;
    // The round's opponent is known: between a new pairing and the refresh after it, and in a
    // hand-set state, there is none to show.
    bool hasopponent() const;

    // --- options -----------------------------------------------------------------------
    // Difficulty and games per season may change until the first match of a game has ended;
    // only the menu's New game opens them again.
    bool optionsopen() const;
    // The item of the difficulty in force, -1 for a level no item stands for.
    int difficultyitem() const;
    // Item 0..4 of the difficulty group; starts a new game. Refused (false, nothing changed,
    // nothing drawn) while the options are locked, or for an item the group does not have.
    bool setdifficultyitem(int item);
    SeasonLengthEntry enterseasonlength(std::string_view text);
    void setteamname(std::string name); // refreshes, so every display follows the typing
    // The menu's "New game": options usable again, then the reset.
    void menunewgame();

    // --- match -------------------------------------------------------------------------
    // Refused (false, nothing changed) while an own player has no marker.
    bool startmatch();
    // One tick of the match timer; the tick that ends the match settles the week.
    TickReport nextaction();
    // Abandons a running match without settling it (a new game during a match).
    void stopmatch();
    // Skip to the final whistle. From here until the match ends, every tick reseeds on the
    // second a Normal-speed match would have reached by then (the second it is now, plus
    // half a second a tick), so ticks played back to back still give each minute its own
    // draws. The clock itself is left alone: once the match is over, reseeds read it again.
    void skipmatch();
    // A skip is under way: the match runs and its remaining ticks are to be played at once.
    bool skipping() const { return skipfrom.has_value(); }
    // skipmatch(), then every remaining tick at once: the reports of the ticks in order,
    // the last one with the settled week.
    std::vector<TickReport> skiptoend();
    // The week's settlement, run by the tick that ends the match.
    WeekReport settlematch();
    // The season end; fills the report's season part.
    void closeseason(WeekReport& report);

    // --- tactics -----------------------------------------------------------------------
    void swappositions(int p); // p and p + 1, p = 1..4
    // Position p already has its deal for this match (or the next one); a second one waits
    // until the match is over.
    bool hasdeal(int p) const;
    bool deal(int p);
    void setflagpriority(int p, int item);

    // --- scouting ----------------------------------------------------------------------
    // The scout may still search this week (a player search closes after a hire for the
    // first position, a coach search after one search).
    bool playersearchopen() const;
    bool coachsearchopen() const;
    // A candidate the scout found is waiting for an answer.
    bool playeronoffer() const;
    bool coachonoffer() const;
    bool searchplayer();
    bool hireplayer(int p);
    bool searchcoach();
    bool hirecoach();

    // --- training ----------------------------------------------------------------------
    bool buytrainingpoints();
    void setshootinglevel(int level);
    void settacticslevel(int level);

    // --- gear --------------------------------------------------------------------------
    void selectgearslot(int p);
    bool buymarker(int k);
    bool sellmarker();
    void swapmarkers(int a); // a and a % 5 + 1: 1-2, 2-3, 3-4, 4-5, 5-1
    bool buyorb(int k);
    // Orb k is still in the shop: each one is sold once a game.
    bool orbforsale(int k) const;
    // The Sell offer stands: the last select, buy or sale opened it. Selling also needs a
    // marker that is worth something.
    bool sellopen() const;

    // --- finances ----------------------------------------------------------------------
    bool labupgrade();
    bool securityupgrade();
    bool searchchemist();
    bool hirechemist();
    ApplyReport applysponsor(int k);
    bool dumpsponsor(int k);
    bool upgradepeyote();
    // The last search's chemist may still be hired: only until the next screen refresh.
    bool chemistonoffer() const;
    // Sponsor k may be asked now: nobody has signed, and nobody has been asked since the
    // offers last opened.
    bool mayapply(int k) const;
    // Sponsor k is the one who signed, so he is the one who can be dumped.
    bool maydump(int k) const;
    // The sponsor whose answer stands, signed or refused, until the offers open again; 0
    // while all four may be asked.
    int askedsponsor() const;

    // The laboratory's expected weekly income for the current chemist and level.
    std::int32_t labincomerule() const;
    // The same for the present chemist at another level.
    std::int32_t labincomeat(std::int32_t lablevel) const;
    // What the two chosen training levels cost after every match.
    std::int32_t trainingcost() const;
    // The least and the most sponsor k pays after a match.
    struct Range {
        std::int32_t lowest;
        std::int32_t highest;
    };
    Range donationrange(int k) const;

    // --- the run's record --------------------------------------------------------------
    // Every settled week and finished season since the last new game.
    const History& history() const { return record; }

private:
    void setup();
    void drawchemist();
    void drawcoachandtraining();
    void drawtrainingprices();
    void setupteams();
    void addcash(std::int64_t amount);

    // The match and the settlement keep their inner steps in their own files.
    friend struct MatchPlay;
    friend struct Settlement;

    // Ends a skip, if one is under way: reseeds read the clock again.
    void endskip();

    TGameState s;
    Random rnd;
    // The points the fifth tag of a side added in the tick being played: on the score,
    // never on the board. The settlement of that same tick takes them.
    std::int32_t ownbonus = 0;
    std::int32_t oppbonus = 0;
    // A skip under way: the second it began and the ticks played since.
    std::optional<std::int64_t> skipfrom;
    std::int64_t skipticks = 0;
    History record;
};

} // namespace game
