#include "scout.h"

#include "mainwindow.h"
#include "style.h"
#include "widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

namespace ui {

namespace {

// The candidate's row and the rows he is compared with share their column widths, so the
// numbers stand one above the other.
constexpr std::array<int, 5> columns{200, 130, 120, 140, 110};

void setcolumns(QGridLayout* g) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
        g->setColumnMinimumWidth(static_cast<int>(c), columns[c]);
    }
    g->setColumnStretch(static_cast<int>(columns.size()), 1);
}

QGridLayout* comparegrid(QFrame* p) {
    auto* g = panelgrid(p, 16, 8);
    setcolumns(g);
    return g;
}

// The heads of a candidate's columns, in order; an empty one leaves its column free. Names
// read from the left, numbers from the right.
struct Head {
    QString text;
    bool number;
};

// The white card of the scout's find: the heads, and under them his values in the same
// columns, the price last, after its "$".
QFrame* candidatecard(QWidget* parent, const QString& name, const std::vector<Head>& heads,
                      const std::vector<QLabel*>& values, QLabel* price) {
    auto* card = panel(parent, name, true);
    keepplace(card);
    auto* g = comparegrid(card);
    for (std::size_t c = 0; c < heads.size(); ++c) {
        const Head& h = heads[c];
        if (!h.text.isEmpty()) {
            g->addWidget(h.number ? righthead(card, h.text) : heading(card, h.text), 0,
                         static_cast<int>(c));
        }
    }
    for (std::size_t c = 0; c < values.size(); ++c) {
        if (values[c]) {
            values[c]->setParent(card);
            g->addWidget(values[c], 1, static_cast<int>(c));
        }
    }
    price->setParent(card);
    g->addLayout(dollars(card, price, Qt::AlignRight), 1, static_cast<int>(heads.size()) - 1);
    return card;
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
    playersearch = button(players, "playersearch",
                          QString("Search for a player ( $%1 )").arg(game::rules::playersearchfee));
    playersearch->setToolTip("Your scout brings one player; a new search replaces him. The "
                             "better your squad, the better (and dearer) the players he finds.");
    roomy(playersearch);
    keepplace(playersearch);
    connect(playersearch, &QPushButton::clicked, this, &ScoutPage::playersearchClick);
    auto* pcol = section(players, "New players", playersearch,
                         "A candidate you leave is gone after the next match.");

    candidatename = valuelabel(players, "newname", "Candidate player");
    setfont(candidatename, 1.0, true);
    candidateshooting = numberlabel(players, "newshooting", "Candidate's shooting accuracy");
    candidatetactics = numberlabel(players, "newtactics", "Candidate's tactics");
    candidatemarker = valuelabel(players, "newweapon", "Candidate's marker");
    candidateprice = numberlabel(players, "newprice", "Candidate's price");
    playercandidate = candidatecard(
        players, "Panel23",
        {{"Candidate", false},
         {"Shooting accuracy", true},
         {"Tactics", true},
         {"Marker", false},
         {"Price", true}},
        {candidatename, candidateshooting, candidatetactics, candidatemarker}, candidateprice);
    pcol->addWidget(playercandidate);

    squadpanel = panel(players, "Panel24");
    keepplace(squadpanel);
    auto* sg = comparegrid(squadpanel);
    sg->setVerticalSpacing(7);
    sg->addWidget(heading(squadpanel, "Your squad"), 0, 0);
    for (int p = 1; p <= game::positions; ++p) {
        const QString where = QString("position %1").arg(p);
        squadname[p] = elidelabel(squadpanel, QString("pl%1").arg(p), 150);
        squadname[p]->setAccessibleName("Your player at " + where);
        sg->addWidget(squadname[p], p, 0);
        squadshooting[p] = numberlabel(squadpanel, QString(), "Shooting accuracy, " + where);
        squadtactics[p] = numberlabel(squadpanel, QString(), "Tactics, " + where);
        squadmarker[p] = valuelabel(squadpanel, QString(), "Marker, " + where);
        for (auto* l : {squadshooting[p], squadtactics[p], squadmarker[p]}) {
            setcolour(l, style::quiet);
        }
        sg->addWidget(squadshooting[p], p, 1);
        sg->addWidget(squadtactics[p], p, 2);
        sg->addWidget(squadmarker[p], p, 3);
        hirebutton[p] = button(squadpanel, QString("replace%1").arg(p), "replace");
        hirebutton[p]->setAccessibleName(
            QString("Replace the player at %1 with the candidate").arg(where));
        hirebutton[p]->setToolTip("The candidate takes over this position for his price, with "
                                  "his own marker. The player there leaves the club.");
        connect(hirebutton[p], &QPushButton::clicked, this, [this, p] { hireplayerClick(p); });
        sg->addWidget(hirebutton[p], p, 4, Qt::AlignRight);
    }
    pcol->addWidget(squadpanel);
    lay->addWidget(players);

    // The coach half.
    auto* coaches = panel(this, "coachscouting");
    coachsearch = button(coaches, "coachsearch",
                         QString("Search for a coach ( $%1 )").arg(game::rules::coachsearchfee));
    coachsearch->setToolTip("Your scout brings one coach a week, drawn around the one you "
                            "have: sometimes better, sometimes worse.");
    roomy(coachsearch);
    keepplace(coachsearch);
    connect(coachsearch, &QPushButton::clicked, this, &ScoutPage::coachsearchClick);
    auto* ccol = section(coaches, "A new coach", coachsearch,
                         "A better coach trains better, and his training costs more.");

    coachname = valuelabel(coaches, "cname", "Candidate coach");
    setfont(coachname, 1.0, true);
    coachshooting = numberlabel(coaches, "cshooting", "Candidate's shooting training");
    coachtactics = numberlabel(coaches, "ctactics", "Candidate's tactics training");
    coachprice = numberlabel(coaches, "cprice", "Candidate coach's price");
    coachcandidate = candidatecard(coaches, "Panel25",
                                   {{"Candidate", false},
                                    {"Shooting training", true},
                                    {"Tactics training", true},
                                    {QString(), false},
                                    {"Price", true}},
                                   {coachname, coachshooting, coachtactics}, coachprice);
    ccol->addWidget(coachcandidate);

    auto* own = new QGridLayout;
    own->setContentsMargins(style::panelmarginx + 1, 0, style::panelmarginx + 1, 0);
    own->setHorizontalSpacing(16);
    setcolumns(own);
    auto* yours = new QHBoxLayout;
    yours->setSpacing(6);
    // The value below says "Your coach" itself.
    auto* yourcoach = joiner(coaches, "Your coach:");
    setfont(yourcoach, 1.0, true);
    yours->addWidget(yourcoach);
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
    hirecoachbutton = button(coaches, "replaceyourcoach", "Replace your coach");
    hirecoachbutton->setToolTip("Hire the candidate for his price. Your training prices are "
                                "drawn anew for him.");
    roomy(hirecoachbutton);
    keepplace(hirecoachbutton);
    connect(hirecoachbutton, &QPushButton::clicked, this, &ScoutPage::hirecoachClick);
    own->addWidget(hirecoachbutton, 0, 3, 1, 2, Qt::AlignRight);
    ccol->addLayout(own);
    lay->addWidget(coaches);
    lay->addStretch(1);
}

void ScoutPage::paint() {
    const auto& s = state();
    playersearch->setVisible(game().playersearchopen());
    playercandidate->setVisible(game().playeronoffer());
    squadpanel->setVisible(game().playeronoffer());
    settext(candidatename, qs(s.scoutname));
    settext(candidateshooting, num(s.scout[1]));
    settext(candidatetactics, num(s.scout[2]));
    settext(candidatemarker, qs(game().markername(s.scout[5])));
    settext(candidateprice, num(s.scoutprice));
    for (int p = 1; p <= game::positions; ++p) {
        settext(squadname[p], qs(s.roster[1][p]));
        settext(squadmarker[p], qs(game().markername(s.player[1][p].marker)));
    }

    coachsearch->setVisible(game().coachsearchopen());
    coachcandidate->setVisible(game().coachonoffer());
    hirecoachbutton->setVisible(game().coachonoffer());
    settext(coachname, qs(s.scoutcoachname));
    settext(coachshooting, num(s.scoutcoachshooting));
    settext(coachtactics, num(s.scoutcoachtactics));
    settext(coachprice, num(s.scoutcoachprice));
    settext(owncoach, qs(s.coachname));
    settext(owncoachshooting, num(s.coachshooting));
    settext(owncoachtactics, num(s.coachtactics));
}

void ScoutPage::refreshed() {
    const auto& s = state();
    for (int p = 1; p <= game::positions; ++p) {
        settext(squadshooting[p], num(s.player[1][p].shooting));
        settext(squadtactics[p], num(s.player[1][p].tactics));
    }
}

void ScoutPage::playersearchClick() {
    if (game().searchplayer()) {
        form.paint();
    }
}

void ScoutPage::hireplayerClick(int p) {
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

void ScoutPage::hirecoachClick() {
    if (game().hirecoach()) {
        form.refreshscreen();
    }
}

} // namespace ui
