#pragma once

#include "page.h"

#include <array>

class QLabel;

namespace ui {

class ClickLabel;

// "League table": the table with a link per row, and the roster view of one team.
class LeaguePage : public Page {
    Q_OBJECT
public:
    explicit LeaguePage(TForm1& window);
    void paint() override {}
    void refreshed() override;
    void showroster(int t);

private:
    // team1..team10: the roster view shows the team now in table row i.
    void teamClick(int i);

    // Indexed by table row 1..10.
    std::array<ClickLabel*, game::teams + 1> tablename{};
    std::array<QLabel*, game::teams + 1> tablepoints{};
    QLabel* rosterteam = nullptr;
    QLabel* rosterstrength = nullptr;
    // Indexed by position 1..5.
    using Column = std::array<QLabel*, game::positions + 1>;
    Column rostername{}, rostershooting{}, rostertactics{}, rostermarker{};
};

} // namespace ui
