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

    auto* tablepanel = panel(this, "Panel2");
    auto* tablegrid = panelgrid(tablepanel, 14, 8);
    tablegrid->addWidget(title(tablepanel, "League table"), 0, 0, 1, 3);
    tablegrid->addWidget(heading(tablepanel, "Team"), 1, 1);
    tablegrid->addWidget(righthead(tablepanel, "Points"), 1, 2);
    for (int i = 1; i <= game::teams; ++i) {
        // The place is in the team's spoken name; the number is there for the eye.
        auto* place = joiner(tablepanel, num(i) + ".", true);
        tablegrid->addWidget(place, i + 1, 0, Qt::AlignRight);
        tablename[i] = new ClickLabel(tablepanel, QString("team%1").arg(i), rowcolour(i));
        tablename[i]->setelided(200);
        tablename[i]->setAccessibleName(QString("Team in place %1").arg(i));
        connect(tablename[i], &ClickLabel::clicked, this, [this, i] { teamClick(i); });
        tablepoints[i] = numberlabel(tablepanel, QString("teampoints%1").arg(i),
                                     QString("Points of the team in place %1").arg(i));
        tablegrid->addWidget(tablename[i], i + 1, 1);
        tablegrid->addWidget(tablepoints[i], i + 1, 2);
        tablegrid->setRowStretch(i + 1, 1);
    }
    tablegrid->setColumnStretch(1, 1);
    top->addWidget(tablepanel, 4);

    auto* rosterpanel = panel(this, "Panel3");
    auto* rostergrid = panelgrid(rosterpanel, 18, 10);
    rostergrid->addWidget(title(rosterpanel, "Players"), 0, 0, 1, 4);
    // The team's name in a small framed box.
    rosterteam = elidelabel(rosterpanel, "currentteam", 160);
    rosterteam->setAccessibleName("Players of the team");
    rosterteam->setFrameShape(QFrame::Box);
    rosterteam->setMargin(3);
    setfont(rosterteam, 1.0, true);
    rostergrid->addWidget(rosterteam, 1, 0);
    rostergrid->addWidget(righthead(rosterpanel, "Shooting"), 1, 1);
    rostergrid->addWidget(righthead(rosterpanel, "Tactics"), 1, 2);
    rostergrid->addWidget(heading(rosterpanel, "Marker"), 1, 3);
    for (int p = 1; p <= game::positions; ++p) {
        const QString where = QString("position %1").arg(p);
        rostername[p] = elidelabel(rosterpanel, QString("pname%1").arg(p), 140);
        rostername[p]->setAccessibleName("Player at " + where);
        // The roster's columns kept the names they always had, "stamina" for shooting and
        // "shooting" for tactics.
        rostershooting[p] =
            numberlabel(rosterpanel, QString("stamina%1").arg(p), "Shooting, " + where);
        rostertactics[p] =
            numberlabel(rosterpanel, QString("shooting%1").arg(p), "Tactics, " + where);
        rostermarker[p] = valuelabel(rosterpanel, QString("mark%1").arg(p), "Marker, " + where);
        rostergrid->addWidget(rostername[p], p + 1, 0);
        rostergrid->addWidget(rostershooting[p], p + 1, 1);
        rostergrid->addWidget(rostertactics[p], p + 1, 2);
        rostergrid->addWidget(rostermarker[p], p + 1, 3);
    }
    rostergrid->addWidget(heading(rosterpanel, "Team strength"), game::positions + 2, 0);
    rosterstrength = numberlabel(rosterpanel, QString(), "Team strength");
    setfont(rosterstrength, 1.0, true);
    rostergrid->addWidget(rosterstrength, game::positions + 2, 1, 1, 2);
    rostergrid->setRowMinimumHeight(game::positions + 2, 36);
    rostergrid->addWidget(note(rosterpanel, "Click a team in the table to see its players."),
                          game::positions + 3, 0, 1, 4, Qt::AlignBottom);
    rostergrid->setColumnStretch(0, 3);
    rostergrid->setColumnStretch(3, 2);
    rostergrid->setColumnMinimumWidth(3, 120);
    rostergrid->setRowStretch(game::positions + 3, 1);
    top->addWidget(rosterpanel, 5);
    lay->addLayout(top, 1);

    auto* prizepanel = panel(this, "Panel45");
    auto* prizelines = panelcolumn(prizepanel, 2);
    prizelines->addWidget(title(prizepanel, "Prizes and relegation"));
    for (const char* line :
         {"You get a substantial amount of money for finishing in top 3 positions",
          "But, if you end up in two bottom places at the end of a season,",
          "you're gonna get your butt kicked outa the league"}) {
        prizelines->addWidget(caption(prizepanel, line));
    }
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(style::gap);
    bottom->addWidget(prizepanel, 1);
    // The run so far, week by week.
    auto* history = button(this, "historybutton", "Season history");
    roomy(history);
    connect(history, &QPushButton::clicked, &form, &TForm1::SeasonhistoryClick);
    bottom->addWidget(history, 0, Qt::AlignBottom);
    lay->addLayout(bottom);
}

void LeaguePage::refreshed() {
    const auto& st = state();
    for (int i = 1; i <= game::teams; ++i) {
        settext(tablename[i], qs(game().displayname(st.tableteam[i])));
        // The player finds his own team at a glance: its row in bold, in the row's colour.
        setfont(tablename[i], 1.0, st.tableteam[i] == 1);
        setfont(tablepoints[i], 1.0, st.tableteam[i] == 1);
        settext(tablepoints[i], num(st.tablepoints[i]));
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
    settext(rosterteam, qs(st.teamnames[t]));
    for (int p = 1; p <= game::positions; ++p) {
        const auto& pl = st.player[t][p];
        settext(rostername[p], qs(st.roster[t][p]));
        settext(rostershooting[p], num(pl.shooting));
        settext(rostertactics[p], num(pl.tactics));
        settext(rostermarker[p], qs(game().markername(pl.marker)));
    }
    settext(rosterstrength, num(game().teamstrength(t)));
}

} // namespace ui
