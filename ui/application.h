#pragma once
// Start-up: the six windows in the order they are made, and the application object that shows
// an exception escaping a handler instead of dying of it.

#include "game.h"

#include <QApplication>
#include <memory>

class MainWindow;
class ResultDialog;
class SeasonEndDialog;
class TrophyRoom;
class GameOverDialog;
class AboutDialog;

class GameWindows {
public:
    // An empty clock means the system clock.
    explicit GameWindows(game::Clock clock = {});
    ~GameWindows();

    MainWindow& mainWindow() { return *mainWindow_; }
    ResultDialog& results() { return *results_; }
    SeasonEndDialog& endSeason() { return *endSeason_; }
    TrophyRoom& trophyRoom() { return *trophyRoom_; }
    GameOverDialog& gameOver() { return *gameOver_; }
    AboutDialog& about() { return *about_; }

    void show();

private:
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<ResultDialog> results_;
    std::unique_ptr<SeasonEndDialog> endSeason_;
    std::unique_ptr<TrophyRoom> trophyRoom_;
    std::unique_ptr<GameOverDialog> gameOver_;
    std::unique_ptr<AboutDialog> about_;
};

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The error box for an exception that escaped a handler or the start-up.
void showException(const char* what);
