#pragma once
// The ties the rules keep between a career's fields, checked once every field has been read
// and found within its own range.

#include "career.h"
#include "game.h"

namespace game::career {

// The first tie the opened game breaks, with the path of a field that breaks it; a refusal
// with no problem when it keeps them all.
CareerRefusal brokenTie(const Game& game);

} // namespace game::career
