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
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QShortcut>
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

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(2000); // the design value; start-up selects Normal at once
    connect(Timer1, &QTimer::timeout, this, &TForm1::nextaction);

    buildmenu();

    auto* top = new QWidget(this);
    auto* lay = new QVBoxLayout(top);
    lay->setContentsMargins(6, 4, 6, 6);
    lay->setSpacing(4);
    buildheader(top);

    PageControl1 = new QTabWidget(top);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setDocumentMode(true);
    PageControl1->setUsesScrollButtons(false);
    lay->addWidget(PageControl1, 1);
    setCentralWidget(top);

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
        PageControl1->addTab(allpages[static_cast<std::size_t>(i)], tabs[i]);
    }
    // A page the player switches to by its tab closes the options; a page brought to the
    // front by code does not.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (!pagebycode) {
            team->closeoptions();
        }
    });

    buildshortcuts();

    // The game has been set up by the Game's constructor; show it, Team page in front.
    showpage(team);
    refreshscreen();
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
    Newgame1 = menuBar()->addAction("New game");
    Newgame1->setObjectName("Newgame1");
    Options = menuBar()->addAction("Options");
    Options->setObjectName("Options");
    Seasonhistory1 = menuBar()->addAction("Season history");
    Seasonhistory1->setObjectName("Seasonhistory1");
    Seasonhistory1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    Howtoplay1 = menuBar()->addAction("How to play");
    Howtoplay1->setObjectName("Howtoplay1");
    Howtoplay1->setShortcut(QKeySequence(Qt::Key_F1));
    About1 = menuBar()->addAction("About");
    About1->setObjectName("About1");
    connect(Seasonhistory1, &QAction::triggered, this, &TForm1::SeasonhistoryClick);
    connect(Howtoplay1, &QAction::triggered, this, &TForm1::HowtoplayClick);
    connect(Newgame1, &QAction::triggered, this, &TForm1::Newgame1Click);
    connect(Options, &QAction::triggered, this, &TForm1::OptionsClick);
    connect(About1, &QAction::triggered, this, &TForm1::About1Click);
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
        if (PageControl1->currentWidget() == nextgame && nextgame->canstart()) {
            StartClick();
        }
    });
    add(QKeySequence(Qt::Key_E), "skipkey", [this] {
        if (PageControl1->currentWidget() == nextgame) {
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
}

void TForm1::buildheader(QWidget* top) {
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(picturelabel(top, "logo", "logo", QSize(160, 48)));
    // The name the player typed, however long: it never pushes the status panel away.
    yteamname = elidelabel(top, "yteamname", 100);
    yteamname->setAccessibleName("Your team");
    QFont f = yteamname->font();
    f.setPointSizeF(f.pointSizeF() * 2.0);
    f.setItalic(true);
    f.setBold(true);
    yteamname->setFont(f);
    row->addWidget(yteamname, 1);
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
    lblcash = value("lblcash", "Cash", 7);
    sl->addWidget(lblcash);
    sl->addSpacing(14);
    sl->addWidget(caption(status, "Week:"));
    weeknumber = value("weeknumber", "Week", 3);
    sl->addWidget(weeknumber);
    sl->addSpacing(14);
    sl->addWidget(caption(status, "Season:"));
    lblseason = value("lblseason", "Season", 3);
    sl->addWidget(lblseason);
    row->addWidget(status);
    static_cast<QVBoxLayout*>(top->layout())->addLayout(row);
}

void TForm1::showpage(QWidget* page) {
    pagebycode = true;
    PageControl1->setCurrentWidget(page);
    pagebycode = false;
}

void TForm1::paintheader() {
    lblcash->setText(num(state().cash));
    weeknumber->setText(num(state().week));
    lblseason->setText(num(state().season));
}

void TForm1::paint() {
    paintheader();
    for (auto* p : allpages) {
        p->paint();
    }
}

void TForm1::refreshscreen() {
    paint();
    yteamname->setText(qs(state().yourteamname));
    for (auto* p : allpages) {
        p->refreshed();
    }
}

void TForm1::showroster(int t) {
    league->showroster(t);
}

template <typename F> auto TForm1::withtimerpaused(F&& f) {
    const bool running = Timer1->isActive();
    Timer1->stop();
    auto result = f();
    // Go on only if the answer left the match running (a Yes to a new game ends it).
    if (running && state().matchrunning) {
        Timer1->start();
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
    Timer1->start();
    paint();
}

void TForm1::nextaction() {
    if (!state().matchrunning) {
        Timer1->stop(); // a tick left over from a match that is no longer running
        return;
    }
    const game::TickReport tick = game_.nextaction();
    nextgame->showtick(tick);
    paint();
    if (!tick.ended) {
        return;
    }
    // The week has been settled: no tick while its dialogs are open.
    Timer1->stop();
    for (auto* p : allpages) {
        p->weeksettled();
    }
    if (!showweek(tick.week)) {
        return;
    }
    nextgame->backtoidle();
    refreshscreen();
    nextgame->clearscores();
}

bool TForm1::showweek(const game::WeekReport& week) {
    // Each dialog comes at its own step of the week: behind it the header, the pool and the
    // board show what the league had written by then, not yet the settled week.
    const auto behind = [this](const game::OnScreen& shown) {
        settext(lblcash, num(shown.cash));
        settext(weeknumber, num(shown.week));
        settext(lblseason, num(shown.season));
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

void TForm1::Newgame1Click() {
    if (!ask("New game", "Are you sure?")) {
        return;
    }
    game_.menunewgame();
    afternewgame();
}

void TForm1::afternewgame() {
    // The rules have already abandoned a running match; take it off the board.
    Timer1->stop();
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
}

void TForm1::OptionsClick() {
    team->toggleoptions();
}

void TForm1::About1Click() {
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

void TForm1::Button1Click() {
    if (trophies) {
        trophies->fill(state().trophies);
        withtimerpaused([this] { return trophies->exec(); });
    }
}
