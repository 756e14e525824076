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
const std::array<QString, 6> marknames{"", "Label59", "Label61", "Label62", "Label63", "Label64"};

// What each orb's page says about it, one label a line.
const std::array<QStringList, 7> orbdescriptions{{
    {},
    {"Orb of Accuracy is believed to increase", "the accuracy of a team that uses it"},
    {"Orb of Wisdom is an ancient artifact", "that is supposed to positively affect",
     "tactics of a team that owns it"},
    {"Orb of Lore is an unbelievable artifact", "that helps your players improve"},
    {"Orb of Chaos is one of a kind artifact", "that makes it easier for your team",
     "to win. Don't expect no miracles though"},
    {"Orb of Kravon increases the income", "from Kravon production by 30% or more"},
    {"Orb of Training pool adds 10 points to", "the training pool each week at no cost",
     "whatsoever"},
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

GearPage::GearPage(TForm1& window) : Page(window, "TabSheet5") {
    auto* lay = new QVBoxLayout(this);
    const int margin = style::pagemargin;
    lay->setContentsMargins(8, 8, 8, margin);
    lay->setSpacing(style::gap);
    lay->addWidget(buildmarkershop());

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(8, 0, 8, 0);
    bottom->setSpacing(style::gap);
    bottom->addWidget(buildsquad());
    auto* ownedpanel = panel(this, "Panel34");
    auto* ownedlist = panelcolumn(ownedpanel, 6);
    ownedlist->addWidget(title(ownedpanel, "Your artifacts:"));
    noorbs = note(ownedpanel, "None yet: the orbs are for sale on the right.");
    noorbs->setWordWrap(true);
    ownedlist->addWidget(noorbs);
    for (int k = 1; k <= game::orbs; ++k) {
        ownedorb[k] =
            valuelabel(ownedpanel, QString("lorb%1").arg(k), QString("Artifact slot %1").arg(k));
        setfont(ownedorb[k], 1.0, true);
        ownedorb[k]->setMinimumWidth(120);
        ownedlist->addWidget(ownedorb[k]);
    }
    ownedlist->addStretch(1);
    bottom->addWidget(ownedpanel);
    bottom->addWidget(buildorbshop(), 1);
    lay->addLayout(bottom, 1);
}

QWidget* GearPage::buildmarkershop() {
    auto* shop = new QTabWidget(this);
    shop->setObjectName("tab3");
    shop->setAccessibleName("Markers");
    shop->setDocumentMode(true);
    // Eleven marker names have to share one row of tabs.
    auto* narrow = new NarrowTabs;
    narrow->setParent(shop->tabBar());
    shop->tabBar()->setStyle(narrow);
    for (int k = 1; k <= game::markerkinds; ++k) {
        auto* page = new QWidget;
        page->setObjectName(QString("markerpage%1").arg(k));
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(24, 8, 24, 8);
        row->setSpacing(40);
        row->addWidget(picturelabel(page, QString("markerpicture%1").arg(k),
                                    QString("marker%1").arg(k), QSize(330, 180)));
        auto* col = new QVBoxLayout;
        col->setSpacing(10);
        col->addStretch();
        const QString name = qs(game().markername(k));
        col->addWidget(title(page, name));
        // Its text says "Price: $...": the reader hears the marker's name before it.
        markerprice[k] = valuelabel(page, QString("price%1").arg(k), name);
        setfont(markerprice[k], 1.3, true);
        markerprice[k]->setMinimumWidth(150);
        col->addWidget(markerprice[k]);
        auto* buy = button(page, QString("buy%1").arg(k), "Buy");
        buy->setAccessibleName("Buy the " + name);
        buy->setToolTip("Buys this marker for the player marked with > in your squad list. "
                        "His hands must be empty: sell his marker first.");
        buy->setMinimumWidth(110);
        connect(buy, &QPushButton::clicked, this, [this, k] { buyClick(k); });
        col->addWidget(buy, 0, Qt::AlignLeft);
        buyfor[k] = note(page, QString());
        col->addWidget(buyfor[k]);
        col->addStretch();
        row->addLayout(col);
        row->addStretch();
        shop->addTab(page, name);
    }
    shop->setCurrentIndex(game::markerkinds - 1);
    return shop;
}

QWidget* GearPage::buildsquad() {
    auto* box = new QWidget(this);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(8);

    auto* squadpanel = panel(box, "Panel31", true);
    auto* squadgrid = panelgrid(squadpanel, 8, 6);
    for (int p = 1; p <= game::positions; ++p) {
        // The name's own spoken text says which player is selected; the ">" is only seen.
        selectionmark[p] = joiner(squadpanel, ">");
        selectionmark[p]->setObjectName(marknames[static_cast<std::size_t>(p)]);
        selectionmark[p]->setAccessibleName("Selected player");
        setfont(selectionmark[p], 1.0, true);
        keepplace(selectionmark[p]);
        selectionmark[p]->setVisible(p == 1);
        squadgrid->addWidget(selectionmark[p], p - 1, 0);
        squadname[p] = new ClickLabel(squadpanel, QString("pla%1").arg(p), style::linkblue);
        squadname[p]->setToolTip("Pick this player: the shop buys and sells for him.");
        squadname[p]->setMinimumWidth(150);
        connect(squadname[p], &ClickLabel::clicked, this, [this, p] { selectClick(p); });
        squadgrid->addWidget(squadname[p], p - 1, 1);
        squadmarker[p] =
            valuelabel(squadpanel, QString("w%1").arg(p), QString("Marker of position %1").arg(p));
        squadmarker[p]->setMinimumWidth(100);
        squadgrid->addWidget(squadmarker[p], p - 1, 2);
        squadgrid->setRowStretch(p - 1, 1);
    }
    squadgrid->setColumnStretch(2, 1);
    col->addWidget(squadpanel, 1);

    auto* salepanel = panel(box, "Panel32");
    auto* salerow = new QHBoxLayout(salepanel);
    salerow->setContentsMargins(style::panelmarginx, 8, style::panelmarginx, 8);
    salerow->setSpacing(10);
    selectedplayer = valuelabel(salepanel, "splayer", "Selected player");
    setfont(selectedplayer, 1.0, true);
    selectedplayer->setMinimumWidth(130);
    salerow->addWidget(selectedplayer);
    sellbutton = button(salepanel, "sellweapon", "Sell marker");
    sellbutton->setAccessibleName("Sell the selected player's marker");
    static_assert(game::rules::salenumerator == 2 && game::rules::saledenominator == 3,
                  "the Sell tooltip says what share of the price the shop pays");
    sellbutton->setToolTip("The shop takes his marker back for two thirds of its price today.");
    roomy(sellbutton);
    keepplace(sellbutton);
    connect(sellbutton, &QPushButton::clicked, this, &GearPage::sellClick);
    salerow->addWidget(sellbutton);
    saleprice = valuelabel(salepanel, "wprice", "Sale price");
    saleprice->setMinimumWidth(50);
    keepplace(saleprice);
    salerow->addWidget(saleprice);
    salerow->addStretch();
    col->addWidget(salepanel);

    auto* swappanel = panel(box, "Panel53");
    auto* swaprow = new QHBoxLayout(swappanel);
    swaprow->setContentsMargins(style::panelmarginx, 8, style::panelmarginx, 8);
    swaprow->setSpacing(6);
    swaprow->addWidget(heading(swappanel, "Swap markers"));
    swaprow->addSpacing(6);
    for (int a = 1; a <= game::positions; ++a) {
        auto* swap = markerswapbutton(swappanel, QString("dxButton%1").arg(a + 2), a);
        swap->setFixedWidth(48);
        connect(swap, &QPushButton::clicked, this, [this, a] { swapClick(a); });
        swaprow->addWidget(swap);
    }
    swaprow->addStretch();
    col->addWidget(swappanel);
    namesquad(1);
    return box;
}

QWidget* GearPage::buildorbshop() {
    auto* shoppanel = panel(this, "orbshop");
    auto* shopcolumn = panelcolumn(shoppanel, 4);
    shopcolumn->addWidget(title(shoppanel, "Magic orbs"));
    auto* shop = new QTabWidget(shoppanel);
    shop->setObjectName("PageControl2");
    shop->setAccessibleName("Orbs");
    shop->setDocumentMode(true);
    for (int k = 1; k <= game::orbs; ++k) {
        auto* page = new QWidget;
        page->setObjectName(QString("orbpage%1").arg(k));
        auto* grid = new QGridLayout(page);
        grid->setContentsMargins(12, 10, 12, 10);
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(8);
        grid->addWidget(picturelabel(page, QString("orbpicture%1").arg(k), QString("orb%1").arg(k),
                                     QSize(120, 120)),
                        0, 0, 2, 1);
        const QString orb = qs(state().orbname[k]);
        // Its text says "Price: $...": the reader hears the orb's name before it.
        orbprice[k] = valuelabel(page, QString("aprice%1").arg(k), orb);
        setfont(orbprice[k], 1.2, true);
        orbprice[k]->setMinimumWidth(130);
        grid->addWidget(orbprice[k], 0, 1, Qt::AlignBottom);
        buyorbbutton[k] = button(page, QString("buya%1").arg(k), "Buy");
        buyorbbutton[k]->setAccessibleName("Buy the " + orb);
        buyorbbutton[k]->setToolTip("Once bought, the orb is yours for the rest of the game.");
        buyorbbutton[k]->setMinimumWidth(90);
        keepplace(buyorbbutton[k]);
        connect(buyorbbutton[k], &QPushButton::clicked, this, [this, k] { buyorbClick(k); });
        grid->addWidget(buyorbbutton[k], 1, 1, Qt::AlignLeft | Qt::AlignTop);
        auto* text = new QVBoxLayout;
        text->setSpacing(2);
        for (const auto& line : orbdescriptions[static_cast<std::size_t>(k)]) {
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
    shopcolumn->addWidget(shop, 1);
    return shoppanel;
}

void GearPage::namesquad(int selected) {
    for (int p = 1; p <= game::positions; ++p) {
        squadname[p]->setAccessibleName(QString(p == selected ? "Selected player at position %1"
                                                              : "Select the player at position %1")
                                            .arg(p));
    }
}

void GearPage::refreshed() {
    const auto& s = state();
    for (int k = 1; k <= game::markerkinds; ++k) {
        settext(markerprice[k], "Price: $" + num(s.markerprice[k]));
    }
    for (int k = 1; k <= game::orbs; ++k) {
        settext(orbprice[k], "Price:  $" + num(s.orbprice[k]));
    }
}

void GearPage::paint() {
    const auto& s = state();
    for (int p = 1; p <= game::positions; ++p) {
        settext(squadname[p], qs(s.roster[1][p]));
        settext(squadmarker[p], qs(game().markername(s.player[1][p].marker)));
    }
    const int slot = s.gearslot >= 1 && s.gearslot <= game::positions ? s.gearslot : 1;
    settext(selectedplayer, qs(s.roster[1][slot]));
    settext(saleprice, s.player[1][slot].marker >= 1 ? "$" + num(s.sellprice) : QString());
    for (int k = 1; k <= game::markerkinds; ++k) {
        settext(buyfor[k], "for " + qs(s.roster[1][slot]));
    }
    sellbutton->setVisible(game().sellopen());
    saleprice->setVisible(game().sellopen());
    bool any = false;
    for (int k = 1; k <= game::orbs; ++k) {
        const bool forsale = game().orbforsale(k);
        any = any || !forsale;
        buyorbbutton[k]->setVisible(forsale);
        settext(ownedorb[k], forsale ? QString() : qs(s.orbname[k]));
    }
    noorbs->setVisible(!any);
}

void GearPage::selectClick(int p) {
    game().selectgearslot(p);
    form.refreshscreen();
    // The mark is the page's own: it moves only with a click here, not with a new game.
    for (int q = 1; q <= game::positions; ++q) {
        selectionmark[q]->setVisible(q == p);
    }
    namesquad(p);
}

void GearPage::buyClick(int k) {
    if (game().buymarker(k)) {
        form.refreshscreen();
    }
}

void GearPage::sellClick() {
    if (game().sellmarker()) {
        form.refreshscreen();
    }
}

void GearPage::swapClick(int a) {
    game().swapmarkers(a);
    form.refreshscreen();
}

void GearPage::buyorbClick(int k) {
    if (game().buyorb(k)) {
        form.paint();
    }
}

} // namespace ui
