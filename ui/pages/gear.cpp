#include "gear.h"

#include "mainwindow.h"
#include "pictures.h"
#include "style.h"
#include "tables.h"
#include "widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

// The selection marks of rows 1..5 kept the names they always had.
const std::array<QString, game::positions + 1> markNames{"",        "Label59", "Label61",
                                                         "Label62", "Label63", "Label64"};

// What each orb's page says about it, one label a line; the numbers are the rules'.
const std::array<QStringList, game::orbs + 1> orbDescriptions{{
    {},
    {"Orb of Accuracy is believed to increase", "the accuracy of a team that uses it"},
    {"Orb of Wisdom is an ancient artifact", "that is supposed to positively affect",
     "tactics of a team that owns it"},
    {"Orb of Lore is an unbelievable artifact", "that helps your players improve"},
    {"Orb of Chaos is one of a kind artifact", "that makes it easier for your team",
     "to win. Don't expect no miracles though"},
    {"Orb of Kravon increases the income",
     QString("from Kravon production by %1% or more")
         .arg(game::rules::kravonBonus * 100 / game::rules::kravonPer)},
    {QString("Orb of Training pool adds %1 points to").arg(game::rules::orbPoolPoints),
     "the training pool each week at no cost", "whatsoever"},
}};

// Tabs with less room beside their captions, otherwise drawn as every other tab.
class NarrowTabs : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int v = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_TabBarTabHSpace ? v / 2 : v;
    }
};

} // namespace

GearPage::GearPage(MainWindow& window) : Page(window, "TabSheet5") {
    auto* lay = new QVBoxLayout(this);
    const int margin = style::pageMargin;
    lay->setContentsMargins(8, 8, 8, margin);
    lay->setSpacing(style::gap);
    lay->addWidget(buildMarkerShop());

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(8, 0, 8, 0);
    bottom->setSpacing(style::gap);
    bottom->addWidget(buildSquad());
    auto* ownedPanel = panel(this, "Panel34");
    auto* ownedList = panelColumn(ownedPanel, 6);
    ownedList->addWidget(title(ownedPanel, "Your artifacts:"));
    noOrbs = note(ownedPanel, "None yet: the orbs are for sale on the right.");
    noOrbs->setWordWrap(true);
    ownedList->addWidget(noOrbs);
    for (int k = 1; k <= game::orbs; ++k) {
        ownedOrb[k] =
            valueLabel(ownedPanel, QString("lorb%1").arg(k), QString("Artifact slot %1").arg(k));
        scaleFont(ownedOrb[k], 1.0, true);
        ownedOrb[k]->setMinimumWidth(120);
        ownedList->addWidget(ownedOrb[k]);
    }
    ownedList->addStretch(1);
    bottom->addWidget(ownedPanel);
    bottom->addWidget(buildOrbShop(), 1);
    lay->addLayout(bottom, 1);
}

QWidget* GearPage::buildMarkerShop() {
    auto* shop = new QTabWidget(this);
    shop->setObjectName("tab3");
    shop->setAccessibleName("Markers");
    shop->setDocumentMode(true);
    // Eleven marker names have to share one row of tabs.
    auto* narrow = new NarrowTabs;
    narrow->setParent(shop->tabBar());
    shop->tabBar()->setStyle(narrow);
    for (int k = 1; k <= game::markerKinds; ++k) {
        auto* page = new QWidget(this);
        page->setObjectName(QString("markerpage%1").arg(k));
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(24, 8, 24, 8);
        row->setSpacing(40);
        row->addWidget(pictureLabel(page, QString("markerpicture%1").arg(k),
                                    QString("marker%1").arg(k), QSize(330, 180)));
        auto* col = new QVBoxLayout;
        col->setSpacing(10);
        col->addStretch();
        const QString name = toQString(game().markerName(k));
        col->addWidget(title(page, name));
        // Its text says "Price: $...": the reader hears the marker's name before it.
        markerPrice[k] = valueLabel(page, QString("price%1").arg(k), name);
        scaleFont(markerPrice[k], 1.3, true);
        markerPrice[k]->setMinimumWidth(150);
        col->addWidget(markerPrice[k]);
        auto* buy = button(page, QString("buy%1").arg(k), "Buy");
        buy->setAccessibleName("Buy the " + name);
        buy->setToolTip("Buys this marker for the player marked with > in your squad list. "
                        "His hands must be empty: sell his marker first.");
        buy->setMinimumWidth(110);
        connect(buy, &QPushButton::clicked, this, [this, k] { buyMarker(k); });
        col->addWidget(buy, 0, Qt::AlignLeft);
        buyFor[k] = note(page, QString());
        col->addWidget(buyFor[k]);
        col->addStretch();
        row->addLayout(col);
        row->addStretch();
        shop->addTab(page, name);
    }
    shop->setCurrentIndex(game::markerKinds - 1);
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
    nameSquad(1);
    return box;
}

// The five players, the one the shop serves marked with ">".
QFrame* GearPage::buildPlayerPicker(QWidget* box) {
    auto* squadPanel = panel(box, "Panel31", true);
    auto* squadGrid = panelGrid(squadPanel, 8, 6);
    for (int p = 1; p <= game::positions; ++p) {
        // The name's own spoken text says which player is selected; the ">" is only seen.
        selectionMark[p] = joiner(squadPanel, ">");
        selectionMark[p]->setObjectName(markNames[static_cast<std::size_t>(p)]);
        selectionMark[p]->setAccessibleName("Selected player");
        scaleFont(selectionMark[p], 1.0, true);
        keepPlace(selectionMark[p]);
        selectionMark[p]->setVisible(p == 1);
        squadGrid->addWidget(selectionMark[p], p - 1, 0);
        squadName[p] = new ClickLabel(squadPanel, QString("pla%1").arg(p), style::linkBlue);
        squadName[p]->setToolTip("Pick this player: the shop buys and sells for him.");
        squadName[p]->setMinimumWidth(150);
        connect(squadName[p], &ClickLabel::clicked, this, [this, p] { selectGearSlot(p); });
        squadGrid->addWidget(squadName[p], p - 1, 1);
        squadMarker[p] =
            valueLabel(squadPanel, QString("w%1").arg(p), QString("Marker of position %1").arg(p));
        squadMarker[p]->setMinimumWidth(100);
        squadGrid->addWidget(squadMarker[p], p - 1, 2);
        squadGrid->setRowStretch(p - 1, 1);
    }
    squadGrid->setColumnStretch(2, 1);
    return squadPanel;
}

QFrame* GearPage::buildSale(QWidget* box) {
    auto* salePanel = panel(box, "Panel32");
    auto* saleRow = new QHBoxLayout(salePanel);
    saleRow->setContentsMargins(style::panelMarginX, 8, style::panelMarginX, 8);
    saleRow->setSpacing(10);
    selectedPlayer = valueLabel(salePanel, "splayer", "Selected player");
    scaleFont(selectedPlayer, 1.0, true);
    selectedPlayer->setMinimumWidth(130);
    saleRow->addWidget(selectedPlayer);
    sellButton = button(salePanel, "sellweapon", "Sell marker");
    sellButton->setAccessibleName("Sell the selected player's marker");
    static_assert(game::rules::saleNumerator == 2 && game::rules::saleDenominator == 3,
                  "the Sell tooltip says what share of the price the shop pays");
    sellButton->setToolTip("The shop takes his marker back for two thirds of its price today.");
    roomy(sellButton);
    keepPlace(sellButton);
    connect(sellButton, &QPushButton::clicked, this, &GearPage::sellMarker);
    saleRow->addWidget(sellButton);
    salePrice = valueLabel(salePanel, "wprice", "Sale price");
    salePrice->setMinimumWidth(50);
    keepPlace(salePrice);
    saleRow->addWidget(salePrice);
    saleRow->addStretch();
    return salePanel;
}

QFrame* GearPage::buildMarkerSwap(QWidget* box) {
    auto* swapPanel = panel(box, "Panel53");
    auto* swapRow = new QHBoxLayout(swapPanel);
    swapRow->setContentsMargins(style::panelMarginX, 8, style::panelMarginX, 8);
    swapRow->setSpacing(6);
    swapRow->addWidget(heading(swapPanel, "Swap markers"));
    swapRow->addSpacing(6);
    for (int a = 1; a <= game::positions; ++a) {
        auto* swap = markerSwapButton(swapPanel, QString("dxButton%1").arg(a + 2), a);
        swap->setFixedWidth(48);
        connect(swap, &QPushButton::clicked, this, [this, a] { swapMarkers(a); });
        swapRow->addWidget(swap);
    }
    swapRow->addStretch();
    return swapPanel;
}

QWidget* GearPage::buildOrbShop() {
    auto* shopPanel = panel(this, "orbshop");
    auto* shopColumn = panelColumn(shopPanel, 4);
    shopColumn->addWidget(title(shopPanel, "Magic orbs"));
    auto* shop = new QTabWidget(shopPanel);
    shop->setObjectName("PageControl2");
    shop->setAccessibleName("Orbs");
    shop->setDocumentMode(true);
    for (int k = 1; k <= game::orbs; ++k) {
        auto* page = new QWidget(this);
        page->setObjectName(QString("orbpage%1").arg(k));
        auto* grid = new QGridLayout(page);
        grid->setContentsMargins(12, 10, 12, 10);
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(8);
        grid->addWidget(pictureLabel(page, QString("orbpicture%1").arg(k), QString("orb%1").arg(k),
                                     QSize(120, 120)),
                        0, 0, 2, 1);
        const QString orb = toQString(state().orbName[k]);
        // Its text says "Price: $...": the reader hears the orb's name before it.
        orbPrice[k] = valueLabel(page, QString("aprice%1").arg(k), orb);
        scaleFont(orbPrice[k], 1.2, true);
        orbPrice[k]->setMinimumWidth(130);
        grid->addWidget(orbPrice[k], 0, 1, Qt::AlignBottom);
        buyOrbButton[k] = button(page, QString("buya%1").arg(k), "Buy");
        buyOrbButton[k]->setAccessibleName("Buy the " + orb);
        buyOrbButton[k]->setToolTip("Once bought, the orb is yours for the rest of the game.");
        buyOrbButton[k]->setMinimumWidth(90);
        keepPlace(buyOrbButton[k]);
        connect(buyOrbButton[k], &QPushButton::clicked, this, [this, k] { buyOrb(k); });
        grid->addWidget(buyOrbButton[k], 1, 1, Qt::AlignLeft | Qt::AlignTop);
        auto* text = new QVBoxLayout;
        text->setSpacing(2);
        for (const auto& line : orbDescriptions[static_cast<std::size_t>(k)]) {
            text->addWidget(caption(page, line));
        }
        grid->addLayout(text, 2, 0, 1, 3);
        grid->setColumnStretch(2, 1);
        grid->setRowStretch(3, 1);
        // The tabs show the orbs' numbers; a reader and a pointer resting there get the name.
        const int tab = shop->addTab(page, QString::number(k));
        shop->tabBar()->setAccessibleTabName(tab, orb);
        shop->setTabToolTip(tab, orb);
    }
    shop->setCurrentIndex(game::orbs - 1);
    shopColumn->addWidget(shop, 1);
    return shopPanel;
}

void GearPage::nameSquad(int selected) {
    for (int p = 1; p <= game::positions; ++p) {
        squadName[p]->setAccessibleName(QString(p == selected ? "Selected player at position %1"
                                                              : "Select the player at position %1")
                                            .arg(p));
    }
}

void GearPage::refreshed() {
    const auto& s = state();
    for (int k = 1; k <= game::markerKinds; ++k) {
        setTextAndTellReaders(markerPrice[k], "Price: $" + num(s.markerPrice[k]));
    }
    for (int k = 1; k <= game::orbs; ++k) {
        setTextAndTellReaders(orbPrice[k], "Price:  $" + num(s.orbPrice[k]));
    }
}

void GearPage::paint() {
    const auto& s = state();
    for (int p = 1; p <= game::positions; ++p) {
        setTextAndTellReaders(squadName[p], toQString(s.roster[1][p]));
        setTextAndTellReaders(squadMarker[p], toQString(game().markerName(s.player[1][p].marker)));
    }
    const int slot = s.gearSlot >= 1 && s.gearSlot <= game::positions ? s.gearSlot : 1;
    setTextAndTellReaders(selectedPlayer, toQString(s.roster[1][slot]));
    setTextAndTellReaders(salePrice,
                          s.player[1][slot].marker >= 1 ? "$" + num(s.sellPrice) : QString());
    for (int k = 1; k <= game::markerKinds; ++k) {
        setTextAndTellReaders(buyFor[k], "for " + toQString(s.roster[1][slot]));
    }
    sellButton->setVisible(game().sellOpen());
    salePrice->setVisible(game().sellOpen());
    bool any = false;
    for (int k = 1; k <= game::orbs; ++k) {
        const bool forSale = game().orbForSale(k);
        any = any || !forSale;
        buyOrbButton[k]->setVisible(forSale);
        setTextAndTellReaders(ownedOrb[k], forSale ? QString() : toQString(s.orbName[k]));
    }
    noOrbs->setVisible(!any);
}

void GearPage::selectGearSlot(int p) {
    const game::ActionReport selected = game().selectGearSlot(p);
    form.afterAction(selected);
    if (!selected.tookEffect()) {
        return;
    }
    // The mark is the page's own: it moves only with a click here, not with a new game.
    for (int q = 1; q <= game::positions; ++q) {
        selectionMark[q]->setVisible(q == p);
    }
    nameSquad(p);
}

void GearPage::buyMarker(int k) {
    form.afterAction(game().buyMarker(k));
}

void GearPage::sellMarker() {
    form.afterAction(game().sellMarker());
}

void GearPage::swapMarkers(int a) {
    form.afterAction(game().swapMarkers(a));
}

void GearPage::buyOrb(int k) {
    form.afterAction(game().buyOrb(k));
}

} // namespace ui
