#pragma once
// A tab of the main window. Each page builds its own controls and knows how to show the
// game state on them; its handlers call the rules through the main window's Game.

#include "game.h"

#include <QSize>
#include <QString>
#include <QWidget>

class MainWindow;

namespace ui {

class Page : public QWidget {
    Q_OBJECT
public:
    Page(MainWindow& mainWindow, const QString& name);

    // Show what the state says on this page's controls that always follow it. Draws
    // nothing, so it may run after any action.
    virtual void paint() = 0;
    // The page's part of the screen refresh, beyond paint(): the displays that only a
    // refresh resets (the roster view back on the leader, the match board cleared).
    virtual void refreshed() {}
    // A new game has been set up: put back the texts the page keeps of its own (answers,
    // notes of the last deal), before the refresh that follows.
    virtual void newGameStarted() {}
    // The week has been settled, before its dialogs: the week's one-off texts go.
    virtual void weekSettled() {}
    // One of the week's dialogs is about to open: show what the league has written on this
    // page by that dialog's moment, where it differs from the settled week.
    virtual void behindDialog(const game::OnScreen&) {}

    // A page behind another tab is not measured: the window has a fixed size, so only the
    // page in front can ask for room. Measuring all nine at start-up (shaping every text and
    // loading every font they use) was a large part of the time the game took to start; a
    // page is measured when its tab shows it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The room the page needs in front, also while it is behind another tab: the window
    // is made as large as its largest page, so it keeps one size from tab to tab.
    QSize roomNeeded() const;

protected:
    MainWindow& form;
    game::Game& game();
    const game::GameState& state() const;
};

} // namespace ui
