#pragma once
// Tresults, the week's result dialog: the score, the money for it and the week's accounts.

#include "game.h"

#include <QDialog>

class QLabel;

class Tresults : public QDialog {
    Q_OBJECT
public:
    explicit Tresults(QWidget* parent = nullptr);

    // Writes the labels from the week's settlement; they keep their texts until the next.
    void fill(const game::WeekReport& week);

private:
    QLabel* ownteam = nullptr;
    QLabel* opponentname = nullptr;
    QLabel* ownscore = nullptr;
    QLabel* opponentscore = nullptr;
    QLabel* resultline = nullptr;
    QLabel* trainingcost = nullptr;
    // The week's incomes; a line with nothing to say is left out.
    QLabel* labline = nullptr;
    QLabel* peyoteline = nullptr;
    QLabel* sponsorline = nullptr;
};
