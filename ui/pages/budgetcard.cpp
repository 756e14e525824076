#include "budgetcard.h"

#include "reader.h"
#include "style.h"
#include "translation.h"
#include "widgets.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui {

QFrame* BudgetCard::build(QWidget* parent) {
    // Two lines at most, under the sub-pages: the page keeps its height at the default size.
    auto* card = panel(parent, u"budgetcard"_s);
    auto* cl = panelColumn(card, 2);
    nextBills = valueLabel(card, u"nextbills"_s, {});
    nextBills->setWordWrap(true);
    cl->addWidget(nextBills);
    billsAlarm = valueLabel(card, u"billswarning"_s, {});
    billsAlarm->setWordWrap(true);
    scaleFont(billsAlarm, 1.0, true);
    setForeground(billsAlarm, style::danger);
    billsAlarm->hide();
    cl->addWidget(billsAlarm);
    translateTexts(card, [this] {
        nextBills->setAccessibleName(tr("Next week's bills"));
        billsAlarm->setAccessibleName(tr("Warning"));
    });
    return card;
}

void BudgetCard::paint(const game::Game& game) {
    setTextAndTellReaders(nextBills, billsText(game));
    // Shown before it is written, so a reader hears it come.
    const QString warning = billsWarning(game);
    billsAlarm->setVisible(!warning.isEmpty());
    setTextAndTellReaders(billsAlarm, warning);
}

QString BudgetCard::billsText(const game::Game& game) {
    const game::Game::Bills bills = game.nextWeekBills();
    const QString cash = money(game.state().cash);
    if (bills.total() == 0) {
        //: %1 is the cash the club has ("$2000")
        return tr("Next week's bills: $0, no training is ordered; you have %1.").arg(cash);
    }
    //: %1 is the week's whole bill ("$480"), %2 and %3 its two parts, %4 the cash ("$463")
    return tr("Next week's bills: %1 (shooting training %2, tactics training %3); you have %4.")
        .arg(money(bills.total()), money(bills.shootingTraining), money(bills.tacticsTraining),
             cash);
}

QString BudgetCard::billsWarning(const game::Game& game) {
    if (!game.billsOutrunCash()) {
        return {};
    }
    //: %1 is the next week's bills ("$480"), %2 the cash the club has ("$463")
    return tr("Next week's bills are %1; you have %2. A week without income ends the game.")
        .arg(money(game.nextWeekBills().total()), money(game.state().cash));
}

} // namespace ui
