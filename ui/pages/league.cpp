#include "league.h"

#include "mainwindow.h"
#include "style.h"
#include "widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui {

namespace {

// The colour belongs to the table row, not to the team: the leader in blue, the two
// places that end the game at a season's end in maroon.
QColor rowcolour(int i) {
    if (i == 1) {
        return style::linkblue;
    }
    return i >= 9 ? style::maroon : QColor(Qt::black);
}

} // namespace

LeaguePage::LeaguePage(TForm1& window) : Page(window, "TabSheet7") {
    auto* lay = pagecolumn(this);
    auto* top = new QHBoxLayout;
    top->setSpacing(style::gap);

    auto* Panel2 = panel(this, "Panel2");
    auto* tl = panelgrid(Panel2, 14, 8);
    tl->addWidget(title(Panel2, "League table"), 0, 0, 1, 3);
    tl->addWidget(heading(Panel2, "Team"), 1, 1);
    tl->addWidget(righthead(Panel2, "Points"), 1, 2);
    for (int i = 1; i <= game::teams; ++i) {
        tl->addWidget(note(Panel2, num(i) + "."), i + 1, 0, Qt::AlignRight);
        team[i] = new ClickLabel(Panel2, QString("team%1").arg(i), rowcolour(i));
        team[i]->setelided(200);
        team[i]->setAccessibleName(QString("Team in place %1").arg(i));
        connect(team[i], &ClickLabel::clicked, this, [this, i] { teamClick(i); });
        teampoints[i] = numberlabel(Panel2, QString("teampoints%1").arg(i),
                                    QString("Points of the team in place %1").arg(i));
        tl->addWidget(team[i], i + 1, 1);
        tl->addWidget(teampoints[i], i + 1, 2);
        tl->setRowStretch(i + 1, 1);
    }
    tl->setColumnStretch(1, 1);
    top->addWidget(Panel2, 4);

    auto* Panel3 = panel(this, "Panel3");
    auto* vl = panelgrid(Panel3, 18, 10);
    vl->addWidget(title(Panel3, "Players"), 0, 0, 1, 4);
    // The team's name in a small framed box.
    currentteam = elidelabel(Panel3, "currentteam", 160);
    currentteam->setAccessibleName("Players of the team");
    currentteam->setFrameShape(QFrame::Box);
    currentteam->setMargin(3);
    setfont(currentteam, 1.0, true);
    vl->addWidget(currentteam, 1, 0);
    vl->addWidget(righthead(Panel3, "Shooting"), 1, 1);
    vl->addWidget(righthead(Panel3, "Tactics"), 1, 2);
    vl->addWidget(heading(Panel3, "Marker"), 1, 3);
    for (int p = 1; p <= game::positions; ++p) {
        const QString where = QString("position %1").arg(p);
        pname[p] = elidelabel(Panel3, QString("pname%1").arg(p), 140);
        pname[p]->setAccessibleName("Player at " + where);
        stamina[p] = numberlabel(Panel3, QString("stamina%1").arg(p), "Shooting, " + where);
        shooting[p] = numberlabel(Panel3, QString("shooting%1").arg(p), "Tactics, " + where);
        mark[p] = valuelabel(Panel3, QString("mark%1").arg(p), "Marker, " + where);
        vl->addWidget(pname[p], p + 1, 0);
        vl->addWidget(stamina[p], p + 1, 1);
        vl->addWidget(shooting[p], p + 1, 2);
        vl->addWidget(mark[p], p + 1, 3);
    }
    vl->addWidget(heading(Panel3, "Team strength"), game::positions + 2, 0);
    strength = numberlabel(Panel3, QString(), "Team strength");
    setfont(strength, 1.0, true);
    vl->addWidget(strength, game::positions + 2, 1, 1, 2);
    vl->setRowMinimumHeight(game::positions + 2, 36);
    vl->addWidget(note(Panel3, "Click a team in the table to see its players."),
                  game::positions + 3, 0, 1, 4, Qt::AlignBottom);
    vl->setColumnStretch(0, 3);
    vl->setColumnStretch(3, 2);
    vl->setColumnMinimumWidth(3, 120);
    vl->setRowStretch(game::positions + 3, 1);
    top->addWidget(Panel3, 5);
    lay->addLayout(top, 1);

    auto* Panel45 = panel(this, "Panel45");
    auto* nl = panelcolumn(Panel45, 2);
    nl->addWidget(title(Panel45, "Prizes and relegation"));
    for (const char* line :
         {"You get a substantial amount of money for finishing in top 3 positions",
          "But, if you end up in two bottom places at the end of a season,",
          "you're gonna get your butt kicked outa the league"}) {
        nl->addWidget(caption(Panel45, line));
    }
    lay->addWidget(Panel45);
}

void LeaguePage::refreshed() {
    const auto& st = state();
    for (int i = 1; i <= game::teams; ++i) {
        team[i]->setText(qs(game().displayname(st.tableteam[i])));
        // The player finds his own team at a glance: its row in bold, in the row's colour.
        setfont(team[i], 1.0, st.tableteam[i] == 1);
        setfont(teampoints[i], 1.0, st.tableteam[i] == 1);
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
    strength->setText(num(game().teamstrength(t)));
}

} // namespace ui
