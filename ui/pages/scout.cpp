#include "scout.h"

#include "mainwindow.h"
#include "style.h"
#include "widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

namespace {

// The candidate's row and the rows he is compared with share their column widths, so the
// numbers stand one above the other.
constexpr std::array<int, 5> columns{200, 130, 120, 140, 110};

QGridLayout* comparegrid(QFrame* p) {
    auto* g = panelgrid(p, 16, 8);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        g->setColumnMinimumWidth(static_cast<int>(c), columns[c]);
    }
    g->setColumnStretch(static_cast<int>(columns.size()), 1);
    return g;
}

// A section of the page: a title on the left, its search button on the right.
QVBoxLayout* section(QFrame* card, const QString& head, QPushButton* search, const QString& hint) {
    auto* col = panelcolumn(card, 10);
    auto* top = new QHBoxLayout;
    top->addWidget(title(card, head));
    top->addSpacing(12);
    top->addWidget(note(card, hint), 1);
    top->addWidget(search);
    col->addLayout(top);
    return col;
}

} // namespace

ScoutPage::ScoutPage(TForm1& window) : Page(window, "TabSheet4") {
    auto* lay = pagecolumn(this);

    // The player half: search, the candidate, and the squad he could replace.
    auto* players = panel(this, "playerscouting");
    playersearch = button(players, "playersearch", "Search for a player ( $100 )");
    playersearch->setToolTip("Your scout brings one player; a new search replaces him. The "
                             "better your squad, the better (and dearer) the players he finds.");
    roomy(playersearch);
    keepplace(playersearch);
    connect(playersearch, &QPushButton::clicked, this, &ScoutPage::playersearchClick);
    auto* pcol = section(players, "New players", playersearch,
                         "A candidate you leave is gone after the next match.");

    Panel23 = panel(players, "Panel23", true);
    keepplace(Panel23);
    auto* g23 = comparegrid(Panel23);
    g23->addWidget(heading(Panel23, "Candidate"), 0, 0);
    g23->addWidget(righthead(Panel23, "Shooting accuracy"), 0, 1);
    g23->addWidget(righthead(Panel23, "Tactics"), 0, 2);
    g23->addWidget(heading(Panel23, "Marker"), 0, 3);
    g23->addWidget(righthead(Panel23, "Price"), 0, 4);
    newname = valuelabel(Panel23, "newname", "Candidate player");
    setfont(newname, 1.0, true);
    newshooting = numberlabel(Panel23, "newshooting", "Candidate's shooting accuracy");
    newtactics = numberlabel(Panel23, "newtactics", "Candidate's tactics");
    newweapon = valuelabel(Panel23, "newweapon", "Candidate's marker");
    newprice = numberlabel(Panel23, "newprice", "Candidate's price");
    g23->addWidget(newname, 1, 0);
    g23->addWidget(newshooting, 1, 1);
    g23->addWidget(newtactics, 1, 2);
    g23->addWidget(newweapon, 1, 3);
    auto* price = dollars(Panel23, newprice, Qt::AlignRight);
    g23->addLayout(price, 1, 4);
    pcol->addWidget(Panel23);

    Panel24 = panel(players, "Panel24");
    keepplace(Panel24);
    auto* g24 = comparegrid(Panel24);
    g24->setVerticalSpacing(7);
    g24->addWidget(heading(Panel24, "Your squad"), 0, 0);
    for (int p = 1; p <= 5; ++p) {
        const QString where = QString("position %1").arg(p);
        pl[p] = elidelabel(Panel24, QString("pl%1").arg(p), 150);
        pl[p]->setAccessibleName("Your player at " + where);
        g24->addWidget(pl[p], p, 0);
        plshooting[p] = numberlabel(Panel24, QString(), "Shooting accuracy, " + where);
        pltactics[p] = numberlabel(Panel24, QString(), "Tactics, " + where);
        plmarker[p] = valuelabel(Panel24, QString(), "Marker, " + where);
        for (auto* l : {plshooting[p], pltactics[p], plmarker[p]}) {
            setcolour(l, style::quiet);
        }
        g24->addWidget(plshooting[p], p, 1);
        g24->addWidget(pltactics[p], p, 2);
        g24->addWidget(plmarker[p], p, 3);
        replace[p] = button(Panel24, QString("replace%1").arg(p), "replace");
        replace[p]->setAccessibleName(
            QString("Replace the player at %1 with the candidate").arg(where));
        replace[p]->setToolTip("The candidate takes over this position for his price, with his "
                               "own marker. The player there leaves the club.");
        connect(replace[p], &QPushButton::clicked, this, [this, p] { replaceClick(p); });
        g24->addWidget(replace[p], p, 4, Qt::AlignRight);
    }
    pcol->addWidget(Panel24);
    lay->addWidget(players);

    // The coach half.
    auto* coaches = panel(this, "coachscouting");
    coachsearch = button(coaches, "coachsearch", "Search for a coach ( $150 )");
    coachsearch->setToolTip("Your scout brings one coach a week, drawn around the one you "
                            "have: sometimes better, sometimes worse.");
    roomy(coachsearch);
    keepplace(coachsearch);
    connect(coachsearch, &QPushButton::clicked, this, &ScoutPage::coachsearchClick);
    auto* ccol = section(coaches, "A new coach", coachsearch,
                         "A better coach trains better, and his training costs more.");

    Panel25 = panel(coaches, "Panel25", true);
    keepplace(Panel25);
    auto* g25 = comparegrid(Panel25);
    g25->addWidget(heading(Panel25, "Candidate"), 0, 0);
    g25->addWidget(righthead(Panel25, "Shooting training"), 0, 1);
    g25->addWidget(righthead(Panel25, "Tactics training"), 0, 2);
    g25->addWidget(righthead(Panel25, "Price"), 0, 4);
    cname = valuelabel(Panel25, "cname", "Candidate coach");
    setfont(cname, 1.0, true);
    cshooting = numberlabel(Panel25, "cshooting", "Candidate's shooting training");
    ctactics = numberlabel(Panel25, "ctactics", "Candidate's tactics training");
    cprice = numberlabel(Panel25, "cprice", "Candidate coach's price");
    g25->addWidget(cname, 1, 0);
    g25->addWidget(cshooting, 1, 1);
    g25->addWidget(ctactics, 1, 2);
    auto* cp = dollars(Panel25, cprice, Qt::AlignRight);
    g25->addLayout(cp, 1, 4);
    ccol->addWidget(Panel25);

    auto* own = new QGridLayout;
    own->setContentsMargins(style::panelmarginx + 1, 0, style::panelmarginx + 1, 0);
    own->setHorizontalSpacing(16);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        own->setColumnMinimumWidth(static_cast<int>(c), columns[c]);
    }
    own->setColumnStretch(static_cast<int>(columns.size()), 1);
    auto* yours = new QHBoxLayout;
    yours->setSpacing(6);
    yours->addWidget(heading(coaches, "Your coach:"));
    owncoach = valuelabel(coaches, QString(), "Your coach");
    yours->addWidget(owncoach, 1);
    own->addLayout(yours, 0, 0);
    owncoachshooting = numberlabel(coaches, QString(), "Your coach's shooting training");
    owncoachtactics = numberlabel(coaches, QString(), "Your coach's tactics training");
    for (auto* l : {owncoach, owncoachshooting, owncoachtactics}) {
        setcolour(l, style::quiet);
    }
    own->addWidget(owncoachshooting, 0, 1);
    own->addWidget(owncoachtactics, 0, 2);
    replaceyourcoach = button(coaches, "replaceyourcoach", "Replace your coach");
    replaceyourcoach->setToolTip("Hire the candidate for his price. Your training prices are "
                                 "drawn anew for him.");
    roomy(replaceyourcoach);
    keepplace(replaceyourcoach);
    connect(replaceyourcoach, &QPushButton::clicked, this, &ScoutPage::replaceyourcoachClick);
    own->addWidget(replaceyourcoach, 0, 3, 1, 2, Qt::AlignRight);
    ccol->addLayout(own);
    lay->addWidget(coaches);
    lay->addStretch(1);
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
        const auto& player = s.player[1][p];
        pl[p]->setText(qs(s.roster[1][p]));
        plshooting[p]->setText(num(player.shooting));
        pltactics[p]->setText(num(player.tactics));
        const bool known = player.marker >= 0 && player.marker <= game::markerkinds;
        plmarker[p]->setText(known ? qs(s.markernames[player.marker]) : QString());
    }

    coachsearch->setVisible(s.coachsearchopen);
    Panel25->setVisible(s.coachcandidate);
    replaceyourcoach->setVisible(s.coachcandidate);
    cname->setText(qs(s.scoutcoachname));
    cshooting->setText(num(s.scoutcoachshooting));
    ctactics->setText(num(s.scoutcoachtactics));
    cprice->setText(num(s.scoutcoachprice));
    owncoach->setText(qs(s.coachname));
    owncoachshooting->setText(num(s.coachshooting));
    owncoachtactics->setText(num(s.coachtactics));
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
