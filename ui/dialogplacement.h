#pragma once
// Where the main window's dialogs open: centred over the main window, and never larger
// than the room the screen offers; what no longer fits scrolls inside them.

#include <QSize>

class QDialog;
class QWidget;

namespace ui {

// From now on every dialog of `mainWindow` is fitted and placed as it is shown.
void placeDialogsOver(QWidget* mainWindow);
// Fits `dialog` to the room on the screen of `over` and centres it over `over`.
void fitAndCentre(QDialog* dialog, const QWidget* over);
// A dialog of the league's look the player may resize, down to `least`: when it is shown it
// keeps the size he gave it, as far as its content and the screen allow.
void makeResizable(QDialog* dialog, QSize least);
inline constexpr const char* resizableProperty = "resizableByPlayer";

} // namespace ui
