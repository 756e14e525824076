// The Paintball Gear page: the marker shop, selling and swapping markers, and the orbs.

#include "support.h"

#include <QPushButton>
#include <QTabWidget>

namespace {

using uitest::get;

const QStringList marks{"Label59", "Label61", "Label62", "Label63", "Label64"};

class Gear : public uitest::WindowTest {
protected:
    // The row the ">" stands before, 0 when it stands before none or several.
    int markedrow() {
        int row = 0;
        for (int p = 1; p <= 5; ++p) {
            if (isshown(marks[p - 1])) {
                row = row == 0 ? p : -1;
            }
        }
        return row < 0 ? 0 : row;
    }
    void emptyslot(int p) { arrange().player[1][p].marker = 0; }
};

// The shop's fixed texts are in the page-texts table; here what the game starts with.
TEST_F(Gear, ShopStartingState) {
    auto* markers = get<QTabWidget>(form(), "tab3");
    ASSERT_NE(markers, nullptr);
    for (int k = 1; k <= 11; ++k) {
        EXPECT_EQ(text(QString("price%1").arg(k)),
                  "Price: $" + QString::number(state().markerprice[k]));
    }
    EXPECT_EQ(markers->tabText(markers->currentIndex()), "Tech demon");

    auto* orbs = get<QTabWidget>(form(), "PageControl2");
    ASSERT_NE(orbs, nullptr);
    for (int k = 1; k <= 6; ++k) {
        QStringList lines;
        for (auto* l : orbs->widget(k - 1)->findChildren<QLabel*>()) {
            lines << l->text();
        }
        EXPECT_TRUE(lines.contains("Price:  $" + QString::number(state().orbprice[k])));
        EXPECT_TRUE(isshown(QString("buya%1").arg(k)));
        EXPECT_EQ(text(QString("lorb%1").arg(k)), "");
    }
    EXPECT_EQ(orbs->currentIndex(), 5);

    for (int a = 1; a <= 5; ++a) {
        EXPECT_EQ(text(QString("pla%1").arg(a)), qs(state().roster[1][a]));
        EXPECT_EQ(text(QString("w%1").arg(a)),
                  qs(state().markernames[state().player[1][a].marker]));
        EXPECT_EQ(text(marks[a - 1]), ">");
    }
    EXPECT_EQ(markedrow(), 1);
    EXPECT_EQ(text("splayer"), qs(state().roster[1][1]));
    EXPECT_EQ(text("wprice"), "$" + QString::number(state().sellprice));
    EXPECT_TRUE(isshown("sellweapon"));
    EXPECT_TRUE(isshown("wprice"));
}

struct MarkerCase {
    const char* what;
    int kind;
    int offset; // cash = price + offset
    bool slotempty;
    bool bought;
};

class MarkerPurchase : public Gear, public testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkerPurchase, GoesThroughOnlyWithTheCashAndAnEmptySlot) {
    const MarkerCase c = GetParam();
    clicklabel("pla2");
    const int before = state().player[1][2].marker;
    if (c.slotempty) {
        emptyslot(2);
    }
    const std::int32_t price = state().markerprice[c.kind];
    setcash(price + c.offset);
    click(QString("buy%1").arg(c.kind));
    EXPECT_EQ(text("lblcash"), QString::number(c.bought ? 0 : price + c.offset));
    const int now = state().player[1][2].marker;
    EXPECT_EQ(now, c.bought ? c.kind : (c.slotempty ? 0 : before));
    if (c.bought) {
        EXPECT_EQ(text("w2"), qs(state().markernames[c.kind]));
        EXPECT_EQ(text("wprice"), "$" + QString::number((2 * price) / 3));
        EXPECT_TRUE(isshown("sellweapon"));
        EXPECT_TRUE(isshown("wprice"));
    }
}

INSTANTIATE_TEST_SUITE_P(Gear, MarkerPurchase,
                         testing::Values(MarkerCase{"AtThePrice", 4, 0, true, true},
                                         MarkerCase{"OneShort", 4, -1, true, false},
                                         MarkerCase{"SlotTaken", 1, 0, false, false},
                                         MarkerCase{"DearestAtThePrice", 11, 0, true, true}),
                         [](const auto& row) { return std::string(row.param.what); });

// Sell visibility moves only with a select, a buy or a sale, never with a swap.
TEST_F(Gear, SellOfferFollowsSelectBuyAndSaleButNotASwap) {
    const std::int32_t sale = state().sellprice;
    const std::int32_t cash = state().cash;
    click("sellweapon");
    EXPECT_EQ(state().cash, cash + sale);
    EXPECT_EQ(state().player[1][1].marker, 0);
    EXPECT_FALSE(isshown("sellweapon"));
    EXPECT_FALSE(isshown("wprice"));
    EXPECT_EQ(text("w1"), "None");

    ASSERT_NE(state().player[1][2].marker, 0);
    const int moved = state().player[1][2].marker;
    click("dxButton3"); // 1-2: position 2's marker comes to the selected slot
    EXPECT_EQ(state().player[1][1].marker, moved);
    EXPECT_EQ(state().player[1][2].marker, 0);
    EXPECT_EQ(text("wprice"), "$" + QString::number((2 * state().markerprice[moved]) / 3));
    EXPECT_FALSE(isshown("sellweapon"));
    EXPECT_FALSE(isshown("wprice"));

    clicklabel("pla1");
    EXPECT_TRUE(isshown("sellweapon"));
    EXPECT_TRUE(isshown("wprice"));

    // An empty slot: the mark moves, the offer stays up but pays nothing.
    clicklabel("pla2");
    EXPECT_EQ(markedrow(), 2);
    EXPECT_EQ(text("splayer"), qs(state().roster[1][2]));
    EXPECT_EQ(text("wprice"), "");
    EXPECT_TRUE(isshown("sellweapon"));
    const std::int32_t before = state().cash;
    click("sellweapon");
    EXPECT_EQ(state().cash, before);

    // "5-1" twice puts the markers back.
    const auto first = state().player[1][1].marker;
    const auto fifth = state().player[1][5].marker;
    click("dxButton7");
    EXPECT_EQ(state().player[1][1].marker, fifth);
    EXPECT_EQ(text("w5"), qs(state().markernames[first]));
    click("dxButton7");
    EXPECT_EQ(state().player[1][1].marker, first);
    EXPECT_EQ(state().player[1][5].marker, fifth);
}

TEST_F(Gear, OrbBoughtOnceAtThePriceAndNotOneShort) {
    const std::int32_t price = state().orbprice[4];
    setcash(price - 1);
    click("buya4");
    EXPECT_TRUE(isshown("buya4"));
    EXPECT_EQ(text("lorb4"), "");
    EXPECT_EQ(text("lblcash"), QString::number(price - 1));

    setcash(price);
    click("buya4");
    EXPECT_FALSE(isshown("buya4"));
    EXPECT_EQ(text("lorb4"), "Orb of Chaos");
    EXPECT_EQ(text("lblcash"), "0");
    for (const int k : {1, 2, 3, 5, 6}) {
        EXPECT_TRUE(isshown(QString("buya%1").arg(k)));
        EXPECT_EQ(text(QString("lorb%1").arg(k)), "");
    }
    click("dxButton4"); // a refresh keeps the orb
    EXPECT_EQ(text("lorb4"), "Orb of Chaos");
    EXPECT_FALSE(isshown("buya4"));

    uitest::answers().box("Are you sure?", QMessageBox::Yes);
    trigger("Newgame1");
    EXPECT_TRUE(isshown("buya4"));
    EXPECT_EQ(text("lorb4"), "");
}

// The ">" is the page's own and only a click on a name moves it: after a new game the slot
// is back on 1 while the mark still stands before the row chosen last.
TEST_F(Gear, MarkStaysWhereItWasThroughANewGame) {
    clicklabel("pla3");
    EXPECT_EQ(markedrow(), 3);
    EXPECT_EQ(state().gearslot, 3);
    uitest::answers().box("Are you sure?", QMessageBox::Yes);
    trigger("Newgame1");
    EXPECT_EQ(state().gearslot, 1);
    EXPECT_EQ(markedrow(), 3);
    EXPECT_EQ(text("splayer"), qs(state().roster[1][1]));
}

} // namespace
