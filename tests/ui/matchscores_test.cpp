// The scores the Next game page shows for a match: Skip to the end leaves the board on both
// sides' final scores.

#include "objectnames.h"
#include "support.h"

#include <QPushButton>

using namespace uiTest;

namespace {

class MatchScores : public WindowTest {
protected:
    MatchScores() : WindowTest(steppingClock()) {}
    void kickOff() {
        click(objects::startButton);
        get<QTimer>(mainWindow(), objects::matchTimer)->stop(); // the ticks come from the test
    }
    // A score label as a count: blank until its side first scores.
    int shownScore(const QString& label) {
        const QString shown = text(label);
        return shown.isEmpty() ? 0 : shown.toInt();
    }
    template <typename Table> static bool allTagged(const Table& tagged) {
        bool all = true;
        for (int p = 1; p <= game::positions; ++p) {
            all = all && tagged[p] != 0;
        }
        return all;
    }
};

TEST_F(MatchScores, SkipToTheEndLeavesTheBoardOnBothFinalScores) {
    int bothScored = 0;
    for (int week = 0; week < 4; ++week) {
        kickOff();
        mainWindow().tick();
        answers().lenient([] { return true; });
        answers().dialog(objects::resultDialog, [&](QDialog&) {
            // Behind the dialog, the board as the match ended; the points for tagging a
            // whole side are counted in the dialog only.
            const int own = state().ownScore - (allTagged(state().oppTagged) ? 20 : 0);
            const int opp = state().oppScore - (allTagged(state().ownTagged) ? 20 : 0);
            EXPECT_EQ(shownScore(objects::ownScoreLabel), own);
            EXPECT_EQ(shownScore(objects::oppScoreLabel), opp);
            bothScored += own > 0 && opp > 0 ? 1 : 0;
        });
        click(objects::skipButton);
        answers().clear();
        answers().lenient({});
    }
    EXPECT_GT(bothScored, 0) << "no match where both sides scored";
}

} // namespace
