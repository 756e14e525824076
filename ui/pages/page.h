#pragma once
// A tab of the main window. Each page builds its own controls and knows how to show the
// game state on them; its handlers call the rules and tell the window what came of it.

#include "game.h"

#include <QSize>
#include <QString>
#include <QWidget>

namespace ui {

// The few things a page asks of the window it is shown in, beyond what its signals tell.
class PageHost {
public:
    // The window's message boxes. The match waits while one is open, so that no tick can end
    // the match and open the week's dialogs over a question; a question's `detail` says what
    // a Yes costs.
    virtual void tell(const QString& caption, const QString& text) = 0;
    virtual bool ask(const QString& caption, const QString& text, const QString& spoken = {},
                     const QString& detail = {}) = 0;
    // Brings a page to the front from code; unlike a tab the player picks, this leaves the
    // options panel as it is.
    virtual void showPage(QWidget* page) = 0;

protected:
    PageHost() = default;
    PageHost(const PageHost&) = default;
    PageHost& operator=(const PageHost&) = default;
    ~PageHost() = default;
};

class Page : public QWidget {
    Q_OBJECT
public:
    // Built inside `window`, which the page's tab takes it from.
    Page(game::Game& rules, PageHost& pageHost, QWidget* window, const QString& name);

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
    // One of the week's dialogs is about to open: show what the game has written on this
    // page by that dialog's moment, where it differs from the settled week.
    virtual void behindDialog(const game::OnScreen&) {}

    // The room the page needs in front, also while it is behind another tab: the window
    // is made as large as its largest page, so it keeps one size from tab to tab.
    QSize roomNeeded() const;

signals:
    // A handler has called a rule, which answered `report`: the window does the one right
    // repaint, and its news line says what the action did (`done`, when given) or why it was
    // refused, with `what` it was about ("The Basic gun costs $109; you have $40").
    void acted(const game::ActionReport& report, const QString& done = {},
               const QString& what = {});

protected:
    game::Game& game() { return game_; }
    const game::GameState& state() const { return game_.state(); }
    PageHost& host() { return host_; }

private:
    game::Game& game_;
    PageHost& host_;
};

} // namespace ui
