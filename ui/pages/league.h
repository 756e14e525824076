#pragma once

#include "page.h"

#include <array>

class QFrame;
class QHBoxLayout;
class QLabel;

namespace ui {

class ClickLabel;

// "League table": the table with a link per row, and the roster view of one team.
class LeaguePage : public Page {
    Q_OBJECT
public:
    LeaguePage(game::Game& rules, PageHost& pageHost, QWidget* window);
    void paint() override {}
    void refreshed() override;
    void showRoster(int t);

signals:
    // The Season history button: the window opens the history.
    void historyWanted();

private:
    QFrame* buildTable();
    QFrame* buildRoster();
    QHBoxLayout* buildPrizes();
    // The roster's heads, note and spoken names, in the player's language.
    void nameRoster(const std::array<QLabel*, 6>& heads);
    // team1..team10: the roster view shows the team now in table row i.
    void showTeamRoster(int i);

    // Indexed by table row 1..10.
    std::array<ClickLabel*, game::teams + 1> tableName{};
    std::array<QLabel*, game::teams + 1> tablePoints{};
    // The team each row shows since the last refresh, and the team of the roster view.
    std::array<int, game::teams + 1> rowTeam{};
    int shownTeam = 0;
    QLabel* rosterTeam = nullptr;
    QLabel* rosterStrength = nullptr;
    // Indexed by position 1..5.
    using Column = std::array<QLabel*, game::positions + 1>;
    Column rosterName{}, rosterShooting{}, rosterTactics{}, rosterMarker{};
};

} // namespace ui
