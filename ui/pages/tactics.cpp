#include "tactics.h"

#include "style.h"
#include "textlines.h"
#include "translation.h"
#include "widgets.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

const std::array<QString, game::positions + 1> playerNames{
    u""_s,           u"firstplayer"_s, u"secondplayer"_s, u"thirdplayer"_s, u"fourthplayer"_s,
    u"fifthplayer"_s};
const std::array<QString, game::positions + 1> opponentNames{
    u""_s, u"fopponent"_s, u"sopponent"_s, u"topponent"_s, u"fourthopponent"_s, u"fifthopponent"_s};
const std::array<QString, game::positions + 1> boostNames{
    u""_s, u"firstboost"_s, u"secondboost"_s, u"thirdboost"_s, u"fourthboost"_s, u"fifthboost"_s};

// A player's name, whole: the label asks for the room of the whole name, and never for less
// than it was built with. Where the screen has the room the window grows for a long name at a
// large desktop font; where it has not, the page scrolls to it.
void showWholeName(QLabel* l, const QString& name) {
    static const char* const leastWidth = "leastwidth";
    if (l->text() == name && l->property(leastWidth).isValid()) {
        return; // measured for this name in its font, which is set once, as it is built
    }
    if (!l->property(leastWidth).isValid()) {
        l->setProperty(leastWidth, l->minimumWidth());
    }
    setTextAndTellReaders(l, name);
    const QMargins m = l->contentsMargins();
    const int whole =
        l->fontMetrics().horizontalAdvance(name) + m.left() + m.right() + 2 * l->margin();
    l->setMinimumWidth(std::max(l->property(leastWidth).toInt(), whole));
}

QString translated(const char* text) {
    return QCoreApplication::translate("ui::TacticsPage", text);
}

// A card of text lines under a title; `head` and `lines` are the English, marked for
// translation where the card is made.
QFrame* textCard(QWidget* parent, const char* head, const char* lines) {
    auto* card = panel(parent, QString());
    auto* l = panelColumn(card, 4);
    auto* headLabel = title(card, {});
    translateTexts(headLabel, [headLabel, head] { headLabel->setText(translated(head)); });
    l->addWidget(headLabel);
    addTextLines(card, l, [lines] { return translated(lines); });
    l->addStretch(1);
    return card;
}

// The flag-run priorities, most runs first.
const std::array<const char*, 3> priorityItems{QT_TRANSLATE_NOOP("ui::TacticsPage", "high"),
                                               QT_TRANSLATE_NOOP("ui::TacticsPage", "regular"),
                                               QT_TRANSLATE_NOOP("ui::TacticsPage", "low")};
const std::array<const char*, 3> priorityTips{
    QT_TRANSLATE_NOOP("ui::TacticsPage",
                      "Runs for the flag more often, and shoots a little worse for it."),
    QT_TRANSLATE_NOOP("ui::TacticsPage",
                      "Plays his own game: no change to his shooting or his runs."),
    QT_TRANSLATE_NOOP("ui::TacticsPage",
                      "Stays back to waste the opponents: shoots better, runs for the flag less.")};

} // namespace

TacticsPage::TacticsPage(game::Game& rules, PageHost& pageHost, QWidget* window)
    : Page(rules, pageHost, window, u"TabSheet2"_s) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 8, 8, 8);
    subPages = new QTabWidget(this);
    subPages->setObjectName("PageControl4");
    subPages->setDocumentMode(true);
    subPages->addTab(buildPositions(), {});
    subPages->addTab(buildBoost(), {});
    subPages->addTab(buildPriority(), {});
    translateTexts(subPages, [this] {
        subPages->setAccessibleName(tr("Tactics pages"));
        subPages->setTabText(0, tr("Positions"));
        subPages->setTabText(1, tr("Boost"));
        subPages->setTabText(2, tr("Run for the flag priority"));
    });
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
    side->addWidget(textCard(page, QT_TR_NOOP("Positions"),
                             //: One caption a line: break the lines where they fit the card
                             QT_TR_NOOP("Your player is more likely to\n"
                                        "engage the opponent in a similar\n"
                                        "position. Keep this in mind when\n"
                                        "repositioning your players...")));
    side->addWidget(textCard(page, QT_TR_NOOP("Team strength"),
                             //: One caption a line: break the lines where they fit the card
                             QT_TR_NOOP("Shooting and tactics of all five\n"
                                        "players added up. The stronger\n"
                                        "side is the favorite to win.")));
    side->addStretch(1);
    row->addLayout(side, 1);
    return page;
}

// Each position faces its opposite number; the swap buttons sit between the two rows
// they exchange, so every row takes two grid rows and every button the two in between.
QFrame* TacticsPage::buildPositionBoard(QWidget* page) {
    auto* box = panel(page, u"positionsbox"_s);
    auto* grid = panelGrid(box, 14, 0);
    ownTeam = elideLabel(box, u"ownteam"_s, 120);
    scaleFont(ownTeam, 1.15, true);
    setForeground(ownTeam, style::titleColour);
    grid->addWidget(ownTeam, 0, 1, 1, 2);
    opTeam = elideLabel(box, u"opteam"_s, 120);
    scaleFont(opTeam, 1.15, true);
    setForeground(opTeam, style::titleColour);
    grid->addWidget(opTeam, 0, 6, 1, 3);
    std::array<QLabel*, 4> heads{};
    for (std::size_t i = 0; i < heads.size(); ++i) {
        heads[i] = heading(box, {});
        heads[i]->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        grid->addWidget(heads[i], 1, i < 2 ? 3 + static_cast<int>(i) : 5 + static_cast<int>(i));
    }
    grid->setRowMinimumHeight(1, 28);
    addMatchUps(box, grid);
    addPositionSwaps(box, grid);
    for (int r = 2; r <= 11; ++r) {
        grid->setRowMinimumHeight(r, 29);
    }
    auto* strength = heading(box, {});
    grid->addWidget(strength, 12, 1, 1, 2, Qt::AlignBottom);
    ownStrength = numberLabel(box, QString(), {});
    oppStrength = numberLabel(box, QString(), {});
    translateTexts(box, [this, heads, strength] {
        ownTeam->setAccessibleName(tr("Your team"));
        opTeam->setAccessibleName(tr("Opponent"));
        for (std::size_t i = 0; i < heads.size(); ++i) {
            heads[i]->setText(i % 2 == 0 ? tr("Shooting") : tr("Tactics"));
        }
        strength->setText(tr("Team strength"));
        ownStrength->setAccessibleName(tr("Your team strength"));
        oppStrength->setAccessibleName(tr("Opponent's team strength"));
    });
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
        // The row's number and "vs" are for the eye: every value names its position.
        grid->addWidget(unspokenLabel(box, numberText(p), true), r, 1, 2, 1, Qt::AlignVCenter);
        yourPlayer[p] = elideLabel(box, playerNames[p], 100);
        opponentPlayer[p] = elideLabel(box, opponentNames[p], 100);
        // The default 100 px hold fifteen letters of the default font; a larger font keeps
        // room for as many (the widest names would widen the page past the default window).
        for (QLabel* l : {yourPlayer[p], opponentPlayer[p]}) {
            l->setMinimumWidth(std::max(100, 15 * l->fontMetrics().averageCharWidth()));
        }
        ownShooting[p] = numberLabel(box, QString(), {});
        ownTactics[p] = numberLabel(box, QString(), {});
        oppShooting[p] = numberLabel(box, QString(), {});
        oppTactics[p] = numberLabel(box, QString(), {});
        grid->addWidget(yourPlayer[p], r, 2, 2, 1, Qt::AlignVCenter);
        grid->addWidget(ownShooting[p], r, 3, 2, 1, Qt::AlignVCenter);
        grid->addWidget(ownTactics[p], r, 4, 2, 1, Qt::AlignVCenter);
        auto* vs = unspokenLabel(box, {}, true);
        vs->setAlignment(Qt::AlignCenter);
        translateTexts(vs, [this, p, vs] {
            //: Between your player and the opponent's at the same position
            vs->setText(tr("vs"));
            //: What a screen reader hears for the values of position %1
            yourPlayer[p]->setAccessibleName(tr("Your player at position %1").arg(p));
            opponentPlayer[p]->setAccessibleName(tr("Opponent at position %1").arg(p));
            ownShooting[p]->setAccessibleName(tr("Your shooting, position %1").arg(p));
            ownTactics[p]->setAccessibleName(tr("Your tactics, position %1").arg(p));
            oppShooting[p]->setAccessibleName(tr("Opponent's shooting, position %1").arg(p));
            oppTactics[p]->setAccessibleName(tr("Opponent's tactics, position %1").arg(p));
        });
        grid->addWidget(vs, r, 5, 2, 1, Qt::AlignVCenter);
        grid->addWidget(opponentPlayer[p], r, 6, 2, 1, Qt::AlignVCenter);
        grid->addWidget(oppShooting[p], r, 7, 2, 1, Qt::AlignVCenter);
        grid->addWidget(oppTactics[p], r, 8, 2, 1, Qt::AlignVCenter);
    }
}

void TacticsPage::addPositionSwaps(QFrame* box, QGridLayout* grid) {
    for (int p = 1; p < game::positions; ++p) {
        auto* b =
            button(box, QString(u"dxButton%1"_s).arg(p + 7), QString(u"%1-%2"_s).arg(p).arg(p + 1));
        translateTexts(b, [b, p] {
            b->setAccessibleName(tr("Swap the players at positions %1 and %2")
                                     .arg(numberText(p), numberText(p + 1)));
            b->setToolTip(tr("Players %1 and %2 change places. Boosts and flag priorities stay "
                             "with the position.")
                              .arg(numberText(p), numberText(p + 1)));
        });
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
    row->addWidget(textCard(page, QT_TR_NOOP("How a boost works"),
                            //: One caption a line: break the lines where they fit the card
                            QT_TR_NOOP("A boost holds for one match:\n"
                                       "the next one, or the one under way.\n"
                                       "Each player takes one boost a match.\n"
                                       "The price follows how good he is.")),
                   1, Qt::AlignTop);
    lay->addStretch(1);
    return page;
}

// A row a position: the player, the price of a deal with him, the button, his answer.
QFrame* TacticsPage::buildDeals(QWidget* page) {
    auto* card = panel(page, u"boostbox"_s);
    auto* grid = panelGrid(card, 14, 10);
    auto* head = title(card, {});
    grid->addWidget(head, 0, 0, 1, 6);
    auto* offer = caption(card, {});
    grid->addWidget(offer, 1, 0, 1, 6);
    grid->setRowMinimumHeight(2, 8);
    auto* priceHead = heading(card, {});
    grid->addWidget(priceHead, 3, 2, 1, 2);
    translateTexts(card, [head, offer, priceHead] {
        head->setText(tr("Boosts for the next game"));
        offer->setText(tr("Players will do their best in the next game if you pay them a certain "
                          "amount of cash..."));
        priceHead->setText(tr("Price"));
    });
    for (int p = 1; p <= game::positions; ++p) {
        const int r = p + 3;
        grid->addWidget(unspokenLabel(card, numberText(p), true), r, 0);
        dealName[p] = elideLabel(card, boostNames[p], 140);
        grid->addWidget(dealName[p], r, 1);
        dealPrice[p] = numberLabel(card, QString(u"boostprice%1"_s).arg(p), {});
        grid->addLayout(moneyRow(card, dealPrice[p], Qt::AlignRight), r, 2, 1, 2);
        dealButton[p] = button(card, QString(u"boost%1"_s).arg(p), {});
        dealButton[p]->setMinimumWidth(76);
        retainSizeWhenHidden(dealButton[p]);
        connect(dealButton[p], &QPushButton::clicked, this, [this, p] { makeDeal(p); });
        grid->addWidget(dealButton[p], r, 4);
        dealNote[p] = valueLabel(card, QString(u"pagrees%1"_s).arg(p), {});
        translateTexts(dealButton[p], [this, p] { dealTexts(p); });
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
    auto* ask = caption(page, {});
    translateTexts(ask, [ask] {
        ask->setText(tr("Tell your players if you want them to focus on grabbing the flag or "
                        "just waste the opponents"));
    });
    lay->addWidget(ask);

    auto* row = new QHBoxLayout;
    row->setSpacing(style::gap);
    for (int p = 1; p <= game::positions; ++p) {
        row->addWidget(buildPriorityCard(page, p), 1);
    }
    lay->addLayout(row);
    lay->addWidget(textCard(
        page, QT_TR_NOOP("What the priorities do"),
        //: One caption a line: break the lines where they fit the card
        QT_TR_NOOP("high: runs for the flag more often, and shoots a little worse.\n"
                   "regular: plays his own game.\n"
                   "low: stays back to waste the opponents, shoots better and runs for the flag "
                   "less.\n"
                   "The effect is measured when you choose: pick again after your player has "
                   "improved.")));
    lay->addStretch(1);
    return page;
}

// Position p's card: the player, his three priorities and what the chosen one does.
QFrame* TacticsPage::buildPriorityCard(QWidget* page, int p) {
    auto* card = panel(page, QString(u"prcard%1"_s).arg(p));
    auto* cl = panelColumn(card, 8);
    auto* head = new QHBoxLayout;
    head->setSpacing(6);
    head->addWidget(unspokenLabel(card, numberText(p), true));
    priorityName[p] = elideLabel(card, QString(u"pp%1"_s).arg(p), 100);
    scaleFont(priorityName[p], 1.0, true);
    head->addWidget(priorityName[p], 1);
    cl->addLayout(head);
    priorityGroup[p] = radioGroup(card, QString(u"pr%1"_s).arg(p), QString(),
                                  QStringList(priorityItems.size(), QString()));
    priorityGroup[p]->layout()->setSpacing(16);
    const auto items = radioItems(priorityGroup[p]);
    for (int i = 0; i < items.size(); ++i) {
        connect(items[i], &QRadioButton::clicked, this, [this, p, i] { chooseFlagPriority(p, i); });
    }
    cl->addWidget(priorityGroup[p]);
    effect[p] = valueLabel(card, QString(), {});
    translateTexts(card, [this, p, items] {
        priorityName[p]->setAccessibleName(tr("Player at position %1").arg(p));
        priorityGroup[p]->setToolTip(tr("What the player at this position goes for in the match. "
                                        "The choice stays with the position."));
        for (std::size_t i = 0; i < priorityItems.size(); ++i) {
            QRadioButton* item = items[static_cast<qsizetype>(i)];
            item->setText(translated(priorityItems[i]));
            item->setToolTip(translated(priorityTips[i]));
        }
        effect[p]->setAccessibleName(tr("Effect of the priority, position %1").arg(p));
    });
    setForeground(effect[p], style::quiet);
    cl->addWidget(effect[p]);
    cl->addStretch(1);
    return card;
}

void TacticsPage::paint() {
    const auto& s = state();
    const int opp = s.opponent;
    const bool hasOpponent = game().hasOpponent();
    setTextAndTellReaders(opTeam, hasOpponent ? nameText(s.teamNames[opp]) : QString());
    setTextAndTellReaders(ownTeam, nameText(game().displayName(1)));
    for (int p = 1; p <= game::positions; ++p) {
        const QString name = nameText(s.roster[1][p]);
        showWholeName(yourPlayer[p], name);
        showWholeName(dealName[p], name);
        showWholeName(priorityName[p], name);
        showWholeName(opponentPlayer[p], hasOpponent ? nameText(s.roster[opp][p]) : QString());
        setTextAndTellReaders(dealPrice[p], numberText(s.boostPrice[p]));
        // The deal note names the player who took the money; it goes only when the boost
        // itself is over (end of match, a hire for that position, a new game).
        const bool dealt = game().hasDeal(p);
        if (!dealt) {
            dealTaker[p].clear();
            setTextAndTellReaders(dealNote[p], QString());
        }
        dealButton[p]->setVisible(!dealt);
        checkItem(priorityGroup[p], s.flagPriorityItem[p]);
        showEffect(p);
        namePositionForReaders(p, name);
    }
}

void TacticsPage::refreshed() {
    const auto& s = state();
    const int opp = s.opponent;
    const bool hasOpponent = game().hasOpponent();
    setTextAndTellReaders(ownStrength, numberText(game().teamStrength(1)));
    setTextAndTellReaders(oppStrength,
                          hasOpponent ? numberText(game().teamStrength(opp)) : QString());
    for (int p = 1; p <= game::positions; ++p) {
        setTextAndTellReaders(ownShooting[p], numberText(s.player[1][p].shooting));
        setTextAndTellReaders(ownTactics[p], numberText(s.player[1][p].tactics));
        setTextAndTellReaders(oppShooting[p],
                              hasOpponent ? numberText(s.player[opp][p].shooting) : QString());
        setTextAndTellReaders(oppTactics[p],
                              hasOpponent ? numberText(s.player[opp][p].tactics) : QString());
    }
}

void TacticsPage::showEffect(int p) {
    const auto signedNumber = [](std::int32_t v) {
        return v > 0 ? u"+"_s + numberText(v) : numberText(v);
    };
    const auto& s = state();
    const std::int32_t shoot = s.flagPriorityShooting[p];
    const std::int32_t runs = s.flagPriorityTactics[p];
    setTextAndTellReaders(
        effect[p], shoot == 0 && runs == 0
                       ? tr("No change")
                       //: A flag-run priority's effect on the player's
                       //: shooting (%1) and runs (%2), such as "+3"
                       : tr("Shooting %1, runs %2").arg(signedNumber(shoot), signedNumber(runs)));
}

void TacticsPage::namePositionForReaders(int p, const QString& player) {
    //: %1 is the player at the position, %2 the price of his boost ("$258")
    nameForReaders(dealButton[p],
                   tr("Deal with %1 for %2").arg(player, money(state().boostPrice[p])));
    for (QRadioButton* item : radioItems(priorityGroup[p])) {
        //: %1 is the player, %2 the priority ("high", "regular", "low")
        nameForReaders(item, tr("Flag priority of %1: %2").arg(player, item->text()));
    }
}

void TacticsPage::dealTexts(int p) {
    //: The button that pays the player at this position for a boost
    dealButton[p]->setText(tr("Deal"));
    //: %1 to %2 is how much his shooting and tactics go up
    dealButton[p]->setToolTip(
        tr("Pay him the price and he will do his best in the next match: "
           "his shooting and tactics go up by %1 to %2 until it ends.")
            .arg(numberText(game::rules::dealBoostLeast), numberText(game::rules::dealBoostMost)));
    dealName[p]->setAccessibleName(tr("Player at position %1").arg(p));
    dealPrice[p]->setAccessibleName(tr("Price of a boost, position %1").arg(p));
    dealNote[p]->setAccessibleName(tr("Answer, position %1").arg(p));
    if (!dealTaker[p].isEmpty()) {
        dealNote[p]->setText(dealNoteText(dealTaker[p]));
    }
}

QString TacticsPage::dealNoteText(const QString& taker) {
    //: The answer of the player who took the money for a boost; %1 is his name
    return tr("%1 will do his best").arg(taker);
}

void TacticsPage::swapPositions(int p) {
    const game::ActionReport swapped = game().swapPositions(p);
    if (swapped.tookEffect()) {
        // The two names the player swapped are heard first, before the refresh's news.
        showWholeName(yourPlayer[p], nameText(state().roster[1][p]));
        showWholeName(yourPlayer[p + 1], nameText(state().roster[1][p + 1]));
    }
    emit acted(swapped, tr("Positions %1 and %2 swapped").arg(numberText(p), numberText(p + 1)));
}

void TacticsPage::makeDeal(int p) {
    const game::ActionReport dealt = game().deal(p);
    const QString name = nameText(state().roster[1][p]);
    if (dealt.tookEffect()) {
        dealTaker[p] = name;
        setTextAndTellReaders(dealNote[p], dealNoteText(name));
    }
    //: The news of a boost paid: %1 is the player, %2 the cash left ("$1500")
    emit acted(dealt, tr("%1 will do his best; cash %2").arg(name, money(state().cash)),
               //: What costs too much, in "%1 costs $120; you have $80"
               tr("The deal"));
}

void TacticsPage::chooseFlagPriority(int p, int item) {
    // The paint checks the item taken and shows its effect.
    emit acted(game().setFlagPriority(p, item));
}

} // namespace ui
