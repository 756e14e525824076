#include "gear.h"

#include "mainwindow.h"
#include "pictures.h"
#include "style.h"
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
    auto* Panel34 = panel(this, "Panel34");
    auto* l34 = panelcolumn(Panel34, 6);
    l34->addWidget(title(Panel34, "Your artifacts:"));
    noorbs = note(Panel34, "None yet: the orbs are for sale on the right.");
    noorbs->setWordWrap(true);
    l34->addWidget(noorbs);
    for (int k = 1; k <= game::orbs; ++k) {
        lorb[k] = valuelabel(Panel34, QString("lorb%1").arg(k), QString("Artifact slot %1").arg(k));
        setfont(lorb[k], 1.0, true);
        lorb[k]->setMinimumWidth(120);
        l34->addWidget(lorb[k]);
    }
    l34->addStretch(1);
    bottom->addWidget(Panel34);
    bottom->addWidget(buildorbshop(), 1);
    lay->addLayout(bottom, 1);
}

QWidget* GearPage::buildmarkershop() {
    tab3 = new QTabWidget(this);
    tab3->setObjectName("tab3");
    tab3->setDocumentMode(true);
    // Eleven marker names have to share one row of tabs.
    auto* narrow = new NarrowTabs;
    narrow->setParent(tab3->tabBar());
    tab3->tabBar()->setStyle(narrow);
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
        const QString name = qs(state().markernames[k]);
        col->addWidget(title(page, name));
        price[k] = valuelabel(page, QString("price%1").arg(k), "Price of the " + name);
        setfont(price[k], 1.3, true);
        price[k]->setMinimumWidth(150);
        col->addWidget(price[k]);
        buy[k] = button(page, QString("buy%1").arg(k), "Buy");
        buy[k]->setAccessibleName("Buy the " + name);
        buy[k]->setToolTip("Buys this marker for the player marked with > in your squad list. "
                           "His hands must be empty: sell his marker first.");
        buy[k]->setMinimumWidth(110);
        connect(buy[k], &QPushButton::clicked, this, [this, k] { buyClick(k); });
        col->addWidget(buy[k], 0, Qt::AlignLeft);
        buyfor[k] = note(page, QString());
        col->addWidget(buyfor[k]);
        col->addStretch();
        row->addLayout(col);
        row->addStretch();
        tab3->addTab(page, qs(state().markernames[k]));
    }
    tab3->setCurrentIndex(game::markerkinds - 1);
    return tab3;
}

QWidget* GearPage::buildsquad() {
    auto* box = new QWidget(this);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(8);

    auto* Panel31 = panel(box, "Panel31", true);
    auto* g31 = panelgrid(Panel31, 8, 6);
    for (int p = 1; p <= 5; ++p) {
        mark[p] = label(Panel31, marknames[p], ">");
        mark[p]->setAccessibleName("Selected player");
        setfont(mark[p], 1.0, true);
        keepplace(mark[p]);
        mark[p]->setVisible(p == 1);
        g31->addWidget(mark[p], p - 1, 0);
        pla[p] = new ClickLabel(Panel31, QString("pla%1").arg(p), style::linkblue);
        pla[p]->setAccessibleName(QString("Select the player at position %1").arg(p));
        pla[p]->setToolTip("Pick this player: the shop buys and sells for him.");
        pla[p]->setMinimumWidth(150);
        connect(pla[p], &ClickLabel::clicked, this, [this, p] { plaClick(p); });
        g31->addWidget(pla[p], p - 1, 1);
        w[p] = valuelabel(Panel31, QString("w%1").arg(p), QString("Marker of position %1").arg(p));
        w[p]->setMinimumWidth(100);
        g31->addWidget(w[p], p - 1, 2);
        g31->setRowStretch(p - 1, 1);
    }
    g31->setColumnStretch(2, 1);
    col->addWidget(Panel31, 1);

    auto* Panel32 = panel(box, "Panel32");
    auto* l32 = new QHBoxLayout(Panel32);
    l32->setContentsMargins(style::panelmarginx, 8, style::panelmarginx, 8);
    l32->setSpacing(10);
    splayer = valuelabel(Panel32, "splayer", "Selected player");
    setfont(splayer, 1.0, true);
    splayer->setMinimumWidth(130);
    l32->addWidget(splayer);
    sellweapon = button(Panel32, "sellweapon", "Sell marker");
    sellweapon->setAccessibleName("Sell the selected player's marker");
    sellweapon->setToolTip("The shop takes his marker back for two thirds of its price today.");
    sellweapon->setMinimumWidth(sellweapon->sizeHint().width() + 24);
    keepplace(sellweapon);
    connect(sellweapon, &QPushButton::clicked, this, &GearPage::sellweaponClick);
    l32->addWidget(sellweapon);
    wprice = valuelabel(Panel32, "wprice", "Sale price");
    wprice->setMinimumWidth(50);
    keepplace(wprice);
    l32->addWidget(wprice);
    l32->addStretch();
    col->addWidget(Panel32);

    auto* Panel53 = panel(box, "Panel53");
    auto* l53 = new QHBoxLayout(Panel53);
    l53->setContentsMargins(style::panelmarginx, 8, style::panelmarginx, 8);
    l53->setSpacing(6);
    l53->addWidget(heading(Panel53, "Swap markers"));
    l53->addSpacing(6);
    for (int a = 1; a <= 5; ++a) {
        auto* b = markerswapbutton(Panel53, QString("dxButton%1").arg(a + 2), a);
        b->setFixedWidth(48);
        connect(b, &QPushButton::clicked, this, [this, a] { changemClick(a); });
        l53->addWidget(b);
    }
    l53->addStretch();
    col->addWidget(Panel53);
    return box;
}

QWidget* GearPage::buildorbshop() {
    auto* shop = panel(this, "orbshop");
    auto* sl = panelcolumn(shop, 4);
    sl->addWidget(title(shop, "Magic orbs"));
    PageControl2 = new QTabWidget(shop);
    PageControl2->setObjectName("PageControl2");
    PageControl2->setDocumentMode(true);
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
        aprice[k] = valuelabel(page, QString("aprice%1").arg(k), "Price of the " + orb);
        setfont(aprice[k], 1.2, true);
        aprice[k]->setMinimumWidth(130);
        grid->addWidget(aprice[k], 0, 1, Qt::AlignBottom);
        buya[k] = button(page, QString("buya%1").arg(k), "Buy");
        buya[k]->setAccessibleName("Buy the " + orb);
        buya[k]->setToolTip("Once bought, the orb is yours for the rest of the game.");
        buya[k]->setMinimumWidth(90);
        keepplace(buya[k]);
        connect(buya[k], &QPushButton::clicked, this, [this, k] { buyaClick(k); });
        grid->addWidget(buya[k], 1, 1, Qt::AlignLeft | Qt::AlignTop);
        auto* text = new QVBoxLayout;
        text->setSpacing(2);
        for (const auto& line : orbdescriptions[static_cast<std::size_t>(k)]) {
            text->addWidget(caption(page, line));
        }
        grid->addLayout(text, 2, 0, 1, 3);
        grid->setColumnStretch(2, 1);
        grid->setRowStretch(3, 1);
        PageControl2->addTab(page, QString::number(k));
    }
    PageControl2->setCurrentIndex(game::orbs - 1);
    sl->addWidget(PageControl2, 1);
    return shop;
}

void GearPage::paint() {
    const auto& s = state();
    for (int k = 1; k <= game::markerkinds; ++k) {
        price[k]->setText("Price: $" + num(s.markerprice[k]));
    }
    for (int p = 1; p <= 5; ++p) {
        pla[p]->setText(qs(s.roster[1][p]));
        const int m = s.player[1][p].marker;
        w[p]->setText(m >= 0 && m <= game::markerkinds ? qs(s.markernames[m]) : QString());
    }
    const int slot = s.gearslot >= 1 && s.gearslot <= 5 ? s.gearslot : 1;
    splayer->setText(qs(s.roster[1][slot]));
    wprice->setText(s.player[1][slot].marker >= 1 ? "$" + num(s.sellprice) : QString());
    for (int k = 1; k <= game::markerkinds; ++k) {
        buyfor[k]->setText("for " + qs(s.roster[1][slot]));
    }
    sellweapon->setVisible(s.sellopen);
    wprice->setVisible(s.sellopen);
    bool any = false;
    for (int k = 1; k <= game::orbs; ++k) {
        const bool owned = s.orbowned[k] != 0;
        any = any || owned;
        aprice[k]->setText("Price:  $" + num(s.orbprice[k]));
        buya[k]->setVisible(!owned);
        lorb[k]->setText(owned ? qs(s.orbname[k]) : QString());
    }
    noorbs->setVisible(!any);
}

void GearPage::plaClick(int p) {
    game().selectgearslot(p);
    form.refreshscreen();
    // The mark is the page's own: it moves only with a click here, not with a new game.
    for (int q = 1; q <= 5; ++q) {
        mark[q]->setVisible(q == p);
    }
}

void GearPage::buyClick(int k) {
    if (game().buymarker(k)) {
        form.refreshscreen();
    }
}

void GearPage::sellweaponClick() {
    if (game().sellmarker()) {
        form.refreshscreen();
    }
}

void GearPage::changemClick(int a) {
    game().swapmarkers(a);
    form.refreshscreen();
}

void GearPage::buyaClick(int k) {
    if (game().buyorb(k)) {
        form.paint();
    }
}

} // namespace ui
