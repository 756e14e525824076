#pragma once
// Finances: the Kravon laboratory and its chemist, the sponsors, the peyote plantation.

#include "page.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;

namespace ui {

class FinancesPage : public Page {
    Q_OBJECT
public:
    explicit FinancesPage(TForm1& window);
    void paint() override;

    void labupgradeClick();
    void securityupgradeClick();
    // The chemist search.
    void Button6Click();
    void buychemistClick();
    // apply1Click..apply4Click, dump1Click..dump4Click
    void applyClick(int k);
    void dumpClick(int k);
    // The plantation's upgrade.
    void upgradeClick();

private:
    QWidget* buildlaboratory();
    QWidget* buildsponsors();
    QWidget* buildpeyote();
    QWidget* buildchemistsearch();

    QTabWidget* PageControl3 = nullptr;

    QLabel* lbllab = nullptr;
    QLabel* llcost = nullptr;
    QLabel* lblsecurity = nullptr;
    QLabel* slcost = nullptr;
    QLabel* lblincome = nullptr;
    QLabel* chemistname = nullptr;
    QLabel* degree = nullptr;
    QLabel* exp = nullptr;
    QLabel* knowledge = nullptr;

    QLabel* yoursponsor = nullptr;
    // Indexed by sponsor 1..4.
    std::array<QFrame*, 5> sponsorpanel{};
    std::array<QLabel*, 5> sponsorname{};
    // What he pays a week, under his name.
    std::array<QLabel*, 5> sponsorpays{};
    std::array<QPushButton*, 5> apply{};
    std::array<QLabel*, 5> result{};
    std::array<QPushButton*, 5> dump{};

    QLabel* peyotelevel = nullptr;
    QLabel* peyoteup = nullptr;
    QLabel* peyoteincome = nullptr;

    QFrame* Panel68 = nullptr;
    QLabel* newc = nullptr;
    QLabel* ndegree = nullptr;
    QLabel* nexp = nullptr;
    QLabel* nknowledge = nullptr;
    QLabel* nprice = nullptr;
    QPushButton* buychemist = nullptr;
    QLabel* ownchemist = nullptr;
};

} // namespace ui
