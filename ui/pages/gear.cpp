#include "gear.h"

#include "pictures.h"
#include "style.h"
#include "tables.h"
#include "translation.h"
#include "widgets.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// The selection marks of rows 1..5 kept the names they always had.
const std::array<QString, game::positions + 1> markNames{u""_s,        u"Label59"_s, u"Label61"_s,
                                                         u"Label62"_s, u"Label63"_s, u"Label64"_s};

// What each orb's page says about it, one label a line. Each line is translated on its own,
// so a translation breaks its sentence into as many lines.
const std::array<std::vector<const char*>, game::orbs + 1> orbDescriptions{{
    {},
    //: An orb's description in two lines: "Orb of Accuracy is believed to increase / the
    //: accuracy of a team that uses it"
    {QT_TRANSLATE_NOOP("ui::GearPage", "Orb of Accuracy is believed to increase"),
     QT_TRANSLATE_NOOP("ui::GearPage", "the accuracy of a team that uses it")},
    //: An orb's description in three lines: "Orb of Wisdom is an ancient artifact / that is
    //: supposed to positively affect / tactics of a team that owns it"
    {QT_TRANSLATE_NOOP("ui::GearPage", "Orb of Wisdom is an ancient artifact"),
     QT_TRANSLATE_NOOP("ui::GearPage", "that is supposed to positively affect"),
     QT_TRANSLATE_NOOP("ui::GearPage", "tactics of a team that owns it")},
    //: An orb's description in two lines: "Orb of Lore is an unbelievable artifact / that
    //: helps your players improve"
    {QT_TRANSLATE_NOOP("ui::GearPage", "Orb of Lore is an unbelievable artifact"),
     QT_TRANSLATE_NOOP("ui::GearPage", "that helps your players improve")},
    //: An orb's description in three lines: "Orb of Chaos is one of a kind artifact / that
    //: makes it easier for your team / to win. Don't expect no miracles though"
    {QT_TRANSLATE_NOOP("ui::GearPage", "Orb of Chaos is one of a kind artifact"),
     QT_TRANSLATE_NOOP("ui::GearPage", "that makes it easier for your team"),
     QT_TRANSLATE_NOOP("ui::GearPage", "to win. Don't expect no miracles though")},
    //: An orb's description in two lines: "Orb of Kravon increases the income / from Kravon
    //: production by %1% or more"
    {QT_TRANSLATE_NOOP("ui::GearPage", "Orb of Kravon increases the income"),
     //: The second line of the Orb of Kravon's description; %1 is the share in per cent
     QT_TRANSLATE_NOOP("ui::GearPage", "from Kravon production by %1% or more")},
    //: An orb's description in three lines: "Orb of Training pool adds %1 points to / the
    //: training pool each week at no cost / whatsoever"; %1 is a number of training points
    {QT_TRANSLATE_NOOP("ui::GearPage", "Orb of Training pool adds %1 points to"),
     QT_TRANSLATE_NOOP("ui::GearPage", "the training pool each week at no cost"),
     QT_TRANSLATE_NOOP("ui::GearPage", "whatsoever")},
}};

// The rules' number that orb k's description names, if any.
qint64 orbDescriptionNumber(int k) {
    if (k == 5) {
        return game::rules::kravonBonus * 100 / game::rules::kravonPer;
    }
    return k == 6 ? game::rules::orbPoolPoints : 0;
}

// One line of orb k's description in the player's language, with the rules' number in it.
QString orbDescriptionLine(int k, const char* line) {
    const QString text = QCoreApplication::translate("ui::GearPage", line);
    return std::string_view(line).find("%1") != std::string_view::npos
               ? text.arg(numberText(orbDescriptionNumber(k)))
               : text;
}

// The style sizes every tab for its whole caption; where a row of them is wider than the
// page, scroll buttons reach the rest. The row asks for no width of its own: the page is as
// wide as the rest of it needs.
void wholeCaptions(QTabWidget* tabs) {
    tabs->setUsesScrollButtons(true);
    tabs->setElideMode(Qt::ElideNone);
    tabs->setSizePolicy(QSizePolicy::Ignored, tabs->sizePolicy().verticalPolicy());
}

} // namespace

GearPage::GearPage(game::Game& rules, PageHost& pageHost, QWidget* window)
    : Page(rules, pageHost, window, u"TabSheet5"_s) {
    auto* lay = new QVBoxLayout(this);
    const int margin = style::pageMargin;
    lay->setContentsMargins(8, 8, 8, margin);
    lay->setSpacing(style::gap);
    lay->addWidget(buildMarkerShop());

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(8, 0, 8, 0);
    bottom->setSpacing(style::gap);
    bottom->addWidget(buildSquad());
    auto* ownedPanel = panel(this, u"Panel34"_s);
    auto* ownedList = panelColumn(ownedPanel, 6);
    auto* ownedTitle = title(ownedPanel, {});
    ownedList->addWidget(ownedTitle);
    noOrbs = note(ownedPanel, {});
    noOrbs->setWordWrap(true);
    ownedList->addWidget(noOrbs);
    for (int k = 1; k <= game::orbs; ++k) {
        ownedOrb[k] = valueLabel(ownedPanel, QString(u"lorb%1"_s).arg(k), {});
        scaleFont(ownedOrb[k], 1.0, true);
        ownedList->addWidget(ownedOrb[k]);
    }
    ownedList->addStretch(1);
    translateTexts(ownedPanel, [this, ownedPanel, ownedList, ownedTitle] {
        ownedTitle->setText(tr("Your artifacts:"));
        noOrbs->setText(tr("None yet: the orbs are for sale on the right."));
        // As wide as the longest orb name from the start, so that a purchase never widens
        // it and moves the orb shop's tabs beside it.
        int widest = std::max(120, ownedTitle->sizeHint().width());
        for (int k = 1; k <= game::orbs; ++k) {
            //: %1 is the slot's number, 1 to 6
            ownedOrb[k]->setAccessibleName(tr("Artifact slot %1").arg(k));
            widest = std::max(
                widest, ownedOrb[k]->fontMetrics().horizontalAdvance(nameText(state().orbName[k])));
        }
        const QMargins margins = ownedList->contentsMargins();
        ownedPanel->setFixedWidth(widest + margins.left() + margins.right() + 2);
    });
    bottom->addWidget(ownedPanel);
    bottom->addWidget(buildOrbShop(), 1);
    lay->addLayout(bottom, 1);
    // The prices stay the week's until the next refresh; a new language writes them again.
    translateTexts(this, [this] {
        if (pricesShown) {
            drawPrices();
        }
    });
}

QWidget* GearPage::buildMarkerShop() {
    auto* shop = new QTabWidget(this);
    shop->setObjectName("tab3");
    shop->setDocumentMode(true);
    wholeCaptions(shop);
    for (int k = 1; k <= game::markerKinds; ++k) {
        auto* page = new QWidget(this);
        page->setObjectName(QString(u"markerpage%1"_s).arg(k));
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(24, 8, 24, 8);
        row->setSpacing(40);
        row->addWidget(pictureLabel(page, QString(u"markerpicture%1"_s).arg(k),
                                    QString(u"marker%1"_s).arg(k), QSize(330, 180)));
        auto* col = new QVBoxLayout;
        col->setSpacing(10);
        col->addStretch();
        const QString name = toQString(game().markerName(k));
        col->addWidget(title(page, name));
        // Its text says "Price: $...": the reader hears the marker's name before it.
        markerPrice[k] = valueLabel(page, QString(u"price%1"_s).arg(k), name);
        scaleFont(markerPrice[k], 1.3, true);
        markerPrice[k]->setMinimumWidth(150);
        col->addWidget(markerPrice[k]);
        auto* buy = button(page, QString(u"buy%1"_s).arg(k), {});
        translateTexts(buy, [buy, name] {
            buy->setText(tr("Buy"));
            buy->setToolTip(tr("Buys this marker for the player marked with > in your squad "
                               "list. His hands must be empty: sell his marker first."));
        });
        buy->setMinimumWidth(110);
        connect(buy, &QPushButton::clicked, this, [this, k] { buyMarker(k); });
        buyMarkerButton[k] = buy;
        col->addWidget(buy, 0, Qt::AlignLeft);
        buyFor[k] = note(page, QString());
        col->addWidget(buyFor[k]);
        col->addStretch();
        row->addLayout(col);
        row->addStretch();
        shop->addTab(page, name);
    }
    shop->setCurrentIndex(game::markerKinds - 1);
    translateTexts(shop, [shop] { shop->setAccessibleName(tr("Markers")); });
    return shop;
}

QWidget* GearPage::buildSquad() {
    auto* box = new QWidget(this);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(8);
    col->addWidget(buildPlayerPicker(box), 1);
    col->addWidget(buildSale(box));
    col->addWidget(buildMarkerSwap(box));
    return box;
}

// The five players, the one the shop serves marked with ">".
QFrame* GearPage::buildPlayerPicker(QWidget* box) {
    auto* squadPanel = panel(box, u"Panel31"_s, true);
    auto* squadGrid = panelGrid(squadPanel, 8, 6);
    for (int p = 1; p <= game::positions; ++p) {
        // The name's own spoken text says which player is selected; the ">" is only seen.
        selectionMark[p] = unspokenLabel(squadPanel, u">"_s);
        selectionMark[p]->setObjectName(markNames[static_cast<std::size_t>(p)]);
        scaleFont(selectionMark[p], 1.0, true);
        retainSizeWhenHidden(selectionMark[p]);
        selectionMark[p]->setVisible(p == 1);
        squadGrid->addWidget(selectionMark[p], p - 1, 0);
        squadName[p] = new ClickLabel(squadPanel, QString(u"pla%1"_s).arg(p), style::linkBlue);
        squadName[p]->setMinimumWidth(150);
        connect(squadName[p], &ClickLabel::clicked, this, [this, p] { selectGearSlot(p); });
        squadGrid->addWidget(squadName[p], p - 1, 1);
        squadMarker[p] = valueLabel(squadPanel, QString(u"w%1"_s).arg(p), {});
        squadMarker[p]->setMinimumWidth(100);
        squadGrid->addWidget(squadMarker[p], p - 1, 2);
        squadGrid->setRowStretch(p - 1, 1);
    }
    squadGrid->setColumnStretch(2, 1);
    translateTexts(squadPanel, [this] {
        for (int p = 1; p <= game::positions; ++p) {
            selectionMark[p]->setAccessibleName(tr("Selected player"));
            squadName[p]->setToolTip(tr("Pick this player: the shop buys and sells for him."));
            //: %1 is the position's number, 1 to 5
            squadMarker[p]->setAccessibleName(tr("Marker of position %1").arg(p));
        }
        nameSquad();
    });
    return squadPanel;
}

QFrame* GearPage::buildSale(QWidget* box) {
    auto* salePanel = panel(box, u"Panel32"_s);
    auto* saleRow = new QHBoxLayout(salePanel);
    saleRow->setContentsMargins(style::panelMarginX, 8, style::panelMarginX, 8);
    saleRow->setSpacing(10);
    selectedPlayer = valueLabel(salePanel, u"splayer"_s, {});
    scaleFont(selectedPlayer, 1.0, true);
    selectedPlayer->setMinimumWidth(130);
    saleRow->addWidget(selectedPlayer);
    sellButton = button(salePanel, u"sellweapon"_s, {});
    retainSizeWhenHidden(sellButton);
    connect(sellButton, &QPushButton::clicked, this, &GearPage::sellMarker);
    saleRow->addWidget(sellButton);
    salePrice = valueLabel(salePanel, u"wprice"_s, {});
    salePrice->setMinimumWidth(50);
    retainSizeWhenHidden(salePrice);
    saleRow->addWidget(salePrice);
    saleRow->addStretch();
    static_assert(game::rules::saleNumerator == 2 && game::rules::saleDenominator == 3,
                  "the Sell tooltip says what share of the price the shop pays");
    translateTexts(salePanel, [this] {
        selectedPlayer->setAccessibleName(tr("Selected player"));
        sellButton->setText(tr("Sell marker"));
        widenForCaption(sellButton);
        sellButton->setToolTip(
            tr("The shop takes his marker back for two thirds of its price today."));
        salePrice->setAccessibleName(tr("Sale price"));
    });
    return salePanel;
}

QFrame* GearPage::buildMarkerSwap(QWidget* box) {
    auto* swapPanel = panel(box, u"Panel53"_s);
    auto* swapRow = new QHBoxLayout(swapPanel);
    swapRow->setContentsMargins(style::panelMarginX, 8, style::panelMarginX, 8);
    swapRow->setSpacing(6);
    auto* swapHead = heading(swapPanel, {});
    translateTexts(swapHead, [swapHead] { swapHead->setText(tr("Swap markers")); });
    swapRow->addWidget(swapHead);
    swapRow->addSpacing(6);
    for (int a = 1; a <= game::positions; ++a) {
        auto* swap = markerSwapButton(swapPanel, QString(u"dxButton%1"_s).arg(a + 2), a);
        swap->setFixedWidth(48);
        connect(swap, &QPushButton::clicked, this, [this, a] { swapMarkers(a); });
        swapRow->addWidget(swap);
    }
    swapRow->addStretch();
    return swapPanel;
}

QWidget* GearPage::buildOrbShop() {
    auto* shopPanel = panel(this, u"orbshop"_s);
    auto* shopColumn = panelColumn(shopPanel, 4);
    auto* head = title(shopPanel, {});
    shopColumn->addWidget(head);
    auto* shop = new QTabWidget(shopPanel);
    shop->setObjectName("PageControl2");
    shop->setDocumentMode(true);
    wholeCaptions(shop);
    for (int k = 1; k <= game::orbs; ++k) {
        shop->addTab(buildOrb(k), QString::number(k));
    }
    shop->setCurrentIndex(game::orbs - 1);
    shopColumn->addWidget(shop, 1);
    translateTexts(shopPanel, [this, head, shop] {
        head->setText(tr("Magic orbs"));
        shop->setAccessibleName(tr("Orbs"));
        // The tabs show the orbs' numbers; a reader and a pointer resting there get the name.
        for (int k = 1; k <= game::orbs; ++k) {
            const QString orb = nameText(state().orbName[k]);
            shop->tabBar()->setAccessibleTabName(k - 1, orb);
            shop->setTabToolTip(k - 1, orb);
            // Its text says "Price:  $...": the reader hears the orb's name before it.
            orbPrice[k]->setAccessibleName(orb);
            buyOrbButton[k]->setText(tr("Buy"));
            buyOrbButton[k]->setToolTip(
                tr("Once bought, the orb is yours for the rest of the game."));
        }
    });
    return shopPanel;
}

// Orb k's page in the shop: its picture, price, Buy and what it does.
QWidget* GearPage::buildOrb(int k) {
    auto* page = new QWidget(this);
    page->setObjectName(QString(u"orbpage%1"_s).arg(k));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    grid->addWidget(pictureLabel(page, QString(u"orbpicture%1"_s).arg(k),
                                 QString(u"orb%1"_s).arg(k), QSize(120, 120)),
                    0, 0, 2, 1);
    orbPrice[k] = valueLabel(page, QString(u"aprice%1"_s).arg(k), {});
    scaleFont(orbPrice[k], 1.2, true);
    orbPrice[k]->setMinimumWidth(130);
    grid->addWidget(orbPrice[k], 0, 1, Qt::AlignBottom);
    buyOrbButton[k] = button(page, QString(u"buya%1"_s).arg(k), {});
    buyOrbButton[k]->setMinimumWidth(90);
    retainSizeWhenHidden(buyOrbButton[k]);
    connect(buyOrbButton[k], &QPushButton::clicked, this, [this, k] { buyOrb(k); });
    grid->addWidget(buyOrbButton[k], 1, 1, Qt::AlignLeft | Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    // Each line's label with the English it shows in the player's language.
    QList<std::pair<QLabel*, const char*>> lines;
    for (const char* line : orbDescriptions[static_cast<std::size_t>(k)]) {
        lines.push_back({caption(page, {}), line});
        text->addWidget(lines.back().first);
    }
    translateTexts(page, [k, lines] {
        for (const auto& [label, line] : lines) {
            label->setText(orbDescriptionLine(k, line));
        }
    });
    grid->addLayout(text, 2, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);
    return page;
}

void GearPage::nameSquad() {
    for (int p = 1; p <= game::positions; ++p) {
        //: %1 is the position's number, 1 to 5
        squadName[p]->setAccessibleName(p == markedSlot
                                            ? tr("Selected player at position %1").arg(p)
                                            : tr("Select the player at position %1").arg(p));
    }
}

void GearPage::refreshed() {
    const auto& s = state();
    shownMarkerPrice = s.markerPrice;
    shownOrbPrice = s.orbPrice;
    pricesShown = true;
    drawPrices();
}

void GearPage::drawPrices() {
    for (int k = 1; k <= game::markerKinds; ++k) {
        //: %1 is the price in dollars
        setTextAndTellReaders(markerPrice[k],
                              tr("Price: $%1").arg(numberText(shownMarkerPrice[k])));
        //: %1 is the marker's brand name, %2 its price ("$258")
        nameForReaders(buyMarkerButton[k],
                       tr("Buy the %1 for %2", "a marker")
                           .arg(toQString(game().markerName(k)), money(shownMarkerPrice[k])));
    }
    for (int k = 1; k <= game::orbs; ++k) {
        //: %1 is the price in dollars
        // The orb shop writes two blanks after the colon.
        setTextAndTellReaders(orbPrice[k], tr("Price:  $%1").arg(numberText(shownOrbPrice[k])));
        //: %1 is the orb's name ("Orb of Wisdom"), %2 its price ("$900")
        nameForReaders(buyOrbButton[k],
                       tr("Buy the %1 for %2", "an orb")
                           .arg(nameText(state().orbName[k]), money(shownOrbPrice[k])));
    }
}

void GearPage::paint() {
    const auto& s = state();
    for (int p = 1; p <= game::positions; ++p) {
        setTextAndTellReaders(squadName[p], toQString(s.roster[1][p]));
        setTextAndTellReaders(squadMarker[p], nameText(game().markerName(s.player[1][p].marker)));
    }
    const int slot = s.gearSlot >= 1 && s.gearSlot <= game::positions ? s.gearSlot : 1;
    setTextAndTellReaders(selectedPlayer, toQString(s.roster[1][slot]));
    setTextAndTellReaders(salePrice,
                          s.player[1][slot].marker >= 1 ? money(s.sellPrice) : QString());
    //: %1 is the selected player, %2 what the shop pays for his marker ("$120")
    nameForReaders(
        sellButton,
        tr("Sell %1's marker for %2").arg(toQString(s.roster[1][slot]), money(s.sellPrice)));
    for (int k = 1; k <= game::markerKinds; ++k) {
        //: Under a marker's Buy: %1 is the player it is bought for
        setTextAndTellReaders(buyFor[k], tr("for %1").arg(toQString(s.roster[1][slot])));
    }
    sellButton->setVisible(game().sellOpen());
    salePrice->setVisible(game().sellOpen());
    bool any = false;
    for (int k = 1; k <= game::orbs; ++k) {
        const bool forSale = game().orbForSale(k);
        any = any || !forSale;
        buyOrbButton[k]->setVisible(forSale);
        setTextAndTellReaders(ownedOrb[k], forSale ? QString() : nameText(s.orbName[k]));
    }
    noOrbs->setVisible(!any);
}

void GearPage::selectGearSlot(int p) {
    const game::ActionReport selected = game().selectGearSlot(p);
    emit acted(selected);
    if (!selected.tookEffect()) {
        return;
    }
    // The mark is the page's own: it moves only with a click here, not with a new game.
    markedSlot = p;
    for (int q = 1; q <= game::positions; ++q) {
        selectionMark[q]->setVisible(q == p);
    }
    nameSquad();
}

void GearPage::buyMarker(int k) {
    const QString name = toQString(game().markerName(k));
    const game::ActionReport bought = game().buyMarker(k);
    //: %1 is the marker's brand name, %2 the cash left, e.g. "$1500"
    const QString done = tr("The %1 is bought; cash %2", "a marker").arg(name, money(state().cash));
    //: The marker a refusal speaks of ("The Tech demon costs $2500; you have $300"): %1 is its
    //: brand name
    emit acted(bought, done, tr("The %1", "a marker").arg(name));
}

void GearPage::sellMarker() {
    const game::ActionReport sold = game().sellMarker();
    //: %1 is the cash left, e.g. "$1500"
    emit acted(sold, tr("The marker is sold; cash %1").arg(money(state().cash)));
}

void GearPage::swapMarkers(int a) {
    const game::ActionReport swapped = game().swapMarkers(a);
    //: %1 and %2 are the numbers of the two positions
    emit acted(swapped, tr("Positions %1 and %2 swapped their markers")
                            .arg(numberText(a), numberText(a % game::positions + 1)));
}

void GearPage::buyOrb(int k) {
    const QString name = nameText(state().orbName[k]);
    const game::ActionReport bought = game().buyOrb(k);
    //: %1 is the orb's name ("Orb of Wisdom"), %2 the cash left, e.g. "$1500"
    const QString done = tr("The %1 is bought; cash %2", "an orb").arg(name, money(state().cash));
    //: The orb a refusal speaks of ("The Orb of Wisdom costs $900; you have $300")
    emit acted(bought, done, tr("The %1", "an orb").arg(name));
}

} // namespace ui
