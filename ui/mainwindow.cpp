#include "mainwindow.h"

#include "about.h"
#include "gameover.h"
#include "guide.h"
#include "pages/finances.h"
#include "pages/gear.h"
#include "pages/league.h"
#include "pages/nextgame.h"
#include "pages/schedule.h"
#include "pages/scout.h"
#include "pages/tactics.h"
#include "pages/team.h"
#include "pages/training.h"
#include "pictures.h"
#include "result.h"
#include "seasonend.h"
#include "seasonhistory.h"
#include "style.h"
#include "trophyroom.h"
#include "version.h"
#include "widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

using namespace ui;

TForm1::TForm1(game::Clock clock, QWidget* parent) : QMainWindow(parent), game_(std::move(clock)) {
    setObjectName("Form1");
    setWindowTitle(versionedname);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(style::windowsize);
    applywindowlook(this);
    installaccessibility();

    matchtimer = new QTimer(this);
    matchtimer->setObjectName("Timer1");
    matchtimer->setInterval(2000); // the design value; start-up selects Normal at once
    connect(matchtimer, &QTimer::timeout, this, &TForm1::nextaction);

    setMenuBar(new MenuBar(this));
    buildmenu();

    // The header and the pages, in a scroll area that only scrolls on a screen smaller than
    // the window.
    auto* top = new QWidget;
    content = top;
    auto* lay = new QVBoxLayout(top);
    lay->setContentsMargins(6, 4, 6, 6);
    lay->setSpacing(4);
    buildheader(top);

    pagetabs = new QTabWidget(top);
    pagetabs->setObjectName("PageControl1");
    pagetabs->setDocumentMode(true);
    pagetabs->setUsesScrollButtons(false);
    lay->addWidget(pagetabs, 1);
    auto* frame = new QWidget(this);
    auto* framelayout = new QVBoxLayout(frame);
    framelayout->setContentsMargins(0, 0, 0, 0);
    scroller = new QScrollArea(frame);
    scroller->setObjectName("contentscroller");
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidget(top);
    framelayout->addWidget(scroller);
    setCentralWidget(frame);

    team = new TeamPage(*this);
    tactics = new TacticsPage(*this);
    training = new TrainingPage(*this);
    scout = new ScoutPage(*this);
    gear = new GearPage(*this);
    finances = new FinancesPage(*this);
    league = new LeaguePage(*this);
    schedule = new SchedulePage(*this);
    nextgame = new NextGamePage(*this);
    allpages = {team, tactics, training, scout, gear, finances, league, schedule, nextgame};
    const QStringList tabs{"Team",     "Tactics",      "Training", "Scout",    "Paintball Gear",
                           "Finances", "League table", "Schedule", "Next game"};
    for (int i = 0; i < tabs.size(); ++i) {
        pagetabs->addTab(allpages[static_cast<std::size_t>(i)], tabs[i]);
    }
    // A page the player switches to by its tab closes the options; a page brought to the
    // front by code does not.
    connect(pagetabs, &QTabWidget::currentChanged, this, [this](int) {
        if (!pagebycode) {
            team->closeoptions();
        }
    });

    buildshortcuts();

    // The game has been set up by the Game's constructor; show it, Team page in front.
    showpage(team);
    refreshscreen();
    keepfocusvisible(this);
    fitscreen();
}

TForm1::~TForm1() = default;

void TForm1::setdialogs(Tresults* r, Tendseason* e, TForm4* t, TForm5* g, TAbout* a) {
    results = r;
    endseason = e;
    trophies = t;
    gameover = g;
    about = a;
}

void TForm1::buildmenu() {
    // The captions as the league has always had them, each with its key letter.
    const auto item = [this](const QString& caption, const QString& name, void (TForm1::*f)()) {
        QAction* a = menuBar()->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    item("&New game", "Newgame1", &TForm1::NewgameClick);
    item("&Options", "Options", &TForm1::OptionsClick);
    // Looking back and looking up, each with a key that works anywhere in the window.
    item("Season &history", "Seasonhistory1", &TForm1::SeasonhistoryClick)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    item("How to &play", "Howtoplay1", &TForm1::HowtoplayClick)
        ->setShortcut(QKeySequence(Qt::Key_F1));
    item("&About", "About1", &TForm1::AboutClick);
}

bool TForm1::typing() const {
    return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
}

void TForm1::buildshortcuts() {
    const auto add = [this](const QKeySequence& key, const QString& name, std::function<void()> f) {
        auto* s = new QShortcut(key, this);
        s->setObjectName(name);
        connect(s, &QShortcut::activated, this, [this, f = std::move(f)] {
            if (!typing()) {
                f();
            }
        });
    };
    add(QKeySequence(Qt::Key_S), "startkey", [this] {
        if (pagetabs->currentWidget() == nextgame && nextgame->canstart()) {
            StartClick();
        }
    });
    add(QKeySequence(Qt::Key_E), "skipkey", [this] {
        if (pagetabs->currentWidget() == nextgame) {
            nextgame->skipClick();
        }
    });
    // Brought to the front as by code: the options stay as they are.
    for (std::size_t i = 0; i < allpages.size(); ++i) {
        add(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + static_cast<int>(i))),
            QString("pagekey%1").arg(i + 1), [this, i] { showpage(allpages[i]); });
    }
    add(QKeySequence(Qt::Key_Escape), "closekey", [this] {
        if (team->optionsshown()) {
            team->closeoptions();
        }
    });
    // Also while typing: F10 types nothing.
    auto* menukey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menukey->setObjectName("menukey");
    connect(menukey, &QShortcut::activated, this, [this] { openmenubar(menuBar()); });
}

void TForm1::fitscreen() {
    const QSize full = style::windowsize;
    QSize room = full;
    if (const QScreen* s = screen()) {
        // The desktop's frame (the title bar) is known once the window has been framed.
        const QSize frame = frameGeometry().size() - geometry().size();
        room = s->availableGeometry().size() - frame;
    }
    if (room.width() >= full.width() && room.height() >= full.height()) {
        content->setMinimumSize(0, 0);
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (size() != full) {
            setFixedSize(full);
        }
        return;
    }
    // The content keeps the room it has in the full window, and scrolls.
    content->setMinimumSize(full.width(), full.height() - menuBar()->sizeHint().height());
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A scroll bar takes room from the content: give it back where the screen has it.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int w = std::min(room.width(), full.width());
    int h = std::min(room.height(), full.height());
    if (h < full.height()) {
        w = std::min(room.width(), full.width() + bar);
    }
    if (w < full.width()) {
        h = std::min(room.height(), full.height() + bar);
    }
    if (size() != QSize(w, h)) {
        setFixedSize(w, h);
    }
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    fitscreen();
    if (!shownonce) {
        shownonce = true;
        // The tab bar has the keyboard from the start, and shows it.
        focuscontrol(pagetabs->tabBar());
    }
}

void TForm1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    fitscreen(); // framed by the desktop, or moved to another screen
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!runover && !ask(versionedname, "Leave the league? Every season you played is lost.")) {
        event->ignore();
        return;
    }
    matchtimer->stop();
    QMainWindow::closeEvent(event);
}

void TForm1::focusnextweek() {
    auto* start = nextgame->findChild<QPushButton*>("Start");
    if (start && start->isVisible() && start->isEnabled()) {
        focuscontrol(start);
    } else if (QWidget* first = firstcontrol(pagetabs->currentWidget())) {
        focuscontrol(first);
    }
}

void TForm1::buildheader(QWidget* top) {
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(picturelabel(top, "logo", "logo", QSize(160, 48)));
    // The name the player typed, however long: it never pushes the status panel away.
    teamname = elidelabel(top, "yteamname", 100);
    teamname->setAccessibleName("Your team");
    QFont f = teamname->font();
    f.setPointSizeF(f.pointSizeF() * 2.0);
    f.setItalic(true);
    f.setBold(true);
    teamname->setFont(f);
    row->addWidget(teamname, 1);
    auto* status = ui::panel(top, "Panel26", true);
    auto* sl = new QHBoxLayout(status);
    sl->setContentsMargins(12, 6, 12, 6);
    sl->setSpacing(4);
    QFont bold = status->font();
    bold.setBold(true);
    auto value = [&](const QString& name, const QString& spoken, int digits) {
        auto* l = ui::valuelabel(status, name, spoken);
        l->setFont(bold);
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString(digits, '0')));
        return l;
    };
    sl->addWidget(caption(status, "Cash:"));
    sl->addWidget(caption(status, "$"));
    cashlabel = value("lblcash", "Cash", 7);
    sl->addWidget(cashlabel);
    sl->addSpacing(14);
    sl->addWidget(caption(status, "Week:"));
    weeklabel = value("weeknumber", "Week", 3);
    sl->addWidget(weeklabel);
    sl->addSpacing(14);
    sl->addWidget(caption(status, "Season:"));
    seasonlabel = value("lblseason", "Season", 3);
    sl->addWidget(seasonlabel);
    row->addWidget(status);
    static_cast<QVBoxLayout*>(top->layout())->addLayout(row);
}

void TForm1::showpage(QWidget* page) {
    pagebycode = true;
    pagetabs->setCurrentWidget(page);
    pagebycode = false;
}

void TForm1::paintheader() {
    paintheader(state().cash, state().week, state().season);
}

void TForm1::paintheader(std::int32_t cash, std::int32_t week, std::int32_t season) {
    settext(cashlabel, num(cash));
    settext(weeklabel, num(week));
    settext(seasonlabel, num(season));
}

void TForm1::paint() {
    paintheader();
    for (auto* p : allpages) {
        p->paint();
    }
}

void TForm1::refreshscreen() {
    paint();
    settext(teamname, qs(state().yourteamname));
    for (auto* p : allpages) {
        p->refreshed();
    }
}

template <typename F> auto TForm1::withtimerpaused(F&& f) {
    const bool running = matchtimer->isActive();
    matchtimer->stop();
    auto result = f();
    // Go on only if the answer left the match running (a Yes to a new game ends it).
    if (running && state().matchrunning) {
        matchtimer->start();
    }
    return result;
}

void TForm1::tell(const QString& caption, const QString& text) {
    withtimerpaused([&] {
        ui::tell(this, caption, text);
        return true;
    });
}

bool TForm1::ask(const QString& caption, const QString& text) {
    return withtimerpaused([&] { return ui::ask(this, caption, text); });
}

void TForm1::StartClick() {
    // The only refusal: an own player without a marker.
    if (!game_.startmatch()) {
        ui::tell(this, "No marker alert", "At least one of your players got no marker",
                 QMessageBox::Warning);
        return;
    }
    nextgame->showmatchstart();
    matchtimer->start();
    paint();
}

void TForm1::nextaction() {
    if (!state().matchrunning) {
        matchtimer->stop(); // a tick left over from a match that is no longer running
        return;
    }
    const game::TickReport tick = game_.nextaction();
    nextgame->showtick(tick);
    paint();
    if (!tick.ended) {
        return;
    }
    // The week has been settled: no tick while its dialogs are open.
    matchtimer->stop();
    runover = tick.week.gameover(); // the window then closes without asking
    for (auto* p : allpages) {
        p->weeksettled();
    }
    if (!showweek(tick.week)) {
        return;
    }
    nextgame->backtoidle();
    refreshscreen();
    nextgame->clearscores();
    focusnextweek();
}

bool TForm1::showweek(const game::WeekReport& week) {
    // Each dialog comes at its own step of the week: behind it the header, the pool and the
    // board show what the league had written by then, not yet the settled week.
    const auto behind = [this](const game::OnScreen& shown) {
        paintheader(shown.cash, shown.week, shown.season);
        for (auto* p : allpages) {
            p->behinddialog(shown);
        }
    };
    // The run is over: the window closes on the settled week.
    const auto endrun = [this] {
        paint();
        close();
        return false;
    };
    if (week.season) {
        if (trophies) {
            trophies->fill(state().trophies);
        }
        if (endseason) {
            endseason->fill(*week.season);
            behind(week.behindseasonend);
            endseason->exec();
        }
        if (week.season->relegated) {
            return endrun(); // the last two places end the run
        }
    }
    if (week.bankrupt) {
        if (gameover) {
            gameover->fill(qs(week.gameover1), qs(week.gameover2));
            behind(week.behindgameover);
            gameover->exec();
        }
        return endrun(); // no cash, no team
    }
    if (results) {
        results->fill(week);
        behind(week.behindresult);
        results->exec();
    }
    return true;
}

void TForm1::NewgameClick() {
    if (!ask("New game", "Are you sure?")) {
        return;
    }
    game_.menunewgame();
    afternewgame();
}

void TForm1::afternewgame() {
    // The rules have already abandoned a running match; take it off the board.
    matchtimer->stop();
    nextgame->backtoidle();
    nextgame->normalspeed();
    if (trophies) {
        trophies->fill(state().trophies);
    }
    for (auto* p : allpages) {
        p->newgamestarted();
    }
    refreshscreen();
    nextgame->clearscores();
    // What had the keyboard may have gone with the old game.
    QWidget* focus = focusWidget();
    if (!focus || !focus->isVisible()) {
        if (QWidget* first = firstcontrol(pagetabs->currentWidget())) {
            focuscontrol(first);
        }
    }
}

void TForm1::OptionsClick() {
    team->toggleoptions();
}

void TForm1::AboutClick() {
    if (about) {
        withtimerpaused([this] { return about->exec(); });
    }
}

// Built when asked for, from the record as it stands; the match waits while one is open.
void TForm1::SeasonhistoryClick() {
    SeasonHistory window(game_, this);
    withtimerpaused([&window] { return window.exec(); });
}

void TForm1::HowtoplayClick() {
    HowToPlay window(game_, this);
    withtimerpaused([&window] { return window.exec(); });
}

void TForm1::TrophyroomClick() {
    if (trophies) {
        trophies->fill(state().trophies);
        withtimerpaused([this] { return trophies->exec(); });
    }
}
