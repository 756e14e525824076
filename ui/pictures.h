#pragma once
// The game's own pictures, drawn from the SVG files compiled into the program. They are
// rendered at the screen's pixel ratio, so they stay crisp at any scaling.

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace ui {

// Registers the compiled-in pictures; everything below calls it, and anyone who reads a
// ":/pictures/" file directly calls it first.
void loadPictures();

// `name` is the file name under ":/pictures/" without ".svg": "logo", "marker1".."marker11",
// "orb1".."orb6", "laboratory", "plantation", "trophy1".."trophy3", "result1".."result3",
// "options", "training", "icon".
QPixmap picture(const QString& name, QSize size, qreal pixelRatio = 1.0);
// Picture `name` as an icon, drawn at each size it is shown at ("icon" for the window's).
QIcon pictureIcon(const QString& name);
// What picture `name` shows, in a few words for a player who hears the window instead of
// seeing it ("A plain little pistol with a round hopper"); "" for a name the game has no
// picture of.
QString describe(const QString& name);
// A label named `objectName` showing the picture at `size`. Screen readers meet it as a
// graphic and hear describe(name).
QLabel* pictureLabel(QWidget* parent, const QString& objectName, const QString& name, QSize size);

} // namespace ui
