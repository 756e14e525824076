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

    // buytpClick: ten training points at the price on show.
    void buytpClick();
    // A level chosen in the `shooting` or `tactics` group: 0 None .. 3 Advanced.
    void shootingClick(int level);
    void tacticsClick(int level);

private:
    QGroupBox* levelgroup(QWidget* parent, const QString& name, const QStringList& items,
                          const QString& prefix, std::array<QLabel*, 4>& prices);
    void paintbill();

    QLabel* coachname = nullptr;
    QLabel* straining = nullptr;
    QLabel* ttraining = nullptr;
    QGroupBox* shooting = nullptr;
    QGroupBox* tactics = nullptr;
    // None, Basic, Regular, Advanced
    std::array<QLabel*, 4> sprice{};
    std::array<QLabel*, 4> tprice{};
    QLabel* tpnumber = nullptr;
    QLabel* tpprice = nullptr;
    QPushButton* buytp = nullptr;
    // What the two chosen levels cost a week, together.
    QLabel* weeklybill = nullptr;
};

} // namespace ui
