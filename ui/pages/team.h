#pragma once

#include "page.h"

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

// "Team": the user's roster with its statistics, the marker swaps, the supporters'
// favourite, the trophy room, the club at a glance, and the options panel lying over them.
class TeamPage : public Page {
    Q_OBJECT
public:
    explicit TeamPage(TForm1& window);
    void paint() override;
    void refreshed() override;
    void behinddialog(const game::OnScreen& shown) override;

    // The menu's "Options": opens the panel (Team page in front), or closes it.
    void toggleoptions();
    // "Close" on the panel, and the player switching pages by the tabs.
    void closeoptions();
    bool optionsshown() const;

private:
    void showoptions(bool on);
    // The player picked item `item` of the difficulty group.
    void difficultyClick(int item);
    // "Enter" (or Return) in the games-per-season field.
    void seasonlengthClick();
    // Every keystroke in the team-name field.
    void teamnameEdited();
    // Positions a and a % 5 + 1 hand each other their markers.
    void markerswapClick(int a);
    QFrame* buildoptions();
    QFrame* buildclub();

    // The squad's view.
    QFrame* squadpanel = nullptr;
    QFrame* markerswappanel = nullptr;
    QFrame* favouritepanel = nullptr;
    QFrame* trophycard = nullptr;
    QPushButton* trophyroombutton = nullptr;
    QFrame* clubcard = nullptr;
    QLabel* favouritename = nullptr;

    using Row = std::array<QLabel*, 6>; // positions 1..5, slot 0 unused
    Row playername{}, shootinglabel{}, tacticslabel{}, markerlabel{}, tagslabel{},
        flagstakenlabel{}, flagshunglabel{};

    // The club at a glance.
    QLabel* place = nullptr;
    QLabel* points = nullptr;
    QLabel* nextopponent = nullptr;
    QLabel* unbeaten = nullptr;
    QLabel* coach = nullptr;
    QLabel* pool = nullptr;
    QLabel* sponsor = nullptr;
    QLabel* artifacts = nullptr;

    // The options, lying over the squad's view.
    QFrame* optionspanel = nullptr;
    QFrame* difficultypanel = nullptr;
    QGroupBox* difficultygroup = nullptr;
    QFrame* seasonlengthpanel = nullptr;
    QLineEdit* seasonlengthfield = nullptr;
    QFrame* teamnamepanel = nullptr;
    QLineEdit* teamnamefield = nullptr;
};

} // namespace ui
