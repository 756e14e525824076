#pragma once
// The game's colours as one whole: every part of a window has a role, and a look gives
// each role its colour. There are three looks (light, dark, high contrast); the player picks
// one in the options, or the one that suits the desktop's scheme. Each window paints itself
// in the current look, text and background together, so no desktop colour ever lands on a
// background of ours.

#include <QColor>
#include <QPalette>

class QWidget;

namespace ui {

// What a colour is for. Builders tag a widget with the role of its text or its fill, so a
// switch of look can paint it again.
enum class Role {
    background,        // the window
    optionsBackground, // the options panel over the Team page
    panelFill,         // a card on the window
    panelEdge,         // the edge of a card, the rules across it
    paper,             // the white cards: the status and commentary boxes
    text,              // the text on any of the above
    titleColour,       // the titles of panels, own team names
    quiet,             // side notes and position numbers
    danger,            // what costs or threatens: the places that end the game
    accent,            // the favourite of a pairing, links in dialogs, the charts
    linkBlue,          // the names that open something when clicked
    board,             // the match board: dark like a scoreboard
    boardEdge,
    boardText,
    boardLit, // the board's lit digits and scoring lines
    boardDim,
    tagged,  // players' states in the match
    carrier, // and deals made
    plotFill,
    gridLine,
    button,
    field,     // edit fields and lists
    highlight, // selections
    highlightedText,
    toolTipFill,
    toolTipText,
    disabledText,
};

struct Look {
    QColor background;
    QColor optionsBackground;
    QColor panelFill;
    QColor panelEdge;
    QColor paper;
    QColor text;
    QColor titleColour;
    QColor quiet;
    QColor danger;
    QColor accent;
    QColor linkBlue;
    QColor board;
    QColor boardEdge;
    QColor boardText;
    QColor boardLit;
    QColor boardDim;
    QColor tagged;
    QColor carrier;
    QColor plotFill;
    QColor gridLine;
    QColor button;
    QColor field;
    QColor highlight;
    QColor highlightedText;
    QColor toolTipFill;
    QColor toolTipText;
    QColor disabledText;

    QColor colour(Role role) const;
    // The whole palette of a window in this look: every background with its text.
    QPalette palette() const;
};

// The light card look's own colours.
extern const Look lightLook;
extern const Look darkLook;
// White and yellow on black, for players who need the strongest contrast.
extern const Look highContrastLook;

enum class LookChoice { desktop, light, dark, highContrast };

// The look that suits a desktop palette: dark when its text is lighter than its windows,
// high contrast when they stand (nearly) as far apart as black and white.
const Look& lookForDesktop(const QPalette& desktop);
// The player's choice, for this run only. Applies at once to every window of the game.
void chooseLook(LookChoice choice);
LookChoice chosenLook();
// The chosen look, or the desktop's when the player leaves it to the desktop.
const Look& currentLook();
inline QColor colour(Role role) {
    return currentLook().colour(role);
}

// The contrast ratio of two colours as WCAG 2 measures it: 1 (the same) to 21 (black and
// white).
double contrast(const QColor& a, const QColor& b);

// Paints `window` and every widget in it (its menus and dialogs too) in the current look,
// and gives the tooltips the look's colours.
void applyLook(QWidget* window);
// The colour of a widget's text (and, for an edit or list, of its items) is the role's,
// in whatever look is current.
void setForeground(QWidget* w, Role role);
// The same for what a widget fills behind its text.
void setFill(QWidget* w, Role role);

} // namespace ui
