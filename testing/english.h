#pragma once
// A phrase of the rules in its English source, filled with its arguments: what the rules'
// tests read. The window says a phrase through Qt's translation instead (ui::phraseText).

#include "phrase.h"

#include <string>

namespace harness {

// Each placeholder is filled once: an argument that itself holds "%1" stays as it is.
std::string english(const game::Phrase& phrase);

} // namespace harness
