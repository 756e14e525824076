#pragma once
// The match board of the Next game page: the week's pairing, the two squads with their
// players' states, the scores, and beside them the clock face with the match minute.

#include "game.h"

#include <QWidget>
#include <array>
#include <string>

class QFrame;
class QLabel;

namespace ui {

class Scoreboard : public QWidget {
    Q_OBJECT
public:
    explicit Scoreboard(QWidget* page);

    // The clock face beside the board, a section of the page of its own: the match minute
    // and the mark of a pause while a match runs, the week of the next match between them.
    QWidget* buildClockFace(QWidget* page);

    // The pairing's two teams.
    void showPairing(game::TeamName home, game::TeamName away);
    // The own side on the left while it plays at home, else on the right.
    void placeSides(bool ownAtHome);
    // The player at position `p` of each side; an empty name where there is no opponent.
    void showNames(int p, const QString& own, const QString& opponent);
    // The clock, the scores and the players' states as `board` has them; a score only where
    // asked (its label stays blank until its side first scores).
    void draw(const game::MatchBoard& board, bool ownScore, bool oppScore);
    // The match off the board, as a screen refresh between matches leaves it.
    void clear();
    // A running match's board, or the kick-off's row and the week's clock between matches.
    void showRunning(bool running);
    // Start Game accepted: both scores blank, the clock on the first minute.
    void showKickoff();
    void clearScores();
    void showPaused(bool paused);
    // The week of the next match on the idle clock.
    void showWeek(std::int32_t week);
    // Everything the board shows, said again after a language switch.
    void sayAgain();
    // The states keep room for the longest one, in the player's language; the board widens
    // with them where they need it.
    void fitStates();

private:
    void buildPairing();
    void buildKickoff();
    QWidget* buildMatchClock(QWidget* face);
    QWidget* buildIdleClock(QWidget* face);
    // The board as wide and high as its squads need, the sides where they stand.
    void fitBoard();
    // The pairing's two teams as the last refresh named them.
    void showTeams();
    // The players' states as the board last drew them.
    void showStates();

    QLabel* homeTeamLabel = nullptr;
    QLabel* awayTeamLabel = nullptr;
    QFrame* clockPanel = nullptr;
    QFrame* ownScorePanel = nullptr;
    QFrame* oppScorePanel = nullptr;
    QFrame* ownSquad = nullptr;
    QFrame* oppSquad = nullptr;
    // Each side's width and the squads' height: the default, or what a larger font needs.
    int sideWidth = 0;
    int squadHeight = 0;
    QWidget* pairingBar = nullptr;
    bool homeOnLeft = true; // the own side stands on the left while the team plays at home
    QWidget* kickoff = nullptr;
    QWidget* idleClock = nullptr;
    QLabel* weekClock = nullptr;
    QLabel* pausedMark = nullptr;
    QLabel* minuteLabel = nullptr;
    QLabel* ownScoreLabel = nullptr;
    QLabel* oppScoreLabel = nullptr;
    // What the board has shown, kept to be said again in another language.
    game::MatchBoard shownBoard;
    game::TeamName shownHome, shownAway;
    using Row = std::array<QLabel*, game::positions + 1>;
    Row ownNames{}, ownStates{}, oppNames{}, oppStates{};
};

} // namespace ui
