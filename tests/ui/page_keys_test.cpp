// A page brought to the front by its key takes a screen reader along: the focus event the
// reader gets names a control that is still there when the reader asks about it, on the page
// now shown, so the reader speaks the page and the control and a key acts only on what shows.

#include "accessibility.h"
#include "focus.h"
#include "objectnames.h"
#include "support.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace uiTest;

namespace {

class PageKeys : public Recording<WindowTest> {
protected:
    void SetUp() override {
        Recording<WindowTest>::SetUp();
        ASSERT_TRUE(activate());
        click(objects::closeOptionsButton);
    }
    QWidget* focus() { return QApplication::focusWidget(); }
    void pageKey(int page) {
        QTest::keyClick(focus() ? focus() : &mainWindow(), static_cast<Qt::Key>(Qt::Key_0 + page),
                        Qt::ControlModifier);
    }
    QWidget* page(int n) { return mainWindow().pages()->widget(n - 1); }
    // The first and the last control of the page that the keyboard can use now.
    std::vector<QWidget*> endControls(QWidget* p) {
        std::vector<QWidget*> ends;
        if (QWidget* first = ui::firstControl(p)) {
            ends.push_back(first);
            QWidget* last = first;
            for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain()) {
                if (p->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
                    (w->focusPolicy() & Qt::TabFocus)) {
                    last = w;
                }
            }
            if (last != first) {
                ends.push_back(last);
            }
        }
        return ends;
    }
    // Every focus event since the last clear names a live object on `shown` (or its tab), and
    // the last one names the control that has the keyboard.
    void expectReaderOn(QWidget* shown) {
        QTabBar* tabs = mainWindow().pages()->tabBar();
        int focusEvents = 0;
        QAccessible::Id last = 0;
        for (const AccessibilityEvents::Event& e : events->events()) {
            if (e.type != QAccessible::Focus) {
                continue;
            }
            ++focusEvents;
            last = e.id;
            QAccessibleInterface* alive = QAccessible::accessibleInterface(e.id);
            ASSERT_NE(alive, nullptr) << "a focus event for a defunct object, "
                                      << (e.object ? e.object->objectName().toStdString() : "");
            // A tab of the tab row, an item of the menu bar the key went through.
            if (e.object == tabs || e.object == mainWindow().menuBar()) {
                continue;
            }
            auto* w = qobject_cast<QWidget*>(alive->object());
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(w == shown || shown->isAncestorOf(w))
                << w->objectName().toStdString() << " is not on the page shown";
            EXPECT_TRUE(w->isVisible())
                << "a focus event for hidden " << w->objectName().toStdString();
        }
        ASSERT_GT(focusEvents, 0) << "the reader was not told where the keyboard is";
        ASSERT_NE(focus(), nullptr);
        EXPECT_EQ(QAccessible::accessibleInterface(last)->object(), focus());
        EXPECT_TRUE(focus()->isVisible());
        EXPECT_TRUE(focus() == tabs || shown->isAncestorOf(focus()))
            << "the keyboard is on " << focus()->objectName().toStdString();
    }
};

TEST_F(PageKeys, APageKeyFromInsideAPageTakesTheReaderToALiveControlOnThePageShown) {
    const int pages = mainWindow().pages()->count();
    for (int from = 1; from <= pages; ++from) {
        pageKey(from);
        for (QWidget* start : endControls(page(from))) {
            for (int to = 1; to <= pages; ++to) {
                if (to == from) {
                    continue;
                }
                SCOPED_TRACE(QString("from %1 of page %2 to page %3")
                                 .arg(start->objectName())
                                 .arg(from)
                                 .arg(to)
                                 .toStdString());
                pageKey(from);
                ui::focusControl(start);
                ASSERT_TRUE(focus() && page(from)->isAncestorOf(focus()));
                events->clear();
                pageKey(to);
                QCoreApplication::processEvents();
                ASSERT_EQ(mainWindow().pages()->currentIndex(), to - 1);
                expectReaderOn(page(to));
                // Entered from another page, the reader hears which page it is on.
                EXPECT_EQ(accessibleName(page(to)), mainWindow().pages()->tabText(to - 1));
            }
        }
    }
}

// The page's control that last had the keyboard now lies behind the options.
TEST_F(PageKeys, BackOnAPageWhoseControlHasGoneTheReaderLandsOnWhatShows) {
    QWidget* trophies = get<QWidget>(mainWindow(), objects::trophyRoomButton);
    ui::focusControl(trophies);
    pageKey(9);
    events->clear();
    QTest::keyClick(focus(), Qt::Key_O, Qt::AltModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(isShown(objects::optionsPanel));
    expectReaderOn(page(1));
    pageKey(9);
    events->clear();
    pageKey(1);
    QCoreApplication::processEvents();
    expectReaderOn(page(1));
}

TEST_F(PageKeys, APageKeyFromTheTabRowTakesTheReaderToTheTab) {
    QTabBar* tabs = mainWindow().pages()->tabBar();
    for (int to = mainWindow().pages()->count(); to >= 1; --to) {
        SCOPED_TRACE(to);
        ui::focusControl(tabs);
        events->clear();
        pageKey(to);
        QCoreApplication::processEvents();
        ASSERT_EQ(mainWindow().pages()->currentIndex(), to - 1);
        EXPECT_EQ(focus(), tabs);
        for (const AccessibilityEvents::Event& e : events->events()) {
            if (e.type == QAccessible::Focus) {
                EXPECT_NE(QAccessible::accessibleInterface(e.id), nullptr) << "a defunct object";
            }
        }
    }
}

} // namespace
