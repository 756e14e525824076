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
void showincome(QLabel* line, const std::string& text) {
    settext(line, qs(text));
    line->setVisible(!text.empty());
}

} // namespace

Tresults::Tresults(QWidget* parent) : QDialog(parent) {
    setObjectName("Tresults");
    applydialoglook(this, {610, 405}, QString());
    setAccessibleName("Match result");

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 12, 16, 12);
    lay->setSpacing(8);

    // The score line: our team, the two scores, the opponent.
    auto* board = ui::panel(this, "Panel1", true);
    auto* bl = new QGridLayout(board);
    bl->setContentsMargins(12, 8, 12, 8);
    ownteam = elidelabel(board, "yourteam", 120);
    ownteam->setAccessibleName("Your team");
    opponentname = elidelabel(board, "opponentteam", 120);
    opponentname->setAccessibleName("Opponent");
    ownscore = valuelabel(board, "yoscore", "Your score");
    opponentscore = valuelabel(board, "opscore", "Opponent's score");
    auto* dash = joiner(board, ":"); // the two scores are heard by their own names
    for (QLabel* l : {ownteam, opponentname, ownscore, opponentscore, dash}) {
        setfont(l, 1.4, true);
    }
    ownteam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    opponentname->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ownscore->setAlignment(Qt::AlignCenter);
    opponentscore->setAlignment(Qt::AlignCenter);
    ownscore->setMinimumWidth(48);
    opponentscore->setMinimumWidth(48);
    bl->addWidget(ownteam, 0, 0);
    bl->addWidget(ownscore, 0, 1);
    bl->addWidget(dash, 0, 2);
    bl->addWidget(opponentscore, 0, 3);
    bl->addWidget(opponentname, 0, 4);
    bl->setColumnStretch(0, 1);
    bl->setColumnStretch(4, 1);
    resultline = valuelabel(board, "lblresult", "Result");
    resultline->setAlignment(Qt::AlignCenter);
    resultline->setWordWrap(true);
    bl->addWidget(resultline, 1, 0, 1, 5);
    lay->addWidget(board);

    // Three scenes of a match day; they say nothing the texts do not.
    auto* pics = new QHBoxLayout;
    pics->addStretch(1);
    for (int i = 1; i <= 3; ++i) {
        auto* scene = picturelabel(this, QString("Image%1").arg(i), QString("result%1").arg(i),
                                   QSize(150, 110));
        pics->addWidget(scene);
        pics->addStretch(1);
    }
    lay->addLayout(pics);

    auto* accounts = new QHBoxLayout;
    accounts->setSpacing(12);
    auto* costs = ui::panel(this, "Panel2");
    auto* cl = new QGridLayout(costs);
    cl->setContentsMargins(10, 6, 10, 6);
    cl->addWidget(heading(costs, "Expences:"), 0, 0, 1, 3);
    cl->addWidget(caption(costs, "Training:"), 1, 0);
    trainingcost = valuelabel(costs, "texpences", "Training expenses");
    cl->addLayout(dollars(costs, trainingcost), 1, 1);
    cl->setColumnStretch(1, 1);
    cl->setRowStretch(2, 1);
    accounts->addWidget(costs, 1);

    auto* income = ui::panel(this, "Panel3");
    auto* il = new QVBoxLayout(income);
    il->setContentsMargins(10, 6, 10, 6);
    il->addWidget(heading(income, "Income:"));
    labline = valuelabel(income, "yourlab", "Laboratory");
    peyoteline = valuelabel(income, "cactus", "Peyote");
    sponsorline = elidelabel(income, "sponsordonates", 120);
    sponsorline->setAccessibleName("Sponsor");
    for (QLabel* l : {labline, peyoteline, sponsorline}) {
        keepplace(l);
        l->hide();
        il->addWidget(l);
    }
    il->addStretch(1);
    accounts->addWidget(income, 2);
    lay->addLayout(accounts);
    lay->addStretch(1);

    lay->addLayout(ui::okrow(this, "OK", false));
}

void Tresults::fill(const game::WeekReport& week) {
    settext(ownteam, qs(week.yourteam));
    settext(opponentname, qs(week.opponentteam));
    settext(ownscore, qs(week.yoscore));
    settext(opponentscore, qs(week.opscore));
    settext(resultline, qs(week.lblresult));
    settext(trainingcost, qs(week.texpences));
    showincome(labline, week.yourlab);
    showincome(peyoteline, week.cactus);
    showincome(sponsorline, week.sponsordonates);
}
