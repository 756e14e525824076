#include "scoreboard.h"

#include "style.h"
#include "translation.h"
#include "widgets.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// The board: the pairing on top, the scores under it, the squads under the scores. Each
// side keeps the horizontal place the page gives it, so the board is placed by hand: each
// side as wide as the default look has it, or as its squad needs in a larger font.
constexpr int leastSideWidth = 248;
constexpr int leastSquadHeight = 232;
constexpr int sideGap = 6; // between the two sides
constexpr int namesHeight = 50;
constexpr int scoreTop = namesHeight + 8;
constexpr int scoreHeight = 100;
constexpr int squadTop = scoreTop + scoreHeight + 10;

// A dark scoreboard panel.
QFrame* boardPanel(QWidget* parent, const QString& name) {
    auto* f = panel(parent, name);
    setFill(f, style::board);
    setForeground(f, style::boardText);
    return f;
}

using Row = std::array<QLabel*, game::positions + 1>;

// What a reader hears for the own side's or the opponent's squad.
void nameSquad(bool own, const Row& who, const Row& state) {
    for (int p = 1; p <= game::positions; ++p) {
        const QString position = numberText(p);
        who[p]->setAccessibleName(
            own ? QCoreApplication::translate("ui::Scoreboard", "Your player, position %1")
                      .arg(position)
                : QCoreApplication::translate("ui::Scoreboard", "Opponent's player, position %1")
                      .arg(position));
        state[p]->setAccessibleName(
            own ? QCoreApplication::translate("ui::Scoreboard", "Your player %1 in the match")
                      .arg(position)
                : QCoreApplication::translate("ui::Scoreboard", "Opponent's player %1 in the match")
                      .arg(position));
    }
}

// A squad list: five names, each with the player's state in the match beside it.
QFrame* squad(QWidget* parent, const QString& name, const QString& players, const QString& statuses,
              bool own, Row& who, Row& state) {
    auto* f = panel(parent, name);
    auto* g = panelGrid(f, 8, 0);
    for (int p = 1; p <= game::positions; ++p) {
        // The position number is for the eye: the name is heard with its position already.
        auto* number = unspokenLabel(f, numberText(p), true);
        number->setMinimumWidth(number->fontMetrics().horizontalAdvance(QString(u"5"_s)));
        g->addWidget(number, p - 1, 0);
        who[p] = elideLabel(f, QString(u"%1%2"_s).arg(players).arg(p), 60);
        roomForPlayerNames(who[p]);
        state[p] = valueLabel(f, QString(u"%1%2"_s).arg(statuses).arg(p), {});
        state[p]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        scaleFont(state[p], 1.0, true, true);
        g->addWidget(who[p], p - 1, 1);
        g->addWidget(state[p], p - 1, 2);
        g->setRowStretch(p - 1, 1);
    }
    g->setColumnStretch(1, 1);
    translateTexts(f, [own, who, state] { nameSquad(own, who, state); });
    return f;
}

QFrame* scorePanel(QWidget* parent, const QString& name, const QString& labelName, QLabel*& score) {
    auto* f = boardPanel(parent, name);
    auto* l = new QHBoxLayout(f);
    l->setContentsMargins(6, 2, 6, 2);
    score = valueLabel(f, labelName, {});
    scaleFont(score, 3.6, true);
    setForeground(score, style::boardLit);
    score->setAlignment(Qt::AlignCenter);
    l->addWidget(score);
    return f;
}

QString carrierText() {
    //: A player's state on the match board: he carries the other side's flag
    return QCoreApplication::translate("ui::Scoreboard", "got the flag");
}

void showStatus(QLabel* l, bool carrier, bool tagged) {
    setTextAndTellReaders(l, carrier  ? carrierText()
                             : tagged ? QCoreApplication::translate("ui::Scoreboard", "tagged")
                                      : QString());
    setForeground(l, carrier ? style::carrier : style::tagged);
}

} // namespace

Scoreboard::Scoreboard(QWidget* page) : QWidget(page) {
    setObjectName("board");
    ownScorePanel = scorePanel(this, u"Panel40"_s, u"yscore"_s, ownScoreLabel);
    oppScorePanel = scorePanel(this, u"Panel41"_s, u"oscore"_s, oppScoreLabel);
    translateTexts(this, [this] {
        ownScoreLabel->setAccessibleName(tr("Your score"));
        oppScoreLabel->setAccessibleName(tr("Opponent's score"));
    });
    ownSquad = squad(this, u"Panel18"_s, u"yourplayer"_s, u"ystatus"_s, true, ownNames, ownStates);
    oppSquad = squad(this, u"Panel19"_s, u"opponent"_s, u"ostatus"_s, false, oppNames, oppStates);
    buildPairing();
    buildKickoff();
    fitBoard();
}

void Scoreboard::fitBoard() {
    sideWidth = leastSideWidth;
    squadHeight = leastSquadHeight;
    for (const QFrame* f : {ownSquad, oppSquad}) {
        sideWidth = std::max(sideWidth, f->minimumSizeHint().width());
        squadHeight = std::max(squadHeight, f->minimumSizeHint().height());
    }
    setFixedSize(2 * sideWidth + sideGap, squadTop + squadHeight);
    pairingBar->setGeometry(0, 0, width(), namesHeight);
    kickoff->setGeometry(0, scoreTop, width(), scoreHeight);
    placeSides(homeOnLeft);
}

void Scoreboard::buildPairing() {
    // The pairing bar on top of the board: the home team, "vs", the away team.
    auto* pairing = boardPanel(this, u"Panel38"_s);
    pairingBar = pairing;
    auto* pl = new QGridLayout(pairing);
    pl->setContentsMargins(12, 4, 12, 4);
    pl->setHorizontalSpacing(8);
    homeTeamLabel = elideLabel(pairing, u"hometeam"_s, 100);
    awayTeamLabel = elideLabel(pairing, u"awayteam"_s, 100);
    for (auto* l : {homeTeamLabel, awayTeamLabel}) {
        scaleFont(l, 1.3, true);
        setForeground(l, style::boardText);
        l->setAlignment(Qt::AlignCenter);
    }
    pl->addWidget(homeTeamLabel, 0, 0);
    // The two names are heard as "Home team" and "Away team": the "vs" between them is for
    // the eye only.
    auto* versus = unspokenLabel(pairing, {});
    translateTexts(pairing, [this, versus] {
        homeTeamLabel->setAccessibleName(tr("Home team"));
        awayTeamLabel->setAccessibleName(tr("Away team"));
        //: Between the home team's and the away team's names on the board
        versus->setText(tr("vs"));
    });
    scaleFont(versus, 1.1, true, true);
    setForeground(versus, style::boardLit);
    pl->addWidget(versus, 0, 1, Qt::AlignCenter);
    pl->addWidget(awayTeamLabel, 0, 2);
    pl->setColumnStretch(0, 1);
    pl->setColumnStretch(2, 1);
}

void Scoreboard::buildKickoff() {
    // Before the kick-off the score row of the board is unlit.
    kickoff = boardPanel(this, u"kickoff"_s);
    auto* kl = new QVBoxLayout(kickoff);
    auto* waiting = caption(kickoff, {});
    translateTexts(waiting,
                   [waiting] { waiting->setText(tr("The teams are waiting for the whistle")); });
    scaleFont(waiting, 1.2, false, true);
    setForeground(waiting, style::boardDim);
    waiting->setAlignment(Qt::AlignCenter);
    kl->addWidget(waiting);
}

QWidget* Scoreboard::buildClockFace(QWidget* page) {
    auto* clockFace = boardPanel(page, u"clockface"_s);
    clockFace->setFixedHeight(scoreTop + scoreHeight);
    auto* cl = new QVBoxLayout(clockFace);
    cl->setContentsMargins(12, 8, 12, 8);
    cl->addWidget(buildMatchClock(clockFace));
    cl->addWidget(buildIdleClock(clockFace));
    return clockFace;
}

QWidget* Scoreboard::buildMatchClock(QWidget* face) {
    // While a match runs: the minute, and the mark of a pause over it.
    clockPanel = new QFrame(face);
    clockPanel->setObjectName("Panel39");
    auto* tl = new QGridLayout(clockPanel);
    tl->setContentsMargins(0, 0, 0, 0);
    auto* timeCaption = label(clockPanel, u"Label58"_s);
    scaleFont(timeCaption, 1.2, true);
    setForeground(timeCaption, style::boardDim);
    tl->addWidget(timeCaption, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    pausedMark = label(clockPanel, u"pausedmark"_s);
    scaleFont(pausedMark, 1.2, true, true);
    setForeground(pausedMark, style::boardLit);
    retainSizeWhenHidden(pausedMark);
    pausedMark->hide();
    tl->addWidget(pausedMark, 0, 1, Qt::AlignRight | Qt::AlignTop);
    minuteLabel = valueLabel(clockPanel, u"lbltime"_s, {});
    translateTexts(clockPanel, [this, timeCaption] {
        timeCaption->setText(tr("Time:"));
        timeCaption->setAccessibleName(tr("Time"));
        //: The mark over the match clock while the match is paused
        pausedMark->setText(tr("paused"));
        pausedMark->setAccessibleName(tr("Match paused"));
        minuteLabel->setAccessibleName(tr("Match minute"));
    });
    scaleFont(minuteLabel, 4.0, true);
    setForeground(minuteLabel, style::boardLit);
    minuteLabel->setAlignment(Qt::AlignCenter);
    tl->addWidget(minuteLabel, 1, 0, 1, 2);
    tl->setRowStretch(1, 1);
    return clockPanel;
}

QWidget* Scoreboard::buildIdleClock(QWidget* face) {
    // Between matches the clock shows the week the next match is played in.
    idleClock = new QWidget(face);
    auto* il = new QGridLayout(idleClock);
    il->setContentsMargins(0, 0, 0, 0);
    auto* weekCaption = caption(idleClock, {});
    scaleFont(weekCaption, 1.2, true);
    setForeground(weekCaption, style::boardDim);
    il->addWidget(weekCaption, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    weekClock = valueLabel(idleClock, u"weekclock"_s, {});
    translateTexts(idleClock, [this, weekCaption] {
        weekCaption->setText(tr("Week"));
        weekClock->setAccessibleName(tr("Week of the next match"));
    });
    scaleFont(weekClock, 4.0, true);
    setForeground(weekClock, style::boardDim);
    weekClock->setAlignment(Qt::AlignCenter);
    il->addWidget(weekClock, 1, 0);
    il->setRowStretch(1, 1);
    return idleClock;
}

void Scoreboard::fitStates() {
    for (const Row* states : {&ownStates, &oppStates}) {
        for (int p = 1; p <= game::positions; ++p) {
            QLabel* state = (*states)[static_cast<std::size_t>(p)];
            // The longest state always shows whole; a long name gives way to it.
            state->setMinimumWidth(state->fontMetrics().horizontalAdvance(carrierText()) + 2);
        }
    }
    // The states' room may widen the squads beyond what their names asked for.
    fitBoard();
}

void Scoreboard::placeSides(bool home) {
    homeOnLeft = home;
    // The board starts at the home side's place, so its own x counts from there.
    const int own = home ? 0 : sideWidth + sideGap;
    const int other = home ? sideWidth + sideGap : 0;
    ownScorePanel->setGeometry(own, scoreTop, sideWidth, scoreHeight);
    ownSquad->setGeometry(own, squadTop, sideWidth, squadHeight);
    oppScorePanel->setGeometry(other, scoreTop, sideWidth, scoreHeight);
    oppSquad->setGeometry(other, squadTop, sideWidth, squadHeight);
}

void Scoreboard::showRunning(bool running) {
    clockPanel->setVisible(running);
    ownScorePanel->setVisible(running);
    oppScorePanel->setVisible(running);
    kickoff->setVisible(!running);
    idleClock->setVisible(!running);
}

void Scoreboard::showPairing(game::TeamName home, game::TeamName away) {
    shownHome = std::move(home);
    shownAway = std::move(away);
    showTeams();
}

void Scoreboard::showNames(int p, const QString& own, const QString& opponent) {
    setTextAndTellReaders(ownNames[p], own);
    setTextAndTellReaders(oppNames[p], opponent);
}

void Scoreboard::showKickoff() {
    setTextAndTellReaders(ownScoreLabel, {});
    setTextAndTellReaders(oppScoreLabel, {});
    setTextAndTellReaders(minuteLabel, u"1"_s);
}

void Scoreboard::clearScores() {
    setTextAndTellReaders(ownScoreLabel, {});
    setTextAndTellReaders(oppScoreLabel, {});
}

void Scoreboard::showPaused(bool paused) {
    pausedMark->setVisible(paused);
}

void Scoreboard::showWeek(std::int32_t week) {
    setTextAndTellReaders(weekClock, numberText(week));
}

void Scoreboard::sayAgain() {
    showTeams();
    showStates();
}

void Scoreboard::clear() {
    shownBoard = {};
    showRunning(false);
    setTextAndTellReaders(minuteLabel, QString());
    setTextAndTellReaders(ownScoreLabel, u"0"_s);
    setTextAndTellReaders(oppScoreLabel, u"0"_s);
    for (int p = 1; p <= game::positions; ++p) {
        setTextAndTellReaders(ownStates[p], QString());
        setTextAndTellReaders(oppStates[p], QString());
    }
}

void Scoreboard::draw(const game::MatchBoard& board, bool ownScore, bool oppScore) {
    if (ownScore) {
        setTextAndTellReaders(ownScoreLabel, numberText(board.ownScore));
    }
    if (oppScore) {
        setTextAndTellReaders(oppScoreLabel, numberText(board.oppScore));
    }
    setTextAndTellReaders(minuteLabel, numberText(board.minute));
    shownBoard = board;
    showStates();
}

void Scoreboard::showStates() {
    for (int p = 1; p <= game::positions; ++p) {
        showStatus(ownStates[p], shownBoard.ownCarrier == p, shownBoard.ownTagged[p]);
        showStatus(oppStates[p], shownBoard.oppCarrier == p, shownBoard.oppTagged[p]);
    }
}

void Scoreboard::showTeams() {
    // "Your team" until the player names his team: in the player's language.
    setTextAndTellReaders(homeTeamLabel, nameText(shownHome));
    setTextAndTellReaders(awayTeamLabel, nameText(shownAway));
}

} // namespace ui
