#pragma once

#include "page.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ui {

// "Next game": the week's pairing, the live match board with the commentary, the two
// squads with their players' states, and the game speed.
class NextGamePage : public Page {
    Q_OBJECT
public:
    explicit NextGamePage(TForm1& form);
    void paint() override {}
    void refreshed() override;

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

private:
    void showstatuses();
    void placesides(bool home);
    void setspeed(int ms);

    QLabel* hometeam = nullptr;
    QLabel* awayteam = nullptr;
    QPushButton* Start = nullptr;
    QFrame* Panel39 = nullptr;
    QFrame* Panel40 = nullptr;
    QFrame* Panel41 = nullptr;
    QFrame* Panel18 = nullptr;
    QFrame* Panel19 = nullptr;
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
