#pragma once
// How much of a running match a screen reader is told, so that what it says keeps up with
// the match. The commentary brings a line about every tick, more than anyone can say in the
// time, and a reader either queues what it is told or drops what it is saying for it. The
// pace gives a line a start once the reader has said the lines before, and lets it go only
// when that start comes while the line is still news. Free of Qt: a rule over words and
// times.

#include <cstdint>
#include <optional>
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
    // A line of `moment` that came `nowMs` into the match: when the reader is to start it
    // (once it has said what it was given before), or nothing when the line would be stale
    // by then. The reader is then busy with it for its speaking time. The final whistle is
    // started at once, whatever the reader was saying.
    std::optional<std::int64_t> admit(std::int64_t nowMs, Moment moment, std::string_view text);
    // A line admitted for a start was told `lateMs` after it: the reader is done that much
    // later.
    void toldLate(std::int64_t lateMs) { busyUntil += lateMs; }
    // When the reader will have said all it was given.
    std::int64_t doneAt() const { return busyUntil; }

private:
    std::int64_t busyUntil = 0;
};

} // namespace ui
