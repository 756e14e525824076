/*
 * Holds the constant names, prices and terms that the game state is filled from. An entry's
 * position is the number the rest of the game knows it by, so reordering a table changes which
 * team, marker, orb or sponsor a number means. Slot 0 is a blank or zero filler, except among the
 * marker names, where kind 0 is a real choice. Set-up copies the name lists into the state and
 * rolls prices from the range and base pairs, while degree wordings are reached through two
 * bounds-checked functions. Array sizes come from shared constants: too many entries fail to
 * compile, but too few leave empty ones at the end.
 */
#include "tables.h"

#include "phrase.h"

namespace game::tables {

// Team 1 is the user's, and set-up also copies its name into yourTeamName. The order ties each
// team to its five names in playerPool: team 3 gets entries 11 to 15.
const std::array<std::string_view, teams + 1> teamNames{
    "",
    // The own team's name until the player names it; the rivals' names are their own.
    englishText("game::Names", "Your team", "").source,
    "Boston Guns",
    "San Diego Marksmen",
    "Toronto Amateurs",
    "Detroit Madmen",
    "New York PD",
    "Los Angeles Freaks",
    "Carolina Demons",
    "Fargo Freezers",
    "Chicago Geniuses",
};

// Indexed by the kind stored in a player's marker field. Set-up gives each player kind 1 or 2, the
// first two names after "None".
const std::array<std::string_view, markerKinds + 1> markerNames{
    englishText("game::Names", "None", "").source,
    "Basic gun",
    "MB gun",
    "SniperMark",
    "Neotron tech",
    "Cheetah action",
    "Piranha gun",
    "Diamond pro",
    "Viper Epump",
    "Lightening",
    "Hell Furlong",
    "Tech demon",
};

// Follows the numbering of the Orb enum, which also indexes orbPrices and the owned flags.
const std::array<std::string_view, orbs + 1> orbNames{
    "",
    englishText("game::Names", "Orb of Accuracy", "").source,
    englishText("game::Names", "Orb of Wisdom", "").source,
    englishText("game::Names", "Orb of Lore", "").source,
    englishText("game::Names", "Orb of Chaos", "").source,
    englishText("game::Names", "Orb of Kravon", "").source,
    englishText("game::Names", "Orb of Training pool", "").source,
};

// Sponsor k has his name here, his value in sponsorValues and his conditions in sponsorTerms, so
// the three tables must keep the same order.
const std::array<std::string_view, sponsors + 1> sponsorNames{
    "", "Max radio", "Metaltech inc", "Rex software", "Hollis Brandt",
};

// Set-up copies slot 0 as well, so sponsor number 0, nobody signed, has a value of 0.
const std::array<std::int32_t, sponsors + 1> sponsorValues{0, 150, 200, 300, 400};

// Goes with sponsor number 0: startClub sets both together.
const std::string_view noSponsor = englishText("game::Names", "None", "").source;

// Entries 1..50 are the starting rosters, five to a team in team order; scouting draws
// from 50..99, so entry 50 may turn up again as a candidate.
const std::array<std::string_view, playerPoolSize + 1> playerPool{
    "",
    "Dale Ferrow",
    "Mick Tannery",
    "Owen Pask",
    "Rudy Calloway",
    "Stan Bexley",
    "Gus Marlowe",
    "Terry Vance",
    "Hank Dorsey",
    "Lonnie Piper",
    "Curt Ashby",
    "Wade Kessler",
    "Barry Holm",
    "Nate Quill",
    "Floyd Ramsey",
    "Jerry Okafor",
    "Luke Brannigan",
    "Sid Harlan",
    "Rex Tolliver",
    "Clint Moberly",
    "Vern Castillo",
    "Jody Stroud",
    "Milo Fenwick",
    "Cal Dunmore",
    "Ike Petrakis",
    "Ross Whitlock",
    "Duke Sorensen",
    "Lyle Gammon",
    "Abe Merriweather",
    "Hal Ostrowski",
    "Chet Lindgren",
    "Boyd Rutledge",
    "Earl Mabry",
    "Roy Szabo",
    "Walt Kincaid",
    "Dewey Albright",
    "Gil Navarro",
    "Otis Brekke",
    "Herb Falconer",
    "Len Bosworth",
    "Moe Castellan",
    "Vic Lundqvist",
    "Elmer Drayton",
    "Ned Fairbanks",
    "Buck Hollister",
    "Dan Pryor",
    "Ward Culpepper",
    "Russ Yarbrough",
    "Max Delacroix",
    "Toby Engstrom",
    "Kirk Haverty",
    "Joel Marchetti",
    "Bert Underhill",
    "Lou Kowalczyk",
    "Fred Ainsworth",
    "Seth Rowntree",
    "Glen Matsuda",
    "Ray Pendleton",
    "Hugh Barksdale",
    "Carl Vickery",
    "Zeke Holloway",
    "Jim Stavros",
    "Ted Nightingale",
    "Art Calder",
    "Phil Grierson",
    "Mel Brandauer",
    "Chad Wexford",
    "Doug Penhaligon",
    "Lance Ortega",
    "Mort Quimby",
    "Rick Saltonstall",
    "Al Fitzgerald",
    "Tom Greaves",
    "Ken Okonjo",
    "Bud Langridge",
    "Pete Halvorsen",
    "Sam Dunleavy",
    "Ollie Carrasco",
    "Frank Mulgrew",
    "Vince Arbogast",
    "Jack Thorsby",
    "Dwight Pellegrino",
    "Eddie Sandoval",
    "Hoyt Brennan",
    "Marv Keegan",
    "Cy Albertson",
    "Lew Ferraro",
    "Bo Radcliffe",
    "Jake Wentworth",
    "Gene Hadley",
    "Roscoe Tibbs",
    "Neil Vandermeer",
    "Skip Lockhart",
    "Ernie Baptiste",
    "Mitch Garrity",
    "Lyndon Shaw",
    "Karl Oberholt",
    "Wes Tremayne",
    "Stu Abernathy",
    "Nils Gustafson",
    "Reg Cotterill",
};

// Set-up copies the whole list into the state, blank slot included, so an index means the same
// name in both.
const std::array<std::string_view, chemistPoolSize + 1> chemistPool{
    "",
    "Ivan Petrov",
    "Marta Szell",
    "Oskar Lindahl",
    "Nadia Kovac",
    "Felix Harmon",
    "Greta Vogel",
    "Anton Brisk",
    "Lena Marquardt",
    "Boris",
    "Yuri Dantchev",
    "Hector Salas",
    "Ingrid Holt",
    "Pavel Novak",
    "Clara Whitby",
    "Viktor Orlov",
    "Dmitri",
    "Rosa Castellano",
    "Emil Strand",
    "Vera Janssen",
    "Walter Krebs",
};

// Both start-up and a new game begin with this coach; only his two skills are drawn.
const std::string_view initialCoach = "Bill Haskins";
// Not one of the chemistPool names. He starts with degree 1, while his experience and knowledge
// are drawn.
const std::string_view initialChemist = "Eugene Platt";

namespace {

// Slot d words degree d, so both degree tables must list the degrees from lowest to highest.
const std::array<std::string_view, rules::degrees + 1> labDegrees{
    "",
    englishText("game::Degrees", "school dropout", "").source,
    englishText("game::Degrees", "high school diploma", "").source,
    englishText("game::Degrees", "college dropout", "").source,
    englishText("game::Degrees", "Bachelor of Chemestry", "").source,
    englishText("game::Degrees", "Master degree in Chemestry", "").source,
    englishText("game::Degrees", "Ph.D. in Chemestry", "").source,
};

// The search page says "Masters" where the laboratory says "Master", and each page keeps its
// own form (Tables.EachChemistPageKeepsItsOwnWordingOfTheDegrees). Both are marked for the
// translators, who see them in game::Degrees.
const std::array<std::string_view, rules::degrees + 1> searchDegrees{
    "",
    englishText("game::Degrees", "school dropout", "").source,
    englishText("game::Degrees", "high school diploma", "").source,
    englishText("game::Degrees", "college dropout", "").source,
    englishText("game::Degrees", "Bachelor of Chemestry", "").source,
    englishText("game::Degrees", "Masters degree in Chemestry", "").source,
    englishText("game::Degrees", "Ph.D. in Chemestry", "").source,
};

std::string_view wording(const std::array<std::string_view, rules::degrees + 1>& texts,
                         std::int32_t d) {
    // The range test comes before the cast, because a negative degree would turn into a huge
    // index. Degree 5 picks the fifth wording, while 0 or 7 gives an empty view.
    return d >= 1 && d <= rules::degrees ? texts[static_cast<std::size_t>(d)] : std::string_view{};
}

} // namespace

std::string_view labDegree(std::int32_t d) {
    return wording(labDegrees, d);
}

std::string_view searchDegree(std::int32_t d) {
    return wording(searchDegrees, d);
}

// Each pair is range, then base, and a roll runs from 0 to range - 1: kind 1 with {20, 90} costs
// 90 to 109. Set-up writes price 0 for kind 0 itself and draws from kind 1 up.
const std::array<rules::MoneyRule, markerKinds + 1> startMarkerPrices{{
    {0, 0},
    {20, 90},
    {50, 190},
    {100, 350},
    {200, 700},
    {100, 900},
    {100, 1300},
    {200, 1700},
    {500, 2500},
    {200, 4000},
    {200, 5000},
    {2000, 8000},
}};

// From the first settled week on, the two best markers cost a good deal more; the others keep
// their start-up prices.
const std::array<rules::MoneyRule, markerKinds + 1> weeklyMarkerPrices = [] {
    // Starts from a copy, so a change to a start-up price of kinds 1 to 9 carries over here. Keep
    // this table below startMarkerPrices, since globals in one source file are initialised from
    // top to bottom.
    auto prices = startMarkerPrices;
    // Kind 10 rises from 4000 to 4199 at start-up to 8000 to 8199.
    prices[10] = {200, 8000};
    // Kind 11 keeps its range of 2000, but its base moves from 8000 to 15000.
    prices[11] = {2000, 15000};
    return prices;
}();

// Range, then base, as for markers: orb 5 with {3000, 4500} costs 4500 to 7499.
const std::array<rules::MoneyRule, orbs + 1> orbPrices{{
    {0, 0},
    {300, 800},
    {300, 700},
    {500, 2000},
    {2000, 4000},
    {3000, 4500},
    {1500, 2000},
}};

// Columns follow SponsorTerms: application fee, dump fee, then the two thresholds. Going up the
// list, applying costs more and dumping costs less: 1000 and 200 for sponsor 3, 1500 and 100 for
// sponsor 4.
const std::array<SponsorTerms, sponsors + 1> sponsorTerms{{
    {0, 0, 0, 0},
    {300, 400, 1, 1},
    {500, 300, 2, 1},
    {1000, 200, 2, 2},
    {1500, 100, 3, 2},
}};

} // namespace game::tables
