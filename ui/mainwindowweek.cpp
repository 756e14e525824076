// The match as it plays, tick by tick, and the settled week's dialogs after its last tick.
#include "mainwindow.h"

#include "careerfile.h"
#include "gameover.h"
#include "matchclock.h"
#include "pages/nextgame.h"
#include "pages/page.h"
#include "result.h"
#include "seasonend.h"
#include "trophyroom.h"

using namespace ui;

void MainWindow::tick() {
    if (!state().matchRunning) {
        matchClock->stop(); // a tick left over from a match that is no longer running
        return;
    }
    showTicks({game_.tick()});
}

void MainWindow::showTicks(const std::vector<game::TickReport>& ticks) {
    if (ticks.empty()) {
        return;
    }
    careerFile->gameChanged();
    nextGame->showTicks(ticks);
    paint();
    if (ticks.back().ended) {
        endWeek(ticks.back().week);
    }
}

void MainWindow::endWeek(const game::WeekReport& week) {
    // The week has been settled: no tick while its dialogs are open.
    matchClock->stop();
    runOver = week.gameOver(); // the window then closes without asking
    for (auto* p : allPages) {
        p->weekSettled();
    }
    if (!showWeek(week)) {
        return;
    }
    nextGame->backToIdle();
    refreshScreen();
    nextGame->clearScores();
    careerFile->weekSettled();
    focusNextWeek();
}

bool MainWindow::showWeek(const game::WeekReport& week) {
    // Each dialog comes at its own step of the week: behind it the header, the pool and the
    // board show what the game had written by then, not yet the settled week.
    const auto behind = [this](const game::OnScreen& shown) {
        paintHeader(shown.cash, shown.week, shown.season);
        for (auto* p : allPages) {
            p->behindDialog(shown);
        }
    };
    // The run is over: the window closes on the settled week.
    const auto endRun = [this] {
        paint();
        close();
        return false;
    };
    if (week.season) {
        if (trophies) {
            trophies->fill(state().trophies);
        }
        if (endSeason) {
            endSeason->fill(*week.season);
            behind(week.behindSeasonEnd);
            endSeason->exec();
        }
        if (week.season->relegated) {
            return endRun(); // the last two places end the run
        }
    }
    if (week.bankrupt) {
        if (gameOver) {
            gameOver->fill(week.gameOverHeading, week.gameOverText);
            behind(week.behindGameOver);
            gameOver->exec();
        }
        return endRun(); // no cash, no team
    }
    if (results) {
        results->fill(week);
        behind(week.behindResult);
        results->exec();
    }
    return true;
}
