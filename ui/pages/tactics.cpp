#include "tactics.h"

#include "mainwindow.h"
#include "style.h"
#include "widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

const std::array<QString, 6> playernames{
    "", "firstplayer", "secondplayer", "thirdplayer", "fourthplayer", "fifthplayer"};
const std::array<QString, 6> opponentnames{"",          "fopponent",      "sopponent",
                                           "topponent", "fourthopponent", "fifthopponent"};
const std::array<QString, 6> boostnames{"",           "firstboost",  "secondboost",
                                        "thirdboost", "fourthboost", "fifthboost"};

// A card of text lines under a title.
QFrame* textcard(QWidget* parent, const QString& head, const QStringList& lines) {
    auto* card = panel(parent, QString());
    auto* l = panelcolumn(card, 4);
    l->addWidget(title(card, head));
    for (const auto& line : lines) {
        l->addWidget(caption(card, line));
    }
    l->addStretch(1);
    return card;
}

const std::array<QString, 3> prioritytips{
    "Runs for the flag more often, and shoots a little worse for it.",
    "Plays his own game: no change to his shooting or his runs.",
    "Stays back to waste the opponents: shoots better, runs for the flag less."};

} // namespace

TacticsPage::TacticsPage(TForm1& window) : Page(window, "TabSheet2") {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 8, 8, 8);
    subpages = new QTabWidget(this);
    subpages->setObjectName("PageControl4");
    subpages->setDocumentMode(true);
    subpages->addTab(buildpositions(), "Positions");
    subpages->addTab(buildboost(), "Boost");
    subpages->addTab(buildpriority(), "Run for the flag priority");
    subpages->setCurrentIndex(2);
    lay->addWidget(subpages);
}

QWidget* TacticsPage::buildpositions() {
    auto* page = new QWidget;
    page->setObjectName("Positions");
    auto* outer = pagecolumn(page);
    auto* row = new QHBoxLayout;
    row->setSpacing(style::gap);
    outer->addLayout(row, 1);

    // Each position faces its opposite number; the swap buttons sit between the two rows
    // they exchange, so every row takes two grid rows and every button the two in between.
    auto* box = panel(page, "positionsbox");
    auto* grid = panelgrid(box, 14, 0);
    ownteam = elidelabel(box, "ownteam", 120);
    ownteam->setAccessibleName("Your team");
    setfont(ownteam, 1.15, true);
    setcolour(ownteam, style::titlecolour);
    grid->addWidget(ownteam, 0, 1, 1, 2);
    opteam = elidelabel(box, "opteam", 120);
    opteam->setAccessibleName("Opponent");
    setfont(opteam, 1.15, true);
    setcolour(opteam, style::titlecolour);
    grid->addWidget(opteam, 0, 6, 1, 3);
    for (const int c : {3, 7}) {
        auto* s = heading(box, "Shooting");
        s->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        grid->addWidget(s, 1, c);
        auto* t = heading(box, "Tactics");
        t->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        grid->addWidget(t, 1, c + 1);
    }
    grid->setRowMinimumHeight(1, 28);
    for (int p = 1; p <= game::positions; ++p) {
        const int r = 2 * p;
        const QString where = QString("position %1").arg(p);
        // The row's number and "vs" are for the eye: every value names its position.
        grid->addWidget(joiner(box, num(p), true), r, 1, 2, 1, Qt::AlignVCenter);
        yourplayer[p] = elidelabel(box, playernames[p], 100);
        yourplayer[p]->setAccessibleName("Your player at " + where);
        opponentplayer[p] = elidelabel(box, opponentnames[p], 100);
        opponentplayer[p]->setAccessibleName("Opponent at " + where);
        ownshooting[p] = numberlabel(box, QString(), "Your shooting, " + where);
        owntactics[p] = numberlabel(box, QString(), "Your tactics, " + where);
        oppshooting[p] = numberlabel(box, QString(), "Opponent's shooting, " + where);
        opptactics[p] = numberlabel(box, QString(), "Opponent's tactics, " + where);
        grid->addWidget(yourplayer[p], r, 2, 2, 1, Qt::AlignVCenter);
        grid->addWidget(ownshooting[p], r, 3, 2, 1, Qt::AlignVCenter);
        grid->addWidget(owntactics[p], r, 4, 2, 1, Qt::AlignVCenter);
        auto* vs = joiner(box, "vs", true);
        vs->setAlignment(Qt::AlignCenter);
        grid->addWidget(vs, r, 5, 2, 1, Qt::AlignVCenter);
        grid->addWidget(opponentplayer[p], r, 6, 2, 1, Qt::AlignVCenter);
        grid->addWidget(oppshooting[p], r, 7, 2, 1, Qt::AlignVCenter);
        grid->addWidget(opptactics[p], r, 8, 2, 1, Qt::AlignVCenter);
    }
    for (int p = 1; p < game::positions; ++p) {
        auto* b = button(box, QString("dxButton%1").arg(p + 7), QString("%1-%2").arg(p).arg(p + 1));
        b->setAccessibleName(QString("Swap the players at positions %1 and %2").arg(p).arg(p + 1));
        b->setToolTip(QString("Players %1 and %2 change places. Deals and flag priorities stay "
                              "with the position.")
                          .arg(p)
                          .arg(p + 1));
        b->setFixedWidth(56);
        connect(b, &QPushButton::clicked, this, [this, p] { swapClick(p); });
        grid->addWidget(b, 2 * p + 1, 0, 2, 1, Qt::AlignVCenter);
    }
    for (int r = 2; r <= 11; ++r) {
        grid->setRowMinimumHeight(r, 29);
    }
    grid->addWidget(heading(box, "Team strength"), 12, 1, 1, 2, Qt::AlignBottom);
    ownstrength = numberlabel(box, QString(), "Your team strength");
    oppstrength = numberlabel(box, QString(), "Opponent's team strength");
    setfont(ownstrength, 1.0, true);
    setfont(oppstrength, 1.0, true);
    grid->addWidget(ownstrength, 12, 3, 1, 2, Qt::AlignBottom | Qt::AlignRight);
    grid->addWidget(oppstrength, 12, 7, 1, 2, Qt::AlignBottom | Qt::AlignRight);
    grid->setRowMinimumHeight(12, 40);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(6, 1);
    grid->setColumnMinimumWidth(5, 24);
    grid->setRowStretch(13, 1);
    row->addWidget(box, 3);

    auto* side = new QVBoxLayout;
    side->setSpacing(style::gap);
    side->addWidget(
        textcard(page, "Positions",
                 {"Your player is more likely to", "engage the opponent in a similar",
                  "position. Keep this in mind when", "repositioning your players..."}));
    side->addWidget(textcard(page, "Team strength",
                             {"Shooting and tactics of all five", "players added up. The stronger",
                              "side is the favourite to win."}));
    side->addStretch(1);
    row->addLayout(side, 1);
    return page;
}

QWidget* TacticsPage::buildboost() {
    auto* page = new QWidget;
    page->setObjectName("Boost");
    auto* lay = pagecolumn(page);
    auto* row = new QHBoxLayout;
    row->setSpacing(style::gap);
    lay->addLayout(row);

    auto* card = panel(page, "boostbox");
    auto* grid = panelgrid(card, 14, 10);
    grid->addWidget(title(card, "Deals for the next game"), 0, 0, 1, 6);
    grid->addWidget(
        caption(card,
                "Players will do their best in the next game if you pay them a certain amount of "
                "cash..."),
        1, 0, 1, 6);
    grid->setRowMinimumHeight(2, 8);
    grid->addWidget(heading(card, "Price"), 3, 2, 1, 2);
    const QString dealtip = QString("Pay him the price and he will do his best in the next match: "
                                    "his shooting and tactics go up by %1 to %2 until it ends.")
                                .arg(game::rules::dealboostleast)
                                .arg(game::rules::dealboostmost);
    for (int p = 1; p <= game::positions; ++p) {
        const int r = p + 3;
        grid->addWidget(joiner(card, num(p), true), r, 0);
        dealname[p] = elidelabel(card, boostnames[p], 140);
        dealname[p]->setAccessibleName(QString("Player at position %1").arg(p));
        grid->addWidget(dealname[p], r, 1);
        grid->addWidget(joiner(card, "$"), r, 2);
        dealprice[p] = numberlabel(card, QString("boostprice%1").arg(p),
                                   QString("Price of a deal, position %1").arg(p));
        dealprice[p]->setMinimumWidth(44);
        grid->addWidget(dealprice[p], r, 3);
        dealbutton[p] = button(card, QString("boost%1").arg(p), "Deal");
        dealbutton[p]->setAccessibleName(QString("Deal with the player at position %1").arg(p));
        dealbutton[p]->setToolTip(dealtip);
        dealbutton[p]->setMinimumWidth(76);
        keepplace(dealbutton[p]);
        connect(dealbutton[p], &QPushButton::clicked, this, [this, p] { dealClick(p); });
        grid->addWidget(dealbutton[p], r, 4);
        dealnote[p] =
            valuelabel(card, QString("pagrees%1").arg(p), QString("Answer, position %1").arg(p));
        setfont(dealnote[p], 1.0, false, true);
        setcolour(dealnote[p], style::carrier);
        dealnote[p]->setMinimumWidth(220);
        grid->addWidget(dealnote[p], r, 5);
        grid->setRowMinimumHeight(r, 50);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(5, 2);
    row->addWidget(card, 3, Qt::AlignTop);
    row->addWidget(
        textcard(page, "How a deal works",
                 {"A deal holds for one match:", "the next one, or the one under way.",
                  "Each player takes one deal a match.", "The price follows how good he is."}),
        1, Qt::AlignTop);
    lay->addStretch(1);
    return page;
}

QWidget* TacticsPage::buildpriority() {
    auto* page = new QWidget;
    page->setObjectName("Runfortheflagpriority");
    auto* lay = pagecolumn(page);
    lay->addWidget(caption(page, "Tell your players if you want them to focus on grabbing the "
                                 "flag or just waste the opponents"));

    auto* row = new QHBoxLayout;
    row->setSpacing(style::gap);
    for (int p = 1; p <= game::positions; ++p) {
        auto* card = panel(page, QString("prcard%1").arg(p));
        auto* cl = panelcolumn(card, 8);
        auto* head = new QHBoxLayout;
        head->setSpacing(6);
        head->addWidget(joiner(card, num(p), true));
        priorityname[p] = elidelabel(card, QString("pp%1").arg(p), 100);
        priorityname[p]->setAccessibleName(QString("Player at position %1").arg(p));
        setfont(priorityname[p], 1.0, true);
        head->addWidget(priorityname[p], 1);
        cl->addLayout(head);
        prioritygroup[p] =
            radiogroup(card, QString("pr%1").arg(p), QString(), {"high", "regular", "low"});
        prioritygroup[p]->setToolTip("What the player at this position goes for in the match. "
                                     "The choice stays with the position.");
        prioritygroup[p]->layout()->setSpacing(16);
        const auto items = radioitems(prioritygroup[p]);
        for (int i = 0; i < items.size(); ++i) {
            items[i]->setAccessibleName(
                QString("Flag priority of position %1: %2").arg(p).arg(items[i]->text()));
            items[i]->setToolTip(prioritytips[static_cast<std::size_t>(i)]);
            connect(items[i], &QRadioButton::clicked, this, [this, p, i] { priorityClick(p, i); });
        }
        cl->addWidget(prioritygroup[p]);
        effect[p] =
            valuelabel(card, QString(), QString("Effect of the priority, position %1").arg(p));
        setcolour(effect[p], style::quiet);
        cl->addWidget(effect[p]);
        cl->addStretch(1);
        row->addWidget(card, 1);
    }
    lay->addLayout(row);
    lay->addWidget(textcard(page, "What the priorities do",
                            {"high: runs for the flag more often, and shoots a little worse.",
                             "regular: plays his own game.",
                             "low: stays back to waste the opponents, shoots better and runs "
                             "for the flag less.",
                             "The effect is measured when you choose: pick again after your "
                             "player has improved."}));
    lay->addStretch(1);
    return page;
}

void TacticsPage::paint() {
    const auto& s = state();
    const int opp = s.opponent;
    const bool hasopponent = game().hasopponent();
    settext(opteam, hasopponent ? qs(s.teamnames[opp]) : QString());
    settext(ownteam, qs(game().displayname(1)));
    for (int p = 1; p <= game::positions; ++p) {
        const QString name = qs(s.roster[1][p]);
        settext(yourplayer[p], name);
        settext(dealname[p], name);
        settext(priorityname[p], name);
        settext(opponentplayer[p], hasopponent ? qs(s.roster[opp][p]) : QString());
        settext(dealprice[p], num(s.boostprice[p]));
        // The deal note names the player who took the money; it goes only when the boost
        // itself is over (end of match, a hire for that position, a new game).
        const bool dealt = game().hasdeal(p);
        if (!dealt) {
            settext(dealnote[p], QString());
        }
        dealbutton[p]->setVisible(!dealt);
        checkitem(prioritygroup[p], s.flagprioitem[p]);
        showeffect(p);
    }
}

void TacticsPage::refreshed() {
    const auto& s = state();
    const int opp = s.opponent;
    const bool hasopponent = game().hasopponent();
    settext(ownstrength, num(game().teamstrength(1)));
    settext(oppstrength, hasopponent ? num(game().teamstrength(opp)) : QString());
    for (int p = 1; p <= game::positions; ++p) {
        settext(ownshooting[p], num(s.player[1][p].shooting));
        settext(owntactics[p], num(s.player[1][p].tactics));
        settext(oppshooting[p], hasopponent ? num(s.player[opp][p].shooting) : QString());
        settext(opptactics[p], hasopponent ? num(s.player[opp][p].tactics) : QString());
    }
}

void TacticsPage::showeffect(int p) {
    const auto signednum = [](std::int32_t v) { return v > 0 ? "+" + num(v) : num(v); };
    const auto& s = state();
    const std::int32_t shoot = s.flagprioshoot[p];
    const std::int32_t runs = s.flagpriotactics[p];
    settext(effect[p], shoot == 0 && runs == 0
                           ? QString("No change")
                           : "Shooting " + signednum(shoot) + ", runs " + signednum(runs));
}

void TacticsPage::swapClick(int p) {
    game().swappositions(p);
    settext(yourplayer[p], qs(state().roster[1][p]));
    settext(yourplayer[p + 1], qs(state().roster[1][p + 1]));
    form.refreshscreen();
}

void TacticsPage::dealClick(int p) {
    if (game().deal(p)) {
        settext(dealnote[p], qs(state().roster[1][p]) + " will do his best");
        form.paint();
    }
}

void TacticsPage::priorityClick(int p, int item) {
    game().setflagpriority(p, item);
    checkitem(prioritygroup[p], state().flagprioitem[p]);
    showeffect(p);
}

} // namespace ui
