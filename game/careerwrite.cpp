// Writing a career: every field of the list in careerfields.h, in the list's order, so the
// file reads in the order the state is laid out.

#include "career.h"
#include "careeraccess.h"
#include "careerfields.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

// Keys in the order they are written, so the format and version open the file.
using Json = nlohmann::ordered_json;

class Writer {
public:
    explicit Writer(Json& root) : at(&root) {}

    template <typename F> void member(const char* key, F visit) {
        Json* outer = at;
        at = &(*outer)[key];
        visit();
        at = outer;
    }
    template <typename F> void object(F visit) {
        *at = Json::object();
        visit();
    }
    template <typename F> void list(std::size_t size, F visit) {
        Json* outer = at;
        *outer = Json::array();
        outer->get_ref<Json::array_t&>().reserve(size);
        for (std::size_t i = 0; i < size; ++i) {
            at = &outer->emplace_back();
            visit(i);
        }
        at = outer;
    }
    template <typename Records, typename F>
    void sequence(const Records& records, std::size_t /*most*/, F visit) {
        list(records.size(), [&](std::size_t i) { visit(records[i]); });
    }

    void number(std::int64_t value, career::Range /*range*/) { *at = value; }
    void maybeNumber(const std::optional<std::int64_t>& value, career::Range /*range*/) {
        if (value) {
            *at = *value;
        } else {
            *at = nullptr;
        }
    }
    void flag(bool value) { *at = value; }
    void flag(std::uint8_t value) { *at = value != 0; }
    void text(const std::string& value, career::Length /*length*/) { *at = value; }
    template <typename E> void kind(E value, career::Range /*range*/) {
        *at = static_cast<std::int32_t>(value);
    }
    template <typename E, std::size_t N>
    void word(E value, const std::array<const char*, N>& words) {
        *at = words.at(static_cast<std::size_t>(value));
    }

private:
    Json* at;
};

} // namespace

std::string encodeCareer(const Game& game) {
    Json root = Json::object();
    root["format"] = career::formatName;
    root["version"] = careerFormatVersion;
    const Random& dice = CareerAccess::dice(game);
    const career::DiceRecord diceRecord{dice.engineState(), dice.pinned()};
    Writer writer(root);
    career::careerFields(writer, game.state(), game.history().weeks(), game.history().seasons(),
                         diceRecord);
    // The rules' texts and the window's are valid UTF-8; a byte that is not is written as
    // the replacement character rather than failing the save.
    return root.dump(2, ' ', false, Json::error_handler_t::replace);
}

} // namespace game
