#include "nextgame.h"

#include "mainwindow.h"
#include "style.h"
#include "widgets.h"

#include <QAccessible>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace ui {

namespace {

// The board: the pairing on top, the scores under it, the squads under the scores. Each
// side keeps the horizontal place the league gives it, so the board is placed by hand.
constexpr int sidewidth = 248;
constexpr int namesheight = 50;
constexpr int scoretop = namesheight + 8;
constexpr int scoreheight = 100;
constexpr int squadtop = scoretop + scoreheight + 10;
constexpr int squadheight = 232;
constexpr int boardheight = squadtop + squadheight;

// A dark scoreboard panel.
QFrame* boardpanel(QWidget* parent, const QString& name) {
    auto* f = panel(parent, name);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, style::board);
    pal.setColor(QPalette::WindowText, style::boardtext);
    f->setPalette(pal);
    return f;
}

// A squad list: five names, each with the player's state in the match beside it.
QFrame* squad(QWidget* parent, const QString& name, const QString& players, const QString& statuses,
              const QString& side, std::array<QLabel*, game::positions + 1>& who,
              std::array<QLabel*, game::positions + 1>& state) {
    auto* f = panel(parent, name);
    auto* g = panelgrid(f, 8, 0);
    for (int p = 1; p <= game::positions; ++p) {
        // The position number is for the eye: the name is heard with its position already.
        auto* number = joiner(f, num(p), true);
        number->setMinimumWidth(number->fontMetrics().horizontalAdvance(QString("5")));
        g->addWidget(number, p - 1, 0);
        who[p] = elidelabel(f, QString("%1%2").arg(players).arg(p), 60);
        who[p]->setAccessibleName(QString("%1 player, position %2").arg(side).arg(p));
        state[p] = valuelabel(f, QString("%1%2").arg(statuses).arg(p),
                              QString("%1 player %2 in the match").arg(side).arg(p));
        state[p]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setfont(state[p], 1.0, true, true);
        // The longest state always shows whole; a long name gives way to it.
        state[p]->setMinimumWidth(state[p]->fontMetrics().horizontalAdvance("got the flag") + 2);
        g->addWidget(who[p], p - 1, 1);
        g->addWidget(state[p], p - 1, 2);
        g->setRowStretch(p - 1, 1);
    }
    g->setColumnStretch(1, 1);
    return f;
}

QFrame* scorepanel(QWidget* parent, const QString& name, const QString& labelname,
                   const QString& spoken, QLabel*& score) {
    auto* f = boardpanel(parent, name);
    auto* l = new QHBoxLayout(f);
    l->setContentsMargins(6, 2, 6, 2);
    score = valuelabel(f, labelname, spoken);
    setfont(score, 3.6, true);
    setcolour(score, style::boardlit);
    score->setAlignment(Qt::AlignCenter);
    l->addWidget(score);
    return f;
}

void showstatus(QLabel* l, bool carrier, bool tagged) {
    settext(l, carrier ? QString("got the flag") : tagged ? QString("tagged") : QString());
    setcolour(l, carrier ? style::carrier : style::tagged);
}

// What a match is, in three lines, with the rules' own numbers.
QStringList matchrules() {
    return {QString("%1 minutes at most.").arg(game::rules::matchminutes),
            "It ends at once when a flag is hung",
            QString("or all %1 players of a side are tagged.").arg(game::positions)};
}

} // namespace

NextGamePage::NextGamePage(TForm1& window) : Page(window, "TabSheet9") {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, style::pagemargin, 0, style::pagemargin);
    lay->setSpacing(16);
    lay->addStretch(1);

    // The board's left edge is the home side's place; the page keeps the same margin on
    // the right, so the board and the commentary under it sit in the middle of the page.
    auto* top = new QHBoxLayout;
    top->setContentsMargins(leftx, 0, leftx, 0);
    top->setSpacing(18);

    auto* board = new QWidget(this);
    board->setObjectName("board");
    board->setFixedSize(rightx + sidewidth - leftx, boardheight);

    // The pairing bar on top of the board: the home team, "vs", the away team.
    auto* pairing = boardpanel(board, "Panel38");
    pairing->setGeometry(0, 0, board->width(), namesheight);
    auto* pl = new QGridLayout(pairing);
    pl->setContentsMargins(12, 4, 12, 4);
    pl->setHorizontalSpacing(8);
    hometeamlabel = elidelabel(pairing, "hometeam", 100);
    hometeamlabel->setAccessibleName("Home team");
    awayteamlabel = elidelabel(pairing, "awayteam", 100);
    awayteamlabel->setAccessibleName("Away team");
    for (auto* l : {hometeamlabel, awayteamlabel}) {
        setfont(l, 1.3, true);
        setcolour(l, style::boardtext);
        l->setAlignment(Qt::AlignCenter);
    }
    pl->addWidget(hometeamlabel, 0, 0);
    // The two names are heard as "Home team" and "Away team": the "vs" between them is for
    // the eye only.
    auto* versus = joiner(pairing, "vs");
    setfont(versus, 1.1, true, true);
    setcolour(versus, style::boardlit);
    pl->addWidget(versus, 0, 1, Qt::AlignCenter);
    pl->addWidget(awayteamlabel, 0, 2);
    pl->setColumnStretch(0, 1);
    pl->setColumnStretch(2, 1);

    // Before the kick-off the score row of the board is unlit.
    kickoff = boardpanel(board, "kickoff");
    kickoff->setGeometry(0, scoretop, board->width(), scoreheight);
    auto* kl = new QVBoxLayout(kickoff);
    auto* waiting = caption(kickoff, "The teams are waiting for the whistle");
    setfont(waiting, 1.2, false, true);
    setcolour(waiting, style::boarddim);
    waiting->setAlignment(Qt::AlignCenter);
    kl->addWidget(waiting);

    ownscorepanel = scorepanel(board, "Panel40", "yscore", "Your score", ownscorelabel);
    oppscorepanel = scorepanel(board, "Panel41", "oscore", "Opponent's score", oppscorelabel);
    ownsquad = squad(board, "Panel18", "yourplayer", "ystatus", "Your", ownnames, ownstates);
    oppsquad = squad(board, "Panel19", "opponent", "ostatus", "Opponent's", oppnames, oppstates);
    placesides(true);
    top->addWidget(board, 0, Qt::AlignTop);

    // The clock, the whistle and the speed on the right of the board.
    auto* side = new QVBoxLayout;
    side->setSpacing(style::gap);
    auto* clockface = boardpanel(this, "clockface");
    clockface->setFixedHeight(scoretop + scoreheight);
    auto* cl = new QVBoxLayout(clockface);
    cl->setContentsMargins(12, 8, 12, 8);
    clockpanel = new QFrame(clockface);
    clockpanel->setObjectName("Panel39");
    auto* tl = new QGridLayout(clockpanel);
    tl->setContentsMargins(0, 0, 0, 0);
    auto* timecaption = label(clockpanel, "Label58", "Time:");
    timecaption->setAccessibleName("Time");
    setfont(timecaption, 1.2, true);
    setcolour(timecaption, style::boarddim);
    tl->addWidget(timecaption, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    pausedmark = label(clockpanel, "pausedmark", "paused");
    pausedmark->setAccessibleName("Match paused");
    setfont(pausedmark, 1.2, true, true);
    setcolour(pausedmark, style::boardlit);
    keepplace(pausedmark);
    pausedmark->hide();
    tl->addWidget(pausedmark, 0, 1, Qt::AlignRight | Qt::AlignTop);
    minutelabel = valuelabel(clockpanel, "lbltime", "Match minute");
    setfont(minutelabel, 4.0, true);
    setcolour(minutelabel, style::boardlit);
    minutelabel->setAlignment(Qt::AlignCenter);
    tl->addWidget(minutelabel, 1, 0, 1, 2);
    tl->setRowStretch(1, 1);
    cl->addWidget(clockpanel);

    // Between matches the clock shows the week the next match is played in.
    idleclock = new QWidget(clockface);
    auto* il = new QGridLayout(idleclock);
    il->setContentsMargins(0, 0, 0, 0);
    auto* weekcaption = caption(idleclock, "Week");
    setfont(weekcaption, 1.2, true);
    setcolour(weekcaption, style::boarddim);
    il->addWidget(weekcaption, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    weekclock = valuelabel(idleclock, "weekclock", "Week of the next match");
    setfont(weekclock, 4.0, true);
    setcolour(weekclock, style::boarddim);
    weekclock->setAlignment(Qt::AlignCenter);
    il->addWidget(weekclock, 1, 0);
    il->setRowStretch(1, 1);
    cl->addWidget(idleclock);
    side->addWidget(clockface);

    // "Start Game" between matches; the pause and the skip in its place while one runs.
    startbutton = button(this, "Start", "Start Game");
    startbutton->setMinimumHeight(46);
    setfont(startbutton, 1.2, true);
    startbutton->setToolTip("Blow the whistle: the match starts and runs minute by minute.\n"
                            "Shortcut: S");
    connect(startbutton, &QPushButton::clicked, &form, &TForm1::StartClick);
    side->addWidget(startbutton);

    matchbuttons = new QWidget(this);
    auto* ml = new QHBoxLayout(matchbuttons);
    ml->setContentsMargins(0, 0, 0, 0);
    ml->setSpacing(10);
    pausebutton = button(matchbuttons, "pause", "Pause");
    pausebutton->setCheckable(true);
    pausebutton->setToolTip("Stop the clock. The match waits where it is until you press Pause "
                            "again.");
    connect(pausebutton, &QPushButton::toggled, this, &NextGamePage::pauseClick);
    skipbutton = button(matchbuttons, "skip", "Skip to the end");
    skipbutton->setToolTip("Play the rest of the match at once, the same match the clock would "
                           "have played, and go straight to the result.\nShortcut: E");
    connect(skipbutton, &QPushButton::clicked, this, &NextGamePage::skipClick);
    for (auto* b : {pausebutton, skipbutton}) {
        b->setMinimumHeight(startbutton->minimumHeight());
        setfont(b, 1.05, true);
        ml->addWidget(b, 1);
    }
    side->addWidget(matchbuttons);

    auto* speed = new QGroupBox("Game speed", this);
    speed->setObjectName("gamespeed");
    speed->setToolTip("How fast the match runs. You can change it at any time, even in the "
                      "middle of a match.");
    auto* sl = new QHBoxLayout(speed);
    sl->setContentsMargins(10, 6, 10, 6);
    fastbutton = new QRadioButton("Fast", speed);
    fastbutton->setObjectName("fastaction");
    normalbutton = new QRadioButton("Normal", speed);
    normalbutton->setObjectName("normalaction");
    slowbutton = new QRadioButton("Slow", speed);
    slowbutton->setObjectName("slowaction");
    // A speed chosen from code acts like a click: the interval follows the checked button.
    struct Speed {
        QRadioButton* button;
        int ms;
        const char* says; // how the tooltip ends
    };
    const std::array<Speed, 3> speeds{{
        {fastbutton, game::rules::fastinterval, "at most"},
        {normalbutton, game::rules::normalinterval, "at most"},
        {slowbutton, game::rules::slowinterval, "at most, for those who follow every shot"},
    }};
    for (const auto& [b, ms, says] : speeds) {
        // The times follow from the interval: three ticks a minute, fifteen minutes at most.
        const auto seconds = [](int ticks, int interval) {
            return QString::number(ticks * interval / 1000.0);
        };
        b->setToolTip(QString("A match minute every %1 seconds: the whole match in %2 seconds %3.")
                          .arg(seconds(game::rules::ticksperminute, ms),
                               seconds(game::rules::ticksperminute * game::rules::matchminutes, ms),
                               says));
        b->setAccessibleName("Game speed: " + b->text());
        sl->addWidget(b);
        connect(b, &QRadioButton::toggled, this, [this, ms = ms](bool on) {
            if (on) {
                setspeed(ms);
            }
        });
    }
    side->addWidget(speed);

    // The match card: what a match is, until the first one of the game has been played;
    // from then on the log of the match under way, or of the last one.
    auto* card = panel(this, "matchrules");
    card->setToolTip(matchrules().join(' '));
    auto* rl = panelcolumn(card, 4);
    logtitle = title(card, "The match");
    rl->addWidget(logtitle);
    matchhint = new QWidget(card);
    auto* hl = new QVBoxLayout(matchhint);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->setSpacing(4);
    for (const QString& line : matchrules()) {
        hl->addWidget(caption(matchhint, line));
    }
    hl->addStretch(1);
    rl->addWidget(matchhint, 1);

    matchlog = new QTextEdit(card);
    matchlog->setObjectName("matchlog");
    matchlog->setAccessibleName("The match so far");
    matchlog->setAccessibleDescription(QString("Every line of the commentary with its minute, "
                                               "the newest at the bottom. ") +
                                       matchrules().join(QChar(0x20)));
    matchlog->setReadOnly(true);
    matchlog->setUndoRedoEnabled(false);
    matchlog->setAcceptRichText(false);
    matchlog->setFrameShape(QFrame::NoFrame);
    matchlog->setLineWrapMode(QTextEdit::WidgetWidth);
    matchlog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    matchlog->document()->setDocumentMargin(6);
    // Read-only, it still takes the focus, so a player can go back over it with the keys.
    matchlog->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPalette lp = matchlog->palette();
    lp.setColor(QPalette::Base, style::board);
    lp.setColor(QPalette::Text, style::boardtext);
    matchlog->setPalette(lp);
    // Room for the last few minutes; the hint keeps the same room, so the page does not
    // jump when the first line comes.
    matchlog->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    matchlog->setMinimumHeight(6 * matchlog->fontMetrics().lineSpacing() +
                               2 * static_cast<int>(matchlog->document()->documentMargin()));
    matchhint->setMinimumHeight(matchlog->minimumHeight());
    // The log follows the match, also when its room changes, unless the player has
    // scrolled back to read.
    QScrollBar* bar = matchlog->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this,
            [this, bar](int value) { logfollows = value == bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int max) {
        if (logfollows) {
            bar->setValue(max);
        }
    });
    matchlog->hide();
    rl->addWidget(matchlog, 1);
    side->addWidget(card, 1);
    top->addLayout(side, 1);
    lay->addLayout(top);

    auto* commentarycard = panel(this, "Panel5", true);
    auto* cml = panelcolumn(commentarycard, 4);
    auto* commentary = note(commentarycard, "Commentary");
    cml->addWidget(commentary);
    commentaryline = valuelabel(commentarycard, "action1", "Commentary");
    setfont(commentaryline, 1.25, true);
    commentaryline->setWordWrap(true);
    commentaryline->setMinimumHeight(2 * commentaryline->fontMetrics().lineSpacing());
    commentaryline->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cml->addWidget(commentaryline, 1);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(leftx, 0, leftx, 0);
    row->addWidget(commentarycard);
    lay->addLayout(row);
    lay->addStretch(2);

    showboard(false);
    showmatchbuttons(false);
    normalbutton->setChecked(true);
}

void NextGamePage::placesides(bool home) {
    // The board starts at the home side's place, so its own x counts from there.
    const int own = (home ? leftx : rightx) - leftx;
    const int other = (home ? rightx : leftx) - leftx;
    ownscorepanel->setGeometry(own, scoretop, sidewidth, scoreheight);
    ownsquad->setGeometry(own, squadtop, sidewidth, squadheight);
    oppscorepanel->setGeometry(other, scoretop, sidewidth, scoreheight);
    oppsquad->setGeometry(other, squadtop, sidewidth, squadheight);
}

void NextGamePage::showboard(bool running) {
    clockpanel->setVisible(running);
    ownscorepanel->setVisible(running);
    oppscorepanel->setVisible(running);
    kickoff->setVisible(!running);
    idleclock->setVisible(!running);
}

void NextGamePage::showmatchbuttons(bool running) {
    if (!running) {
        // The pause ends with the match; no match is left to go on with.
        pausebutton->setChecked(false);
    }
    matchbuttons->setVisible(running);
}

void NextGamePage::paint() {
    settext(weekclock, num(state().week));
}

void NextGamePage::refreshed() {
    const auto& st = state();
    const bool valid = st.ownmatch >= 1 && st.ownmatch <= game::pairings;
    const int home = valid ? st.pairhome[st.ownmatch] : 0;
    const int away = valid ? st.pairaway[st.ownmatch] : 0;
    settext(hometeamlabel, valid ? qs(game().displayname(home)) : QString());
    settext(awayteamlabel, valid ? qs(game().displayname(away)) : QString());
    const bool hasopponent = game().hasopponent();
    for (int p = 1; p <= game::positions; ++p) {
        settext(ownnames[p], qs(st.roster[1][p]));
        settext(oppnames[p], hasopponent ? qs(st.roster[st.opponent][p]) : QString());
    }
    placesides(home == 1);

    if (st.matchrunning) {
        // A refresh between two ticks keeps the match on the board as it stands.
        showboard(true);
        settext(minutelabel, num(st.clock));
        settext(ownscorelabel, num(st.ownscore));
        settext(oppscorelabel, num(st.oppscore));
        showstatuses();
    } else {
        clearboard();
    }
}

void NextGamePage::clearboard() {
    showboard(false);
    settext(minutelabel, QString());
    settext(ownscorelabel, "0");
    settext(oppscorelabel, "0");
    for (int p = 1; p <= game::positions; ++p) {
        settext(ownstates[p], QString());
        settext(oppstates[p], QString());
    }
}

void NextGamePage::behinddialog(const game::OnScreen& shown) {
    settext(weekclock, num(shown.week));
    if (shown.boardcleared) {
        clearboard();
        return;
    }
    // The board keeps the match as it ended, but a score it shows is the last one shown:
    // the points for the fifth tag are not among them. A side that never scored stays blank.
    if (!ownscorelabel->text().isEmpty()) {
        settext(ownscorelabel, num(shown.ownscore));
    }
    if (!oppscorelabel->text().isEmpty()) {
        settext(oppscorelabel, num(shown.oppscore));
    }
}

void NextGamePage::newgamestarted() {
    clearlog(); // the last match belonged to the game that is gone
}

void NextGamePage::weeksettled() {
    // The match is over: nothing left to pause or skip while its dialogs are open.
    showmatchbuttons(false);
}

void NextGamePage::showstatuses() {
    const auto& st = state();
    for (int p = 1; p <= game::positions; ++p) {
        showstatus(ownstates[p], st.owncarrier == p, st.owntagged[p] != 0);
        showstatus(oppstates[p], st.oppcarrier == p, st.opptagged[p] != 0);
    }
}

void NextGamePage::showmatchstart() {
    showboard(true);
    startbutton->hide();
    showmatchbuttons(true);
    clearlog();
    settext(logtitle, "The match so far");
    settext(ownscorelabel, {});
    settext(oppscorelabel, {});
    settext(minutelabel, "1");
}

void NextGamePage::showtick(const game::TickReport& tick) {
    const auto& st = state();
    if (tick.line) {
        const QString line = qs(*tick.line);
        announce(commentaryline, line);
        if (!line.isEmpty()) {
            logline(st.clock, line, tick.ownscored || tick.oppscored);
        }
    }
    if (tick.ownscored) {
        settext(ownscorelabel, num(st.ownscore));
    }
    if (tick.oppscored) {
        settext(oppscorelabel, num(st.oppscore));
    }
    settext(minutelabel, num(st.clock));
    showstatuses();
}

void NextGamePage::logline(int minute, const QString& line, bool scored) {
    // The minute hangs in a column of its own; a long line wraps under its text.
    const qreal column = matchlog->fontMetrics().horizontalAdvance("15'") + 8;
    QTextBlockFormat block;
    block.setLeftMargin(column);
    block.setTextIndent(-column);
    block.setTabPositions({QTextOption::Tab(column, QTextOption::LeftTab)});
    QTextCharFormat when;
    when.setForeground(style::boarddim);
    QTextCharFormat what;
    what.setForeground(scored ? style::boardlit : style::boardtext);
    what.setFontWeight(scored ? QFont::Bold : QFont::Normal);
    // Written through a cursor of its own: the text goes in as typed, never as markup, and
    // the reader's place in the log stays where it is.
    QTextCursor end(matchlog->document());
    end.movePosition(QTextCursor::End);
    end.beginEditBlock(); // one change, laid out once
    if (matchlog->document()->isEmpty()) {
        end.setBlockFormat(block);
    } else {
        end.insertBlock(block);
    }
    end.insertText(QString("%1'\t").arg(minute), when);
    end.insertText(line, what);
    end.endEditBlock();

    matchhint->hide();
    matchlog->show();
    if (logfollows) {
        matchlog->verticalScrollBar()->setValue(matchlog->verticalScrollBar()->maximum());
    }
}

void NextGamePage::clearlog() {
    matchlog->clear();
    logfollows = true;
    matchlog->hide();
    settext(logtitle, "The match");
    matchhint->show();
}

void NextGamePage::backtoidle() {
    showmatchbuttons(false);
    startbutton->show();
    settext(commentaryline, {});
    if (!matchlog->document()->isEmpty()) {
        settext(logtitle, "The last match");
    }
}

void NextGamePage::clearscores() {
    settext(ownscorelabel, {});
    settext(oppscorelabel, {});
}

void NextGamePage::normalspeed() {
    if (normalbutton->isChecked()) {
        setspeed(game::rules::normalinterval);
    } else {
        normalbutton->setChecked(true);
    }
}

bool NextGamePage::canstart() const {
    return !state().matchrunning && !startbutton->isHidden();
}

void NextGamePage::skipClick() {
    if (!state().matchrunning) {
        return;
    }
    // Every remaining tick runs here and now, through the timer's own handler, so the
    // board, the log and the week's dialogs come exactly as the timer would bring them.
    form.timer()->stop();
    game().skipmatch();
    while (game().skipping()) {
        form.nextaction();
    }
    // Only a match set by hand far before its first minute outlasts a skip: it plays on.
    if (state().matchrunning && !pausebutton->isChecked()) {
        form.timer()->start();
    }
}

void NextGamePage::pauseClick(bool on) {
    pausedmark->setVisible(on);
    if (on) {
        form.timer()->stop();
    } else if (state().matchrunning) {
        // On at the speed chosen, also when it was changed during the pause.
        form.timer()->start();
    }
}

void NextGamePage::setspeed(int ms) {
    // An interval set on a stopped timer waits for its start: a pause stays a pause.
    form.timer()->setInterval(ms);
}

} // namespace ui
