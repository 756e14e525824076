// The season history can be given any size; it keeps the size the player gave it for as long
// as the game runs, and its results list has the larger share of it.

#include "objectnames.h"
#include "support.h"

#include <QHeaderView>
#include <QTreeWidget>

using namespace uiTest;

namespace {

class HistorySize : public WindowTest {};

TEST_F(HistorySize, TheListShowsAWholeSeasonAndTheSizeIsKept) {
    // A season of 19 settled weeks.
    arrange().cash = 50'000;
    arrange().seasonLength = 20;
    for (int week = 0; week < 19; ++week) {
        arrange().matchRunning = true;
        mainWindow().game().settleMatch();
    }
    int rowsShown = 0;
    QSize given;
    answers().dialog(objects::seasonHistory, [&rowsShown, &given](QDialog& d) {
        EXPECT_LT(d.minimumSize().height(), d.maximumSize().height()) << "it cannot be resized";
        auto* list = d.findChild<QTreeWidget*>(objects::historyList);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->topLevelItemCount(), 19);
        const int row = list->visualItemRect(list->topLevelItem(0)).height();
        rowsShown = list->viewport()->height() / row;
        given = d.size() - QSize(40, 30);
        d.resize(given);
    });
    trigger(objects::seasonHistoryAction);
    EXPECT_GE(rowsShown, 12);
    QSize reopened;
    answers().dialog(objects::seasonHistory, [&reopened](QDialog& d) { reopened = d.size(); });
    trigger(objects::seasonHistoryAction);
    EXPECT_EQ(reopened, given) << "the size the player gave it";
}

} // namespace
