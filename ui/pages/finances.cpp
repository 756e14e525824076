#include "finances.h"

#include "mainwindow.h"
#include "pictures.h"
#include "style.h"
#include "tables.h"
#include "widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

QString degreeText(std::string_view wording) {
    return degreeName(wording);
}

// What sponsor k asks before he signs, said as he would: a run of matches without a loss
// (shorter with some luck), league points a week this season, and his mood on the day.
QString sponsorTerms(const QString& name, const game::tables::SponsorTerms& terms) {
    using namespace game::rules;
    const int points = terms.pointsPerWeek;
    const QString perWeek = points == 1   ? QString("a point")
                            : points == 2 ? QString("two points")
                                          : QString("%1 points").arg(points);
    return QString("The fee is paid whatever he answers. %1 signs a team that has gone %2 "
                   "matches without a loss (%3 with some luck) and has gathered at least %4 a "
                   "week this season. Even then he turns down %5 applications in %6.")
        .arg(name)
        .arg(sponsorSureRun(terms.runThreshold))
        .arg(sponsorLuckyRun(terms.runThreshold))
        .arg(perWeek)
        .arg(sponsorBadMoods())
        .arg(sponsorMoods);
}

// A money maker's page: its picture on the left and, beside it, a card under `heading` whose
// grid of `columns` the page fills. The page's column takes what comes below.
struct PictureCard {
    QVBoxLayout* column;
    QFrame* card;
    QGridLayout* grid;
};
PictureCard pictureCard(QWidget* page, const QString& pictureName, const QString& picture,
                        const QString& cardName, const QString& heading, int columns) {
    auto* column = pageColumn(page);
    auto* top = new QHBoxLayout;
    top->setSpacing(style::gap);
    top->addWidget(pictureLabel(page, pictureName, picture, QSize(400, 262)), 0, Qt::AlignTop);
    auto* card = panel(page, cardName);
    auto* grid = panelGrid(card, 14, 14);
    grid->addWidget(title(card, heading), 0, 0, 1, columns);
    top->addWidget(card, 1);
    column->addLayout(top);
    return {column, card, grid};
}

// A level or an income a week, the card's figures that count: large and bold.
QLabel* bigFigure(QFrame* card, const QString& name, const QString& spoken) {
    auto* figure = numberLabel(card, name, spoken);
    scaleFont(figure, 1.15, true);
    figure->setMinimumWidth(36);
    return figure;
}

// Whose values a chemist panel shows: its name column's head, how a reader hears the name,
// and how the other values start ("Chemist", "Chemist", "Chemist's").
struct Whose {
    QString head;
    QString spokenName;
    QString possessive;
};

// The columns both chemist panels show, heads in row `row` over the values below them: the
// chemist's name, degree, experience and knowledge, named `names`.
std::array<QLabel*, 4> chemistColumns(QFrame* card, QGridLayout* grid, int row, const Whose& who,
                                      const std::array<QString, 4>& names) {
    grid->addWidget(heading(card, who.head), row, 0);
    grid->addWidget(heading(card, "Degree"), row, 1);
    grid->addWidget(rightHead(card, "Experience"), row, 2);
    grid->addWidget(rightHead(card, "Knowledge of chemistry"), row, 3);
    const std::array<QLabel*, 4> values{
        valueLabel(card, names[0], who.spokenName),
        valueLabel(card, names[1], who.possessive + " degree"),
        numberLabel(card, names[2], who.possessive + " experience"),
        numberLabel(card, names[3], who.possessive + " knowledge of chemistry"),
    };
    scaleFont(values[0], 1.0, true);
    values[0]->setMinimumWidth(150);
    values[1]->setMinimumWidth(200);
    for (int c = 0; c < 4; ++c) {
        grid->addWidget(values[static_cast<std::size_t>(c)], row + 1, c);
    }
    return values;
}

} // namespace

FinancesPage::FinancesPage(MainWindow& window) : Page(window, "TabSheet6") {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 8, 8, 8);
    lay->setSpacing(8);
    auto* hint = panel(this, "financeshint");
    auto* hl = panelColumn(hint, 2);
    for (const char* line :
         {"You can raise money by making Kravon, getting sponsor's support and growing peyote "
          "cactuses",
          "Upgrade Lab security to lower the likelihood of theft.",
          "Before you apply for sponsorship be sure your team is performing well. "}) {
        hl->addWidget(caption(hint, line));
    }
    auto* hintRow = new QHBoxLayout;
    hintRow->setContentsMargins(8, 0, 8, 0);
    hintRow->addWidget(hint);
    lay->addLayout(hintRow);

    auto* sheets = new QTabWidget(this);
    sheets->setObjectName("PageControl3");
    sheets->setAccessibleName("Finances");
    sheets->setDocumentMode(true);
    sheets->addTab(buildLaboratory(), "Kravon laboratory");
    sheets->addTab(buildSponsors(), "Sponsors");
    sheets->addTab(buildPlantation(), "Peyote production");
    sheets->addTab(buildChemistSearch(), "Chemist search");
    sheets->setCurrentIndex(0);
    lay->addWidget(sheets, 1);
}

QWidget* FinancesPage::buildLaboratory() {
    auto* page = new QWidget(this);
    page->setObjectName("Kravonlaboratory");
    const auto [col, card, grid] =
        pictureCard(page, "labpicture", "laboratory", "labcard", "The laboratory", 4);
    grid->addWidget(caption(card, "Lab level:"), 1, 0);
    labLevel = bigFigure(card, "lbllab", "Lab level");
    grid->addWidget(labLevel, 1, 1);
    auto* upgradeLab = button(card, "labupgrade", "Lab upgrade");
    upgradeLab->setToolTip("A bigger lab makes more Kravon: the average income a week grows "
                           "with every level.");
    roomy(upgradeLab);
    connect(upgradeLab, &QPushButton::clicked, this, &FinancesPage::upgradeLab);
    grid->addWidget(upgradeLab, 1, 2);
    labPrice = numberLabel(card, "llcost", "Price of the next lab level");
    grid->addLayout(dollars(card, labPrice), 1, 3);

    grid->addWidget(caption(card, "Security level:"), 2, 0);
    securityLevel = bigFigure(card, "lblsecurity", "Security level");
    grid->addWidget(securityLevel, 2, 1);
    auto* upgradeSecurity = button(card, "securityupgrade", "Security upgrade");
    upgradeSecurity->setToolTip("Guards and locks against the thieves who break in and steal the "
                                "week's Kravon.");
    roomy(upgradeSecurity);
    connect(upgradeSecurity, &QPushButton::clicked, this, &FinancesPage::upgradeSecurity);
    grid->addWidget(upgradeSecurity, 2, 2);
    securityPrice = numberLabel(card, "slcost", "Price of the next security level");
    grid->addLayout(dollars(card, securityPrice), 2, 3);

    grid->addWidget(caption(card, "average income a week:"), 3, 0);
    labIncome = bigFigure(card, "lblincome", "Average lab income a week");
    grid->addLayout(dollars(card, labIncome), 3, 1, 1, 3);
    grid->addWidget(note(card, "The lab pays from the first upgrade on, after every match."), 4, 0,
                    1, 4);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(5, 1);

    auto* chemistCard = panel(page, "Panel67");
    auto* chemistGrid = panelGrid(chemistCard, 20, 8);
    chemistGrid->addWidget(title(chemistCard, "Your chemist"), 0, 0, 1, 4);
    const auto own =
        chemistColumns(chemistCard, chemistGrid, 1, {"Chemist", "Chemist", "Chemist's"},
                       {"chemistname", "degree", "exp", "knowledge"});
    chemistName = own[0];
    chemistDegree = own[1];
    chemistExperience = own[2];
    chemistKnowledge = own[3];
    chemistGrid->setColumnStretch(4, 1);
    col->addWidget(chemistCard);
    col->addStretch(1);
    return page;
}

QWidget* FinancesPage::buildSponsors() {
    auto* page = new QWidget(this);
    page->setObjectName("Sponsors");
    auto* col = pageColumn(page);
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    auto* yours = caption(page, "Your sponsor:");
    scaleFont(yours, 1.15, true);
    setForeground(yours, style::titleColour);
    top->addWidget(yours);
    currentSponsor = valueLabel(page, "yoursponsor", "Your sponsor");
    scaleFont(currentSponsor, 1.15, true);
    top->addWidget(currentSponsor);
    top->addStretch();
    col->addLayout(top);

    // Two by two; a panel that is put away keeps its place, so the others never move.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(style::gap);
    grid->setVerticalSpacing(style::gap);
    for (int k = 1; k <= game::sponsors; ++k) {
        grid->addWidget(buildSponsor(page, k), (k - 1) / 2, (k - 1) % 2);
    }
    col->addLayout(grid);
    col->addStretch(1);
    return page;
}

// Sponsor k's panel: his name and terms, and the buttons that take him on or dump him.
QFrame* FinancesPage::buildSponsor(QWidget* page, int k) {
    const auto& terms = game::tables::sponsorTerms[static_cast<std::size_t>(k)];
    auto* p = panel(page, QString("Panel%1").arg(26 + k));
    keepPlace(p);
    sponsorPanel[k] = p;
    auto* l = panelColumn(p, 8);
    // The panel's title is his name; a reader hears which sponsor it is with it.
    sponsorName[k] = valueLabel(p, QString("Label%1").arg(35 + k), QString("Sponsor %1").arg(k));
    scaleFont(sponsorName[k], 1.15, true);
    setForeground(sponsorName[k], style::titleColour);
    l->addWidget(sponsorName[k]);
    sponsorPays[k] = note(p, QString());
    l->addWidget(sponsorPays[k]);
    applyButton[k] = button(p, QString("apply%1").arg(k),
                            QString("Apply for sponsorship ($%1)").arg(terms.applyFee));
    roomy(applyButton[k]);
    keepPlace(applyButton[k]);
    connect(applyButton[k], &QPushButton::clicked, this, [this, k] { applyForSponsor(k); });
    l->addWidget(applyButton[k], 0, Qt::AlignLeft);
    sponsorAnswer[k] =
        valueLabel(p, QString("result%1").arg(k), QString("Answer of sponsor %1").arg(k));
    scaleFont(sponsorAnswer[k], 1.0, true, true);
    l->addWidget(sponsorAnswer[k]);
    dumpButton[k] =
        button(p, QString("dump%1").arg(k), QString("Dump the sponsor ($%1)").arg(terms.dumpFee));
    dumpButton[k]->setToolTip("Part with your sponsor for this fee. His donations stop.");
    roomy(dumpButton[k]);
    keepPlace(dumpButton[k]);
    connect(dumpButton[k], &QPushButton::clicked, this, [this, k] { dumpSponsor(k); });
    l->addWidget(dumpButton[k], 0, Qt::AlignLeft);
    l->addStretch(1);
    return p;
}

QWidget* FinancesPage::buildPlantation() {
    auto* page = new QWidget(this);
    page->setObjectName("Peyoteproduction");
    const auto [col, card, grid] =
        pictureCard(page, "plantationpicture", "plantation", "peyotecard", "The plantation", 3);
    grid->addWidget(caption(card, "Production level:"), 1, 0);
    plantationLevel = bigFigure(card, "peyotelevel", "Production level");
    grid->addWidget(plantationLevel, 1, 1);
    auto* upgrade = button(card, "dxButton12", "upgrade");
    upgrade->setAccessibleName("Upgrade the plantation");
    {
        using namespace game::rules;
        upgrade->setToolTip(QString("Every level adds $%1 to the income a week, for good. Each "
                                    "upgrade costs about %2 times the one before.")
                                .arg(peyoteStep)
                                .arg(peyoteGrowthTenths / 10.0));
    }
    upgrade->setMinimumWidth(110);
    connect(upgrade, &QPushButton::clicked, this, &FinancesPage::upgradePlantation);
    grid->addWidget(upgrade, 2, 0, Qt::AlignLeft);
    plantationPrice = numberLabel(card, "peyoteup", "Price of the next upgrade");
    grid->addLayout(dollars(card, plantationPrice), 2, 1, 1, 2);
    grid->addWidget(caption(card, "Income a week:"), 3, 0);
    plantationIncome = bigFigure(card, "peyoteincome", "Peyote income a week");
    grid->addLayout(dollars(card, plantationIncome), 3, 1, 1, 2);
    grid->addWidget(note(card, "No risk, no luck: the cactuses pay after every match."), 4, 0, 1,
                    3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(5, 1);
    col->addStretch(1);
    return page;
}

QWidget* FinancesPage::buildChemistSearch() {
    auto* page = new QWidget(this);
    page->setObjectName("Chemistsearch");
    auto* col = pageColumn(page);
    auto* card = panel(page, "chemistcard");
    auto* cl = panelColumn(card, 12);
    auto* top = new QHBoxLayout;
    top->addWidget(title(card, "A new chemist"));
    top->addSpacing(12);
    top->addWidget(note(card, "A better chemist makes the lab pay more."), 1);
    auto* search = button(card, "dxButton13",
                          QString("Search for a chemist ($%1)").arg(game::rules::chemistSearchFee));
    search->setAccessibleName("Search for a chemist");
    search->setToolTip("Your scout brings one chemist who would run your lab, with his asking "
                       "price.");
    roomy(search);
    connect(search, &QPushButton::clicked, this, &FinancesPage::searchChemist);
    top->addWidget(search);
    cl->addLayout(top);
    cl->addWidget(buildChemistCandidate(card));

    auto* own = new QHBoxLayout;
    own->setContentsMargins(style::panelMarginX + 1, 0, 0, 0);
    own->setSpacing(6);
    own->addWidget(heading(card, "Your chemist:"));
    ownChemist = valueLabel(card, QString(), "Your chemist");
    setForeground(ownChemist, style::quiet);
    own->addWidget(ownChemist, 1);
    hireButton = button(card, "buychemist", "replace your chemist");
    hireButton->setToolTip("Hire the candidate for his price. He takes over the lab at once.");
    roomy(hireButton);
    keepPlace(hireButton);
    connect(hireButton, &QPushButton::clicked, this, &FinancesPage::hireChemist);
    own->addWidget(hireButton);
    cl->addLayout(own);
    col->addWidget(card);
    col->addStretch(1);
    return page;
}

// The scout's find, in the same columns as the chemist you have.
QFrame* FinancesPage::buildChemistCandidate(QFrame* card) {
    candidatePanel = panel(card, "Panel68", true);
    keepPlace(candidatePanel);
    auto* candidateGrid = panelGrid(candidatePanel, 20, 8);
    const auto candidate = chemistColumns(candidatePanel, candidateGrid, 0,
                                          {"Candidate", "Candidate chemist", "Candidate's"},
                                          {"newc", "ndegree", "nexp", "nknowledge"});
    candidateName = candidate[0];
    candidateChemistDegree = candidate[1];
    candidateChemistExperience = candidate[2];
    candidateChemistKnowledge = candidate[3];
    candidateGrid->addWidget(rightHead(candidatePanel, "Price"), 0, 4);
    candidatePrice = numberLabel(candidatePanel, "nprice", "Candidate chemist's price");
    candidatePrice->setMinimumWidth(50);
    candidateGrid->addLayout(dollars(candidatePanel, candidatePrice, Qt::AlignRight), 1, 4);
    candidateGrid->setColumnStretch(1, 1);
    return candidatePanel;
}

void FinancesPage::paint() {
    const auto& s = state();
    setTextAndTellReaders(labLevel, num(s.labLevel));
    setTextAndTellReaders(labPrice, num(s.labCost));
    setTextAndTellReaders(securityLevel, num(s.securityLevel));
    setTextAndTellReaders(securityPrice, num(s.securityCost));
    setTextAndTellReaders(labIncome, num(s.labIncome));
    setTextAndTellReaders(chemistName, toQString(s.chemistName));
    // A degree the table does not know leaves the text as it was.
    const QString degree = degreeText(game::tables::labDegree(s.chemistDegree));
    if (!degree.isEmpty()) {
        setTextAndTellReaders(chemistDegree, degree);
    }
    setTextAndTellReaders(chemistExperience, num(s.chemistExperience));
    setTextAndTellReaders(chemistKnowledge, num(s.chemistKnowledge));
    setTextAndTellReaders(ownChemist, toQString(s.chemistName) + ", " + chemistDegree->text() +
                                          ", experience " + num(s.chemistExperience) +
                                          ", knowledge " + num(s.chemistKnowledge));

    setTextAndTellReaders(currentSponsor, toQString(s.sponsorName));
    // Open: every sponsor may be asked. Once one has been asked (or signed), only his panel
    // stays, with his answer, until the offers open again.
    const int asked = game().askedSponsor();
    for (int k = 1; k <= game::sponsors; ++k) {
        setTextAndTellReaders(sponsorName[k], toQString(s.sponsorNames[k]));
        const auto pays = game().donationRange(k);
        setTextAndTellReaders(sponsorPays[k], "Pays $" + num(pays.lowest) + " to $" +
                                                  num(pays.highest) + " after every match.");
        applyButton[k]->setToolTip(sponsorTerms(
            toQString(s.sponsorNames[k]), game::tables::sponsorTerms[static_cast<std::size_t>(k)]));
        sponsorPanel[k]->setVisible(asked == 0 || asked == k);
        applyButton[k]->setVisible(game().mayApply(k));
        dumpButton[k]->setVisible(game().mayDump(k));
        if (asked != k) {
            setTextAndTellReaders(sponsorAnswer[k], QString());
        }
    }

    setTextAndTellReaders(plantationLevel, num(s.peyoteLevel));
    setTextAndTellReaders(plantationPrice, num(s.peyoteCost));
    setTextAndTellReaders(plantationIncome, num(s.peyoteIncome));

    candidatePanel->setVisible(game().chemistOnOffer());
    hireButton->setVisible(game().chemistOnOffer());
    const int c = s.candidateChemistIndex;
    setTextAndTellReaders(candidateName, c >= 1 && c <= game::chemistPoolSize
                                             ? toQString(s.chemistPool[c])
                                             : QString());
    setTextAndTellReaders(candidateChemistDegree,
                          degreeText(game::tables::searchDegree(s.candidateChemistDegree)));
    setTextAndTellReaders(candidateChemistExperience, num(s.candidateChemistExperience));
    setTextAndTellReaders(candidateChemistKnowledge, num(s.candidateChemistKnowledge));
    setTextAndTellReaders(candidatePrice, num(s.candidatePrice));
}

void FinancesPage::upgradeLab() {
    const game::ActionReport done = game().upgradeLab();
    form.afterAction(done, "The laboratory is upgraded" + cashLeft(), "The upgrade");
}

void FinancesPage::upgradeSecurity() {
    const game::ActionReport done = game().upgradeSecurity();
    form.afterAction(done, "The security is upgraded" + cashLeft(), "The upgrade");
}

void FinancesPage::searchChemist() {
    const game::ActionReport done = game().searchChemist();
    form.afterAction(done, "The search found a chemist", "The search");
}

void FinancesPage::hireChemist() {
    // The hire refreshes the screen, which also withdraws the candidate.
    const game::ActionReport done = game().hireChemist();
    form.afterAction(done, "The chemist is hired" + cashLeft(), "The chemist");
}

void FinancesPage::applyForSponsor(int k) {
    const game::ApplyReport answer = game().applyForSponsor(k);
    if (answer.tookEffect()) {
        setTextAndTellReaders(sponsorAnswer[k], said(answer.text));
    }
    form.afterAction(answer, said(answer.text), "Applying");
}

void FinancesPage::dumpSponsor(int k) {
    const game::ActionReport done = game().dumpSponsor(k);
    form.afterAction(done, "The sponsor is dumped" + cashLeft());
}

void FinancesPage::upgradePlantation() {
    const game::ActionReport done = game().upgradePlantation();
    form.afterAction(done, "The plantation is upgraded" + cashLeft(), "The upgrade");
}

} // namespace ui
