#pragma once
// What screen readers hear of a running match, on every page: the lines the player chose to
// have read aloud, at a pace the reader keeps up with, told as notifications that never move
// the reader's focus.

#include "commentarypace.h"
#include "reader.h"

#include <deque>

class QFrame;

namespace ui {

// The choice in force, for as long as the program runs; a new game keeps it.
ReadAloud readAloud();
void chooseReadAloud(ReadAloud choice);
// The options' card of that choice.
QFrame* readAloudChooser(QWidget* parent);

// Lives in the main window, outside the pages, so what it tells is heard whichever page is in
// front; it takes no room and shows nothing.
class MatchVoice : public NewsLabel {
    Q_OBJECT
public:
    explicit MatchVoice(QWidget* window);

    // The kick-off: the reader has nothing of this match left to say.
    void kickOff();
    // A commentary line of `moment`, `nowMs` into the match, and the score when the line
    // moved it (else empty), in the words the player's choice keeps: told if the reader would
    // say it while it is news, at the first line after the reader is done with the one
    // before (a reader that drops what it says for a new line then loses none).
    void hear(std::int64_t nowMs, Moment moment, const QString& line, const QString& score);
    // `nowMs` into the match with nothing new: a line waiting for the reader goes if its time
    // has come.
    void tick(std::int64_t nowMs);
    // Said at once, whatever the reader was saying (the newest line asked for again).
    void sayNow(const QString& words);
    // No match to tell of: the last line is taken away.
    void fallSilent();

private:
    CommentaryPace pace;
    // The lines given a start later than the tick they came with, in their order.
    struct Waiting {
        std::int64_t start;
        QString words;
    };
    std::deque<Waiting> waiting;
};

} // namespace ui
