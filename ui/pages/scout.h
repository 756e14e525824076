#pragma once
// Scout: search for a player or a coach, and hire the one found.

#include "page.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace ui {

class ScoutPage : public Page {
    Q_OBJECT
public:
    explicit ScoutPage(TForm1& window);
    void paint() override;
    // The squad's values beside the candidate: the week's training shows with the next refresh.
    void refreshed() override;

    void playersearchClick();
    // The candidate player takes over position p.
    void hireplayerClick(int p);
    void coachsearchClick();
    void hirecoachClick();

private:
    QPushButton* playersearch = nullptr;
    // The candidate player, and the squad he could join.
    QFrame* playercandidate = nullptr;
    QLabel* candidatename = nullptr;
    QLabel* candidateshooting = nullptr;
    QLabel* candidatetactics = nullptr;
    QLabel* candidatemarker = nullptr;
    QLabel* candidateprice = nullptr;
    QFrame* squadpanel = nullptr;
    std::array<QLabel*, 6> squadname{};
    std::array<QPushButton*, 6> hirebutton{};
    // The squad's own values beside the candidate's, to compare.
    std::array<QLabel*, 6> squadshooting{}, squadtactics{}, squadmarker{};

    QPushButton* coachsearch = nullptr;
    // The candidate coach.
    QFrame* coachcandidate = nullptr;
    QLabel* coachname = nullptr;
    QLabel* coachshooting = nullptr;
    QLabel* coachtactics = nullptr;
    QLabel* coachprice = nullptr;
    QPushButton* hirecoachbutton = nullptr;
    QLabel* owncoach = nullptr;
    QLabel* owncoachshooting = nullptr;
    QLabel* owncoachtactics = nullptr;
};

} // namespace ui
