#pragma once
// The frame the desktop draws around a window (its title bar and borders), and where a
// window goes so that its frame, not only its content, is on the screen.

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace ui {

// The frame of `window`: its own once the desktop has framed it; before that (a window not
// yet shown, or a platform that frames nothing) the frame of the last window the desktop
// framed, else the one assumed.
QMargins frameMargins(const QWidget& window);
// The frame assumed for a window the desktop has not framed: a platform without a desktop
// (offscreen) frames none, so windows there are placed as if framed like this. Until this is
// called, a title bar as the style draws one.
void assumeFrame(const QMargins& frame);
// Where a frame as large as `frame` goes to have its centre on `centre`: as near to it as
// `room` allows, and where it is larger than `room` at its top left, so that the title bar
// stays on the screen.
QRect placedInside(const QRect& frame, QPoint centre, const QRect& room);
// Moves `window` so that its frame, framed by `frame`, starts at `frameTopLeft`.
void moveFrameTo(QWidget& window, QPoint frameTopLeft, const QMargins& frame);
// Gives the content of `window`, without its frame, the place and size `client`.
void setClientGeometry(QWidget& window, const QRect& client);

} // namespace ui
