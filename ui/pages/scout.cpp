#include "scout.h"

#include "style.h"
#include "translation.h"
#include "widgets.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

using namespace Qt::StringLiterals;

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

QString translated(const char* text) {
    return QCoreApplication::translate("ui::ScoutPage", text);
}

// The heads of a candidate's columns, in order, in English marked for translation; a null
// one leaves its column free. Names read from the left, numbers from the right.
struct Head {
    const char* text;
    bool number;
};

// The white card of the scout's find: the heads, and under them his values in the same
// columns, the price last, after its "$".
QFrame* candidateCard(QWidget* parent, const QString& name, const std::vector<Head>& heads,
                      const std::vector<QLabel*>& values, QLabel* price) {
    auto* card = panel(parent, name, true);
    retainSizeWhenHidden(card);
    auto* g = compareGrid(card);
    for (std::size_t c = 0; c < heads.size(); ++c) {
        const Head& h = heads[c];
        if (h.text != nullptr) {
            auto* head = h.number ? rightHead(card, {}) : heading(card, {});
            translateTexts(head, [head, text = h.text] { head->setText(translated(text)); });
            g->addWidget(head, 0, static_cast<int>(c));
        }
    }
    for (std::size_t c = 0; c < values.size(); ++c) {
        if (values[c]) {
            values[c]->setParent(card);
            g->addWidget(values[c], 1, static_cast<int>(c));
        }
    }
    price->setParent(card);
    g->addLayout(moneyRow(card, price, Qt::AlignRight), 1, static_cast<int>(heads.size()) - 1);
    return card;
}

// A section of the page: a title on the left, its search button on the right; `head` and
// `hint` in English, marked for translation.
QVBoxLayout* section(QFrame* card, const char* head, QPushButton* search, const char* hint) {
    auto* col = panelColumn(card, 10);
    auto* top = new QHBoxLayout;
    auto* headLabel = title(card, {});
    auto* hintLabel = note(card, {});
    translateTexts(card, [headLabel, hintLabel, head, hint] {
        headLabel->setText(translated(head));
        hintLabel->setText(translated(hint));
    });
    top->addWidget(headLabel);
    top->addSpacing(12);
    top->addWidget(hintLabel, 1);
    top->addWidget(search);
    col->addLayout(top);
    return col;
}

} // namespace

ScoutPage::ScoutPage(game::Game& rules, PageHost& pageHost, QWidget* window)
    : Page(rules, pageHost, window, u"TabSheet4"_s) {
    auto* lay = pageColumn(this);
    lay->addWidget(buildPlayerScouting());
    lay->addWidget(buildCoachScouting());
    lay->addStretch(1);
}

// The player half: search, the candidate, and the squad he could replace.
QFrame* ScoutPage::buildPlayerScouting() {
    auto* players = panel(this, u"playerscouting"_s);
    playerSearch = button(players, u"playersearch"_s, {});
    translateTexts(playerSearch, [this] {
        //: %1 is the scout's fee in dollars
        playerSearch->setText(
            tr("Search for a player ( $%1 )").arg(numberText(game::rules::playerSearchFee)));
        playerSearch->setAccessibleName(playerSearch->text());
        playerSearch->setToolTip(tr("Your scout brings one player; a new search replaces him. "
                                    "The better your squad, the better (and dearer) the players "
                                    "he finds."));
        widenForCaption(playerSearch);
    });
    retainSizeWhenHidden(playerSearch);
    connect(playerSearch, &QPushButton::clicked, this, &ScoutPage::searchPlayer);
    auto* pcol = section(players, QT_TR_NOOP("New players"), playerSearch,
                         QT_TR_NOOP("A candidate you leave is gone after the next match."));

    candidateName = valueLabel(players, u"newname"_s, {});
    scaleFont(candidateName, 1.0, true);
    candidateShooting = numberLabel(players, u"newshooting"_s, {});
    candidateTactics = numberLabel(players, u"newtactics"_s, {});
    candidateMarker = valueLabel(players, u"newweapon"_s, {});
    candidatePrice = numberLabel(players, u"newprice"_s, {});
    translateTexts(players, [this] {
        candidateName->setAccessibleName(tr("Candidate player"));
        candidateShooting->setAccessibleName(tr("Candidate's shooting accuracy"));
        candidateTactics->setAccessibleName(tr("Candidate's tactics"));
        candidateMarker->setAccessibleName(tr("Candidate's marker"));
        candidatePrice->setAccessibleName(tr("Candidate's price"));
    });
    playerCandidateWaiting = candidateCard(
        players, u"Panel23"_s,
        {{QT_TR_NOOP("Candidate"), false},
         {QT_TR_NOOP("Shooting accuracy"), true},
         {QT_TR_NOOP("Tactics"), true},
         {QT_TR_NOOP("Marker"), false},
         {QT_TR_NOOP("Price"), true}},
        {candidateName, candidateShooting, candidateTactics, candidateMarker}, candidatePrice);
    pcol->addWidget(playerCandidateWaiting);
    pcol->addWidget(buildSquad(players));
    return players;
}

// Your five players beside the candidate, each with the button that replaces him.
QFrame* ScoutPage::buildSquad(QFrame* players) {
    squadPanel = panel(players, u"Panel24"_s);
    retainSizeWhenHidden(squadPanel);
    auto* sg = compareGrid(squadPanel);
    sg->setVerticalSpacing(7);
    // Its numbers have heads of their own: the candidate's card is there only after a search.
    const std::array<QLabel*, 4> heads{heading(squadPanel, {}), rightHead(squadPanel, {}),
                                       rightHead(squadPanel, {}), heading(squadPanel, {})};
    for (std::size_t c = 0; c < heads.size(); ++c) {
        sg->addWidget(heads[c], 0, static_cast<int>(c));
    }
    translateTexts(squadPanel, [heads] {
        heads[0]->setText(tr("Your squad"));
        heads[1]->setText(tr("Shooting accuracy"));
        heads[2]->setText(tr("Tactics"));
        heads[3]->setText(tr("Marker"));
    });
    for (int p = 1; p <= game::positions; ++p) {
        squadName[p] = elideLabel(squadPanel, QString(u"pl%1"_s).arg(p), 150);
        sg->addWidget(squadName[p], p, 0);
        squadShooting[p] = numberLabel(squadPanel, QString(), {});
        squadTactics[p] = numberLabel(squadPanel, QString(), {});
        squadMarker[p] = valueLabel(squadPanel, QString(), {});
        for (auto* l : {squadShooting[p], squadTactics[p], squadMarker[p]}) {
            setForeground(l, style::quiet);
        }
        sg->addWidget(squadShooting[p], p, 1);
        sg->addWidget(squadTactics[p], p, 2);
        sg->addWidget(squadMarker[p], p, 3);
        hireButton[p] = button(squadPanel, QString(u"replace%1"_s).arg(p), {});
        translateTexts(hireButton[p], [this, p] { squadTexts(p); });
        connect(hireButton[p], &QPushButton::clicked, this, [this, p] { hirePlayer(p); });
        sg->addWidget(hireButton[p], p, 4, Qt::AlignRight);
    }
    return squadPanel;
}

// Position p's row: what a screen reader hears for its values, and its button.
void ScoutPage::squadTexts(int p) {
    //: What a screen reader hears for the values of position %1
    squadName[p]->setAccessibleName(tr("Your player at position %1").arg(p));
    squadShooting[p]->setAccessibleName(tr("Shooting accuracy, position %1").arg(p));
    squadTactics[p]->setAccessibleName(tr("Tactics, position %1").arg(p));
    squadMarker[p]->setAccessibleName(tr("Marker, position %1").arg(p));
    //: The button that hires the candidate for this position
    hireButton[p]->setText(tr("replace"));
    hireButton[p]->setToolTip(tr("The candidate takes over this position for his price, with his "
                                 "own marker. The player there leaves the club."));
}

// The coach half.
QFrame* ScoutPage::buildCoachScouting() {
    auto* coaches = panel(this, u"coachscouting"_s);
    coachSearch = button(coaches, u"coachsearch"_s, {});
    translateTexts(coachSearch, [this] {
        //: %1 is the scout's fee in dollars
        coachSearch->setText(
            tr("Search for a coach ( $%1 )").arg(numberText(game::rules::coachSearchFee)));
        coachSearch->setAccessibleName(coachSearch->text());
        coachSearch->setToolTip(tr("Your scout brings one coach a week, drawn around the one you "
                                   "have: sometimes better, sometimes worse."));
        widenForCaption(coachSearch);
    });
    retainSizeWhenHidden(coachSearch);
    connect(coachSearch, &QPushButton::clicked, this, &ScoutPage::searchCoach);
    auto* ccol = section(coaches, QT_TR_NOOP("A new coach"), coachSearch,
                         QT_TR_NOOP("A better coach trains better, and his training costs more."));

    coachName = valueLabel(coaches, u"cname"_s, {});
    scaleFont(coachName, 1.0, true);
    coachShooting = numberLabel(coaches, u"cshooting"_s, {});
    coachTactics = numberLabel(coaches, u"ctactics"_s, {});
    coachPrice = numberLabel(coaches, u"cprice"_s, {});
    translateTexts(coaches, [this] {
        coachName->setAccessibleName(tr("Candidate coach"));
        coachShooting->setAccessibleName(tr("Candidate's shooting training"));
        coachTactics->setAccessibleName(tr("Candidate's tactics training"));
        coachPrice->setAccessibleName(tr("Candidate coach's price"));
    });
    coachCandidateWaiting = candidateCard(coaches, u"Panel25"_s,
                                          {{QT_TR_NOOP("Candidate"), false},
                                           {QT_TR_NOOP("Shooting training"), true},
                                           {QT_TR_NOOP("Tactics training"), true},
                                           {nullptr, false},
                                           {QT_TR_NOOP("Price"), true}},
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
    auto* yourCoach = unspokenLabel(coaches, {});
    scaleFont(yourCoach, 1.0, true);
    yours->addWidget(yourCoach);
    ownCoach = valueLabel(coaches, QString(), {});
    yours->addWidget(ownCoach, 1);
    // The numbers' heads, as over the candidate's, who is there only after a search.
    auto* shootingHead = rightHead(coaches, {});
    auto* tacticsHead = rightHead(coaches, {});
    own->addWidget(shootingHead, 0, 1);
    own->addWidget(tacticsHead, 0, 2);
    own->addLayout(yours, 1, 0);
    ownCoachShooting = numberLabel(coaches, QString(), {});
    ownCoachTactics = numberLabel(coaches, QString(), {});
    for (auto* l : {ownCoach, ownCoachShooting, ownCoachTactics}) {
        setForeground(l, style::quiet);
    }
    own->addWidget(ownCoachShooting, 1, 1);
    own->addWidget(ownCoachTactics, 1, 2);
    hireCoachButton = button(coaches, u"replaceyourcoach"_s, {});
    translateTexts(hireCoachButton, [this, yourCoach, shootingHead, tacticsHead] {
        yourCoach->setText(tr("Your coach:"));
        ownCoach->setAccessibleName(tr("Your coach"));
        shootingHead->setText(tr("Shooting training"));
        tacticsHead->setText(tr("Tactics training"));
        ownCoachShooting->setAccessibleName(tr("Your coach's shooting training"));
        ownCoachTactics->setAccessibleName(tr("Your coach's tactics training"));
        hireCoachButton->setText(tr("Replace your coach"));
        hireCoachButton->setToolTip(tr("Hire the candidate for his price. Your training prices "
                                       "are drawn anew for him."));
        widenForCaption(hireCoachButton);
    });
    retainSizeWhenHidden(hireCoachButton);
    connect(hireCoachButton, &QPushButton::clicked, this, &ScoutPage::hireCoach);
    own->addWidget(hireCoachButton, 1, 3, 1, 2, Qt::AlignRight);
    return own;
}

void ScoutPage::paint() {
    const auto& s = state();
    playerSearch->setVisible(game().playerSearchOpen());
    playerCandidateWaiting->setVisible(game().playerOnOffer());
    squadPanel->setVisible(game().playerOnOffer());
    setTextAndTellReaders(candidateName, nameText(s.candidatePlayerName));
    setTextAndTellReaders(candidateShooting, numberText(s.candidatePlayer.shooting));
    setTextAndTellReaders(candidateTactics, numberText(s.candidatePlayer.tactics));
    setTextAndTellReaders(candidateMarker, nameText(game().markerName(s.candidatePlayer.marker)));
    setTextAndTellReaders(candidatePrice, numberText(s.candidatePlayerPrice));
    for (int p = 1; p <= game::positions; ++p) {
        setTextAndTellReaders(squadName[p], nameText(s.roster[1][p]));
        setTextAndTellReaders(squadMarker[p], nameText(game().markerName(s.player[1][p].marker)));
        //: %1 is your player, %2 the candidate, %3 the candidate's price ("$500")
        nameForReaders(hireButton[p],
                       tr("Replace %1 with %2 for %3")
                           .arg(nameText(s.roster[1][p]), nameText(s.candidatePlayerName),
                                money(s.candidatePlayerPrice)));
    }

    coachSearch->setVisible(game().coachSearchOpen());
    coachCandidateWaiting->setVisible(game().coachOnOffer());
    hireCoachButton->setVisible(game().coachOnOffer());
    setTextAndTellReaders(coachName, nameText(s.candidateCoachName));
    setTextAndTellReaders(coachShooting, numberText(s.candidateCoachShooting));
    setTextAndTellReaders(coachTactics, numberText(s.candidateCoachTactics));
    setTextAndTellReaders(coachPrice, numberText(s.candidateCoachPrice));
    //: %1 is the candidate coach, %2 his price ("$500")
    nameForReaders(hireCoachButton,
                   tr("Replace your coach with %1 for %2")
                       .arg(nameText(s.candidateCoachName), money(s.candidateCoachPrice)));
    setTextAndTellReaders(ownCoach, nameText(s.coachName));
    setTextAndTellReaders(ownCoachShooting, numberText(s.coachShooting));
    setTextAndTellReaders(ownCoachTactics, numberText(s.coachTactics));
}

void ScoutPage::refreshed() {
    const auto& s = state();
    for (int p = 1; p <= game::positions; ++p) {
        setTextAndTellReaders(squadShooting[p], numberText(s.player[1][p].shooting));
        setTextAndTellReaders(squadTactics[p], numberText(s.player[1][p].tactics));
    }
}

void ScoutPage::searchPlayer() {
    const game::ActionReport done = game().searchPlayer();
    //: %1 is the player the scout found
    emit acted(done, tr("The scout found %1").arg(nameText(state().candidatePlayerName)),
               //: What costs too much, in "%1 costs $100; you have $80"
               tr("The search"));
}

void ScoutPage::hirePlayer(int p) {
    // A hire refreshes: new prices everywhere, and the position's deal is over. Too little
    // cash changes nothing, so nothing is redrawn either.
    const QString name = nameText(state().candidatePlayerName);
    const game::ActionReport done = game().hirePlayer(p);
    //: %1 is the player, %2 his position, %3 the cash left ("$1500")
    emit acted(
        done,
        tr("%1 is hired for position %2; cash %3").arg(name, numberText(p), money(state().cash)),
        //: What costs too much, in "%1 costs $500; you have $80"; %1 is the player
        tr("Hiring %1").arg(name));
}

void ScoutPage::searchCoach() {
    const game::ActionReport done = game().searchCoach();
    //: %1 is the coach the scout found
    emit acted(done, tr("The scout found the coach %1").arg(nameText(state().candidateCoachName)),
               tr("The search"));
}

void ScoutPage::hireCoach() {
    const QString name = nameText(state().candidateCoachName);
    const game::ActionReport done = game().hireCoach();
    //: %1 is the coach, %2 the cash left ("$1500")
    emit acted(done, tr("%1 is your coach now; cash %2").arg(name, money(state().cash)),
               tr("Hiring %1").arg(name));
}

} // namespace ui
