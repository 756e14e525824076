#pragma once
// ResultDialog, the week's result dialog: the score, the money for it and the week's accounts.

#include "game.h"

#include <QDialog>

class QFrame;
class QHBoxLayout;
class QLabel;

class ResultDialog : public QDialog {
    Q_OBJECT
public:
    explicit ResultDialog(QWidget* parent = nullptr);

    // Writes the labels from the week's settlement; they keep their texts until the next,
    // and say them again in the new language when the player switches.
    void fill(const game::WeekReport& week);
    void setVisible(bool visible) override;

private:
    QFrame* buildScoreBoard();
    QHBoxLayout* buildScenes();
    QFrame* buildCosts();
    QFrame* buildIncome();
    void showReport();

    game::WeekReport report; // the week the labels show
    bool filled = false;
    bool namesMeasured = false;

    QLabel* ownTeam = nullptr;
    QLabel* opponentName = nullptr;
    QLabel* ownScore = nullptr;
    QLabel* opponentScore = nullptr;
    QLabel* resultLine = nullptr;
    QLabel* trainingCost = nullptr;
    // The week's incomes; a line with nothing to say is left out.
    QLabel* labLine = nullptr;
    QLabel* peyoteLine = nullptr;
    QLabel* sponsorLine = nullptr;
};
