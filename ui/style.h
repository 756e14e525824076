#pragma once
// The league's look: window size, colours and the type face.

#include <QColor>
#include <QSize>

class QDialog;
class QString;
class QWidget;

namespace ui::style {

inline constexpr QSize windowsize{999, 710};
inline const QColor background{214, 213, 199};
inline const QColor optionsbackground{194, 192, 169};
inline const QColor maroon{128, 0, 0};
inline const QColor navy{0, 0, 128};
inline const QColor linkblue{0, 0, 255};

} // namespace ui::style

namespace ui {
// Background colour and Tahoma (or the platform's sans face) for a top-level window.
void applywindowlook(QWidget* window);
// A modal tool window of a fixed client size with the league's look; an empty caption
// leaves the title bar blank.
void applydialoglook(QDialog* dialog, QSize clientsize, const QString& caption);
} // namespace ui
