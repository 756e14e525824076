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

QString degreetext(std::string_view wording) {
    return QString::fromUtf8(wording.data(), static_cast<qsizetype>(wording.size()));
}

// What sponsor k asks before he signs, said as he would: a run of matches without a loss
// (shorter with some luck), league points a week this season, and his mood on the day.
QString sponsorterms(const QString& name, const game::tables::SponsorTerms& terms) {
    using namespace game::rules;
    const int points = terms.pointsperweek;
    const QString perweek = points == 1   ? QString("a point")
                            : points == 2 ? QString("two points")
                                          : QString("%1 points").arg(points);
    return QString("The fee is paid whatever he answers. %1 signs a team that has gone %2 "
                   "matches without a loss (%3 with some luck) and has gathered at least %4 a "
                   "week this season. Even then he turns down %5 applications in %6.")
        .arg(name)
        .arg(sponsorsurerun(terms.runthreshold))
        .arg(sponsorluckyrun(terms.runthreshold))
        .arg(perweek)
        .arg(sponsorbadmoods())
        .arg(sponsormoods);
}

// A money maker's page: its picture on the left and, beside it, a card under `heading` whose
// grid of `columns` the page fills. The page's column takes what comes below.
struct PictureCard {
    QVBoxLayout* column;
    QFrame* card;
    QGridLayout* grid;
};
PictureCard picturecard(QWidget* page, const QString& picturename, const QString& picture,
                        const QString& cardname, const QString& heading, int columns) {
    auto* column = pagecolumn(page);
    auto* top = new QHBoxLayout;
    top->setSpacing(style::gap);
    top->addWidget(picturelabel(page, picturename, picture, QSize(400, 262)), 0, Qt::AlignTop);
    auto* card = panel(page, cardname);
    auto* grid = panelgrid(card, 14, 14);
    grid->addWidget(title(card, heading), 0, 0, 1, columns);
    top->addWidget(card, 1);
    column->addLayout(top);
    return {column, card, grid};
}

// A level or an income a week, the card's figures that count: large and bold.
QLabel* bigfigure(QFrame* card, const QString& name, const QString& spoken) {
    auto* figure = numberlabel(card, name, spoken);
    setfont(figure, 1.15, true);
    figure->setMinimumWidth(36);
    return figure;
}

// Whose values a chemist panel shows: its name column's head, how a reader hears the name,
// and how the other values start ("Chemist", "Chemist", "Chemist's").
struct Whose {
    QString head;
    QString spokenname;
    QString possessive;
};

// The columns both chemist panels show, heads in row `row` over the values below them: the
// chemist's name, degree, experience and knowledge, named `names`.
std::array<QLabel*, 4> chemistcolumns(QFrame* card, QGridLayout* grid, int row, const Whose& who,
                                      const std::array<QString, 4>& names) {
    grid->addWidget(heading(card, who.head), row, 0);
    grid->addWidget(heading(card, "Degree"), row, 1);
    grid->addWidget(righthead(card, "Experience"), row, 2);
    grid->addWidget(righthead(card, "Knowledge of chemistry"), row, 3);
    const std::array<QLabel*, 4> values{
        valuelabel(card, names[0], who.spokenname),
        valuelabel(card, names[1], who.possessive + " degree"),
        numberlabel(card, names[2], who.possessive + " experience"),
        numberlabel(card, names[3], who.possessive + " knowledge of chemistry"),
    };
    setfont(values[0], 1.0, true);
    values[0]->setMinimumWidth(150);
    values[1]->setMinimumWidth(200);
    for (int c = 0; c < 4; ++c) {
        grid->addWidget(values[static_cast<std::size_t>(c)], row + 1, c);
    }
    return values;
}

} // namespace

FinancesPage::FinancesPage(TForm1& window) : Page(window, "TabSheet6") {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 8, 8, 8);
    lay->setSpacing(8);
    auto* hint = panel(this, "financeshint");
    auto* hl = panelcolumn(hint, 2);
    for (const char* line :
         {"You can raise money by making Kravon, getting sponsor's support and growing peyote "
          "cactuses",
          "Upgrade Lab security to lower the likelihood of theft.",
          "Before you apply for sponsorship be sure your team is performing well. "}) {
        hl->addWidget(caption(hint, line));
    }
    auto* hintrow = new QHBoxLayout;
    hintrow->setContentsMargins(8, 0, 8, 0);
    hintrow->addWidget(hint);
    lay->addLayout(hintrow);

    auto* sheets = new QTabWidget(this);
    sheets->setObjectName("PageControl3");
    sheets->setAccessibleName("Finances");
    sheets->setDocumentMode(true);
    sheets->addTab(buildlaboratory(), "Kravon laboratory");
    sheets->addTab(buildsponsors(), "Sponsors");
    sheets->addTab(buildplantation(), "Peyote production");
    sheets->addTab(buildchemistsearch(), "Chemist search");
    sheets->setCurrentIndex(0);
    lay->addWidget(sheets, 1);
}

QWidget* FinancesPage::buildlaboratory() {
    auto* page = new QWidget;
    page->setObjectName("Kravonlaboratory");
    const auto [col, card, grid] =
        picturecard(page, "labpicture", "laboratory", "labcard", "The laboratory", 4);
    grid->addWidget(caption(card, "Lab level:"), 1, 0);
    lablevel = bigfigure(card, "lbllab", "Lab level");
    grid->addWidget(lablevel, 1, 1);
    auto* labupgrade = button(card, "labupgrade", "Lab upgrade");
    labupgrade->setToolTip("A bigger lab makes more Kravon: the average income a week grows "
                           "with every level.");
    roomy(labupgrade);
    connect(labupgrade, &QPushButton::clicked, this, &FinancesPage::labupgradeClick);
    grid->addWidget(labupgrade, 1, 2);
    labprice = numberlabel(card, "llcost", "Price of the next lab level");
    grid->addLayout(dollars(card, labprice), 1, 3);

    grid->addWidget(caption(card, "Security level:"), 2, 0);
    securitylevel = bigfigure(card, "lblsecurity", "Security level");
    grid->addWidget(securitylevel, 2, 1);
    auto* securityupgrade = button(card, "securityupgrade", "Security upgrade");
    securityupgrade->setToolTip("Guards and locks against the thieves who break in and steal the "
                                "week's Kravon.");
    roomy(securityupgrade);
    connect(securityupgrade, &QPushButton::clicked, this, &FinancesPage::securityupgradeClick);
    grid->addWidget(securityupgrade, 2, 2);
    securityprice = numberlabel(card, "slcost", "Price of the next security level");
    grid->addLayout(dollars(card, securityprice), 2, 3);

    grid->addWidget(caption(card, "average income a week:"), 3, 0);
    labincome = bigfigure(card, "lblincome", "Average lab income a week");
    grid->addLayout(dollars(card, labincome), 3, 1, 1, 3);
    grid->addWidget(note(card, "The lab pays from the first upgrade on, after every match."), 4, 0,
                    1, 4);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(5, 1);

    auto* chemistcard = panel(page, "Panel67");
    auto* chemistgrid = panelgrid(chemistcard, 20, 8);
    chemistgrid->addWidget(title(chemistcard, "Your chemist"), 0, 0, 1, 4);
    const auto own =
        chemistcolumns(chemistcard, chemistgrid, 1, {"Chemist", "Chemist", "Chemist's"},
                       {"chemistname", "degree", "exp", "knowledge"});
    chemistname = own[0];
    chemistdegree = own[1];
    chemistexp = own[2];
    chemistknowledge = own[3];
    chemistgrid->setColumnStretch(4, 1);
    col->addWidget(chemistcard);
    col->addStretch(1);
    return page;
}

QWidget* FinancesPage::buildsponsors() {
    auto* page = new QWidget;
    page->setObjectName("Sponsors");
    auto* col = pagecolumn(page);
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    auto* yours = caption(page, "Your sponsor:");
    setfont(yours, 1.15, true);
    setcolour(yours, style::titlecolour);
    top->addWidget(yours);
    currentsponsor = valuelabel(page, "yoursponsor", "Your sponsor");
    setfont(currentsponsor, 1.15, true);
    top->addWidget(currentsponsor);
    top->addStretch();
    col->addLayout(top);

    // Two by two; a panel that is put away keeps its place, so the others never move.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(style::gap);
    grid->setVerticalSpacing(style::gap);
    for (int k = 1; k <= game::sponsors; ++k) {
        const auto& terms = game::tables::sponsorterms[static_cast<std::size_t>(k)];
        auto* p = panel(page, QString("Panel%1").arg(26 + k));
        keepplace(p);
        sponsorpanel[k] = p;
        auto* l = panelcolumn(p, 8);
        // The panel's title is his name; a reader hears which sponsor it is with it.
        sponsorname[k] =
            valuelabel(p, QString("Label%1").arg(35 + k), QString("Sponsor %1").arg(k));
        setfont(sponsorname[k], 1.15, true);
        setcolour(sponsorname[k], style::titlecolour);
        l->addWidget(sponsorname[k]);
        sponsorpays[k] = note(p, QString());
        l->addWidget(sponsorpays[k]);
        applybutton[k] = button(p, QString("apply%1").arg(k),
                                QString("Apply for sponsorship ($%1)").arg(terms.applyfee));
        roomy(applybutton[k]);
        keepplace(applybutton[k]);
        connect(applybutton[k], &QPushButton::clicked, this, [this, k] { applyClick(k); });
        l->addWidget(applybutton[k], 0, Qt::AlignLeft);
        sponsoranswer[k] =
            valuelabel(p, QString("result%1").arg(k), QString("Answer of sponsor %1").arg(k));
        setfont(sponsoranswer[k], 1.0, true, true);
        l->addWidget(sponsoranswer[k]);
        dumpbutton[k] = button(p, QString("dump%1").arg(k),
                               QString("Dump the sponsor ($%1)").arg(terms.dumpfee));
        dumpbutton[k]->setToolTip("Part with your sponsor for this fee. His donations stop.");
        roomy(dumpbutton[k]);
        keepplace(dumpbutton[k]);
        connect(dumpbutton[k], &QPushButton::clicked, this, [this, k] { dumpClick(k); });
        l->addWidget(dumpbutton[k], 0, Qt::AlignLeft);
        l->addStretch(1);
        grid->addWidget(p, (k - 1) / 2, (k - 1) % 2);
    }
    col->addLayout(grid);
    col->addStretch(1);
    return page;
}

QWidget* FinancesPage::buildplantation() {
    auto* page = new QWidget;
    page->setObjectName("Peyoteproduction");
    const auto [col, card, grid] =
        picturecard(page, "plantationpicture", "plantation", "peyotecard", "The plantation", 3);
    grid->addWidget(caption(card, "Production level:"), 1, 0);
    plantationlevel = bigfigure(card, "peyotelevel", "Production level");
    grid->addWidget(plantationlevel, 1, 1);
    auto* upgrade = button(card, "dxButton12", "upgrade");
    upgrade->setAccessibleName("Upgrade the plantation");
    {
        using namespace game::rules;
        upgrade->setToolTip(QString("Every level adds $%1 to the income a week, for good. Each "
                                    "upgrade costs about %2 times the one before.")
                                .arg(peyotestep)
                                .arg(peyotegrowthtenths / 10.0));
    }
    upgrade->setMinimumWidth(110);
    connect(upgrade, &QPushButton::clicked, this, &FinancesPage::plantationupgradeClick);
    grid->addWidget(upgrade, 2, 0, Qt::AlignLeft);
    plantationprice = numberlabel(card, "peyoteup", "Price of the next upgrade");
    grid->addLayout(dollars(card, plantationprice), 2, 1, 1, 2);
    grid->addWidget(caption(card, "Income a week:"), 3, 0);
    plantationincome = bigfigure(card, "peyoteincome", "Peyote income a week");
    grid->addLayout(dollars(card, plantationincome), 3, 1, 1, 2);
    grid->addWidget(note(card, "No risk, no luck: the cactuses pay after every match."), 4, 0, 1,
                    3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(5, 1);
    col->addStretch(1);
    return page;
}

QWidget* FinancesPage::buildchemistsearch() {
    auto* page = new QWidget;
    page->setObjectName("Chemistsearch");
    auto* col = pagecolumn(page);
    auto* card = panel(page, "chemistcard");
    auto* cl = panelcolumn(card, 12);
    auto* top = new QHBoxLayout;
    top->addWidget(title(card, "A new chemist"));
    top->addSpacing(12);
    top->addWidget(note(card, "A better chemist makes the lab pay more."), 1);
    auto* search = button(card, "dxButton13",
                          QString("Search for a chemist ($%1)").arg(game::rules::chemistsearchfee));
    search->setAccessibleName("Search for a chemist");
    search->setToolTip("Your scout brings one chemist who would run your lab, with his asking "
                       "price.");
    roomy(search);
    connect(search, &QPushButton::clicked, this, &FinancesPage::chemistsearchClick);
    top->addWidget(search);
    cl->addLayout(top);

    candidatepanel = panel(card, "Panel68", true);
    keepplace(candidatepanel);
    auto* candidategrid = panelgrid(candidatepanel, 20, 8);
    const auto candidate = chemistcolumns(candidatepanel, candidategrid, 0,
                                          {"Candidate", "Candidate chemist", "Candidate's"},
                                          {"newc", "ndegree", "nexp", "nknowledge"});
    candidatename = candidate[0];
    candidatedegree = candidate[1];
    candidateexp = candidate[2];
    candidateknowledge = candidate[3];
    candidategrid->addWidget(righthead(candidatepanel, "Price"), 0, 4);
    candidateprice = numberlabel(candidatepanel, "nprice", "Candidate chemist's price");
    candidateprice->setMinimumWidth(50);
    candidategrid->addLayout(dollars(candidatepanel, candidateprice, Qt::AlignRight), 1, 4);
    candidategrid->setColumnStretch(1, 1);
    cl->addWidget(candidatepanel);

    auto* own = new QHBoxLayout;
    own->setContentsMargins(style::panelmarginx + 1, 0, 0, 0);
    own->setSpacing(6);
    own->addWidget(heading(card, "Your chemist:"));
    ownchemist = valuelabel(card, QString(), "Your chemist");
    setcolour(ownchemist, style::quiet);
    own->addWidget(ownchemist, 1);
    hirebutton = button(card, "buychemist", "replace your chemist");
    hirebutton->setToolTip("Hire the candidate for his price. He takes over the lab at once.");
    roomy(hirebutton);
    keepplace(hirebutton);
    connect(hirebutton, &QPushButton::clicked, this, &FinancesPage::hirechemistClick);
    own->addWidget(hirebutton);
    cl->addLayout(own);
    col->addWidget(card);
    col->addStretch(1);
    return page;
}

void FinancesPage::paint() {
    const auto& s = state();
    settext(lablevel, num(s.lablevel));
    settext(labprice, num(s.labcost));
    settext(securitylevel, num(s.securitylevel));
    settext(securityprice, num(s.securitycost));
    settext(labincome, num(s.labincome));
    settext(chemistname, qs(s.chemistname));
    // A degree the table does not know leaves the text as it was.
    const QString degree = degreetext(game::tables::labdegree(s.chemistdegree));
    if (!degree.isEmpty()) {
        settext(chemistdegree, degree);
    }
    settext(chemistexp, num(s.chemistexp));
    settext(chemistknowledge, num(s.chemistknowledge));
    settext(ownchemist, qs(s.chemistname) + ", " + chemistdegree->text() + ", experience " +
                            num(s.chemistexp) + ", knowledge " + num(s.chemistknowledge));

    settext(currentsponsor, qs(s.sponsorname));
    // Open: every sponsor may be asked. Once one has been asked (or signed), only his panel
    // stays, with his answer, until the offers open again.
    const int asked = game().askedsponsor();
    for (int k = 1; k <= game::sponsors; ++k) {
        settext(sponsorname[k], qs(s.sponsornames[k]));
        const auto pays = game().donationrange(k);
        settext(sponsorpays[k],
                "Pays $" + num(pays.lowest) + " to $" + num(pays.highest) + " after every match.");
        applybutton[k]->setToolTip(sponsorterms(
            qs(s.sponsornames[k]), game::tables::sponsorterms[static_cast<std::size_t>(k)]));
        sponsorpanel[k]->setVisible(asked == 0 || asked == k);
        applybutton[k]->setVisible(game().mayapply(k));
        dumpbutton[k]->setVisible(game().maydump(k));
        if (asked != k) {
            settext(sponsoranswer[k], QString());
        }
    }

    settext(plantationlevel, num(s.peyotelevel));
    settext(plantationprice, num(s.peyotecost));
    settext(plantationincome, num(s.peyoteincome));

    candidatepanel->setVisible(game().chemistonoffer());
    hirebutton->setVisible(game().chemistonoffer());
    const int c = s.candidatechemist;
    settext(candidatename, c >= 1 && c <= game::chemistpoolsize ? qs(s.chemistpool[c]) : QString());
    settext(candidatedegree, degreetext(game::tables::searchdegree(s.candidatedegree)));
    settext(candidateexp, num(s.candidateexp));
    settext(candidateknowledge, num(s.candidateknowledge));
    settext(candidateprice, num(s.candidateprice));
}

void FinancesPage::labupgradeClick() {
    if (game().labupgrade()) {
        form.paint();
    }
}

void FinancesPage::securityupgradeClick() {
    if (game().securityupgrade()) {
        form.paint();
    }
}

void FinancesPage::chemistsearchClick() {
    if (game().searchchemist()) {
        form.paint();
    }
}

void FinancesPage::hirechemistClick() {
    // The hire refreshes the screen, which also withdraws the candidate.
    if (game().hirechemist()) {
        form.refreshscreen();
    }
}

void FinancesPage::applyClick(int k) {
    const game::ApplyReport answer = game().applysponsor(k);
    if (answer.tookeffect) {
        settext(sponsoranswer[k], qs(answer.text));
        form.paint();
    }
}

void FinancesPage::dumpClick(int k) {
    if (game().dumpsponsor(k)) {
        form.paint();
    }
}

void FinancesPage::plantationupgradeClick() {
    if (game().upgradepeyote()) {
        form.paint();
    }
}

} // namespace ui
