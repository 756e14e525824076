#include "scout.h"

#include "paintball.h"
#include "widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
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

// "$" and the number, side by side in one cell.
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
    g->setHorizontalSpacing(16);
    g->setVerticalSpacing(8);
    return g;
}

} // namespace

ScoutPage::ScoutPage(TForm1& form) : Page(form, "TabSheet4") {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 16, 16, 16);
    lay->setSpacing(10);

    // The player half: search, the candidate, and the squad he could replace.
    playersearch = button(this, "playersearch", "Search for a player ( $100 )");
    roomy(playersearch);
    keepplace(playersearch);
    connect(playersearch, &QPushButton::clicked, this, &ScoutPage::playersearchClick);
    lay->addWidget(playersearch, 0, Qt::AlignLeft);

    Panel23 = panel(this, "Panel23");
    keepplace(Panel23);
    auto* g23 = panelgrid(Panel23);
    g23->addWidget(heading(Panel23, "Shooting accuracy"), 0, 1);
    g23->addWidget(heading(Panel23, "Tactics"), 0, 2);
    g23->addWidget(heading(Panel23, "Marker"), 0, 3);
    g23->addWidget(heading(Panel23, "Price"), 0, 4);
    newname = label(Panel23, "newname");
    newname->setMinimumWidth(190);
    newshooting = label(Panel23, "newshooting");
    newtactics = label(Panel23, "newtactics");
    newweapon = label(Panel23, "newweapon");
    newweapon->setMinimumWidth(120);
    newprice = label(Panel23, "newprice");
    newprice->setMinimumWidth(60);
    g23->addWidget(newname, 1, 0);
    g23->addWidget(newshooting, 1, 1);
    g23->addWidget(newtactics, 1, 2);
    g23->addWidget(newweapon, 1, 3);
    g23->addLayout(dollars(Panel23, newprice), 1, 4);
    g23->setColumnStretch(5, 1);
    lay->addWidget(Panel23);

    Panel24 = panel(this, "Panel24");
    keepplace(Panel24);
    auto* g24 = panelgrid(Panel24);
    for (int p = 1; p <= 5; ++p) {
        pl[p] = label(Panel24, QString("pl%1").arg(p));
        pl[p]->setMinimumWidth(190);
        g24->addWidget(pl[p], p - 1, 0);
        replace[p] = button(Panel24, QString("replace%1").arg(p), "replace");
        connect(replace[p], &QPushButton::clicked, this, [this, p] { replaceClick(p); });
        g24->addWidget(replace[p], p - 1, 1);
    }
    lay->addWidget(Panel24, 0, Qt::AlignLeft);
    lay->addSpacing(16);

    // The coach half.
    coachsearch = button(this, "coachsearch", "Search for a coach ( $150 )");
    roomy(coachsearch);
    keepplace(coachsearch);
    connect(coachsearch, &QPushButton::clicked, this, &ScoutPage::coachsearchClick);
    lay->addWidget(coachsearch, 0, Qt::AlignLeft);

    Panel25 = panel(this, "Panel25");
    keepplace(Panel25);
    auto* g25 = panelgrid(Panel25);
    g25->addWidget(heading(Panel25, "Shooting training"), 0, 1);
    g25->addWidget(heading(Panel25, "Tactics training"), 0, 2);
    g25->addWidget(heading(Panel25, "Price"), 0, 3);
    cname = label(Panel25, "cname");
    cname->setMinimumWidth(190);
    cshooting = label(Panel25, "cshooting");
    ctactics = label(Panel25, "ctactics");
    cprice = label(Panel25, "cprice");
    cprice->setMinimumWidth(60);
    g25->addWidget(cname, 1, 0);
    g25->addWidget(cshooting, 1, 1);
    g25->addWidget(ctactics, 1, 2);
    g25->addLayout(dollars(Panel25, cprice), 1, 3);
    g25->setColumnStretch(4, 1);
    lay->addWidget(Panel25);

    replaceyourcoach = button(this, "replaceyourcoach", "Replace your coach");
    roomy(replaceyourcoach);
    keepplace(replaceyourcoach);
    connect(replaceyourcoach, &QPushButton::clicked, this, &ScoutPage::replaceyourcoachClick);
    lay->addWidget(replaceyourcoach, 0, Qt::AlignLeft);
    lay->addStretch();
}

void ScoutPage::paint() {
    const auto& s = state();
    playersearch->setVisible(s.playersearchopen);
    Panel23->setVisible(s.playercandidate);
    Panel24->setVisible(s.playercandidate);
    newname->setText(qs(s.scoutname));
    newshooting->setText(num(s.scout[1]));
    newtactics->setText(num(s.scout[2]));
    const int m = s.scout[5];
    newweapon->setText(m >= 0 && m <= game::markerkinds ? qs(s.markernames[m]) : QString());
    newprice->setText(num(s.scoutprice));
    for (int p = 1; p <= 5; ++p) {
        pl[p]->setText(qs(s.roster[1][p]));
    }

    coachsearch->setVisible(s.coachsearchopen);
    Panel25->setVisible(s.coachcandidate);
    replaceyourcoach->setVisible(s.coachcandidate);
    cname->setText(qs(s.scoutcoachname));
    cshooting->setText(num(s.scoutcoachshooting));
    ctactics->setText(num(s.scoutcoachtactics));
    cprice->setText(num(s.scoutcoachprice));
}

void ScoutPage::playersearchClick() {
    if (game().searchplayer()) {
        form.paint();
    }
}

void ScoutPage::replaceClick(int p) {
    // A hire refreshes: new prices everywhere, and the position's deal is over. Too little
    // cash changes nothing, so nothing is redrawn either.
    if (game().hireplayer(p)) {
        form.refreshscreen();
    }
}

void ScoutPage::coachsearchClick() {
    if (game().searchcoach()) {
        form.paint();
    }
}

void ScoutPage::replaceyourcoachClick() {
    if (game().hirecoach()) {
        form.refreshscreen();
    }
}

} // namespace ui
