#pragma once
// The week's result: the score, the money for it and the week's accounts.

#include "game.h"

#include <QDialog>

class QLabel;

class Tresults : public QDialog {
    Q_OBJECT
public:
    explicit Tresults(QWidget* parent = nullptr);

    // Writes the labels from the week's settlement; they keep their texts until the next.
    void fill(const game::WeekReport& week);

    QLabel* yourteam = nullptr;
    QLabel* opponentteam = nullptr;
    QLabel* yoscore = nullptr;
    QLabel* opscore = nullptr;
    QLabel* lblresult = nullptr;
    QLabel* texpences = nullptr;
    QLabel* yourlab = nullptr;
    QLabel* cactus = nullptr;
    QLabel* sponsordonates = nullptr;
};
