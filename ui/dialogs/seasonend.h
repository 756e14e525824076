#pragma once
// SeasonEndDialog, the season's end: the final place and, for the top three, the prize.

#include "game.h"

#include <QDialog>

class QLabel;

class SeasonEndDialog : public QDialog {
    Q_OBJECT
public:
    explicit SeasonEndDialog(QWidget* parent = nullptr);

    void fill(const game::SeasonReport& season);

private:
    QLabel* headline = nullptr;
    QLabel* placing = nullptr;
    QLabel* prize = nullptr;
    QLabel* farewell = nullptr; // "It's all over" after a relegation
};
