#pragma once
// What the news line says when the rules refuse an action.

#include "game.h"

#include <QString>

namespace ui {

// Why the rules refused the action that answered `report`, in the player's language, with
// `what` the action was about ("The Basic gun costs $109; you have $40"); empty where the
// refusal needs no word (a choice the game does not have, a field still being typed, which
// says so itself) or where the action was taken.
QString refusalText(const game::ActionReport& report, const QString& what);

} // namespace ui
