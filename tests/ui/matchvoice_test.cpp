// What a screen reader is told of a running match: a pace it keeps up with at every speed and
// every choice of what is read aloud, never a focus moved behind the player's back, the log
// as the one place to read the match, and its last line the match's own.

#include "accessibility.h"
#include "commentarypace.h"
#include "matchvoice.h"
#include "objectnames.h"
#include "pages/nextgame.h"
#include "support.h"
#include "translation.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <vector>

using namespace uiTest;
using ui::CommentaryPace;
using ui::Moment;
using ui::ReadAloud;

namespace {

TEST(CommentaryPace, ALineTakesItsWordsAtAReadersRate) {
    struct Row {
        const char* text;
        std::int64_t ms; // its words and the pause after them, at 180 a minute
    };
    for (const Row& row : {Row{"", 333}, Row{"Tagged", 666}, Row{"  Dale  sees\tnobody ", 1333},
                           Row{"Gus Marlowe takes the flag !!!", 2000},
                           Row{"Final whistle: Your team 25, San Diego Marksmen 45", 3333}}) {
        EXPECT_EQ(CommentaryPace::speakingMs(row.text), row.ms) << row.text;
    }
}

TEST(CommentaryPace, PlayWaitsForAFreeReaderKeyMomentsABitLongerTheWhistleNever) {
    const std::string line = "Dale Ferrow spots Max Power near a barricade"; // 8 words: 3 s
    CommentaryPace pace;
    EXPECT_EQ(pace.admit(0, Moment::play, line), 0);
    EXPECT_EQ(pace.doneAt(), 3000);
    // The reader is still on the first line: play is stale by then, a key moment is not, and
    // starts when the reader is done.
    EXPECT_EQ(pace.admit(500, Moment::play, line), std::nullopt);
    EXPECT_EQ(pace.admit(500, Moment::key, line), 3000);
    EXPECT_EQ(pace.doneAt(), 6000);
    EXPECT_EQ(pace.admit(2000, Moment::key, line), std::nullopt) << "4 s late";
    EXPECT_EQ(pace.admit(5300, Moment::play, line), 6000) << "0.7 s late";
    // The whistle is said at once, dropping what the reader was saying.
    EXPECT_EQ(pace.admit(5400, Moment::finalWhistle, line), 5400);
    EXPECT_EQ(pace.doneAt(), 8400);
    // A line told later than its start keeps the reader busy as much longer.
    pace.toldLate(200);
    EXPECT_EQ(pace.doneAt(), 8600);
    pace.restart();
    EXPECT_EQ(pace.admit(0, Moment::play, line), 0);

    for (const ReadAloud choice :
         {ReadAloud::everyLine, ReadAloud::keyMoments, ReadAloud::scoreOnly, ReadAloud::none}) {
        const bool any = choice != ReadAloud::none;
        EXPECT_EQ(CommentaryPace::chosen(choice, Moment::play), choice == ReadAloud::everyLine);
        EXPECT_EQ(CommentaryPace::chosen(choice, Moment::key), any);
        EXPECT_EQ(CommentaryPace::chosen(choice, Moment::finalWhistle), any);
    }
}

// The choice of what is read aloud, back on its default when the test is over.
class ReadAloudChoice {
public:
    explicit ReadAloudChoice(ReadAloud choice) { ui::chooseReadAloud(choice); }
    ReadAloudChoice(const ReadAloudChoice&) = delete;
    ReadAloudChoice& operator=(const ReadAloudChoice&) = delete;
    ~ReadAloudChoice() { ui::chooseReadAloud(ui::defaultReadAloud); }
};

// Every minute of a match on its own draws.
class SteppingWindow : public WindowTest {
protected:
    SteppingWindow() : WindowTest(steppingClock()) {}
};

class Voice : public Recording<SteppingWindow> {
protected:
    QTimer* timer() { return get<QTimer>(mainWindow(), objects::matchTimer); }
    QTextEdit* log() { return get<QTextEdit>(mainWindow(), objects::matchLog); }
    QObject* voice() { return mainWindow().findChild<ui::MatchVoice*>(); }
    ui::NextGamePage* page() { return mainWindow().findChild<ui::NextGamePage*>(); }
    QWidget* focus() { return QApplication::focusWidget(); }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(focus() ? focus() : &mainWindow(), key, mods);
    }
    // What screen readers were told of the match as it went, in order.
    QStringList told() { return events->names(voice(), QAccessible::ObjectShow); }
    void kickOff() {
        click(objects::startButton);
        ASSERT_TRUE(state().matchRunning);
        timer()->stop(); // the ticks come from the test
    }
    QStringList logLines() {
        QStringList lines;
        for (QTextBlock b = log()->document()->begin(); b.isValid(); b = b.next()) {
            lines << b.text();
        }
        return lines;
    }
};

// A line told, with the time into the match it was told at.
struct Told {
    std::int64_t ms;
    QString words;
};

struct Heard {
    std::int64_t matchMs = 0;
    std::vector<Told> told;
    int keyMoments = 0; // ticks before the last that moved the score
    int linesTold = 0;  // the lines a reader was told before the final whistle
};

class VoicePace : public Voice {
protected:
    VoicePace() { mainWindow().pages()->setCurrentWidget(page()); }
    // A whole match at the speed of `speedButton`, each tick its interval after the last.
    Heard playHeard(const char* speedButton) {
        Heard h;
        get<QRadioButton>(mainWindow(), speedButton)->click();
        const std::int64_t interval = timer()->interval();
        answers().lenient([] { return true; });
        // Week after week of the season's first weeks, and never a game over.
        arrange().cash = 1'000'000;
        arrange().week = 1;
        kickOff();
        events->clear();
        for (int t = 0; t < 60 && state().matchRunning; ++t) {
            const auto scored = state().ownScore + state().oppScore;
            const auto before = told().size();
            mainWindow().tick();
            h.matchMs += interval;
            // The last tick's moment is heard in the final whistle.
            const bool key = state().ownScore + state().oppScore != scored && state().matchRunning;
            h.keyMoments += key ? 1 : 0;
            const QStringList now = told();
            for (auto i = before; i < now.size(); ++i) {
                h.told.push_back({h.matchMs, now[i]});
                h.linesTold += now[i].startsWith("Final whistle: ") ? 0 : 1;
            }
        }
        answers().lenient({});
        EXPECT_FALSE(state().matchRunning);
        return h;
    }
};

// A reader that says each line it is told after the one before, and drops what it is saying
// for the final whistle: it is never more than a few seconds behind the match, and what it
// was told adds up to no more than the match's own length and those seconds.
TEST_F(VoicePace, EverySpeedAndChoiceKeepsTheReaderWithinSecondsOfTheMatch) {
    constexpr std::int64_t fewSeconds = 6000;
    const QString whistle = "Final whistle: ";
    for (const ReadAloud choice :
         {ReadAloud::everyLine, ReadAloud::keyMoments, ReadAloud::scoreOnly, ReadAloud::none}) {
        const ReadAloudChoice chosen(choice);
        for (const char* speed :
             {objects::fastButton, objects::normalButton, objects::slowButton}) {
            int keyMoments = 0;
            int keyTold = 0;
            for (int match = 0; match < 4; ++match) {
                SCOPED_TRACE(testing::Message() << "choice " << static_cast<int>(choice) << ", "
                                                << speed << ", match " << match);
                const Heard h = playHeard(speed);
                std::int64_t said = 0;
                std::int64_t free = 0;
                for (const Told& t : h.told) {
                    // Told only once the reader is done with the line before: a reader
                    // that drops what it says for a new line loses nothing but to the
                    // whistle.
                    const bool atOnce = t.words.startsWith(whistle);
                    EXPECT_TRUE(atOnce || t.ms >= free) << t.words.toStdString();
                    const std::int64_t start = atOnce ? t.ms : std::max(free, t.ms);
                    // What the whistle cut short was not said.
                    said -= atOnce ? std::max<std::int64_t>(free - start, 0) : 0;
                    free = start + CommentaryPace::speakingMs(t.words.toStdString());
                    said += free - start;
                }
                EXPECT_LE(free, h.matchMs + fewSeconds);
                EXPECT_LE(said, h.matchMs + fewSeconds);
                if (choice == ReadAloud::none) {
                    EXPECT_TRUE(h.told.empty());
                    continue;
                }
                // The match always ends on its result, said at once.
                ASSERT_FALSE(h.told.empty());
                EXPECT_TRUE(h.told.back().words.startsWith(whistle));
                EXPECT_EQ(h.told.back().ms, h.matchMs);
                if (choice == ReadAloud::scoreOnly) {
                    for (const Told& t : h.told) {
                        EXPECT_TRUE(t.words.startsWith("You ") || t.words.startsWith(whistle))
                            << t.words.toStdString();
                    }
                }
                keyMoments += h.keyMoments;
                keyTold += h.linesTold;
            }
            // The default keeps pace at Normal: it tells only key moments, and most of them
            // are heard; only one that comes hard on another's heels is left to the log.
            if (choice == ui::defaultReadAloud && std::string(speed) == objects::normalButton) {
                EXPECT_GE(4 * keyTold, 3 * keyMoments) << keyTold << " of " << keyMoments;
            }
        }
    }
}

} // namespace

namespace {

// A match watched from another page, with the options open over it: the reader is told
// every line it hears without its focus ever going to an object the player cannot see.
TEST_F(Voice, AMatchOnAnotherPageAndInTheOptionsMovesNoFocus) {
    ASSERT_TRUE(activate());
    kickOff();
    press(Qt::Key_1, Qt::ControlModifier);
    if (!isShown(objects::optionsPanel)) { // open, not toggled shut
        trigger(objects::optionsAction);
    }
    ASSERT_TRUE(isShown(objects::optionsPanel));
    QWidget* where = get<QWidget>(mainWindow(), objects::teamNameField);
    where->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(focus(), where);
    events->clear();
    answers().dialog(objects::resultDialog);
    for (int t = 0; t < 60 && state().matchRunning; ++t) {
        const auto before = events->events().size();
        mainWindow().tick();
        for (auto i = before; i < events->events().size(); ++i) {
            const auto& e = events->events()[i];
            if (e.type != QAccessible::Focus || !state().matchRunning) {
                continue;
            }
            auto* w = qobject_cast<QWidget*>(e.object.data());
            EXPECT_TRUE(w && w->isVisible())
                << "focus event for hidden " << (w ? w->objectName().toStdString() : "?");
            EXPECT_EQ(focus(), where);
        }
    }
    EXPECT_EQ(answers().pending(), 0);
    EXPECT_FALSE(told().isEmpty()) << "the reader heard nothing of the match";
}

// On the Next game page during a match the keyboard walks the match's own controls, each
// a focus the reader follows, and the log is the last of them.
TEST_F(Voice, TabWalksPauseSkipTheSpeedsAndTheLog) {
    ASSERT_TRUE(activate());
    press(Qt::Key_9, Qt::ControlModifier);
    auto* start = get<QPushButton>(mainWindow(), objects::startButton);
    start->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    ASSERT_TRUE(state().matchRunning);
    timer()->stop();
    mainWindow().tick();
    ASSERT_TRUE(log()->isVisible());
    const QStringList walk{objects::pauseButton, objects::skipButton, objects::normalButton,
                           objects::matchLog};
    events->clear();
    QStringList walked{focus() ? focus()->objectName() : QString()};
    for (int i = 1; i < walk.size(); ++i) {
        press(Qt::Key_Tab);
        walked << (focus() ? focus()->objectName() : QString());
    }
    EXPECT_EQ(walked, walk);
    for (int i = 1; i < walk.size(); ++i) {
        EXPECT_GT(events->count(get<QWidget>(mainWindow(), walk[i]), QAccessible::Focus), 0)
            << walk[i].toStdString();
    }
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focus()->objectName(), objects::normalButton);
}

// C brings the log to the keyboard with its caret on the newest line, from any page; asked
// again, the reader is told that line.
TEST_F(Voice, CLandsOnTheLogsNewestLine) {
    ASSERT_TRUE(activate());
    press(Qt::Key_C);
    EXPECT_EQ(focus(), get<QWidget>(mainWindow(), objects::startButton))
        << "no match yet: where one starts";
    kickOff();
    for (int t = 0; t < 8; ++t) {
        mainWindow().tick();
    }
    press(Qt::Key_2, Qt::ControlModifier);
    events->clear();
    press(Qt::Key_C);
    EXPECT_EQ(mainWindow().pages()->currentWidget(), page());
    ASSERT_EQ(focus(), log());
    EXPECT_EQ(log()->textCursor().block(), log()->document()->lastBlock());
    EXPECT_EQ(log()->textCursor().positionInBlock(), 0);
    EXPECT_GT(events->count(log(), QAccessible::Focus), 0);
    const QString newest = logLines().back();
    const auto heard = told().size();
    press(Qt::Key_C);
    ASSERT_EQ(told().size(), heard + 1);
    EXPECT_EQ(told().back(), newest);
    EXPECT_EQ(mainWindow().findChild<QWidget*>("commentarylist"), nullptr) << "one place to read";
}

// After each of several matches every line names the match's own opponent, the newest is
// the final whistle with the result's score, and so it stays in another language.
TEST_F(Voice, TheNewestLineIsTheMatchsLastWithItsOwnOpponent) {
    mainWindow().pages()->setCurrentWidget(page());
    for (int match = 0; match < 4; ++match) {
        SCOPED_TRACE(match);
        arrange().cash = 1'000'000;
        const QString opponent = ui::nameText(mainWindow().game().displayName(state().opponent));
        const QString own = ui::nameText(mainWindow().game().displayName(1));
        QStringList others;
        for (int t = 2; t <= game::teams; ++t) {
            if (t != state().opponent) {
                others << ui::nameText(mainWindow().game().displayName(t));
            }
        }
        QString result;
        answers().dialog(objects::resultDialog, [&result](QDialog& d) {
            result =
                uiTest::text(d, objects::ownScore) + "," + uiTest::text(d, objects::opponentScore);
        });
        kickOff();
        events->clear();
        playToEnd();
        const QStringList scores = result.split(',');
        ASSERT_EQ(scores.size(), 2);
        const QString whistle =
            QString("Final whistle: %1 %2, %3 %4").arg(own, scores[0], opponent, scores[1]);
        const auto check = [&](const QString& finalLine) {
            const QStringList lines = logLines();
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_TRUE(lines.back().endsWith("\t" + finalLine)) << lines.back().toStdString();
            for (const QString& line : lines + told()) {
                for (const QString& other : others) {
                    EXPECT_FALSE(line.contains(other)) << line.toStdString();
                }
            }
        };
        check(whistle);
        EXPECT_EQ(told().back(), whistle) << "the reader heard the result last";
        ui::useLanguage("de");
        check(
            QString(whistle).replace("Final whistle", "Abpfiff").replace("Your team", "Dein Team"));
        ui::useLanguage("en");
        check(whistle);
    }
}

// Flat review reads what the log shows: a line scrolled out of view lies beyond the screen
// in its direction, so a review of the window passes it by; the lines keep their order.
TEST_F(Voice, LinesOutOfTheLogsViewAreNotOnTheScreen) {
    mainWindow().show();
    mainWindow().pages()->setCurrentWidget(page());
    answers().dialog(objects::resultDialog);
    kickOff();
    playToEnd();
    QScrollBar* bar = log()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the match fitted its log";
    QAccessibleTextInterface* reading = accessible(log())->textInterface();
    ASSERT_NE(reading, nullptr);
    const QRect screen = log()->screen()->virtualGeometry();
    const QRect view(log()->viewport()->mapToGlobal(QPoint(0, 0)), log()->viewport()->size());
    const int first = 0;
    const int last = log()->document()->lastBlock().position();
    EXPECT_EQ(reading->text(last, reading->characterCount()), logLines().back());
    // A reader's line is a line as laid out: each has one place, in view or out of it.
    for (QTextBlock b = log()->document()->begin(); b.isValid(); b = b.next()) {
        int start = 0;
        int end = 0;
        reading->textAtOffset(b.position(), QAccessible::LineBoundary, &start, &end);
        EXPECT_EQ(start, b.position());
        EXPECT_EQ(end - start,
                  b.layout()->lineCount() == 1 ? b.length() : b.layout()->lineAt(0).textLength());
    }
    for (const int top : {bar->maximum(), 0}) {
        bar->setValue(top);
        const QRect firstRect = reading->characterRect(first);
        const QRect lastRect = reading->characterRect(last);
        EXPECT_LT(firstRect.y(), lastRect.y()) << "in order";
        const QRect& inView = top == 0 ? firstRect : lastRect;
        const QRect& outOfView = top == 0 ? lastRect : firstRect;
        EXPECT_TRUE(view.contains(inView.center())) << top;
        EXPECT_FALSE(screen.intersects(outOfView)) << top;
    }
}

} // namespace

namespace {

// The rest of a match at once: the reader hears the result, not the lines the skip played.
TEST_F(Voice, ASkipIsHeardAsItsFinalWhistle) {
    kickOff();
    mainWindow().tick();
    events->clear();
    answers().dialog(objects::resultDialog);
    click(objects::skipButton);
    ASSERT_FALSE(state().matchRunning);
    ASSERT_EQ(told().size(), 1);
    EXPECT_TRUE(told().front().startsWith("Final whistle: ")) << told().front().toStdString();
}

} // namespace

namespace {

// The options choose what is read aloud; a match then tells the reader only that.
TEST_F(Voice, TheOptionsChooseWhatIsReadAloud) {
    const ReadAloudChoice restored(ui::defaultReadAloud);
    auto* choice = get<QComboBox>(mainWindow(), objects::readAloudChoice);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->currentIndex(), static_cast<int>(ui::defaultReadAloud));
    ASSERT_EQ(choice->count(), 4);
    EXPECT_EQ(choice->currentText(), "Tags, flags and the score");
    choice->setCurrentIndex(static_cast<int>(ReadAloud::none));
    EXPECT_EQ(ui::readAloud(), ReadAloud::none);
    kickOff();
    answers().dialog(objects::resultDialog);
    playToEnd();
    EXPECT_TRUE(told().isEmpty());
    choice->setCurrentIndex(static_cast<int>(ReadAloud::scoreOnly));
    EXPECT_EQ(ui::readAloud(), ReadAloud::scoreOnly);
    // In another language the choice stays and reads in it.
    ui::useLanguage("de");
    EXPECT_EQ(choice->currentIndex(), static_cast<int>(ReadAloud::scoreOnly));
    EXPECT_EQ(choice->currentText(), "Nur den Spielstand");
    ui::useLanguage("en");
}

} // namespace
