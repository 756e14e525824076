// How the season history reads for each kind of season: its charts' axes, its rows and its
// summary line, for a season with no match yet, a finished one, one that ran out of cash and
// one that went down; and the window at a large font.

#include "objectnames.h"
#include "seasonhistory.h"
#include "support.h"
#include "weekchart.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using ui::SeasonHistory;
using ui::WeekChart;
using uiTest::WindowTest;

class HistorySeasons : public WindowTest {
protected:
    // No income but the match's and the most training there is: a week from $0 ends in debt.
    void broke() {
        auto& s = arrange();
        s.cash = 0;
        s.sponsorBase = 0;
        s.labLevel = 0;
        s.peyoteLevel = 0;
        mainWindow().game().setShootingLevel(3);
        mainWindow().game().setTacticsLevel(3);
    }

    // Last by a distance, so the season's last week relegates the club.
    void lastByADistance() {
        auto& s = arrange();
        for (int i = 1; i <= game::teams; ++i) {
            s.tableTeam[i] = i == game::teams ? 1 : i + 1;
            s.tablePoints[i] = i == game::teams ? 0 : 100;
        }
    }

    static QStringList axis(const QDialog& d, const QString& chart) {
        QStringList texts;
        if (auto* c = uiTest::get<WeekChart>(d, chart)) {
            for (const auto& mark : c->valueAxis(QRectF(c->rect()))) {
                texts << mark.text;
            }
        }
        return texts;
    }
};

// The results list shows whole rows: every week fits, or the view stops on a row's edge
// and a scroll bar reaches the rest.
void expectWholeRows(QTreeWidget& list) {
    const int rows = list.topLevelItemCount();
    if (rows == 0) {
        return;
    }
    const int row = list.visualItemRect(list.topLevelItem(0)).height();
    const int room = list.viewport()->height();
    if (rows * row > room) {
        EXPECT_TRUE(list.verticalScrollBar()->isVisible());
        EXPECT_EQ(room % row, 0) << room << " px for rows of " << row;
    }
}

TEST_F(HistorySeasons, EachKindOfSeasonReadsAsItEnded) {
    struct Case {
        const char* name;
        std::function<void()> run;
        QString outcomeStart;
        int rows;
        bool debt; // the cash axis reaches below zero
    };
    const std::vector<Case> cases{
        {"no match yet", [] {}, "In play: no match played yet", 0, false},
        {"a season of 19 weeks, finished",
         [this] {
             arrange().cash = 50'000;
             for (int w = 0; w < 19; ++w) {
                 settleWeek(w % 3 * 10, 10);
             }
         },
         "Finished ", 19, false},
        {"out of cash in the second week",
         [this] {
             arrange().cash = 50'000;
             settleWeek(20, 0);
             broke();
             settleWeek(0, 40);
         },
         "Game over: 2 matches played, ", 2, true},
        {"relegated",
         [this] {
             arrange().cash = 50'000;
             arrange().seasonLength = 3;
             lastByADistance();
             settleWeek(0, 40);
             settleWeek(0, 40);
         },
         "Finished 10th: relegated", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mainWindow().game().menuNewGame();
        c.run();
        SeasonHistory w(mainWindow().game(), &mainWindow());
        w.showSeason(1);
        w.setModal(false);
        w.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(uiTest::text(w, objects::seasonOutcome).startsWith(c.outcomeStart))
            << uiTest::text(w, objects::seasonOutcome).toStdString();
        auto* list = uiTest::get<QTreeWidget>(w, objects::historyList);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->topLevelItemCount(), c.rows);
        expectWholeRows(*list);
        const QStringList cash = axis(w, objects::cashChart);
        const QStringList places = axis(w, objects::placeChart);
        if (c.rows == 0) {
            // No week, no scale: the charts say so instead.
            EXPECT_TRUE(cash.isEmpty()) << cash.join(" ").toStdString();
            EXPECT_TRUE(places.isEmpty());
            w.hide();
            continue;
        }
        EXPECT_TRUE(cash.contains("$0")) << cash.join(" ").toStdString();
        EXPECT_EQ(places.front(), "1");
        EXPECT_EQ(places.back(), "10");
        // Debt is written with its sign before the dollar, in the axis and the list.
        const QString cashCell =
            list->topLevelItem(c.rows - 1)
                ->text(static_cast<int>(SeasonHistory::columns().indexOf("Cash")));
        EXPECT_EQ(cash.front().startsWith("-$"), c.debt) << cash.join(" ").toStdString();
        EXPECT_EQ(cashCell.startsWith("-$"), c.debt) << cashCell.toStdString();
        for (const QString& text : cash + QStringList{cashCell}) {
            EXPECT_FALSE(text.contains("$-")) << text.toStdString();
        }
        w.hide();
    }
}

TEST_F(HistorySeasons, TheResultsListShowsWholeRowsAtAnyHeight) {
    arrange().cash = 50'000;
    for (int w = 0; w < 19; ++w) {
        settleWeek(10, 0);
    }
    SeasonHistory w(mainWindow().game(), &mainWindow());
    w.showSeason(1);
    w.setModal(false);
    w.show();
    auto* list = uiTest::get<QTreeWidget>(w, objects::historyList);
    ASSERT_NE(list, nullptr);
    for (int height = w.minimumHeight(); height < w.minimumHeight() + 200; height += 7) {
        SCOPED_TRACE(height);
        w.resize(w.width(), height);
        QCoreApplication::processEvents();
        expectWholeRows(*list);
    }
    w.hide();
}

// A week whose every money column holds a figure of its own, so that no two can stand in
// each other's place unseen.
TEST_F(HistorySeasons, EachIncomeStandsInItsOwnColumn) {
    game::WeekRecord week;
    week.season = 1;
    week.week = 4;
    week.opponent = 2;
    week.resultMoney = 101;
    week.training = 202;
    week.lab = 303;
    week.plantation = 404;
    week.sponsor = 505;
    week.cash = -21;
    week.place = 7;
    const QStringList heads = SeasonHistory::columns();
    const QStringList cells = SeasonHistory::row(mainWindow().game(), week);
    const auto cell = [&](const char* head) { return cells.value(heads.indexOf(head)); };
    EXPECT_EQ(cell("Paid"), "$101");
    EXPECT_EQ(cell("Training"), "$202");
    EXPECT_EQ(cell("Lab"), "$303");
    EXPECT_EQ(cell("Peyote"), "$404");
    EXPECT_EQ(cell("Sponsor"), "$505");
    EXPECT_EQ(cell("Cash"), "-$21");
    EXPECT_EQ(cell("Place"), "7");
}

TEST(HistoryAxes, TheNumbersBesideAnAxisNeverTouch) {
    std::vector<WeekChart::Point> places;
    std::vector<WeekChart::Point> cash;
    for (int week = 1; week <= 19; ++week) {
        places.push_back({week, 1 + week % 10});
        cash.push_back({week, week * 613 - 4000});
    }
    for (const int points : {9, 11, 14}) {
        for (int height = 100; height <= 400; height += 10) {
            SCOPED_TRACE(std::to_string(points) + " pt, " + std::to_string(height) + " px");
            for (const auto kind : {WeekChart::Kind::place, WeekChart::Kind::cash}) {
                WeekChart chart(nullptr, "chart", kind);
                QFont f = chart.font();
                f.setPointSize(points);
                chart.setFont(f);
                chart.setPoints(kind == WeekChart::Kind::place ? places : cash);
                const auto marks = chart.valueAxis(QRectF(0, 0, 420, height));
                ASSERT_GE(marks.size(), 2u);
                for (std::size_t i = 1; i < marks.size(); ++i) {
                    EXPECT_FALSE(marks[i].place.intersects(marks[i - 1].place))
                        << marks[i - 1].text.toStdString() << " and "
                        << marks[i].text.toStdString();
                }
            }
        }
    }
}

// The desktop's font at 14 pt, set before the windows are built.
class LargeFontHistory : private uiTest::ApplicationFont, public WindowTest {
protected:
    LargeFontHistory() : ApplicationFont(14) {}
};

TEST_F(LargeFontHistory, TheWindowGrowsWithTheFont) {
    arrange().cash = 50'000;
    for (int w = 0; w < 19; ++w) {
        settleWeek(10, 0);
    }
    SeasonHistory w(mainWindow().game(), &mainWindow());
    w.showSeason(1);
    w.setModal(false);
    w.show();
    QCoreApplication::processEvents();
    const int line = w.fontMetrics().height();
    for (const char* name : {objects::cashChart, objects::placeChart}) {
        auto* chart = uiTest::get<WeekChart>(w, name);
        ASSERT_NE(chart, nullptr);
        EXPECT_GE(chart->height(), 9 * line) << name;
    }
    // On a desktop's screen every column shows whole, the opponents' names too.
    auto* list = uiTest::get<QTreeWidget>(w, objects::historyList);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    const auto opponent = static_cast<int>(SeasonHistory::columns().indexOf("Opponent"));
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QString name = list->topLevelItem(i)->text(opponent);
        EXPECT_GE(list->header()->sectionSize(opponent),
                  list->fontMetrics().horizontalAdvance(name))
            << name.toStdString();
    }
    w.hide();
}

} // namespace
