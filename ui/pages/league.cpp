#include "league.h"

#include "paintball.h"
#include "style.h"
#include "widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui {

namespace {

QLabel* heading(QWidget* parent, const QString& text) {
    auto* l = caption(parent, text);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// The colour belongs to the table row, not to the team: the leader in blue, the two
// places that end the game at a season's end in maroon.
QColor rowcolour(int i) {
    if (i == 1) {
        return style::linkblue;
    }
    return i >= 9 ? style::maroon : QColor(Qt::black);
}

} // namespace

LeaguePage::LeaguePage(TForm1& form) : Page(form, "TabSheet7") {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(12, 12, 12, 12);
    lay->setSpacing(12);
    auto* top = new QHBoxLayout;
    top->setSpacing(12);

    auto* Panel2 = panel(this, "Panel2");
    auto* tl = new QGridLayout(Panel2);
    tl->setContentsMargins(14, 10, 14, 12);
    tl->setHorizontalSpacing(20);
    tl->setVerticalSpacing(6);
    tl->addWidget(heading(Panel2, "Team"), 0, 0);
    tl->addWidget(heading(Panel2, "Points"), 0, 1, Qt::AlignRight);
    for (int i = 1; i <= game::teams; ++i) {
        team[i] = new ClickLabel(Panel2, QString("team%1").arg(i), rowcolour(i));
        team[i]->setelided(200);
        connect(team[i], &ClickLabel::clicked, this, [this, i] { teamClick(i); });
        teampoints[i] = label(Panel2, QString("teampoints%1").arg(i));
        teampoints[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tl->addWidget(team[i], i, 0);
        tl->addWidget(teampoints[i], i, 1);
    }
    tl->setColumnStretch(0, 1);
    tl->setRowStretch(game::teams + 1, 1);
    top->addWidget(Panel2, 4);

    auto* Panel3 = panel(this, "Panel3");
    auto* vl = new QGridLayout(Panel3);
    vl->setContentsMargins(14, 10, 14, 12);
    vl->setHorizontalSpacing(18);
    vl->setVerticalSpacing(6);
    // The team's name in a small framed box.
    currentteam = elidelabel(Panel3, "currentteam", 160);
    currentteam->setFrameShape(QFrame::Box);
    currentteam->setMargin(3);
    QFont bold = currentteam->font();
    bold.setBold(true);
    currentteam->setFont(bold);
    vl->addWidget(currentteam, 0, 0);
    vl->addWidget(heading(Panel3, "Shooting"), 0, 1);
    vl->addWidget(heading(Panel3, "Tactics"), 0, 2);
    for (int p = 1; p <= game::positions; ++p) {
        pname[p] = elidelabel(Panel3, QString("pname%1").arg(p), 140);
        stamina[p] = label(Panel3, QString("stamina%1").arg(p));
        shooting[p] = label(Panel3, QString("shooting%1").arg(p));
        mark[p] = label(Panel3, QString("mark%1").arg(p));
        vl->addWidget(pname[p], p, 0);
        vl->addWidget(stamina[p], p, 1);
        vl->addWidget(shooting[p], p, 2);
        vl->addWidget(mark[p], p, 3);
    }
    vl->setColumnStretch(0, 3);
    vl->setColumnStretch(3, 2);
    vl->setColumnMinimumWidth(3, 120);
    vl->setRowStretch(game::positions + 1, 1);
    top->addWidget(Panel3, 5);
    lay->addLayout(top);

    auto* Panel45 = panel(this, "Panel45");
    auto* nl = new QVBoxLayout(Panel45);
    nl->setContentsMargins(14, 10, 14, 10);
    for (const char* line :
         {"You get a substantial amount of money for finishing in top 3 positions",
          "But, if you end up in two bottom places at the end of a season,",
          "you're gonna get your butt kicked outa the league"}) {
        nl->addWidget(caption(Panel45, line));
    }
    lay->addWidget(Panel45);
    lay->addStretch(1);
}

void LeaguePage::refreshed() {
    const auto& st = state();
    for (int i = 1; i <= game::teams; ++i) {
        team[i]->setText(qs(game().displayname(st.tableteam[i])));
        teampoints[i]->setText(num(st.tablepoints[i]));
    }
    showroster(st.tableteam[1]);
}

void LeaguePage::teamClick(int i) {
    showroster(state().tableteam[i]);
}

void LeaguePage::showroster(int t) {
    if (t < 1 || t > game::teams) {
        return;
    }
    const auto& st = state();
    // The league's own name for the team: "Your team" for team 1, whatever it is called.
    currentteam->setText(qs(st.teamnames[t]));
    for (int p = 1; p <= game::positions; ++p) {
        const auto& pl = st.player[t][p];
        pname[p]->setText(qs(st.roster[t][p]));
        stamina[p]->setText(num(pl.shooting));
        shooting[p]->setText(num(pl.tactics));
        const bool known = pl.marker >= 0 && pl.marker <= game::markerkinds;
        mark[p]->setText(known ? qs(st.markernames[static_cast<std::size_t>(pl.marker)])
                               : QString());
    }
}

} // namespace ui
