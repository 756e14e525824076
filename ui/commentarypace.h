#pragma once
// How much of a running match a screen reader is told, so that what it says keeps up with
// the match. A reader speaks one line after another; the commentary brings a line about every
// tick, more than anyone can say in the time. The pace lets a line go to the reader only when
// the reader would start it while it is still news. Free of Qt: a rule over words and times.

#include <cstdint>
#include <string_view>

namespace ui {

// The player's choice of what is read aloud during a match, in the order the options offer it.
enum class ReadAloud : std::uint8_t {
    everyLine,  // every line the reader has time for, the key moments always
    keyMoments, // the tags, the flags and the score
    scoreOnly,  // the score as it changes
    none,       // nothing; the log is still there to read
};
inline constexpr ReadAloud defaultReadAloud = ReadAloud::keyMoments;

// What a commentary line is to the match.
enum class Moment : std::uint8_t {
    play,         // the play between: who sees whom, who looks around
    key,          // a tag, a flag taken, hung or run for, a score that moved
    finalWhistle, // the match is over, with its score
};

class CommentaryPace {
public:
    // Readers speak about this many words a minute at their usual rate.
    static constexpr std::int64_t wordsPerMinute = 180;
    // A line of play is stale once the reader would start it later than this after it came;
    // a key moment stays news a little longer. The match is never further behind than that
    // and the line being said.
    static constexpr std::int64_t playFreshMs = 800;
    static constexpr std::int64_t keyFreshMs = 3000;

    // How long a reader takes to say `text`, from its words.
    static std::int64_t speakingMs(std::string_view text);
    // Whether a line of `moment` is told at all under `choice`.
    static bool chosen(ReadAloud choice, Moment moment);

    // A new match: the reader has nothing left to say.
    void restart() { busyUntil = 0; }
    // A line of `moment` that came `nowMs` into the match: true when it goes to the reader,
    // who is then busy with it for its speaking time. The final whistle always goes.
    bool admit(std::int64_t nowMs, Moment moment, std::string_view text);
    // When the reader will have said all it was given.
    std::int64_t doneAt() const { return busyUntil; }

private:
    std::int64_t busyUntil = 0;
};

} // namespace ui
