#include "result.h"

#include "pictures.h"
#include "style.h"
#include "widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <array>

using namespace ui;

namespace {

// An income line of the week: shown with its text, or left out of the dialog (and out of
// what a screen reader walks through) when that income has nothing to say this week.
void showIncome(QLabel* line, const std::string& text) {
    setTextAndTellReaders(line, toQString(text));
    line->setVisible(!text.empty());
}

} // namespace

ResultDialog::ResultDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("Tresults");
    applyDialogLook(this, {610, 405}, QString());
    setAccessibleName("Match result");

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 12, 16, 12);
    lay->setSpacing(8);
    lay->addWidget(buildScoreBoard());
    lay->addLayout(buildScenes());

    auto* accounts = new QHBoxLayout;
    accounts->setSpacing(12);
    accounts->addWidget(buildCosts(), 1);
    accounts->addWidget(buildIncome(), 2);
    lay->addLayout(accounts);
    lay->addStretch(1);

    lay->addLayout(ui::okRow(this, "OK", false));
}

QFrame* ResultDialog::buildScoreBoard() {
    // The score line: our team, the two scores, the opponent.
    auto* board = ui::panel(this, "Panel1", true);
    auto* bl = new QGridLayout(board);
    bl->setContentsMargins(12, 8, 12, 8);
    ownTeam = elideLabel(board, "yourteam", 120);
    ownTeam->setAccessibleName("Your team");
    opponentName = elideLabel(board, "opponentteam", 120);
    opponentName->setAccessibleName("Opponent");
    ownScore = valueLabel(board, "yoscore", "Your score");
    opponentScore = valueLabel(board, "opscore", "Opponent's score");
    auto* dash = joiner(board, ":"); // the two scores are heard by their own names
    for (QLabel* l : {ownTeam, opponentName, ownScore, opponentScore, dash}) {
        scaleFont(l, 1.4, true);
    }
    roomForTeamNames(ownTeam);
    roomForTeamNames(opponentName);
    ownTeam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    opponentName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ownScore->setAlignment(Qt::AlignCenter);
    opponentScore->setAlignment(Qt::AlignCenter);
    ownScore->setMinimumWidth(48);
    opponentScore->setMinimumWidth(48);
    bl->addWidget(ownTeam, 0, 0);
    bl->addWidget(ownScore, 0, 1);
    bl->addWidget(dash, 0, 2);
    bl->addWidget(opponentScore, 0, 3);
    bl->addWidget(opponentName, 0, 4);
    bl->setColumnStretch(0, 1);
    bl->setColumnStretch(4, 1);
    resultLine = valueLabel(board, "lblresult", "Result");
    resultLine->setAlignment(Qt::AlignCenter);
    resultLine->setWordWrap(true);
    bl->addWidget(resultLine, 1, 0, 1, 5);
    return board;
}

QHBoxLayout* ResultDialog::buildScenes() {
    // Three scenes of a match day; they say nothing the texts do not.
    auto* pics = new QHBoxLayout;
    pics->addStretch(1);
    for (int i = 1; i <= 3; ++i) {
        auto* scene = pictureLabel(this, QString("Image%1").arg(i), QString("result%1").arg(i),
                                   QSize(150, 110));
        pics->addWidget(scene);
        pics->addStretch(1);
    }
    return pics;
}

QFrame* ResultDialog::buildCosts() {
    auto* costs = ui::panel(this, "Panel2");
    auto* cl = new QGridLayout(costs);
    cl->setContentsMargins(10, 6, 10, 6);
    cl->addWidget(heading(costs, "Expences:"), 0, 0, 1, 3);
    cl->addWidget(caption(costs, "Training:"), 1, 0);
    trainingCost = valueLabel(costs, "texpences", "Training expenses");
    cl->addLayout(dollars(costs, trainingCost), 1, 1);
    cl->setColumnStretch(1, 1);
    cl->setRowStretch(2, 1);
    return costs;
}

QFrame* ResultDialog::buildIncome() {
    auto* income = ui::panel(this, "Panel3");
    auto* il = new QVBoxLayout(income);
    il->setContentsMargins(10, 6, 10, 6);
    il->addWidget(heading(income, "Income:"));
    labLine = valueLabel(income, "yourlab", "Laboratory");
    peyoteLine = valueLabel(income, "cactus", "Peyote");
    sponsorLine = elideLabel(income, "sponsordonates", 120);
    sponsorLine->setAccessibleName("Sponsor");
    for (QLabel* l : {labLine, peyoteLine, sponsorLine}) {
        keepPlace(l);
        l->hide();
        il->addWidget(l);
    }
    il->addStretch(1);
    return income;
}

void ResultDialog::fill(const game::WeekReport& week) {
    setTextAndTellReaders(ownTeam, toQString(week.ownTeamName));
    setTextAndTellReaders(opponentName, toQString(week.opponentTeamName));
    setTextAndTellReaders(ownScore, toQString(week.ownScoreText));
    setTextAndTellReaders(opponentScore, toQString(week.opponentScoreText));
    setTextAndTellReaders(resultLine, toQString(week.resultLine));
    setTextAndTellReaders(trainingCost, toQString(week.trainingCostLine));
    showIncome(labLine, week.labLine);
    showIncome(peyoteLine, week.plantationLine);
    showIncome(sponsorLine, week.sponsorLine);
}
