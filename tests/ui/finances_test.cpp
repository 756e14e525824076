// The Finances page: laboratory and security upgrades, the chemist search and hire, the
// sponsors' three states and the peyote plantation.

#include "objectnames.h"
#include "support.h"
#include "translation.h"
#include "widgets.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

namespace {

using uiTest::get;

class Finances : public uiTest::WindowTest {
protected:
    // Pays exactly what `button` costs now, checks that one dollar less buys nothing.
    void buyAt(const QString& button, std::int32_t price);
    void sponsorsOpen();
};

void Finances::buyAt(const QString& button, std::int32_t price) {
    const auto before = state();
    setCash(price - 1);
    click(button);
    EXPECT_EQ(text(objects::cashLabel), QString::number(price - 1)) << button.toStdString();
    EXPECT_EQ(state().labLevel, before.labLevel);
    EXPECT_EQ(state().securityLevel, before.securityLevel);
    EXPECT_EQ(state().peyoteLevel, before.peyoteLevel);
    setCash(price);
    click(button);
    EXPECT_EQ(text(objects::cashLabel), "0") << button.toStdString();
}

void Finances::sponsorsOpen() {
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(isShown(objects::sponsorPanel[k]));
        EXPECT_TRUE(isShown(objects::applyButton[k]));
        EXPECT_FALSE(isShown(objects::dumpButton[k]));
        EXPECT_EQ(text(objects::sponsorAnswer[k]), "");
        EXPECT_EQ(text(objects::sponsorName[k]), toQString(state().sponsorNames[k]));
    }
    EXPECT_EQ(text(objects::currentSponsor), "None");
}

// The page's fixed texts are in the page-texts table; here what the game starts with.
TEST_F(Finances, StartingValues) {
    EXPECT_EQ(get<QTabWidget>(mainWindow(), objects::financesTabs)->currentIndex(), 0);
    EXPECT_EQ(text(objects::labLevel), "0");
    EXPECT_EQ(text(objects::labPrice), "500");
    EXPECT_EQ(text(objects::securityLevel), "0");
    EXPECT_EQ(text(objects::securityPrice), "100");
    EXPECT_EQ(text(objects::labIncome), "0");
    EXPECT_EQ(text(objects::chemistName), toQString(state().chemistName));
    EXPECT_EQ(text(objects::chemistDegree), "school dropout");
    EXPECT_EQ(text(objects::chemistExperience), QString::number(state().chemistExperience));
    EXPECT_EQ(text(objects::chemistKnowledge), QString::number(state().chemistKnowledge));
    EXPECT_EQ(text(objects::plantationLevel), "0");
    EXPECT_EQ(text(objects::plantationPrice), "350");
    EXPECT_EQ(text(objects::plantationIncome), "0");
    EXPECT_FALSE(isShown(objects::candidatePanel));
    EXPECT_FALSE(isShown(objects::hireChemistButton));
    sponsorsOpen();
}

TEST_F(Finances, LabAndSecuritySeries) {
    buyAt(objects::labUpgradeButton, 500);
    EXPECT_EQ(text(objects::labLevel), "1");
    EXPECT_EQ(text(objects::labPrice), "489");
    EXPECT_EQ(text(objects::labIncome), QString::number(state().labIncome));
    EXPECT_GT(state().labIncome, 0);
    buyAt(objects::labUpgradeButton, 489);
    EXPECT_EQ(text(objects::labLevel), "2");
    EXPECT_EQ(text(objects::labPrice), "979");

    const QString income = text(objects::labIncome);
    for (const auto& [price, next] : {std::pair{100, "150"}, {150, "300"}, {300, "450"}}) {
        buyAt(objects::securityUpgradeButton, price);
        EXPECT_EQ(text(objects::securityPrice), next);
    }
    EXPECT_EQ(text(objects::securityLevel), "3");
    EXPECT_EQ(text(objects::labIncome), income);
}

TEST_F(Finances, PeyoteSeriesFromStartUpAndAfterANewGame) {
    int level = 0;
    for (const auto& [price, next] : {std::pair{350, "594"}, {594, "1009"}, {1009, "1715"}}) {
        buyAt(objects::plantationUpgradeButton, price);
        ++level;
        EXPECT_EQ(text(objects::plantationPrice), next);
        EXPECT_EQ(text(objects::plantationLevel), QString::number(level));
        EXPECT_EQ(text(objects::plantationIncome), QString::number(50 * level));
    }
    uiTest::answers().box("Are you sure?", QMessageBox::Yes);
    trigger(objects::newGameAction);
    EXPECT_EQ(text(objects::plantationPrice), "500");
    EXPECT_EQ(text(objects::plantationLevel), "0");
    buyAt(objects::plantationUpgradeButton, 500);
    EXPECT_EQ(text(objects::plantationPrice), "849");
}

// Week 1 with no points: every sponsor refuses, keeps the fee, and only his panel stays.
TEST_F(Finances, RefusedSponsorLeavesOnlyHisPanel) {
    setCash(300);
    click(objects::applyButton[1]);
    EXPECT_EQ(text(objects::cashLabel), "0");
    EXPECT_EQ(text(objects::sponsorAnswer[1]), "Max radio is not convinced");
    EXPECT_TRUE(isShown(objects::sponsorPanel[1]));
    EXPECT_FALSE(isShown(objects::applyButton[1]));
    EXPECT_FALSE(isShown(objects::dumpButton[1]));
    for (const char* gone :
         {objects::sponsorPanel[2], objects::sponsorPanel[3], objects::sponsorPanel[4]}) {
        EXPECT_FALSE(isShown(gone)) << gone;
    }
    EXPECT_EQ(text(objects::currentSponsor), "None");
    // A refresh does not open the offers again.
    click(objects::positionSwap12);
    EXPECT_EQ(text(objects::sponsorAnswer[1]), "Max radio is not convinced");
    EXPECT_FALSE(isShown(objects::sponsorPanel[2]));

    uiTest::answers().box("Are you sure?", QMessageBox::Yes);
    trigger(objects::newGameAction);
    sponsorsOpen();
}

TEST_F(Finances, ApplyOneShortDoesNothing) {
    setCash(999);
    click(objects::applyButton[3]);
    EXPECT_EQ(text(objects::cashLabel), "999");
    sponsorsOpen();
}

TEST_F(Finances, SponsoredThenDumped) {
    // A long unbeaten run and plenty of points; he still has his moods, so ask again after
    // each refusal until he signs.
    arrange().unbeaten = 10;
    arrange().week = 2;
    arrange().tablePoints[mainWindow().game().rowOf(1)] = 30;
    for (int tries = 0; state().sponsor == 0 && tries < 40; ++tries) {
        arrange().sponsorAsked = 0;
        mainWindow().paint();
        setCash(1000);
        click(objects::applyButton[3]);
    }
    ASSERT_EQ(state().sponsor, 3);
    EXPECT_EQ(text(objects::sponsorAnswer[3]), "Rex software agrees");
    EXPECT_EQ(text(objects::currentSponsor), "Rex software");
    EXPECT_TRUE(isShown(objects::sponsorPanel[3]));
    EXPECT_TRUE(isShown(objects::dumpButton[3]));
    EXPECT_FALSE(isShown(objects::applyButton[3]));
    for (const char* gone :
         {objects::sponsorPanel[1], objects::sponsorPanel[2], objects::sponsorPanel[4]}) {
        EXPECT_FALSE(isShown(gone)) << gone;
    }

    setCash(199);
    click(objects::dumpButton[3]);
    EXPECT_EQ(text(objects::currentSponsor), "Rex software");
    EXPECT_TRUE(isShown(objects::dumpButton[3]));

    setCash(200);
    click(objects::dumpButton[3]);
    EXPECT_EQ(text(objects::cashLabel), "0");
    sponsorsOpen();
}

TEST_F(Finances, ChemistSearchHireAndTheTwoSpellings) {
    setCash(99);
    click(objects::chemistSearchButton);
    EXPECT_FALSE(isShown(objects::candidatePanel));
    EXPECT_EQ(text(objects::cashLabel), "99");

    setCash(100);
    click(objects::chemistSearchButton);
    EXPECT_EQ(text(objects::cashLabel), "0");
    EXPECT_TRUE(isShown(objects::candidatePanel));
    EXPECT_TRUE(isShown(objects::hireChemistButton));
    EXPECT_EQ(text(objects::candidateChemistName),
              toQString(state().chemistPool[state().candidateChemistIndex]));
    EXPECT_EQ(text(objects::candidateChemistExperience),
              QString::number(state().candidateChemistExperience));
    EXPECT_EQ(text(objects::candidateChemistKnowledge),
              QString::number(state().candidateChemistKnowledge));
    EXPECT_EQ(text(objects::candidateChemistPrice), QString::number(state().candidateChemistPrice));

    // Degree 5 reads differently on the two pages.
    arrange().candidateChemistDegree = 5;
    mainWindow().paint();
    EXPECT_EQ(text(objects::candidateChemistDegree), "Masters degree in Chemestry");
    const std::int32_t price = state().candidateChemistPrice;
    setCash(price - 1);
    click(objects::hireChemistButton);
    EXPECT_TRUE(isShown(objects::candidatePanel));
    setCash(price);
    click(objects::hireChemistButton);
    EXPECT_EQ(text(objects::cashLabel), "0");
    EXPECT_FALSE(isShown(objects::candidatePanel));
    EXPECT_FALSE(isShown(objects::hireChemistButton));
    EXPECT_EQ(text(objects::chemistDegree), "Master degree in Chemestry");
    EXPECT_EQ(text(objects::chemistName), toQString(state().chemistName));
    EXPECT_EQ(text(objects::chemistExperience), QString::number(state().chemistExperience));
    EXPECT_EQ(text(objects::chemistKnowledge), QString::number(state().chemistKnowledge));
    EXPECT_EQ(text(objects::labIncome), "0"); // no lab yet

    // A degree the table does not know leaves the text as it was.
    arrange().chemistDegree = 9;
    mainWindow().refreshScreen();
    EXPECT_EQ(text(objects::chemistDegree), "Master degree in Chemestry");
}

// The candidate is on offer only until the next action that refreshes the screen.
TEST_F(Finances, ChemistCandidateGoesWithTheNextRefresh) {
    setCash(100000);
    click(objects::chemistSearchButton);
    click(objects::labUpgradeButton); // no refresh: still on offer
    click(objects::buyOrbButton[2]);
    EXPECT_TRUE(isShown(objects::candidatePanel));
    clickLabel(objects::gearSquadName[2]); // a refresh
    EXPECT_FALSE(isShown(objects::candidatePanel));
    EXPECT_FALSE(isShown(objects::hireChemistButton));
    EXPECT_FALSE(state().chemistCandidateWaiting);
}

// A sponsor's answer stays on his panel until the offers open again; a language switch
// rewrites it, and the fees on the buttons, in the new language.
TEST_F(Finances, TheSponsorsAnswerFollowsTheLanguage) {
    setCash(300);
    click(objects::applyButton[1]);
    const auto said = [this] {
        return QStringList{text(objects::sponsorAnswer[1]),
                           get<QPushButton>(mainWindow(), objects::dumpButton[4])->text()};
    };
    ASSERT_EQ(said(), (QStringList{"Max radio is not convinced", "Dump the sponsor ($100)"}));
    ui::useLanguage("de");
    EXPECT_EQ(said(), (QStringList{"Max radio ist nicht überzeugt", "Sponsor abservieren ($100)"}));
    EXPECT_EQ(text(objects::cashLabel), "0");
    ui::useLanguage("en");
    EXPECT_EQ(said(), (QStringList{"Max radio is not convinced", "Dump the sponsor ($100)"}));
}

// Money reads as the game writes it, "$500": where the "$" is a label of its own beside the
// amount, the digits start where the "$" ends, as in the texts of the same page.
struct AmountCase {
    const char* amount; // the label with the digits
    int sheet;          // its sub-page of the Finances page
};

void PrintTo(const AmountCase& c, std::ostream* os) {
    *os << c.amount;
}

class DollarsBeside : public Finances, public testing::WithParamInterface<AmountCase> {};

TEST_P(DollarsBeside, StandRightBeforeTheDigits) {
    const AmountCase c = GetParam();
    click(objects::chemistSearchButton); // a candidate, with his price
    mainWindow().showPage(get<QWidget>(mainWindow(), objects::pageTab[6]));
    get<QTabWidget>(mainWindow(), objects::financesTabs)->setCurrentIndex(c.sheet);
    QCoreApplication::processEvents();
    auto* amount = get<QLabel>(mainWindow(), c.amount);
    ASSERT_TRUE(amount->isVisible());
    ASSERT_TRUE(QRegularExpression("^\\d+$").match(amount->text()).hasMatch()) << c.amount;
    const QRect digits = amount->contentsRect();
    const int width = amount->fontMetrics().horizontalAdvance(amount->text());
    const int digitsStart =
        amount->x() +
        ((amount->alignment() & Qt::AlignRight) ? digits.right() + 1 - width : digits.left());
    const ui::UnspokenLabel* dollar = nullptr;
    for (auto* l : amount->parentWidget()->findChildren<QLabel*>()) {
        const auto* j = dynamic_cast<const ui::UnspokenLabel*>(l);
        if (j && j->text() == "$" &&
            j->geometry().center().y() == amount->geometry().center().y() && j->x() < amount->x() &&
            (!dollar || j->x() > dollar->x())) {
            dollar = j;
        }
    }
    ASSERT_NE(dollar, nullptr) << c.amount;
    EXPECT_EQ(dollar->x() + dollar->fontMetrics().horizontalAdvance("$"), digitsStart) << c.amount;
}

INSTANTIATE_TEST_SUITE_P(Finances, DollarsBeside,
                         testing::Values(AmountCase{objects::labPrice, 0},
                                         AmountCase{objects::securityPrice, 0},
                                         AmountCase{objects::labIncome, 0},
                                         AmountCase{objects::plantationPrice, 2},
                                         AmountCase{objects::plantationIncome, 2},
                                         AmountCase{objects::candidateChemistPrice, 3}),
                         [](const auto& row) { return std::string(row.param.amount); });

// In the texts of the money pages, each "$" stands right before its amount, after a single
// space or a bracket: "Price: $880", "($300)", never "Price: $ 880" or "Cost:  $300". The orb
// shop's prices keep their two blanks after the colon ("Price:  $883"), which this test holds.
TEST_F(Finances, TheMoneyPagesWriteEveryAmountAlike) {
    const QRegularExpression odd("([^\\s(]\\$|\\s\\s\\$|\\$(?!\\d))");
    const QRegularExpression written("(^|\\s|\\()\\$\\d");
    int amounts = 0;
    for (const char* page : {objects::pageTab[5], objects::pageTab[6]}) {
        QStringList texts;
        for (auto* l : get<QWidget>(mainWindow(), page)->findChildren<QLabel*>()) {
            if (l->objectName().startsWith("aprice")) {
                ++amounts;
                EXPECT_TRUE(l->text().startsWith("Price:  $")) << l->text().toStdString();
            } else if (!dynamic_cast<ui::UnspokenLabel*>(l)) {
                texts << l->text();
            }
        }
        for (auto* b : get<QWidget>(mainWindow(), page)->findChildren<QAbstractButton*>()) {
            texts << b->text();
        }
        for (const QString& t : texts) {
            if (t.contains('$')) {
                ++amounts;
                EXPECT_TRUE(written.match(t).hasMatch() && !odd.match(t).hasMatch())
                    << page << ": " << t.toStdString();
            }
        }
    }
    EXPECT_GE(amounts, 30); // 11 markers, 6 orbs, the sale, 4 sponsors' pay and fees, the search
}

} // namespace
