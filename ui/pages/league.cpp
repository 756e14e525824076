#include "league.h"

#include "mainwindow.h"
#include "style.h"
#include "widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui {

namespace {

// The colour belongs to the table row, not to the team: the leader in blue, the
// places that end the game at a season's end in maroon.
Role rowColour(int i) {
    if (i == 1) {
        return style::linkBlue;
    }
    return i >= game::rules::relegationPlace ? style::maroon : Role::text;
}

} // namespace

LeaguePage::LeaguePage(MainWindow& window) : Page(window, "TabSheet7") {
    auto* lay = pageColumn(this);
    auto* top = new QHBoxLayout;
    top->setSpacing(style::gap);
    top->addWidget(buildTable(), 4);
    top->addWidget(buildRoster(), 5);
    lay->addLayout(top, 1);
    lay->addLayout(buildPrizes());
}

QFrame* LeaguePage::buildTable() {
    auto* tablePanel = panel(this, "Panel2");
    auto* tableGrid = panelGrid(tablePanel, 14, 8);
    tableGrid->addWidget(title(tablePanel, "League table"), 0, 0, 1, 3);
    tableGrid->addWidget(heading(tablePanel, "Team"), 1, 1);
    tableGrid->addWidget(rightHead(tablePanel, "Points"), 1, 2);
    for (int i = 1; i <= game::teams; ++i) {
        // The place is in the team's spoken name; the number is there for the eye.
        auto* place = joiner(tablePanel, num(i) + ".", true);
        tableGrid->addWidget(place, i + 1, 0, Qt::AlignRight);
        tableName[i] = new ClickLabel(tablePanel, QString("team%1").arg(i), rowColour(i));
        tableName[i]->setElided(200);
        tableName[i]->setAccessibleName(QString("Team in place %1").arg(i));
        connect(tableName[i], &ClickLabel::clicked, this, [this, i] { showTeamRoster(i); });
        tablePoints[i] = numberLabel(tablePanel, QString("teampoints%1").arg(i),
                                     QString("Points of the team in place %1").arg(i));
        tableGrid->addWidget(tableName[i], i + 1, 1);
        tableGrid->addWidget(tablePoints[i], i + 1, 2);
        tableGrid->setRowStretch(i + 1, 1);
    }
    tableGrid->setColumnStretch(1, 1);
    return tablePanel;
}

// The players of the team last clicked in the table.
QFrame* LeaguePage::buildRoster() {
    auto* rosterPanel = panel(this, "Panel3");
    auto* rosterGrid = panelGrid(rosterPanel, 18, 10);
    rosterGrid->addWidget(title(rosterPanel, "Players"), 0, 0, 1, 4);
    // The team's name in a small framed box.
    rosterTeam = elideLabel(rosterPanel, "currentteam", 160);
    rosterTeam->setAccessibleName("Players of the team");
    rosterTeam->setFrameShape(QFrame::Box);
    roomForTeamNames(rosterTeam);
    rosterTeam->setMargin(3);
    scaleFont(rosterTeam, 1.0, true);
    rosterGrid->addWidget(rosterTeam, 1, 0);
    rosterGrid->addWidget(rightHead(rosterPanel, "Shooting"), 1, 1);
    rosterGrid->addWidget(rightHead(rosterPanel, "Tactics"), 1, 2);
    rosterGrid->addWidget(heading(rosterPanel, "Marker"), 1, 3);
    for (int p = 1; p <= game::positions; ++p) {
        const QString where = QString("position %1").arg(p);
        rosterName[p] = elideLabel(rosterPanel, QString("pname%1").arg(p), 140);
        rosterName[p]->setAccessibleName("Player at " + where);
        // The roster's columns kept the names they always had, "stamina" for shooting and
        // "shooting" for tactics.
        rosterShooting[p] =
            numberLabel(rosterPanel, QString("stamina%1").arg(p), "Shooting, " + where);
        rosterTactics[p] =
            numberLabel(rosterPanel, QString("shooting%1").arg(p), "Tactics, " + where);
        rosterMarker[p] = valueLabel(rosterPanel, QString("mark%1").arg(p), "Marker, " + where);
        rosterGrid->addWidget(rosterName[p], p + 1, 0);
        rosterGrid->addWidget(rosterShooting[p], p + 1, 1);
        rosterGrid->addWidget(rosterTactics[p], p + 1, 2);
        rosterGrid->addWidget(rosterMarker[p], p + 1, 3);
    }
    rosterGrid->addWidget(heading(rosterPanel, "Team strength"), game::positions + 2, 0);
    rosterStrength = numberLabel(rosterPanel, QString(), "Team strength");
    scaleFont(rosterStrength, 1.0, true);
    rosterGrid->addWidget(rosterStrength, game::positions + 2, 1, 1, 2);
    rosterGrid->setRowMinimumHeight(game::positions + 2, 36);
    rosterGrid->addWidget(note(rosterPanel, "Click a team in the table to see its players."),
                          game::positions + 3, 0, 1, 4, Qt::AlignBottom);
    rosterGrid->setColumnStretch(0, 3);
    rosterGrid->setColumnStretch(3, 2);
    rosterGrid->setColumnMinimumWidth(3, 120);
    rosterGrid->setRowStretch(game::positions + 3, 1);
    return rosterPanel;
}

// What the season's end brings, beside the way to the season history.
QHBoxLayout* LeaguePage::buildPrizes() {
    auto* prizePanel = panel(this, "Panel45");
    auto* prizeLines = panelColumn(prizePanel, 2);
    prizeLines->addWidget(title(prizePanel, "Prizes and relegation"));
    // The panel says "two" in words.
    static_assert(game::teams - game::rules::relegationPlace + 1 == 2,
                  "the prize panel names two relegation places");
    for (const QString& line :
         {QString("You get a substantial amount of money for finishing in top %1 positions")
              .arg(game::rules::prizePlaces),
          QString("But, if you end up in two bottom places at the end of a season,"),
          QString("you're gonna get your butt kicked outa the league")}) {
        prizeLines->addWidget(caption(prizePanel, line));
    }
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(style::gap);
    bottom->addWidget(prizePanel, 1);
    // The run so far, week by week.
    auto* history = button(this, "historybutton", "Season history");
    roomy(history);
    connect(history, &QPushButton::clicked, &form, &MainWindow::showSeasonHistory);
    bottom->addWidget(history, 0, Qt::AlignBottom);
    return bottom;
}

void LeaguePage::refreshed() {
    const auto& st = state();
    for (int i = 1; i <= game::teams; ++i) {
        setTextAndTellReaders(tableName[i], toQString(game().displayName(st.tableTeam[i])));
        // The player finds his own team at a glance: its row in bold, in the row's colour.
        scaleFont(tableName[i], 1.0, st.tableTeam[i] == 1);
        scaleFont(tablePoints[i], 1.0, st.tableTeam[i] == 1);
        setTextAndTellReaders(tablePoints[i], num(st.tablePoints[i]));
    }
    showRoster(st.tableTeam[1]);
}

void LeaguePage::showTeamRoster(int i) {
    showRoster(state().tableTeam[i]);
}

void LeaguePage::showRoster(int t) {
    if (t < 1 || t > game::teams) {
        return;
    }
    const auto& st = state();
    // The league's own name for the team: "Your team" for team 1, whatever it is called.
    setTextAndTellReaders(rosterTeam, toQString(st.teamNames[t]));
    for (int p = 1; p <= game::positions; ++p) {
        const auto& pl = st.player[t][p];
        setTextAndTellReaders(rosterName[p], toQString(st.roster[t][p]));
        setTextAndTellReaders(rosterShooting[p], num(pl.shooting));
        setTextAndTellReaders(rosterTactics[p], num(pl.tactics));
        setTextAndTellReaders(rosterMarker[p], toQString(game().markerName(pl.marker)));
    }
    setTextAndTellReaders(rosterStrength, num(game().teamStrength(t)));
}

} // namespace ui
