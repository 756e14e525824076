#include "league.h"

#include "style.h"
#include "translation.h"
#include "widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// The colour belongs to the table row, not to the team: the leader in blue, the
// places that end the game at a season’s end in the danger colour.
Role rowColour(int i) {
    if (i == 1) {
        return style::linkBlue;
    }
    return i >= game::rules::relegationPlace ? style::danger : Role::text;
}

} // namespace

LeaguePage::LeaguePage(game::Game& rules, PageHost& pageHost, QWidget* window)
    : Page(rules, pageHost, window, u"TabSheet7"_s) {
    auto* lay = pageColumn(this);
    auto* top = new QHBoxLayout;
    top->setSpacing(style::gap);
    top->addWidget(buildTable(), 4);
    top->addWidget(buildRoster(), 5);
    lay->addLayout(top, 1);
    lay->addLayout(buildPrizes());
    // The table and the roster keep the teams they show; a new language writes their names
    // ("Your team", "None") again.
    translateTexts(this, [this] {
        for (int i = 1; i <= game::teams && rowTeam[i] != 0; ++i) {
            setTextAndTellReaders(tableName[i], nameText(game().displayName(rowTeam[i])));
        }
        showRoster(shownTeam);
    });
}

QFrame* LeaguePage::buildTable() {
    auto* tablePanel = panel(this, u"Panel2"_s);
    auto* tableGrid = panelGrid(tablePanel, 14, 8);
    auto* head = title(tablePanel, {});
    auto* teamHead = heading(tablePanel, {});
    auto* pointsHead = rightHead(tablePanel, {});
    tableGrid->addWidget(head, 0, 0, 1, 3);
    tableGrid->addWidget(teamHead, 1, 1);
    tableGrid->addWidget(pointsHead, 1, 2);
    for (int i = 1; i <= game::teams; ++i) {
        // The place is in the team's spoken name; the number is there for the eye.
        auto* place = unspokenLabel(tablePanel, numberText(i) + u"."_s, true);
        tableGrid->addWidget(place, i + 1, 0, Qt::AlignRight);
        tableName[i] = new ClickLabel(tablePanel, QString(u"team%1"_s).arg(i), rowColour(i));
        tableName[i]->setElided(200);
        connect(tableName[i], &ClickLabel::clicked, this, [this, i] { showTeamRoster(i); });
        tablePoints[i] = numberLabel(tablePanel, QString(u"teampoints%1"_s).arg(i), {});
        tableGrid->addWidget(tableName[i], i + 1, 1);
        tableGrid->addWidget(tablePoints[i], i + 1, 2);
        tableGrid->setRowStretch(i + 1, 1);
    }
    tableGrid->setColumnStretch(1, 1);
    translateTexts(tablePanel, [this, head, teamHead, pointsHead] {
        head->setText(tr("League table"));
        teamHead->setText(tr("Team"));
        pointsHead->setText(tr("Points"));
        for (int i = 1; i <= game::teams; ++i) {
            //: %1 is the place in the table, 1 to 10
            tableName[i]->setAccessibleName(tr("Team in place %1").arg(i));
            //: %1 is the place in the table, 1 to 10
            tablePoints[i]->setAccessibleName(tr("Points of the team in place %1").arg(i));
        }
    });
    return tablePanel;
}

// The players of the team last clicked in the table.
QFrame* LeaguePage::buildRoster() {
    auto* rosterPanel = panel(this, u"Panel3"_s);
    auto* rosterGrid = panelGrid(rosterPanel, 18, 10);
    const std::array<QLabel*, 6> heads{title(rosterPanel, {}),     rightHead(rosterPanel, {}),
                                       rightHead(rosterPanel, {}), heading(rosterPanel, {}),
                                       heading(rosterPanel, {}),   note(rosterPanel, {})};
    rosterGrid->addWidget(heads[0], 0, 0, 1, 4);
    // The team's name in a small framed box.
    rosterTeam = elideLabel(rosterPanel, u"currentteam"_s, 160);
    rosterTeam->setFrameShape(QFrame::Box);
    roomForTeamNames(rosterTeam);
    rosterTeam->setMargin(3);
    scaleFont(rosterTeam, 1.0, true);
    rosterGrid->addWidget(rosterTeam, 1, 0);
    rosterGrid->addWidget(heads[1], 1, 1);
    rosterGrid->addWidget(heads[2], 1, 2);
    rosterGrid->addWidget(heads[3], 1, 3);
    for (int p = 1; p <= game::positions; ++p) {
        rosterName[p] = elideLabel(rosterPanel, QString(u"pname%1"_s).arg(p), 140);
        // The roster's columns kept the names they always had, "stamina" for shooting and
        // "shooting" for tactics.
        rosterShooting[p] = numberLabel(rosterPanel, QString(u"stamina%1"_s).arg(p), {});
        rosterTactics[p] = numberLabel(rosterPanel, QString(u"shooting%1"_s).arg(p), {});
        rosterMarker[p] = valueLabel(rosterPanel, QString(u"mark%1"_s).arg(p), {});
        rosterGrid->addWidget(rosterName[p], p + 1, 0);
        rosterGrid->addWidget(rosterShooting[p], p + 1, 1);
        rosterGrid->addWidget(rosterTactics[p], p + 1, 2);
        rosterGrid->addWidget(rosterMarker[p], p + 1, 3);
    }
    rosterGrid->addWidget(heads[4], game::positions + 2, 0);
    rosterStrength = numberLabel(rosterPanel, QString(), {});
    scaleFont(rosterStrength, 1.0, true);
    rosterGrid->addWidget(rosterStrength, game::positions + 2, 1, 1, 2);
    rosterGrid->setRowMinimumHeight(game::positions + 2, 36);
    rosterGrid->addWidget(heads[5], game::positions + 3, 0, 1, 4, Qt::AlignBottom);
    rosterGrid->setColumnStretch(0, 3);
    rosterGrid->setColumnStretch(3, 2);
    rosterGrid->setColumnMinimumWidth(3, 120);
    rosterGrid->setRowStretch(game::positions + 3, 1);
    translateTexts(rosterPanel, [this, heads] { nameRoster(heads); });
    return rosterPanel;
}

void LeaguePage::nameRoster(const std::array<QLabel*, 6>& heads) {
    heads[0]->setText(tr("Players"));
    heads[1]->setText(tr("Shooting"));
    heads[2]->setText(tr("Tactics"));
    heads[3]->setText(tr("Marker"));
    heads[4]->setText(tr("Team strength"));
    heads[5]->setText(tr("Click a team in the table to see its players."));
    rosterTeam->setAccessibleName(tr("Players of the team"));
    rosterStrength->setAccessibleName(tr("Team strength"));
    for (int p = 1; p <= game::positions; ++p) {
        //: %1 is the position's number, 1 to 5
        rosterName[p]->setAccessibleName(tr("Player at position %1").arg(p));
        //: %1 is the position's number, 1 to 5
        rosterShooting[p]->setAccessibleName(tr("Shooting, position %1").arg(p));
        //: %1 is the position's number, 1 to 5
        rosterTactics[p]->setAccessibleName(tr("Tactics, position %1").arg(p));
        //: %1 is the position's number, 1 to 5
        rosterMarker[p]->setAccessibleName(tr("Marker, position %1").arg(p));
    }
}

// What the season's end brings, beside the way to the season history.
QHBoxLayout* LeaguePage::buildPrizes() {
    auto* prizePanel = panel(this, u"Panel45"_s);
    auto* prizeLines = panelColumn(prizePanel, 2);
    const std::array<QLabel*, 4> lines{title(prizePanel, {}), caption(prizePanel, {}),
                                       caption(prizePanel, {}), caption(prizePanel, {})};
    for (auto* line : lines) {
        prizeLines->addWidget(line);
    }
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(style::gap);
    bottom->addWidget(prizePanel, 1);
    // The run so far, week by week.
    auto* history = button(this, u"historybutton"_s, {});
    connect(history, &QPushButton::clicked, this, &LeaguePage::historyWanted);
    bottom->addWidget(history, 0, Qt::AlignBottom);
    // The panel says "two" in words.
    static_assert(game::teams - game::rules::relegationPlace + 1 == 2,
                  "the prize panel names two relegation places");
    translateTexts(prizePanel, [lines, history] {
        lines[0]->setText(tr("Prizes and relegation"));
        //: %1 is the number of places that win a prize
        lines[1]->setText(
            tr("You get a substantial amount of money for finishing in top %1 positions")
                .arg(game::rules::prizePlaces));
        //: The first of two lines: "But, if you end up in two bottom places at the end of a
        //: season, / you're gonna get your butt kicked outa the league"
        lines[2]->setText(tr("But, if you end up in two bottom places at the end of a season,"));
        //: The second of two lines: "But, if you end up in two bottom places at the end of a
        //: season, / you're gonna get your butt kicked outa the league"
        lines[3]->setText(tr("you're gonna get your butt kicked outa the league"));
        history->setText(tr("Season history"));
        widenForCaption(history);
        history->setAccessibleName(history->text());
    });
    return bottom;
}

void LeaguePage::refreshed() {
    const auto& st = state();
    for (int i = 1; i <= game::teams; ++i) {
        rowTeam[i] = st.tableTeam[i];
        setTextAndTellReaders(tableName[i], nameText(game().displayName(rowTeam[i])));
        // The player finds his own team at a glance: its row in bold, in the row's colour.
        scaleFont(tableName[i], 1.0, st.tableTeam[i] == 1);
        scaleFont(tablePoints[i], 1.0, st.tableTeam[i] == 1);
        setTextAndTellReaders(tablePoints[i], numberText(st.tablePoints[i]));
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
    shownTeam = t;
    const auto& st = state();
    // The game's own name for the team: "Your team" for team 1, whatever it is called.
    setTextAndTellReaders(rosterTeam, nameText(st.teamNames[t]));
    for (int p = 1; p <= game::positions; ++p) {
        const auto& pl = st.player[t][p];
        setTextAndTellReaders(rosterName[p], toQString(st.roster[t][p]));
        setTextAndTellReaders(rosterShooting[p], numberText(pl.shooting));
        setTextAndTellReaders(rosterTactics[p], numberText(pl.tactics));
        setTextAndTellReaders(rosterMarker[p], nameText(game().markerName(pl.marker)));
    }
    setTextAndTellReaders(rosterStrength, numberText(game().teamStrength(t)));
}

} // namespace ui
