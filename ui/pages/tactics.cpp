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
#include <algorithm>

namespace ui {

namespace {

const std::array<QString, game::positions + 1> playerNames{
    "", "firstplayer", "secondplayer", "thirdplayer", "fourthplayer", "fifthplayer"};
const std::array<QString, game::positions + 1> opponentNames{
    "", "fopponent", "sopponent", "topponent", "fourthopponent", "fifthopponent"};
const std::array<QString, game::positions + 1> boostNames{
    "", "firstboost", "secondboost", "thirdboost", "fourthboost", "fifthboost"};

// A card of text lines under a title.
QFrame* textCard(QWidget* parent, const QString& head, const QStringList& lines) {
    auto* card = panel(parent, QString());
    auto* l = panelColumn(card, 4);
    l->addWidget(title(card, head));
    for (const auto& line : lines) {
        l->addWidget(caption(card, line));
    }
    l->addStretch(1);
    return card;
}

const std::array<QString, 3> priorityTips{
    "Runs for the flag more often, and shoots a little worse for it.",
    "Plays his own game: no change to his shooting or his runs.",
    "Stays back to waste the opponents: shoots better, runs for the flag less."};

} // namespace

TacticsPage::TacticsPage(MainWindow& window) : Page(window, "TabSheet2") {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 8, 8, 8);
    subPages = new QTabWidget(this);
    subPages->setObjectName("PageControl4");
    subPages->setAccessibleName("Tactics pages");
    subPages->setDocumentMode(true);
    subPages->addTab(buildPositions(), "Positions");
    subPages->addTab(buildBoost(), "Boost");
    subPages->addTab(buildPriority(), "Run for the flag priority");
    subPages->setCurrentIndex(2);
    lay->addWidget(subPages);
}

QWidget* TacticsPage::buildPositions() {
    auto* page = new QWidget(this);
    page->setObjectName("Positions");
    auto* outer = pageColumn(page);
    auto* row = new QHBoxLayout;
    row->setSpacing(style::gap);
    outer->addLayout(row, 1);
    row->addWidget(buildPositionBoard(page), 3);

    auto* side = new QVBoxLayout;
    side->setSpacing(style::gap);
    side->addWidget(
        textCard(page, "Positions",
                 {"Your player is more likely to", "engage the opponent in a similar",
                  "position. Keep this in mind when", "repositioning your players..."}));
    side->addWidget(textCard(page, "Team strength",
                             {"Shooting and tactics of all five", "players added up. The stronger",
                              "side is the favorite to win."}));
    side->addStretch(1);
    row->addLayout(side, 1);
    return page;
}

// Each position faces its opposite number; the swap buttons sit between the two rows
// they exchange, so every row takes two grid rows and every button the two in between.
QFrame* TacticsPage::buildPositionBoard(QWidget* page) {
    auto* box = panel(page, "positionsbox");
    auto* grid = panelGrid(box, 14, 0);
    ownTeam = elideLabel(box, "ownteam", 120);
    ownTeam->setAccessibleName("Your team");
    scaleFont(ownTeam, 1.15, true);
    setForeground(ownTeam, style::titleColour);
    grid->addWidget(ownTeam, 0, 1, 1, 2);
    opTeam = elideLabel(box, "opteam", 120);
    opTeam->setAccessibleName("Opponent");
    scaleFont(opTeam, 1.15, true);
    setForeground(opTeam, style::titleColour);
    grid->addWidget(opTeam, 0, 6, 1, 3);
    for (const int c : {3, 7}) {
        auto* s = heading(box, "Shooting");
        s->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        grid->addWidget(s, 1, c);
        auto* t = heading(box, "Tactics");
        t->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        grid->addWidget(t, 1, c + 1);
    }
    grid->setRowMinimumHeight(1, 28);
    addMatchUps(box, grid);
    addPositionSwaps(box, grid);
    for (int r = 2; r <= 11; ++r) {
        grid->setRowMinimumHeight(r, 29);
    }
    grid->addWidget(heading(box, "Team strength"), 12, 1, 1, 2, Qt::AlignBottom);
    ownStrength = numberLabel(box, QString(), "Your team strength");
    oppStrength = numberLabel(box, QString(), "Opponent's team strength");
    scaleFont(ownStrength, 1.0, true);
    scaleFont(oppStrength, 1.0, true);
    grid->addWidget(ownStrength, 12, 3, 1, 2, Qt::AlignBottom | Qt::AlignRight);
    grid->addWidget(oppStrength, 12, 7, 1, 2, Qt::AlignBottom | Qt::AlignRight);
    grid->setRowMinimumHeight(12, 40);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(6, 1);
    grid->setColumnMinimumWidth(5, 24);
    grid->setRowStretch(13, 1);
    return box;
}

// Your player and his opposite number, position by position.
void TacticsPage::addMatchUps(QFrame* box, QGridLayout* grid) {
    for (int p = 1; p <= game::positions; ++p) {
        const int r = 2 * p;
        const QString where = QString("position %1").arg(p);
        // The row's number and "vs" are for the eye: every value names its position.
        grid->addWidget(joiner(box, num(p), true), r, 1, 2, 1, Qt::AlignVCenter);
        yourPlayer[p] = elideLabel(box, playerNames[p], 100);
        yourPlayer[p]->setAccessibleName("Your player at " + where);
        opponentPlayer[p] = elideLabel(box, opponentNames[p], 100);
        // The league's 100 px hold fifteen letters of the default font; a larger font keeps
        // room for as many (the widest names would widen the page past the league's window).
        for (QLabel* l : {yourPlayer[p], opponentPlayer[p]}) {
            l->setMinimumWidth(std::max(100, 15 * l->fontMetrics().averageCharWidth()));
        }
        opponentPlayer[p]->setAccessibleName("Opponent at " + where);
        ownShooting[p] = numberLabel(box, QString(), "Your shooting, " + where);
        ownTactics[p] = numberLabel(box, QString(), "Your tactics, " + where);
        oppShooting[p] = numberLabel(box, QString(), "Opponent's shooting, " + where);
        oppTactics[p] = numberLabel(box, QString(), "Opponent's tactics, " + where);
        grid->addWidget(yourPlayer[p], r, 2, 2, 1, Qt::AlignVCenter);
        grid->addWidget(ownShooting[p], r, 3, 2, 1, Qt::AlignVCenter);
        grid->addWidget(ownTactics[p], r, 4, 2, 1, Qt::AlignVCenter);
        auto* vs = joiner(box, "vs", true);
        vs->setAlignment(Qt::AlignCenter);
        grid->addWidget(vs, r, 5, 2, 1, Qt::AlignVCenter);
        grid->addWidget(opponentPlayer[p], r, 6, 2, 1, Qt::AlignVCenter);
        grid->addWidget(oppShooting[p], r, 7, 2, 1, Qt::AlignVCenter);
        grid->addWidget(oppTactics[p], r, 8, 2, 1, Qt::AlignVCenter);
    }
}

void TacticsPage::addPositionSwaps(QFrame* box, QGridLayout* grid) {
    for (int p = 1; p < game::positions; ++p) {
        auto* b = button(box, QString("dxButton%1").arg(p + 7), QString("%1-%2").arg(p).arg(p + 1));
        b->setAccessibleName(QString("Swap the players at positions %1 and %2").arg(p).arg(p + 1));
        b->setToolTip(QString("Players %1 and %2 change places. Boosts and flag priorities stay "
                              "with the position.")
                          .arg(p)
                          .arg(p + 1));
        b->setFixedWidth(56);
        connect(b, &QPushButton::clicked, this, [this, p] { swapPositions(p); });
        grid->addWidget(b, 2 * p + 1, 0, 2, 1, Qt::AlignVCenter);
    }
}

QWidget* TacticsPage::buildBoost() {
    auto* page = new QWidget(this);
    page->setObjectName("Boost");
    auto* lay = pageColumn(page);
    auto* row = new QHBoxLayout;
    row->setSpacing(style::gap);
    lay->addLayout(row);
    row->addWidget(buildDeals(page), 3, Qt::AlignTop);
    row->addWidget(
        textCard(page, "How a boost works",
                 {"A boost holds for one match:", "the next one, or the one under way.",
                  "Each player takes one boost a match.", "The price follows how good he is."}),
        1, Qt::AlignTop);
    lay->addStretch(1);
    return page;
}

// A row a position: the player, the price of a deal with him, the button, his answer.
QFrame* TacticsPage::buildDeals(QWidget* page) {
    auto* card = panel(page, "boostbox");
    auto* grid = panelGrid(card, 14, 10);
    grid->addWidget(title(card, "Boosts for the next game"), 0, 0, 1, 6);
    grid->addWidget(
        caption(card,
                "Players will do their best in the next game if you pay them a certain amount of "
                "cash..."),
        1, 0, 1, 6);
    grid->setRowMinimumHeight(2, 8);
    grid->addWidget(heading(card, "Price"), 3, 2, 1, 2);
    const QString dealTip = QString("Pay him the price and he will do his best in the next match: "
                                    "his shooting and tactics go up by %1 to %2 until it ends.")
                                .arg(game::rules::dealBoostLeast)
                                .arg(game::rules::dealBoostMost);
    for (int p = 1; p <= game::positions; ++p) {
        const int r = p + 3;
        grid->addWidget(joiner(card, num(p), true), r, 0);
        dealName[p] = elideLabel(card, boostNames[p], 140);
        dealName[p]->setAccessibleName(QString("Player at position %1").arg(p));
        grid->addWidget(dealName[p], r, 1);
        grid->addWidget(joiner(card, "$"), r, 2);
        dealPrice[p] = numberLabel(card, QString("boostprice%1").arg(p),
                                   QString("Price of a boost, position %1").arg(p));
        dealPrice[p]->setMinimumWidth(44);
        grid->addWidget(dealPrice[p], r, 3);
        dealButton[p] = button(card, QString("boost%1").arg(p), "Deal");
        dealButton[p]->setAccessibleName(QString("Deal with the player at position %1").arg(p));
        dealButton[p]->setToolTip(dealTip);
        dealButton[p]->setMinimumWidth(76);
        keepPlace(dealButton[p]);
        connect(dealButton[p], &QPushButton::clicked, this, [this, p] { makeDeal(p); });
        grid->addWidget(dealButton[p], r, 4);
        dealNote[p] =
            valueLabel(card, QString("pagrees%1").arg(p), QString("Answer, position %1").arg(p));
        scaleFont(dealNote[p], 1.0, false, true);
        setForeground(dealNote[p], style::carrier);
        dealNote[p]->setMinimumWidth(220);
        grid->addWidget(dealNote[p], r, 5);
        grid->setRowMinimumHeight(r, 50);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(5, 2);
    return card;
}

QWidget* TacticsPage::buildPriority() {
    auto* page = new QWidget(this);
    page->setObjectName("Runfortheflagpriority");
    auto* lay = pageColumn(page);
    lay->addWidget(caption(page, "Tell your players if you want them to focus on grabbing the "
                                 "flag or just waste the opponents"));

    auto* row = new QHBoxLayout;
    row->setSpacing(style::gap);
    for (int p = 1; p <= game::positions; ++p) {
        row->addWidget(buildPriorityCard(page, p), 1);
    }
    lay->addLayout(row);
    lay->addWidget(textCard(page, "What the priorities do",
                            {"high: runs for the flag more often, and shoots a little worse.",
                             "regular: plays his own game.",
                             "low: stays back to waste the opponents, shoots better and runs "
                             "for the flag less.",
                             "The effect is measured when you choose: pick again after your "
                             "player has improved."}));
    lay->addStretch(1);
    return page;
}

// Position p's card: the player, his three priorities and what the chosen one does.
QFrame* TacticsPage::buildPriorityCard(QWidget* page, int p) {
    auto* card = panel(page, QString("prcard%1").arg(p));
    auto* cl = panelColumn(card, 8);
    auto* head = new QHBoxLayout;
    head->setSpacing(6);
    head->addWidget(joiner(card, num(p), true));
    priorityName[p] = elideLabel(card, QString("pp%1").arg(p), 100);
    priorityName[p]->setAccessibleName(QString("Player at position %1").arg(p));
    scaleFont(priorityName[p], 1.0, true);
    head->addWidget(priorityName[p], 1);
    cl->addLayout(head);
    priorityGroup[p] =
        radioGroup(card, QString("pr%1").arg(p), QString(), {"high", "regular", "low"});
    priorityGroup[p]->setToolTip("What the player at this position goes for in the match. "
                                 "The choice stays with the position.");
    priorityGroup[p]->layout()->setSpacing(16);
    const auto items = radioItems(priorityGroup[p]);
    for (int i = 0; i < items.size(); ++i) {
        items[i]->setAccessibleName(
            QString("Flag priority of position %1: %2").arg(p).arg(items[i]->text()));
        items[i]->setToolTip(priorityTips[static_cast<std::size_t>(i)]);
        connect(items[i], &QRadioButton::clicked, this, [this, p, i] { chooseFlagPriority(p, i); });
    }
    cl->addWidget(priorityGroup[p]);
    effect[p] = valueLabel(card, QString(), QString("Effect of the priority, position %1").arg(p));
    setForeground(effect[p], style::quiet);
    cl->addWidget(effect[p]);
    cl->addStretch(1);
    return card;
}

void TacticsPage::paint() {
    const auto& s = state();
    const int opp = s.opponent;
    const bool hasOpponent = game().hasOpponent();
    setTextAndTellReaders(opTeam, hasOpponent ? toQString(s.teamNames[opp]) : QString());
    setTextAndTellReaders(ownTeam, toQString(game().displayName(1)));
    for (int p = 1; p <= game::positions; ++p) {
        const QString name = toQString(s.roster[1][p]);
        setTextAndTellReaders(yourPlayer[p], name);
        setTextAndTellReaders(dealName[p], name);
        setTextAndTellReaders(priorityName[p], name);
        setTextAndTellReaders(opponentPlayer[p],
                              hasOpponent ? toQString(s.roster[opp][p]) : QString());
        setTextAndTellReaders(dealPrice[p], num(s.boostPrice[p]));
        // The deal note names the player who took the money; it goes only when the boost
        // itself is over (end of match, a hire for that position, a new game).
        const bool dealt = game().hasDeal(p);
        if (!dealt) {
            setTextAndTellReaders(dealNote[p], QString());
        }
        dealButton[p]->setVisible(!dealt);
        checkItem(priorityGroup[p], s.flagPriorityItem[p]);
        showEffect(p);
    }
}

void TacticsPage::refreshed() {
    const auto& s = state();
    const int opp = s.opponent;
    const bool hasOpponent = game().hasOpponent();
    setTextAndTellReaders(ownStrength, num(game().teamStrength(1)));
    setTextAndTellReaders(oppStrength, hasOpponent ? num(game().teamStrength(opp)) : QString());
    for (int p = 1; p <= game::positions; ++p) {
        setTextAndTellReaders(ownShooting[p], num(s.player[1][p].shooting));
        setTextAndTellReaders(ownTactics[p], num(s.player[1][p].tactics));
        setTextAndTellReaders(oppShooting[p],
                              hasOpponent ? num(s.player[opp][p].shooting) : QString());
        setTextAndTellReaders(oppTactics[p],
                              hasOpponent ? num(s.player[opp][p].tactics) : QString());
    }
}

void TacticsPage::showEffect(int p) {
    const auto signedNumber = [](std::int32_t v) { return v > 0 ? "+" + num(v) : num(v); };
    const auto& s = state();
    const std::int32_t shoot = s.flagPriorityShooting[p];
    const std::int32_t runs = s.flagPriorityTactics[p];
    setTextAndTellReaders(effect[p], shoot == 0 && runs == 0 ? QString("No change")
                                                             : "Shooting " + signedNumber(shoot) +
                                                                   ", runs " + signedNumber(runs));
}

void TacticsPage::swapPositions(int p) {
    const game::ActionReport swapped = game().swapPositions(p);
    if (swapped.tookEffect()) {
        // The two names the player swapped are heard first, before the refresh's news.
        setTextAndTellReaders(yourPlayer[p], toQString(state().roster[1][p]));
        setTextAndTellReaders(yourPlayer[p + 1], toQString(state().roster[1][p + 1]));
    }
    form.afterAction(swapped, QString("Positions %1 and %2 swapped").arg(p).arg(p + 1));
}

void TacticsPage::makeDeal(int p) {
    const game::ActionReport dealt = game().deal(p);
    if (dealt.tookEffect()) {
        setTextAndTellReaders(dealNote[p], toQString(state().roster[1][p]) + " will do his best");
    }
    form.afterAction(dealt, toQString(state().roster[1][p]) + " will do his best" + cashLeft(),
                     "The deal");
}

void TacticsPage::chooseFlagPriority(int p, int item) {
    // The paint checks the item taken and shows its effect.
    form.afterAction(game().setFlagPriority(p, item));
}

} // namespace ui
