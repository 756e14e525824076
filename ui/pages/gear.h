#pragma once
// Paintball Gear: the marker shop, the squad's markers, and the six orbs.

#include "page.h"

#include <array>

class QLabel;
class QPushButton;

namespace ui {

class ClickLabel;

class GearPage : public Page {
    Q_OBJECT
public:
    explicit GearPage(TForm1& window);
    void paint() override;
    // The shop's prices: new ones are drawn with the week, and shown with the next refresh.
    void refreshed() override;

    // pla1..pla5: the shop works for the player at position p from now on.
    void selectClick(int p);
    // buy1..buy11: marker kind k for the selected player.
    void buyClick(int k);
    // sellweapon: the selected player's marker goes back to the shop.
    void sellClick();
    // dxButton3..dxButton7: the players at positions a and a % 5 + 1 hand each other their
    // markers. The Team page's "Swap markers" buttons do the same.
    void swapClick(int a);
    // buya1..buya6: orb k.
    void buyorbClick(int k);

private:
    QWidget* buildmarkershop();
    QWidget* buildsquad();
    QWidget* buildorbshop();
    // What a reader hears for each squad name: which one the shop works for.
    void namesquad(int selected);

    // Indexed by marker kind 1..11.
    std::array<QLabel*, 12> markerprice{};
    // Under each Buy: the player the shop sells to.
    std::array<QLabel*, 12> buyfor{};
    // Indexed by position 1..5.
    std::array<ClickLabel*, 6> squadname{};
    std::array<QLabel*, 6> squadmarker{};
    std::array<QLabel*, 6> selectionmark{};
    QLabel* selectedplayer = nullptr;
    QPushButton* sellbutton = nullptr;
    QLabel* saleprice = nullptr;
    // Indexed by orb 1..6.
    std::array<QLabel*, 7> ownedorb{};
    QLabel* noorbs = nullptr;
    std::array<QLabel*, 7> orbprice{};
    std::array<QPushButton*, 7> buyorbbutton{};
};

} // namespace ui
