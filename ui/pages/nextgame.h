#pragma once

#include "page.h"

#include <array>

class QFrame;
class QLabel;
class QTextEdit;
class QPushButton;
class QRadioButton;

namespace ui {

// "Next game": the week's pairing on a scoreboard, the two squads with their players'
// states, the commentary and the log of the match so far, the game speed, the pause and
// the skip to the final whistle.
class NextGamePage : public Page {
    Q_OBJECT
public:
    explicit NextGamePage(TForm1& window);
    void paint() override;
    void refreshed() override;
    void behinddialog(const game::OnScreen& shown) override;
    void newgamestarted() override;
    void weeksettled() override;

    // The horizontal places of the two sides: the home side on the left.
    static constexpr int leftx = 64;
    static constexpr int rightx = 318;

    // Start Game accepted: clock and scores shown, the button hidden, the log emptied.
    void showmatchstart();
    // What one tick changed.
    void showtick(const game::TickReport& tick);
    // The match is over and its dialogs are closed, or a new game dropped it.
    void backtoidle();
    void clearscores();
    // Game speed back on Normal, as a new game wants it.
    void normalspeed();

    // Start Game can be pressed now (the week's match is not under way).
    bool canstart() const;
    // Plays the rest of the running match at once and settles the week as the timer's
    // last tick would; paused or not. Does nothing between matches.
    void skipClick();

private:
    void showstatuses();
    // The match off the board, as a screen refresh between matches leaves it.
    void clearboard();
    void placesides(bool home);
    void setspeed(int ms);
    void showboard(bool running);
    void pauseClick(bool on);
    // The match buttons (pause and skip) show exactly while a match runs.
    void showmatchbuttons(bool running);
    // A new line at the bottom of the log; lines that scored stand out.
    void logline(int minute, const QString& line, bool scored);
    void clearlog();

    QLabel* hometeamlabel = nullptr;
    QLabel* awayteamlabel = nullptr;
    QPushButton* startbutton = nullptr;
    QWidget* matchbuttons = nullptr;
    QPushButton* pausebutton = nullptr;
    QPushButton* skipbutton = nullptr;
    QFrame* clockpanel = nullptr;
    QFrame* ownscorepanel = nullptr;
    QFrame* oppscorepanel = nullptr;
    QFrame* ownsquad = nullptr;
    QFrame* oppsquad = nullptr;
    QWidget* kickoff = nullptr;
    QWidget* idleclock = nullptr;
    QLabel* weekclock = nullptr;
    QLabel* pausedmark = nullptr;
    QLabel* minutelabel = nullptr;
    QLabel* ownscorelabel = nullptr;
    QLabel* oppscorelabel = nullptr;
    QLabel* commentaryline = nullptr;
    QLabel* logtitle = nullptr;
    QWidget* matchhint = nullptr;
    QTextEdit* matchlog = nullptr;
    bool logfollows = true; // the log keeps its newest line in view
    QRadioButton* fastbutton = nullptr;
    QRadioButton* normalbutton = nullptr;
    QRadioButton* slowbutton = nullptr;
    using Row = std::array<QLabel*, game::positions + 1>;
    Row ownnames{}, ownstates{}, oppnames{}, oppstates{};
};

} // namespace ui
