#pragma once
// The keys of the game's shortcuts, heard by screen readers as every other key is.

namespace ui {

// While a reader listens, a key bound to a shortcut first reaches the application as a plain
// key press, where the reader's bridge hears it (a reader echoes it and cuts its speech
// short), and fires its shortcut after that. Once per run.
void letReadersHearShortcutKeys();

} // namespace ui
