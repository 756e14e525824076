#pragma once
// The main window: header, nine pages, menu and the match timer. It owns the Game. Its menu
// and keys are built in mainwindowkeys.cpp, the match's ticks and the week's dialogs follow
// in mainwindowweek.cpp.

#include "game.h"
#include "pages/page.h"

#include <QMainWindow>
#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QTabWidget;
class ResultDialog;
class SeasonEndDialog;
class TrophyRoom;
class GameOverDialog;
class AboutDialog;

namespace ui {
class CareerFile;
class MatchClock;
class NewsLabel;
class ScreenFit;
class TeamPage;
class TacticsPage;
class TrainingPage;
class ScoutPage;
class GearPage;
class FinancesPage;
class LeaguePage;
class SchedulePage;
class NextGamePage;
} // namespace ui

class MainWindow : public QMainWindow, public ui::PageHost {
    Q_OBJECT
public:
    explicit MainWindow(game::Clock clock = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    game::Game& game() { return game_; }
    const game::GameState& state() const { return game_.state(); }
    // The career's file: saving, opening, and whether the game has changed since.
    ui::CareerFile& career() { return *careerFile; }
    // Puts an opened career in the window: the game replaced, every page's own texts put back
    // as for a new game, and every display painted from it. Nothing is drawn anew.
    void showOpenedGame(game::Game&& opened);

    // The dialogs are created after the main window; the start-up hands them over.
    void setDialogs(ResultDialog* results, SeasonEndDialog* endSeason, TrophyRoom* trophies,
                    GameOverDialog* gameOver, AboutDialog* about);

    // Says `text` on the news line, to the eye and to screen readers.
    void tellNews(const QString& text);
    // Draws the reports of ticks played in a row (one from the timer, all the rest of the
    // match from a skip) and, when the last one ended the match, brings the week's dialogs
    // and the next week.
    void showTicks(const std::vector<game::TickReport>& ticks);

    // The window's half of the screen refresh, after a rule has refreshed the game: every
    // display the refresh names, the roster view back on the leader and, between matches,
    // the match board cleared.
    void refreshScreen();
    // Every display that always follows the state (cash, prices, levels, visibilities).
    void paint();
    // The header's cash, week and season: as the state has them, or as given (what the game
    // had written by the moment of one of the week's dialogs).
    void paintHeader();
    void paintHeader(std::int32_t cash, std::int32_t week, std::int32_t season);

    QTabWidget* pages() const { return pageTabs; }
    void showPage(QWidget* page) override;
    void tell(const QString& caption, const QString& text) override;
    bool ask(const QString& caption, const QString& text, const QString& spoken = {},
             const QString& detail = {}) override;

    // Where the keyboard goes once a week's dialogs are closed: "Start Game" when the Next
    // game page is in front, else the first control of the page in front.
    void focusNextWeek();

public slots:
    // One tick of the match, as the match clock plays it.
    void tick();
    void startMatch();
    void newGame();
    void toggleOptions();
    void showAbout();
    // The season history and the how-to-play guide, each a window of its own.
    void showSeasonHistory();
    void showGuide();
    // The trophy room, from the Team page.
    void showTrophyRoom();

protected:
    // Closing the window ends the run: while a game is under way the player is asked first.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A key of the Career menu while it waits for the match says why on the news line.
    void keyPressEvent(QKeyEvent* event) override;
    // A new language: once every page has its written-once texts back, the texts that follow
    // the state are painted again in it.
    bool event(QEvent* event) override;

private:
    // The one repaint after a player's action on a page, by what its report says: nothing for
    // a refusal, the window's reset for a new game, a screen refresh where the rules ran one,
    // else a paint of the values. The news line then says what the action did (`done`, when
    // given) or why it was refused, with `what` it was about.
    void afterAction(const game::ActionReport& report, const QString& done = {},
                     const QString& what = {});
    void buildContent();
    void buildPages();
    void buildHeader(QWidget* top);
    // The white panel of the header: cash, week and season.
    QFrame* buildStatus(QWidget* top);
    void buildMenu();
    // The weekly loop from the keyboard: S starts the match on the Next game page and E
    // skips it to the end from any page, Ctrl+1 to Ctrl+9 bring the pages to the front, Esc closes
    // the options. None of them fires while the player is typing in an edit field. F10 opens the
    // menu bar, as on every desktop.
    void buildShortcuts();
    bool typing() const;
    // What the news line says as the options close from the keyboard.
    static QString optionsClosed();
    // The window's own part of a new game, after the rules have reset the game (from the
    // menu or a new difficulty): a running match's board cleared and its timer stopped,
    // the game speed back on Normal, every page's own texts reset, then a refresh.
    void afterNewGame();
    // The whole game shown afresh, as after a new game or an opened career: the board idle,
    // the trophies and every page's own texts put back, then the window's half of a refresh.
    void showWholeGame(bool newGame);
    // The settled week after the match's last tick: its dialogs, then the next week.
    void endWeek(const game::WeekReport& week);
    // The dialogs of a settled week, in their order; false when the run is over.
    bool showWeek(const game::WeekReport& week);
    template <typename F> auto withTimerPaused(F&& f);

    game::Game game_;
    ui::CareerFile* careerFile = nullptr;

    QLabel* teamName = nullptr;
    QLabel* cashLabel = nullptr;
    QLabel* weekLabel = nullptr;
    QLabel* seasonLabel = nullptr;
    ui::NewsLabel* newsLine = nullptr; // what the last action did, or why it was refused
    QWidget* content = nullptr;        // the header and the pages
    std::unique_ptr<ui::ScreenFit> screenFit;
    QTabWidget* pageTabs = nullptr;
    ui::MatchClock* matchClock = nullptr;
    bool pageByCode = false;
    bool shownOnce = false;
    QSize historySize; // the season history's, as the player left it
    // The rules ended the run (a game over): the window closes without a question.
    bool runOver = false;

    ui::TeamPage* team = nullptr;
    ui::TacticsPage* tactics = nullptr;
    ui::TrainingPage* training = nullptr;
    ui::ScoutPage* scout = nullptr;
    ui::GearPage* gear = nullptr;
    ui::FinancesPage* finances = nullptr;
    ui::LeaguePage* league = nullptr;
    ui::SchedulePage* schedule = nullptr;
    ui::NextGamePage* nextGame = nullptr;
    std::vector<ui::Page*> allPages;

    ResultDialog* results = nullptr;
    SeasonEndDialog* endSeason = nullptr;
    TrophyRoom* trophies = nullptr;
    GameOverDialog* gameOver = nullptr;
    AboutDialog* about = nullptr;
};
