#include "finances.h"

#include "mainwindow.h"
#include "pictures.h"
#include "style.h"
#include "widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

// The two pages spell degree 5 differently, and each keeps its own spelling.
const std::array<QString, 7> labdegrees{"",
                                        "school dropout",
                                        "high school diploma",
                                        "college dropout",
                                        "Bachelor of Chemestry",
                                        "Master degree in Chemestry",
                                        "Ph.D. in Chemestry"};
const std::array<QString, 7> searchdegrees{"",
                                           "school dropout",
                                           "high school diploma",
                                           "college dropout",
                                           "Bachelor of Chemestry",
                                           "Masters degree in Chemestry",
                                           "Ph.D. in Chemestry"};

const std::array<QString, 5> applytexts{
    "", "Apply for sponsorship ($300)", "Apply for sponsorship ($500)",
    "Apply for sponsorship ($1000)", "Apply for sponsorship ($1500)"};
// What each sponsor asks before he signs: a run of matches without a loss (one fewer with some
// luck) and league points a week this season.
constexpr std::array<int, 5> sponsorrun{0, 2, 3, 3, 4};
constexpr std::array<int, 5> sponsorpoints{0, 1, 1, 2, 2};

const std::array<QString, 5> dumptexts{"", "Dump the sponsor ($400)", "Dump the sponsor ($300)",
                                       "Dump the sponsor ($200)", "Dump the sponsor ($100)"};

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

    PageControl3 = new QTabWidget(this);
    PageControl3->setObjectName("PageControl3");
    PageControl3->setDocumentMode(true);
    PageControl3->addTab(buildlaboratory(), "Kravon laboratory");
    PageControl3->addTab(buildsponsors(), "Sponsors");
    PageControl3->addTab(buildpeyote(), "Peyote production");
    PageControl3->addTab(buildchemistsearch(), "Chemist search");
    PageControl3->setCurrentIndex(0);
    lay->addWidget(PageControl3, 1);
}

QWidget* FinancesPage::buildlaboratory() {
    auto* page = new QWidget;
    page->setObjectName("Kravonlaboratory");
    auto* col = pagecolumn(page);

    auto* top = new QHBoxLayout;
    top->setSpacing(style::gap);
    top->addWidget(picturelabel(page, "labpicture", "laboratory", QSize(400, 262)), 0,
                   Qt::AlignTop);
    auto* card = panel(page, "labcard");
    auto* grid = panelgrid(card, 14, 14);
    grid->addWidget(title(card, "The laboratory"), 0, 0, 1, 4);
    grid->addWidget(caption(card, "Lab level:"), 1, 0);
    lbllab = numberlabel(card, "lbllab", "Lab level");
    setfont(lbllab, 1.15, true);
    lbllab->setMinimumWidth(36);
    grid->addWidget(lbllab, 1, 1);
    auto* labupgrade = button(card, "labupgrade", "Lab upgrade");
    labupgrade->setToolTip("A bigger lab makes more Kravon: the average income a week grows "
                           "with every level.");
    roomy(labupgrade);
    connect(labupgrade, &QPushButton::clicked, this, &FinancesPage::labupgradeClick);
    grid->addWidget(labupgrade, 1, 2);
    llcost = numberlabel(card, "llcost", "Price of the next lab level");
    grid->addLayout(dollars(card, llcost), 1, 3);

    grid->addWidget(caption(card, "Security level:"), 2, 0);
    lblsecurity = numberlabel(card, "lblsecurity", "Security level");
    setfont(lblsecurity, 1.15, true);
    grid->addWidget(lblsecurity, 2, 1);
    auto* securityupgrade = button(card, "securityupgrade", "Security upgrade");
    securityupgrade->setToolTip("Guards and locks against the thieves who break in and steal the "
                                "week's Kravon.");
    roomy(securityupgrade);
    connect(securityupgrade, &QPushButton::clicked, this, &FinancesPage::securityupgradeClick);
    grid->addWidget(securityupgrade, 2, 2);
    slcost = numberlabel(card, "slcost", "Price of the next security level");
    grid->addLayout(dollars(card, slcost), 2, 3);

    grid->addWidget(caption(card, "average income a week:"), 3, 0);
    lblincome = numberlabel(card, "lblincome", "Average lab income a week");
    setfont(lblincome, 1.15, true);
    auto* income = dollars(card, lblincome);
    grid->addLayout(income, 3, 1, 1, 3);
    grid->addWidget(note(card, "The lab pays from the first upgrade on, after every match."), 4, 0,
                    1, 4);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(5, 1);
    top->addWidget(card, 1);
    col->addLayout(top);

    auto* Panel67 = panel(page, "Panel67");
    auto* g67 = panelgrid(Panel67, 20, 8);
    g67->addWidget(title(Panel67, "Your chemist"), 0, 0, 1, 4);
    g67->addWidget(heading(Panel67, "Chemist"), 1, 0);
    g67->addWidget(heading(Panel67, "Degree"), 1, 1);
    g67->addWidget(righthead(Panel67, "Experience"), 1, 2);
    g67->addWidget(righthead(Panel67, "Knowledge of chemistry"), 1, 3);
    chemistname = valuelabel(Panel67, "chemistname", "Chemist");
    setfont(chemistname, 1.0, true);
    chemistname->setMinimumWidth(150);
    degree = valuelabel(Panel67, "degree", "Chemist's degree");
    degree->setMinimumWidth(200);
    exp = numberlabel(Panel67, "exp", "Chemist's experience");
    knowledge = numberlabel(Panel67, "knowledge", "Chemist's knowledge of chemistry");
    g67->addWidget(chemistname, 2, 0);
    g67->addWidget(degree, 2, 1);
    g67->addWidget(exp, 2, 2);
    g67->addWidget(knowledge, 2, 3);
    g67->setColumnStretch(4, 1);
    col->addWidget(Panel67);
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
    yoursponsor = valuelabel(page, "yoursponsor", "Your sponsor");
    setfont(yoursponsor, 1.15, true);
    top->addWidget(yoursponsor);
    top->addStretch();
    col->addLayout(top);

    // Two by two; a panel that is put away keeps its place, so the others never move.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(style::gap);
    grid->setVerticalSpacing(style::gap);
    for (int k = 1; k <= game::sponsors; ++k) {
        auto* p = panel(page, QString("Panel%1").arg(26 + k));
        keepplace(p);
        sponsorpanel[k] = p;
        auto* l = panelcolumn(p, 8);
        sponsorname[k] = title(p, QString());
        sponsorname[k]->setObjectName(QString("Label%1").arg(35 + k));
        sponsorname[k]->setAccessibleName(QString("Sponsor %1").arg(k));
        l->addWidget(sponsorname[k]);
        sponsorpays[k] = note(p, QString());
        l->addWidget(sponsorpays[k]);
        apply[k] = button(p, QString("apply%1").arg(k), applytexts[k]);
        roomy(apply[k]);
        keepplace(apply[k]);
        connect(apply[k], &QPushButton::clicked, this, [this, k] { applyClick(k); });
        l->addWidget(apply[k], 0, Qt::AlignLeft);
        result[k] =
            valuelabel(p, QString("result%1").arg(k), QString("Answer of sponsor %1").arg(k));
        setfont(result[k], 1.0, true, true);
        l->addWidget(result[k]);
        dump[k] = button(p, QString("dump%1").arg(k), dumptexts[k]);
        dump[k]->setToolTip("Part with your sponsor for this fee. His donations stop.");
        roomy(dump[k]);
        keepplace(dump[k]);
        connect(dump[k], &QPushButton::clicked, this, [this, k] { dumpClick(k); });
        l->addWidget(dump[k], 0, Qt::AlignLeft);
        l->addStretch(1);
        grid->addWidget(p, (k - 1) / 2, (k - 1) % 2);
    }
    col->addLayout(grid);
    col->addStretch(1);
    return page;
}

QWidget* FinancesPage::buildpeyote() {
    auto* page = new QWidget;
    page->setObjectName("Peyoteproduction");
    auto* col = pagecolumn(page);
    auto* row = new QHBoxLayout;
    row->setSpacing(style::gap);
    row->addWidget(picturelabel(page, "plantationpicture", "plantation", QSize(400, 262)), 0,
                   Qt::AlignTop);
    auto* card = panel(page, "peyotecard");
    auto* grid = panelgrid(card, 14, 14);
    grid->addWidget(title(card, "The plantation"), 0, 0, 1, 3);
    grid->addWidget(caption(card, "Production level:"), 1, 0);
    peyotelevel = numberlabel(card, "peyotelevel", "Production level");
    setfont(peyotelevel, 1.15, true);
    peyotelevel->setMinimumWidth(36);
    grid->addWidget(peyotelevel, 1, 1);
    auto* upgrade = button(card, "dxButton12", "upgrade");
    upgrade->setAccessibleName("Upgrade the plantation");
    upgrade->setToolTip("Every level adds $50 to the income a week, for good. Each upgrade "
                        "costs about 1.7 times the one before.");
    upgrade->setMinimumWidth(110);
    connect(upgrade, &QPushButton::clicked, this, &FinancesPage::upgradeClick);
    grid->addWidget(upgrade, 2, 0, Qt::AlignLeft);
    peyoteup = numberlabel(card, "peyoteup", "Price of the next upgrade");
    grid->addLayout(dollars(card, peyoteup), 2, 1, 1, 2);
    grid->addWidget(caption(card, "Income a week:"), 3, 0);
    peyoteincome = numberlabel(card, "peyoteincome", "Peyote income a week");
    setfont(peyoteincome, 1.15, true);
    auto* income = dollars(card, peyoteincome);
    grid->addLayout(income, 3, 1, 1, 2);
    grid->addWidget(note(card, "No risk, no luck: the cactuses pay after every match."), 4, 0, 1,
                    3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(5, 1);
    row->addWidget(card, 1);
    col->addLayout(row);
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
    auto* search = button(card, "dxButton13", "Search for a chemist ($100)");
    search->setAccessibleName("Search for a chemist");
    search->setToolTip("Your scout brings one chemist who would run your lab, with his asking "
                       "price.");
    roomy(search);
    connect(search, &QPushButton::clicked, this, &FinancesPage::Button6Click);
    top->addWidget(search);
    cl->addLayout(top);

    Panel68 = panel(card, "Panel68", true);
    keepplace(Panel68);
    auto* g68 = panelgrid(Panel68, 20, 8);
    g68->addWidget(heading(Panel68, "Candidate"), 0, 0);
    g68->addWidget(heading(Panel68, "Degree"), 0, 1);
    g68->addWidget(righthead(Panel68, "Experience"), 0, 2);
    g68->addWidget(righthead(Panel68, "Knowledge of chemistry"), 0, 3);
    g68->addWidget(righthead(Panel68, "Price"), 0, 4);
    newc = valuelabel(Panel68, "newc", "Candidate chemist");
    setfont(newc, 1.0, true);
    newc->setMinimumWidth(150);
    ndegree = valuelabel(Panel68, "ndegree", "Candidate's degree");
    ndegree->setMinimumWidth(200);
    nexp = numberlabel(Panel68, "nexp", "Candidate's experience");
    nknowledge = numberlabel(Panel68, "nknowledge", "Candidate's knowledge of chemistry");
    nprice = numberlabel(Panel68, "nprice", "Candidate chemist's price");
    nprice->setMinimumWidth(50);
    g68->addWidget(newc, 1, 0);
    g68->addWidget(ndegree, 1, 1);
    g68->addWidget(nexp, 1, 2);
    g68->addWidget(nknowledge, 1, 3);
    auto* price = dollars(Panel68, nprice, Qt::AlignRight);
    g68->addLayout(price, 1, 4);
    g68->setColumnStretch(1, 1);
    cl->addWidget(Panel68);

    auto* own = new QHBoxLayout;
    own->setContentsMargins(style::panelmarginx + 1, 0, 0, 0);
    own->setSpacing(6);
    own->addWidget(heading(card, "Your chemist:"));
    ownchemist = valuelabel(card, QString(), "Your chemist");
    setcolour(ownchemist, style::quiet);
    own->addWidget(ownchemist, 1);
    buychemist = button(card, "buychemist", "replace your chemist");
    buychemist->setToolTip("Hire the candidate for his price. He takes over the lab at once.");
    roomy(buychemist);
    keepplace(buychemist);
    connect(buychemist, &QPushButton::clicked, this, &FinancesPage::buychemistClick);
    own->addWidget(buychemist);
    cl->addLayout(own);
    col->addWidget(card);
    col->addStretch(1);
    return page;
}

void FinancesPage::paint() {
    const auto& s = state();
    lbllab->setText(num(s.lablevel));
    llcost->setText(num(s.labcost));
    lblsecurity->setText(num(s.securitylevel));
    slcost->setText(num(s.securitycost));
    lblincome->setText(num(s.labincome));
    chemistname->setText(qs(s.chemistname));
    // A degree the table does not know leaves the text as it was.
    if (s.chemistdegree >= 1 && s.chemistdegree <= 6) {
        degree->setText(labdegrees[static_cast<std::size_t>(s.chemistdegree)]);
    }
    exp->setText(num(s.chemistexp));
    knowledge->setText(num(s.chemistknowledge));
    ownchemist->setText(qs(s.chemistname) + ", " + degree->text() + ", experience " +
                        num(s.chemistexp) + ", knowledge " + num(s.chemistknowledge));

    yoursponsor->setText(qs(s.sponsorname));
    // Open: every sponsor may be asked. Once one has been asked (or signed), only his panel
    // stays, with his answer, until the offers open again.
    const int asked = s.sponsor != 0 ? s.sponsor : s.sponsorasked;
    for (int k = 1; k <= game::sponsors; ++k) {
        sponsorname[k]->setText(qs(s.sponsornames[k]));
        const auto pays = game().donationrange(k);
        sponsorpays[k]->setText("Pays $" + num(pays.lowest) + " to $" + num(pays.highest) +
                                " after every match.");
        const auto kk = static_cast<std::size_t>(k);
        apply[k]->setToolTip(
            QString("The fee is paid whatever he answers. %1 signs a team that has gone %2 "
                    "matches without a loss (%3 with some luck) and has gathered at least %4 a "
                    "week this season.")
                .arg(qs(s.sponsornames[k]))
                .arg(sponsorrun[kk])
                .arg(sponsorrun[kk] - 1)
                .arg(sponsorpoints[kk] == 1 ? QString("a point") : QString("two points")));
        sponsorpanel[k]->setVisible(asked == 0 || asked == k);
        apply[k]->setVisible(asked == 0);
        dump[k]->setVisible(s.sponsor == k);
        if (asked != k) {
            result[k]->clear();
        }
    }

    peyotelevel->setText(num(s.peyotelevel));
    peyoteup->setText(num(s.peyotecost));
    peyoteincome->setText(num(s.peyoteincome));

    Panel68->setVisible(s.chemistcandidate);
    buychemist->setVisible(s.chemistcandidate);
    const int c = s.candidatechemist;
    newc->setText(c >= 1 && c <= game::chemistpoolsize ? qs(s.chemistpool[c]) : QString());
    const int d = s.candidatedegree;
    ndegree->setText(d >= 1 && d <= 6 ? searchdegrees[static_cast<std::size_t>(d)] : QString());
    nexp->setText(num(s.candidateexp));
    nknowledge->setText(num(s.candidateknowledge));
    nprice->setText(num(s.candidateprice));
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

void FinancesPage::Button6Click() {
    if (game().searchchemist()) {
        form.paint();
    }
}

void FinancesPage::buychemistClick() {
    // The hire refreshes the screen, which also withdraws the candidate.
    if (game().hirechemist()) {
        form.refreshscreen();
    }
}

void FinancesPage::applyClick(int k) {
    const game::ApplyReport answer = game().applysponsor(k);
    if (answer.tookeffect) {
        result[k]->setText(qs(answer.text));
        form.paint();
    }
}

void FinancesPage::dumpClick(int k) {
    if (game().dumpsponsor(k)) {
        form.paint();
    }
}

void FinancesPage::upgradeClick() {
    if (game().upgradepeyote()) {
        form.paint();
    }
}

} // namespace ui
