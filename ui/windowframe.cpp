#include "windowframe.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

namespace ui {

namespace {

std::optional<QMargins> lastFramed;
std::optional<QMargins> assumed;

int placedStart(int start, int length, int roomStart, int roomLength) {
    // The far edge inside the room, then the near one, which wins where both cannot be.
    return std::max(roomStart, std::min(start, roomStart + roomLength - length));
}

} // namespace

QMargins frameMargins(const QWidget& window) {
    const QRect client = window.geometry();
    // Asked of the desktop's window itself: the widget learns of a frame only when the
    // window next moves.
    const QWindow* handle = window.windowHandle();
    const QMargins own = handle ? handle->frameMargins() : QMargins();
    // While the desktop puts its frame around the window, Qt may read the frame half made.
    const bool whole = own.left() >= 0 && own.top() >= 0 && own.right() >= 0 && own.bottom() >= 0 &&
                       own.left() + own.right() < client.width() &&
                       own.top() + own.bottom() < client.height();
    if (!own.isNull() && whole) {
        lastFramed = own;
        return own;
    }
    if (lastFramed) {
        return *lastFramed;
    }
    if (assumed) {
        return *assumed;
    }
    // A desktop's title bar is about as tall as the style's, which grows with the font, and
    // its borders about as wide as the style's frame of a window within a window. Guessed
    // on the large side: a window a few pixels smaller than it could be is still whole.
    const QStyle* style = window.style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {border, title + border, border, border};
}

void assumeFrame(const QMargins& frame) {
    assumed = frame;
}

QRect placedInside(const QRect& frame, QPoint centre, const QRect& room) {
    QRect placed = frame;
    placed.moveCenter(centre);
    placed.moveTopLeft({placedStart(placed.left(), placed.width(), room.left(), room.width()),
                        placedStart(placed.top(), placed.height(), room.top(), room.height())});
    return placed;
}

void moveFrameTo(QWidget& window, QPoint frameTopLeft, const QMargins& frame) {
    // The content's own place: Qt takes a window's position as its frame's only where it
    // knows the frame, and the desktop may not have framed it yet.
    setClientGeometry(window,
                      QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window.size()));
}

void setClientGeometry(QWidget& window, const QRect& client) {
    if (window.geometry() != client) {
        window.setGeometry(client);
    }
    // Told to the desktop's window itself too: where the desktop answered an earlier request
    // late, the widget may hold a size or place the desktop's window has not.
    if (QWindow* handle = window.windowHandle();
        handle && handle->handle() && handle->geometry() != client) {
        handle->setGeometry(client);
    }
}

} // namespace ui
