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
    // The players' values and the two strengths: the week's training shows with the next
    // refresh.
    void refreshed() override;

    // Exchange the players at positions p and p + 1.
    void swapClick(int p);
    // The deal for position p.
    void dealClick(int p);
    // The flag-run priority item chosen for position p.
    void priorityClick(int p, int item);

private:
    QWidget* buildpositions();
    QWidget* buildboost();
    QWidget* buildpriority();
    // What the chosen priority does to the player at position p, as it was measured.
    void showeffect(int p);

    QTabWidget* subpages = nullptr;
    QLabel* opteam = nullptr;
    QLabel* ownteam = nullptr;
    QLabel* ownstrength = nullptr;
    QLabel* oppstrength = nullptr;
    // Indexed by position 1..5; slot 0 unused.
    std::array<QLabel*, 6> yourplayer{};
    std::array<QLabel*, 6> opponentplayer{};
    std::array<QLabel*, 6> ownshooting{}, owntactics{}, oppshooting{}, opptactics{};
    // The deals: who stands there, the price, the button, and the note of the deal made.
    std::array<QLabel*, 6> dealname{};
    std::array<QLabel*, 6> dealprice{};
    std::array<QPushButton*, 6> dealbutton{};
    std::array<QLabel*, 6> dealnote{};
    // The flag-run priorities: who stands there, his group, and what the choice does.
    std::array<QLabel*, 6> priorityname{};
    std::array<QGroupBox*, 6> prioritygroup{};
    std::array<QLabel*, 6> effect{};
};

} // namespace ui
