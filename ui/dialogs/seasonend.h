#pragma once
// SeasonEndDialog, the season's end: the final place and, for the top three, the prize.

#include "game.h"

#include <QDialog>

class QLabel;
class QPushButton;

class SeasonEndDialog : public QDialog {
    Q_OBJECT
public:
    explicit SeasonEndDialog(QWidget* parent = nullptr);

    // The season's lines, in the player's language also after a switch; a relegation ends
    // the run, and the box then offers the run's season history.
    void fill(const game::SeasonReport& season);

signals:
    void historyWanted();

private:
    void showReport();

    game::SeasonReport report; // the season the lines tell (empty phrases until filled)
    QLabel* headline = nullptr;
    QLabel* placing = nullptr;
    QLabel* prize = nullptr;
    QLabel* farewell = nullptr; // "It's all over" after a relegation
    QPushButton* history = nullptr;
};
