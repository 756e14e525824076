#pragma once
// Finances: the Kravon laboratory and its chemist, the sponsors, the peyote plantation.

#include "page.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace ui {

class FinancesPage : public Page {
    Q_OBJECT
public:
    explicit FinancesPage(TForm1& window);
    void paint() override;

    // labupgrade, securityupgrade: one more level of the lab or of its security.
    void labupgradeClick();
    void securityupgradeClick();
    // dxButton13: the search for a chemist; buychemist: the candidate takes over the lab.
    void chemistsearchClick();
    void hirechemistClick();
    // apply1..apply4, dump1..dump4: ask sponsor k to sign, or part with him.
    void applyClick(int k);
    void dumpClick(int k);
    // dxButton12: one more level of the peyote plantation.
    void plantationupgradeClick();

private:
    QWidget* buildlaboratory();
    QWidget* buildsponsors();
    QWidget* buildplantation();
    QWidget* buildchemistsearch();

    QLabel* lablevel = nullptr;
    QLabel* labprice = nullptr;
    QLabel* securitylevel = nullptr;
    QLabel* securityprice = nullptr;
    QLabel* labincome = nullptr;
    QLabel* chemistname = nullptr;
    QLabel* chemistdegree = nullptr;
    QLabel* chemistexp = nullptr;
    QLabel* chemistknowledge = nullptr;

    QLabel* currentsponsor = nullptr;
    // Indexed by sponsor 1..4.
    std::array<QFrame*, 5> sponsorpanel{};
    std::array<QLabel*, 5> sponsorname{};
    // What he pays a week, under his name.
    std::array<QLabel*, 5> sponsorpays{};
    std::array<QPushButton*, 5> applybutton{};
    std::array<QLabel*, 5> sponsoranswer{};
    std::array<QPushButton*, 5> dumpbutton{};

    QLabel* plantationlevel = nullptr;
    QLabel* plantationprice = nullptr;
    QLabel* plantationincome = nullptr;

    QFrame* candidatepanel = nullptr;
    QLabel* candidatename = nullptr;
    QLabel* candidatedegree = nullptr;
    QLabel* candidateexp = nullptr;
    QLabel* candidateknowledge = nullptr;
    QLabel* candidateprice = nullptr;
    QPushButton* hirebutton = nullptr;
    QLabel* ownchemist = nullptr;
};

} // namespace ui
