// The Paintball Gear page: the marker shop, selling and swapping markers, and the orbs.

#include "objectnames.h"
#include "support.h"
#include "translation.h"

#include <QPushButton>
#include <QTabWidget>

namespace {

using uiTest::get;

// Drives the gear page as a player would, by clicks and tab changes, and compares what its labels
// and buttons show with the game state beneath. Purchases and sales act on the selected position,
// so a test picks a row by its name label before it buys or sells elsewhere than at position 1.
// Expected prices and names are mostly read from the state instead of being written out.
// Positions, marker kinds and orbs count from 1, while tab indexes and this list count from 0,
// hence the "- 1" wherever they meet.
const QStringList marks{objects::selectionMark1, objects::selectionMark2, objects::selectionMark3,
                        objects::selectionMark4, objects::selectionMark5};

class Gear : public uiTest::WindowTest {
protected:
    // The row the ">" stands before, 0 when it stands before none or several.
    int markedRow() {
        int row = 0;
        for (int p = 1; p <= 5; ++p) {
            if (isShown(marks[p - 1])) {
                // A second mark turns the row into -1, not 0, so that a third can't start the
                // count afresh: marks at 1, 2 and 3 give 1, -1, -1 and so 0, where a reset to 0
                // would have reported row 3.
                row = row == 0 ? p : -1;
            }
        }
        return row < 0 ? 0 : row;
    }
    // Writes the state directly, with no sale and no cash paid; 0 is also the marker number that a
    // sale leaves behind.
    void emptySlot(int p) { arrange().player[1][p].marker = 0; }
};

// The shop's fixed texts are in the page-texts table; here what the game starts with.
TEST_F(Gear, ShopStartingState) {
    auto* markers = get<QTabWidget>(mainWindow(), objects::markerTabs);
    ASSERT_NE(markers, nullptr);
    for (int k = 1; k <= 11; ++k) {
        EXPECT_EQ(text(objects::markerPrice[k]),
                  "Price: $" + QString::number(state().markerPrice[k]));
    }
    EXPECT_EQ(markers->tabText(markers->currentIndex()), "Tech demon");

    auto* orbs = get<QTabWidget>(mainWindow(), objects::orbTabs);
    ASSERT_NE(orbs, nullptr);
    for (int k = 1; k <= 6; ++k) {
        QStringList lines;
        // The price is looked for among all the labels of the orb's own tab, which also proves
        // that it stands on the right tab. Its text has two spaces after the colon, where a
        // marker's price has one.
        for (auto* l : orbs->widget(k - 1)->findChildren<QLabel*>()) {
            lines << l->text();
        }
        EXPECT_TRUE(lines.contains("Price:  $" + QString::number(state().orbPrice[k])));
        EXPECT_TRUE(isShown(objects::buyOrbButton[k]));
        EXPECT_EQ(text(objects::ownedOrb[k]), "");
    }
    EXPECT_EQ(orbs->currentIndex(), 5);

    for (int a = 1; a <= 5; ++a) {
        EXPECT_EQ(text(objects::gearSquadName[a]), toQString(state().roster[1][a]));
        EXPECT_EQ(text(objects::squadMarker[a]),
                  toQString(state().markerNames[state().player[1][a].marker]));
        // All five marks carry the ">" from the start; which row is selected shows only in which
        // of them is visible, and that is what markedRow() reads.
        EXPECT_EQ(text(marks[a - 1]), ">");
    }
    EXPECT_EQ(markedRow(), 1);
    EXPECT_EQ(text(objects::selectedPlayer), toQString(state().roster[1][1]));
    EXPECT_EQ(text(objects::salePrice), "$" + QString::number(state().sellPrice));
    EXPECT_TRUE(isShown(objects::sellButton));
    EXPECT_TRUE(isShown(objects::salePrice));
}

// One attempt to buy marker `kind` for position 2, with the result expected of it; `what` becomes
// part of the test's name, so it must be unique and hold only letters, digits or underscores.
struct MarkerCase {
    const char* what;
    int kind;
    int offset; // cash = price + offset
    bool slotEmpty;
    bool bought;
};

class MarkerPurchase : public Gear, public testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkerPurchase, GoesThroughOnlyWithTheCashAndAnEmptySlot) {
    const MarkerCase c = GetParam();
    clickLabel(objects::gearSquadName[2]);
    // Read before the slot may be emptied, so a refused purchase can be checked to have left the
    // old marker in place.
    const int before = state().player[1][2].marker;
    if (c.slotEmpty) {
        emptySlot(2);
    }
    const std::int32_t price = state().markerPrice[c.kind];
    setCash(price + c.offset);
    click(objects::buyMarkerButton[c.kind]);
    // The 0 after a purchase holds only because each case that buys has an offset of 0; a case
    // with cash to spare would need its change expected here.
    EXPECT_EQ(text(objects::cashLabel), QString::number(c.bought ? 0 : price + c.offset));
    const int now = state().player[1][2].marker;
    // Three outcomes: the new marker after a purchase, 0 when an empty slot was refused for lack
    // of cash, and the old marker when the slot was taken.
    EXPECT_EQ(now, c.bought ? c.kind : (c.slotEmpty ? 0 : before));
    if (c.bought) {
        EXPECT_EQ(text(objects::squadMarker[2]), toQString(state().markerNames[c.kind]));
        // The resale offer is two thirds of the price, multiplied before it is divided and rounded
        // down: a price of 101 gives 202 / 3 = 67, where dividing first would give 66.
        EXPECT_EQ(text(objects::salePrice), "$" + QString::number((2 * price) / 3));
        EXPECT_TRUE(isShown(objects::sellButton));
        EXPECT_TRUE(isShown(objects::salePrice));
    }
}

// The first two rows stand on either side of the limit, the exact price and a dollar less.
// "SlotTaken" has the full price in cash, so only the occupied slot can be the reason for its
// refusal.
INSTANTIATE_TEST_SUITE_P(Gear, MarkerPurchase,
                         testing::Values(MarkerCase{"AtThePrice", 4, 0, true, true},
                                         MarkerCase{"OneShort", 4, -1, true, false},
                                         MarkerCase{"SlotTaken", 1, 0, false, false},
                                         MarkerCase{"DearestAtThePrice", 11, 0, true, true}),
                         [](const auto& row) { return std::string(row.param.what); });

// Sell visibility moves only with a select, a buy or a sale, never with a swap.
TEST_F(Gear, SellOfferFollowsSelectBuyAndSaleButNotASwap) {
    // Both are read before the click, since the sale changes the cash and empties the slot that
    // the offer was for.
    const std::int32_t sale = state().sellPrice;
    const std::int32_t cash = state().cash;
    click(objects::sellButton);
    EXPECT_EQ(state().cash, cash + sale);
    EXPECT_EQ(state().player[1][1].marker, 0);
    EXPECT_FALSE(isShown(objects::sellButton));
    EXPECT_FALSE(isShown(objects::salePrice));
    EXPECT_EQ(text(objects::squadMarker[1]), "None");

    // With nothing at position 2 the swap would move no marker, and the checks after it would
    // prove nothing.
    ASSERT_NE(state().player[1][2].marker, 0);
    const int moved = state().player[1][2].marker;
    click(objects::gearMarkerSwap12); // 1-2: position 2's marker comes to the selected slot
    EXPECT_EQ(state().player[1][1].marker, moved);
    EXPECT_EQ(state().player[1][2].marker, 0);
    // The label's text follows the swap even while the label is hidden, so the offer is already
    // right when a select brings it back.
    EXPECT_EQ(text(objects::salePrice),
              "$" + QString::number((2 * state().markerPrice[moved]) / 3));
    EXPECT_FALSE(isShown(objects::sellButton));
    EXPECT_FALSE(isShown(objects::salePrice));

    // Position 1 is already the selected one; clicking its name again is still a select and brings
    // the offer back.
    clickLabel(objects::gearSquadName[1]);
    EXPECT_TRUE(isShown(objects::sellButton));
    EXPECT_TRUE(isShown(objects::salePrice));

    // An empty slot: the mark moves, the offer stays up but pays nothing.
    clickLabel(objects::gearSquadName[2]);
    EXPECT_EQ(markedRow(), 2);
    EXPECT_EQ(text(objects::selectedPlayer), toQString(state().roster[1][2]));
    EXPECT_EQ(text(objects::salePrice), "");
    EXPECT_TRUE(isShown(objects::sellButton));
    const std::int32_t before = state().cash;
    click(objects::sellButton);
    EXPECT_EQ(state().cash, before);

    // "5-1" twice puts the markers back.
    const auto first = state().player[1][1].marker;
    // Position 1 now holds the marker that position 2 started with, so both slots are read afresh
    // here. Position 2 stays selected, which shows that this swap works on its own two positions
    // whatever the selection.
    const auto fifth = state().player[1][5].marker;
    click(objects::gearMarkerSwap51);
    EXPECT_EQ(state().player[1][1].marker, fifth);
    EXPECT_EQ(text(objects::squadMarker[5]), toQString(state().markerNames[first]));
    click(objects::gearMarkerSwap51);
    EXPECT_EQ(state().player[1][1].marker, first);
    EXPECT_EQ(state().player[1][5].marker, fifth);
}

TEST_F(Gear, OrbBoughtOnceAtThePriceAndNotOneShort) {
    const std::int32_t price = state().orbPrice[4];
    // One dollar short comes first, while the orb is still for sale; the refusal must leave the
    // button, the label and the cash untouched, so that the purchase below starts clean.
    setCash(price - 1);
    click(objects::buyOrbButton[4]);
    EXPECT_TRUE(isShown(objects::buyOrbButton[4]));
    EXPECT_EQ(text(objects::ownedOrb[4]), "");
    EXPECT_EQ(text(objects::cashLabel), QString::number(price - 1));

    setCash(price);
    click(objects::buyOrbButton[4]);
    EXPECT_FALSE(isShown(objects::buyOrbButton[4]));
    EXPECT_EQ(text(objects::ownedOrb[4]), "Orb of Chaos");
    EXPECT_EQ(text(objects::cashLabel), "0");
    // Buying orb 4 must not touch the offers of the other five.
    for (const int k : {1, 2, 3, 5, 6}) {
        EXPECT_TRUE(isShown(objects::buyOrbButton[k]));
        EXPECT_EQ(text(objects::ownedOrb[k]), "");
    }
    click(objects::gearMarkerSwap23); // a refresh keeps the orb
    EXPECT_EQ(text(objects::ownedOrb[4]), "Orb of Chaos");
    EXPECT_FALSE(isShown(objects::buyOrbButton[4]));

    // The answer is set up before the action that asks the question. A new game then puts the orb
    // back on sale.
    uiTest::answers().box("Are you sure?", QMessageBox::Yes);
    trigger(objects::newGameAction);
    EXPECT_TRUE(isShown(objects::buyOrbButton[4]));
    EXPECT_EQ(text(objects::ownedOrb[4]), "");
}

// The ">" is the page's own and only a click on a name moves it: after a new game the slot
// is back on 1 while the mark still stands before the row chosen last.
TEST_F(Gear, MarkStaysWhereItWasThroughANewGame) {
    clickLabel(objects::gearSquadName[3]);
    EXPECT_EQ(markedRow(), 3);
    EXPECT_EQ(state().gearSlot, 3);
    uiTest::answers().box("Are you sure?", QMessageBox::Yes);
    trigger(objects::newGameAction);
    EXPECT_EQ(state().gearSlot, 1);
    EXPECT_EQ(markedRow(), 3);
    // The name shown follows the state's slot, not the mark, so here it names position 1 while the
    // ">" stands at 3.
    EXPECT_EQ(text(objects::selectedPlayer), toQString(state().roster[1][1]));
}

// A language switch while shopping: the captions change at once, and the shop stays where the
// player left it, the marker and orb on show, the player served, the prices.
class GearLanguage : public Gear {
protected:
    // What the page shows and says that a language changes, with what it leaves.
    QStringList shown() {
        auto* markers = get<QTabWidget>(mainWindow(), objects::markerTabs);
        auto* orbs = get<QTabWidget>(mainWindow(), objects::orbTabs);
        // Tab 3 belongs to marker 4 and tab 1 to orb 2, so captions and prices describe the same
        // two items. The order of the entries is what the lists in the test below are matched
        // against, so a change here must be made there too.
        QStringList out{markers->tabText(3), orbs->tabText(1), text(objects::markerPrice[4]),
                        text(objects::orbPrice[2]), text(objects::selectedPlayer)};
        for (const char* name :
             {objects::buyMarkerButton[4], objects::buyOrbButton[2], objects::sellButton}) {
            out << get<QPushButton>(mainWindow(), name)->text();
        }
        out << get<QWidget>(mainWindow(), objects::gearSquadName[3])->accessibleName();
        // The last three entries are positions and not texts: a language switch must leave them as
        // they are.
        out << QString::number(markers->currentIndex()) << QString::number(orbs->currentIndex())
            << QString::number(markedRow());
        return out;
    }
};

TEST_F(GearLanguage, ChangesTheCaptionsAndKeepsTheShopAsItWas) {
    // Row 3 and both tabs differ from those the page opens with, so a switch that reset the shop
    // would show up in the comparison.
    clickLabel(objects::gearSquadName[3]);
    get<QTabWidget>(mainWindow(), objects::markerTabs)->setCurrentIndex(3);
    get<QTabWidget>(mainWindow(), objects::orbTabs)->setCurrentIndex(1);
    const QString price = QString::number(state().markerPrice[4]);
    const QString orbPrice = QString::number(state().orbPrice[2]);
    const QString player = toQString(state().roster[1][3]);
    const QStringList english{"Neotron tech",
                              "2",
                              "Price: $" + price,
                              "Price:  $" + orbPrice,
                              player,
                              "Buy",
                              "Buy",
                              "Sell marker",
                              "Selected player at position 3",
                              "3",
                              "1",
                              "3"};
    // Stops the test if the English reading is already off, because the comparisons after the
    // switch build on it.
    ASSERT_EQ(shown(), english);
    ui::useLanguage("de");
    EXPECT_EQ(shown(), (QStringList{"Neotron tech", "2", "Preis: $" + price, "Preis: $" + orbPrice,
                                    player, "Kaufen", "Kaufen", "Markierer verkaufen",
                                    "Ausgewählter Spieler auf Position 3", "3", "1", "3"}));
    // Switching back must give the very same list, so no German text may linger and nothing may
    // have moved on the way.
    ui::useLanguage("en");
    EXPECT_EQ(shown(), english);
}

} // namespace
