#pragma once
// Paintball Gear: the marker shop, the squad's markers, and the six orbs.

#include "page.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;

namespace ui {

class ClickLabel;

class GearPage : public Page {
    Q_OBJECT
public:
    explicit GearPage(TForm1& window);
    void paint() override;

    // pla1Click..pla5Click: the gear tab works on position p from now on.
    void plaClick(int p);
    // buy1Click..buy11Click: marker kind k for the selected position.
    void buyClick(int k);
    void sellweaponClick();
    // changem12Click..changem51Click: the markers of positions a and a % 5 + 1 change hands.
    // The Team page's "Swap markers" buttons do the same.
    void changemClick(int a);
    // buya1Click..buya6Click
    void buyaClick(int k);

private:
    QWidget* buildmarkershop();
    QWidget* buildsquad();
    QWidget* buildorbshop();

    QTabWidget* tab3 = nullptr;
    std::array<QLabel*, 12> price{};
    std::array<QPushButton*, 12> buy{};
    // Under each Buy: the player the shop sells to.
    std::array<QLabel*, 12> buyfor{};
    // Indexed by position 1..5.
    std::array<ClickLabel*, 6> pla{};
    std::array<QLabel*, 6> w{};
    std::array<QLabel*, 6> mark{};
    QLabel* splayer = nullptr;
    QPushButton* sellweapon = nullptr;
    QLabel* wprice = nullptr;
    std::array<QLabel*, 7> lorb{};
    QLabel* noorbs = nullptr;
    QTabWidget* PageControl2 = nullptr;
    std::array<QLabel*, 7> aprice{};
    std::array<QPushButton*, 7> buya{};
};

} // namespace ui
