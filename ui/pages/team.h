#pragma once

#include "page.h"

#include <array>
#include <string>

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
    TeamPage(game::Game& rules, PageHost& pageHost, QWidget* window);
    void paint() override;
    void refreshed() override;
    void behindDialog(const game::OnScreen& shown) override;

    // The menu's "Options": opens the panel (Team page in front), or closes it.
    void toggleOptions();
    // "Close" on the panel, and the player switching pages by the tabs.
    void closeOptions();
    bool optionsShown() const;
    // Whether the keyboard is on one of the options' controls.
    bool optionsHaveFocus() const;
    // The fields show the game's own team name and games per season, as after an opened
    // career, where what was typed before belongs to the game that went.
    void showGameOptions();

signals:
    // The trophy room's button: the window opens the room.
    void trophyRoomWanted();

private:
    void showOptions(bool on);
    // The player picked item `item` of the difficulty group.
    void chooseDifficulty(int item);
    // "Enter" (or Return) in the games-per-season field.
    void enterSeasonLength();
    // Every keystroke in the team-name field.
    void renameTeam();
    // Positions a and a % 5 + 1 hand each other their markers.
    void swapMarkers(int a);
    QFrame* buildSquad(QWidget* squadView);
    QFrame* buildMarkerSwap(QWidget* squadView);
    QFrame* buildFavourite(QWidget* squadView);
    QFrame* buildTrophies(QWidget* squadView);
    QFrame* buildClub();
    QFrame* buildOptions();
    QFrame* buildDifficulty(QFrame* options);
    QFrame* buildSeasonLength(QFrame* options);
    QFrame* buildTeamName(QFrame* options);
    QFrame* buildOptionsHint(QFrame* options);
    // The words of what the last refresh showed: the league place, the markers' names.
    void writeRefreshedWords();

    // The squad's view.
    QFrame* squadPanel = nullptr;
    QFrame* markerSwapPanel = nullptr;
    QFrame* favouritePanel = nullptr;
    QFrame* trophyCard = nullptr;
    QPushButton* trophyRoomButton = nullptr;
    QFrame* clubCard = nullptr;
    QLabel* favouriteName = nullptr;

    using Row = std::array<QLabel*, game::positions + 1>; // positions 1..5, slot 0 unused
    Row playerName{}, shootingLabel{}, tacticsLabel{}, markerLabel{}, tagsLabel{},
        flagsTakenLabel{}, flagsHungLabel{};

    // The club at a glance.
    QLabel* place = nullptr;
    QLabel* points = nullptr;
    QLabel* nextOpponent = nullptr;
    QLabel* unbeaten = nullptr;
    QLabel* coach = nullptr;
    QLabel* pool = nullptr;
    QLabel* sponsor = nullptr;
    QLabel* artifacts = nullptr;
    // As the last refresh showed them: the place in the table (0 while unlisted), and the
    // name of each position's marker.
    int placeShown = 0;
    std::array<std::string, game::positions + 1> markersShown{};

    // The options, lying over the squad's view.
    QFrame* optionsPanel = nullptr;
    QFrame* difficultyPanel = nullptr;
    QGroupBox* difficultyGroup = nullptr;
    QFrame* seasonLengthPanel = nullptr;
    QLineEdit* seasonLengthField = nullptr;
    QFrame* teamNamePanel = nullptr;
    QLineEdit* teamNameField = nullptr;
};

} // namespace ui
