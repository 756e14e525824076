#pragma once
// Paintball Gear: the marker shop, the squad's markers, and the six orbs.

#include "page.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace ui {

class ClickLabel;

class GearPage : public Page {
    Q_OBJECT
public:
    GearPage(game::Game& rules, PageHost& pageHost, QWidget* window);
    void paint() override;
    // The shop's prices: new ones are drawn with the week, and shown with the next refresh.
    void refreshed() override;

    // pla1..pla5: the shop works for the player at position p from now on.
    void selectGearSlot(int p);
    // buy1..buy11: marker kind k for the selected player.
    void buyMarker(int k);
    // sellweapon: the selected player's marker goes back to the shop.
    void sellMarker();
    // dxButton3..dxButton7: the players at positions a and a % 5 + 1 hand each other their
    // markers. The Team page's "Swap markers" buttons do the same.
    void swapMarkers(int a);
    // buya1..buya6: orb k.
    void buyOrb(int k);

private:
    QWidget* buildMarkerShop();
    QWidget* buildSquad();
    QFrame* buildPlayerPicker(QWidget* box);
    QFrame* buildSale(QWidget* box);
    QFrame* buildMarkerSwap(QWidget* box);
    QWidget* buildOrbShop();
    QWidget* buildOrb(int k);
    // The prices of the last refresh, in the player's language.
    void drawPrices();
    // What a reader hears for each squad name: which one the shop works for.
    void nameSquad();

    // The row the ">" stands before: the page's own, it moves only with a click here.
    int markedSlot = 1;
    // Indexed by marker kind 1..11.
    std::array<QLabel*, game::markerKinds + 1> markerPrice{};
    // The prices the shop shows: the state's at the last refresh.
    std::array<std::int32_t, game::markerKinds + 1> shownMarkerPrice{};
    std::array<std::int32_t, game::orbs + 1> shownOrbPrice{};
    bool pricesShown = false;
    // Under each Buy: the player the shop sells to.
    std::array<QLabel*, game::markerKinds + 1> buyFor{};
    std::array<QPushButton*, game::markerKinds + 1> buyMarkerButton{};
    // Indexed by position 1..5.
    std::array<ClickLabel*, game::positions + 1> squadName{};
    std::array<QLabel*, game::positions + 1> squadMarker{};
    std::array<QLabel*, game::positions + 1> selectionMark{};
    QLabel* selectedPlayer = nullptr;
    QPushButton* sellButton = nullptr;
    QLabel* salePrice = nullptr;
    // Indexed by orb 1..6.
    std::array<QLabel*, game::orbs + 1> ownedOrb{};
    QLabel* noOrbs = nullptr;
    std::array<QLabel*, game::orbs + 1> orbPrice{};
    std::array<QPushButton*, game::orbs + 1> buyOrbButton{};
};

} // namespace ui
