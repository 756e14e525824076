// The season history window: its results list is the run's record, season by season; its
// two charts draw at any length and pixel ratio, and tell the value under the pointer or
// the keys; it opens from the menu, its shortcut and the League table page.

#include "objectnames.h"
#include "seasonhistory.h"
#include "support.h"
#include "weekchart.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using ui::SeasonHistory;
using ui::WeekChart;
using uiTest::WindowTest;

class HistoryWindowTest : public WindowTest {
protected:
    // Season 1 of three weeks, won; season 2 two weeks in.
    void twoRuns() {
        arrange().cash = 50'000;
        arrange().seasonLength = 4;
        for (const auto& [own, opp] : {std::pair{30, 0}, {10, 10}, {25, 5}, {0, 40}, {15, 5}}) {
            settleWeek(own, opp);
        }
    }

    // The list's rows, cell by cell.
    static std::vector<QStringList> rows(const SeasonHistory& w) {
        auto* list = w.findChild<QTreeWidget*>(objects::historyList);
        EXPECT_NE(list, nullptr);
        std::vector<QStringList> out;
        for (int i = 0; list && i < list->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < list->columnCount(); ++c) {
                cells << list->topLevelItem(i)->text(c);
            }
            out.push_back(cells);
        }
        return out;
    }
};

TEST_F(HistoryWindowTest, TheListOfEachSeasonIsItsRecord) {
    twoRuns();
    const auto& history = mainWindow().game().history();
    SeasonHistory w(mainWindow().game());
    ASSERT_EQ(w.seasons(), (std::vector<std::int32_t>{1, 2}));
    auto* choice = uiTest::get<QComboBox>(w, objects::seasonChoice);
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->count(), 2);
    // The season being played comes first to the eye.
    EXPECT_EQ(choice->currentIndex(), 1);
    EXPECT_EQ(w.season(), 2);

    const QStringList heads = SeasonHistory::columns();
    const auto col = [&heads](const char* name) { return heads.indexOf(name); };
    for (const char* name : {"Week", "Opponent", "Where", "Score", "Points", "Paid", "Training",
                             "Cash", "Place", "Result"}) {
        ASSERT_GE(col(name), 0) << "no column " << name;
    }
    for (int index : {1, 0}) {
        choice->setCurrentIndex(index);
        const std::int32_t n = index + 1;
        SCOPED_TRACE(n);
        const auto weeks = history.season(n);
        const auto shown = rows(w);
        ASSERT_EQ(shown.size(), weeks.size());
        for (std::size_t i = 0; i < weeks.size(); ++i) {
            const auto& rec = weeks[i];
            const auto& cells = shown[i];
            ASSERT_EQ(cells.size(), heads.size());
            EXPECT_EQ(cells[col("Week")], QString::number(rec.week));
            EXPECT_EQ(cells[col("Opponent")], toQString(state().teamNames[rec.opponent]));
            EXPECT_EQ(cells[col("Where")], rec.home ? "Home" : "Away");
            EXPECT_EQ(cells[col("Score")],
                      QString::number(rec.ownScore) + " : " + QString::number(rec.oppScore));
            EXPECT_EQ(cells[col("Points")], QString::number(rec.points));
            EXPECT_EQ(cells[col("Paid")], "$" + QString::number(rec.resultMoney));
            EXPECT_EQ(cells[col("Training")], "$" + QString::number(rec.training));
            EXPECT_EQ(cells[col("Cash")], "$" + QString::number(rec.cash));
            EXPECT_EQ(cells[col("Place")], QString::number(rec.place));
        }
        // Both charts hold the same weeks as the list.
        auto* cash = uiTest::get<WeekChart>(w, objects::cashChart);
        auto* place = uiTest::get<WeekChart>(w, objects::placeChart);
        ASSERT_NE(cash, nullptr);
        ASSERT_NE(place, nullptr);
        ASSERT_EQ(cash->points().size(), weeks.size());
        ASSERT_EQ(place->points().size(), weeks.size());
        for (std::size_t i = 0; i < weeks.size(); ++i) {
            EXPECT_EQ(cash->points()[i].value, weeks[i].cash);
            EXPECT_EQ(place->points()[i].value, weeks[i].place);
            EXPECT_EQ(cash->points()[i].week, weeks[i].week);
        }
    }
    // The results of the first week: a win of 30 to 0.
    const auto first = rows(w);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front()[col("Result")], "Won");
    // How the finished season ended.
    const auto* done = history.finished(1);
    ASSERT_NE(done, nullptr);
    const QString outcome = uiTest::text(w, objects::seasonOutcome);
    EXPECT_TRUE(outcome.startsWith("Finished ")) << outcome.toStdString();
    EXPECT_EQ(outcome.contains("prize $" + QString::number(done->prize)), done->prize > 0);
}

TEST_F(HistoryWindowTest, BeforeTheFirstMatchTheSeasonIsOnOfferAndEmpty) {
    SeasonHistory w(mainWindow().game());
    EXPECT_EQ(w.seasons(), (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(rows(w).empty());
    auto* cash = uiTest::get<WeekChart>(w, objects::cashChart);
    ASSERT_NE(cash, nullptr);
    EXPECT_TRUE(cash->points().empty());
    EXPECT_EQ(uiTest::text(w, objects::seasonOutcome), "In play: no match played yet");
}

TEST_F(HistoryWindowTest, PickingAWeekReadsOutItsValueInChartsAndList) {
    twoRuns();
    SeasonHistory w(mainWindow().game());
    // Shown beside the main window, as a modeless one, so it gets its real size.
    w.setModal(false);
    w.show();
    auto* cash = uiTest::get<WeekChart>(w, objects::cashChart);
    auto* place = uiTest::get<WeekChart>(w, objects::placeChart);
    auto* list = uiTest::get<QTreeWidget>(w, objects::historyList);
    ASSERT_NE(cash, nullptr);
    ASSERT_NE(place, nullptr);
    ASSERT_NE(list, nullptr);
    const auto weeks = mainWindow().game().history().season(2);
    ASSERT_EQ(weeks.size(), 2U);

    // The pointer over the chart's right end: the last week.
    QTest::mouseMove(cash, QPoint(cash->width() - 14, cash->height() / 2));
    EXPECT_EQ(cash->picked(), 1);
    EXPECT_EQ(uiTest::text(w, objects::cashReadout), "Week 2: $" + QString::number(weeks[1].cash));
    EXPECT_EQ(list->indexOfTopLevelItem(list->currentItem()), 1);
    EXPECT_EQ(place->picked(), 1);

    // From the keyboard: Home, then Right.
    place->setFocus();
    QTest::keyClick(place, Qt::Key_Home);
    EXPECT_EQ(place->picked(), 0);
    EXPECT_EQ(uiTest::text(w, objects::placeReadout),
              "Week 1: place " + QString::number(weeks[0].place));
    EXPECT_EQ(cash->picked(), 0);
    QTest::keyClick(place, Qt::Key_Right);
    EXPECT_EQ(place->picked(), 1);
    // And from the list.
    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_EQ(cash->picked(), 0);
    // The charts tell a screen reader what they show, and the value of the picked week.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(cash);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->role(), QAccessible::Chart);
    EXPECT_EQ(spoken->text(QAccessible::Name), "Cash after each week");
    EXPECT_TRUE(
        spoken->text(QAccessible::Description).contains("$" + QString::number(weeks[1].cash)));
    EXPECT_EQ(spoken->text(QAccessible::Value), "Week 1: $" + QString::number(weeks[0].cash));
    w.hide();
}

TEST_F(HistoryWindowTest, TheKeyboardWalksFromTheSeasonToTheChartsAndTheList) {
    twoRuns();
    SeasonHistory w(mainWindow().game());
    w.setModal(false);
    w.show();
    ASSERT_TRUE(activate(w));
    auto* choice = uiTest::get<QComboBox>(w, objects::seasonChoice);
    ASSERT_NE(choice, nullptr);
    choice->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), choice);
    const QStringList order{objects::cashChart, objects::placeChart, objects::historyList};
    for (const QString& next : order) {
        QTest::keyClick(keyTarget(w), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), next);
    }
    // A chart that gets the focus points at the last week at once.
    auto* cash = uiTest::get<WeekChart>(w, objects::cashChart);
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->picked(), 1);
    w.hide();
}

// A chart of n weeks of cash swinging around zero, or of places over the whole table.
std::vector<WeekChart::Point> weeks(int n, WeekChart::Kind kind) {
    std::vector<WeekChart::Point> out;
    for (int i = 1; i <= n; ++i) {
        const std::int32_t v =
            kind == WeekChart::Kind::cash ? (i * 7919) % 9000 - 2000 : 1 + (i * 7) % 10;
        out.push_back({i, v});
    }
    return out;
}

TEST(WeekChartTest, DrawsAtEveryLengthAndPixelRatio) {
    for (const auto kind : {WeekChart::Kind::cash, WeekChart::Kind::place}) {
        for (const int n : {1, 20, 1000}) {
            for (const qreal ratio : {1.0, 2.0}) {
                SCOPED_TRACE(std::to_string(n) + " weeks at " + std::to_string(ratio));
                WeekChart chart(nullptr, "chart", kind);
                chart.resize(420, 210);
                chart.setPoints(weeks(n, kind));
                QImage img(QSize(420, 210) * ratio, QImage::Format_ARGB32_Premultiplied);
                img.setDevicePixelRatio(ratio);
                img.fill(Qt::transparent);
                chart.render(&img);
                // The line and the markers are in the accent colour; count their pixels and where
                // they lie.
                int ink = 0;
                int left = img.width();
                int right = -1;
                for (int y = 0; y < img.height(); ++y) {
                    for (int x = 0; x < img.width(); ++x) {
                        const QColor c = img.pixelColor(x, y);
                        if (c.blue() > 90 && c.red() < 60 && c.green() < 60) {
                            ++ink;
                            left = std::min(left, x);
                            right = std::max(right, x);
                        }
                    }
                }
                EXPECT_GT(ink, static_cast<int>(10 * ratio * ratio));
                if (n > 1) {
                    // From the first week to the last, across the plot.
                    EXPECT_GT(right - left, img.width() / 2);
                }
            }
        }
    }
}

// The chart as the player sees it at its usual size.
QImage rendered(WeekChart& chart) {
    chart.resize(420, 420);
    QImage img(chart.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    chart.render(&img);
    return img;
}

TEST(WeekChartTest, ThePrizeBandCoversTheThreePrizePlacesAndTheRelegationBandTheLastTwo) {
    WeekChart chart(nullptr, "chart", WeekChart::Kind::place);
    // A season in sixth place all along, clear of both bands.
    std::vector<WeekChart::Point> sixth;
    for (int week = 1; week <= 19; ++week) {
        sixth.push_back({week, 6});
    }
    chart.setPoints(sixth);
    const QImage img = rendered(chart);
    // Down one column in the middle of the plot: the gold shade of the prize places, the red
    // one of relegation, and the plain plot between them.
    const auto prize = [](const QColor& c) {
        return c.green() > 200 && c.red() - c.blue() > 20 && c.red() - c.green() < 12;
    };
    const auto relegation = [](const QColor& c) {
        return c.green() > 190 && c.red() - c.green() > 12;
    };
    const int x = img.width() / 2;
    int prizeTop = -1, prizeBottom = -1, relegationTop = -1, relegationBottom = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QColor c = img.pixelColor(x, y);
        if (prize(c)) {
            prizeTop = prizeTop < 0 ? y : prizeTop;
            prizeBottom = y;
        } else if (relegation(c)) {
            relegationTop = relegationTop < 0 ? y : relegationTop;
            relegationBottom = y;
        }
    }
    ASSERT_GE(prizeTop, 0) << "no prize band";
    ASSERT_GE(relegationTop, 0) << "no relegation band";
    ASSERT_LT(prizeBottom, relegationTop) << "the prize places come first, at the top";
    // Ten places from the top of the prize band to the bottom of the relegation band: three
    // win a prize, five (4th to 8th) neither, two go down.
    const double place = (relegationBottom - prizeTop + 1) / 10.0;
    EXPECT_NEAR((prizeBottom - prizeTop + 1) / place, 3.0, 0.15);
    EXPECT_NEAR((relegationTop - prizeBottom - 1) / place, 5.0, 0.15);
    EXPECT_NEAR((relegationBottom - relegationTop + 1) / place, 2.0, 0.15);
}

TEST(WeekChartTest, TheCashAxisReachesDownToZeroHoweverRichTheClub) {
    // Ten weeks from $51000 to $60000, far above the line the club must not fall under. With
    // zero on the axis the scale runs $0..$60000 in steps of $20000, so even the poorest week
    // sits 85 % of the way up the plot; an axis cut off at the cash would spread the weeks
    // over the whole height.
    std::vector<WeekChart::Point> rich;
    for (int week = 1; week <= 10; ++week) {
        rich.push_back({week, 50'000 + 1000 * week});
    }
    WeekChart chart(nullptr, objects::cashChart, WeekChart::Kind::cash);
    chart.setPoints(rich);
    const QImage img = rendered(chart);
    // The cash line and its markers are in the accent colour.
    int highestInk = -1;
    int lowestInk = -1;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.blue() > 90 && c.red() < 60 && c.green() < 60) {
                highestInk = highestInk < 0 ? y : highestInk;
                lowestInk = y;
            }
        }
    }
    ASSERT_GE(lowestInk, 0) << "no cash line";
    EXPECT_LT(lowestInk - highestInk, img.height() / 4) << "the weeks' cash fills the plot";
    EXPECT_LT(lowestInk, img.height() / 3) << "the axis stops short of zero";
}

TEST(WeekChartTest, AnEmptyChartDrawsNoAxesOnlyItsNote) {
    WeekChart chart(nullptr, "chart", WeekChart::Kind::place);
    chart.resize(300, 160);
    const QImage img = chart.grab().toImage();
    EXPECT_FALSE(img.isNull());
    EXPECT_TRUE(chart.valueAxis(QRectF(chart.rect())).empty());
    EXPECT_EQ(chart.summary(), "No week settled yet.");
    EXPECT_EQ(chart.readout(), "");
}

TEST_F(HistoryWindowTest, OpensFromTheMenuItsShortcutAndTheLeaguePage) {
    twoRuns();
    auto* item = uiTest::get<QAction>(mainWindow(), objects::seasonHistoryAction);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text().remove(QChar('&')), "Season history");
    EXPECT_FALSE(item->shortcut().isEmpty());
    // After Options, before About.
    const auto actions = mainWindow().menuBar()->actions();
    EXPECT_EQ(actions.indexOf(item),
              actions.indexOf(uiTest::get<QAction>(mainWindow(), objects::optionsAction)) + 1);

    int rowsSeen = -1;
    uiTest::answers().dialog(objects::seasonHistory, [&rowsSeen](QDialog& d) {
        if (auto* list = uiTest::get<QTreeWidget>(d, objects::historyList)) {
            rowsSeen = list->topLevelItemCount();
        }
    });
    trigger(objects::seasonHistoryAction);
    EXPECT_EQ(rowsSeen, 2);

    uiTest::answers().dialog(objects::seasonHistory);
    mainWindow().showPage(uiTest::get<QWidget>(mainWindow(), objects::pageTab[7]));
    click(objects::seasonHistoryButton);
    EXPECT_EQ(uiTest::answers().pending(), 0);
}

} // namespace
