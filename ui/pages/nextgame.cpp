#include "nextgame.h"

#include "mainwindow.h"
#include "style.h"
#include "widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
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
        auto* number = note(f, num(p));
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
    l->setText(carrier ? QString("got the flag") : tagged ? QString("tagged") : QString());
    setcolour(l, carrier ? style::carrier : style::tagged);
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

    auto* Panel38 = boardpanel(board, "Panel38");
    Panel38->setGeometry(0, 0, board->width(), namesheight);
    auto* pl = new QGridLayout(Panel38);
    pl->setContentsMargins(12, 4, 12, 4);
    pl->setHorizontalSpacing(8);
    hometeam = elidelabel(Panel38, "hometeam", 100);
    hometeam->setAccessibleName("Home team");
    awayteam = elidelabel(Panel38, "awayteam", 100);
    awayteam->setAccessibleName("Away team");
    for (auto* l : {hometeam, awayteam}) {
        setfont(l, 1.3, true);
        setcolour(l, style::boardtext);
        l->setAlignment(Qt::AlignCenter);
    }
    auto* vs = caption(Panel38, "vs");
    setfont(vs, 1.1, true, true);
    setcolour(vs, style::boardlit);
    vs->setAlignment(Qt::AlignCenter);
    pl->addWidget(hometeam, 0, 0);
    pl->addWidget(vs, 0, 1);
    pl->addWidget(awayteam, 0, 2);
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

    Panel40 = scorepanel(board, "Panel40", "yscore", "Your score", yscore);
    Panel41 = scorepanel(board, "Panel41", "oscore", "Opponent's score", oscore);
    Panel18 = squad(board, "Panel18", "yourplayer", "ystatus", "Your", yourplayer, ystatus);
    Panel19 = squad(board, "Panel19", "opponent", "ostatus", "Opponent's", opponent, ostatus);
    placesides(true);
    top->addWidget(board, 0, Qt::AlignTop);

    // The clock, the whistle and the speed on the right of the board.
    auto* side = new QVBoxLayout;
    side->setSpacing(style::gap);
    auto* clockface = boardpanel(this, "clockface");
    clockface->setFixedHeight(scoretop + scoreheight);
    auto* cl = new QVBoxLayout(clockface);
    cl->setContentsMargins(12, 8, 12, 8);
    Panel39 = new QFrame(clockface);
    Panel39->setObjectName("Panel39");
    auto* tl = new QGridLayout(Panel39);
    tl->setContentsMargins(0, 0, 0, 0);
    auto* Label58 = label(Panel39, "Label58", "Time:");
    Label58->setAccessibleName("Time");
    setfont(Label58, 1.2, true);
    setcolour(Label58, style::boarddim);
    tl->addWidget(Label58, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    pausedmark = label(Panel39, "pausedmark", "paused");
    pausedmark->setAccessibleName("Match paused");
    setfont(pausedmark, 1.2, true, true);
    setcolour(pausedmark, style::boardlit);
    keepplace(pausedmark);
    pausedmark->hide();
    tl->addWidget(pausedmark, 0, 1, Qt::AlignRight | Qt::AlignTop);
    lbltime = valuelabel(Panel39, "lbltime", "Match minute");
    setfont(lbltime, 4.0, true);
    setcolour(lbltime, style::boardlit);
    lbltime->setAlignment(Qt::AlignCenter);
    tl->addWidget(lbltime, 1, 0, 1, 2);
    tl->setRowStretch(1, 1);
    cl->addWidget(Panel39);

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

    Start = button(this, "Start", "Start Game");
    Start->setMinimumHeight(46);
    setfont(Start, 1.2, true);
    Start->setToolTip("Blow the whistle: the match starts and runs minute by minute.\n"
                      "Shortcut: S");
    connect(Start, &QPushButton::clicked, &form, &TForm1::StartClick);
    side->addWidget(Start);

    auto* controls = new QHBoxLayout;
    controls->setSpacing(10);
    auto* speed = new QGroupBox("Game speed", this);
    speed->setObjectName("gamespeed");
    speed->setToolTip("How fast the match runs. You can change it at any time, even in the "
                      "middle of a match.");
    auto* sl = new QHBoxLayout(speed);
    sl->setContentsMargins(10, 6, 10, 6);
    fastaction = new QRadioButton("Fast", speed);
    fastaction->setObjectName("fastaction");
    fastaction->setToolTip("A match minute every 0.9 seconds: the whole match in under 14 "
                           "seconds.");
    normalaction = new QRadioButton("Normal", speed);
    normalaction->setObjectName("normalaction");
    normalaction->setToolTip("A match minute every 1.5 seconds: the whole match in 22.5 "
                             "seconds or less.");
    slowaction = new QRadioButton("Slow", speed);
    slowaction->setObjectName("slowaction");
    slowaction->setToolTip("A match minute every 2.4 seconds, for those who follow every "
                           "shot: 36 seconds for a whole match.");
    // A speed chosen from code acts like a click: the interval follows the checked button.
    const std::array<std::pair<QRadioButton*, int>, 3> speeds{
        {{fastaction, 300}, {normalaction, 500}, {slowaction, 800}}};
    for (const auto& [b, ms] : speeds) {
        b->setAccessibleName("Game speed: " + b->text());
        sl->addWidget(b);
        connect(b, &QRadioButton::toggled, this, [this, ms = ms](bool on) {
            if (on) {
                setspeed(ms);
            }
        });
    }
    controls->addWidget(speed, 1);
    pause = button(this, "pause", "Pause");
    pause->setCheckable(true);
    pause->setMinimumWidth(84);
    pause->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    pause->setToolTip("Stop the clock. The match waits where it is until you press Pause "
                      "again.");
    connect(pause, &QPushButton::toggled, this, &NextGamePage::pauseClick);
    controls->addWidget(pause);
    side->addLayout(controls);

    auto* rules = panel(this, "matchrules");
    auto* rl = panelcolumn(rules, 4);
    rl->addWidget(title(rules, "The match"));
    for (const char* line : {"Fifteen minutes at most.", "It ends at once when a flag is hung",
                             "or all five players of a side are tagged."}) {
        rl->addWidget(caption(rules, line));
    }
    rl->addStretch(1);
    side->addWidget(rules, 1);
    top->addLayout(side, 1);
    lay->addLayout(top);

    auto* Panel5 = panel(this, "Panel5", true);
    auto* cml = panelcolumn(Panel5, 4);
    auto* commentary = note(Panel5, "Commentary");
    cml->addWidget(commentary);
    action1 = valuelabel(Panel5, "action1", "Commentary");
    setfont(action1, 1.25, true);
    action1->setWordWrap(true);
    action1->setMinimumHeight(2 * action1->fontMetrics().lineSpacing());
    action1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cml->addWidget(action1, 1);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(leftx, 0, leftx, 0);
    row->addWidget(Panel5);
    lay->addLayout(row);
    lay->addStretch(2);

    showboard(false);
    pause->hide();
    normalaction->setChecked(true);
}

void NextGamePage::placesides(bool home) {
    // The board starts at the home side's place, so its own x counts from there.
    const int own = (home ? leftx : rightx) - leftx;
    const int other = (home ? rightx : leftx) - leftx;
    Panel40->setGeometry(own, scoretop, sidewidth, scoreheight);
    Panel18->setGeometry(own, squadtop, sidewidth, squadheight);
    Panel41->setGeometry(other, scoretop, sidewidth, scoreheight);
    Panel19->setGeometry(other, squadtop, sidewidth, squadheight);
}

void NextGamePage::showboard(bool running) {
    Panel39->setVisible(running);
    Panel40->setVisible(running);
    Panel41->setVisible(running);
    kickoff->setVisible(!running);
    idleclock->setVisible(!running);
}

void NextGamePage::paint() {
    weekclock->setText(num(state().week));
}

void NextGamePage::refreshed() {
    const auto& st = state();
    const bool valid = st.ownmatch >= 1 && st.ownmatch <= game::pairings;
    const int home = valid ? st.pairhome[st.ownmatch] : 0;
    const int away = valid ? st.pairaway[st.ownmatch] : 0;
    hometeam->setText(valid ? qs(game().displayname(home)) : QString());
    awayteam->setText(valid ? qs(game().displayname(away)) : QString());
    const bool hasopponent = st.opponent >= 1 && st.opponent <= game::teams;
    for (int p = 1; p <= game::positions; ++p) {
        yourplayer[p]->setText(qs(st.roster[1][p]));
        opponent[p]->setText(hasopponent ? qs(st.roster[st.opponent][p]) : QString());
    }
    placesides(home == 1);

    if (st.matchrunning) {
        // A refresh between two ticks keeps the match on the board as it stands.
        showboard(true);
        lbltime->setText(num(st.clock));
        yscore->setText(num(st.ownscore));
        oscore->setText(num(st.oppscore));
        showstatuses();
    } else {
        clearboard();
    }
}

void NextGamePage::clearboard() {
    showboard(false);
    settext(lbltime, QString());
    settext(yscore, "0");
    settext(oscore, "0");
    for (int p = 1; p <= game::positions; ++p) {
        settext(ystatus[p], QString());
        settext(ostatus[p], QString());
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
    if (!yscore->text().isEmpty()) {
        settext(yscore, num(shown.ownscore));
    }
    if (!oscore->text().isEmpty()) {
        settext(oscore, num(shown.oppscore));
    }
}

void NextGamePage::showstatuses() {
    const auto& st = state();
    for (int p = 1; p <= game::positions; ++p) {
        showstatus(ystatus[p], st.owncarrier == p, st.owntagged[p] != 0);
        showstatus(ostatus[p], st.oppcarrier == p, st.opptagged[p] != 0);
    }
}

void NextGamePage::showmatchstart() {
    showboard(true);
    Start->hide();
    pause->setChecked(false);
    pause->show();
    yscore->clear();
    oscore->clear();
    lbltime->setText("1");
}

void NextGamePage::showtick(const game::TickReport& tick) {
    const auto& st = state();
    if (tick.line) {
        action1->setText(qs(*tick.line));
    }
    if (tick.ownscored) {
        yscore->setText(num(st.ownscore));
    }
    if (tick.oppscored) {
        oscore->setText(num(st.oppscore));
    }
    lbltime->setText(num(st.clock));
    showstatuses();
}

void NextGamePage::backtoidle() {
    // The pause ends with the match; no match is left to go on with.
    pause->setChecked(false);
    pause->hide();
    Start->show();
    action1->clear();
}

void NextGamePage::clearscores() {
    yscore->clear();
    oscore->clear();
}

void NextGamePage::normalspeed() {
    if (normalaction->isChecked()) {
        setspeed(500);
    } else {
        normalaction->setChecked(true);
    }
}

bool NextGamePage::paused() const {
    return pause->isChecked();
}

bool NextGamePage::canstart() const {
    return !state().matchrunning && !Start->isHidden();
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
