#pragma once

#include "page.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QListWidget;
class QTextEdit;
class QPushButton;
class QRadioButton;

namespace ui {

class MatchClock;

// "Next game": the week's pairing on a scoreboard, the two squads with their players'
// states, the commentary and the log of the match so far, the game speed, the pause and
// the skip to the final whistle.
class NextGamePage : public Page {
    Q_OBJECT
public:
    // The page pauses the match on `clock` and sets its speed; the window runs it.
    NextGamePage(game::Game& rules, PageHost& pageHost, MatchClock& matchClock, QWidget* window);
    void paint() override;
    void refreshed() override;
    void behindDialog(const game::OnScreen& shown) override;
    void newGameStarted() override;
    void weekSettled() override;

    // The home side's place on the page, on the left; the away side's is beside it.
    static constexpr int leftX = 64;

    // Start Game accepted: clock and scores shown, the button hidden, the log emptied.
    void showMatchStart();
    // What ticks played in a row show, from their reports alone: each new commentary line
    // in its turn, then the board as the last one left it.
    void showTicks(const std::vector<game::TickReport>& ticks);
    // The match is over and its dialogs are closed, or a new game dropped it.
    void backToIdle();
    void clearScores();
    // Game speed back on Normal, as a new game wants it.
    void normalSpeed();

    // Start Game can be pressed now (the week's match is not under way).
    bool canStart() const;
    // Plays the rest of the running match at once (Game::skipToEnd) and settles the week as
    // the timer's last tick would; paused or not. Does nothing between matches.
    void skipMatch();
    // The commentary list takes the keyboard, and a screen reader reads its newest line,
    // with the minute and the score.
    void readCommentary();

signals:
    // Start Game pressed: the window starts the match.
    void startWanted();
    // Ticks a skip played in a row, for the window to show as it shows the clock's.
    void ticksPlayed(const std::vector<game::TickReport>& ticks);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The builders of the page's sections, in the order they are made (and tabbed through).
    QWidget* buildBoard();
    void buildPairing(QWidget* board);
    void buildKickoff(QWidget* board);
    QWidget* buildClockFace();
    QWidget* buildMatchClock(QWidget* face);
    QWidget* buildIdleClock(QWidget* face);
    QWidget* buildStartButton();
    QWidget* buildMatchButtons();
    QWidget* buildSpeed();
    QWidget* buildMatchCard();
    QWidget* buildMatchLog(QWidget* card);
    void followTheMatch();
    QWidget* buildCommentary();

    // The clock and the players' states as `board` has them; a score only where asked (its
    // label stays blank until its side first scores).
    void drawBoard(const game::MatchBoard& board, bool ownScore, bool oppScore);
    // A tick's new commentary line, if it brings one: told to readers, and logged.
    // True when it brought one.
    bool showLine(const game::TickReport& tick);
    // The match off the board, as a screen refresh between matches leaves it.
    void clearBoard();
    void placeSides(bool home);
    // The board as wide and high as its squads need, the sides where they stand.
    void fitBoard();
    void setSpeed(int ms);
    void showBoard(bool running);
    void pauseMatch(bool on);
    // The match buttons (pause and skip) show exactly while a match runs.
    void showMatchButtons(bool running);
    // A line of the match log: its minute, and its text in the player's language now.
    struct LoggedLine {
        int minute = 0;
        bool scored = false; // lines that scored stand out
        std::function<QString()> text;
    };
    // A new line at the bottom of the log.
    void logLine(LoggedLine entry);
    void writeLogLine(const LoggedLine& entry);
    // The log written again in the player's language, his place in it kept.
    void rewriteLog();
    // The pairing's two teams as the last refresh named them.
    void showPairing();
    // The players' states as the board last drew them.
    void showStates();
    // The states keep room for the longest one, in the player's language.
    void fitStates();
    // Everything the match has shown, said again after a language switch.
    void sayAgain();
    // The match card's title, by its English source.
    void setLogTitle(const char* source);
    // After the match's last tick: its final score, as the result counts it.
    void logFinalScore(const game::TickReport& last);
    void clearLog();

    MatchClock& clock;
    QLabel* homeTeamLabel = nullptr;
    QLabel* awayTeamLabel = nullptr;
    QPushButton* startButton = nullptr;
    QWidget* matchButtons = nullptr;
    QPushButton* pauseButton = nullptr;
    QPushButton* skipButton = nullptr;
    QFrame* clockPanel = nullptr;
    QFrame* ownScorePanel = nullptr;
    QFrame* oppScorePanel = nullptr;
    QFrame* ownSquad = nullptr;
    QFrame* oppSquad = nullptr;
    // Each side's width and the squads' height: the league's, or what a larger font needs.
    int sideWidth = 0;
    int squadHeight = 0;
    QWidget* boardArea = nullptr;
    QWidget* pairingBar = nullptr;
    bool homeOnLeft = true; // the own side stands on the left while the team plays at home
    QWidget* kickoff = nullptr;
    QWidget* idleClock = nullptr;
    QLabel* weekClock = nullptr;
    QLabel* pausedMark = nullptr;
    QLabel* minuteLabel = nullptr;
    QLabel* ownScoreLabel = nullptr;
    QLabel* oppScoreLabel = nullptr;
    QLabel* commentaryLine = nullptr;
    // Every commentary line of the match with its minute and the score; the newest is its
    // current item, which a screen reader speaks as it moves while the list has the focus.
    QListWidget* commentaryList = nullptr;
    QLabel* logTitle = nullptr;
    const char* logTitleSource = nullptr;
    // What the match has shown, kept to be said again in another language: the commentary's
    // line, the list's lines, the log's lines and the board's players' states.
    game::Phrase currentLine;
    std::vector<std::function<QString()>> listed;
    std::vector<LoggedLine> logged;
    game::MatchBoard shownBoard;
    std::string shownHome, shownAway;
    QWidget* matchHint = nullptr;
    QTextEdit* matchLog = nullptr;
    bool logFollows = true; // the log keeps its newest line in view
    QRadioButton* fastButton = nullptr;
    QRadioButton* normalButton = nullptr;
    QRadioButton* slowButton = nullptr;
    using Row = std::array<QLabel*, game::positions + 1>;
    Row ownNames{}, ownStates{}, oppNames{}, oppStates{};
    bool fittedToFaces = false; // the states and the commentary have their room
};

} // namespace ui
