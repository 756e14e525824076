#pragma once
// Game: the state of one run and every rule that changes it. The window calls one member
// per player action and paints what the state and the returned report say; no rule here
// writes a label or waits for a dialog.
//
// An action whose rules end in a screen refresh (a swap, a hire, any gear action but an
// orb, a new game, the end of a match) runs refresh() itself, at the point the rules put
// it, because each refresh draws new prices: a game played without a window sees exactly
// the prices a player would. The window then only paints.

#include "random.h"
#include "state.h"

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

// Everything the settlement of one week has to tell, in the order the dialogs come:
// the season end (if the season ended), the game over (if the cash ran out), the result.
struct WeekReport {
    std::optional<SeasonReport> season;
    bool bankrupt = false;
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

// The match timer's interval at each game speed, in milliseconds.
inline constexpr std::int32_t fastinterval = 300;
inline constexpr std::int32_t normalinterval = 500;
inline constexpr std::int32_t slowinterval = 800;
// A match is fifteen minutes of three ticks at most.
inline constexpr std::int32_t matchminutes = 15;
inline constexpr std::int32_t ticksperminute = 3;

// How an entry in the "Games per season" field was taken.
enum class SeasonLengthEntry { invalid, offlimits, ok };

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
    // Item 0..4 of the difficulty group; starts a new game.
    void setdifficultyitem(int item);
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
    bool deal(int p);
    void setflagpriority(int p, int item);

    // --- scouting ----------------------------------------------------------------------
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

    // --- finances ----------------------------------------------------------------------
    bool labupgrade();
    bool securityupgrade();
    bool searchchemist();
    bool hirechemist();
    ApplyReport applysponsor(int k);
    bool dumpsponsor(int k);
    bool upgradepeyote();

    // The laboratory's expected weekly income for the current chemist and level.
    std::int32_t labincomerule() const;
    // What the two chosen training levels cost after every match.
    std::int32_t trainingcost() const;
    // The least and the most sponsor k pays after a match.
    struct Range {
        std::int32_t lowest;
        std::int32_t highest;
    };
    Range donationrange(int k) const;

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
    // A skip under way: the second it began and the ticks played since.
    std::optional<std::int64_t> skipfrom;
    std::int64_t skipticks = 0;
};

} // namespace game
