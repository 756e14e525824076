// What a screen reader hears for each button that spends money or picks for a player: the
// price and the player a sighted player sees beside it, and the name follows them.

#include "accessibility.h"
#include "objectnames.h"
#include "support.h"
#include "widgets.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

using namespace uiTest;

namespace {

// Writes known prices and candidates straight into the game state, refreshes the window, and
// compares the accessible names of its buttons with sentences built from that state. SetUp() runs
// before each test, so both start from the same offers. heard() finds a widget by its object name
// and player() reads the live roster, so an expected name is only as current as the moment it is
// built. The second test also counts the name-change events that the Recording base collects.
class PurchaseNames : public Recording<WindowTest> {
protected:
    // A position with a candidate player, coach and chemist on offer, every price its own.
    void SetUp() override {
        Recording<WindowTest>::SetUp();
        auto& s = arrange();
        s.candidatePlayerName = "Kit Varga";
        s.candidatePlayerPrice = 1234;
        s.candidateCoachName = "Olaf Brink";
        s.candidateCoachPrice = 2345;
        s.candidateChemistIndex = 3;
        s.candidateChemistPrice = 3456;
        s.labCost = 4567;
        s.securityCost = 5678;
        s.peyoteCost = 6789;
        s.trainingPointPrice = 789;
        s.gearSlot = 2;
        s.sellPrice = 120;
        // Gives position p the price 250 + p, so position 1 costs $251 and position 5 costs $255.
        // A deal button tied to the wrong position would show in its price as well as in its
        // player.
        for (int p = 1; p <= game::positions; ++p) {
            s.boostPrice[p] = 250 + p;
        }
        // The fields above are written behind the window's back, so the names would still carry
        // the old values without this refresh.
        mainWindow().refreshScreen();
    }
    QString heard(const QString& name) { return accessibleName(get<QWidget>(mainWindow(), name)); }
    QString player(int p) { return toQString(state().roster[1][p]); }
};

// Prices that SetUp() fixed are expected as literals, while marker and orb prices are read from
// the state because SetUp() leaves them alone. The seller is player 2 because gearSlot is 2, and
// the chemist comes from chemistPool[3] because candidateChemistIndex is 3.
TEST_F(PurchaseNames, EachButtonSaysItsPriceAndWhoItIsFor) {
    const auto& s = state();
    const QString dollars = "$%1";
    const struct {
        const char* button;
        QString name;
    } cases[] = {
        {objects::buyMarkerButton[1], "Buy the Basic gun for " + dollars.arg(s.markerPrice[1])},
        {objects::buyMarkerButton[11], "Buy the Tech demon for " + dollars.arg(s.markerPrice[11])},
        {objects::buyOrbButton[1],
         QString("Buy the %1 for $%2").arg(toQString(s.orbName[1])).arg(s.orbPrice[1])},
        {objects::sellButton, "Sell " + player(2) + "'s marker for $120"},
        {objects::dealButton[1], "Deal with " + player(1) + " for $251"},
        {objects::dealButton[5], "Deal with " + player(5) + " for $255"},
        {objects::hirePlayerButton[3], "Replace " + player(3) + " with Kit Varga for $1234"},
        {objects::hireCoachButton, "Replace your coach with Olaf Brink for $2345"},
        {objects::hireChemistButton,
         "Replace your chemist with " + toQString(s.chemistPool[3]) + " for $3456"},
        {objects::labUpgradeButton, "Upgrade the lab for $4567"},
        {objects::securityUpgradeButton, "Upgrade the security for $5678"},
        {objects::plantationUpgradeButton, "Upgrade the plantation for $6789"},
        {objects::buyPoints,
         QString("Buy %1 training points for $789").arg(game::rules::trainingPointsBundle)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(heard(c.button), c.name) << c.button;
    }
    // The expected name joins the player with the radio item's own text, so items of one group
    // differ only in their ending.
    for (int p = 1; p <= game::positions; ++p) {
        for (QRadioButton* item :
             ui::radioItems(get<QGroupBox>(mainWindow(), objects::priorityGroup[p]))) {
            EXPECT_EQ(accessibleName(item),
                      QString("Flag priority of %1: %2").arg(player(p), item->text()));
        }
    }
}

TEST_F(PurchaseNames, TheNamesFollowThePricesAndThePlayersAndOnlyThen) {
    auto* buy = get<QPushButton>(mainWindow(), objects::buyMarkerButton[1]);
    auto* deal = get<QPushButton>(mainWindow(), objects::dealButton[1]);
    // A paint that changes nothing tells the reader nothing: it would speak the name again.
    events->clear();
    mainWindow().paint();
    mainWindow().refreshScreen();
    EXPECT_EQ(events->count(buy, QAccessible::NameChanged), 0);
    EXPECT_EQ(events->count(deal, QAccessible::NameChanged), 0);

    arrange().markerPrice[1] = 999;
    arrange().boostPrice[1] = 77;
    mainWindow().refreshScreen();
    // The whole list since events->clear() is compared, so the new price has to be announced
    // exactly once: a second event or a leftover old name fails here.
    EXPECT_EQ(events->names(buy, QAccessible::NameChanged),
              QStringList{"Buy the Basic gun for $999"});
    EXPECT_EQ(accessibleName(deal), "Deal with " + player(1) + " for $77");

    // Two positions swap their players: each button names who stands there now.
    const QString second = player(2);
    // The second player's name was taken before this click because player() reads the live roster.
    // No refresh follows, so the click itself has to bring the button's name up to date.
    click(objects::positionSwap12);
    ASSERT_EQ(player(1), second);
    EXPECT_TRUE(accessibleName(deal).startsWith("Deal with " + second + " for $"));
}

} // namespace
