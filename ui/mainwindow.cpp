#include "mainwindow.h"

#include "about.h"
#include "careerfile.h"
#include "dialogplacement.h"
#include "gameover.h"
#include "guide.h"
#include "matchclock.h"
#include "pages/finances.h"
#include "pages/gear.h"
#include "pages/league.h"
#include "pages/nextgame.h"
#include "pages/page.h"
#include "pages/schedule.h"
#include "pages/scout.h"
#include "pages/tactics.h"
#include "pages/team.h"
#include "pages/training.h"
#include "pictures.h"
#include "reader.h"
#include "refusal.h"
#include "result.h"
#include "screenfit.h"
#include "seasonend.h"
#include "seasonhistory.h"
#include "style.h"
#include "translation.h"
#include "trophyroom.h"
#include "version.h"
#include "widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>

using namespace Qt::StringLiterals;

using namespace ui;

template <typename F> auto MainWindow::withTimerPaused(F&& f) {
    const bool running = matchClock->isRunning();
    matchClock->stop();
    auto result = f();
    // Go on only if the answer left the match running (a Yes to a new game ends it).
    if (running && state().matchRunning) {
        matchClock->start();
    }
    return result;
}

MainWindow::MainWindow(game::Clock clock, QWidget* parent) : QMainWindow(parent), game_(clock) {
    setObjectName("Form1");
    // An opened career reseeds from the same clock as the game it replaces.
    careerFile = new CareerFile(*this, std::move(clock));
    setWindowTitle(versionedName);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(style::windowSize);
    applyWindowLook(this);
    installAccessibility();

    matchClock = new MatchClock(this);
    connect(matchClock, &MatchClock::ticked, this, &MainWindow::tick);

    setMenuBar(new MenuBar(this));
    buildMenu();

    buildContent();
    buildPages();
    buildShortcuts();
    // The arrows a tab bar shows when its tabs do not fit: Qt names them once, in the language
    // of the moment.
    translateTexts(this, [this] {
        for (auto* arrow : findChildren<QToolButton*>(u"ScrollLeftButton"_s)) {
            arrow->setAccessibleName(tr("Scroll Left"));
        }
        for (auto* arrow : findChildren<QToolButton*>(u"ScrollRightButton"_s)) {
            arrow->setAccessibleName(tr("Scroll Right"));
        }
    });

    // The game has been set up by the Game's constructor; show it, Team page in front.
    showPage(team);
    refreshScreen();
    keepFocusVisible(this);
    placeDialogsOver(this);
    screenFit->fit();
}

MainWindow::~MainWindow() = default;

void MainWindow::setDialogs(ResultDialog* r, SeasonEndDialog* e, TrophyRoom* t, GameOverDialog* g,
                            AboutDialog* a) {
    results = r;
    endSeason = e;
    trophies = t;
    gameOver = g;
    about = a;
    // The box that ends the run lets the player look back before the window closes.
    if (endSeason) {
        connect(endSeason, &SeasonEndDialog::historyWanted, this, &MainWindow::showSeasonHistory);
    }
    if (gameOver) {
        connect(gameOver, &GameOverDialog::historyWanted, this, &MainWindow::showSeasonHistory);
    }
}

void MainWindow::buildContent() {
    // The header and the pages; on a screen smaller than the window each page scrolls.
    auto* top = new QWidget(this);
    content = top;
    top->installEventFilter(this);
    auto* lay = new QVBoxLayout(top);
    lay->setContentsMargins(6, 4, 6, 6);
    lay->setSpacing(4);
    buildHeader(top);

    pageTabs = new QTabWidget(top);
    pageTabs->setObjectName("PageControl1");
    translateTexts(pageTabs, [this] { pageTabs->setAccessibleName(tr("Pages")); });
    pageTabs->setDocumentMode(true);
    pageTabs->setUsesScrollButtons(false);
    lay->addWidget(pageTabs, 1);
    setCentralWidget(top);
    screenFit = std::make_unique<ScreenFit>(*this, *top, *pageTabs);
}

// The nine pages, as tabs in the order of their keys.
void MainWindow::buildPages() {
    team = new TeamPage(game_, *this, this);
    tactics = new TacticsPage(game_, *this, this);
    training = new TrainingPage(game_, *this, this);
    scout = new ScoutPage(game_, *this, this);
    gear = new GearPage(game_, *this, this);
    finances = new FinancesPage(game_, *this, this);
    league = new LeaguePage(game_, *this, this);
    schedule = new SchedulePage(game_, *this, this);
    nextGame = new NextGamePage(game_, *this, *matchClock, this);
    allPages = {team, tactics, training, scout, gear, finances, league, schedule, nextGame};
    for (Page* page : allPages) {
        screenFit->addPage(page);
        pageTabs->addTab(page, {});
        connect(page, &Page::acted, this, &MainWindow::afterAction);
    }
    connect(team, &TeamPage::trophyRoomWanted, this, &MainWindow::showTrophyRoom);
    connect(league, &LeaguePage::historyWanted, this, &MainWindow::showSeasonHistory);
    connect(nextGame, &NextGamePage::startWanted, this, &MainWindow::startMatch);
    connect(nextGame, &NextGamePage::ticksPlayed, this, &MainWindow::showTicks);
    translateTexts(pageTabs, [this] {
        const QStringList tabs{tr("Team"),         tr("Tactics"),        tr("Training"),
                               tr("Scout"),        tr("Paintball Gear"), tr("Finances"),
                               tr("League table"), tr("Schedule"),       tr("Next game")};
        for (int i = 0; i < tabs.size(); ++i) {
            pageTabs->setTabText(i, tabs[i]);
        }
    });
    // A page the player switches to by its tab closes the options; a page brought to the
    // front by code does not.
    connect(pageTabs, &QTabWidget::currentChanged, this, [this](int) {
        if (!pageByCode) {
            team->closeOptions();
        }
    });
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    screenFit->fit();
    if (!shownOnce) {
        shownOnce = true;
        screenFit->shown();
        // Once on the screen the desktop has framed it: it is fitted to its real frame.
        windowHandle()->installEventFilter(this);
        // The tab bar has the keyboard from the start, and shows it.
        focusControl(pageTabs->tabBar());
    }
}

bool MainWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::LanguageChange) {
        paint();
    }
    return handled;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        screenFit->moved();
    }
    // The content asks for more room (a page laid out in a larger font for the first time,
    // a candidate shown): the window follows.
    if (watched == content && event->type() == QEvent::LayoutRequest && shownOnce) {
        QTimer::singleShot(0, this, [this] { screenFit->fit(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    screenFit->moved();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    screenFit->resized();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A career whose file holds all of it loses nothing: only a game without one is asked for.
    const auto leave = runOver ? CareerFile::Leave::agreed
                               : withTimerPaused([this] { return careerFile->askBeforeLeaving(); });
    if (leave == CareerFile::Leave::stop ||
        (leave == CareerFile::Leave::unasked && careerFile->path().isEmpty() &&
         !ask(versionedName, tr("Leave the league? Every season you played is lost."),
              tr("Leave the league?")))) {
        event->ignore();
        return;
    }
    matchClock->stop();
    QMainWindow::closeEvent(event);
}

void MainWindow::focusNextWeek() {
    auto* start = nextGame->findChild<QPushButton*>(u"Start"_s);
    if (start && start->isVisible() && start->isEnabled()) {
        focusControl(start);
    } else if (QWidget* first = firstControl(pageTabs->currentWidget())) {
        focusControl(first);
    }
}

void MainWindow::buildHeader(QWidget* top) {
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(pictureLabel(top, u"logo"_s, u"logo"_s, QSize(160, 48)));
    // The name the player typed, however long: it never pushes the status panel away.
    teamName = elideLabel(top, u"yteamname"_s, 100);
    translateTexts(teamName, [this] { teamName->setAccessibleName(tr("Your team")); });
    QFont f = teamName->font();
    f.setPointSizeF(f.pointSizeF() * 2.0);
    f.setItalic(true);
    f.setBold(true);
    teamName->setFont(f);
    row->addWidget(teamName, 1);
    newsLine = new NewsLabel(top, u"actionnews"_s);
    translateTexts(newsLine, [this] {
        newsLine->setAccessibleName(tr("News of your last action"));
        // What the last action did was said in the language before.
        newsLine->clear();
        newsLine->hide();
    });
    newsLine->hide();
    row->addWidget(newsLine, 1);
    row->addWidget(buildStatus(top));
    static_cast<QVBoxLayout*>(top->layout())->addLayout(row);
}

QFrame* MainWindow::buildStatus(QWidget* top) {
    auto* status = ui::panel(top, u"Panel26"_s, true);
    auto* sl = new QHBoxLayout(status);
    sl->setContentsMargins(12, 6, 12, 6);
    sl->setSpacing(4);
    QFont bold = status->font();
    bold.setBold(true);
    auto value = [&](const QString& name, int digits) {
        auto* l = ui::valueLabel(status, name, {});
        l->setFont(bold);
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString(digits, u'0')));
        return l;
    };
    auto* cashCaption = caption(status, {});
    sl->addWidget(cashCaption);
    // The digits right after the "$", as the game writes money ("$500").
    auto* cashRow = new QHBoxLayout;
    cashRow->setSpacing(0);
    cashRow->addWidget(caption(status, u"$"_s));
    cashLabel = value(u"lblcash"_s, 7);
    cashRow->addWidget(cashLabel);
    sl->addLayout(cashRow);
    sl->addSpacing(14);
    auto* weekCaption = caption(status, {});
    sl->addWidget(weekCaption);
    weekLabel = value(u"weeknumber"_s, 3);
    sl->addWidget(weekLabel);
    sl->addSpacing(14);
    auto* seasonCaption = caption(status, {});
    sl->addWidget(seasonCaption);
    seasonLabel = value(u"lblseason"_s, 3);
    sl->addWidget(seasonLabel);
    translateTexts(status, [=, this] {
        cashCaption->setText(tr("Cash:"));
        weekCaption->setText(tr("Week:"));
        seasonCaption->setText(tr("Season:"));
        cashLabel->setAccessibleName(tr("Cash"));
        weekLabel->setAccessibleName(tr("Week"));
        seasonLabel->setAccessibleName(tr("Season"));
    });
    return status;
}

void MainWindow::showPage(QWidget* page) {
    pageByCode = true;
    pageTabs->setCurrentWidget(page);
    pageByCode = false;
}

void MainWindow::paintHeader() {
    paintHeader(state().cash, state().week, state().season);
}

void MainWindow::paintHeader(std::int32_t cash, std::int32_t week, std::int32_t season) {
    setTextAndTellReaders(cashLabel, numberText(cash));
    setTextAndTellReaders(weekLabel, numberText(week));
    setTextAndTellReaders(seasonLabel, numberText(season));
}

void MainWindow::paint() {
    careerFile->followMatch(state().matchRunning);
    paintHeader();
    setTextAndTellReaders(teamName, nameText(game().displayName(1)));
    for (auto* p : allPages) {
        p->paint();
    }
}

void MainWindow::refreshScreen() {
    paint();
    for (auto* p : allPages) {
        p->refreshed();
    }
}

void MainWindow::tell(const QString& caption, const QString& text) {
    withTimerPaused([&] {
        ui::tell(this, caption, text);
        return true;
    });
}

bool MainWindow::ask(const QString& caption, const QString& text, const QString& spoken,
                     const QString& detail) {
    return withTimerPaused([&] { return ui::ask(this, caption, text, spoken, detail); });
}

void MainWindow::tellNews(const QString& text) {
    newsLine->tell(text);
}

void MainWindow::afterAction(const game::ActionReport& report, const QString& done,
                             const QString& what) {
    if (!report.tookEffect()) {
        // Refused: nothing changed, so nothing is drawn but the reason.
        if (const QString why = refusalText(report, what); !why.isEmpty()) {
            tellNews(why);
        }
        return;
    }
    careerFile->gameChanged();
    if (!done.isEmpty()) {
        tellNews(done);
    }
    if (report.newGame) {
        afterNewGame();
    } else if (report.refreshed) {
        refreshScreen();
    } else {
        paint();
    }
}

void MainWindow::startMatch() {
    careerFile->kickOff();
    const game::ActionReport start = game_.startMatch();
    if (start.refusal == game::Refusal::noMarker) {
        ui::tell(this, tr("No marker alert"), tr("At least one of your players got no marker"),
                 QMessageBox::Warning);
    }
    if (!start.tookEffect()) {
        return;
    }
    nextGame->showMatchStart();
    matchClock->start();
    // The news was of the week before the whistle; the match is the news now.
    tellNews({});
    afterAction(start);
}

void MainWindow::newGame() {
    // Unsaved changes to a career's file are asked about first; that answer is the player's
    // say, else the usual question.
    const auto leave = withTimerPaused([this] { return careerFile->askBeforeLeaving(); });
    if (leave == CareerFile::Leave::stop ||
        (leave == CareerFile::Leave::unasked &&
         !ask(tr("New game"), tr("Are you sure?"), {}, tr("Every season of this game is lost.")))) {
        return;
    }
    afterAction(game_.menuNewGame());
    careerFile->newCareer();
}

void MainWindow::afterNewGame() {
    showWholeGame(true);
}

void MainWindow::showOpenedGame(game::Game&& opened) {
    game_ = std::move(opened);
    team->showGameOptions();
    // The match speed is the window's own choice: it stays as the player set it.
    showWholeGame(false);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (!careerFile->keyRefused(event)) {
        QMainWindow::keyPressEvent(event);
    }
}

void MainWindow::showWholeGame(bool newGame) {
    // The rules have already abandoned a running match; take it off the board.
    matchClock->stop();
    nextGame->backToIdle();
    if (newGame) {
        nextGame->normalSpeed();
    }
    if (trophies) {
        trophies->fill(state().trophies);
    }
    for (auto* p : allPages) {
        p->newGameStarted();
    }
    refreshScreen();
    nextGame->clearScores();
    newsLine->tell(tr("A new game has begun"));
    // What had the keyboard may have gone with the old game.
    QWidget* focus = focusWidget();
    if (!focus || !focus->isVisible()) {
        if (QWidget* first = firstControl(pageTabs->currentWidget())) {
            focusControl(first);
        }
    }
}

void MainWindow::toggleOptions() {
    const bool closing = team->optionsShown();
    team->toggleOptions();
    tellNews(closing ? optionsClosed() : tr("Options"));
}

QString MainWindow::optionsClosed() {
    return tr("The options are closed");
}

void MainWindow::showAbout() {
    if (about) {
        withTimerPaused([this] { return about->exec(); });
    }
}

// Built when asked for, from the record as it stands; the match waits while one is open.
void MainWindow::showSeasonHistory() {
    SeasonHistory window(game_, this);
    // The size the player gave it last, for as long as the game runs; until he gives it one,
    // the size its content asks for.
    if (historySize.isValid()) {
        window.resize(historySize);
    }
    withTimerPaused([&window] { return window.exec(); });
    if (window.resizedByPlayer()) {
        historySize = window.size();
    }
}

void MainWindow::showGuide() {
    GuideDialog window(game_, this);
    withTimerPaused([&window] { return window.exec(); });
}

void MainWindow::showTrophyRoom() {
    if (trophies) {
        trophies->fill(state().trophies);
        withTimerPaused([this] { return trophies->exec(); });
    }
}
