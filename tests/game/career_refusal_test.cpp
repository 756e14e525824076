// Files that are no career the game can open: each is refused with its reason and the field
// where it lies, and nothing is built from it.

#include "career.h"
#include "careerfields.h"
#include "careerplay.h"
#include "support.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using game::CareerProblem;
using Json = nlohmann::json;
using Pointer = Json::json_pointer;

// A career a few weeks in, with a history to damage.
const std::string& validCareer() {
    // The lambda runs on the first call only, so the four weeks are played once and later calls
    // hand back the same string. Callers get a const reference and must copy it before they damage
    // it.
    static const std::string text = [] {
        // Declared before the game, so it is destroyed after it. It moves on through the callback
        // given to playWeek below.
        const gameTest::HandClock clock(gameTest::someday);
        game::Game g{clock.clock()};
        gameTest::CareerManager manager(3);
        // The cases further down need this history. Taking out weeks[1] must leave a later week to
        // move into its place, so fewer than three weeks would not show the gap there.
        for (int week = 0; week < 4; ++week) {
            manager.manage(g);
            manager.playWeek(g, [&clock] { clock.advance(); });
        }
        return game::encodeCareer(g);
    }();
    return text;
}

// The valid career with one change made to its document.
std::string edited(const std::function<void(Json&)>& change) {
    // The text is parsed anew for each call, so one case's change never reaches another. Key order
    // may differ from the encoder's after the dump. Bytes that are not UTF-8 cannot be made this
    // way, because dump throws on them, so such cases edit the text itself.
    Json doc = Json::parse(validCareer());
    change(doc);
    return doc.dump(1);
}

// One refusal to check. The text is a function, so a file is built when its case runs and not when
// the table is.
struct BadFile {
    const char* what;
    std::function<std::string()> text;
    CareerProblem problem;
    // The expected path, with dots between members and brackets for indexes, as in
    // state.player[3][2].tags. It is empty where the refusal concerns the file as a whole.
    std::string field;
};

// Balanced brackets, so the text is valid JSON at whatever depth: nested(3) gives [[[]]]. The
// depth must not be negative, since the cast would turn it into a huge length.
std::string nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// Files that fail before a field of the state is looked at. Apart from the two format cases, the
// refusal names no field.
std::vector<BadFile> shapes() {
    // Some cases also fix the order of the checks. The oversized file is all spaces, which is no
    // JSON either, yet the answer must be tooLarge. Zero bytes count as empty, while a few blanks
    // count as notJson.
    return {
        {"an empty file", [] { return std::string(); }, CareerProblem::empty, ""},
        {"a file larger than any career",
         [] { return std::string(game::careerSizeLimit + 1, ' '); }, CareerProblem::tooLarge, ""},
        {"plain text", [] { return std::string("Hawks, season 3"); }, CareerProblem::notJson, ""},
        {"blanks only", [] { return std::string(" \n\t "); }, CareerProblem::notJson, ""},
        {"a file cut short", [] { return validCareer().substr(0, validCareer().size() / 2); },
         CareerProblem::notJson, ""},
        {"a file cut one byte short",
         [] { return validCareer().substr(0, validCareer().size() - 1); }, CareerProblem::notJson,
         ""},
        {"garbled bytes in the middle",
         [] {
             std::string t = validCareer();
             // Twelve bytes replace twelve, so the length stays the same. The byte 0xff occurs
             // nowhere in UTF-8, so the text is broken wherever in the file the third falls.
             t.replace(t.size() / 3, 12, "\x01\xff#garbage#\x7f");
             return t;
         },
         CareerProblem::notJson, ""},
        {"a name that is not UTF-8",
         [] {
             std::string t = validCareer();
             // Relies on the default team name being in the career. If it were not found, replace
             // would throw on npos instead of giving a damaged file.
             const auto at = t.find("Your team");
             // Four bytes over the four of "Your" leave the quotes and the rest of the syntax
             // whole, so the encoding alone is at fault.
             t.replace(at, 4, "\xff\xfe\xfd\xfc");
             return t;
         },
         CareerProblem::notJson, ""},
        {"JSON, but a list", [] { return std::string("[1, 2, 3]"); }, CareerProblem::notACareer,
         ""},
        {"JSON nested deeper than any career", [] { return nested(10000); },
         CareerProblem::notACareer, ""},
        {"more objects than any career holds",
         [] {
             std::string t = "[";
             // A valid list of empty objects, 201 more than both limits together once the closing
             // one is added. A short list is refused as notACareer, so tooLong here shows that the
             // number of objects is judged before the shape of the document.
             for (std::size_t i = 0; i < game::career::weekLimit + game::career::seasonLimit + 200;
                  ++i) {
                 t += "{},";
             }
             // The last object carries no comma, since a trailing one would make the text invalid
             // JSON and change the reason.
             return t + "{}]";
         },
         CareerProblem::tooLong, ""},
        {"another program's file",
         [] { return std::string(R"({"format": "Spreadsheet", "version": 1})"); },
         CareerProblem::notACareer, "format"},
        {"no format", [] { return edited([](Json& d) { d.erase("format"); }); },
         CareerProblem::notACareer, "format"},
    };
}

std::vector<BadFile> versions() {
    // The huge version, 18 * 10^18, fits an unsigned 64-bit number but lies above the signed
    // maximum of about 9.2 * 10^18. Read as signed it would turn negative and pass for a version
    // below 1, which is outOfRange, so newerVersion shows that the sign is kept right.
    return {
        {"a newer version",
         [] { return edited([](Json& d) { d["version"] = game::careerFormatVersion + 1; }); },
         CareerProblem::newerVersion, "version"},
        {"a version beyond 64 bits",
         [] { return edited([](Json& d) { d["version"] = 18'000'000'000'000'000'000ULL; }); },
         CareerProblem::newerVersion, "version"},
        {"version 0", [] { return edited([](Json& d) { d["version"] = 0; }); },
         CareerProblem::outOfRange, "version"},
        {"a version in words", [] { return edited([](Json& d) { d["version"] = "1"; }); },
         CareerProblem::wrongType, "version"},
        {"no version", [] { return edited([](Json& d) { d.erase("version"); }); },
         CareerProblem::missingField, "version"},
    };
}

std::vector<BadFile> fields() {
    // Each case makes one edit, so the reason and path can only come from that edit. Erasing row
    // 9, the last of ten, leaves the others in place and the gap at tableTeam[9]. The cash of
    // 2,147,483,648 is one more than a signed 32-bit number holds. An unknown field is refused,
    // not skipped.
    return {
        {"no cash", [] { return edited([](Json& d) { d["state"].erase("cash"); }); },
         CareerProblem::missingField, "state.cash"},
        {"no history", [] { return edited([](Json& d) { d.erase("history"); }); },
         CareerProblem::missingField, "history"},
        {"a player without his tags",
         [] { return edited([](Json& d) { d["state"]["player"][3][2].erase("tags"); }); },
         CareerProblem::missingField, "state.player[3][2].tags"},
        {"a table one row short",
         [] { return edited([](Json& d) { d["state"]["tableTeam"].erase(9); }); },
         CareerProblem::missingField, "state.tableTeam[9]"},
        {"cash in words", [] { return edited([](Json& d) { d["state"]["cash"] = "2000"; }); },
         CareerProblem::wrongType, "state.cash"},
        {"cash in fractions", [] { return edited([](Json& d) { d["state"]["cash"] = 2000.5; }); },
         CareerProblem::wrongType, "state.cash"},
        {"a yes that is a number",
         [] { return edited([](Json& d) { d["state"]["sellOpen"] = 1; }); },
         CareerProblem::wrongType, "state.sellOpen"},
        {"a player who is a number",
         [] { return edited([](Json& d) { d["state"]["player"][0][0] = 7; }); },
         CareerProblem::wrongType, "state.player[0][0]"},
        {"weeks that are no list",
         [] { return edited([](Json& d) { d["history"]["weeks"] = Json::object(); }); },
         CareerProblem::wrongType, "history.weeks"},
        {"a pinned second in words",
         [] { return edited([](Json& d) { d["dice"]["pinned"] = "now"; }); },
         CareerProblem::wrongType, "dice.pinned"},
        {"cash beyond 32 bits",
         [] { return edited([](Json& d) { d["state"]["cash"] = 2'147'483'648LL; }); },
         CareerProblem::outOfRange, "state.cash"},
        {"a marker the shop does not sell",
         [] { return edited([](Json& d) { d["state"]["player"][0][0]["marker"] = 12; }); },
         CareerProblem::outOfRange, "state.player[0][0].marker"},
        {"a team name longer than the field takes",
         [] {
             return edited([](Json& d) {
                 // One character past the limit, taken from the constant so that the case follows
                 // if the limit changes.
                 d["state"]["yourTeamName"] =
                     std::string(game::career::teamNameLength.most + 1, 'x');
             });
         },
         CareerProblem::tooLong, "state.yourTeamName"},
        {"a player pool one name too many",
         [] { return edited([](Json& d) { d["state"]["playerPool"].push_back("Extra Man"); }); },
         CareerProblem::tooLong, "state.playerPool"},
        {"a field the format does not have",
         [] { return edited([](Json& d) { d["state"]["morale"] = 3; }); },
         CareerProblem::notACareer, "state.morale"},
    };
}

std::vector<BadFile> ties() {
    // Most of these values would pass on their own and fail against another field: a career is
    // saved between matches, so a running one is refused. The two twister cases are outOfRange
    // instead, because the engine text is wrong by itself.
    return {
        {"a team twice in the table",
         [] {
             // Both rows are valid team numbers, and the second one is blamed, the row where the
             // repeat shows.
             return edited(
                 [](Json& d) { d["state"]["tableTeam"][1] = d["state"]["tableTeam"][0]; });
         },
         CareerProblem::inconsistent, "state.tableTeam[1]"},
        {"a match under way",
         [] { return edited([](Json& d) { d["state"]["matchRunning"] = true; }); },
         CareerProblem::inconsistent, "state.matchRunning"},
        {"an opponent from another match",
         [] {
             return edited([](Json& d) {
                 auto& s = d["state"];
                 const int own = s["ownPairing"].get<int>();
                 // Pairings count from 1 and the arrays from 0. With own pairing 1 the team comes
                 // from index 1, with own pairing 3 from index 0, so it is always from a match
                 // other than the own one.
                 s["opponent"] = own == 1 ? s["pairAway"][1] : s["pairAway"][0];
                 // Team 1 as opponent is outOfRange, which would hide the disagreement tested
                 // here, so the home team of that same other match is taken instead.
                 if (s["opponent"] == 1) {
                     s["opponent"] = s["pairHome"][own == 1 ? 1 : 0];
                 }
             });
         },
         CareerProblem::inconsistent, "state.opponent"},
        {"a week missing from the history",
         [] { return edited([](Json& d) { d["history"]["weeks"].erase(1); }); },
         CareerProblem::inconsistent, "history.weeks[1].week"},
        {"a twister cut short",
         [] { return edited([](Json& d) { d["dice"]["engine"] = "1 2 3"; }); },
         CareerProblem::outOfRange, "dice.engine"},
        {"a twister of zeros",
         [] {
             return edited([](Json& d) {
                 std::string zeros;
                 // The Mersenne Twister keeps 624 words, followed here by a position. The text
                 // therefore has the right count, unlike "1 2 3", and is refused for its content:
                 // from a state of zeros the twister yields nothing but zeros.
                 for (int i = 0; i < 624; ++i) {
                     zeros += "0 ";
                 }
                 d["dice"]["engine"] = zeros + "624";
             });
         },
         CareerProblem::outOfRange, "dice.engine"},
    };
}

// Runs each case through the decoder and compares the reason and the path as well as the missing
// game. A file refused for the wrong reason fails too.
void expectRefused(const std::vector<BadFile>& files) {
    for (const BadFile& bad : files) {
        // EXPECT lets the loop go on after a failure, so the trace is what tells which file a
        // message belongs to.
        SCOPED_TRACE(bad.what);
        const auto reading = game::decodeCareer(bad.text(), gameTest::fixedClock());
        EXPECT_FALSE(reading.game.has_value());
        EXPECT_EQ(reading.refusal.problem, bad.problem);
        EXPECT_EQ(reading.refusal.field, bad.field);
    }
}

// The ground for the other tests: if the untouched career were refused, a refusal of an edited
// copy would prove nothing about the edit.
TEST(CareerRefusal, TheValidCareerOpens) {
    EXPECT_TRUE(game::decodeCareer(validCareer()).game.has_value());
}

TEST(CareerRefusal, FilesOfNoCareerShapeAreRefused) {
    expectRefused(shapes());
}

TEST(CareerRefusal, VersionsThisGameCannotReadAreRefused) {
    expectRefused(versions());
}

TEST(CareerRefusal, MissingMistypedOversizedAndUnknownFieldsAreRefused) {
    expectRefused(fields());
}

TEST(CareerRefusal, FieldsThatDisagreeAreRefused) {
    expectRefused(ties());
}

// One number at a time set just outside what the rules allow for it.
TEST(CareerRefusal, EachNumberOutsideItsRangeIsRefused) {
    // The same place is written twice, as a JSON pointer for the edit and as the path the refusal
    // reports: /state/player/2/4/marker is state.player[2][4].marker.
    struct Edge {
        const char* pointer;
        std::int64_t value;
        CareerProblem problem;
        const char* field;
    };
    // Week 19 is the exception in its reason. Seasons shorter than 20 weeks are refused, so 19 is
    // a possible week and passes the range check, but it disagrees with a career only four weeks
    // old.
    const std::vector<Edge> edges{
        {"/state/week", 0, CareerProblem::outOfRange, "state.week"},
        {"/state/week", 19, CareerProblem::inconsistent, "state.week"},
        {"/state/seasonLength", 19, CareerProblem::outOfRange, "state.seasonLength"},
        {"/state/seasonLength", 1001, CareerProblem::outOfRange, "state.seasonLength"},
        {"/state/difficulty", 3, CareerProblem::outOfRange, "state.difficulty"},
        {"/state/gearSlot", 6, CareerProblem::outOfRange, "state.gearSlot"},
        {"/state/gearSlot", 0, CareerProblem::outOfRange, "state.gearSlot"},
        {"/state/tableTeam/4", 11, CareerProblem::outOfRange, "state.tableTeam[4]"},
        {"/state/pairHome/2", 0, CareerProblem::outOfRange, "state.pairHome[2]"},
        {"/state/ownPairing", 6, CareerProblem::outOfRange, "state.ownPairing"},
        {"/state/opponent", 1, CareerProblem::outOfRange, "state.opponent"},
        {"/state/player/2/4/marker", -1, CareerProblem::outOfRange, "state.player[2][4].marker"},
        {"/state/player/2/4/marker", 0, CareerProblem::outOfRange, "state.player[2][4].marker"},
        {"/state/player/0/1/spare6", 1, CareerProblem::outOfRange, "state.player[0][1].spare6"},
        {"/state/shootingLevel", 4, CareerProblem::outOfRange, "state.shootingLevel"},
        {"/state/flagPriorityItem/3", 3, CareerProblem::outOfRange, "state.flagPriorityItem[3]"},
        {"/state/sponsor", 5, CareerProblem::outOfRange, "state.sponsor"},
        {"/state/sponsorAsked", -1, CareerProblem::outOfRange, "state.sponsorAsked"},
        {"/state/chemistDegree", 7, CareerProblem::outOfRange, "state.chemistDegree"},
        {"/state/candidateChemistIndex", 21, CareerProblem::outOfRange,
         "state.candidateChemistIndex"},
        {"/state/trainingPointPool", -1, CareerProblem::outOfRange, "state.trainingPointPool"},
        {"/state/roll", 100, CareerProblem::outOfRange, "state.roll"},
        {"/state/ownCarrier", 6, CareerProblem::outOfRange, "state.ownCarrier"},
        {"/state/actionType", 9, CareerProblem::outOfRange, "state.actionType"},
        {"/state/markerPrice/0", 1, CareerProblem::outOfRange, "state.markerPrice[0]"},
        {"/history/weeks/0/place", 11, CareerProblem::outOfRange, "history.weeks[0].place"},
        {"/history/weeks/0/opponent", 1, CareerProblem::outOfRange, "history.weeks[0].opponent"},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.pointer);
        // The pointer must name an existing member. Writing through a misspelt one would add a new
        // field, and the file would be refused for that instead. The edge is captured by
        // reference, which holds because edited calls the change before it returns.
        const auto text = edited([&e](Json& d) { d[Pointer(e.pointer)] = e.value; });
        const auto reading = game::decodeCareer(text, gameTest::fixedClock());
        EXPECT_FALSE(reading.game.has_value());
        EXPECT_EQ(reading.refusal.problem, e.problem);
        EXPECT_EQ(reading.refusal.field, e.field);
    }
}

} // namespace
