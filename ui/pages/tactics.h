#pragma once
// Tactics: positions against the opponent, one-match deals and flag-run priorities.

#include "page.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace ui {

class TacticsPage : public Page {
    Q_OBJECT
public:
    explicit TacticsPage(TForm1& window);
    void paint() override;

    // Button2Click..Button5Click: exchange the players at positions p and p + 1.
    void swapClick(int p);
    // boost1Click..boost5Click: the deal for position p.
    void boostClick(int p);
    // pr1Click..pr5Click: the flag-run priority item chosen for position p.
    void prClick(int p, int item);

private:
    QWidget* buildpositions();
    QWidget* buildboost();
    QWidget* buildpriority();
    // What the chosen priority does to the player at position p, as it was measured.
    void showeffect(int p);

    QTabWidget* PageControl4 = nullptr;
    QLabel* opteam = nullptr;
    QLabel* ownteam = nullptr;
    QLabel* ownstrength = nullptr;
    QLabel* oppstrength = nullptr;
    // Indexed by position 1..5; slot 0 unused.
    std::array<QLabel*, 6> yourplayer{};
    std::array<QLabel*, 6> opponentplayer{};
    std::array<QLabel*, 6> ownshooting{}, owntactics{}, oppshooting{}, opptactics{};
    std::array<QLabel*, 6> boostname{};
    std::array<QLabel*, 6> boostprice{};
    std::array<QPushButton*, 6> boost{};
    std::array<QLabel*, 6> pagrees{};
    std::array<QLabel*, 6> pp{};
    std::array<QGroupBox*, 6> pr{};
    std::array<QLabel*, 6> effect{};
};

} // namespace ui
