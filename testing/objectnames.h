/*
 * Ties readable constants to the object names the window's controls carry, grouped by the class
 * that holds them. There is no logic here: a lookup by name compares whole strings, case included,
 * so a string must equal its control's name to the letter. Strings are not unique across the
 * program, because dialogs repeat names of the main window and of each other; a lookup has to
 * start from the right window. Slot 0 of each array is nullptr, so loops start at 1 and end at
 * size() - 1.
 */
#pragma once
// The window's object names, from README.md's table from the window's names to the code:
// a test finds a control by what it is (objects::chemistSearchButton), not by the name
// kept from the old window ("dxButton13"). Built from the table, in its order: a control
// added there is added here (the test object_names_readme holds the two alike). A family
// is an array from 1, as the code indexes it.

#include <array>

namespace objects {

// MainWindow
inline constexpr const char* mainWindowName = "Form1";
inline constexpr const char* newGameAction = "Newgame1";
inline constexpr const char* optionsAction = "Options";
inline constexpr const char* seasonHistoryAction = "Seasonhistory1";
// Not the dialog's name with a digit added: the action is "Howtoplay1", guideDialog is
// "HowToPlay". seasonHistoryAction and seasonHistory differ in their capitals in the same way.
inline constexpr const char* guideAction = "Howtoplay1";
inline constexpr const char* aboutAction = "About1";
inline constexpr const char* startShortcut = "startkey";
inline constexpr const char* skipShortcut = "skipkey";
inline constexpr const char* commentaryShortcut = "commentarykey";
// Ten slots for nine keys, the last at index 9. The size is written by hand: raise it without
// adding a name and the code still compiles, with a nullptr in the new last slot; one name too
// many does not compile.
inline constexpr std::array<const char*, 10> pageShortcut = {
    nullptr,    "pagekey1", "pagekey2", "pagekey3", "pagekey4",
    "pagekey5", "pagekey6", "pagekey7", "pagekey8", "pagekey9"};
inline constexpr const char* closeShortcut = "closekey";
inline constexpr const char* menuShortcut = "menukey";
inline constexpr const char* logo = "logo";
inline constexpr const char* teamName = "yteamname";
inline constexpr const char* newsLine = "actionnews";
inline constexpr const char* statusPanel = "Panel26";
inline constexpr const char* cashLabel = "lblcash";
inline constexpr const char* weekLabel = "weeknumber";
inline constexpr const char* seasonLabel = "lblseason";
// The tab control itself; its pages are in pageTab. The number does not tell where a tab control
// sits: orbTabs is "PageControl2", financesTabs "PageControl3" and subPages "PageControl4", while
// markerTabs is "tab3".
inline constexpr const char* pageTabs = "PageControl1";

// MatchClock
inline constexpr const char* matchTimer = "Timer1";

// CareerFile
inline constexpr const char* careerMenu = "Careermenu";
inline constexpr const char* openCareerAction = "Opengame1";
inline constexpr const char* saveCareerAction = "Savegame1";
inline constexpr const char* saveCareerAsAction = "Savegameas1";

// ScreenFit
inline constexpr const char* pageScroller = "pagescroller";

// TeamPage
inline constexpr std::array<const char*, 10> pageTab = {
    nullptr,     "TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4",
    "TabSheet5", "TabSheet6", "TabSheet7", "TabSheet8", "TabSheet9"};
inline constexpr const char* teamSquadPanel = "Panel1";
inline constexpr std::array<const char*, 6> playerName = {
    nullptr, "playername1", "playername2", "playername3", "playername4", "playername5"};
inline constexpr std::array<const char*, 6> shootingLabel = {nullptr, "s1", "s2", "s3", "s4", "s5"};
// These strings read like shooting but belong to tactics; the shooting labels are "s1" to "s5". Go
// by the constant, not by the string.
inline constexpr std::array<const char*, 6> tacticsLabel = {nullptr,  "shoot1", "shoot2",
                                                            "shoot3", "shoot4", "shoot5"};
// Three families name a player's marker on different pages: "m1" here, "w1" in squadMarker and
// "mark1" in rosterMarker. A string from the wrong family still finds a control, just not the one
// meant.
inline constexpr std::array<const char*, 6> markerLabel = {nullptr, "m1", "m2", "m3", "m4", "m5"};
inline constexpr std::array<const char*, 6> tagsLabel = {nullptr, "ot1", "ot2",
                                                         "ot3",   "ot4", "ot5"};
inline constexpr std::array<const char*, 6> flagsTakenLabel = {nullptr, "ft1", "ft2",
                                                               "ft3",   "ft4", "ft5"};
inline constexpr std::array<const char*, 6> flagsHungLabel = {nullptr, "fh1", "fh2",
                                                              "fh3",   "fh4", "fh5"};
inline constexpr const char* markerSwapPanel = "Panel56";
inline constexpr const char* teamMarkerSwap12 = "dxButton15";
inline constexpr const char* teamMarkerSwap23 = "dxButton16";
inline constexpr const char* teamMarkerSwap34 = "dxButton17";
inline constexpr const char* teamMarkerSwap45 = "dxButton18";
inline constexpr const char* teamMarkerSwap51 = "dxButton19";
// The index is the first player of the pair, and the last pair wraps round: teamMarkerSwaps[2] is
// teamMarkerSwap23, teamMarkerSwaps[5] is teamMarkerSwap51. The entries are the constants above,
// so each string is written once, and those constants have to be declared first.
inline constexpr std::array<const char*, 6> teamMarkerSwaps = {nullptr,          teamMarkerSwap12,
                                                               teamMarkerSwap23, teamMarkerSwap34,
                                                               teamMarkerSwap45, teamMarkerSwap51};
inline constexpr const char* favouritePanel = "Panel58";
inline constexpr const char* favouriteName = "sf";
inline constexpr const char* trophyCard = "trophycard";
inline constexpr const char* trophyPicture = "trophypicture";
inline constexpr const char* trophyRoomButton = "Button1";
inline constexpr const char* clubCard = "clubcard";
inline constexpr const char* optionsPanel = "optionspanel";
inline constexpr const char* difficultyPanel = "Panel59";
// harness::checkedItem counts the items of a radio group from 0 and gives -1 for none, unlike the
// arrays here, which count from 1.
inline constexpr const char* difficultyGroup = "RadioGroup1";
inline constexpr const char* seasonLengthPanel = "Panel61";
inline constexpr const char* seasonLengthField = "deadline";
inline constexpr const char* seasonLengthEnter = "denter";
inline constexpr const char* teamNamePanel = "Panel62";
inline constexpr const char* teamNameField = "text";
inline constexpr const char* lookPanel = "lookpanel";
inline constexpr const char* lookGroup = "lookgroup";
inline constexpr const char* languagePanel = "languagepanel";
inline constexpr const char* languageGroup = "languagegroup";
inline constexpr const char* careerPanel = "careerpanel";
inline constexpr const char* saveEveryWeek = "saveeveryweek";
inline constexpr const char* readAloudPanel = "readaloudpanel";
inline constexpr const char* readAloudChoice = "readaloud";
inline constexpr const char* optionsHint = "optionshint";
inline constexpr const char* optionsPicture = "Image1";
inline constexpr const char* closeOptionsButton = "btnclose";

// TacticsPage
inline constexpr const char* subPages = "PageControl4";
// The three page names on this tab control start with a capital, and the cards have strings of
// their own: "Positions" is the page, "positionsbox" its card.
inline constexpr const char* positionsPage = "Positions";
inline constexpr const char* positionsCard = "positionsbox";
inline constexpr const char* tacticsOwnTeam = "ownteam";
inline constexpr const char* opTeam = "opteam";
inline constexpr const char* yourPlayer1 = "firstplayer";
inline constexpr const char* yourPlayer2 = "secondplayer";
inline constexpr const char* yourPlayer3 = "thirdplayer";
inline constexpr const char* yourPlayer4 = "fourthplayer";
inline constexpr const char* yourPlayer5 = "fifthplayer";
// The first three opponents shorten the ordinal to a letter, the last two spell it out, so no rule
// builds the string from the player's number. A loop over these needs its own list of the five
// constants.
inline constexpr const char* opponentPlayer1 = "fopponent";
inline constexpr const char* opponentPlayer2 = "sopponent";
inline constexpr const char* opponentPlayer3 = "topponent";
inline constexpr const char* opponentPlayer4 = "fourthopponent";
inline constexpr const char* opponentPlayer5 = "fifthopponent";
inline constexpr const char* positionSwap12 = "dxButton8";
inline constexpr const char* positionSwap23 = "dxButton9";
inline constexpr const char* positionSwap34 = "dxButton10";
inline constexpr const char* positionSwap45 = "dxButton11";
// Four pairs and no wrap from 5 to 1, so the last index is 4; index 5, which is fine for
// teamMarkerSwaps, is out of range here. The button's number is the index plus 7: positionSwaps[1]
// is "dxButton8".
inline constexpr std::array<const char*, 5> positionSwaps = {
    nullptr, positionSwap12, positionSwap23, positionSwap34, positionSwap45};
inline constexpr const char* dealPage = "Boost";
inline constexpr const char* dealCard = "boostbox";
inline constexpr const char* dealName1 = "firstboost";
inline constexpr const char* dealName2 = "secondboost";
inline constexpr const char* dealName3 = "thirdboost";
inline constexpr const char* dealName4 = "fourthboost";
inline constexpr const char* dealName5 = "fifthboost";
// Price, button and note share one index: for 3 they are "boostprice3", "boost3" and "pagrees3".
// The name that goes with them is the single constant dealName3, since its string holds a word
// instead of a digit.
inline constexpr std::array<const char*, 6> dealPrice = {
    nullptr, "boostprice1", "boostprice2", "boostprice3", "boostprice4", "boostprice5"};
inline constexpr std::array<const char*, 6> dealButton = {nullptr,  "boost1", "boost2",
                                                          "boost3", "boost4", "boost5"};
inline constexpr std::array<const char*, 6> dealNote = {nullptr,    "pagrees1", "pagrees2",
                                                        "pagrees3", "pagrees4", "pagrees5"};
inline constexpr const char* priorityPage = "Runfortheflagpriority";
// Card, name and group run in step: index 2 gives "prcard2", "pp2" and "pr2", the last being the
// group with the choices.
inline constexpr std::array<const char*, 6> priorityCard = {nullptr,   "prcard1", "prcard2",
                                                            "prcard3", "prcard4", "prcard5"};
inline constexpr std::array<const char*, 6> priorityName = {nullptr, "pp1", "pp2",
                                                            "pp3",   "pp4", "pp5"};
inline constexpr std::array<const char*, 6> priorityGroup = {nullptr, "pr1", "pr2",
                                                             "pr3",   "pr4", "pr5"};

// TrainingPage
inline constexpr const char* trainingHint = "traininghint";
inline constexpr const char* trainingPicture = "trainingpicture";
inline constexpr const char* trainingCoachCard = "Panel20";
inline constexpr const char* trainingCoachName = "coachname";
inline constexpr const char* trainingCoachShooting = "straining";
inline constexpr const char* trainingCoachTactics = "ttraining";
inline constexpr const char* shootingCard = "Panel21";
inline constexpr const char* shootingGroup = "shooting";
// The shooting and tactics choices differ in the first letter alone: "sbasic" is shooting,
// "tbasic" is tactics. A slip finds the same choice in the other group instead of failing.
inline constexpr const char* shootingNone = "snone";
inline constexpr const char* shootingBasic = "sbasic";
inline constexpr const char* shootingRegular = "sregular";
inline constexpr const char* shootingAdvanced = "sadvanced";
inline constexpr const char* tacticsCard = "Panel22";
inline constexpr const char* tacticsGroup = "tactics";
inline constexpr const char* tacticsNone = "tnone";
inline constexpr const char* tacticsBasic = "tbasic";
inline constexpr const char* tacticsRegular = "tregular";
inline constexpr const char* tacticsAdvanced = "tadvanced";
inline constexpr const char* poolCard = "Panel69";
inline constexpr const char* poolPoints = "tpnumber";
inline constexpr const char* pointsPrice = "tpprice";
inline constexpr const char* buyPoints = "buytp";

// ScoutPage
inline constexpr const char* playerScoutCard = "playerscouting";
inline constexpr const char* playerSearchButton = "playersearch";
inline constexpr const char* playerCandidateWaiting = "Panel23";
// Candidate constants without a further word are the player's; the coach's and the chemist's say
// Coach or Chemist. candidatePanel is the exception: it stands with the chemist's search on
// FinancesPage.
inline constexpr const char* candidateName = "newname";
inline constexpr const char* candidateShooting = "newshooting";
inline constexpr const char* candidateTactics = "newtactics";
inline constexpr const char* candidateMarker = "newweapon";
inline constexpr const char* candidatePrice = "newprice";
inline constexpr const char* scoutSquadPanel = "Panel24";
// The squad's names appear on three pages under three stems: "playername1" on TeamPage, "pl1" here
// and "pla1" on GearPage. hirePlayerButton uses the same indices as this array.
inline constexpr std::array<const char*, 6> scoutSquadName = {nullptr, "pl1", "pl2",
                                                              "pl3",   "pl4", "pl5"};
inline constexpr std::array<const char*, 6> hirePlayerButton = {nullptr,    "replace1", "replace2",
                                                                "replace3", "replace4", "replace5"};
inline constexpr const char* coachScoutCard = "coachscouting";
inline constexpr const char* coachSearchButton = "coachsearch";
inline constexpr const char* coachCandidateWaiting = "Panel25";
inline constexpr const char* candidateCoachName = "cname";
inline constexpr const char* candidateCoachShooting = "cshooting";
inline constexpr const char* candidateCoachTactics = "ctactics";
inline constexpr const char* coachPrice = "cprice";
inline constexpr const char* hireCoachButton = "replaceyourcoach";

// GearPage
inline constexpr const char* markerTabs = "tab3";
// Eleven markers in twelve slots. Page, picture, price and buy button share the index, so marker
// 11 is "markerpage11", "markerpicture11", "price11" and "buy11"; a new marker needs an entry and
// a larger size in all four arrays.
inline constexpr std::array<const char*, 12> markerPage = {
    nullptr,       "markerpage1", "markerpage2", "markerpage3", "markerpage4",  "markerpage5",
    "markerpage6", "markerpage7", "markerpage8", "markerpage9", "markerpage10", "markerpage11"};
inline constexpr std::array<const char*, 12> markerPicture = {
    nullptr,          "markerpicture1", "markerpicture2",  "markerpicture3",
    "markerpicture4", "markerpicture5", "markerpicture6",  "markerpicture7",
    "markerpicture8", "markerpicture9", "markerpicture10", "markerpicture11"};
inline constexpr std::array<const char*, 12> markerPrice = {
    nullptr,  "price1", "price2", "price3", "price4",  "price5",
    "price6", "price7", "price8", "price9", "price10", "price11"};
inline constexpr std::array<const char*, 12> buyMarkerButton = {nullptr, "buy1", "buy2",  "buy3",
                                                                "buy4",  "buy5", "buy6",  "buy7",
                                                                "buy8",  "buy9", "buy10", "buy11"};
inline constexpr const char* gearSquadPanel = "Panel31";
// The numbers skip from 59 to 61, so no fixed offset turns a player's number into the label's:
// player 1 has "Label59", player 2 "Label61".
inline constexpr const char* selectionMark1 = "Label59";
inline constexpr const char* selectionMark2 = "Label61";
inline constexpr const char* selectionMark3 = "Label62";
inline constexpr const char* selectionMark4 = "Label63";
inline constexpr const char* selectionMark5 = "Label64";
inline constexpr std::array<const char*, 6> gearSquadName = {nullptr, "pla1", "pla2",
                                                             "pla3",  "pla4", "pla5"};
inline constexpr std::array<const char*, 6> squadMarker = {nullptr, "w1", "w2", "w3", "w4", "w5"};
inline constexpr const char* saleCard = "Panel32";
inline constexpr const char* selectedPlayer = "splayer";
// Several strings say weapon, or just w, where the constants say marker: "sellweapon", "wprice",
// "w1" and the scout page's "newweapon".
inline constexpr const char* sellButton = "sellweapon";
inline constexpr const char* salePrice = "wprice";
inline constexpr const char* gearMarkerSwapPanel = "Panel53";
inline constexpr const char* gearMarkerSwap12 = "dxButton3";
inline constexpr const char* gearMarkerSwap23 = "dxButton4";
inline constexpr const char* gearMarkerSwap34 = "dxButton5";
inline constexpr const char* gearMarkerSwap45 = "dxButton6";
inline constexpr const char* gearMarkerSwap51 = "dxButton7";
// Same order and wrap as teamMarkerSwaps, but other buttons: the pair 1 and 2 is "dxButton3" here
// and "dxButton15" on TeamPage.
inline constexpr std::array<const char*, 6> gearMarkerSwaps = {nullptr,          gearMarkerSwap12,
                                                               gearMarkerSwap23, gearMarkerSwap34,
                                                               gearMarkerSwap45, gearMarkerSwap51};
inline constexpr const char* ownedOrbCard = "Panel34";
inline constexpr std::array<const char*, 7> ownedOrb = {nullptr, "lorb1", "lorb2", "lorb3",
                                                        "lorb4", "lorb5", "lorb6"};
inline constexpr const char* orbShop = "orbshop";
inline constexpr const char* orbTabs = "PageControl2";
// Six orbs against eleven markers, so a loop written for the marker arrays would run past the end
// here. One letter parts the two shops: "buya1" and "aprice1" are for an orb, "buy1" and "price1"
// for a marker.
inline constexpr std::array<const char*, 7> orbPage = {
    nullptr, "orbpage1", "orbpage2", "orbpage3", "orbpage4", "orbpage5", "orbpage6"};
inline constexpr std::array<const char*, 7> orbPicture = {
    nullptr,       "orbpicture1", "orbpicture2", "orbpicture3",
    "orbpicture4", "orbpicture5", "orbpicture6"};
inline constexpr std::array<const char*, 7> orbPrice = {nullptr,   "aprice1", "aprice2", "aprice3",
                                                        "aprice4", "aprice5", "aprice6"};
inline constexpr std::array<const char*, 7> buyOrbButton = {nullptr, "buya1", "buya2", "buya3",
                                                            "buya4", "buya5", "buya6"};

// FinancesPage
inline constexpr const char* financesHint = "financeshint";
inline constexpr const char* financesTabs = "PageControl3";
inline constexpr const char* labPage = "Kravonlaboratory";
inline constexpr const char* labPicture = "labpicture";
inline constexpr const char* labCard = "labcard";
inline constexpr const char* labLevel = "lbllab";
inline constexpr const char* labPrice = "llcost";
inline constexpr const char* securityLevel = "lblsecurity";
// Differs from labPrice in its first letter only: "slcost" is security, "llcost" the laboratory.
inline constexpr const char* securityPrice = "slcost";
inline constexpr const char* labIncome = "lblincome";
inline constexpr const char* labUpgradeButton = "labupgrade";
inline constexpr const char* securityUpgradeButton = "securityupgrade";
inline constexpr const char* chemistCard = "Panel67";
inline constexpr const char* chemistName = "chemistname";
inline constexpr const char* chemistDegree = "degree";
inline constexpr const char* chemistExperience = "exp";
inline constexpr const char* chemistKnowledge = "knowledge";
inline constexpr const char* sponsorsPage = "Sponsors";
inline constexpr const char* currentSponsor = "yoursponsor";
// Both number runs follow the index by a fixed offset, 26 for the panel and 35 for the name:
// sponsor 2 has "Panel28" and "Label37".
inline constexpr std::array<const char*, 5> sponsorPanel = {nullptr, "Panel27", "Panel28",
                                                            "Panel29", "Panel30"};
inline constexpr std::array<const char*, 5> sponsorName = {nullptr, "Label36", "Label37", "Label38",
                                                           "Label39"};
inline constexpr std::array<const char*, 5> applyButton = {nullptr, "apply1", "apply2", "apply3",
                                                           "apply4"};
// Runs in step with applyButton and dumpButton. The bare "result", without a digit, is
// seasonEndPlacing in another dialog.
inline constexpr std::array<const char*, 5> sponsorAnswer = {nullptr, "result1", "result2",
                                                             "result3", "result4"};
inline constexpr std::array<const char*, 5> dumpButton = {nullptr, "dump1", "dump2", "dump3",
                                                          "dump4"};
inline constexpr const char* plantationPage = "Peyoteproduction";
inline constexpr const char* plantationPicture = "plantationpicture";
inline constexpr const char* plantationCard = "peyotecard";
inline constexpr const char* plantationLevel = "peyotelevel";
inline constexpr const char* plantationPrice = "peyoteup";
inline constexpr const char* plantationIncome = "peyoteincome";
// The dxButton numbers run on across pages: 11 is the last position swap on TacticsPage, 12 is
// this upgrade and 13 the chemist search. A neighbouring number says nothing about what a button
// does.
inline constexpr const char* plantationUpgradeButton = "dxButton12";
inline constexpr const char* chemistSearchPage = "Chemistsearch";
inline constexpr const char* chemistSearchCard = "chemistcard";
inline constexpr const char* chemistSearchButton = "dxButton13";
inline constexpr const char* candidatePanel = "Panel68";
inline constexpr const char* candidateChemistName = "newc";
// The candidate's strings are those of chemistCard with an n in front: "ndegree" against "degree",
// "nexp" against "exp". The name breaks the pattern, with "newc" against "chemistname".
inline constexpr const char* candidateChemistDegree = "ndegree";
inline constexpr const char* candidateChemistExperience = "nexp";
inline constexpr const char* candidateChemistKnowledge = "nknowledge";
inline constexpr const char* candidateChemistPrice = "nprice";
inline constexpr const char* hireChemistButton = "buychemist";

// BudgetCard
inline constexpr const char* budgetCard = "budgetcard";
inline constexpr const char* nextBillsLabel = "nextbills";
inline constexpr const char* billsWarningLabel = "billswarning";

// LeaguePage
inline constexpr const char* leagueTableCard = "Panel2";
// Ten rows, with tablePoints in step: index 10 gives "team10" and "teampoints10".
inline constexpr std::array<const char*, 11> tableName = {nullptr, "team1", "team2", "team3",
                                                          "team4", "team5", "team6", "team7",
                                                          "team8", "team9", "team10"};
inline constexpr std::array<const char*, 11> tablePoints = {
    nullptr,       "teampoints1", "teampoints2", "teampoints3", "teampoints4", "teampoints5",
    "teampoints6", "teampoints7", "teampoints8", "teampoints9", "teampoints10"};
inline constexpr const char* rosterCard = "Panel3";
inline constexpr const char* rosterTeam = "currentteam";
inline constexpr std::array<const char*, 6> rosterName = {nullptr,  "pname1", "pname2",
                                                          "pname3", "pname4", "pname5"};
// The strings are shifted against the constants: shooting is in "stamina1" to "stamina5", while
// "shooting1" to "shooting5" hold the tactics. A test that looked for "shooting1" to check
// shooting would read the wrong figure. Plain "shooting" is a third thing, the group on
// TrainingPage.
inline constexpr std::array<const char*, 6> rosterShooting = {nullptr,    "stamina1", "stamina2",
                                                              "stamina3", "stamina4", "stamina5"};
inline constexpr std::array<const char*, 6> rosterTactics = {nullptr,     "shooting1", "shooting2",
                                                             "shooting3", "shooting4", "shooting5"};
inline constexpr std::array<const char*, 6> rosterMarker = {nullptr, "mark1", "mark2",
                                                            "mark3", "mark4", "mark5"};
inline constexpr const char* prizesCard = "Panel45";
inline constexpr const char* seasonHistoryButton = "historybutton";

// SchedulePage
inline constexpr const char* pairingsCard = "Panel4";
inline constexpr const char* favouriteHint = "favouritehint";
// One entry for each of five pairings, as in favourite, while pairingTeam has ten, one for each
// team; an index for one size does not fit the other.
inline constexpr std::array<const char*, 6> ownBand = {nullptr,       "ownpairing1", "ownpairing2",
                                                       "ownpairing3", "ownpairing4", "ownpairing5"};
inline constexpr std::array<const char*, 11> pairingTeam = {nullptr,  "rteam1", "rteam2", "rteam3",
                                                            "rteam4", "rteam5", "rteam6", "rteam7",
                                                            "rteam8", "rteam9", "rteam10"};
inline constexpr std::array<const char*, 6> favourite = {nullptr, "win1", "win2",
                                                         "win3",  "win4", "win5"};

// Scoreboard
inline constexpr const char* board = "board";
inline constexpr const char* pairingBar = "Panel38";
inline constexpr const char* homeTeamLabel = "hometeam";
inline constexpr const char* awayTeamLabel = "awayteam";
inline constexpr const char* kickoff = "kickoff";
inline constexpr const char* ownScorePanel = "Panel40";
// The match board's score, not the result dialog's, which is ownScore ("yoscore"). The two may
// rightly differ: when a side at 20 tags the fifth player, the board shows 25 for the tag and the
// result dialog 45, with the 20 that end the match.
inline constexpr const char* ownScoreLabel = "yscore";
inline constexpr const char* oppScorePanel = "Panel41";
inline constexpr const char* oppScoreLabel = "oscore";
inline constexpr const char* ownSquad = "Panel18";
inline constexpr std::array<const char*, 6> ownNames = {
    nullptr, "yourplayer1", "yourplayer2", "yourplayer3", "yourplayer4", "yourplayer5"};
// Shares its index with ownNames: player 3 is "yourplayer3" with "ystatus3". The other side's
// states start with o instead of y.
inline constexpr std::array<const char*, 6> ownStates = {nullptr,    "ystatus1", "ystatus2",
                                                         "ystatus3", "ystatus4", "ystatus5"};
inline constexpr const char* oppSquad = "Panel19";
inline constexpr std::array<const char*, 6> oppNames = {nullptr,     "opponent1", "opponent2",
                                                        "opponent3", "opponent4", "opponent5"};
inline constexpr std::array<const char*, 6> oppStates = {nullptr,    "ostatus1", "ostatus2",
                                                         "ostatus3", "ostatus4", "ostatus5"};
inline constexpr const char* clockCard = "clockface";
inline constexpr const char* clockPanel = "Panel39";
inline constexpr const char* clockCaption = "Label58";
inline constexpr const char* pausedMark = "pausedmark";
inline constexpr const char* minuteLabel = "lbltime";
inline constexpr const char* weekClock = "weekclock";

// NextGamePage
inline constexpr const char* startButton = "Start";
inline constexpr const char* pauseButton = "pause";
inline constexpr const char* skipButton = "skip";
inline constexpr const char* matchBillsLabel = "matchbills";
inline constexpr const char* matchCard = "matchrules";
inline constexpr const char* commentaryCard = "Panel5";
inline constexpr const char* commentaryLine = "action1";

// SpeedControls
inline constexpr const char* speedGroup = "gamespeed";
inline constexpr const char* fastButton = "fastaction";
inline constexpr const char* normalButton = "normalaction";
inline constexpr const char* slowButton = "slowaction";

// MatchLog
inline constexpr const char* matchLog = "matchlog";

// MatchVoice
inline constexpr const char* voice = "matchvoice";

// ResultDialog
inline constexpr const char* resultDialog = "Tresults";
// "Panel1", "Panel2" and "Panel3" are also the main window's teamSquadPanel, leagueTableCard and
// rosterCard. Look these up from the result dialog itself: a search from a parent of both may
// return the other panel.
inline constexpr const char* resultScoreBoard = "Panel1";
inline constexpr const char* resultExpensesCard = "Panel2";
inline constexpr const char* resultIncomesCard = "Panel3";
inline constexpr const char* resultOwnTeam = "yourteam";
inline constexpr const char* opponentName = "opponentteam";
inline constexpr const char* ownScore = "yoscore";
inline constexpr const char* opponentScore = "opscore";
inline constexpr const char* resultLine = "lblresult";
// trophyCup holds these same three strings, and "Image1" is optionsPicture as well, so the string
// alone does not tell which picture was found.
inline constexpr std::array<const char*, 4> resultPicture = {nullptr, "Image1", "Image2", "Image3"};
// The spelling is part of the name; changing it here alone would break the lookup and the match
// with the table.
inline constexpr const char* trainingCost = "texpences";
inline constexpr const char* labLine = "yourlab";
inline constexpr const char* peyoteLine = "cactus";
inline constexpr const char* sponsorLine = "sponsordonates";
// Differs from the trophy room's okButton, "ok", in case alone.
inline constexpr const char* weekOkButton = "OK";

// SeasonEndDialog
inline constexpr const char* seasonEndDialog = "Tendseason";
inline constexpr const char* seasonEndHeadline = "congrat";
inline constexpr const char* seasonEndPlacing = "result";
inline constexpr const char* seasonEndPrize = "money";
// "Label1" is also the game over dialog's first line and the about dialog's title, and those two
// share "Label2" as well. The dialog searched decides which text is read.
inline constexpr const char* seasonEndFarewell = "Label1";

// TrophyRoom
inline constexpr const char* trophyRoom = "TForm4";
inline constexpr std::array<const char*, 4> trophyCup = {nullptr, "Image1", "Image2", "Image3"};
// A whole name, not a stem: the flagsTakenLabel strings "ft1" to "ft5" begin with it too, so a
// search by prefix would mix them up.
inline constexpr const char* firstPlaceCount = "ft";
inline constexpr const char* secondPlaceCount = "st";
inline constexpr const char* thirdPlaceCount = "tt";
inline constexpr const char* okButton = "ok";

// GameOverDialog
inline constexpr const char* gameOverDialog = "TForm5";
inline constexpr const char* gameOverFirstLine = "Label1";
inline constexpr const char* gameOverSecondLine = "Label2";
// A button of its own, apart from LeaguePage's seasonHistoryButton ("historybutton") and the
// menu's seasonHistoryAction.
inline constexpr const char* runHistoryButton = "runhistory";

// AboutDialog
inline constexpr const char* aboutDialog = "TAbout";
inline constexpr const char* aboutTitle = "Label1";
inline constexpr const char* aboutCredit = "Label2";
inline constexpr const char* supportMailLink = "Label3";

// SeasonHistory
inline constexpr const char* seasonHistory = "SeasonHistory";
inline constexpr const char* historyHead = "historyhead";
inline constexpr const char* seasonChoice = "historyseason";
inline constexpr const char* seasonOutcome = "historyoutcome";
inline constexpr const char* cashChartCard = "cashchartpanel";
// Each chart has three names on one stem: "cashchartpanel" for the card, "cashchart" for the chart
// and "cashchartreadout" for its readout. The place chart follows the same pattern. The chart's
// own name begins the other two, so match it whole.
inline constexpr const char* cashChart = "cashchart";
inline constexpr const char* cashReadout = "cashchartreadout";
inline constexpr const char* placeChartCard = "placechartpanel";
inline constexpr const char* placeChart = "placechart";
inline constexpr const char* placeReadout = "placechartreadout";
inline constexpr const char* historyListCard = "historylistpanel";
inline constexpr const char* historyList = "historylist";

// GuideDialog
inline constexpr const char* guideDialog = "HowToPlay";
inline constexpr const char* guideCard = "guidepanel";
inline constexpr const char* guideText = "guidetext";

} // namespace objects
