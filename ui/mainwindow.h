#pragma once
// The main window: header, nine pages, menu and the match timer. It owns the Game.

#include "game.h"

#include <QMainWindow>
#include <vector>

class QLabel;
class QScrollArea;
class QTabWidget;
class QTimer;
class Tresults;
class Tendseason;
class TForm4;
class TForm5;
class TAbout;

namespace ui {
class TeamPage;
class TacticsPage;
class TrainingPage;
class ScoutPage;
class GearPage;
class FinancesPage;
class LeaguePage;
class SchedulePage;
class NextGamePage;
class Page;
} // namespace ui

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(game::Clock clock = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    game::Game& game() { return game_; }
    const game::TGameState& state() const { return game_.state(); }

    // The dialogs are created after the main window; the start-up hands them over.
    void setdialogs(Tresults* results, Tendseason* endseason, TForm4* trophies, TForm5* gameover,
                    TAbout* about);

    // The window's half of the screen refresh, after a rule has refreshed the game: every
    // display the refresh names, the roster view back on the leader and, between matches,
    // the match board cleared.
    void refreshscreen();
    // Every display that always follows the state (cash, prices, levels, visibilities).
    void paint();
    // The header's cash, week and season: as the state has them, or as given (what the league
    // had written by the moment of one of the week's dialogs).
    void paintheader();
    void paintheader(std::int32_t cash, std::int32_t week, std::int32_t season);

    QTabWidget* pages() const { return pagetabs; }
    QTimer* timer() const { return matchtimer; }
    // Brings a page to the front from code; unlike a tab the player picks, this leaves the
    // options panel as it is.
    void showpage(QWidget* page);

    // The window's own part of a new game, after the rules have reset the game (from the
    // menu or a new difficulty): a running match's board cleared and its timer stopped,
    // the game speed back on Normal, every page's own texts reset, then a refresh.
    void afternewgame();

    // The window's message boxes. The match timer waits while one is open, so that no
    // tick can end the match and open the week's dialogs over a question.
    void tell(const QString& caption, const QString& text);
    bool ask(const QString& caption, const QString& text);

    // Where the keyboard goes once a week's dialogs are closed: "Start Game" when the Next
    // game page is in front, else the first control of the page in front.
    void focusnextweek();

public slots:
    // One tick of the match timer.
    void nextaction();
    void StartClick();
    void NewgameClick();
    void OptionsClick();
    void AboutClick();
    // The season history and the how-to-play guide, each a window of its own.
    void SeasonhistoryClick();
    void HowtoplayClick();
    // The trophy room, from the Team page.
    void TrophyroomClick();

protected:
    // Closing the window ends the run: while a game is under way the player is asked first.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void buildheader(QWidget* top);
    void buildmenu();
    // The weekly loop from the keyboard: S starts the match on the Next game page and E
    // skips it to the end, Ctrl+1 to Ctrl+9 bring the pages to the front, Esc closes the
    // options. None of them fires while the player is typing in an edit field. F10 opens the
    // menu bar, as on every desktop.
    void buildshortcuts();
    // On a screen too small for the window, the window takes what the screen offers and
    // its content scrolls; where it fits, it keeps its one size.
    void fitscreen();
    bool typing() const;
    // The dialogs of a settled week, in their order; false when the run is over.
    bool showweek(const game::WeekReport& week);
    template <typename F> auto withtimerpaused(F&& f);

    game::Game game_;

    QLabel* teamname = nullptr;
    QLabel* cashlabel = nullptr;
    QLabel* weeklabel = nullptr;
    QLabel* seasonlabel = nullptr;
    QScrollArea* scroller = nullptr; // scrolls the content on a screen smaller than the window
    QWidget* content = nullptr;      // the header and the pages
    QTabWidget* pagetabs = nullptr;
    QTimer* matchtimer = nullptr;
    bool pagebycode = false;
    bool shownonce = false;
    // The rules ended the run (a game over): the window closes without a question.
    bool runover = false;

    ui::TeamPage* team = nullptr;
    ui::TacticsPage* tactics = nullptr;
    ui::TrainingPage* training = nullptr;
    ui::ScoutPage* scout = nullptr;
    ui::GearPage* gear = nullptr;
    ui::FinancesPage* finances = nullptr;
    ui::LeaguePage* league = nullptr;
    ui::SchedulePage* schedule = nullptr;
    ui::NextGamePage* nextgame = nullptr;
    std::vector<ui::Page*> allpages;

    Tresults* results = nullptr;
    Tendseason* endseason = nullptr;
    TForm4* trophies = nullptr;
    TForm5* gameover = nullptr;
    TAbout* about = nullptr;
};
