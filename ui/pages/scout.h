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

    void playersearchClick();
    // replace1Click..replace5Click: the candidate takes over position p.
    void replaceClick(int p);
    void coachsearchClick();
    void replaceyourcoachClick();

private:
    QPushButton* playersearch = nullptr;
    QFrame* Panel23 = nullptr;
    QLabel* newname = nullptr;
    QLabel* newshooting = nullptr;
    QLabel* newtactics = nullptr;
    QLabel* newweapon = nullptr;
    QLabel* newprice = nullptr;
    QFrame* Panel24 = nullptr;
    std::array<QLabel*, 6> pl{};
    std::array<QPushButton*, 6> replace{};
    // The squad's own values beside the candidate's, to compare.
    std::array<QLabel*, 6> plshooting{}, pltactics{}, plmarker{};

    QPushButton* coachsearch = nullptr;
    QFrame* Panel25 = nullptr;
    QLabel* cname = nullptr;
    QLabel* cshooting = nullptr;
    QLabel* ctactics = nullptr;
    QLabel* cprice = nullptr;
    QPushButton* replaceyourcoach = nullptr;
    QLabel* owncoach = nullptr;
    QLabel* owncoachshooting = nullptr;
    QLabel* owncoachtactics = nullptr;
};

} // namespace ui
