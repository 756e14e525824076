// Reading a career: the text's shape first, before the library builds anything from it; then
// the format and version; then every field of the list in careerfields.h, each present, of
// its type and within its range; then the ties between them (careerties.cpp). Only a file
// that passes all of it becomes a game.

#include "career.h"
#include "careeraccess.h"
#include "careerfields.h"
#include "careerties.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace game {

namespace {

using Json = nlohmann::json;
using career::Length;
using career::Range;

// Where the reader stands, for the refusal's path: a key of an object or an index of a list.
struct Step {
    const char* key; // nullptr for an index
    std::size_t index;
};

std::string pathText(const std::vector<Step>& path) {
    std::string text;
    for (const Step& step : path) {
        if (step.key != nullptr) {
            if (!text.empty()) {
                text += '.';
            }
            text += step.key;
        } else {
            text += '[' + std::to_string(step.index) + ']';
        }
    }
    return text;
}

// A whole number the library read, if it fits 64 bits signed.
std::optional<std::int64_t> wholeNumber(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(n);
    }
    return value.get<std::int64_t>();
}

// Walks the list of fields over the parsed file. The first fault it meets is the refusal;
// from then on it reads nothing more.
class Reader {
public:
    explicit Reader(const Json& root) : at(&root) {}

    bool failed() const { return refusal.problem != CareerProblem::none; }
    const CareerRefusal& result() const { return refusal; }

    // A key the caller has read itself, so it counts as known.
    void known(const char* key) { keysSeen.push_back(key); }

    template <typename F> void member(const char* key, F visit) {
        if (failed()) {
            return;
        }
        const auto it = at->find(key);
        path.push_back({key, 0});
        if (it == at->end()) {
            refuse(CareerProblem::missingField);
        } else {
            keysSeen.push_back(key);
            const Json* outer = at;
            at = &*it;
            visit();
            at = outer;
        }
        path.pop_back();
    }

    template <typename F> void object(F visit) {
        if (failed()) {
            return;
        }
        if (!at->is_object()) {
            refuse(CareerProblem::wrongType);
            return;
        }
        const std::size_t first = keysSeen.size();
        visit();
        if (!failed() && keysSeen.size() - first != at->size()) {
            refuseUnknownKey(first);
        }
        keysSeen.resize(first);
    }

    template <typename F> void list(std::size_t size, F visit) {
        if (!isArray()) {
            return;
        }
        if (at->size() > size) {
            refuse(CareerProblem::tooLong);
        } else if (at->size() < size) {
            path.push_back({nullptr, at->size()});
            refuse(CareerProblem::missingField);
            path.pop_back();
        } else {
            elements(size, visit);
        }
    }

    template <typename Records, typename F>
    void sequence(Records& records, std::size_t most, F visit) {
        if (!isArray()) {
            return;
        }
        if (at->size() > most) {
            refuse(CareerProblem::tooLong);
            return;
        }
        records.resize(at->size());
        elements(records.size(), [&](std::size_t i) { visit(records[i]); });
    }

    template <typename N> void number(N& value, Range range) {
        if (const auto n = checkedNumber(range)) {
            value = static_cast<N>(*n);
        }
    }
    void maybeNumber(std::optional<std::int64_t>& value, Range range) {
        if (!failed() && at->is_null()) {
            value.reset();
        } else if (const auto n = checkedNumber(range)) {
            value = *n;
        }
    }
    void flag(bool& value) {
        if (failed()) {
            return;
        }
        if (!at->is_boolean()) {
            refuse(CareerProblem::wrongType);
        } else {
            value = at->get<bool>();
        }
    }
    void flag(std::uint8_t& value) {
        bool set = false;
        flag(set);
        value = set ? 1 : 0;
    }
    // The field's text, or nullptr once it is refused for not being one.
    const std::string* textHere() {
        if (failed()) {
            return nullptr;
        }
        if (!at->is_string()) {
            refuse(CareerProblem::wrongType);
            return nullptr;
        }
        return &at->get_ref<const Json::string_t&>();
    }
    void text(std::string& value, Length length) {
        const std::string* here = textHere();
        if (here == nullptr) {
            return;
        }
        const std::string& read = *here;
        if (read.size() > length.most) {
            refuse(CareerProblem::tooLong);
        } else if (read.size() < length.least) {
            refuse(CareerProblem::outOfRange);
        } else {
            value = read;
        }
    }
    template <typename E> void kind(E& value, Range range) {
        std::int32_t n = 0;
        number(n, range);
        value = static_cast<E>(n);
    }
    template <typename E, std::size_t N>
    void word(E& value, const std::array<const char*, N>& words) {
        const std::string* read = textHere();
        if (read == nullptr) {
            return;
        }
        const auto it = std::find(words.begin(), words.end(), *read);
        if (it == words.end()) {
            refuse(CareerProblem::outOfRange);
        } else {
            value = static_cast<E>(it - words.begin());
        }
    }

private:
    void refuse(CareerProblem problem) {
        if (!failed()) {
            refusal = {problem, pathText(path)};
        }
    }

    bool isArray() {
        if (failed()) {
            return false;
        }
        if (!at->is_array()) {
            refuse(CareerProblem::wrongType);
            return false;
        }
        return true;
    }

    template <typename F> void elements(std::size_t size, F visit) {
        const Json* outer = at;
        for (std::size_t i = 0; i < size && !failed(); ++i) {
            at = &(*outer)[i];
            path.push_back({nullptr, i});
            visit(i);
            path.pop_back();
        }
        at = outer;
    }

    std::optional<std::int64_t> checkedNumber(Range range) {
        if (failed()) {
            return std::nullopt;
        }
        if (!at->is_number_integer()) {
            refuse(CareerProblem::wrongType);
            return std::nullopt;
        }
        const auto n = wholeNumber(*at);
        if (!n || *n < range.least || *n > range.most) {
            refuse(CareerProblem::outOfRange);
            return std::nullopt;
        }
        return n;
    }

    // The object holds a key the format does not have: name the first such.
    void refuseUnknownKey(std::size_t first) {
        const auto begin = keysSeen.begin() + static_cast<std::ptrdiff_t>(first);
        for (const auto& item : at->items()) {
            const bool isKnown = std::any_of(begin, keysSeen.end(),
                                             [&item](const char* k) { return item.key() == k; });
            if (!isKnown) {
                path.push_back({item.key().c_str(), 0});
                refuse(CareerProblem::notACareer);
                path.pop_back();
                return;
            }
        }
    }

    const Json* at;
    std::vector<Step> path;
    std::vector<const char*> keysSeen;
    CareerRefusal refusal;
};

// The deepest a career nests (the root, the state, a team, its players, one player) and the
// most objects and values it can hold.
constexpr std::size_t deepest = 5;
constexpr std::size_t mostObjects = career::weekLimit + career::seasonLimit + 100;
constexpr std::size_t mostValues = 20 * career::weekLimit + 10 * career::seasonLimit + 10'000;

// The text's shape, counted before the library builds anything from it: a text that nests
// deeper or holds more than any career would take memory for nothing.
CareerProblem shapeProblem(std::string_view text) {
    std::size_t depth = 0;
    std::size_t deepestSeen = 0;
    std::size_t objects = 0;
    std::size_t values = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            objects += c == '{' ? 1 : 0;
            ++values;
            deepestSeen = std::max(deepestSeen, ++depth);
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        } else if (c == ',') {
            ++values;
        }
    }
    if (deepestSeen <= deepest && objects <= mostObjects && values <= mostValues) {
        return CareerProblem::none;
    }
    if (!Json::accept(text.begin(), text.end())) {
        return CareerProblem::notJson;
    }
    return deepestSeen > deepest ? CareerProblem::notACareer : CareerProblem::tooLong;
}

// The root's format and version, before any field: a newer file says so whatever else it
// holds.
CareerRefusal headerProblem(const Json& root) {
    if (!root.is_object()) {
        return {CareerProblem::notACareer, ""};
    }
    const auto format = root.find("format");
    if (format == root.end() || !format->is_string() ||
        format->get_ref<const Json::string_t&>() != career::formatName) {
        return {CareerProblem::notACareer, "format"};
    }
    const auto version = root.find("version");
    if (version == root.end()) {
        return {CareerProblem::missingField, "version"};
    }
    if (!version->is_number_integer()) {
        return {CareerProblem::wrongType, "version"};
    }
    const auto n = wholeNumber(*version);
    if (!n || *n > careerFormatVersion) {
        return {CareerProblem::newerVersion, "version"};
    }
    if (*n < 1) {
        return {CareerProblem::outOfRange, "version"};
    }
    return {};
}

Json parsed(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end(), nullptr, false);
    } catch (const Json::exception&) {
        return Json(Json::value_t::discarded);
    }
}

CareerReading refused(CareerProblem problem, std::string field = {}) {
    CareerReading reading;
    reading.refusal = {problem, std::move(field)};
    return reading;
}

} // namespace

CareerReading decodeCareer(std::string_view text, Clock clock) {
    if (text.empty()) {
        return refused(CareerProblem::empty);
    }
    if (text.size() > careerSizeLimit) {
        return refused(CareerProblem::tooLarge);
    }
    if (const CareerProblem shape = shapeProblem(text); shape != CareerProblem::none) {
        return refused(shape);
    }
    const Json root = parsed(text);
    if (root.is_discarded()) {
        return refused(CareerProblem::notJson);
    }
    if (CareerRefusal header = headerProblem(root); header.problem != CareerProblem::none) {
        return refused(header.problem, std::move(header.field));
    }

    // The game the file's fields go into; its own set-up reads no clock of the caller's, and
    // only the slots the file leaves out (the tables' unused slot 0) keep what it set.
    Game game{[] { return std::int64_t{0}; }};
    GameState state = game.state();
    std::vector<WeekRecord> weeks;
    std::vector<SeasonRecord> seasons;
    career::DiceRecord dice;
    Reader reader(root);
    reader.object([&] {
        reader.known("format");
        reader.known("version");
        career::careerFields(reader, state, weeks, seasons, dice);
    });
    if (reader.failed()) {
        return refused(reader.result().problem, reader.result().field);
    }
    Random opened(std::move(clock));
    if (!opened.restoreEngine(dice.engine)) {
        return refused(CareerProblem::outOfRange, "dice.engine");
    }
    if (dice.pinned) {
        opened.pin(*dice.pinned);
    }
    CareerAccess::open(game, std::move(state), History(std::move(weeks), std::move(seasons)),
                       std::move(opened));
    if (CareerRefusal tie = career::brokenTie(game); tie.problem != CareerProblem::none) {
        return refused(tie.problem, std::move(tie.field));
    }
    CareerReading reading;
    reading.game.emplace(std::move(game));
    return reading;
}

} // namespace game
