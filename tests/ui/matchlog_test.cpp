// The Next game page's log of the match so far, the skip to the final whistle, and what a
// screen reader hears of the match.

#include "accessibility.h"
#include "objectnames.h"
#include "pages/nextgame.h"
#include "style.h"
#include "support.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <map>
#include <optional>
#include <set>
#include <vector>

using namespace uiTest;

namespace {

class MatchLog : public WindowTest {
protected:
    explicit MatchLog(game::Clock clock = steppingClock()) : WindowTest(std::move(clock)) {}

    QTimer* timer() { return get<QTimer>(mainWindow(), objects::matchTimer); }
    QTextEdit* log() { return get<QTextEdit>(mainWindow(), objects::matchLog); }
    QPushButton* skip() { return get<QPushButton>(mainWindow(), objects::skipButton); }
    ui::NextGamePage* page() { return mainWindow().findChild<ui::NextGamePage*>(); }
    // The controls every test here uses are there, or no test runs.
    void SetUp() override {
        ASSERT_NE(timer(), nullptr);
        ASSERT_NE(log(), nullptr);
        ASSERT_NE(skip(), nullptr);
        ASSERT_NE(page(), nullptr) << "no Next game page";
    }

    // The log's lines as the player reads them: "<minute>'<tab><line>".
    QStringList logLines() {
        QStringList lines;
        if (log()->document()->isEmpty()) {
            return lines;
        }
        for (QTextBlock b = log()->document()->begin(); b.isValid(); b = b.next()) {
            lines << b.text();
        }
        return lines;
    }
    // The colour and weight the line's text (after its minute) is shown in.
    QTextCharFormat lineFormat(int i) {
        const QTextBlock b = log()->document()->findBlockByNumber(i);
        QTextCursor c(b);
        c.setPosition(b.position() + static_cast<int>(b.text().indexOf('\t')) + 2);
        return c.charFormat();
    }
    static QString entry(int minute, const QString& line) {
        return QString("%1'\t%2").arg(QString::number(minute), line);
    }
    // The board as the match ended: its last minute and every player's state.
    void expectFinalBoard() {
        const auto status = [](bool carrier, bool tagged) {
            return QString(carrier ? "got the flag" : tagged ? "tagged" : "");
        };
        EXPECT_EQ(text(objects::minuteLabel), QString::number(state().clock));
        for (int p = 1; p <= game::positions; ++p) {
            EXPECT_EQ(text(objects::ownStates[p]),
                      status(state().ownCarrier == p, state().ownTagged[p] != 0));
            EXPECT_EQ(text(objects::oppStates[p]),
                      status(state().oppCarrier == p, state().oppTagged[p] != 0));
        }
    }
    void start() {
        click(objects::startButton);
        ASSERT_TRUE(state().matchRunning);
        timer()->stop(); // the ticks come from the test
    }
};

TEST_F(MatchLog, HoldsEveryLineTheCommentaryShowedInOrderWithItsMinute) {
    mainWindow().showPage(page());
    EXPECT_TRUE(logLines().isEmpty());
    start();
    QStringList shown;
    std::vector<bool> scored;
    QString last;
    bool overflowed = false;
    // The last tick's line shows while the week's dialogs are open.
    QString finalLine;
    answers().dialog(objects::resultDialog,
                     [&](QDialog&) { finalLine = text(objects::commentaryLine); });
    for (int tick = 0; tick < 60 && state().matchRunning; ++tick) {
        const auto before = state().ownScore + state().oppScore;
        mainWindow().tick();
        const QString now = state().matchRunning ? text(objects::commentaryLine) : finalLine;
        if (now != last && !now.isEmpty()) {
            shown << entry(state().clock, now);
            scored.push_back(state().ownScore + state().oppScore != before);
            // The newest line is at the bottom and in view; the last is followed by the
            // final score.
            const auto below = state().matchRunning ? 1 : 2;
            EXPECT_EQ(logLines().value(logLines().size() - below), shown.back());
            if (!state().matchRunning) {
                break;
            }
            QScrollBar* bar = log()->verticalScrollBar();
            EXPECT_EQ(bar->value(), bar->maximum()) << "tick " << tick;
            overflowed = overflowed || bar->maximum() > 0;
        }
        last = now;
    }
    ASSERT_FALSE(state().matchRunning);
    EXPECT_EQ(answers().pending(), 0);
    EXPECT_TRUE(overflowed) << "the log never filled its room, so nothing was scrolled";

    // The board is idle again; the log still holds the whole match, and its final score.
    ASSERT_EQ(logLines().size(), shown.size() + 1);
    ASSERT_EQ(logLines().first(shown.size()), shown);
    EXPECT_TRUE(log()->isVisible()) << "the last match stays readable until the next";
    EXPECT_TRUE(log()->isReadOnly());

    // A line that scored stands out in the board's lit colour, the others do not.
    bool anyScored = false;
    for (int i = 0; i < shown.size(); ++i) {
        const auto f = lineFormat(i);
        const bool lit = f.foreground().color() == ui::colour(ui::style::boardLit);
        EXPECT_EQ(lit, scored[static_cast<std::size_t>(i)]) << shown[i].toStdString();
        EXPECT_EQ(f.fontWeight() == QFont::Bold, lit) << shown[i].toStdString();
        anyScored = anyScored || lit;
    }
    EXPECT_TRUE(anyScored) << "a whole match without a tag";

    // The next match starts with an empty log; a new game empties it as well.
    start();
    EXPECT_TRUE(logLines().isEmpty());
    mainWindow().tick();
    EXPECT_EQ(logLines(), QStringList{entry(1, text(objects::commentaryLine))});
    answers().box("Are you sure?", QMessageBox::Yes);
    trigger(objects::newGameAction);
    EXPECT_TRUE(logLines().isEmpty());
}

TEST_F(MatchLog, TheLogShowsNamesAsTyped) {
    const QString name = "<b>Tom</b> &amp; <i>Jerry</i>";
    arrange().roster[1][1] = name.toStdString();
    arrange().roster[1][2] = name.toStdString();
    arrange().roster[1][3] = name.toStdString();
    arrange().roster[1][4] = name.toStdString();
    arrange().roster[1][5] = name.toStdString();
    start();
    for (int tick = 0; tick < 3; ++tick) {
        mainWindow().tick();
    }
    const QString all = logLines().join("\n");
    EXPECT_TRUE(all.contains(name)) << all.toStdString();
    timer()->stop();
}

struct SkipWeek {
    const char* name;
    bool lastWeek; // the season ends with this match
    bool broke;    // the week's accounts leave no cash: the run ends
    QStringList dialogs;
};

TEST_F(MatchLog, SkipShowsOnlyDuringAMatchAndSettlesWithTheUsualDialogs) {
    const std::vector<SkipWeek> weeks{
        {"an ordinary week", false, false, {objects::resultDialog}},
        {"the season's last week", true, false, {objects::seasonEndDialog, objects::resultDialog}},
        {"a week that leaves no cash",
         false,
         true,
         {objects::gameOverDialog}}, // the last: the run ends
    };
    for (const auto& week : weeks) {
        SCOPED_TRACE(week.name);
        answers().seen.clear();
        EXPECT_FALSE(isShown(objects::skipButton)) << "nothing to skip between matches";
        if (week.lastWeek) {
            // Won, on top of the table: the season ends and the next one follows.
            strongTeam();
            arrange().week = arrange().seasonLength - 1;
            for (int i = 1; i <= 10; ++i) {
                arrange().tablePoints[i] = arrange().tableTeam[i] == 1 ? 60 : 40 - 2 * i;
            }
        }
        if (week.broke) {
            arrange().cash = -100000;
            arrange().labLevel = 0; // no lab, so no theft can spare the books
        }
        click(objects::startButton);
        ASSERT_TRUE(state().matchRunning);
        EXPECT_TRUE(isShown(objects::skipButton));
        EXPECT_TRUE(isShown(objects::pauseButton));
        EXPECT_FALSE(skip()->toolTip().isEmpty());
        for (int tick = 0; tick < 4; ++tick) {
            mainWindow().tick(); // a few minutes watched, the rest skipped
        }
        const QStringList watched = logLines();
        ASSERT_TRUE(state().matchRunning);

        QString dialogScore;
        for (const auto& cls : week.dialogs) {
            answers().dialog(cls, [this, &dialogScore, &week, cls](QDialog& d) {
                EXPECT_FALSE(state().matchRunning);
                EXPECT_FALSE(isShown(objects::skipButton)) << "a settled match cannot be skipped";
                EXPECT_FALSE(timer()->isActive());
                if (cls == objects::resultDialog) {
                    dialogScore = uiTest::text(d, objects::ownScore);
                }
                if (cls == objects::resultDialog && !week.lastWeek) {
                    expectFinalBoard(); // the season's end has cleared it
                }
            });
        }
        click(objects::skipButton);
        EXPECT_EQ(answers().pending(), 0);
        EXPECT_EQ(answers().seen, week.dialogs);
        EXPECT_FALSE(state().matchRunning);
        EXPECT_FALSE(timer()->isActive());
        EXPECT_FALSE(isShown(objects::skipButton));
        if (week.broke) {
            EXPECT_FALSE(mainWindow().isVisible()) << "no cash, no team";
        } else {
            EXPECT_TRUE(isShown(objects::startButton));
            EXPECT_EQ(dialogScore, QString::number(state().ownScore));
        }

        // The log holds the minutes watched and every line the skip played after them.
        const QStringList lines = logLines();
        ASSERT_GT(lines.size(), watched.size());
        EXPECT_EQ(lines.mid(0, watched.size()), watched);
        EXPECT_TRUE(lines.back().startsWith(QString("%1'\t").arg(state().clock)));
    }
}

TEST_F(MatchLog, ASkipWhilePausedPlaysTheMatchOut) {
    click(objects::startButton);
    auto* pause = get<QPushButton>(mainWindow(), objects::pauseButton);
    pause->click();
    ASSERT_FALSE(timer()->isActive());
    answers().dialog(objects::resultDialog);
    click(objects::skipButton);
    EXPECT_EQ(answers().pending(), 0);
    EXPECT_FALSE(state().matchRunning);
    EXPECT_FALSE(pause->isChecked());
    EXPECT_FALSE(isShown(objects::pauseButton));
    EXPECT_FALSE(timer()->isActive());
    EXPECT_FALSE(logLines().isEmpty());
    // The next week's match runs on the timer as usual.
    click(objects::startButton);
    EXPECT_TRUE(timer()->isActive());
    timer()->stop();
}

// A clock that never moves: ticks played back to back on it would replay one minute.
class SkipOnAStillClock : public MatchLog {
protected:
    SkipOnAStillClock() : MatchLog(fixedClock()) {}
};

TEST_F(SkipOnAStillClock, EveryMinuteOfASkippedMatchHasItsOwnDraws) {
    // Several matches, so that one that happens to repeat itself proves nothing.
    for (int week = 0; week < 6; ++week) {
        answers().lenient([] { return true; });
        click(objects::startButton);
        click(objects::skipButton);
        ASSERT_FALSE(state().matchRunning);
        std::map<int, QStringList> minutes;
        for (const auto& line : logLines()) {
            minutes[line.section('\'', 0, 0).toInt()] << line.section('\t', 1);
        }
        ASSERT_FALSE(minutes.empty());
        std::set<QStringList> kinds;
        for (const auto& [minute, lines] : minutes) {
            kinds.insert(lines);
        }
        EXPECT_GT(kinds.size(), minutes.size() / 2)
            << "week " << week << ": the minutes of the skip replay each other\n"
            << logLines().join("\n").toStdString();
    }
    answers().lenient({});
}

TEST_F(MatchLog, TheSkipKeyIsQuietWhileTyping) {
    click(objects::startButton);
    timer()->stop();
    ASSERT_TRUE(activate());

    // Typing the team's name: E is a letter.
    mainWindow().showPage(mainWindow().pages()->widget(0));
    // Open, not toggled shut: the focus never stays in a field nobody sees.
    if (!isShown(objects::optionsPanel)) {
        trigger(objects::optionsAction);
    }
    auto* name = get<QLineEdit>(mainWindow(), objects::teamNameField);
    name->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), name);
    QTest::keyClick(name, Qt::Key_E);
    EXPECT_TRUE(name->text().endsWith("e"));
    EXPECT_TRUE(state().matchRunning);
    EXPECT_EQ(state().phase, 0);

    // On the Next game page E skips to the end.
    mainWindow().showPage(page());
    QWidget* focus = keyTarget();
    answers().dialog(objects::resultDialog);
    QTest::keyClick(focus, Qt::Key_E);
    EXPECT_EQ(answers().pending(), 0);
    EXPECT_FALSE(state().matchRunning);
}

// What assistive technology is told while a match runs.
class Heard : public Recording<MatchLog> {
protected:
    int told(QObject* o) { return events->count(o, QAccessible::NameChanged); }
};

TEST_F(Heard, EveryNewCommentaryLineIsToldOnceEvenWhenItRepeatsTheLast) {
    auto* line = get<QLabel>(mainWindow(), objects::commentaryLine);
    start();
    game::TickReport tick;
    tick.line = game::Phrase{game::PhraseId::seesNobody, {"Dale Ferrow"}};
    page()->showTicks({tick});
    EXPECT_EQ(told(line), 1);
    page()->showTicks({tick}); // the same words again: a new line all the same
    EXPECT_EQ(told(line), 2);
    EXPECT_EQ(logLines().size(), 2);
    game::TickReport quiet; // a tick with no new line says nothing
    page()->showTicks({quiet});
    EXPECT_EQ(told(line), 2);

    // In play: one event for each line the tick brings.
    events->clear();
    int lines = 0;
    for (int t = 0; t < 6 && state().matchRunning; ++t) {
        const auto before = logLines().size();
        mainWindow().tick();
        lines += static_cast<int>(logLines().size() - before);
    }
    EXPECT_EQ(told(line), lines);
    timer()->stop();
}

TEST_F(Heard, NoBareNumberOrVsStandsAloneOnTheBoard) {
    start();
    mainWindow().tick();
    QStringList alone, heard;
    eachAccessible(accessible(page()), [&](QAccessibleInterface* a) {
        const QString name = a->text(QAccessible::Name).trimmed();
        if (bare(name)) {
            alone << name;
        }
        heard << name;
    });
    EXPECT_TRUE(alone.isEmpty()) << alone.join(", ").toStdString();
    // The walk went down to the squads: each name is heard with its position.
    for (int p = 1; p <= 5; ++p) {
        EXPECT_TRUE(heard.contains(
            QString("Your player, position %1: %2").arg(p).arg(toQString(state().roster[1][p]))))
            << p;
    }
    // The log is there for a reader, under a name that says what it is.
    auto* log = accessible(this->log());
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->text(QAccessible::Name), "The match so far");
    timer()->stop();
}

} // namespace

namespace {

// The speeds tell the times their interval gives a minute and a whole match.
TEST_F(MatchLog, EachSpeedSaysHowLongAMinuteAndAMatchLast) {
    struct Row {
        const char* button;
        int interval;
        const char* minute;
        const char* match;
    };
    for (const Row& row : {Row{objects::fastButton, 300, "0.9 seconds", "13.5 seconds"},
                           Row{objects::normalButton, 500, "1.5 seconds", "22.5 seconds"},
                           Row{objects::slowButton, 800, "2.4 seconds", "36 seconds"}}) {
        auto* b = get<QRadioButton>(mainWindow(), row.button);
        ASSERT_NE(b, nullptr);
        b->click();
        EXPECT_EQ(timer()->interval(), row.interval) << row.button;
        EXPECT_TRUE(b->toolTip().contains(QString("minute every ") + row.minute))
            << b->toolTip().toStdString();
        EXPECT_TRUE(b->toolTip().contains(QString("whole match in ") + row.match))
            << b->toolTip().toStdString();
    }
}

} // namespace
