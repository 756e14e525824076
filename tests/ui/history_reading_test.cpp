// The season history as a screen reader meets it: the season choice says which season it
// shows, and the arrow keys walk every cell of a week's row, the last column included.

#include "accessibility.h"
#include "objectnames.h"
#include "seasonhistory.h"
#include "support.h"

#include <QComboBox>
#include <QTest>
#include <QTreeWidget>

using namespace uiTest;

namespace {

class HistoryReading : public WindowTest {
protected:
    // A season played to its end and the next under way.
    void playSeasons() {
        arrange().cash = 50'000;
        arrange().seasonLength = 2;
        for (const auto& [own, opp] : {std::pair{30, 0}, {10, 20}, {25, 5}}) {
            settleWeek(own, opp);
        }
    }
};

TEST_F(HistoryReading, TheSeasonChoiceIsHeardByTheSeasonItShows) {
    playSeasons();
    ui::SeasonHistory w(mainWindow().game());
    auto* choice = get<QComboBox>(w, objects::seasonChoice);
    ASSERT_NE(choice, nullptr);
    ASSERT_GE(choice->count(), 2);
    QAccessibleInterface* heard = accessible(choice);
    // A caption tied to the choice would be heard in its place, and the season never.
    EXPECT_TRUE(heard->relations(QAccessible::Label).isEmpty());
    for (const int index : {1, 0}) {
        choice->setCurrentIndex(index);
        EXPECT_EQ(heard->text(QAccessible::Name), QString("Season %1").arg(w.seasons()[index]));
    }
    EXPECT_FALSE(heard->text(QAccessible::Description).isEmpty());
}

TEST_F(HistoryReading, RightAndLeftWalkEveryColumnOfTheRowThePlaceIncluded) {
    playSeasons();
    ui::SeasonHistory w(mainWindow().game());
    auto* list = get<QTreeWidget>(w, objects::historyList);
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->topLevelItemCount(), 0);
    const int columns = list->columnCount();
    ASSERT_EQ(list->headerItem()->text(columns - 1), "Place");
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    const auto column = [list] { return list->currentIndex().column(); };
    for (int c = 1; c < columns; ++c) {
        QTest::keyClick(list, Qt::Key_Right);
        ASSERT_EQ(column(), c) << "Right stops short of "
                               << list->headerItem()->text(c).toStdString();
        // Heard with the column it stands in.
        const QString cell = list->currentIndex().data(Qt::AccessibleTextRole).toString();
        EXPECT_FALSE(cell.isEmpty()) << c;
    }
    QTest::keyClick(list, Qt::Key_Right);
    EXPECT_EQ(column(), columns - 1) << "past the last column";
    for (int c = columns - 2; c >= 0; --c) {
        QTest::keyClick(list, Qt::Key_Left);
        ASSERT_EQ(column(), c) << "Left stops short of "
                               << list->headerItem()->text(c).toStdString();
    }
    EXPECT_EQ(list->currentIndex().row(), 0) << "the row changed on the way";
}

} // namespace
