// On a screen smaller than the window (a netbook's 1024 x 600) the window fits the screen
// and the page in front scrolls under the menu, the header and the tabs, so the keyboard
// still reaches every control. Runs on such a
// screen only (its own ctest entry, which says so in VORNHELM_SMALL_SCREEN); elsewhere it
// has nothing to check.

#include "objectnames.h"
#include "support.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace uiTest;

namespace {

class SmallScreen : public WindowTest {
protected:
    void SetUp() override {
        const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
        const bool large = room.width() >= 999 && room.height() >= 710;
        // Their own entry names the small screen: there a screen that holds the whole window
        // is a fault, not a reason to skip.
        if (qEnvironmentVariableIsSet("VORNHELM_SMALL_SCREEN")) {
            ASSERT_FALSE(large) << "the small screen is not applied: the screen is " << room.width()
                                << " x " << room.height();
        } else if (large) {
            GTEST_SKIP() << "the screen holds the whole window";
        }
        ASSERT_TRUE(activate());
    }
    // The scroll area of the page in front.
    QScrollArea* scroller() {
        return get<QScrollArea>(*mainWindow().pages()->currentWidget(), objects::pageScroller);
    }
    // Whether `w` lies wholly inside the part of the content the window shows, and on the
    // screen.
    bool inView(QWidget* w) {
        QWidget* view = scroller()->viewport();
        const QRect r(w->mapTo(view, QPoint(0, 0)), w->size());
        const QRect onScreen(w->mapToGlobal(QPoint(0, 0)), w->size());
        return view->rect().contains(r) &&
               mainWindow().screen()->availableGeometry().contains(onScreen);
    }
};

TEST_F(SmallScreen, TheWindowFitsTheScreen) {
    const QRect room = mainWindow().screen()->availableGeometry();
    EXPECT_LE(mainWindow().frameGeometry().width(), room.width());
    EXPECT_LE(mainWindow().frameGeometry().height(), room.height());
    // The page keeps its size and scrolls.
    EXPECT_GT(scroller()->widget()->height(), scroller()->viewport()->height());
    EXPECT_GT(scroller()->verticalScrollBar()->maximum(), 0);
}

TEST_F(SmallScreen, TheMenuTheHeaderAndTheTabsStayInViewAsThePageScrolls) {
    const QRect window = mainWindow().rect();
    for (int i = 0; i < mainWindow().pages()->count(); ++i) {
        mainWindow().pages()->setCurrentIndex(i);
        SCOPED_TRACE(mainWindow().pages()->currentWidget()->objectName().toStdString());
        QScrollBar* bar = scroller()->verticalScrollBar();
        EXPECT_GT(bar->maximum(), 0) << "the page does not scroll";
        bar->setValue(bar->maximum());
        for (QWidget* stays : {static_cast<QWidget*>(mainWindow().menuBar()),
                               get<QWidget>(mainWindow(), objects::logo),
                               get<QWidget>(mainWindow(), objects::cashLabel),
                               get<QWidget>(mainWindow(), objects::seasonLabel),
                               static_cast<QWidget*>(mainWindow().pages()->tabBar())}) {
            const QRect at(stays->mapTo(&mainWindow(), QPoint(0, 0)), stays->size());
            EXPECT_TRUE(window.contains(at)) << stays->objectName().toStdString();
        }
        bar->setValue(0);
    }
}

TEST_F(SmallScreen, TabBringsEveryButtonOfTheStartPageIntoView) {
    // From the top: the options' Close, at the bottom of the page, is reached and shown.
    mainWindow().pages()->tabBar()->setFocus(Qt::TabFocusReason);
    QStringList unseen;
    QWidget* close = get<QPushButton>(mainWindow(), objects::closeOptionsButton);
    bool reached = false;
    for (int i = 0; i < 100 && !reached; ++i) {
        QTest::keyClick(keyTarget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (qobject_cast<QPushButton*>(now) && !inView(now)) {
            unseen << now->objectName();
        }
        reached = now == close;
    }
    EXPECT_TRUE(reached) << "Tab never reaches Close";
    EXPECT_TRUE(inView(close));
    EXPECT_TRUE(unseen.isEmpty()) << unseen.join(", ").toStdString();
    QTest::keyClick(close, Qt::Key_Space);
    EXPECT_FALSE(isShown(objects::optionsPanel));
}

} // namespace
