#pragma once
// Finances: the Kravon laboratory and its chemist, the sponsors, the peyote plantation.

#include "budgetcard.h"
#include "page.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace ui {

class FinancesPage : public Page {
    Q_OBJECT
public:
    FinancesPage(game::Game& rules, PageHost& pageHost, QWidget* window);
    void paint() override;

    // upgradeLab, upgradeSecurity: one more level of the lab or of its security.
    void upgradeLab();
    void upgradeSecurity();
    // dxButton13: the search for a chemist; buychemist: the candidate takes over the lab.
    void searchChemist();
    void hireChemist();
    // apply1..apply4, dump1..dump4: ask sponsor k to sign, or part with him.
    void applyForSponsor(int k);
    void dumpSponsor(int k);
    // dxButton12: one more level of the peyote plantation.
    void upgradePlantation();

private:
    QWidget* buildLaboratory();
    QFrame* buildOwnChemist(QWidget* page);
    QWidget* buildSponsors();
    QFrame* buildSponsor(QWidget* page, int k);
    QWidget* buildPlantation();
    QWidget* buildChemistSearch();
    QFrame* buildChemistCandidate(QFrame* card);
    // What a reader hears for the buttons that spend: each with its price, as painted.
    void nameButtonsForReaders();
    // What a refused upgrade's news speaks of.
    static QString upgradeText();

    BudgetCard budget;
    QLabel* labLevel = nullptr;
    QPushButton* labUpgradeButton = nullptr;
    QPushButton* securityUpgradeButton = nullptr;
    QPushButton* plantationUpgradeButton = nullptr;
    QLabel* labPrice = nullptr;
    QLabel* securityLevel = nullptr;
    QLabel* securityPrice = nullptr;
    QLabel* labIncome = nullptr;
    QLabel* chemistName = nullptr;
    QLabel* chemistDegree = nullptr;
    QLabel* chemistExperience = nullptr;
    QLabel* chemistKnowledge = nullptr;

    QLabel* currentSponsor = nullptr;
    // Indexed by sponsor 1..4.
    std::array<QFrame*, game::sponsors + 1> sponsorPanel{};
    std::array<QLabel*, game::sponsors + 1> sponsorName{};
    // What he pays a week, under his name.
    std::array<QLabel*, game::sponsors + 1> sponsorPays{};
    std::array<QPushButton*, game::sponsors + 1> applyButton{};
    std::array<QLabel*, game::sponsors + 1> sponsorAnswer{};
    std::array<QPushButton*, game::sponsors + 1> dumpButton{};
    // What sponsor k answered when last asked, as his panel shows it.
    std::array<game::Phrase, game::sponsors + 1> sponsorAnswerSaid{};

    QLabel* plantationLevel = nullptr;
    QLabel* plantationPrice = nullptr;
    QLabel* plantationIncome = nullptr;

    QFrame* candidatePanel = nullptr;
    QLabel* candidateName = nullptr;
    QLabel* candidateChemistDegree = nullptr;
    QLabel* candidateChemistExperience = nullptr;
    QLabel* candidateChemistKnowledge = nullptr;
    QLabel* candidatePrice = nullptr;
    QPushButton* hireButton = nullptr;
    QLabel* ownChemist = nullptr;
};

} // namespace ui
