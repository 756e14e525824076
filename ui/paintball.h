#pragma once
// The main window: header, nine pages, menu and the match timer. It owns the Game.

#include "game.h"

#include <QMainWindow>

class QAction;
class QLabel;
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
    // The header's cash, week and season.
    void paintheader();

    // The roster of team t in the League table page's roster view.
    void showroster(int t);

    QTabWidget* pages() const { return PageControl1; }

    ui::TeamPage* teampage() const { return team; }
    ui::NextGamePage* nextgamepage() const { return nextgame; }

public slots:
    // One tick of the match timer.
    void nextaction();
    void StartClick();
    void Newgame1Click();
    void OptionsClick();
    void About1Click();
    void Button1Click();

private:
    void buildheader(QWidget* top);
    void buildmenu();
    void settle(const game::WeekReport& report);

    game::Game game_;

    QLabel* yteamname = nullptr;
    QLabel* lblcash = nullptr;
    QLabel* weeknumber = nullptr;
    QLabel* lblseason = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QAction* Newgame1 = nullptr;
    QAction* Options = nullptr;
    QAction* About1 = nullptr;
    QTimer* Timer1 = nullptr;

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
