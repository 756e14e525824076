#include "finances.h"

#include "paintball.h"
#include "pictures.h"
#include "widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

QLabel* heading(QWidget* parent, const QString& text) {
    auto* l = caption(parent, text);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

void keepplace(QWidget* w) {
    QSizePolicy sp = w->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    w->setSizePolicy(sp);
}

// A button with a long caption gets some room around it.
void roomy(QPushButton* b) {
    b->setMinimumWidth(b->sizeHint().width() + 24);
}

QHBoxLayout* dollars(QWidget* parent, QLabel* amount) {
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(caption(parent, "$"));
    row->addWidget(amount);
    row->addStretch();
    return row;
}

QGridLayout* panelgrid(QFrame* p) {
    auto* g = new QGridLayout(p);
    g->setContentsMargins(12, 10, 12, 10);
    g->setHorizontalSpacing(20);
    g->setVerticalSpacing(8);
    return g;
}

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
const std::array<QString, 5> dumptexts{"", "Dump the sponsor ($400)", "Dump the sponsor ($300)",
                                       "Dump the sponsor ($200)", "Dump the sponsor ($100)"};

} // namespace

FinancesPage::FinancesPage(TForm1& form) : Page(form, "TabSheet6") {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 8, 8, 8);
    lay->setSpacing(8);
    auto* hint = new QVBoxLayout;
    hint->setContentsMargins(8, 0, 8, 0);
    hint->setSpacing(2);
    for (const char* line :
         {"You can raise money by making Kravon, getting sponsor's support and growing peyote "
          "cactuses",
          "Upgrade Lab security to lower the likelihood of theft.",
          "Before you apply for sponsorship be sure your team is performing well. "}) {
        hint->addWidget(caption(this, line));
    }
    lay->addLayout(hint);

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
    auto* col = new QVBoxLayout(page);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(16);

    auto* top = new QHBoxLayout;
    top->setSpacing(32);
    top->addWidget(picturelabel(page, "labpicture", "laboratory", QSize(260, 170)), 0,
                   Qt::AlignTop);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    grid->addWidget(caption(page, "Lab level:"), 0, 0);
    lbllab = label(page, "lbllab");
    lbllab->setMinimumWidth(40);
    grid->addWidget(lbllab, 0, 1);
    auto* labupgrade = button(page, "labupgrade", "Lab upgrade");
    connect(labupgrade, &QPushButton::clicked, this, &FinancesPage::labupgradeClick);
    grid->addWidget(labupgrade, 0, 2);
    llcost = label(page, "llcost");
    llcost->setMinimumWidth(60);
    grid->addLayout(dollars(page, llcost), 0, 3);

    grid->addWidget(caption(page, "Security level:"), 1, 0);
    lblsecurity = label(page, "lblsecurity");
    grid->addWidget(lblsecurity, 1, 1);
    auto* securityupgrade = button(page, "securityupgrade", "Security upgrade");
    connect(securityupgrade, &QPushButton::clicked, this, &FinancesPage::securityupgradeClick);
    grid->addWidget(securityupgrade, 1, 2);
    slcost = label(page, "slcost");
    slcost->setMinimumWidth(60);
    grid->addLayout(dollars(page, slcost), 1, 3);

    grid->addWidget(caption(page, "average income a week:"), 2, 0);
    lblincome = label(page, "lblincome");
    lblincome->setMinimumWidth(60);
    grid->addLayout(dollars(page, lblincome), 2, 1, 1, 2);
    grid->setRowStretch(3, 1);
    top->addLayout(grid);
    top->addStretch();
    col->addLayout(top);

    auto* Panel67 = panel(page, "Panel67");
    auto* g67 = panelgrid(Panel67);
    g67->addWidget(heading(Panel67, "Chemist"), 0, 0);
    g67->addWidget(heading(Panel67, "Degree"), 0, 1);
    g67->addWidget(heading(Panel67, "Experience"), 0, 2);
    g67->addWidget(heading(Panel67, "Knowledge of chemistry"), 0, 3);
    chemistname = label(Panel67, "chemistname");
    chemistname->setMinimumWidth(150);
    degree = label(Panel67, "degree");
    degree->setMinimumWidth(190);
    exp = label(Panel67, "exp");
    knowledge = label(Panel67, "knowledge");
    g67->addWidget(chemistname, 1, 0);
    g67->addWidget(degree, 1, 1);
    g67->addWidget(exp, 1, 2);
    g67->addWidget(knowledge, 1, 3);
    g67->setColumnStretch(4, 1);
    col->addWidget(Panel67);
    col->addStretch();
    return page;
}

QWidget* FinancesPage::buildsponsors() {
    auto* page = new QWidget;
    page->setObjectName("Sponsors");
    auto* col = new QVBoxLayout(page);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(16);
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    top->addWidget(caption(page, "Your sponsor:"));
    yoursponsor = heading(page, QString());
    yoursponsor->setObjectName("yoursponsor");
    top->addWidget(yoursponsor);
    top->addStretch();
    col->addLayout(top);

    // Two by two; a panel that is put away keeps its place, so the others never move.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    for (int k = 1; k <= game::sponsors; ++k) {
        auto* p = panel(page, QString("Panel%1").arg(26 + k));
        keepplace(p);
        sponsorpanel[k] = p;
        auto* l = new QVBoxLayout(p);
        l->setContentsMargins(12, 10, 12, 10);
        l->setSpacing(8);
        sponsorname[k] = heading(p, QString());
        sponsorname[k]->setObjectName(QString("Label%1").arg(35 + k));
        l->addWidget(sponsorname[k]);
        apply[k] = button(p, QString("apply%1").arg(k), applytexts[k]);
        roomy(apply[k]);
        keepplace(apply[k]);
        connect(apply[k], &QPushButton::clicked, this, [this, k] { applyClick(k); });
        l->addWidget(apply[k], 0, Qt::AlignLeft);
        result[k] = label(p, QString("result%1").arg(k));
        l->addWidget(result[k]);
        dump[k] = button(p, QString("dump%1").arg(k), dumptexts[k]);
        roomy(dump[k]);
        keepplace(dump[k]);
        connect(dump[k], &QPushButton::clicked, this, [this, k] { dumpClick(k); });
        l->addWidget(dump[k], 0, Qt::AlignLeft);
        grid->addWidget(p, (k - 1) / 2, (k - 1) % 2);
    }
    col->addLayout(grid);
    col->addStretch();
    return page;
}

QWidget* FinancesPage::buildpeyote() {
    auto* page = new QWidget;
    page->setObjectName("Peyoteproduction");
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(32);
    row->addWidget(picturelabel(page, "plantationpicture", "plantation", QSize(260, 170)), 0,
                   Qt::AlignTop);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    grid->addWidget(caption(page, "Production level:"), 0, 0);
    peyotelevel = label(page, "peyotelevel");
    peyotelevel->setMinimumWidth(40);
    grid->addWidget(peyotelevel, 0, 1);
    auto* upgrade = button(page, "dxButton12", "upgrade");
    connect(upgrade, &QPushButton::clicked, this, &FinancesPage::upgradeClick);
    grid->addWidget(upgrade, 1, 0, Qt::AlignLeft);
    peyoteup = label(page, "peyoteup");
    peyoteup->setMinimumWidth(60);
    grid->addLayout(dollars(page, peyoteup), 1, 1);
    grid->addWidget(caption(page, "Income a week:"), 2, 0);
    peyoteincome = label(page, "peyoteincome");
    peyoteincome->setMinimumWidth(60);
    grid->addLayout(dollars(page, peyoteincome), 2, 1);
    grid->setRowStretch(3, 1);
    row->addLayout(grid);
    row->addStretch();
    return page;
}

QWidget* FinancesPage::buildchemistsearch() {
    auto* page = new QWidget;
    page->setObjectName("Chemistsearch");
    auto* col = new QVBoxLayout(page);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(12);
    auto* search = button(page, "dxButton13", "Search for a chemist ($100)");
    roomy(search);
    connect(search, &QPushButton::clicked, this, &FinancesPage::Button6Click);
    col->addWidget(search, 0, Qt::AlignLeft);

    Panel68 = panel(page, "Panel68");
    keepplace(Panel68);
    auto* g68 = panelgrid(Panel68);
    g68->addWidget(heading(Panel68, "Degree"), 0, 1);
    g68->addWidget(heading(Panel68, "Experience"), 0, 2);
    g68->addWidget(heading(Panel68, "Knowledge of chemistry"), 0, 3);
    g68->addWidget(heading(Panel68, "Price"), 0, 4);
    newc = label(Panel68, "newc");
    newc->setMinimumWidth(150);
    ndegree = label(Panel68, "ndegree");
    ndegree->setMinimumWidth(190);
    nexp = label(Panel68, "nexp");
    nknowledge = label(Panel68, "nknowledge");
    nprice = label(Panel68, "nprice");
    nprice->setMinimumWidth(50);
    g68->addWidget(newc, 1, 0);
    g68->addWidget(ndegree, 1, 1);
    g68->addWidget(nexp, 1, 2);
    g68->addWidget(nknowledge, 1, 3);
    g68->addLayout(dollars(Panel68, nprice), 1, 4);
    g68->setColumnStretch(5, 1);
    col->addWidget(Panel68);

    buychemist = button(page, "buychemist", "replace your chemist");
    roomy(buychemist);
    keepplace(buychemist);
    connect(buychemist, &QPushButton::clicked, this, &FinancesPage::buychemistClick);
    col->addWidget(buychemist, 0, Qt::AlignLeft);
    col->addStretch();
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

    yoursponsor->setText(qs(s.sponsorname));
    // Open: every sponsor may be asked. Once one has been asked (or signed), only his panel
    // stays, with his answer, until the offers open again.
    const int asked = s.sponsor != 0 ? s.sponsor : s.sponsorasked;
    for (int k = 1; k <= game::sponsors; ++k) {
        sponsorname[k]->setText(qs(s.sponsornames[k]));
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
