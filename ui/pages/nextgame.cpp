#include "nextgame.h"

#include "budgetcard.h"
#include "focus.h"
#include "matchclock.h"
#include "matchlog.h"
#include "matchvoice.h"
#include "scoreboard.h"
#include "speedcontrols.h"
#include "style.h"
#include "translation.h"
#include "widgets.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui {

NextGamePage::NextGamePage(game::Game& rules, PageHost& pageHost, MatchClock& matchClock,
                           QWidget* window)
    : Page(rules, pageHost, window, u"TabSheet9"_s), clock(matchClock) {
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
    board = new Scoreboard(this);
    left->addWidget(board, 0, Qt::AlignTop);
    left->addWidget(buildCommentary());
    left->addStretch(1);
    top->addLayout(left);

    // The clock, the whistle and the speed on the right of the board, the match card under
    // them down to the foot of the page: the log of the match has all the room left.
    auto* side = new QVBoxLayout;
    side->setSpacing(style::gap);
    side->addWidget(board->buildClockFace(this));
    side->addWidget(buildStartButton());
    side->addWidget(buildMatchButtons());
    speed = new SpeedControls(this, clock);
    side->addWidget(speed);
    // What the week about to be played will cost: before the whistle, not after it.
    billsLine = valueLabel(this, u"matchbills"_s, {});
    billsLine->setWordWrap(true);
    translateTexts(billsLine, [this] { billsLine->setAccessibleName(tr("Next week's bills")); });
    side->addWidget(billsLine);
    side->addWidget(buildMatchCard(), 1);
    top->addLayout(side, 1);
    lay->addLayout(top, 1);

    voice = new MatchVoice(window);
    board->showRunning(false);
    showMatchButtons(false);
    // What the match has shown comes back in the player's new language at once.
    translateTexts(this, [this] { sayAgain(); });
}

QWidget* NextGamePage::buildStartButton() {
    // "Start Game" between matches; the pause and the skip in its place while one runs.
    startButton = button(this, u"Start"_s, {});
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
    pauseButton = button(matchButtons, u"pause"_s, {});
    pauseButton->setCheckable(true);
    connect(pauseButton, &QPushButton::toggled, this, &NextGamePage::pauseMatch);
    skipButton = button(matchButtons, u"skip"_s, {});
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

QWidget* NextGamePage::buildMatchCard() {
    // The match card: what a match is, until the first one of the game has been played;
    // from then on the log of the match under way, or of the last one.
    auto* card = panel(this, u"matchrules"_s);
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
        card->setToolTip(rules.join(u' '));
        for (qsizetype i = 0; i < ruleLines.size(); ++i) {
            ruleLines[i]->setText(rules[i]);
        }
    });
    hl->addStretch(1);
    rl->addWidget(matchHint, 1);
    matchLog = new MatchLog(card);
    rl->addWidget(matchLog, 1);
    // The hint keeps the log's room, so the page does not jump when the first line comes.
    matchHint->setMinimumHeight(matchLog->minimumHeight());
    return card;
}

QWidget* NextGamePage::buildCommentary() {
    auto* commentaryCard = panel(this, u"Panel5"_s, true);
    auto* cml = panelColumn(commentaryCard, 4);
    auto* commentary = note(commentaryCard, {});
    cml->addWidget(commentary);
    commentaryLine = valueLabel(commentaryCard, u"action1"_s, {});
    scaleFont(commentaryLine, 1.25, true);
    commentaryLine->setWordWrap(true);
    commentaryLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    commentaryLine->setMinimumHeight(2 * commentaryLine->fontMetrics().lineSpacing());
    cml->addWidget(commentaryLine, 1);
    translateTexts(commentaryCard, [this, commentary] {
        commentary->setText(tr("Commentary"));
        commentaryLine->setAccessibleName(tr("Commentary"));
    });
    return commentaryCard;
}

void NextGamePage::showMatchButtons(bool running) {
    if (!running) {
        // The pause ends with the match; no match is left to go on with.
        pauseButton->setChecked(false);
    }
    matchButtons->setVisible(running);
}

void NextGamePage::paint() {
    board->showWeek(state().week);
    const QString warning = BudgetCard::billsWarning(game());
    billsLine->setVisible(!state().matchRunning);
    setForeground(billsLine, warning.isEmpty() ? Role::text : style::danger);
    setTextAndTellReaders(billsLine, warning.isEmpty() ? BudgetCard::billsText(game()) : warning);
}

void NextGamePage::refreshed() {
    const auto& st = state();
    const bool valid = st.ownPairing >= 1 && st.ownPairing <= game::pairings;
    const int home = valid ? st.pairHome[st.ownPairing] : 0;
    const int away = valid ? st.pairAway[st.ownPairing] : 0;
    board->showPairing(valid ? game().displayName(home) : game::TeamName{},
                       valid ? game().displayName(away) : game::TeamName{});
    const bool hasOpponent = game().hasOpponent();
    for (int p = 1; p <= game::positions; ++p) {
        board->showNames(p, toQString(st.roster[1][p]),
                         hasOpponent ? toQString(st.roster[st.opponent][p]) : QString());
    }
    board->placeSides(home == 1);

    if (st.matchRunning) {
        // A refresh between two ticks keeps the match on the board as it stands, and shows
        // both scores, 0 or not.
        board->showRunning(true);
        board->draw(game().board(), true, true);
    } else {
        board->clear();
    }
}

void NextGamePage::behindDialog(const game::OnScreen& shown) {
    board->showWeek(shown.week);
    // Else the board keeps the match as the last tick's report drew it, the points for a
    // fifth tag not among its scores.
    if (shown.boardCleared) {
        board->clear();
    }
}

void NextGamePage::newGameStarted() {
    clearLog(); // the last match belonged to the game that is gone
}

void NextGamePage::weekSettled() {
    // The match is over: nothing left to pause or skip while its dialogs are open.
    showMatchButtons(false);
}

void NextGamePage::sayAgain() {
    board->sayAgain();
    setTextAndTellReaders(logTitle, tr(logTitleSource));
    setTextAndTellReaders(commentaryLine, phraseText(currentLine));
    matchLog->rewrite();
    board->fitStates(); // the states may be longer in the new language
}

void NextGamePage::setLogTitle(const char* source) {
    logTitleSource = source;
    setTextAndTellReaders(logTitle, tr(source));
}

void NextGamePage::showMatchStart() {
    board->showRunning(true);
    const bool pressed = startButton->hasFocus();
    showMatchButtons(true);
    // The player who pressed Start Game can pause the match at once.
    if (pressed) {
        focusControl(pauseButton);
    }
    startButton->hide();
    clearLog();
    matchMs = 0;
    voice->kickOff();
    setLogTitle(QT_TR_NOOP("The match so far"));
    board->showKickoff();
}

void NextGamePage::showTicks(const std::vector<game::TickReport>& ticks) {
    // Every line is news, heard and logged in its turn; the board only as the last tick
    // left it. A score label shows its side's score once that side has scored.
    bool ownScored = false;
    bool oppScored = false;
    const bool heard = ticks.size() == 1;
    for (const auto& tick : ticks) {
        if (heard) {
            matchMs += clock.interval();
            voice->tick(matchMs);
        }
        showLine(tick, heard);
        ownScored = ownScored || tick.ownScored;
        oppScored = oppScored || tick.oppScored;
    }
    if (!ticks.empty()) {
        board->draw(ticks.back().board, ownScored, oppScored);
        if (ticks.back().ended) {
            logFinalScore(ticks.back());
        }
    }
}

void NextGamePage::logFinalScore(const game::TickReport& last) {
    // The log ends on the score the result counts, a fifth tag's points included.
    const game::WeekReport& w = last.week;
    const auto whistle = [w] {
        //: The match log's last line: %1 and %3 are the teams' names, %2 and %4 their
        //: scores
        return tr("Final whistle: %1 %2, %3 %4")
            .arg(nameText(w.ownTeamName), numberText(w.ownScore), nameText(w.opponentTeamName),
                 numberText(w.opponentScore));
    };
    logLine({last.board.minute, true, whistle});
    voice->hear(matchMs, Moment::finalWhistle, whistle(), {});
}

namespace {

// Whether a line is one of the match's key moments: a tag, a flag taken or hung. Any line
// that moved the score is one too; a run for the flag is not yet.
bool keyMoment(game::PhraseId id) {
    using game::PhraseId;
    switch (id) {
    case PhraseId::takesFlag:
    case PhraseId::hitInMask:
    case PhraseId::hangsFlag:
    case PhraseId::isTaggedBy:
    case PhraseId::neverSawItComing:
        return true;
    default:
        return false;
    }
}

} // namespace

void NextGamePage::showLine(const game::TickReport& tick, bool heard) {
    if (!tick.line) {
        return;
    }
    currentLine = *tick.line;
    const QString text = phraseText(currentLine);
    announce(commentaryLine, text);
    if (text.isEmpty()) {
        return;
    }
    const game::Phrase line = currentLine;
    const bool scored = tick.ownScored || tick.oppScored;
    logLine({tick.board.minute, scored, [line] { return phraseText(line); }});
    if (heard) {
        const Moment moment = scored || keyMoment(line.id) ? Moment::key : Moment::play;
        //: The score as a screen reader says it after a line that moved it: %1 is the
        //: player's team's score, %2 the opponent's
        const QString score =
            scored ? tr("You %1, they %2.")
                         .arg(numberText(tick.board.ownScore), numberText(tick.board.oppScore))
                   : QString();
        // A tag that was never seen coming is heard as the tag alone: the reader keeps pace.
        const QString words = line.id == game::PhraseId::neverSawItComing
                                  ? phraseText({game::PhraseId::isTaggedBy, line.args})
                                  : text;
        voice->hear(matchMs, moment, words, score);
    }
}

void NextGamePage::readCommentary() {
    if (matchLog->isHidden()) {
        // No line yet: the keyboard where the match is started or paused.
        focusControl(canStart() ? startButton : pauseButton);
        return;
    }
    if (matchLog->hasFocus()) {
        // Already there: the caret stays, so the reader is told the line itself.
        voice->sayNow(matchLog->newestLine());
    }
    matchLog->caretOnNewest();
    focusControl(matchLog);
}

void NextGamePage::logLine(MatchLog::Line line) {
    matchHint->hide();
    matchLog->addLine(std::move(line));
}

void NextGamePage::clearLog() {
    matchLog->clearLines();
    setLogTitle(QT_TR_NOOP("The match"));
    matchHint->show();
}

void NextGamePage::backToIdle() {
    showMatchButtons(false);
    startButton->show();
    currentLine = {};
    setTextAndTellReaders(commentaryLine, {});
    voice->fallSilent();
    if (!matchLog->document()->isEmpty()) {
        setLogTitle(QT_TR_NOOP("The last match"));
    }
}

void NextGamePage::clearScores() {
    board->clearScores();
}

void NextGamePage::normalSpeed() {
    speed->normalSpeed();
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
    board->showPaused(on);
    if (on) {
        clock.stop();
    } else if (state().matchRunning) {
        // On at the speed chosen, also when it was changed during the pause.
        clock.start();
    }
}

} // namespace ui
