#pragma once
// Where the keyboard focus goes: to a page's first control, back from a dialog, on from a
// control that hides, along a radio group, onto the menu bar.

#include <QMenuBar>

class QStyleOptionMenuItem;

namespace ui {

// Gives `w` the keyboard focus and has it drawn, as if the player had tabbed there.
void focusControl(QWidget* w);
// The first control of `page` that Tab reaches and that can be used now, an edit field only
// when there is no other; none when none.
QWidget* firstControl(QWidget* page);
// Keeps the keyboard focus of `window` where the player can see and use it: when the
// control that has it hides (a button that is used up, a panel that closes), the focus goes
// to the nearest control still showing on the same page, and when a dialog or a message
// box over the window closes, back where the player was.
// Tab enters each of its sets of radio buttons on the checked one.
void keepFocusVisible(QWidget* window);
// A menu bar that shows which item the keyboard is on (the platform style draws it only
// while the mouse is over it).
class MenuBar : public QMenuBar {
    Q_OBJECT
public:
    using QMenuBar::QMenuBar;

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
};
// Opens the menu bar for the keyboard, as a lone Alt does: its first item highlighted, the
// arrow keys moving along it, Esc back where the player was.
void openMenuBar(QMenuBar* bar);

// The radio buttons of `group` (its own, side by side) keep their one Tab stop on the
// checked item as the choice changes.
void tabStopOnChecked(QWidget* group);

} // namespace ui
