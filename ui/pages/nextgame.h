#pragma once

#include "matchlog.h"
#include "page.h"

#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;

namespace ui {

class MatchClock;
class MatchVoice;
class Scoreboard;
class SpeedControls;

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

    // Start Game accepted: clock and scores shown, the button hidden (the keyboard on Pause
    // if it was on the button), the log emptied.
    void showMatchStart();
    // What ticks played in a row show, from their reports alone: each new commentary line
    // in its turn, then the board as the last one left it. One tick is the clock's, and
    // screen readers hear it as it comes; many are a skip's, heard as one: the final whistle.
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
    // The log takes the keyboard with its caret on the newest line, which a screen reader
    // reads; asked again there, the line is said again. Before the first line of a match,
    // Start Game or Pause takes the keyboard instead.
    void readCommentary();

signals:
    // Start Game pressed: the window starts the match.
    void startWanted();
    // Ticks a skip played in a row, for the window to show as it shows the clock's.
    void ticksPlayed(const std::vector<game::TickReport>& ticks);

private:
    // The builders of the page's sections, in the order they are made (and tabbed through).
    QWidget* buildStartButton();
    QWidget* buildMatchButtons();
    QWidget* buildMatchCard();
    QWidget* buildCommentary();

    // A tick's new commentary line, if it brings one: shown, logged, and told to readers
    // when `heard`.
    void showLine(const game::TickReport& tick, bool heard);
    void pauseMatch(bool on);
    // The match buttons (pause and skip) show exactly while a match runs.
    void showMatchButtons(bool running);
    // A new line at the bottom of the log, which takes the hint's place.
    void logLine(MatchLog::Line line);
    // Everything the match has shown, said again after a language switch.
    void sayAgain();
    // The match card's title, by its English source.
    void setLogTitle(const char* source);
    // After the match's last tick: its final score, as the result counts it.
    void logFinalScore(const game::TickReport& last);
    void clearLog();

    MatchClock& clock;
    Scoreboard* board = nullptr;
    SpeedControls* speed = nullptr;
    QPushButton* startButton = nullptr;
    QWidget* matchButtons = nullptr;
    QPushButton* pauseButton = nullptr;
    QPushButton* skipButton = nullptr;
    QLabel* billsLine = nullptr; // the next week's bills, or the warning, before a match
    QLabel* commentaryLine = nullptr;
    QLabel* logTitle = nullptr;
    const char* logTitleSource = nullptr;
    // The commentary's line, kept to be said again in another language.
    game::Phrase currentLine;
    // What screen readers hear of the match, whichever page is in front.
    MatchVoice* voice = nullptr;
    // How far the match has run by its clock, for the readers' pace; a pause stops it.
    std::int64_t matchMs = 0;
    QWidget* matchHint = nullptr;
    MatchLog* matchLog = nullptr;
};

} // namespace ui
