#include "application.h"
#include "paintball.h"

#include <QAction>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
game::Clock fixedclock() {
    return [] { return std::int64_t{1'700'000'000}; };
}
} // namespace

TEST(Window, FrameHasCaptionSizeMenuAndPages) {
    Windows w(fixedclock());
    TForm1& f = w.mainwindow();
    EXPECT_EQ(f.windowTitle(), "Vornhelm 4.3");
    EXPECT_EQ(f.size(), QSize(999, 710));
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(f.palette().color(QPalette::Window), QColor(214, 213, 199));

    const auto actions = f.menuBar()->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "New game");
    EXPECT_EQ(actions[0]->objectName(), "Newgame1");
    EXPECT_EQ(actions[1]->text(), "Options");
    EXPECT_EQ(actions[1]->objectName(), "Options");
    EXPECT_EQ(actions[2]->text(), "About");
    EXPECT_EQ(actions[2]->objectName(), "About1");

    const QStringList tabs{"Team",     "Tactics",      "Training", "Scout",    "Paintball Gear",
                           "Finances", "League table", "Schedule", "Next game"};
    auto* pc = f.findChild<QTabWidget*>("PageControl1");
    ASSERT_NE(pc, nullptr);
    ASSERT_EQ(pc->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(pc->tabText(i), tabs[i]);
        EXPECT_EQ(pc->widget(i)->objectName(), QString("TabSheet%1").arg(i + 1));
    }

    auto* timer = f.findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);
}
