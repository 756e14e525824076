#pragma once
// The game's look: window size, colours, spacing and the type face.

#include "look.h"

#include <QSize>

class QDialog;
class QString;
class QWidget;

namespace ui::style {

inline constexpr QSize windowSize{999, 710};

// The colours are roles, given their colour by the current look (look.h). A role is not a
// colour: code that paints asks colour(style::quiet), a widget is tagged with
// setForeground(w, style::quiet), so a switch of look paints it again.
inline constexpr Role background = Role::background;
inline constexpr Role optionsBackground = Role::optionsBackground;
inline constexpr Role danger = Role::danger;
inline constexpr Role accent = Role::accent;
inline constexpr Role linkBlue = Role::linkBlue;

// Panels are lighter cards on the background, edged a shade darker.
inline constexpr Role panelFill = Role::panelFill;
inline constexpr Role panelEdge = Role::panelEdge;
// Titles of panels, and the quiet grey of side notes and position numbers.
inline constexpr Role titleColour = Role::titleColour;
inline constexpr Role quiet = Role::quiet;
// The match board: dark like a scoreboard, with lit digits.
inline constexpr Role board = Role::board;
inline constexpr Role boardEdge = Role::boardEdge;
inline constexpr Role boardText = Role::boardText;
inline constexpr Role boardLit = Role::boardLit;
inline constexpr Role boardDim = Role::boardDim;
// Players' states in the match.
inline constexpr Role tagged = Role::tagged;
inline constexpr Role carrier = Role::carrier;

// Every page keeps the same distance to its edges and between its panels.
inline constexpr int pageMargin = 16;
inline constexpr int gap = 12;
// Inside a panel.
inline constexpr int panelMarginX = 14;
inline constexpr int panelMarginY = 10;

} // namespace ui::style

namespace ui {
// The current look (colours, text on them, the menus' and tooltips' too) and Tahoma (or
// the platform's sans face) for a top-level window.
void applyWindowLook(QWidget* window);
// A modal tool window of a fixed client size with the game's look, larger where its content
// needs more in a larger desktop font; an empty caption leaves the title bar blank.
void applyDialogLook(QDialog* dialog, QSize clientSize, const QString& caption);
} // namespace ui
