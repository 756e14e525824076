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
    PageControl4 = new QTabWidget(this);
    PageControl4->setObjectName("PageControl4");
    PageControl4->setDocumentMode(true);
    PageControl4->addTab(buildpositions(), "Positions");
    PageControl4->addTab(buildboost(), "Boost");
    PageControl4->addTab(buildpriority(), "Run for the flag priority");
    PageControl4->setCurrentIndex(2);
    lay->addWidget(PageControl4);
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
    for (int p = 1; p <= 5; ++p) {
        const int r = 2 * p;
        const QString where = QString("position %1").arg(p);
        grid->addWidget(note(box, num(p)), r, 1, 2, 1, Qt::AlignVCenter);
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
        auto* vs = note(box, "vs");
        vs->setAlignment(Qt::AlignCenter);
        grid->addWidget(vs, r, 5, 2, 1, Qt::AlignVCenter);
        grid->addWidget(opponentplayer[p], r, 6, 2, 1, Qt::AlignVCenter);
        grid->addWidget(oppshooting[p], r, 7, 2, 1, Qt::AlignVCenter);
        grid->addWidget(opptactics[p], r, 8, 2, 1, Qt::AlignVCenter);
    }
    for (int p = 1; p <= 4; ++p) {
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
    for (int p = 1; p <= 5; ++p) {
        const int r = p + 3;
        grid->addWidget(note(card, num(p)), r, 0);
        boostname[p] = elidelabel(card, boostnames[p], 140);
        boostname[p]->setAccessibleName(QString("Player at position %1").arg(p));
        grid->addWidget(boostname[p], r, 1);
        grid->addWidget(caption(card, "$"), r, 2);
        boostprice[p] = numberlabel(card, QString("boostprice%1").arg(p),
                                    QString("Price of a deal, position %1").arg(p));
        boostprice[p]->setMinimumWidth(44);
        grid->addWidget(boostprice[p], r, 3);
        boost[p] = button(card, QString("boost%1").arg(p), "Deal");
        boost[p]->setAccessibleName(QString("Deal with the player at position %1").arg(p));
        boost[p]->setToolTip("Pay him the price and he will do his best in the next match: "
                             "his shooting and tactics go up by 5 to 14 until it ends.");
        boost[p]->setMinimumWidth(76);
        keepplace(boost[p]);
        connect(boost[p], &QPushButton::clicked, this, [this, p] { boostClick(p); });
        grid->addWidget(boost[p], r, 4);
        pagrees[p] =
            valuelabel(card, QString("pagrees%1").arg(p), QString("Answer, position %1").arg(p));
        setfont(pagrees[p], 1.0, false, true);
        setcolour(pagrees[p], style::carrier);
        pagrees[p]->setMinimumWidth(220);
        grid->addWidget(pagrees[p], r, 5);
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
    for (int p = 1; p <= 5; ++p) {
        auto* card = panel(page, QString("prcard%1").arg(p));
        auto* cl = panelcolumn(card, 8);
        auto* head = new QHBoxLayout;
        head->setSpacing(6);
        head->addWidget(note(card, num(p)));
        pp[p] = elidelabel(card, QString("pp%1").arg(p), 100);
        pp[p]->setAccessibleName(QString("Player at position %1").arg(p));
        setfont(pp[p], 1.0, true);
        head->addWidget(pp[p], 1);
        cl->addLayout(head);
        pr[p] = radiogroup(card, QString("pr%1").arg(p), QString(), {"high", "regular", "low"});
        pr[p]->setToolTip("What the player at this position goes for in the match. The choice "
                          "stays with the position.");
        pr[p]->layout()->setSpacing(16);
        const auto items = radioitems(pr[p]);
        for (int i = 0; i < items.size(); ++i) {
            items[i]->setAccessibleName(
                QString("Flag priority of position %1: %2").arg(p).arg(items[i]->text()));
            items[i]->setToolTip(prioritytips[static_cast<std::size_t>(i)]);
            connect(items[i], &QRadioButton::clicked, this, [this, p, i] { prClick(p, i); });
        }
        cl->addWidget(pr[p]);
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
    const bool hasopponent = opp >= 1 && opp <= game::teams;
    opteam->setText(hasopponent ? qs(s.teamnames[opp]) : QString());
    ownteam->setText(qs(game().displayname(1)));
    ownstrength->setText(num(game().teamstrength(1)));
    oppstrength->setText(hasopponent ? num(game().teamstrength(opp)) : QString());
    for (int p = 1; p <= 5; ++p) {
        const QString name = qs(s.roster[1][p]);
        yourplayer[p]->setText(name);
        boostname[p]->setText(name);
        pp[p]->setText(name);
        ownshooting[p]->setText(num(s.player[1][p].shooting));
        owntactics[p]->setText(num(s.player[1][p].tactics));
        opponentplayer[p]->setText(hasopponent ? qs(s.roster[opp][p]) : QString());
        oppshooting[p]->setText(hasopponent ? num(s.player[opp][p].shooting) : QString());
        opptactics[p]->setText(hasopponent ? num(s.player[opp][p].tactics) : QString());
        boostprice[p]->setText(num(s.boostprice[p]));
        // The deal note names the player who took the money; it goes only when the boost
        // itself is over (end of match, a hire for that position, a new game).
        const bool dealt = s.boostshoot[p] != 0;
        if (!dealt) {
            pagrees[p]->clear();
        }
        boost[p]->setVisible(!dealt);
        checkitem(pr[p], s.flagprioitem[p]);
        showeffect(p);
    }
}

void TacticsPage::showeffect(int p) {
    const auto signednum = [](std::int32_t v) { return v > 0 ? "+" + num(v) : num(v); };
    const auto& s = state();
    const std::int32_t shoot = s.flagprioshoot[p];
    const std::int32_t runs = s.flagpriotactics[p];
    effect[p]->setText(shoot == 0 && runs == 0
                           ? QString("No change")
                           : "Shooting " + signednum(shoot) + ", runs " + signednum(runs));
}

void TacticsPage::swapClick(int p) {
    game().swappositions(p);
    yourplayer[p]->setText(qs(state().roster[1][p]));
    yourplayer[p + 1]->setText(qs(state().roster[1][p + 1]));
    form.refreshscreen();
}

void TacticsPage::boostClick(int p) {
    if (game().deal(p)) {
        pagrees[p]->setText(qs(state().roster[1][p]) + " will do his best");
        form.paint();
    }
}

void TacticsPage::prClick(int p, int item) {
    game().setflagpriority(p, item);
    checkitem(pr[p], state().flagprioitem[p]);
    showeffect(p);
}

} // namespace ui
