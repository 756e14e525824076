#include "nextgame.h"

#include "paintball.h"
#include "widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace ui {

namespace {

constexpr int sidewidth = 240;
constexpr int scoreheight = 46;
constexpr int squadtop = scoreheight + 10;
constexpr int squadheight = 172;

// A squad list: five names, each with the player's state in the match beside it.
QFrame* squad(QWidget* parent, const QString& name, const QString& players, const QString& statuses,
              std::array<QLabel*, game::positions + 1>& who,
              std::array<QLabel*, game::positions + 1>& state) {
    auto* f = panel(parent, name);
    auto* g = new QGridLayout(f);
    g->setContentsMargins(10, 8, 10, 8);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(6);
    for (int p = 1; p <= game::positions; ++p) {
        who[p] = elidelabel(f, QString("%1%2").arg(players).arg(p), 120);
        state[p] = elidelabel(f, QString("%1%2").arg(statuses).arg(p), 80);
        QFont it = state[p]->font();
        it.setItalic(true);
        state[p]->setFont(it);
        g->addWidget(who[p], p - 1, 0);
        g->addWidget(state[p], p - 1, 1);
    }
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 2);
    return f;
}

QFrame* scorepanel(QWidget* parent, const QString& name, const QString& labelname, QLabel*& score) {
    auto* f = panel(parent, name, true);
    auto* l = new QHBoxLayout(f);
    l->setContentsMargins(6, 2, 6, 2);
    score = label(f, labelname);
    QFont big = score->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    score->setFont(big);
    score->setAlignment(Qt::AlignCenter);
    l->addWidget(score);
    return f;
}

} // namespace

NextGamePage::NextGamePage(TForm1& form) : Page(form, "TabSheet9") {
    // The board of the two sides is placed by hand, in pixels from the page's left edge,
    // so the page's own layout keeps no side margin; its other rows bring their own.
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 12, 0, 12);
    lay->setSpacing(12);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(12, 0, 12, 0);
    top->setSpacing(12);
    auto* Panel38 = panel(this, "Panel38");
    auto* pl = new QHBoxLayout(Panel38);
    pl->setContentsMargins(12, 8, 12, 8);
    hometeam = elidelabel(Panel38, "hometeam", 120);
    awayteam = elidelabel(Panel38, "awayteam", 120);
    QFont teams = hometeam->font();
    teams.setPointSizeF(teams.pointSizeF() * 1.3);
    teams.setBold(true);
    hometeam->setFont(teams);
    awayteam->setFont(teams);
    hometeam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pl->addWidget(hometeam, 1);
    auto* vs = caption(Panel38, "vs");
    vs->setFont(teams);
    pl->addWidget(vs);
    pl->addWidget(awayteam, 1);
    top->addWidget(Panel38, 1);

    Panel39 = panel(this, "Panel39", true);
    auto* tl = new QHBoxLayout(Panel39);
    tl->setContentsMargins(10, 6, 10, 6);
    tl->addWidget(label(Panel39, "Label58", "Time:"));
    lbltime = label(Panel39, "lbltime");
    lbltime->setMinimumWidth(lbltime->fontMetrics().horizontalAdvance("00") + 4);
    tl->addWidget(lbltime);
    top->addWidget(Panel39);

    Start = button(this, "Start", "Start Game");
    Start->setMinimumWidth(120);
    Start->setMinimumHeight(34);
    connect(Start, &QPushButton::clicked, &form, &TForm1::StartClick);
    top->addWidget(Start);

    auto* speed = new QGroupBox("Game speed", this);
    speed->setObjectName("gamespeed");
    auto* sl = new QHBoxLayout(speed);
    sl->setContentsMargins(8, 4, 8, 4);
    fastaction = new QRadioButton("Fast", speed);
    fastaction->setObjectName("fastaction");
    normalaction = new QRadioButton("Normal", speed);
    normalaction->setObjectName("normalaction");
    slowaction = new QRadioButton("Slow", speed);
    slowaction->setObjectName("slowaction");
    // A speed chosen from code acts like a click: the interval follows the checked button.
    const std::array<std::pair<QRadioButton*, int>, 3> speeds{
        {{fastaction, 300}, {normalaction, 500}, {slowaction, 800}}};
    for (const auto& [b, ms] : speeds) {
        sl->addWidget(b);
        connect(b, &QRadioButton::toggled, this, [this, ms = ms](bool on) {
            if (on) {
                setspeed(ms);
            }
        });
    }
    top->addWidget(speed);
    lay->addLayout(top);

    auto* board = new QWidget(this);
    board->setObjectName("board");
    board->setFixedHeight(squadtop + squadheight);
    Panel40 = scorepanel(board, "Panel40", "yscore", yscore);
    Panel41 = scorepanel(board, "Panel41", "oscore", oscore);
    Panel18 = squad(board, "Panel18", "yourplayer", "ystatus", yourplayer, ystatus);
    Panel19 = squad(board, "Panel19", "opponent", "ostatus", opponent, ostatus);
    placesides(true);
    lay->addWidget(board);

    auto* Panel5 = panel(this, "Panel5", true);
    auto* cl = new QHBoxLayout(Panel5);
    cl->setContentsMargins(12, 10, 12, 10);
    action1 = label(Panel5, "action1");
    QFont bold = action1->font();
    bold.setBold(true);
    action1->setFont(bold);
    action1->setWordWrap(true);
    action1->setMinimumHeight(2 * action1->fontMetrics().lineSpacing());
    cl->addWidget(action1);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(12, 0, 12, 0);
    row->addWidget(Panel5);
    lay->addLayout(row);
    lay->addStretch(1);

    Panel39->hide();
    Panel40->hide();
    Panel41->hide();
    normalaction->setChecked(true);
}

void NextGamePage::placesides(bool home) {
    const int own = home ? leftx : rightx;
    const int other = home ? rightx : leftx;
    Panel40->setGeometry(own, 0, sidewidth, scoreheight);
    Panel18->setGeometry(own, squadtop, sidewidth, squadheight);
    Panel41->setGeometry(other, 0, sidewidth, scoreheight);
    Panel19->setGeometry(other, squadtop, sidewidth, squadheight);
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
        Panel39->show();
        Panel40->show();
        Panel41->show();
        lbltime->setText(num(st.clock));
        yscore->setText(num(st.ownscore));
        oscore->setText(num(st.oppscore));
        showstatuses();
    } else {
        Panel39->hide();
        Panel40->hide();
        Panel41->hide();
        lbltime->clear();
        yscore->setText("0");
        oscore->setText("0");
        for (int p = 1; p <= game::positions; ++p) {
            ystatus[p]->clear();
            ostatus[p]->clear();
        }
    }
}

void NextGamePage::showstatuses() {
    const auto& st = state();
    auto status = [](bool carrier, bool tagged) {
        return carrier ? QString("got the flag") : tagged ? QString("tagged") : QString();
    };
    for (int p = 1; p <= game::positions; ++p) {
        ystatus[p]->setText(status(st.owncarrier == p, st.owntagged[p] != 0));
        ostatus[p]->setText(status(st.oppcarrier == p, st.opptagged[p] != 0));
    }
}

void NextGamePage::showmatchstart() {
    Panel39->show();
    Panel40->show();
    Panel41->show();
    Start->hide();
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

void NextGamePage::setspeed(int ms) {
    form.timer()->setInterval(ms);
}

} // namespace ui
