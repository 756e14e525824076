#pragma once
// Tactics: positions against the opponent, one-match deals and flag-run priorities.

#include "page.h"

#include <QString>
#include <array>

class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace ui {

class TacticsPage : public Page {
    Q_OBJECT
public:
    TacticsPage(game::Game& rules, PageHost& pageHost, QWidget* window);
    void paint() override;
    // The players' values and the two strengths: the week's training shows with the next
    // refresh.
    void refreshed() override;

    // Exchange the players at positions p and p + 1.
    void swapPositions(int p);
    // The deal for position p.
    void makeDeal(int p);
    // The flag-run priority item chosen for position p.
    void chooseFlagPriority(int p, int item);

private:
    QWidget* buildPositions();
    QFrame* buildPositionBoard(QWidget* page);
    void addMatchUps(QFrame* box, QGridLayout* grid);
    void addPositionSwaps(QFrame* box, QGridLayout* grid);
    QWidget* buildBoost();
    QFrame* buildDeals(QWidget* page);
    QWidget* buildPriority();
    QFrame* buildPriorityCard(QWidget* page, int p);
    // What the chosen priority does to the player at position p, as it was measured.
    void showEffect(int p);
    // What a reader hears for position p's Deal and priorities: the player they are for, as
    // the eye sees him beside them, and the price.
    void namePositionForReaders(int p, const QString& player);
    // Position p's deal texts: the button's, and the note of the player who took the money.
    void dealTexts(int p);
    static QString dealNoteText(const QString& taker);

    QTabWidget* subPages = nullptr;
    QLabel* opTeam = nullptr;
    QLabel* ownTeam = nullptr;
    QLabel* ownStrength = nullptr;
    QLabel* oppStrength = nullptr;
    // Indexed by position 1..5; slot 0 unused.
    std::array<QLabel*, game::positions + 1> yourPlayer{};
    std::array<QLabel*, game::positions + 1> opponentPlayer{};
    std::array<QLabel*, game::positions + 1> ownShooting{}, ownTactics{}, oppShooting{},
        oppTactics{};
    // The deals: who stands there, the price, the button, and the note of the deal made.
    std::array<QLabel*, game::positions + 1> dealName{};
    std::array<QLabel*, game::positions + 1> dealPrice{};
    std::array<QPushButton*, game::positions + 1> dealButton{};
    std::array<QLabel*, game::positions + 1> dealNote{};
    // Who took the money, while his note stands.
    std::array<QString, game::positions + 1> dealTaker{};
    // The flag-run priorities: who stands there, his group, and what the choice does.
    std::array<QLabel*, game::positions + 1> priorityName{};
    std::array<QGroupBox*, game::positions + 1> priorityGroup{};
    std::array<QLabel*, game::positions + 1> effect{};
};

} // namespace ui
