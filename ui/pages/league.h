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
    // team1Click .. team10Click: the team now in table row i.
    void teamClick(int i);

    std::array<ClickLabel*, game::teams + 1> team{};
    std::array<QLabel*, game::teams + 1> teampoints{};
    QLabel* currentteam = nullptr;
    QLabel* strength = nullptr;
    using Row = std::array<QLabel*, game::positions + 1>;
    Row pname{}, stamina{}, shooting{}, mark{};
};

} // namespace ui
