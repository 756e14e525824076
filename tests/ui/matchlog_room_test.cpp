// The log of the match has the room the Next game page leaves, and ends on the final score.

#include "objectnames.h"
#include "support.h"

#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

using namespace uiTest;

namespace {

class MatchLogRoom : public WindowTest {
protected:
    MatchLogRoom() : WindowTest(steppingClock()) {}
    QTextEdit* log() { return get<QTextEdit>(mainWindow(), objects::matchLog); }
    QString lastLine() { return log()->document()->lastBlock().text(); }
};

TEST_F(MatchLogRoom, ShowsAtLeastTenLinesWhileTheMatchRuns) {
    ASSERT_TRUE(activate());
    mainWindow().showPage(get<QWidget>(mainWindow(), objects::pageTab[9]));
    click(objects::closeOptionsButton);
    click(objects::startButton);
    ASSERT_TRUE(state().matchRunning);
    mainWindow().tick();
    uiTest::get<QTimer>(mainWindow(), objects::matchTimer)->stop();
    ASSERT_TRUE(log()->isVisible());
    const int lines = log()->viewport()->height() / log()->fontMetrics().lineSpacing();
    EXPECT_GE(lines, 10) << "the log is " << log()->viewport()->height() << " px high";
}

TEST_F(MatchLogRoom, TheFinalWhistleSaysTheScoreTheResultCounts) {
    // A side's fifth tag adds points the board never shows: the log says the result's score.
    QStringList result;
    answers().dialog(objects::resultDialog, [&result](QDialog& d) {
        for (const char* name : {objects::resultOwnTeam, objects::ownScore, objects::opponentName,
                                 objects::opponentScore}) {
            result << uiTest::text(d, name);
        }
    });
    click(objects::startButton);
    mainWindow().findChild<QTimer*>(objects::matchTimer)->stop();
    mainWindow().showTicks(mainWindow().game().skipToEnd());
    ASSERT_FALSE(state().matchRunning);
    ASSERT_EQ(result.size(), 4);
    EXPECT_EQ(lastLine(),
              QString("%1'\tFinal whistle: %2 %3, %4 %5")
                  .arg(QString::number(state().clock), result[0], result[1], result[2], result[3]));
}

} // namespace
