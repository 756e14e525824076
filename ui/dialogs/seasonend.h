#pragma once
// The end of a season: the final place and, for the top three, the prize.

#include "game.h"

#include <QDialog>

class QLabel;

class Tendseason : public QDialog {
    Q_OBJECT
public:
    explicit Tendseason(QWidget* parent = nullptr);

    void fill(const game::SeasonReport& season);

    QLabel* congrat = nullptr;
    QLabel* result = nullptr;
    QLabel* money = nullptr;
    QLabel* Label1 = nullptr;
};
