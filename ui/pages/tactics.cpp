#include "tactics.h"

#include "paintball.h"
#include "widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

const std::array<QString, 6> playernames{
    "", "firstplayer", "secondplayer", "thirdplayer", "fourthplayer", "fifthplayer"};
const std::array<QString, 6> opponentnames{"",          "fopponent",      "sopponent",
                                           "topponent", "fourthopponent", "fifthopponent"};
const std::array<QString, 6> boostnames{"",           "firstboost",  "secondboost",
                                        "thirdboost", "fourthboost", "fifthboost"};

QLabel* heading(QWidget* parent, const QString& text) {
    auto* l = caption(parent, text);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A control that comes and goes keeps its place, so its neighbours never jump.
void keepplace(QWidget* w) {
    QSizePolicy sp = w->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    w->setSizePolicy(sp);
}

} // namespace

TacticsPage::TacticsPage(TForm1& form) : Page(form, "TabSheet2") {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 8, 8, 8);
    PageControl4 = new QTabWidget(this);
    PageControl4->setObjectName("PageControl4");
    PageControl4->setDocumentMode(true);
    PageControl4->addTab(buildpositions(), "Positions");
    PageControl4->addTab(buildboost(), "Boost");
    PageControl4->addTab(buildpriority(), "Run for the flag priority");
    PageControl4->setCurrentIndex(2);
    lay->addWidget(PageControl4);
}

QWidget* TacticsPage::buildpositions() {
    auto* page = new QWidget;
    page->setObjectName("Positions");
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(16, 16, 16, 16);
    auto* row = new QHBoxLayout;
    row->setSpacing(48);
    outer->addLayout(row);
    outer->addStretch();

    // Each position faces its opposite number; the swap buttons sit between the two rows
    // they exchange, so every row takes two grid rows and every button the two in between.
    auto* box = panel(page, "positionsbox");
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(14, 10, 14, 12);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(4);
    opteam = heading(box, QString());
    opteam->setObjectName("opteam");
    grid->addWidget(opteam, 0, 2);
    for (int p = 1; p <= 5; ++p) {
        yourplayer[p] = label(box, playernames[p]);
        opponentplayer[p] = label(box, opponentnames[p]);
        yourplayer[p]->setMinimumWidth(170);
        opponentplayer[p]->setMinimumWidth(170);
        grid->addWidget(yourplayer[p], 2 * p - 1, 1, 2, 1, Qt::AlignVCenter);
        grid->addWidget(opponentplayer[p], 2 * p - 1, 2, 2, 1, Qt::AlignVCenter);
    }
    for (int p = 1; p <= 4; ++p) {
        auto* b = button(box, QString("dxButton%1").arg(p + 7), QString("%1-%2").arg(p).arg(p + 1));
        b->setFixedWidth(56);
        connect(b, &QPushButton::clicked, this, [this, p] { swapClick(p); });
        grid->addWidget(b, 2 * p, 0, 2, 1, Qt::AlignVCenter);
    }
    for (int r = 1; r <= 10; ++r) {
        grid->setRowMinimumHeight(r, 18);
    }
    row->addWidget(box);

    auto* hint = new QVBoxLayout;
    hint->setSpacing(2);
    for (const char* line : {"Your player is more likely to", "engage the opponent in a similar",
                             "position. Keep this in mind when", "repositioning your players..."}) {
        hint->addWidget(caption(page, line));
    }
    hint->addStretch();
    row->addLayout(hint);
    row->addStretch();
    return page;
}

QWidget* TacticsPage::buildboost() {
    auto* page = new QWidget;
    page->setObjectName("Boost");
    auto* lay = new QVBoxLayout(page);
    lay->setContentsMargins(16, 16, 16, 16);
    lay->setSpacing(16);
    lay->addWidget(caption(
        page,
        "Players will do their best in the next game if you pay them a certain amount of cash..."));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    grid->addWidget(heading(page, "Price"), 0, 1, 1, 2);
    for (int p = 1; p <= 5; ++p) {
        boostname[p] = label(page, boostnames[p]);
        boostname[p]->setMinimumWidth(170);
        grid->addWidget(boostname[p], p, 0);
        grid->addWidget(caption(page, "$"), p, 1);
        boostprice[p] = label(page, QString("boostprice%1").arg(p));
        boostprice[p]->setMinimumWidth(48);
        grid->addWidget(boostprice[p], p, 2);
        boost[p] = button(page, QString("boost%1").arg(p), "Deal");
        keepplace(boost[p]);
        connect(boost[p], &QPushButton::clicked, this, [this, p] { boostClick(p); });
        grid->addWidget(boost[p], p, 3);
        pagrees[p] = label(page, QString("pagrees%1").arg(p));
        pagrees[p]->setMinimumWidth(280);
        grid->addWidget(pagrees[p], p, 4);
    }
    grid->setColumnStretch(5, 1);
    lay->addLayout(grid);
    lay->addStretch();
    return page;
}

QWidget* TacticsPage::buildpriority() {
    auto* page = new QWidget;
    page->setObjectName("Runfortheflagpriority");
    auto* lay = new QVBoxLayout(page);
    lay->setContentsMargins(16, 16, 16, 16);
    lay->setSpacing(16);
    lay->addWidget(caption(page, "Tell your players if you want them to focus on grabbing the "
                                 "flag or just waste the opponents"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(4);
    for (int p = 1; p <= 5; ++p) {
        pp[p] = label(page, QString("pp%1").arg(p));
        pp[p]->setMinimumWidth(150);
        grid->addWidget(pp[p], 0, p - 1);
        pr[p] = radiogroup(page, QString("pr%1").arg(p), QString(), {"high", "regular", "low"});
        const auto items =
            pr[p]->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
        for (int i = 0; i < items.size(); ++i) {
            connect(items[i], &QRadioButton::clicked, this, [this, p, i] { prClick(p, i); });
        }
        grid->addWidget(pr[p], 1, p - 1, Qt::AlignTop);
    }
    grid->setColumnStretch(5, 1);
    lay->addLayout(grid);
    lay->addStretch();
    return page;
}

void TacticsPage::paint() {
    const auto& s = state();
    const int opp = s.opponent;
    const bool hasopponent = opp >= 1 && opp <= game::teams;
    opteam->setText(hasopponent ? qs(s.teamnames[opp]) : QString());
    for (int p = 1; p <= 5; ++p) {
        const QString name = qs(s.roster[1][p]);
        yourplayer[p]->setText(name);
        boostname[p]->setText(name);
        pp[p]->setText(name);
        opponentplayer[p]->setText(hasopponent ? qs(s.roster[opp][p]) : QString());
        boostprice[p]->setText(num(s.boostprice[p]));
        // The deal note names the player who took the money; it goes only when the boost
        // itself is over (end of match, a hire for that position, a new game).
        const bool dealt = s.boostshoot[p] != 0;
        if (!dealt) {
            pagrees[p]->clear();
        }
        boost[p]->setVisible(!dealt);
        checkitem(pr[p], s.flagprioitem[p]);
    }
}

void TacticsPage::swapClick(int p) {
    game().swappositions(p);
    yourplayer[p]->setText(qs(state().roster[1][p]));
    yourplayer[p + 1]->setText(qs(state().roster[1][p + 1]));
    form.refreshscreen();
}

void TacticsPage::boostClick(int p) {
    if (game().deal(p)) {
        pagrees[p]->setText(qs(state().roster[1][p]) + " will do his best");
        form.paint();
    }
}

void TacticsPage::prClick(int p, int item) {
    game().setflagpriority(p, item);
    checkitem(pr[p], state().flagprioitem[p]);
}

} // namespace ui
