/*
 * Answers each question from the two record lists afresh; the span and pointer handed out refer
 * into those lists, so adding a record or clearing can leave them dangling.
 */
#include "history.h"

#include <algorithm>

namespace game {

std::span<const WeekRecord> History::season(std::int32_t n) const {
    // Weeks are recorded as they are played, so a season's weeks lie side by side.
    const auto first = std::find_if(weekList.begin(), weekList.end(),
                                    [n](const WeekRecord& w) { return w.season == n; });
    // With no week of season n, this search starts at the end and the span comes out empty.
    const auto last =
        std::find_if(first, weekList.end(), [n](const WeekRecord& w) { return w.season != n; });
    return {first, last};
}

const SeasonRecord* History::finished(std::int32_t n) const {
    const auto it = std::find_if(seasonList.begin(), seasonList.end(),
                                 [n](const SeasonRecord& r) { return r.season == n; });
    return it == seasonList.end() ? nullptr : &*it;
}

std::vector<std::int32_t> History::seasonsPlayed() const {
    std::vector<std::int32_t> out;
    for (const auto& w : weekList) {
        // Comparing with the last entry is enough while a season's weeks are adjacent: 1, 1, 2
        // gives 1, 2.
        if (out.empty() || out.back() != w.season) {
            out.push_back(w.season);
        }
    }
    return out;
}

bool History::runEnded() const {
    if (!seasonList.empty() && seasonList.back().relegated) {
        return true;
    }
    // Cash of exactly 0 does not end the run.
    return !weekList.empty() && weekList.back().cash < 0 && !weekList.back().theft;
}

void History::clear() {
    weekList.clear();
    seasonList.clear();
}

} // namespace game
