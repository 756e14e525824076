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

void setColumns(QGridLayout* g) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
        g->setColumnMinimumWidth(static_cast<int>(c), columns[c]);
    }
    g->setColumnStretch(static_cast<int>(columns.size()), 1);
}

QGridLayout* compareGrid(QFrame* p) {
    auto* g = panelGrid(p, 16, 8);
    setColumns(g);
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
QFrame* candidateCard(QWidget* parent, const QString& name, const std::vector<Head>& heads,
                      const std::vector<QLabel*>& values, QLabel* price) {
    auto* card = panel(parent, name, true);
    keepPlace(card);
    auto* g = compareGrid(card);
    for (std::size_t c = 0; c < heads.size(); ++c) {
        const Head& h = heads[c];
        if (!h.text.isEmpty()) {
            g->addWidget(h.number ? rightHead(card, h.text) : heading(card, h.text), 0,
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
    auto* col = panelColumn(card, 10);
    auto* top = new QHBoxLayout;
    top->addWidget(title(card, head));
    top->addSpacing(12);
    top->addWidget(note(card, hint), 1);
    top->addWidget(search);
    col->addLayout(top);
    return col;
}

} // namespace

ScoutPage::ScoutPage(MainWindow& window) : Page(window, "TabSheet4") {
    auto* lay = pageColumn(this);
    lay->addWidget(buildPlayerScouting());
    lay->addWidget(buildCoachScouting());
    lay->addStretch(1);
}

// The player half: search, the candidate, and the squad he could replace.
QFrame* ScoutPage::buildPlayerScouting() {
    auto* players = panel(this, "playerscouting");
    playerSearch = button(players, "playersearch",
                          QString("Search for a player ( $%1 )").arg(game::rules::playerSearchFee));
    playerSearch->setToolTip("Your scout brings one player; a new search replaces him. The "
                             "better your squad, the better (and dearer) the players he finds.");
    roomy(playerSearch);
    keepPlace(playerSearch);
    connect(playerSearch, &QPushButton::clicked, this, &ScoutPage::searchPlayer);
    auto* pcol = section(players, "New players", playerSearch,
                         "A candidate you leave is gone after the next match.");

    candidateName = valueLabel(players, "newname", "Candidate player");
    scaleFont(candidateName, 1.0, true);
    candidateShooting = numberLabel(players, "newshooting", "Candidate's shooting accuracy");
    candidateTactics = numberLabel(players, "newtactics", "Candidate's tactics");
    candidateMarker = valueLabel(players, "newweapon", "Candidate's marker");
    candidatePrice = numberLabel(players, "newprice", "Candidate's price");
    playerCandidateWaiting = candidateCard(
        players, "Panel23",
        {{"Candidate", false},
         {"Shooting accuracy", true},
         {"Tactics", true},
         {"Marker", false},
         {"Price", true}},
        {candidateName, candidateShooting, candidateTactics, candidateMarker}, candidatePrice);
    pcol->addWidget(playerCandidateWaiting);
    pcol->addWidget(buildSquad(players));
    return players;
}

// Your five players beside the candidate, each with the button that replaces him.
QFrame* ScoutPage::buildSquad(QFrame* players) {
    squadPanel = panel(players, "Panel24");
    keepPlace(squadPanel);
    auto* sg = compareGrid(squadPanel);
    sg->setVerticalSpacing(7);
    sg->addWidget(heading(squadPanel, "Your squad"), 0, 0);
    // Its numbers have heads of their own: the candidate's card is there only after a search.
    sg->addWidget(rightHead(squadPanel, "Shooting accuracy"), 0, 1);
    sg->addWidget(rightHead(squadPanel, "Tactics"), 0, 2);
    sg->addWidget(heading(squadPanel, "Marker"), 0, 3);
    for (int p = 1; p <= game::positions; ++p) {
        const QString where = QString("position %1").arg(p);
        squadName[p] = elideLabel(squadPanel, QString("pl%1").arg(p), 150);
        squadName[p]->setAccessibleName("Your player at " + where);
        sg->addWidget(squadName[p], p, 0);
        squadShooting[p] = numberLabel(squadPanel, QString(), "Shooting accuracy, " + where);
        squadTactics[p] = numberLabel(squadPanel, QString(), "Tactics, " + where);
        squadMarker[p] = valueLabel(squadPanel, QString(), "Marker, " + where);
        for (auto* l : {squadShooting[p], squadTactics[p], squadMarker[p]}) {
            setForeground(l, style::quiet);
        }
        sg->addWidget(squadShooting[p], p, 1);
        sg->addWidget(squadTactics[p], p, 2);
        sg->addWidget(squadMarker[p], p, 3);
        hireButton[p] = button(squadPanel, QString("replace%1").arg(p), "replace");
        hireButton[p]->setAccessibleName(
            QString("Replace the player at %1 with the candidate").arg(where));
        hireButton[p]->setToolTip("The candidate takes over this position for his price, with "
                                  "his own marker. The player there leaves the club.");
        connect(hireButton[p], &QPushButton::clicked, this, [this, p] { hirePlayer(p); });
        sg->addWidget(hireButton[p], p, 4, Qt::AlignRight);
    }
    return squadPanel;
}

// The coach half.
QFrame* ScoutPage::buildCoachScouting() {
    auto* coaches = panel(this, "coachscouting");
    coachSearch = button(coaches, "coachsearch",
                         QString("Search for a coach ( $%1 )").arg(game::rules::coachSearchFee));
    coachSearch->setToolTip("Your scout brings one coach a week, drawn around the one you "
                            "have: sometimes better, sometimes worse.");
    roomy(coachSearch);
    keepPlace(coachSearch);
    connect(coachSearch, &QPushButton::clicked, this, &ScoutPage::searchCoach);
    auto* ccol = section(coaches, "A new coach", coachSearch,
                         "A better coach trains better, and his training costs more.");

    coachName = valueLabel(coaches, "cname", "Candidate coach");
    scaleFont(coachName, 1.0, true);
    coachShooting = numberLabel(coaches, "cshooting", "Candidate's shooting training");
    coachTactics = numberLabel(coaches, "ctactics", "Candidate's tactics training");
    coachPrice = numberLabel(coaches, "cprice", "Candidate coach's price");
    coachCandidateWaiting = candidateCard(coaches, "Panel25",
                                          {{"Candidate", false},
                                           {"Shooting training", true},
                                           {"Tactics training", true},
                                           {QString(), false},
                                           {"Price", true}},
                                          {coachName, coachShooting, coachTactics}, coachPrice);
    ccol->addWidget(coachCandidateWaiting);
    ccol->addLayout(buildOwnCoach(coaches));
    return coaches;
}

// Your coach's row under the candidate's, in the same columns, and the button that swaps them.
QGridLayout* ScoutPage::buildOwnCoach(QFrame* coaches) {
    auto* own = new QGridLayout;
    own->setContentsMargins(style::panelMarginX + 1, 0, style::panelMarginX + 1, 0);
    own->setHorizontalSpacing(16);
    setColumns(own);
    auto* yours = new QHBoxLayout;
    yours->setSpacing(6);
    // The value below says "Your coach" itself.
    auto* yourCoach = joiner(coaches, "Your coach:");
    scaleFont(yourCoach, 1.0, true);
    yours->addWidget(yourCoach);
    ownCoach = valueLabel(coaches, QString(), "Your coach");
    yours->addWidget(ownCoach, 1);
    // The numbers' heads, as over the candidate's, who is there only after a search.
    own->addWidget(rightHead(coaches, "Shooting training"), 0, 1);
    own->addWidget(rightHead(coaches, "Tactics training"), 0, 2);
    own->addLayout(yours, 1, 0);
    ownCoachShooting = numberLabel(coaches, QString(), "Your coach's shooting training");
    ownCoachTactics = numberLabel(coaches, QString(), "Your coach's tactics training");
    for (auto* l : {ownCoach, ownCoachShooting, ownCoachTactics}) {
        setForeground(l, style::quiet);
    }
    own->addWidget(ownCoachShooting, 1, 1);
    own->addWidget(ownCoachTactics, 1, 2);
    hireCoachButton = button(coaches, "replaceyourcoach", "Replace your coach");
    hireCoachButton->setToolTip("Hire the candidate for his price. Your training prices are "
                                "drawn anew for him.");
    roomy(hireCoachButton);
    keepPlace(hireCoachButton);
    connect(hireCoachButton, &QPushButton::clicked, this, &ScoutPage::hireCoach);
    own->addWidget(hireCoachButton, 1, 3, 1, 2, Qt::AlignRight);
    return own;
}

void ScoutPage::paint() {
    const auto& s = state();
    playerSearch->setVisible(game().playerSearchOpen());
    playerCandidateWaiting->setVisible(game().playerOnOffer());
    squadPanel->setVisible(game().playerOnOffer());
    setTextAndTellReaders(candidateName, toQString(s.candidatePlayerName));
    setTextAndTellReaders(candidateShooting, num(s.candidatePlayer.shooting));
    setTextAndTellReaders(candidateTactics, num(s.candidatePlayer.tactics));
    setTextAndTellReaders(candidateMarker, toQString(game().markerName(s.candidatePlayer.marker)));
    setTextAndTellReaders(candidatePrice, num(s.candidatePlayerPrice));
    for (int p = 1; p <= game::positions; ++p) {
        setTextAndTellReaders(squadName[p], toQString(s.roster[1][p]));
        setTextAndTellReaders(squadMarker[p], toQString(game().markerName(s.player[1][p].marker)));
    }

    coachSearch->setVisible(game().coachSearchOpen());
    coachCandidateWaiting->setVisible(game().coachOnOffer());
    hireCoachButton->setVisible(game().coachOnOffer());
    setTextAndTellReaders(coachName, toQString(s.candidateCoachName));
    setTextAndTellReaders(coachShooting, num(s.candidateCoachShooting));
    setTextAndTellReaders(coachTactics, num(s.candidateCoachTactics));
    setTextAndTellReaders(coachPrice, num(s.candidateCoachPrice));
    setTextAndTellReaders(ownCoach, toQString(s.coachName));
    setTextAndTellReaders(ownCoachShooting, num(s.coachShooting));
    setTextAndTellReaders(ownCoachTactics, num(s.coachTactics));
}

void ScoutPage::refreshed() {
    const auto& s = state();
    for (int p = 1; p <= game::positions; ++p) {
        setTextAndTellReaders(squadShooting[p], num(s.player[1][p].shooting));
        setTextAndTellReaders(squadTactics[p], num(s.player[1][p].tactics));
    }
}

void ScoutPage::searchPlayer() {
    const game::ActionReport done = game().searchPlayer();
    form.afterAction(done, "The scout found " + toQString(state().candidatePlayerName),
                     "The search");
}

void ScoutPage::hirePlayer(int p) {
    // A hire refreshes: new prices everywhere, and the position's deal is over. Too little
    // cash changes nothing, so nothing is redrawn either.
    const QString name = toQString(state().candidatePlayerName);
    const game::ActionReport done = game().hirePlayer(p);
    form.afterAction(done, QString("%1 is hired for position %2").arg(name).arg(p) + cashLeft(),
                     "Hiring " + name);
}

void ScoutPage::searchCoach() {
    const game::ActionReport done = game().searchCoach();
    form.afterAction(done, "The scout found the coach " + toQString(state().candidateCoachName),
                     "The search");
}

void ScoutPage::hireCoach() {
    const QString name = toQString(state().candidateCoachName);
    const game::ActionReport done = game().hireCoach();
    form.afterAction(done, name + " is your coach now" + cashLeft(), "Hiring " + name);
}

} // namespace ui
