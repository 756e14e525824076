/*
 * Renders a phrase in English by putting its arguments in place of the marks %1 to %9 in its
 * source text.
 */
#include "english.h"

#include <string_view>

namespace harness {

std::string english(const game::Phrase& phrase) {
    const std::string_view source = game::phraseText(phrase.id).source;
    std::string out;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] == '%' && i + 1 < source.size() && source[i + 1] >= '1' &&
            source[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(source[i + 1] - '1');
            // %1 takes args[0]. A mark without an argument is copied as written.
            if (n < phrase.args.size()) {
                out += phrase.args[n];
                ++i;
                continue;
            }
        }
        out += source[i];
    }
    return out;
}

} // namespace harness
