#include "nextgame.h"

#include "matchclock.h"
#include "style.h"
#include "translation.h"
#include "widgets.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace ui {

namespace {

// The board: the pairing on top, the scores under it, the squads under the scores. Each
// side keeps the horizontal place the league gives it, so the board is placed by hand: each
// side as wide as the league's look has it, or as its squad needs in a larger font.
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
        const QString position = num(p);
        who[p]->setAccessibleName(
            own ? QCoreApplication::translate("ui::NextGamePage", "Your player, position %1")
                      .arg(position)
                : QCoreApplication::translate("ui::NextGamePage", "Opponent's player, position %1")
                      .arg(position));
        state[p]->setAccessibleName(
            own ? QCoreApplication::translate("ui::NextGamePage", "Your player %1 in the match")
                      .arg(position)
                : QCoreApplication::translate("ui::NextGamePage",
                                              "Opponent's player %1 in the match")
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
        auto* number = joiner(f, num(p), true);
        number->setMinimumWidth(number->fontMetrics().horizontalAdvance(QString("5")));
        g->addWidget(number, p - 1, 0);
        who[p] = elideLabel(f, QString("%1%2").arg(players).arg(p), 60);
        roomForPlayerNames(who[p]);
        state[p] = valueLabel(f, QString("%1%2").arg(statuses).arg(p), {});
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
    return QCoreApplication::translate("ui::NextGamePage", "got the flag");
}

void showStatus(QLabel* l, bool carrier, bool tagged) {
    setTextAndTellReaders(l, carrier  ? carrierText()
                             : tagged ? QCoreApplication::translate("ui::NextGamePage", "tagged")
                                      : QString());
    setForeground(l, carrier ? style::carrier : style::tagged);
}

// "A match minute every 1.5 seconds: the whole match in 22.5 seconds at most": the times
// follow from the interval, three ticks a minute, fifteen minutes at most. The slow speed
// says whom it is for.
QString speedToolTip(int ms, bool forFollowers) {
    const auto seconds = [](int ticks, int interval) {
        return QString::number(ticks * interval / 1000.0);
    };
    const QString minute = seconds(game::rules::ticksPerMinute, ms);
    const QString match = seconds(game::rules::ticksPerMinute * game::rules::matchMinutes, ms);
    //: %1 and %2 are numbers of seconds
    return forFollowers ? QCoreApplication::translate(
                              "ui::NextGamePage",
                              "A match minute every %1 seconds: the whole match in %2 seconds at "
                              "most, for those who follow every shot.")
                              .arg(minute, match)
                        //: %1 and %2 are numbers of seconds
                        : QCoreApplication::translate("ui::NextGamePage",
                                                      "A match minute every %1 seconds: the whole "
                                                      "match in %2 seconds at most.")
                              .arg(minute, match);
}

// What a match is, in three lines, with the rules' own numbers.
QStringList matchRules() {
    //: %1 is the number of minutes a match lasts at most (15)
    return {
        QCoreApplication::translate("ui::NextGamePage", "%1 minutes at most.")
            .arg(game::rules::matchMinutes),
        QCoreApplication::translate("ui::NextGamePage", "It ends at once when a flag is hung"),
        //: %1 is the number of players of a side (5); this line follows the one before
        QCoreApplication::translate("ui::NextGamePage", "or all %1 players of a side are tagged.")
            .arg(game::positions)};
}

} // namespace

NextGamePage::NextGamePage(game::Game& rules, PageHost& pageHost, MatchClock& matchClock,
                           QWidget* window)
    : Page(rules, pageHost, window, "TabSheet9"), clock(matchClock) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, style::pageMargin, 0, style::pageMargin);
    lay->setSpacing(16);

    // The board's left edge is the home side's place; the page keeps the same margin on
    // the right, so the board and the commentary under it sit in the middle of the page.
    auto* top = new QHBoxLayout;
    top->setContentsMargins(leftX, 0, leftX, 0);
    top->setSpacing(18);
    auto* left = new QVBoxLayout;
    left->setSpacing(16);
    left->addWidget(buildBoard(), 0, Qt::AlignTop);
    left->addWidget(buildCommentary());
    left->addStretch(1);
    top->addLayout(left);

    // The clock, the whistle and the speed on the right of the board, the match card under
    // them down to the foot of the page: the log of the match has all the room left.
    auto* side = new QVBoxLayout;
    side->setSpacing(style::gap);
    side->addWidget(buildClockFace());
    side->addWidget(buildStartButton());
    side->addWidget(buildMatchButtons());
    side->addWidget(buildSpeed());
    side->addWidget(buildMatchCard(), 1);
    top->addLayout(side, 1);
    lay->addLayout(top, 1);

    showBoard(false);
    showMatchButtons(false);
    normalButton->setChecked(true);
    // What the match has shown comes back in the player's new language at once.
    translateTexts(this, [this] { sayAgain(); });
}

QWidget* NextGamePage::buildBoard() {
    auto* board = new QWidget(this);
    board->setObjectName("board");
    ownScorePanel = scorePanel(board, "Panel40", "yscore", ownScoreLabel);
    oppScorePanel = scorePanel(board, "Panel41", "oscore", oppScoreLabel);
    translateTexts(board, [this] {
        ownScoreLabel->setAccessibleName(tr("Your score"));
        oppScoreLabel->setAccessibleName(tr("Opponent's score"));
    });
    ownSquad = squad(board, "Panel18", "yourplayer", "ystatus", true, ownNames, ownStates);
    oppSquad = squad(board, "Panel19", "opponent", "ostatus", false, oppNames, oppStates);
    boardArea = board;
    buildPairing(board);
    buildKickoff(board);
    fitBoard();
    return board;
}

void NextGamePage::fitBoard() {
    sideWidth = leastSideWidth;
    squadHeight = leastSquadHeight;
    for (const QFrame* f : {ownSquad, oppSquad}) {
        sideWidth = std::max(sideWidth, f->minimumSizeHint().width());
        squadHeight = std::max(squadHeight, f->minimumSizeHint().height());
    }
    boardArea->setFixedSize(2 * sideWidth + sideGap, squadTop + squadHeight);
    pairingBar->setGeometry(0, 0, boardArea->width(), namesHeight);
    kickoff->setGeometry(0, scoreTop, boardArea->width(), scoreHeight);
    placeSides(homeOnLeft);
}

void NextGamePage::buildPairing(QWidget* board) {
    // The pairing bar on top of the board: the home team, "vs", the away team.
    auto* pairing = boardPanel(board, "Panel38");
    pairingBar = pairing;
    auto* pl = new QGridLayout(pairing);
    pl->setContentsMargins(12, 4, 12, 4);
    pl->setHorizontalSpacing(8);
    homeTeamLabel = elideLabel(pairing, "hometeam", 100);
    awayTeamLabel = elideLabel(pairing, "awayteam", 100);
    for (auto* l : {homeTeamLabel, awayTeamLabel}) {
        scaleFont(l, 1.3, true);
        setForeground(l, style::boardText);
        l->setAlignment(Qt::AlignCenter);
    }
    pl->addWidget(homeTeamLabel, 0, 0);
    // The two names are heard as "Home team" and "Away team": the "vs" between them is for
    // the eye only.
    auto* versus = joiner(pairing, {});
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

void NextGamePage::buildKickoff(QWidget* board) {
    // Before the kick-off the score row of the board is unlit.
    kickoff = boardPanel(board, "kickoff");
    auto* kl = new QVBoxLayout(kickoff);
    auto* waiting = caption(kickoff, {});
    translateTexts(waiting,
                   [waiting] { waiting->setText(tr("The teams are waiting for the whistle")); });
    scaleFont(waiting, 1.2, false, true);
    setForeground(waiting, style::boardDim);
    waiting->setAlignment(Qt::AlignCenter);
    kl->addWidget(waiting);
}

QWidget* NextGamePage::buildClockFace() {
    auto* clockFace = boardPanel(this, "clockface");
    clockFace->setFixedHeight(scoreTop + scoreHeight);
    auto* cl = new QVBoxLayout(clockFace);
    cl->setContentsMargins(12, 8, 12, 8);
    cl->addWidget(buildMatchClock(clockFace));
    cl->addWidget(buildIdleClock(clockFace));
    return clockFace;
}

QWidget* NextGamePage::buildMatchClock(QWidget* face) {
    // While a match runs: the minute, and the mark of a pause over it.
    clockPanel = new QFrame(face);
    clockPanel->setObjectName("Panel39");
    auto* tl = new QGridLayout(clockPanel);
    tl->setContentsMargins(0, 0, 0, 0);
    auto* timeCaption = label(clockPanel, "Label58");
    scaleFont(timeCaption, 1.2, true);
    setForeground(timeCaption, style::boardDim);
    tl->addWidget(timeCaption, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    pausedMark = label(clockPanel, "pausedmark");
    scaleFont(pausedMark, 1.2, true, true);
    setForeground(pausedMark, style::boardLit);
    keepPlace(pausedMark);
    pausedMark->hide();
    tl->addWidget(pausedMark, 0, 1, Qt::AlignRight | Qt::AlignTop);
    minuteLabel = valueLabel(clockPanel, "lbltime", {});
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

QWidget* NextGamePage::buildIdleClock(QWidget* face) {
    // Between matches the clock shows the week the next match is played in.
    idleClock = new QWidget(face);
    auto* il = new QGridLayout(idleClock);
    il->setContentsMargins(0, 0, 0, 0);
    auto* weekCaption = caption(idleClock, {});
    scaleFont(weekCaption, 1.2, true);
    setForeground(weekCaption, style::boardDim);
    il->addWidget(weekCaption, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    weekClock = valueLabel(idleClock, "weekclock", {});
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

QWidget* NextGamePage::buildStartButton() {
    // "Start Game" between matches; the pause and the skip in its place while one runs.
    startButton = button(this, "Start", {});
    startButton->setMinimumHeight(46);
    scaleFont(startButton, 1.2, true);
    translateTexts(startButton, [this] {
        startButton->setText(tr("Start Game"));
        startButton->setAccessibleName(startButton->text());
        startButton->setToolTip(
            tr("Blow the whistle: the match starts and runs minute by minute.\nShortcut: S"));
    });
    connect(startButton, &QPushButton::clicked, this, &NextGamePage::startWanted);
    return startButton;
}

QWidget* NextGamePage::buildMatchButtons() {
    matchButtons = new QWidget(this);
    auto* ml = new QHBoxLayout(matchButtons);
    ml->setContentsMargins(0, 0, 0, 0);
    ml->setSpacing(10);
    pauseButton = button(matchButtons, "pause", {});
    pauseButton->setCheckable(true);
    connect(pauseButton, &QPushButton::toggled, this, &NextGamePage::pauseMatch);
    skipButton = button(matchButtons, "skip", {});
    translateTexts(matchButtons, [this] {
        pauseButton->setText(tr("Pause"));
        pauseButton->setAccessibleName(pauseButton->text());
        pauseButton->setToolTip(
            tr("Stop the clock. The match waits where it is until you press Pause again."));
        skipButton->setText(tr("Skip to the end"));
        skipButton->setAccessibleName(skipButton->text());
        skipButton->setToolTip(tr("Play the rest of the match at once, as the clock plays it at "
                                  "Normal speed, and go straight to the result.\nShortcut: E"));
    });
    connect(skipButton, &QPushButton::clicked, this, &NextGamePage::skipMatch);
    for (auto* b : {pauseButton, skipButton}) {
        b->setMinimumHeight(startButton->minimumHeight());
        scaleFont(b, 1.05, true);
        ml->addWidget(b, 1);
    }
    return matchButtons;
}

QWidget* NextGamePage::buildSpeed() {
    auto* speed = new QGroupBox(this);
    speed->setObjectName("gamespeed");
    auto* sl = new QHBoxLayout(speed);
    sl->setContentsMargins(10, 6, 10, 6);
    fastButton = new QRadioButton(speed);
    fastButton->setObjectName("fastaction");
    normalButton = new QRadioButton(speed);
    normalButton->setObjectName("normalaction");
    slowButton = new QRadioButton(speed);
    slowButton->setObjectName("slowaction");
    // A speed chosen from code acts like a click: the interval follows the checked button.
    struct Speed {
        QRadioButton* button;
        int ms;
        bool forFollowers; // the tooltip says whom the speed is for
    };
    const std::array<Speed, 3> speeds{{
        {fastButton, game::rules::fastInterval, false},
        {normalButton, game::rules::normalInterval, false},
        {slowButton, game::rules::slowInterval, true},
    }};
    translateTexts(speed, [this, speed, speeds] {
        speed->setTitle(tr("Game speed"));
        speed->setToolTip(tr("How fast the match runs. You can change it at any time, even in "
                             "the middle of a match."));
        fastButton->setText(tr("Fast"));
        normalButton->setText(tr("Normal"));
        slowButton->setText(tr("Slow"));
        for (const auto& [b, ms, forFollowers] : speeds) {
            b->setToolTip(speedToolTip(ms, forFollowers));
            //: %1 is the speed's name: Fast, Normal or Slow
            b->setAccessibleName(tr("Game speed: %1").arg(b->text()));
        }
    });
    for (const auto& [b, ms, forFollowers] : speeds) {
        sl->addWidget(b);
        connect(b, &QRadioButton::toggled, this, [this, ms = ms](bool on) {
            if (on) {
                setSpeed(ms);
            }
        });
    }
    return speed;
}

QWidget* NextGamePage::buildMatchCard() {
    // The match card: what a match is, until the first one of the game has been played;
    // from then on the log of the match under way, or of the last one.
    auto* card = panel(this, "matchrules");
    auto* rl = panelColumn(card, 4);
    logTitle = title(card, {});
    logTitleSource = QT_TR_NOOP("The match");
    rl->addWidget(logTitle);
    matchHint = new QWidget(card);
    auto* hl = new QVBoxLayout(matchHint);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->setSpacing(4);
    QList<QLabel*> ruleLines;
    for (qsizetype i = 0; i < matchRules().size(); ++i) {
        ruleLines << caption(matchHint, {});
        hl->addWidget(ruleLines.back());
    }
    translateTexts(card, [card, ruleLines] {
        const QStringList rules = matchRules();
        card->setToolTip(rules.join(' '));
        for (qsizetype i = 0; i < ruleLines.size(); ++i) {
            ruleLines[i]->setText(rules[i]);
        }
    });
    hl->addStretch(1);
    rl->addWidget(matchHint, 1);
    rl->addWidget(buildMatchLog(card), 1);
    // The hint keeps the log's room, so the page does not jump when the first line comes.
    matchHint->setMinimumHeight(matchLog->minimumHeight());
    return card;
}

QWidget* NextGamePage::buildMatchLog(QWidget* card) {
    matchLog = new QTextEdit(card);
    matchLog->setObjectName("matchlog");
    translateTexts(matchLog, [this] {
        matchLog->setAccessibleName(tr("The match so far"));
        matchLog->setAccessibleDescription(
            tr("Every line of the commentary with its minute, the newest at the bottom.") +
            QChar(0x20) + matchRules().join(QChar(0x20)));
    });
    matchLog->setReadOnly(true);
    matchLog->setUndoRedoEnabled(false);
    matchLog->setAcceptRichText(false);
    matchLog->setFrameShape(QFrame::NoFrame);
    matchLog->setLineWrapMode(QTextEdit::WidgetWidth);
    matchLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    matchLog->document()->setDocumentMargin(6);
    // Read-only, it still takes the focus, so a player can go back over it with the keys.
    matchLog->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFill(matchLog, style::board);
    setForeground(matchLog, style::boardText);
    // Room for the last few minutes; the hint keeps the same room, so the page does not
    // jump when the first line comes.
    matchLog->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    matchLog->setMinimumHeight(6 * matchLog->fontMetrics().lineSpacing() +
                               2 * static_cast<int>(matchLog->document()->documentMargin()));
    followTheMatch();
    matchLog->hide();
    return matchLog;
}

void NextGamePage::followTheMatch() {
    // The log follows the match, also when its room changes, unless the player has
    // scrolled back to read.
    QScrollBar* bar = matchLog->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this,
            [this, bar](int value) { logFollows = value == bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int max) {
        if (logFollows) {
            bar->setValue(max);
        }
    });
}

// Only this page shows the states' bold italic and the commentary's large bold: their faces
// are loaded when the page first shows, not at start-up, and the page is laid out again with
// the room they take before it is painted.
void NextGamePage::showEvent(QShowEvent* event) {
    Page::showEvent(event);
    if (fittedToFaces) {
        return;
    }
    fittedToFaces = true;
    fitStates();
    commentaryLine->setMinimumHeight(2 * commentaryLine->fontMetrics().lineSpacing());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void NextGamePage::fitStates() {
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

QWidget* NextGamePage::buildCommentary() {
    auto* commentaryCard = panel(this, "Panel5", true);
    auto* cml = panelColumn(commentaryCard, 4);
    auto* commentary = note(commentaryCard, {});
    cml->addWidget(commentary);
    commentaryLine = valueLabel(commentaryCard, "action1", {});
    scaleFont(commentaryLine, 1.25, true);
    commentaryLine->setWordWrap(true);
    commentaryLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cml->addWidget(commentaryLine, 1);
    commentaryList = new QListWidget(commentaryCard);
    commentaryList->setObjectName("commentarylist");
    translateTexts(commentaryCard, [this, commentary] {
        commentary->setText(tr("Commentary"));
        commentaryLine->setAccessibleName(tr("Commentary"));
        commentaryList->setAccessibleName(tr("Commentary"));
        //: C is the key that brings the keyboard to the commentary list
        commentaryList->setAccessibleDescription(
            tr("The match line by line, with the minute and the score; C brings the keyboard "
               "here"));
    });
    commentaryList->setSelectionMode(QAbstractItemView::SingleSelection);
    commentaryList->setWordWrap(true);
    commentaryList->setFixedHeight(2 * commentaryList->fontMetrics().lineSpacing() + 6);
    cml->addWidget(commentaryList);
    return commentaryCard;
}

void NextGamePage::placeSides(bool home) {
    homeOnLeft = home;
    // The board starts at the home side's place, so its own x counts from there.
    const int own = home ? 0 : sideWidth + sideGap;
    const int other = home ? sideWidth + sideGap : 0;
    ownScorePanel->setGeometry(own, scoreTop, sideWidth, scoreHeight);
    ownSquad->setGeometry(own, squadTop, sideWidth, squadHeight);
    oppScorePanel->setGeometry(other, scoreTop, sideWidth, scoreHeight);
    oppSquad->setGeometry(other, squadTop, sideWidth, squadHeight);
}

void NextGamePage::showBoard(bool running) {
    clockPanel->setVisible(running);
    ownScorePanel->setVisible(running);
    oppScorePanel->setVisible(running);
    kickoff->setVisible(!running);
    idleClock->setVisible(!running);
}

void NextGamePage::showMatchButtons(bool running) {
    if (!running) {
        // The pause ends with the match; no match is left to go on with.
        pauseButton->setChecked(false);
    }
    matchButtons->setVisible(running);
}

void NextGamePage::paint() {
    setTextAndTellReaders(weekClock, num(state().week));
}

void NextGamePage::refreshed() {
    const auto& st = state();
    const bool valid = st.ownPairing >= 1 && st.ownPairing <= game::pairings;
    const int home = valid ? st.pairHome[st.ownPairing] : 0;
    const int away = valid ? st.pairAway[st.ownPairing] : 0;
    shownHome = valid ? game().displayName(home) : std::string();
    shownAway = valid ? game().displayName(away) : std::string();
    showPairing();
    const bool hasOpponent = game().hasOpponent();
    for (int p = 1; p <= game::positions; ++p) {
        setTextAndTellReaders(ownNames[p], toQString(st.roster[1][p]));
        setTextAndTellReaders(oppNames[p],
                              hasOpponent ? toQString(st.roster[st.opponent][p]) : QString());
    }
    placeSides(home == 1);

    if (st.matchRunning) {
        // A refresh between two ticks keeps the match on the board as it stands, and shows
        // both scores, 0 or not.
        showBoard(true);
        drawBoard(game().board(), true, true);
    } else {
        clearBoard();
    }
}

void NextGamePage::clearBoard() {
    shownBoard = {};
    showBoard(false);
    setTextAndTellReaders(minuteLabel, QString());
    setTextAndTellReaders(ownScoreLabel, "0");
    setTextAndTellReaders(oppScoreLabel, "0");
    for (int p = 1; p <= game::positions; ++p) {
        setTextAndTellReaders(ownStates[p], QString());
        setTextAndTellReaders(oppStates[p], QString());
    }
}

void NextGamePage::behindDialog(const game::OnScreen& shown) {
    setTextAndTellReaders(weekClock, num(shown.week));
    // Else the board keeps the match as the last tick's report drew it, the points for a
    // fifth tag not among its scores.
    if (shown.boardCleared) {
        clearBoard();
    }
}

void NextGamePage::newGameStarted() {
    clearLog(); // the last match belonged to the game that is gone
}

void NextGamePage::weekSettled() {
    // The match is over: nothing left to pause or skip while its dialogs are open.
    showMatchButtons(false);
}

void NextGamePage::drawBoard(const game::MatchBoard& board, bool ownScore, bool oppScore) {
    if (ownScore) {
        setTextAndTellReaders(ownScoreLabel, num(board.ownScore));
    }
    if (oppScore) {
        setTextAndTellReaders(oppScoreLabel, num(board.oppScore));
    }
    setTextAndTellReaders(minuteLabel, num(board.minute));
    shownBoard = board;
    showStates();
}

void NextGamePage::showStates() {
    for (int p = 1; p <= game::positions; ++p) {
        showStatus(ownStates[p], shownBoard.ownCarrier == p, shownBoard.ownTagged[p]);
        showStatus(oppStates[p], shownBoard.oppCarrier == p, shownBoard.oppTagged[p]);
    }
}

void NextGamePage::showPairing() {
    // "Your team" until the player names his team: in the player's language.
    setTextAndTellReaders(homeTeamLabel, nameText(shownHome));
    setTextAndTellReaders(awayTeamLabel, nameText(shownAway));
}

void NextGamePage::sayAgain() {
    showPairing();
    showStates();
    setTextAndTellReaders(logTitle, tr(logTitleSource));
    setTextAndTellReaders(commentaryLine, said(currentLine));
    for (int i = 0; i < commentaryList->count(); ++i) {
        commentaryList->item(i)->setText(listed[static_cast<std::size_t>(i)]());
    }
    rewriteLog();
    if (fittedToFaces) {
        fitStates(); // the states may be longer in the new language
    }
}

void NextGamePage::setLogTitle(const char* source) {
    logTitleSource = source;
    setTextAndTellReaders(logTitle, tr(source));
}

void NextGamePage::showMatchStart() {
    showBoard(true);
    startButton->hide();
    showMatchButtons(true);
    clearLog();
    setLogTitle(QT_TR_NOOP("The match so far"));
    setTextAndTellReaders(ownScoreLabel, {});
    setTextAndTellReaders(oppScoreLabel, {});
    setTextAndTellReaders(minuteLabel, "1");
}

void NextGamePage::showTicks(const std::vector<game::TickReport>& ticks) {
    // Every line is news, heard and logged in its turn; the board only as the last tick
    // left it. A score label shows its side's score once that side has scored.
    bool ownScored = false;
    bool oppScored = false;
    bool anyLine = false;
    for (const auto& tick : ticks) {
        anyLine = showLine(tick) || anyLine;
        ownScored = ownScored || tick.ownScored;
        oppScored = oppScored || tick.oppScored;
    }
    // The newest line only becomes current: a skip's many lines are heard as one, the last.
    if (anyLine) {
        commentaryList->setCurrentRow(commentaryList->count() - 1);
    }
    if (!ticks.empty()) {
        drawBoard(ticks.back().board, ownScored, oppScored);
        if (ticks.back().ended) {
            logFinalScore(ticks.back());
        }
    }
}

void NextGamePage::logFinalScore(const game::TickReport& last) {
    // The log ends on the score the result counts, a fifth tag's points included.
    const game::WeekReport& w = last.week;
    logLine({last.board.minute, true, [w] {
                 //: The match log's last line: %1 and %3 are the teams' names, %2 and %4 their
                 //: scores
                 return tr("Final whistle: %1 %2, %3 %4")
                     .arg(nameText(w.ownTeamName), toQString(w.ownScoreText),
                          nameText(w.opponentTeamName), toQString(w.opponentScoreText));
             }});
}

bool NextGamePage::showLine(const game::TickReport& tick) {
    if (!tick.line) {
        return false;
    }
    currentLine = *tick.line;
    const QString text = said(currentLine);
    announce(commentaryLine, text);
    if (text.isEmpty()) {
        return false;
    }
    const game::Phrase line = currentLine;
    logLine({tick.board.minute, tick.ownScored || tick.oppScored, [line] { return said(line); }});
    const int minute = tick.board.minute;
    const int own = tick.board.ownScore;
    const int opp = tick.board.oppScore;
    const std::string opponent = game().displayName(state().opponent);
    listed.emplace_back([minute, line, own, opponent, opp] {
        //: A line of the commentary list: %1 is the minute, %2 the line, %3 the own team's
        //: score, %4 the opponent's name, %5 the opponent's score
        return tr("%1' %2 - score: you %3, %4 %5")
            .arg(num(minute), said(line), num(own), nameText(opponent), num(opp));
    });
    commentaryList->addItem(listed.back()());
    return true;
}

void NextGamePage::readCommentary() {
    const int newest = commentaryList->count() - 1;
    if (commentaryList->hasFocus()) {
        // Already there: the newest line once more, which a reader hears as it moves.
        commentaryList->setCurrentRow(-1);
    }
    commentaryList->setCurrentRow(newest);
    focusControl(commentaryList);
}

void NextGamePage::logLine(LoggedLine entry) {
    logged.push_back(std::move(entry));
    writeLogLine(logged.back());
    matchHint->hide();
    matchLog->show();
    if (logFollows) {
        matchLog->verticalScrollBar()->setValue(matchLog->verticalScrollBar()->maximum());
    }
}

void NextGamePage::rewriteLog() {
    if (logged.empty()) {
        return;
    }
    // The reader's place in the log stays where it was.
    QScrollBar* bar = matchLog->verticalScrollBar();
    const bool follows = logFollows;
    const int at = bar->value();
    matchLog->clear();
    for (const LoggedLine& entry : logged) {
        writeLogLine(entry);
    }
    logFollows = follows;
    bar->setValue(follows ? bar->maximum() : at);
}

void NextGamePage::writeLogLine(const LoggedLine& entry) {
    const bool scored = entry.scored;
    // The minute hangs in a column of its own; a long line wraps under its text.
    const qreal column =
        matchLog->fontMetrics().horizontalAdvance(num(game::rules::matchMinutes) + "'") + 8;
    QTextBlockFormat block;
    block.setLeftMargin(column);
    block.setTextIndent(-column);
    block.setTabPositions({QTextOption::Tab(column, QTextOption::LeftTab)});
    QTextCharFormat when;
    when.setForeground(colour(style::boardDim));
    QTextCharFormat what;
    what.setForeground(colour(scored ? style::boardLit : style::boardText));
    what.setFontWeight(scored ? QFont::Bold : QFont::Normal);
    // Written through a cursor of its own: the text goes in as typed, never as markup, and
    // the reader's place in the log stays where it is.
    QTextCursor end(matchLog->document());
    end.movePosition(QTextCursor::End);
    end.beginEditBlock(); // one change, laid out once
    if (matchLog->document()->isEmpty()) {
        end.setBlockFormat(block);
    } else {
        end.insertBlock(block);
    }
    end.insertText(QString("%1'\t").arg(entry.minute), when);
    end.insertText(entry.text(), what);
    end.endEditBlock();
}

void NextGamePage::clearLog() {
    matchLog->clear();
    logged.clear();
    commentaryList->clear();
    listed.clear();
    logFollows = true;
    matchLog->hide();
    setLogTitle(QT_TR_NOOP("The match"));
    matchHint->show();
}

void NextGamePage::backToIdle() {
    showMatchButtons(false);
    startButton->show();
    currentLine = {};
    setTextAndTellReaders(commentaryLine, {});
    if (!matchLog->document()->isEmpty()) {
        setLogTitle(QT_TR_NOOP("The last match"));
    }
}

void NextGamePage::clearScores() {
    setTextAndTellReaders(ownScoreLabel, {});
    setTextAndTellReaders(oppScoreLabel, {});
}

void NextGamePage::normalSpeed() {
    if (normalButton->isChecked()) {
        setSpeed(game::rules::normalInterval);
    } else {
        normalButton->setChecked(true);
    }
}

bool NextGamePage::canStart() const {
    return !state().matchRunning && !startButton->isHidden();
}

void NextGamePage::skipMatch() {
    if (!state().matchRunning) {
        return;
    }
    // Every remaining tick is played here and now by the rules, the same match the timer
    // would have played; the window draws their reports and brings the week's dialogs as
    // after the timer's last tick.
    clock.stop();
    emit ticksPlayed(game().skipToEnd());
    // Only a match set by hand far before its first minute outlasts a skip: it plays on.
    if (state().matchRunning && !pauseButton->isChecked()) {
        clock.start();
    }
}

void NextGamePage::pauseMatch(bool on) {
    pausedMark->setVisible(on);
    if (on) {
        clock.stop();
    } else if (state().matchRunning) {
        // On at the speed chosen, also when it was changed during the pause.
        clock.start();
    }
}

void NextGamePage::setSpeed(int ms) {
    clock.setSpeed(ms);
}

} // namespace ui
