#pragma once

#include "page.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ui {

// "Next game": the week's pairing on a scoreboard, the two squads with their players'
// states, the commentary, the game speed and the pause.
class NextGamePage : public Page {
    Q_OBJECT
public:
    explicit NextGamePage(TForm1& window);
    void paint() override;
    void refreshed() override;
    void behinddialog(const game::OnScreen& shown) override;

    // The horizontal places of the two sides: the home side on the left.
    static constexpr int leftx = 64;
    static constexpr int rightx = 318;

    // Start Game accepted: clock and scores shown, the button hidden.
    void showmatchstart();
    // What one tick changed.
    void showtick(const game::TickReport& tick);
    // The match is over and its dialogs are closed, or a new game dropped it.
    void backtoidle();
    void clearscores();
    // Game speed back on Normal, as a new game wants it.
    void normalspeed();

    // The player has paused the running match: the clock stands still until he goes on.
    bool paused() const;
    // Start Game can be pressed now (the week's match is not under way).
    bool canstart() const;
    QPushButton* startbutton() const { return Start; }

private:
    void showstatuses();
    // The match off the board, as a screen refresh between matches leaves it.
    void clearboard();
    void placesides(bool home);
    void setspeed(int ms);
    void showboard(bool running);
    void pauseClick(bool on);

    QLabel* hometeam = nullptr;
    QLabel* awayteam = nullptr;
    QPushButton* Start = nullptr;
    QPushButton* pause = nullptr;
    QFrame* Panel39 = nullptr;
    QFrame* Panel40 = nullptr;
    QFrame* Panel41 = nullptr;
    QFrame* Panel18 = nullptr;
    QFrame* Panel19 = nullptr;
    QWidget* kickoff = nullptr;
    QWidget* idleclock = nullptr;
    QLabel* weekclock = nullptr;
    QLabel* pausedmark = nullptr;
    QLabel* lbltime = nullptr;
    QLabel* yscore = nullptr;
    QLabel* oscore = nullptr;
    QLabel* action1 = nullptr;
    QRadioButton* fastaction = nullptr;
    QRadioButton* normalaction = nullptr;
    QRadioButton* slowaction = nullptr;
    using Row = std::array<QLabel*, game::positions + 1>;
    Row yourplayer{}, ystatus{}, opponent{}, ostatus{};
};

} // namespace ui
