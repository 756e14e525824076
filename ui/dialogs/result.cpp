#include "result.h"

#include "pictures.h"
#include "style.h"
#include "widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace ui;

Tresults::Tresults(QWidget* parent) : QDialog(parent) {
    setObjectName("Tresults");
    applydialoglook(this, {610, 405}, QString());

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 12, 16, 12);
    lay->setSpacing(8);

    // The score line: our team, the two scores, the opponent.
    auto* board = ui::panel(this, "Panel1", true);
    auto* bl = new QGridLayout(board);
    bl->setContentsMargins(12, 8, 12, 8);
    yourteam = elidelabel(board, "yourteam", 120);
    yourteam->setAccessibleName("Your team");
    opponentteam = elidelabel(board, "opponentteam", 120);
    opponentteam->setAccessibleName("Opponent");
    yoscore = valuelabel(board, "yoscore", "Your score");
    opscore = valuelabel(board, "opscore", "Opponent's score");
    QFont big = yourteam->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    for (auto* l : {yourteam, opponentteam, yoscore, opscore}) {
        l->setFont(big);
    }
    yourteam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    opponentteam->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    yoscore->setAlignment(Qt::AlignCenter);
    opscore->setAlignment(Qt::AlignCenter);
    yoscore->setMinimumWidth(48);
    opscore->setMinimumWidth(48);
    auto* dash = caption(board, ":");
    dash->setFont(big);
    bl->addWidget(yourteam, 0, 0);
    bl->addWidget(yoscore, 0, 1);
    bl->addWidget(dash, 0, 2);
    bl->addWidget(opscore, 0, 3);
    bl->addWidget(opponentteam, 0, 4);
    bl->setColumnStretch(0, 1);
    bl->setColumnStretch(4, 1);
    lblresult = valuelabel(board, "lblresult", "Result");
    lblresult->setAlignment(Qt::AlignCenter);
    lblresult->setWordWrap(true);
    bl->addWidget(lblresult, 1, 0, 1, 5);
    lay->addWidget(board);

    auto* pics = new QHBoxLayout;
    pics->addStretch(1);
    for (int i = 1; i <= 3; ++i) {
        pics->addWidget(picturelabel(this, QString("Image%1").arg(i), QString("result%1").arg(i),
                                     QSize(150, 110)));
        pics->addStretch(1);
    }
    lay->addLayout(pics);

    auto* accounts = new QHBoxLayout;
    accounts->setSpacing(12);
    auto* costs = ui::panel(this, "Panel2");
    auto* cl = new QGridLayout(costs);
    cl->setContentsMargins(10, 6, 10, 6);
    QFont head = font();
    head.setBold(true);
    auto* expences = caption(costs, "Expences:");
    expences->setFont(head);
    cl->addWidget(expences, 0, 0, 1, 3);
    cl->addWidget(caption(costs, "Training:"), 1, 0);
    cl->addWidget(caption(costs, "$"), 1, 1);
    texpences = valuelabel(costs, "texpences", "Training expenses");
    cl->addWidget(texpences, 1, 2);
    cl->setColumnStretch(2, 1);
    cl->setRowStretch(2, 1);
    accounts->addWidget(costs, 1);

    auto* income = ui::panel(this, "Panel3");
    auto* il = new QVBoxLayout(income);
    il->setContentsMargins(10, 6, 10, 6);
    auto* incomehead = caption(income, "Income:");
    incomehead->setFont(head);
    il->addWidget(incomehead);
    yourlab = valuelabel(income, "yourlab", "Laboratory");
    cactus = valuelabel(income, "cactus", "Peyote");
    sponsordonates = elidelabel(income, "sponsordonates", 120);
    sponsordonates->setAccessibleName("Sponsor");
    for (auto* l : {yourlab, cactus, sponsordonates}) {
        il->addWidget(l);
    }
    il->addStretch(1);
    accounts->addWidget(income, 2);
    lay->addLayout(accounts);
    lay->addStretch(1);

    lay->addLayout(ui::okrow(this, "OK", false));
}

void Tresults::fill(const game::WeekReport& week) {
    yourteam->setText(qs(week.yourteam));
    opponentteam->setText(qs(week.opponentteam));
    yoscore->setText(qs(week.yoscore));
    opscore->setText(qs(week.opscore));
    lblresult->setText(qs(week.lblresult));
    texpences->setText(qs(week.texpences));
    yourlab->setText(qs(week.yourlab));
    cactus->setText(qs(week.cactus));
    sponsordonates->setText(qs(week.sponsordonates));
}
