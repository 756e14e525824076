// The five dialogs as a screen reader meets them: each is named, its lines are read with
// what they are, an income the week did not bring is not read at all, and the pictures are
// named for what they show.

#include "about.h"
#include "accessibility.h"
#include "english.h"
#include "gameover.h"
#include "objectnames.h"
#include "result.h"
#include "seasonend.h"
#include "support.h"
#include "trophyroom.h"

#include <QAccessible>
#include <QRegularExpression>

using namespace uiTest;

namespace {

// Checks what assistive technology is given for the game's dialogs, using made-up reports instead
// of a played week. A test builds a report, passes it to a dialog's fill() and compares a label's
// text or accessible name with the expected English. Most of the checks read the dialogs without
// opening them. The income test runs its dialog with exec(), because there it also matters whether
// a label is visible.
class Dialogs : public WindowTest {};

TEST_F(Dialogs, EveryDialogIsNamed) {
    QStringList names;
    for (QDialog* d : gameDialogs()) {
        const QString name = accessibleName(d);
        EXPECT_FALSE(name.trimmed().isEmpty()) << d->objectName().toStdString();
        names << name;
    }
    names.removeDuplicates();
    // The count covers two things at once: with duplicates removed, a missing dialog or a name
    // shared by two gives fewer than 5.
    EXPECT_EQ(names.size(), 5) << "each dialog by a name of its own: "
                               << names.join(", ").toStdString();
}

TEST_F(Dialogs, TheResultReadsOnlyTheIncomesTheWeekBrought) {
    struct Case {
        const char* name;
        game::Phrase lab, peyote, sponsor;
    };
    using enum game::PhraseId;
    const game::Phrase peyote{plantationBrings, {"250"}};
    // An empty phrase stands for an income that did not come. The order matters because one dialog
    // serves all cases: the peyote line filled in the third case must be gone again in the fourth.
    const std::vector<Case> cases{
        {"nothing came in", {}, {}, {}},
        {"the plantation alone", {}, peyote, {}},
        {"every income", {labBrings, {"310"}}, peyote, {sponsorDonates, {"Rex software", "1040"}}},
        {"a theft and the sponsor",
         {labBrokenInto, {}},
         {},
         {sponsorDonates, {"Rex software", "1010"}}},
    };
    ResultDialog& dialog = windows.results();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::WeekReport week;
        week.labLine = c.lab;
        week.plantationLine = c.peyote;
        week.sponsorLine = c.sponsor;
        dialog.fill(week);
        // The text member is a reference into the current case, which outlives the exec() call
        // below, so the handler can read it while the dialog is open.
        const struct {
            const char* label;
            const game::Phrase& text;
            const char* spoken;
        } lines[] = {{objects::labLine, c.lab, "Laboratory"},
                     {objects::peyoteLine, c.peyote, "Peyote"},
                     {objects::sponsorLine, c.sponsor, "Sponsor"}};
        // Read while the dialog is open, as a player meets it.
        answers().dialog(objects::resultDialog, [&](QDialog&) {
            for (const auto& line : lines) {
                auto* l = get<QLabel>(dialog, line.label);
                // A failed ASSERT leaves only this lambda, not the test; the loop still goes on to
                // the next case.
                ASSERT_NE(l, nullptr);
                EXPECT_EQ(l->text(), toQString(harness::english(line.text))) << line.label;
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(l);
                ASSERT_NE(a, nullptr);
                // Checked in both directions: a line with text must be visible, and one without
                // text must be hidden.
                EXPECT_EQ(a->state().invisible, line.text.empty())
                    << line.label << ": an empty line must not be read as a bare caption";
                if (!line.text.empty()) {
                    // The spoken name is caption, colon, space and sentence, so the plantation's
                    // line starts with "Peyote: ", while the label itself shows the sentence
                    // alone.
                    EXPECT_EQ(a->text(QAccessible::Name),
                              QString(line.spoken) + ": " + toQString(harness::english(line.text)));
                }
            }
        });
        // exec() blocks until the dialog closes, so the handler holding the checks has to be
        // registered before it.
        dialog.exec();
    }
}

TEST_F(Dialogs, TheWeeksDialogsKeepTheirTextsAndReadThem) {
    game::WeekReport week;
    week.ownScore = 45;
    week.opponentScore = 5;
    week.resultLine = {game::PhraseId::wins, {"320"}};
    windows.results().fill(week);
    EXPECT_EQ(accessibleName(get<QLabel>(windows.results(), objects::ownScore)), "Your score: 45");
    EXPECT_EQ(accessibleName(get<QLabel>(windows.results(), objects::resultLine)),
              "Result: Your team wins the game and gets $320 for it");

    windows.gameOver().fill({game::PhraseId::outOfCash, {}}, {game::PhraseId::gameIsOver, {}});
    EXPECT_EQ(uiTest::text(windows.gameOver(), objects::gameOverFirstLine),
              "You got no more cash to manage the team.");
    EXPECT_EQ(uiTest::text(windows.gameOver(), objects::gameOverSecondLine),
              "It sucks, but the game is over!");

    game::SeasonReport season;
    season.heading = {game::PhraseId::congratulations, {}};
    // The arguments go into the sentence in order, 1 as the season and 2 as the place; being
    // different, they would show a swap.
    season.result = {game::PhraseId::seasonPlace, {"1", "2"}};
    season.money = {game::PhraseId::prizeMoney, {"1590"}};
    windows.endSeason().fill(season);
    EXPECT_EQ(accessibleName(get<QLabel>(windows.endSeason(), objects::seasonEndPlacing)),
              "Final place: Your team ends 1 season in 2 place");
    EXPECT_EQ(accessibleName(get<QLabel>(windows.endSeason(), objects::seasonEndPrize)),
              "Prize: You get $1590");

    // The position in the list is the place, and index 0 belongs to none: the 3 at index 1 is read
    // for first place, the 1 at index 3 for third.
    windows.trophyRoom().fill({0, 3, 0, 1});
    EXPECT_EQ(accessibleName(get<QLabel>(windows.trophyRoom(), objects::firstPlaceCount)),
              "1 place trophy: 3");
    EXPECT_EQ(accessibleName(get<QLabel>(windows.trophyRoom(), objects::thirdPlaceCount)),
              "3 place trophy: 1");
}

TEST_F(Dialogs, TheAboutBoxsCreditLineIsReadAsItStands) {
    auto* credit = get<QLabel>(windows.about(), objects::aboutCredit);
    ASSERT_NE(credit, nullptr);
    // Without this, an empty credit with an empty name would pass the comparison below.
    ASSERT_FALSE(credit->text().isEmpty());
    EXPECT_EQ(accessibleName(credit), credit->text());
}

TEST_F(Dialogs, PicturesAreNamedForWhatTheyShow) {
    // The casts give the list one element type, which the braces need for deduction.
    for (QDialog* d : {static_cast<QDialog*>(&windows.results()),
                       static_cast<QDialog*>(&windows.trophyRoom())}) {
        for (int i = 1; i <= 3; ++i) {
            auto* picture = get<QLabel>(*d, d == &windows.results() ? objects::resultPicture[i]
                                                                    : objects::trophyCup[i]);
            ASSERT_NE(picture, nullptr);
            const QString name = accessibleName(picture);
            EXPECT_FALSE(name.isEmpty());
            // Rejects a bare identifier such as "result1" or "trophy3" as the spoken name; the
            // pattern is anchored, so a longer name containing such a word passes.
            EXPECT_FALSE(name.contains(QRegularExpression("^(result|trophy)\\d$")))
                << d->objectName().toStdString() << ": " << name.toStdString();
        }
    }
}

} // namespace
