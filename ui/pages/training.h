#pragma once
// Training: the coach, the standing training orders and the training-point pool.

#include "page.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace ui {

class TrainingPage : public Page {
    Q_OBJECT
public:
    explicit TrainingPage(TForm1& window);
    void paint() override;
    void behinddialog(const game::OnScreen& shown) override;

    // A bundle of training points at the price on show.
    void buypointsClick();
    // A level chosen in the shooting or the tactics group: 0 None .. 3 Advanced.
    void shootinglevelClick(int level);
    void tacticslevelClick(int level);

private:
    // The group of four levels named `name`, for "Shooting" or "Tactics" training; each
    // item's weekly price label is named `prefix` and the level ("snone", "tbasic", ...).
    QGroupBox* levelgroup(QWidget* parent, const QString& name, const QString& what,
                          const QStringList& items, const QString& prefix,
                          std::array<QLabel*, 4>& prices);
    void paintbill();

    QLabel* coachname = nullptr;
    QLabel* coachshooting = nullptr;
    QLabel* coachtactics = nullptr;
    QGroupBox* shootinggroup = nullptr;
    QGroupBox* tacticsgroup = nullptr;
    // The weekly price of each level: None, Basic, Regular, Advanced
    std::array<QLabel*, 4> shootingprices{};
    std::array<QLabel*, 4> tacticsprices{};
    QLabel* poolpoints = nullptr;
    QLabel* pointsprice = nullptr;
    QPushButton* buypoints = nullptr;
    // What the two chosen levels cost a week, together.
    QLabel* weeklybill = nullptr;
};

} // namespace ui
