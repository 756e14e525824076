#pragma once
// Start-up: the six windows in the league's order, and the application object that shows
// an exception escaping a handler instead of dying of it.

#include "game.h"

#include <QApplication>
#include <functional>
#include <memory>

class MainWindow;
class ResultDialog;
class SeasonEndDialog;
class TrophyRoom;
class GameOverDialog;
class AboutDialog;

class Windows {
public:
    // An empty clock means the system clock.
    explicit Windows(game::Clock clock = {});
    ~Windows();

    MainWindow& mainWindow() { return *mainWindow_; }
    ResultDialog& results() { return *results_; }
    SeasonEndDialog& endSeason() { return *endseason_; }
    TrophyRoom& trophyRoom() { return *trophyRoom_; }
    GameOverDialog& gameOver() { return *gameOver_; }
    AboutDialog& about() { return *about_; }

    void show();

private:
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<ResultDialog> results_;
    std::unique_ptr<SeasonEndDialog> endseason_;
    std::unique_ptr<TrophyRoom> trophyRoom_;
    std::unique_ptr<GameOverDialog> gameOver_;
    std::unique_ptr<AboutDialog> about_;
};

// The whole run: builds the windows, shows the main one (with the career in `career`, when a
// file is named) and plays until the player leaves the league. `beforeShow` sees the windows
// first (the bench watches for the first paint). The
// windows are not taken apart at the end: the game keeps nothing once the run is over, and
// the system takes their memory back at the exit faster than nine hundred widgets take
// themselves apart one by one.
int playLeague(const QString& career = {}, const std::function<void(Windows&)>& beforeShow = {});

// Ends the process with `status` once the run is over, without taking the toolkit apart: the
// system takes back the windows, the fonts and the idle drawing threads as a whole, faster
// than the toolkit stops its threads one by one. Returns, for the caller to end as usual, only
// where the toolkit has someone to tell as it closes (the desktop's clipboard manager takes
// over what the player copied or selected, a session manager hears the game leave), and in a
// build with the leak checker.
void endRun(int status);

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The error box for an exception that escaped a handler or the start-up.
void showException(const char* what);
