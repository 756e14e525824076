#pragma once
// The league's look: window size, colours, spacing and the type face.

#include <QColor>
#include <QSize>

class QDialog;
class QString;
class QWidget;

namespace ui::style {

inline constexpr QSize windowSize{999, 710};
inline const QColor background{214, 213, 199};
inline const QColor optionsBackground{194, 192, 169};
inline const QColor maroon{128, 0, 0};
inline const QColor navy{0, 0, 128};
inline const QColor linkBlue{0, 0, 255};

// Panels are lighter cards on the background, edged a shade darker.
inline const QColor panelFill{231, 230, 220};
inline const QColor panelEdge{163, 160, 138};
// Titles of panels, and the quiet grey of side notes and position numbers.
inline const QColor titleColour{74, 62, 28};
inline const QColor quiet{110, 108, 96};
// The match board: dark like a scoreboard, with lit digits.
inline const QColor board{38, 42, 48};
inline const QColor boardEdge{20, 22, 26};
inline const QColor boardText{236, 236, 228};
inline const QColor boardLit{255, 186, 48};
inline const QColor boardDim{150, 152, 150};
// Players' states in the match.
inline const QColor tagged{150, 40, 30};
inline const QColor carrier{20, 110, 40};

// Every page keeps the same distance to its edges and between its panels.
inline constexpr int pageMargin = 16;
inline constexpr int gap = 12;
// Inside a panel.
inline constexpr int panelMarginX = 14;
inline constexpr int panelMarginY = 10;

} // namespace ui::style

namespace ui {
// Background colour and Tahoma (or the platform's sans face) for a top-level window.
void applyWindowLook(QWidget* window);
// A modal tool window of a fixed client size with the league's look, larger where its content
// needs more in a larger desktop font; an empty caption leaves the title bar blank.
void applyDialogLook(QDialog* dialog, QSize clientSize, const QString& caption);
} // namespace ui
