#pragma once
// The next week's bills beside the cash, and the warning when they would end the run: a card
// under the Finances page's sub-pages, and the sentences the Next game page shows too.

#include "game.h"

#include <QCoreApplication>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace ui {

class BudgetCard {
    Q_DECLARE_TR_FUNCTIONS(ui::BudgetCard)
public:
    // The card, built inside `parent`, which owns it; where the page lays it out, so that
    // the card takes its place in the tab order there.
    QFrame* build(QWidget* parent);
    void paint(const game::Game& game);

    // The next week's bills beside the cash, in a sentence: "Next week's bills: $480
    // (shooting training $230, tactics training $250); you have $463."
    static QString billsText(const game::Game& game);
    // The warning that the next week's bills would take the cash below $0 before any
    // income, "" while the cash covers them.
    static QString billsWarning(const game::Game& game);

private:
    QLabel* nextBills = nullptr;
    QLabel* billsAlarm = nullptr;
};

} // namespace ui
