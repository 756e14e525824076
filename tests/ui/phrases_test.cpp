// The rules' phrases and the match in the player's language: under German every commentary
// line and every line of the week's dialogs is German, a switch during a match says what the
// match has shown again at once and leaves the game as it was, and the German fits.

#include "accessibility.h"
#include "english.h"
#include "gameover.h"
#include "objectnames.h"
#include "pages/nextgame.h"
#include "phrases.h"
#include "result.h"
#include "seasonend.h"
#include "support.h"
#include "tables.h"
#include "translation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <map>

using namespace uiTest;
using enum game::PhraseId;

namespace {

class German : public WindowTest {
protected:
    German() : WindowTest(steppingClock()) { ui::useLanguage("de"); }
    // The match log's lines: "<minute>'<tab><line>".
    QStringList logged() {
        const QString all = get<QTextEdit>(mainWindow(), objects::matchLog)->toPlainText();
        return all.isEmpty() ? QStringList() : all.split('\n');
    }
    // Starts the week's match with its timer stopped: the ticks come from the test.
    void kickOff() {
        click(objects::startButton);
        uiTest::get<QTimer>(mainWindow(), objects::matchTimer)->stop();
    }
};

// The English words of a text, without the names, numbers and "$" that fill it.
QStringList englishWords(const QString& english, const QStringList& fillers) {
    QString words = english;
    for (const QString& f : fillers) {
        words.replace(f, " ");
    }
    return words.split(QRegularExpression("[^A-Za-z']+"), Qt::SkipEmptyParts);
}

// Every phrase, filled with names and amounts, is German: none of its English words is
// left, its names and amounts all are, and the translation has the English's places.
TEST_F(German, EveryPhraseOfTheRulesIsSaidInGerman) {
    const QStringList fillers{"Dale Ferrow", "Owen Pask", "4711"};
    for (int id = 1; id < static_cast<int>(count); ++id) {
        game::Phrase p{static_cast<game::PhraseId>(id), {}};
        const game::EnglishText& text = game::phraseText(p.id);
        const QString source = QString::fromUtf8(text.source);
        for (int n = 1; n <= game::maxPhraseArgs && source.contains(QString("%%1").arg(n)); ++n) {
            p.args.push_back(fillers[n - 1].toStdString());
        }
        const QString german = ui::phraseText(p);
        SCOPED_TRACE(harness::english(p));
        for (const std::string& arg : p.args) {
            EXPECT_TRUE(german.contains(QString::fromStdString(arg))) << german.toStdString();
        }
        // Words German shares with English ("Kravon", "Peyote") may stay.
        for (const QString& word : englishWords(toQString(harness::english(p)), fillers)) {
            if (word.size() > 3 && word != "Kravon" && word != "Peyote") {
                EXPECT_FALSE(german.contains(QRegularExpression("\\b" + word + "\\b")))
                    << word.toStdString() << " in " << german.toStdString();
            }
        }
        const QString translated =
            QCoreApplication::translate(text.context, text.source, text.comment);
        for (int n = 1; n <= game::maxPhraseArgs; ++n) {
            const QString place = QString("%%1").arg(n);
            EXPECT_EQ(translated.contains(place), source.contains(place)) << place.toStdString();
        }
    }
}

TEST_F(German, TheRulesOwnNamesAreGermanAndEveryOtherNameStaysAsItIs) {
    EXPECT_EQ(ui::nameText("Orb of Wisdom"), "Kugel der Weisheit");
    EXPECT_EQ(ui::nameText("Your team"), "Dein Team");
    EXPECT_EQ(ui::nameText("None"), "Keiner");
    EXPECT_EQ(ui::nameText("Dale Ferrow"), "Dale Ferrow");
    EXPECT_EQ(ui::nameText("Rex software"), "Rex software");
    // A chemist's degree, as both pages word it.
    EXPECT_EQ(ui::degreeName(game::tables::labDegree(6)), "Doktor der Chemie");
    EXPECT_EQ(ui::degreeName(game::tables::searchDegree(5)), "Master in Chemie");
    // A name the rules fill in is shown through the same rule, and a "%1" in it stays.
    EXPECT_EQ(ui::phraseText({sponsorAgrees, {"%1 radio"}}), "%1 radio sagt zu");
    EXPECT_EQ(ui::phraseText({isTaggedBy, {"Dale Ferrow", "%1"}}),
              "Dale Ferrow wird von %1 markiert");
}

// The team's name is the rules' own until the player types one: only then is it German. A
// typed name shows as typed wherever the team is named, even one that reads like a name of
// the rules, while the sponsor nobody has signed is still "Keiner".
TEST_F(German, ATypedTeamNameShowsAsTypedWhereverTheTeamIsNamed) {
    const struct {
        const char* typed; // nullptr: the team is not named
        QString shown;
    } rows[] = {{nullptr, "Dein Team"},
                {"None", "None"},
                {"Your team", "Your team"},
                {"Orb of Chaos", "Orb of Chaos"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed == nullptr ? "unnamed" : row.typed);
        if (row.typed != nullptr) {
            type(objects::teamNameField, row.typed);
        }
        EXPECT_EQ(get<QLineEdit>(mainWindow(), objects::teamNameField)->text(), row.shown);
        for (const char* label : {objects::teamName, objects::tacticsOwnTeam}) {
            EXPECT_EQ(text(label), row.shown) << label;
        }
        EXPECT_EQ(text(objects::tableName[mainWindow().game().rowOf(1)]), row.shown);
        EXPECT_TRUE(text(objects::homeTeamLabel) == row.shown ||
                    text(objects::awayTeamLabel) == row.shown);
        EXPECT_EQ(text(objects::currentSponsor), "Keiner");
    }
    QString inResult;
    answers().dialog(objects::resultDialog, [&inResult](QDialog& d) {
        inResult = uiTest::text(d, objects::resultOwnTeam);
    });
    kickOff();
    playToEnd();
    EXPECT_EQ(inResult, "Orb of Chaos");
}

// A week played under German: each line of the log is German, and switching back to
// English afterwards gives every line its English again, minute for minute, down to the
// final whistle.
TEST_F(German, AWeeksCommentaryIsGermanLineByLine) {
    kickOff();
    answers().dialog(objects::resultDialog);
    playToEnd();
    const QStringList german = logged();
    ASSERT_GE(german.size(), 3);
    ui::useLanguage("en");
    const QStringList english = logged();
    ASSERT_EQ(english.size(), german.size());
    const QRegularExpression minute("^\\d+'\t");
    for (qsizetype i = 0; i < german.size(); ++i) {
        SCOPED_TRACE(english[i].toStdString());
        EXPECT_NE(german[i], english[i]);
        EXPECT_EQ(minute.match(german[i]).captured(), minute.match(english[i]).captured());
    }
    EXPECT_TRUE(english.back().contains("\tFinal whistle: ")) << english.back().toStdString();
    EXPECT_TRUE(german.back().contains("\tAbpfiff: ")) << german.back().toStdString();
}

struct DialogLine {
    const char* label;
    game::Phrase phrase;
};

// Every line the week's three dialogs can show, as the rules fill them.
TEST_F(German, EveryLineOfTheWeeksDialogsIsGerman) {
    const auto check = [](QDialog& dialog, const std::vector<DialogLine>& lines) {
        for (const DialogLine& line : lines) {
            SCOPED_TRACE(harness::english(line.phrase));
            const QString shown = uiTest::text(dialog, line.label);
            EXPECT_EQ(shown, ui::phraseText(line.phrase));
            EXPECT_NE(shown, toQString(harness::english(line.phrase)));
            EXPECT_FALSE(shown.isEmpty());
        }
    };
    for (const game::PhraseId result : {loses, ties, wins}) {
        game::WeekReport week;
        week.resultLine = {result, {"320"}};
        week.labLine =
            result == wins ? game::Phrase{labBrokenInto, {}} : game::Phrase{labBrings, {"310"}};
        week.plantationLine = {plantationBrings, {"250"}};
        week.sponsorLine = {sponsorDonates, {"Rex software", "1040"}};
        windows.results().fill(week);
        check(windows.results(), {{objects::resultLine, week.resultLine},
                                  {objects::labLine, week.labLine},
                                  {objects::peyoteLine, week.plantationLine},
                                  {objects::sponsorLine, week.sponsorLine}});
        // A screen reader hears the line in German, with what it is.
        EXPECT_EQ(accessibleName(get<QLabel>(windows.results(), objects::resultLine)),
                  "Ergebnis: " + ui::phraseText(week.resultLine));
    }
    for (const bool relegated : {false, true}) {
        game::SeasonReport season;
        season.relegated = relegated;
        season.heading = {relegated ? sadDay : congratulations, {}};
        season.result = {seasonPlace, {"3", relegated ? "9" : "2"}};
        season.money =
            relegated ? game::Phrase{playersAreSorry, {}} : game::Phrase{prizeMoney, {"1590"}};
        season.itsAllOver = {itsAllOver, {}};
        windows.endSeason().fill(season);
        check(windows.endSeason(), {{objects::seasonEndHeadline, season.heading},
                                    {objects::seasonEndPlacing, season.result},
                                    {objects::seasonEndPrize, season.money},
                                    {objects::seasonEndFarewell, season.itsAllOver}});
    }
    windows.gameOver().fill({outOfCash, {}}, {gameIsOver, {}});
    check(windows.gameOver(), {{objects::gameOverFirstLine, {outOfCash, {}}},
                               {objects::gameOverSecondLine, {gameIsOver, {}}}});
}

// The lines of the week's dialogs as they come in play, read while each is open; a switch
// while one is open says its lines again in the new language.
TEST_F(German, TheWeeksDialogsInPlaySpeakGermanAndSwitchWhileOpen) {
    const std::map<QString, QStringList> lines{
        {objects::resultDialog, {objects::resultLine, objects::resultOwnTeam}},
        {objects::seasonEndDialog,
         {objects::seasonEndHeadline, objects::seasonEndPlacing, objects::seasonEndPrize}},
        {objects::gameOverDialog, {objects::gameOverFirstLine, objects::gameOverSecondLine}}};
    int read = 0;
    everyDialog([&](QDialog& d) {
        const auto names = lines.find(d.objectName());
        if (names == lines.end()) {
            return;
        }
        ++read;
        const auto texts = [&] {
            QStringList out;
            for (const QString& name : names->second) {
                out << uiTest::text(d, name);
            }
            return out;
        };
        const QStringList german = texts();
        ui::useLanguage("en");
        const QStringList english = texts();
        ui::useLanguage("de");
        EXPECT_EQ(texts(), german);
        // A line the week has nothing for (no prize below third place) stays empty.
        EXPECT_FALSE(english.front().isEmpty()) << names->second.front().toStdString();
        for (qsizetype i = 0; i < german.size(); ++i) {
            EXPECT_EQ(german[i].isEmpty(), english[i].isEmpty());
            if (!english[i].isEmpty()) {
                EXPECT_NE(german[i], english[i]) << english[i].toStdString();
            }
        }
    });
    EXPECT_EQ(read, 3);
}

// What the Next game page shows of a running match, as the player reads it.
struct MatchView {
    QString line, minute, ownScore, oppScore, logTitle, log, skip, speed, pairing;
    QStringList states;
    friend bool operator==(const MatchView&, const MatchView&) = default;
};

class LanguageDuringMatch : public German {
protected:
    LanguageDuringMatch() { ui::useLanguage("en"); }
    MatchView view() {
        MatchView v{text(objects::commentaryLine),
                    text(objects::minuteLabel),
                    text(objects::ownScoreLabel),
                    text(objects::oppScoreLabel),
                    get<QWidget>(mainWindow(), objects::matchCard)->findChild<QLabel*>()->text(),
                    get<QTextEdit>(mainWindow(), objects::matchLog)->toPlainText(),
                    get<QPushButton>(mainWindow(), objects::skipButton)->text(),
                    get<QWidget>(mainWindow(), objects::speedGroup)->property("title").toString(),
                    text(objects::homeTeamLabel) + " : " + text(objects::awayTeamLabel),
                    {}};
        for (const char* side : {"ystatus", "ostatus"}) {
            for (int p = 1; p <= game::positions; ++p) {
                v.states << text(QString("%1%2").arg(side).arg(p));
            }
        }
        return v;
    }
};

TEST_F(LanguageDuringMatch, ASwitchSaysTheMatchAgainAtOnceAndLeavesTheGameAlone) {
    mainWindow().pages()->setCurrentWidget(mainWindow().findChild<ui::NextGamePage*>());
    kickOff();
    // A tagged player on each side; four ticks can neither hang a flag nor tag the rest.
    arrange().ownTagged[2] = 1;
    arrange().oppTagged[4] = 1;
    for (int tick = 0; tick < 4; ++tick) {
        mainWindow().tick();
    }
    ASSERT_TRUE(state().matchRunning);
    const MatchView english = view();
    ASSERT_GE(english.log.count('\n'), 1);
    const game::GameState before = state();
    QWidget* const page = mainWindow().pages()->currentWidget();
    const bool checkedNormal = get<QRadioButton>(mainWindow(), objects::normalButton)->isChecked();

    ui::useLanguage("de");
    const MatchView german = view();
    EXPECT_TRUE(state() == before) << "the switch changed the game";
    EXPECT_EQ(mainWindow().pages()->currentWidget(), page);
    EXPECT_EQ(get<QRadioButton>(mainWindow(), objects::normalButton)->isChecked(), checkedNormal);
    EXPECT_FALSE(uiTest::get<QTimer>(mainWindow(), objects::matchTimer)->isActive())
        << "the switch started the clock";
    EXPECT_EQ(german.minute, english.minute);
    EXPECT_EQ(german.ownScore, english.ownScore);
    EXPECT_EQ(german.oppScore, english.oppScore);
    EXPECT_EQ(german.logTitle, "Das Spiel bisher");
    EXPECT_EQ(german.skip, "Rest überspringen");
    EXPECT_EQ(german.speed, "Spieltempo");
    // The team the player has not named yet is "Your team" in his language.
    EXPECT_TRUE(english.pairing.contains("Your team")) << english.pairing.toStdString();
    EXPECT_EQ(german.pairing, QString(english.pairing).replace("Your team", "Dein Team"));
    EXPECT_EQ(german.states[1], "markiert");
    EXPECT_EQ(german.states[5 + 3], "markiert");
    if (!english.line.isEmpty()) {
        EXPECT_NE(german.line, english.line);
    }
    EXPECT_NE(german.log, english.log);
    EXPECT_EQ(german.log.count('\n'), english.log.count('\n')) << "a line for each line";

    ui::useLanguage("en");
    EXPECT_TRUE(view() == english) << "English again, exactly";
    EXPECT_TRUE(state() == before);
}

} // namespace

namespace {

// One-line labels narrower than their German text, and buttons narrower than their caption.
QStringList cutTexts(const QWidget& root) {
    QStringList out;
    const auto widest = [](const QFontMetrics& fm, const QString& text) {
        int w = 0;
        for (const QString& line : text.split('\n')) {
            w = std::max(w, fm.horizontalAdvance(line));
        }
        return w;
    };
    for (const QLabel* l : root.findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty() || l->wordWrap()) {
            continue;
        }
        const int room = l->contentsRect().width() - 2 * l->margin();
        if (widest(l->fontMetrics(), l->text()) > room) {
            out << QString("%1 \"%2\" has %3 px").arg(root.objectName(), l->text()).arg(room);
        }
    }
    for (const QPushButton* b : root.findChildren<QPushButton*>()) {
        const int need = widest(b->fontMetrics(), b->text()) +
                         b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        if (b->isVisible() && b->width() < need) {
            out << QString("%1 \"%2\" has %3 px").arg(root.objectName(), b->text()).arg(b->width());
        }
    }
    return out;
}

class GermanFits : private ApplicationFont,
                   public German,
                   public ::testing::WithParamInterface<int> {
protected:
    GermanFits() : ApplicationFont(GetParam()) {}
    static void settle(QWidget& w) {
        QCoreApplication::processEvents();
        w.layout()->activate();
        QCoreApplication::processEvents();
    }
};

TEST_P(GermanFits, TheNextGamePageAndTheWeeksDialogsShowTheirGermanWhole) {
    mainWindow().show();
    auto* page = mainWindow().findChild<ui::NextGamePage*>();
    mainWindow().pages()->setCurrentWidget(page);
    settle(mainWindow());
    QStringList found = cutTexts(*page);
    kickOff();
    arrange().ownCarrier = 3; // the longest state on the board
    arrange().oppTagged[2] = 1;
    mainWindow().tick();
    get<QPushButton>(mainWindow(), objects::pauseButton)->click(); // the paused mark over the clock
    settle(mainWindow());
    found << cutTexts(*page);
    get<QPushButton>(mainWindow(), objects::pauseButton)->click();

    // Each dialog with its longest lines.
    game::WeekReport week;
    week.ownTeamName = {"Your team", true};
    week.opponentTeamName = {"Boston Guns", false};
    week.resultLine = {ties, {"1000"}};
    week.trainingCost = 1000;
    week.labLine = {labBrokenInto, {}};
    week.plantationLine = {plantationBrings, {"1000"}};
    week.sponsorLine = {sponsorDonates, {"Metaltech inc", "1000"}};
    windows.results().fill(week);
    game::SeasonReport season;
    season.heading = {sadDay, {}};
    season.result = {seasonPlace, {"10", "10"}};
    season.money = {playersAreSorry, {}};
    season.itsAllOver = {itsAllOver, {}};
    season.relegated = true;
    windows.endSeason().fill(season);
    windows.gameOver().fill({outOfCash, {}}, {gameIsOver, {}});
    for (QDialog* d :
         {static_cast<QDialog*>(&windows.results()), static_cast<QDialog*>(&windows.endSeason()),
          static_cast<QDialog*>(&windows.gameOver())}) {
        answers().dialog(d->objectName(), [&found](QDialog& open) {
            settle(open);
            found << cutTexts(open);
        });
        d->exec();
    }
    EXPECT_TRUE(found.isEmpty()) << found.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Points, GermanFits, ::testing::Values(0, 12),
                         [](const ::testing::TestParamInfo<int>& points) {
                             return points.param == 0 ? std::string("desktopFont")
                                                      : std::to_string(points.param) + "pt";
                         });

} // namespace
