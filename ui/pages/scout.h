#pragma once
// Scout: search for a player or a coach, and hire the one found.

#include "page.h"

#include <array>

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;

namespace ui {

class ScoutPage : public Page {
    Q_OBJECT
public:
    ScoutPage(game::Game& rules, PageHost& pageHost, QWidget* window);
    void paint() override;
    // The squad's values beside the candidate: the week's training shows with the next refresh.
    void refreshed() override;

    void searchPlayer();
    // The candidate player takes over position p.
    void hirePlayer(int p);
    void searchCoach();
    void hireCoach();

private:
    QFrame* buildPlayerScouting();
    QFrame* buildSquad(QFrame* players);
    void squadTexts(int p);
    QFrame* buildCoachScouting();
    QGridLayout* buildOwnCoach(QFrame* coaches);

    QPushButton* playerSearch = nullptr;
    // The candidate player, and the squad he could join.
    QFrame* playerCandidateWaiting = nullptr;
    QLabel* candidateName = nullptr;
    QLabel* candidateShooting = nullptr;
    QLabel* candidateTactics = nullptr;
    QLabel* candidateMarker = nullptr;
    QLabel* candidatePrice = nullptr;
    QFrame* squadPanel = nullptr;
    std::array<QLabel*, game::positions + 1> squadName{};
    std::array<QPushButton*, game::positions + 1> hireButton{};
    // The squad's own values beside the candidate's, to compare.
    std::array<QLabel*, game::positions + 1> squadShooting{}, squadTactics{}, squadMarker{};

    QPushButton* coachSearch = nullptr;
    // The candidate coach.
    QFrame* coachCandidateWaiting = nullptr;
    QLabel* coachName = nullptr;
    QLabel* coachShooting = nullptr;
    QLabel* coachTactics = nullptr;
    QLabel* coachPrice = nullptr;
    QPushButton* hireCoachButton = nullptr;
    QLabel* ownCoach = nullptr;
    QLabel* ownCoachShooting = nullptr;
    QLabel* ownCoachTactics = nullptr;
};

} // namespace ui
