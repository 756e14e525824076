#pragma once
// Training: the coach, the standing training orders and the training-point pool.

#include "page.h"

#include <array>

class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace ui {

class TrainingPage : public Page {
    Q_OBJECT
public:
    TrainingPage(game::Game& rules, PageHost& pageHost, QWidget* window);
    void paint() override;
    void behindDialog(const game::OnScreen& shown) override;

    // A bundle of training points at the price on show.
    void buyTrainingPoints();
    // A level chosen in the shooting or the tactics group: 0 None .. 3 Advanced.
    void chooseShootingLevel(int level);
    void chooseTacticsLevel(int level);

private:
    QHBoxLayout* buildIntroduction();
    QFrame* buildCoach();
    QHBoxLayout* buildOrders();
    QFrame* buildPointsPool();
    void paintBill();

    QLabel* coachName = nullptr;
    QLabel* coachShooting = nullptr;
    QLabel* coachTactics = nullptr;
    QGroupBox* shootingGroup = nullptr;
    bool painting = false; // the paint checks the levels in force: no choice of the player's
    QGroupBox* tacticsGroup = nullptr;
    // The weekly price of each level: None, Basic, Regular, Advanced
    std::array<QLabel*, game::trainingLevels + 1> shootingPrices{};
    std::array<QLabel*, game::trainingLevels + 1> tacticsPrices{};
    QLabel* poolPoints = nullptr;
    QLabel* pointsPrice = nullptr;
    QPushButton* buyPoints = nullptr;
    // What the two chosen levels cost a week, together.
    QLabel* weeklyBill = nullptr;
};

} // namespace ui
