#pragma once
// The rules' phrases in the player's language.

#include "phrase.h"

#include <QString>
#include <string_view>

namespace ui {

// The phrase translated in its context with its comment, its arguments filled in one pass:
// a name holding "%1" shows as it is. The rules' own names among the arguments ("Your team",
// "None") are translated too, every other name stays as it is. An empty phrase says "".
QString phraseText(const game::Phrase& phrase);

// A chemist's degree as the rules word it (game::tables::labDegree, searchDegree), in the
// player's language.
QString degreeName(std::string_view wording);

} // namespace ui
