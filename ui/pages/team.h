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

    // The menu's "Options": opens the panel (Team page in front), or closes it.
    void OptionsClick();
    void btncloseClick();
    // The player switched pages by the tabs.
    void OptionsClose();
    bool optionsshown() const;

private:
    void showoptions(bool on);
    void levelchange(int item);
    void denterClick();
    void doneClick();
    void swapClick(int a);
    QFrame* buildoptions();
    QFrame* buildclub();

    QFrame* Panel1 = nullptr;
    QFrame* Panel56 = nullptr;
    QFrame* Panel58 = nullptr;
    QFrame* trophycard = nullptr;
    QFrame* clubcard = nullptr;
    QFrame* optionspanel = nullptr;
    QFrame* Panel59 = nullptr;
    QFrame* Panel61 = nullptr;
    QFrame* Panel62 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QLineEdit* deadline = nullptr;
    QLineEdit* text = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* sf = nullptr;

    using Row = std::array<QLabel*, 6>; // positions 1..5, slot 0 unused
    Row playername{}, s{}, shoot{}, m{}, ot{}, ft{}, fh{};

    // The club at a glance.
    QLabel* place = nullptr;
    QLabel* points = nullptr;
    QLabel* nextopponent = nullptr;
    QLabel* unbeaten = nullptr;
    QLabel* coach = nullptr;
    QLabel* pool = nullptr;
    QLabel* sponsor = nullptr;
    QLabel* artifacts = nullptr;
};

} // namespace ui
