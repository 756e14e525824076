#pragma once
// Where the main window's dialogs open: centred over the main window, and never larger
// than the room the screen offers; what no longer fits scrolls inside them.

#include <QSize>

class QDialog;
class QWidget;

namespace ui {

// From now on every dialog of `mainWindow` is fitted and placed as it is shown.
void placeDialogsOver(QWidget* mainWindow);
// Fits `dialog`, frame and all, to the room on the screen of `over` and centres it over
// `over`, as far as the screen holds it.
void fitAndCentre(QDialog* dialog, const QWidget* over);
// Moves an open `dialog` back onto its screen where it has grown out of it.
void keepOnScreen(QDialog* dialog);
// A dialog of the game's look the player may resize, down to `least`: when it is shown it
// keeps the size he gave it, as far as its content and the screen allow.
void makeResizable(QDialog* dialog, QSize least);
inline constexpr const char* resizableProperty = "resizableByPlayer";

} // namespace ui
