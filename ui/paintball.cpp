/*
 * Builds the main window and copies the game's state onto it. The constructor assembles menu,
 * header and nine tabbed pages, then calls refreshscreen() for the first display. After that,
 * state flows one way: paint() fills the header and has each page paint itself from the same game,
 * and refreshscreen() adds a second pass over the pages. The dialogs arrive later through
 * setdialogs().
 */
#include "paintball.h"

#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "pages/finances.h"
#include "pages/gear.h"
#include "pages/league.h"
#include "pages/nextgame.h"
#include "pages/schedule.h"
#include "pages/scout.h"
#include "pages/tactics.h"
#include "pages/team.h"
#include "pages/training.h"
#include "style.h"
#include "widgets.h"

#include <QHBoxLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace ui;

// game_ is constructed before the body runs, so game() and state() already work when the pages
// receive *this.
TForm1::TForm1(game::Clock clock, QWidget* parent) : QMainWindow(parent), game_(std::move(clock)) {
    setObjectName("Form1");
    setWindowTitle("Vornhelm 4.3");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(style::windowsize);
    applywindowlook(this);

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
    lay->addWidget(PageControl1, 1);
    setCentralWidget(top);

    // The pages get no parent here; addTab() below reparents them, and the tab widget then deletes
    // them. allpages and the named pointers only borrow them.
    team = new TeamPage(*this);
    tactics = new TacticsPage(*this);
    training = new TrainingPage(*this);
    scout = new ScoutPage(*this);
    gear = new GearPage(*this);
    finances = new FinancesPage(*this);
    league = new LeaguePage(*this);
    schedule = new SchedulePage(*this);
    nextgame = new NextGamePage(*this);
    // Pages and titles are paired by index, so both lists must keep the same order and length:
    // index 0 is team with "Team", index 8 nextgame with "Next game". The loop counts titles, so
    // one without a page would read past the end of allpages.
    allpages = {team, tactics, training, scout, gear, finances, league, schedule, nextgame};
    const QStringList tabs{"Team",     "Tactics",      "Training", "Scout",    "Paintball Gear",
                           "Finances", "League table", "Schedule", "Next game"};
    for (int i = 0; i < tabs.size(); ++i) {
        PageControl1->addTab(allpages[static_cast<std::size_t>(i)], tabs[i]);
    }
    // A tab chosen by the player closes the options; a page brought forward by code does not.
    connect(PageControl1->tabBar(), &QTabBar::tabBarClicked, this,
            [this](int) { team->OptionsClose(); });

    // The game has been set up by the Game's constructor; show it.
    Timer1->setInterval(500);
    // Must stay last: it dereferences the header labels and every page.
    refreshscreen();
}

// Members are destroyed before the base class deletes the child widgets, so game_ no longer exists
// when the pages are destroyed; their destructors must not use it.
TForm1::~TForm1() = default;

// Stores the pointers without taking ownership. They are null until this call, which is why the
// click handlers test them first.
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
    About1 = menuBar()->addAction("About");
    About1->setObjectName("About1");
    connect(Newgame1, &QAction::triggered, this, &TForm1::Newgame1Click);
    connect(Options, &QAction::triggered, this, &TForm1::OptionsClick);
    connect(About1, &QAction::triggered, this, &TForm1::About1Click);
}

void TForm1::buildheader(QWidget* top) {
    auto* row = new QHBoxLayout;
    auto* logo = ui::label(top, "logo");
    logo->setFixedSize(160, 44);
    row->addWidget(logo);
    yteamname = ui::label(top, "yteamname");
    QFont f = yteamname->font();
    f.setPointSize(18);
    f.setItalic(true);
    f.setBold(true);
    yteamname->setFont(f);
    yteamname->setMinimumWidth(100);
    // An ignored width hint keeps a long team name from widening the header; the label takes
    // whatever space is left, down to 100 pixels.
    yteamname->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(yteamname, 1);
    auto* status = ui::panel(top, "Panel26", true);
    auto* sl = new QHBoxLayout(status);
    sl->addWidget(caption(status, "Cash:"));
    sl->addWidget(caption(status, "$"));
    lblcash = ui::label(status, "lblcash");
    sl->addWidget(lblcash);
    sl->addSpacing(12);
    sl->addWidget(caption(status, "Week:"));
    weeknumber = ui::label(status, "weeknumber");
    sl->addWidget(weeknumber);
    sl->addSpacing(12);
    sl->addWidget(caption(status, "Season:"));
    lblseason = ui::label(status, "lblseason");
    sl->addWidget(lblseason);
    row->addWidget(status);
    // The cast is unchecked: top must already have its QVBoxLayout. Calling this before the tabs
    // are added puts the header above them.
    static_cast<QVBoxLayout*>(top->layout())->addLayout(row);
}

void TForm1::paintheader() {
    lblcash->setText(num(state().cash));
    weeknumber->setText(num(state().week));
    lblseason->setText(num(state().season));
}

void TForm1::paint() {
    paintheader();
    yteamname->setText(qs(state().yourteamname));
    for (auto* p : allpages) {
        p->paint();
    }
}

// Two separate loops: refreshed() runs on a page only after all pages have painted.
void TForm1::refreshscreen() {
    paint();
    for (auto* p : allpages) {
        p->refreshed();
    }
}

void TForm1::showroster(int t) {
    league->showroster(t);
}

void TForm1::nextaction() {}

void TForm1::StartClick() {}

void TForm1::settle(const game::WeekReport&) {}

void TForm1::Newgame1Click() {}

void TForm1::OptionsClick() {}

void TForm1::About1Click() {
    if (about) {
        about->exec();
    }
}

void TForm1::Button1Click() {
    if (trophies) {
        trophies->exec();
    }
}
