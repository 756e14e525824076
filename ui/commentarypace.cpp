#include "commentarypace.h"

#include <algorithm>
#include <cctype>

namespace ui {

std::int64_t CommentaryPace::speakingMs(std::string_view text) {
    // A word is a run of anything but blanks that holds a letter or a digit: a reader says
    // no "!!!" of its own. Any byte of a letter beyond ASCII counts as one.
    std::int64_t words = 0;
    bool inWord = false;
    bool counted = false;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\t' || c == '\n';
        const auto u = static_cast<unsigned char>(c);
        const bool sayable = std::isalnum(u) != 0 || u >= 0x80;
        counted = inWord && !blank && counted;
        if (!blank && sayable && !counted) {
            ++words;
            counted = true;
        }
        inWord = !blank;
    }
    // A reader pauses between two lines as it would for a word.
    return (words + 1) * 60'000 / wordsPerMinute;
}

bool CommentaryPace::chosen(ReadAloud choice, Moment moment) {
    switch (choice) {
    case ReadAloud::everyLine:
        return true;
    case ReadAloud::keyMoments:
    case ReadAloud::scoreOnly:
        return moment != Moment::play;
    case ReadAloud::none:
        return false;
    }
    return false;
}

std::optional<std::int64_t> CommentaryPace::admit(std::int64_t nowMs, Moment moment,
                                                  std::string_view text) {
    const std::int64_t start = moment == Moment::finalWhistle ? nowMs : std::max(nowMs, busyUntil);
    const std::int64_t late = start - nowMs;
    if (late > (moment == Moment::key ? keyFreshMs : playFreshMs)) {
        return std::nullopt;
    }
    busyUntil = start + speakingMs(text);
    return start;
}

} // namespace ui
