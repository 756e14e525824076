/*
 * Builds the finance page in its constructor and then repaints it from the game's state. The build
 * methods create the widgets and keep in members the labels and buttons that change later; paint
 * writes through those members, so they must all be set before it runs. A click reaches a method
 * that asks the game to act and then emits acted with the report and the words for it. Those
 * methods leave the figures on screen to paint; only a sponsor's answer is written at once. Arrays
 * held per sponsor are indexed from 1, like the game's own tables.
 */
#include "finances.h"

#include "financecards.h"
#include "pictures.h"
#include "style.h"
#include "tables.h"
#include "translation.h"
#include "widgets.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// The rules' name for a chemist's degree, in the player's language.
QString degreeText(std::string_view wording) {
    return degreeName(wording);
}

// What sponsor k asks before he signs, said as he would: a run of matches without a loss
// (shorter with some luck), league points a week this season, and his mood on the day.
QString sponsorTerms(const QString& name, const game::tables::SponsorTerms& terms) {
    using namespace game::rules;
    // One and two points have wordings of their own, and other numbers go through the %1 form: 1
    // gives "a point", 2 "two points" and 3 "3 points". The result is then put into the long
    // sentence as its %4.
    const int points = terms.pointsPerWeek;
    const QString perWeek =
        points == 1   ? QCoreApplication::translate("ui::FinancesPage", "a point")
        : points == 2 ? QCoreApplication::translate("ui::FinancesPage", "two points")
                      //: League points a week: %1 is a number above two
                      : QCoreApplication::translate("ui::FinancesPage", "%1 points").arg(points);
    //: A sponsor's terms: %1 is his name, %2 and %3 numbers of matches, %4 league points
    //: ("a point", "two points", "3 points"), %5 in %6 a share of his answers
    return QCoreApplication::translate(
               "ui::FinancesPage",
               "The fee is paid whatever he answers. %1 signs a team that has gone %2 matches "
               "without a loss (%3 with some luck) and has gathered at least %4 a week this "
               "season. Even then he turns down %5 applications in %6.")
        .arg(name, numberText(sponsorSureRun(terms.runThreshold)),
             numberText(sponsorLuckyRun(terms.runThreshold)), perWeek,
             numberText(sponsorBadMoods()), numberText(sponsorMoods));
}

} // namespace

// Stacks three parts from top to bottom: the hints, the four sub-pages and the budget card. The
// sub-pages are built here, so the label and button pointers that paint uses are set by the time
// the constructor ends.
FinancesPage::FinancesPage(game::Game& rules, PageHost& pageHost, QWidget* window)
    : Page(rules, pageHost, window, u"TabSheet6"_s) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 8, 8, 8);
    lay->setSpacing(8);
    auto* hint = panel(this, u"financeshint"_s);
    auto* hl = panelColumn(hint, 2);
    const std::array<QLabel*, 3> hintLines{caption(hint, {}), caption(hint, {}), caption(hint, {})};
    for (auto* line : hintLines) {
        hl->addWidget(line);
    }
    // The array of pointers is captured by value because the callback outlives this constructor; a
    // reference to the local array would dangle at the next change of language.
    translateTexts(hint, [hintLines] {
        hintLines[0]->setText(tr("You can raise money by making Kravon, getting sponsor's "
                                 "support and growing peyote cactuses"));
        hintLines[1]->setText(tr("Upgrade Lab security to lower the likelihood of theft."));
        hintLines[2]->setText(
            tr("Before you apply for sponsorship be sure your team is performing well. "));
    });
    auto* hintRow = new QHBoxLayout;
    hintRow->setContentsMargins(8, 0, 8, 0);
    hintRow->addWidget(hint);
    lay->addLayout(hintRow);

    auto* sheets = new QTabWidget(this);
    sheets->setObjectName("PageControl3");
    sheets->setDocumentMode(true);
    // Tabs are added without titles and named by index below, so the order of these four calls and
    // the numbers 0 to 3 in the callback must change together.
    sheets->addTab(buildLaboratory(), {});
    sheets->addTab(buildSponsors(), {});
    sheets->addTab(buildPlantation(), {});
    sheets->addTab(buildChemistSearch(), {});
    sheets->setCurrentIndex(0);
    translateTexts(sheets, [sheets] {
        sheets->setAccessibleName(tr("Finances"));
        sheets->setTabText(0, tr("Kravon laboratory"));
        sheets->setTabText(1, tr("Sponsors"));
        sheets->setTabText(2, tr("Peyote production"));
        sheets->setTabText(3, tr("Chemist search"));
    });
    // The stretch of 1 gives spare height to the sub-pages; the hints above and the budget card
    // below take only what they need.
    lay->addWidget(sheets, 1);
    auto* budgetRow = new QHBoxLayout;
    budgetRow->setContentsMargins(8, 0, 8, 0);
    budgetRow->addWidget(budget.build(this));
    lay->addLayout(budgetRow);
    // A sponsor's answer stays up until the offers open again; a new language rewrites it.
    translateTexts(this, [this] {
        // An empty label means that no answer is showing, and it must stay empty. For the others
        // the phrase kept by applyForSponsor is worded again, since the label's own text is
        // already in the old language.
        for (int k = 1; k <= game::sponsors; ++k) {
            if (!sponsorAnswer[k]->text().isEmpty()) {
                setTextAndTellReaders(sponsorAnswer[k], phraseText(sponsorAnswerSaid[k]));
            }
        }
    });
}

// Lays the card out as a grid under its title: row 1 for the lab, row 2 for security, each with
// caption, level, button and price in columns 0 to 3, then the income in row 3 and a note in row
// 4. The panel of the present chemist goes below the card.
QWidget* FinancesPage::buildLaboratory() {
    auto* page = new QWidget(this);
    page->setObjectName("Kravonlaboratory");
    const auto [col, card, grid, cardTitle] =
        pictureCard(page, u"labpicture"_s, u"laboratory"_s, u"labcard"_s, 4);
    // A lambda cannot capture a structured binding.
    QLabel* const head = cardTitle;
    auto* labCaption = caption(card, {});
    grid->addWidget(labCaption, 1, 0);
    labLevel = bigFigure(card, u"lbllab"_s);
    grid->addWidget(labLevel, 1, 1);
    // Kept twice on purpose: the local is what the translation callback copies, the member is what
    // nameButtonsForReaders uses later to put the price into the spoken name.
    auto* upgradeLab = labUpgradeButton = button(card, u"labupgrade"_s, {});
    connect(upgradeLab, &QPushButton::clicked, this, &FinancesPage::upgradeLab);
    grid->addWidget(upgradeLab, 1, 2);
    labPrice = numberLabel(card, u"llcost"_s, {});
    grid->addLayout(moneyRow(card, labPrice), 1, 3);

    auto* securityCaption = caption(card, {});
    grid->addWidget(securityCaption, 2, 0);
    securityLevel = bigFigure(card, u"lblsecurity"_s);
    grid->addWidget(securityLevel, 2, 1);
    auto* upgradeSecurity = securityUpgradeButton = button(card, u"securityupgrade"_s, {});
    connect(upgradeSecurity, &QPushButton::clicked, this, &FinancesPage::upgradeSecurity);
    grid->addWidget(upgradeSecurity, 2, 2);
    securityPrice = numberLabel(card, u"slcost"_s, {});
    grid->addLayout(moneyRow(card, securityPrice), 2, 3);

    auto* incomeCaption = caption(card, {});
    grid->addWidget(incomeCaption, 3, 0);
    labIncome = bigFigure(card, u"lblincome"_s);
    grid->addLayout(moneyRow(card, labIncome), 3, 1, 1, 3);
    auto* pays = note(card, {});
    grid->addWidget(pays, 4, 0, 1, 4);
    // Column 3 takes the spare width and row 5, which holds nothing, the spare height, so the rows
    // stay together at the top of the card.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(5, 1);
    // Copies the local pointers, which are gone once this method returns. setCaption gives the two
    // buttons their bare caption as spoken name; nameButtonsForReaders, at the end of each paint,
    // supplies the one with the price.
    translateTexts(card, [=, this] {
        head->setText(tr("The laboratory"));
        labCaption->setText(tr("Lab level:"));
        labLevel->setAccessibleName(tr("Lab level"));
        setCaption(upgradeLab, tr("Lab upgrade"));
        upgradeLab->setToolTip(tr("A bigger lab makes more Kravon: the average income a week "
                                  "grows with every level."));
        labPrice->setAccessibleName(tr("Price of the next lab level"));
        securityCaption->setText(tr("Security level:"));
        securityLevel->setAccessibleName(tr("Security level"));
        setCaption(upgradeSecurity, tr("Security upgrade"));
        upgradeSecurity->setToolTip(tr("Guards and locks against the thieves who break in and "
                                       "steal the week's Kravon."));
        securityPrice->setAccessibleName(tr("Price of the next security level"));
        incomeCaption->setText(tr("average income a week:"));
        labIncome->setAccessibleName(tr("Average lab income a week"));
        pays->setText(tr("The lab pays from the first upgrade on, after every match."));
    });
    col->addWidget(buildOwnChemist(page));
    col->addStretch(1);
    return page;
}

// The chemist who runs the lab now.
QFrame* FinancesPage::buildOwnChemist(QWidget* page) {
    auto* chemistCard = panel(page, u"Panel67"_s);
    auto* chemistGrid = panelGrid(chemistCard, 20, 8);
    auto* head = title(chemistCard, {});
    translateTexts(head, [head] { head->setText(tr("Your chemist")); });
    chemistGrid->addWidget(head, 0, 0, 1, 4);
    // The four object names go in the order name, degree, experience, knowledge, and the labels
    // come back in that same order, so `own` must be read by the same indexes.
    const auto own = chemistColumns(chemistCard, chemistGrid, 1, yourChemist,
                                    {u"chemistname"_s, u"degree"_s, u"exp"_s, u"knowledge"_s});
    chemistName = own[0];
    chemistDegree = own[1];
    chemistExperience = own[2];
    chemistKnowledge = own[3];
    // Column 4 is empty and takes the spare width, which keeps the four columns side by side at
    // the left.
    chemistGrid->setColumnStretch(4, 1);
    return chemistCard;
}

QWidget* FinancesPage::buildSponsors() {
    auto* page = new QWidget(this);
    page->setObjectName("Sponsors");
    auto* col = pageColumn(page);
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    auto* yours = caption(page, {});
    scaleFont(yours, 1.15, true);
    setForeground(yours, style::titleColour);
    top->addWidget(yours);
    currentSponsor = valueLabel(page, u"yoursponsor"_s, {});
    scaleFont(currentSponsor, 1.15, true);
    top->addWidget(currentSponsor);
    top->addStretch();
    col->addLayout(top);
    // Names currentSponsor as well as the caption, so both labels have to exist before this call.
    translateTexts(yours, [this, yours] {
        yours->setText(tr("Your sponsor:"));
        currentSponsor->setAccessibleName(tr("Your sponsor"));
    });

    // Two by two; a panel that is put away keeps its place, so the others never move.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(style::gap);
    grid->setVerticalSpacing(style::gap);
    for (int k = 1; k <= game::sponsors; ++k) {
        // Turns the number counted from 1 into a cell: sponsor 1 goes to row 0, column 0; sponsor
        // 2 to row 0, column 1; sponsor 3 to row 1, column 0; sponsor 4 to row 1, column 1.
        grid->addWidget(buildSponsor(page, k), (k - 1) / 2, (k - 1) % 2);
    }
    col->addLayout(grid);
    col->addStretch(1);
    return page;
}

// Sponsor k's panel: his name and terms, and the buttons that take him on or dump him.
QFrame* FinancesPage::buildSponsor(QWidget* page, int k) {
    const auto& terms = game::tables::sponsorTerms[static_cast<std::size_t>(k)];
    // Object names are counted on from a fixed base: sponsor 1 gets Panel27 and Label36, sponsor 2
    // Panel28 and Label37.
    auto* p = panel(page, QString(u"Panel%1"_s).arg(26 + k));
    retainSizeWhenHidden(p);
    sponsorPanel[k] = p;
    auto* l = panelColumn(p, 8);
    sponsorName[k] = valueLabel(p, QString(u"Label%1"_s).arg(35 + k), {});
    scaleFont(sponsorName[k], 1.15, true);
    setForeground(sponsorName[k], style::titleColour);
    l->addWidget(sponsorName[k]);
    sponsorPays[k] = note(p, QString());
    l->addWidget(sponsorPays[k]);
    applyButton[k] = button(p, QString(u"apply%1"_s).arg(k), {});
    // This button and the dump button keep their room while hidden. The answer stands between
    // them, so it would jump up or down whenever one of them came or went.
    retainSizeWhenHidden(applyButton[k]);
    // The lambda carries k, so the one method serves every panel and knows which sponsor was
    // clicked.
    connect(applyButton[k], &QPushButton::clicked, this, [this, k] { applyForSponsor(k); });
    l->addWidget(applyButton[k], 0, Qt::AlignLeft);
    sponsorAnswer[k] = valueLabel(p, QString(u"result%1"_s).arg(k), {});
    scaleFont(sponsorAnswer[k], 1.0, true, true);
    l->addWidget(sponsorAnswer[k]);
    dumpButton[k] = button(p, QString(u"dump%1"_s).arg(k), {});
    retainSizeWhenHidden(dumpButton[k]);
    connect(dumpButton[k], &QPushButton::clicked, this, [this, k] { dumpSponsor(k); });
    l->addWidget(dumpButton[k], 0, Qt::AlignLeft);
    l->addStretch(1);
    // Capturing `terms` by value copies the table entry, although it is a reference here, so the
    // callback has the two fees at hand whenever the captions are written again.
    translateTexts(p, [this, k, terms] {
        // The panel's title is his name; a reader hears which sponsor it is with it.
        //: %1 is the sponsor's number, 1 to 4
        sponsorName[k]->setAccessibleName(tr("Sponsor %1").arg(k));
        //: %1 is the fee in dollars
        setCaption(applyButton[k], tr("Apply for sponsorship ($%1)").arg(terms.applyFee));
        //: %1 is the sponsor's number, 1 to 4
        sponsorAnswer[k]->setAccessibleName(tr("Answer of sponsor %1").arg(k));
        //: %1 is the fee in dollars
        setCaption(dumpButton[k], tr("Dump the sponsor ($%1)").arg(terms.dumpFee));
        dumpButton[k]->setToolTip(tr("Part with your sponsor for this fee. His donations stop."));
    });
    return p;
}

// Follows the laboratory card with three columns instead of four: the level in row 1, the button
// and its price in row 2, the income in row 3 and a note in row 4. There is no second panel below
// it.
QWidget* FinancesPage::buildPlantation() {
    auto* page = new QWidget(this);
    page->setObjectName("Peyoteproduction");
    const auto [col, card, grid, cardTitle] =
        pictureCard(page, u"plantationpicture"_s, u"plantation"_s, u"peyotecard"_s, 3);
    QLabel* const head = cardTitle;
    auto* levelCaption = caption(card, {});
    grid->addWidget(levelCaption, 1, 0);
    plantationLevel = bigFigure(card, u"peyotelevel"_s);
    grid->addWidget(plantationLevel, 1, 1);
    auto* upgrade = plantationUpgradeButton = button(card, u"dxButton12"_s, {});
    upgrade->setMinimumWidth(110);
    connect(upgrade, &QPushButton::clicked, this, &FinancesPage::upgradePlantation);
    grid->addWidget(upgrade, 2, 0, Qt::AlignLeft);
    plantationPrice = numberLabel(card, u"peyoteup"_s, {});
    grid->addLayout(moneyRow(card, plantationPrice), 2, 1, 1, 2);
    auto* incomeCaption = caption(card, {});
    grid->addWidget(incomeCaption, 3, 0);
    plantationIncome = bigFigure(card, u"peyoteincome"_s);
    grid->addLayout(moneyRow(card, plantationIncome), 3, 1, 1, 2);
    auto* pays = note(card, {});
    grid->addWidget(pays, 4, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(5, 1);
    // The growth factor is held in tenths, so a value of 15 becomes 1.5; dividing by 10.0 and not
    // 10 keeps the fraction. QLocale then writes it with the decimal mark of the language in use,
    // a comma where that language has one.
    translateTexts(card, [=, this] {
        using namespace game::rules;
        head->setText(tr("The plantation"));
        levelCaption->setText(tr("Production level:"));
        plantationLevel->setAccessibleName(tr("Production level"));
        upgrade->setText(tr("upgrade"));
        //: %1 is an amount in dollars, %2 a factor such as 1.5
        upgrade->setToolTip(tr("Every level adds $%1 to the income a week, for good. Each "
                               "upgrade costs about %2 times the one before.")
                                .arg(numberText(peyoteStep),
                                     QLocale(languageInUse()).toString(peyoteGrowthTenths / 10.0)));
        plantationPrice->setAccessibleName(tr("Price of the next upgrade"));
        incomeCaption->setText(tr("Income a week:"));
        plantationIncome->setAccessibleName(tr("Peyote income a week"));
        pays->setText(tr("No risk, no luck: the cactuses pay after every match."));
    });
    col->addStretch(1);
    return page;
}

// Puts three things on one card: the search button with its heading, the panel for the scout's
// find, and a line about the present chemist with the button that replaces him. The present
// chemist is repeated here so that both can be compared without changing tabs.
QWidget* FinancesPage::buildChemistSearch() {
    auto* page = new QWidget(this);
    page->setObjectName("Chemistsearch");
    auto* col = pageColumn(page);
    auto* card = panel(page, u"chemistcard"_s);
    auto* cl = panelColumn(card, 12);
    auto* top = new QHBoxLayout;
    auto* head = title(card, {});
    top->addWidget(head);
    top->addSpacing(12);
    auto* better = note(card, {});
    top->addWidget(better, 1);
    auto* search = button(card, u"dxButton13"_s, {});
    connect(search, &QPushButton::clicked, this, &FinancesPage::searchChemist);
    top->addWidget(search);
    cl->addLayout(top);
    cl->addWidget(buildChemistCandidate(card));

    auto* own = new QHBoxLayout;
    // This row has no panel of its own, so it is brought in from the left by the panel margin to
    // stand under the candidate's panel.
    own->setContentsMargins(style::panelMarginX + 1, 0, 0, 0);
    own->setSpacing(6);
    auto* ownHead = heading(card, {});
    own->addWidget(ownHead);
    ownChemist = valueLabel(card, QString(), {});
    setForeground(ownChemist, style::quiet);
    own->addWidget(ownChemist, 1);
    hireButton = button(card, u"buychemist"_s, {});
    // The button is hidden while there is no candidate; keeping its room stops the line beside it
    // from changing width when one turns up.
    retainSizeWhenHidden(hireButton);
    connect(hireButton, &QPushButton::clicked, this, &FinancesPage::hireChemist);
    own->addWidget(hireButton);
    cl->addLayout(own);
    translateTexts(card, [=, this] {
        head->setText(tr("A new chemist"));
        better->setText(tr("A better chemist makes the lab pay more."));
        //: %1 is the fee in dollars
        search->setText(tr("Search for a chemist ($%1)").arg(game::rules::chemistSearchFee));
        widenForCaption(search);
        // setCaption would make the spoken name equal to the caption. Here the two differ: the fee
        // is on the button, while the name a reader says is without it.
        search->setAccessibleName(tr("Search for a chemist"));
        search->setToolTip(tr("Your scout brings one chemist who would run your lab, with his "
                              "asking price."));
        ownHead->setText(tr("Your chemist:"));
        ownChemist->setAccessibleName(tr("Your chemist"));
        setCaption(hireButton, tr("replace your chemist"));
        hireButton->setToolTip(
            tr("Hire the candidate for his price. He takes over the lab at once."));
    });
    col->addWidget(card);
    col->addStretch(1);
    return page;
}

// The scout's find, in the same columns as the chemist you have.
QFrame* FinancesPage::buildChemistCandidate(QFrame* card) {
    candidatePanel = panel(card, u"Panel68"_s, true);
    retainSizeWhenHidden(candidatePanel);
    auto* candidateGrid = panelGrid(candidatePanel, 20, 8);
    // Heads go to row 0 and values to row 1, with no title row. The price is added by hand in
    // column 4 of the same two rows, since the shared columns end at 3.
    const auto candidate = chemistColumns(candidatePanel, candidateGrid, 0, candidateChemist,
                                          {u"newc"_s, u"ndegree"_s, u"nexp"_s, u"nknowledge"_s});
    candidateName = candidate[0];
    candidateChemistDegree = candidate[1];
    candidateChemistExperience = candidate[2];
    candidateChemistKnowledge = candidate[3];
    auto* priceHead = rightHead(candidatePanel, {});
    candidateGrid->addWidget(priceHead, 0, 4);
    candidatePrice = numberLabel(candidatePanel, u"nprice"_s, {});
    candidateGrid->addLayout(moneyRow(candidatePanel, candidatePrice, Qt::AlignRight), 1, 4);
    // The degree column takes the spare width, which pushes experience, knowledge and price
    // towards the right edge.
    candidateGrid->setColumnStretch(1, 1);
    // candidatePrice gets its spoken name here too, so it must be created before this call.
    translateTexts(priceHead, [this, priceHead] {
        priceHead->setText(tr("Price"));
        candidatePrice->setAccessibleName(tr("Candidate chemist's price"));
    });
    return candidatePanel;
}

// Copies the game's state to the screen and changes nothing in the game, so it can run again at
// any time. Whether a panel or button shows is decided here on each run, from what the game allows
// at that moment.
void FinancesPage::paint() {
    const auto& s = state();
    budget.paint(game());
    setTextAndTellReaders(labLevel, numberText(s.labLevel));
    setTextAndTellReaders(labPrice, numberText(s.labCost));
    setTextAndTellReaders(securityLevel, numberText(s.securityLevel));
    setTextAndTellReaders(securityPrice, numberText(s.securityCost));
    setTextAndTellReaders(labIncome, numberText(s.labIncome));
    setTextAndTellReaders(chemistName, toQString(s.chemistName));
    // A degree the table does not know leaves the text as it was.
    const QString degree = degreeText(game::tables::labDegree(s.chemistDegree));
    // Comes before the one-line summary of the chemist, which reads the degree back from this
    // label. Both places therefore show the same degree, even when the label kept its earlier
    // text.
    if (!degree.isEmpty()) {
        setTextAndTellReaders(chemistDegree, degree);
    }
    setTextAndTellReaders(chemistExperience, numberText(s.chemistExperience));
    setTextAndTellReaders(chemistKnowledge, numberText(s.chemistKnowledge));
    //: The chemist you have, in one line: %1 is his name, %2 his degree
    setTextAndTellReaders(ownChemist, tr("%1, %2, experience %3, knowledge %4")
                                          .arg(toQString(s.chemistName), chemistDegree->text(),
                                               numberText(s.chemistExperience),
                                               numberText(s.chemistKnowledge)));

    setTextAndTellReaders(currentSponsor, nameText(s.sponsorName));
    // Open: every sponsor may be asked. Once one has been asked (or signed), only his panel
    // stays, with his answer, until the offers open again.
    const int asked = game().askedSponsor();
    for (int k = 1; k <= game::sponsors; ++k) {
        setTextAndTellReaders(sponsorName[k], nameText(s.sponsorNames[k]));
        const auto pays = game().donationRange(k);
        //: What a sponsor pays: %1 and %2 are amounts in dollars
        setTextAndTellReaders(sponsorPays[k],
                              tr("Pays $%1 to $%2 after every match.")
                                  .arg(numberText(pays.lowest), numberText(pays.highest)));
        // Set at each paint and not in the translation callback of the panel, because the terms
        // begin with the sponsor's name and that comes from the state.
        applyButton[k]->setToolTip(sponsorTerms(
            nameText(s.sponsorNames[k]), game::tables::sponsorTerms[static_cast<std::size_t>(k)]));
        // With `asked` at 0 all the panels show; with `asked` at 2 only panel 2 does, and the
        // others leave their cells empty.
        sponsorPanel[k]->setVisible(asked == 0 || asked == k);
        // The buttons follow the game's own rules for asking and dumping, not `asked`, so a panel
        // can be in view with neither of them.
        applyButton[k]->setVisible(game().mayApply(k));
        dumpButton[k]->setVisible(game().mayDump(k));
        // With `asked` at 2 the answers of the other sponsors are emptied and that of sponsor 2 is
        // left as applyForSponsor wrote it; with 0 every answer goes. Emptying also tells the
        // translation callback to pass over the label.
        if (asked != k) {
            setTextAndTellReaders(sponsorAnswer[k], QString());
        }
    }

    setTextAndTellReaders(plantationLevel, numberText(s.peyoteLevel));
    setTextAndTellReaders(plantationPrice, numberText(s.peyoteCost));
    setTextAndTellReaders(plantationIncome, numberText(s.peyoteIncome));

    // The panel and the button that hires from it hang on the same condition and must appear and
    // go together. The labels inside are written below even while the panel is hidden.
    candidatePanel->setVisible(game().chemistOnOffer());
    hireButton->setVisible(game().chemistOnOffer());
    // Position in the pool, counted from 1. Anything outside 1 to chemistPoolSize, such as 0,
    // gives an empty name and never reaches the array.
    const int c = s.candidateChemistIndex;
    setTextAndTellReaders(candidateName, c >= 1 && c <= game::chemistPoolSize
                                             ? toQString(s.chemistPool[c])
                                             : QString());
    // The candidate's degree number is looked up with searchDegree, the present chemist's with
    // labDegree; don't swap them. An empty result clears this label, whereas the present chemist's
    // label keeps its text.
    setTextAndTellReaders(candidateChemistDegree,
                          degreeText(game::tables::searchDegree(s.candidateChemistDegree)));
    setTextAndTellReaders(candidateChemistExperience, numberText(s.candidateChemistExperience));
    setTextAndTellReaders(candidateChemistKnowledge, numberText(s.candidateChemistKnowledge));
    setTextAndTellReaders(candidatePrice, numberText(s.candidateChemistPrice));
    // Stays last: the name for the hire button is read from the candidateName label, which has
    // just been written.
    nameButtonsForReaders();
}

// Puts the present price into the spoken name of each button whose price stands in a label of its
// own, so a reader needn't look for it. Prices change with the state, hence the call from paint.
void FinancesPage::nameButtonsForReaders() {
    const auto& s = state();
    //: %1 is the price of the next level ("$500")
    nameForReaders(labUpgradeButton, tr("Upgrade the lab for %1").arg(money(s.labCost)));
    //: %1 is the price of the next level ("$500")
    nameForReaders(securityUpgradeButton,
                   tr("Upgrade the security for %1").arg(money(s.securityCost)));
    //: %1 is the price of the next level ("$500")
    nameForReaders(plantationUpgradeButton,
                   tr("Upgrade the plantation for %1").arg(money(s.peyoteCost)));
    //: %1 is the candidate chemist, %2 his price ("$900")
    nameForReaders(hireButton, tr("Replace your chemist with %1 for %2")
                                   .arg(candidateName->text(), money(s.candidateChemistPrice)));
}

// The pattern of the actions here: the game acts first and reports, then acted carries the report,
// a sentence for success and the subject for a refusal. Both texts are made either way; the report
// says whether the action was done.
void FinancesPage::upgradeLab() {
    // Must come before the sentence is made, because the cash in it is read from the state
    // afterwards: with $2000 and a price of $500 it says $1500.
    const game::ActionReport done = game().upgradeLab();
    //: %1 is the cash left, e.g. "$1500"
    emit acted(done, tr("The laboratory is upgraded; cash %1").arg(money(state().cash)),
               upgradeText());
}

void FinancesPage::upgradeSecurity() {
    const game::ActionReport done = game().upgradeSecurity();
    //: %1 is the cash left, e.g. "$1500"
    emit acted(done, tr("The security is upgraded; cash %1").arg(money(state().cash)),
               upgradeText());
}

// Writes nothing about the find itself: the candidate's panel comes into view at the next paint,
// when chemistOnOffer is true.
void FinancesPage::searchChemist() {
    const game::ActionReport done = game().searchChemist();
    //: What a refusal speaks of: "The search costs $100; you have $50"
    emit acted(done, tr("The search found a chemist"), tr("The search"));
}

void FinancesPage::hireChemist() {
    // The hire refreshes the screen, which also withdraws the candidate.
    const game::ActionReport done = game().hireChemist();
    //: %1 is the cash left, e.g. "$1500"
    const QString hired = tr("The chemist is hired; cash %1").arg(money(state().cash));
    //: What a refusal speaks of: "The chemist costs $900; you have $300"
    emit acted(done, hired, tr("The chemist"));
}

// The one action whose result has a label of its own on the page. The game's answer serves both as
// that label's text and as the sentence sent with acted.
void FinancesPage::applyForSponsor(int k) {
    const game::ApplyReport answer = game().applyForSponsor(k);
    // An application that did not take effect, for want of cash for example, leaves the label and
    // the kept phrase as they were; only acted tells of it.
    if (answer.tookEffect()) {
        // Keeps the phrase and not the finished string, so the constructor's callback can word it
        // again in another language. It is stored together with the label's text, as that callback
        // uses it wherever the label isn't empty.
        sponsorAnswerSaid[k] = answer.text;
        setTextAndTellReaders(sponsorAnswer[k], phraseText(answer.text));
    }
    //: What a refusal speaks of: "Applying costs $300; you have $100"
    emit acted(answer, phraseText(answer.text), tr("Applying"));
}

// Sends no subject for a refusal, unlike the other actions; acted goes out with the report and the
// sentence alone.
void FinancesPage::dumpSponsor(int k) {
    const game::ActionReport done = game().dumpSponsor(k);
    //: %1 is the cash left, e.g. "$1500"
    emit acted(done, tr("The sponsor is dumped; cash %1").arg(money(state().cash)));
}

// Works as upgradeLab does: the cash named in the sentence is what is left after the game has
// acted.
void FinancesPage::upgradePlantation() {
    const game::ActionReport done = game().upgradePlantation();
    //: %1 is the cash left, e.g. "$1500"
    emit acted(done, tr("The plantation is upgraded; cash %1").arg(money(state().cash)),
               upgradeText());
}

// Shared by the lab, security and plantation upgrades so that their refusals read alike. It is a
// method and not a stored string, so each call gives the words in the language then in use.
QString FinancesPage::upgradeText() {
    //: What a refusal speaks of: "The upgrade costs $500; you have $300"
    return tr("The upgrade");
}

} // namespace ui
