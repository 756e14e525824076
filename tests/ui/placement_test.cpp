// The window opens in the middle of the screen it starts on; on a screen too small for it,
// fitted to the screen, it starts at the screen's edge along what does not fit. Runs on the
// desktop-sized screen and, in the small-screen entry, on a netbook's.

#include "support.h"

#include <QScreen>
#include <QTest>
#include <cstdlib>

using namespace uiTest;

namespace {

class Placement : public WindowTest {};

TEST_F(Placement, TheWindowOpensCentredOnItsScreen) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    ASSERT_NE(mainWindow().screen(), nullptr);
    const QRect room = mainWindow().screen()->availableGeometry();
    const QRect window = frameOf(mainWindow());
    EXPECT_TRUE(room.contains(window)) << "the window leaves the screen";
    struct Axis {
        const char* name;
        int start, length, roomStart, roomLength;
    };
    for (const Axis a : {Axis{"across", window.x(), window.width(), room.x(), room.width()},
                         Axis{"down", window.y(), window.height(), room.y(), room.height()}}) {
        SCOPED_TRACE(a.name);
        const int spare = a.roomLength - a.length;
        if (spare <= 0) {
            EXPECT_EQ(a.start, a.roomStart);
        } else {
            // As even as whole pixels allow.
            const int before = a.start - a.roomStart;
            EXPECT_LE(std::abs(before - (spare - before)), 1) << before << " of " << spare;
        }
    }
}

} // namespace
