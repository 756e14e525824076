// At every desktop font from 9 to 14 pt and in both languages, the frame of the window, title
// bar included, is on its screen and in the middle of it: when the window first shows, when a
// page shown for the first time makes it grow, and when the language switches. Each dialog's
// frame is on the screen too, centred over the window as far as the screen allows, also
// where the player has dragged the window to the screen's edge. Runs on the desktop's screen
// and, in their own entries, on the smaller screens players have.

#include "about.h"
#include "gameover.h"
#include "guide.h"
#include "result.h"
#include "seasonend.h"
#include "seasonhistory.h"
#include "support.h"
#include "translation.h"
#include "trophyroom.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdlib>

using namespace uiTest;

namespace {

struct Desktop {
    int points;
    QString language;
};

void PrintTo(const Desktop& d, std::ostream* os) {
    *os << d.points << " pt, " << d.language.toStdString();
}

// What is wrong with `frame` on a screen with `room`: any part off the screen, and, along each
// axis, a centre away from `centre` by more than whole pixels need, where the screen holds it
// there (else the frame belongs at the screen's top or left edge).
QStringList misplaced(const QRect& frame, QPoint centre, const QRect& room, const QString& when) {
    QStringList out;
    const QString at = QString("%1: frame at (%2, %3) %4 x %5 on %6 x %7")
                           .arg(when)
                           .arg(frame.x())
                           .arg(frame.y())
                           .arg(frame.width())
                           .arg(frame.height())
                           .arg(room.width())
                           .arg(room.height());
    if (!room.contains(frame)) {
        out << at + " leaves the screen";
    }
    struct Axis {
        int start, length, roomStart, roomLength, middle;
    };
    for (const Axis a : {Axis{frame.x(), frame.width(), room.x(), room.width(), centre.x()},
                         Axis{frame.y(), frame.height(), room.y(), room.height(), centre.y()}}) {
        const int spare = a.roomLength - a.length;
        // The start that puts the frame's middle on `middle`, held inside the screen.
        const int want =
            std::clamp(a.middle - a.length / 2, a.roomStart, a.roomStart + std::max(spare, 0));
        if (std::abs(a.start - want) > 1) {
            out << at + QString(" starts at %1 instead of %2").arg(a.start).arg(want);
        }
    }
    return out;
}

class FrameOnScreen : public ::testing::WithParamInterface<Desktop>,
                      private ApplicationFont,
                      private ApplicationLanguage,
                      public WindowTest {
protected:
    FrameOnScreen()
        : ApplicationFont(GetParam().points), ApplicationLanguage(GetParam().language) {}

    // What the window has asked of the platform has come back, and the window has answered.
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    QRect room() { return mainWindow().screen()->availableGeometry(); }
    QStringList windowMisplaced(const QString& when) {
        settle();
        return misplaced(frameOf(mainWindow()), room().center(), room(), when);
    }
    // Each dialog and window of the game opened once over the main window.
    QStringList dialogsMisplaced(const QString& when);
};

QStringList FrameOnScreen::dialogsMisplaced(const QString& when) {
    QStringList out;
    ui::SeasonHistory history(mainWindow().game(), &mainWindow());
    ui::GuideDialog guide(mainWindow().game(), &mainWindow());
    const std::vector<QDialog*> dialogs{&windows.results(),
                                        &windows.endSeason(),
                                        &windows.trophyRoom(),
                                        &windows.gameOver(),
                                        &windows.about(),
                                        &history,
                                        &guide};
    const QPoint middle = frameOf(mainWindow()).center();
    for (QDialog* dialog : dialogs) {
        answers().dialog(dialog->objectName(), [&](QDialog& shown) {
            settle();
            out << misplaced(frameOf(shown), middle, room(), when + " " + shown.objectName());
        });
        dialog->exec();
    }
    return out;
}

TEST_P(FrameOnScreen, TheWindowIsWholeOnTheScreenAndCentredAsItShowsAndGrows) {
    mainWindow().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    QStringList found = windowMisplaced("shown");
    // Each page in front for the first time, where the window may grow for it.
    eachView([&](QWidget*, const QString& where) { found << windowMisplaced(where); });
    ui::useLanguage(GetParam().language == "de" ? "en" : "de");
    found << windowMisplaced("language switched");
    eachView([&](QWidget*, const QString& where) {
        found << windowMisplaced("language switched, " + where);
    });
    EXPECT_TRUE(found.isEmpty()) << found.join("\n").toStdString();
    // Where the screen is too small, the player may still make the window smaller.
    EXPECT_LE(mainWindow().minimumWidth(), room().size().shrunkBy(desktopFrame).width());
    EXPECT_LE(mainWindow().minimumHeight(), room().size().shrunkBy(desktopFrame).height());
}

TEST_P(FrameOnScreen, EveryDialogIsWholeOnTheScreenAndCentredOverTheWindow) {
    ASSERT_TRUE(activate());
    const QStringList found = dialogsMisplaced("over the window");
    EXPECT_TRUE(found.isEmpty()) << found.join("\n").toStdString();
}

// Dragged by the player far to the left, partly off the screen, the window stays there; a
// dialog then opens as near its middle as the screen allows, whole on the screen.
TEST_P(FrameOnScreen, ADialogOverAWindowDraggedOffTheLeftEdgeOpensOnTheScreen) {
    ASSERT_TRUE(activate());
    settle();
    const QRect dragged(QPoint(room().left() - mainWindow().width() + 40, mainWindow().y()),
                        mainWindow().size());
    mainWindow().setGeometry(dragged);
    settle();
    ASSERT_EQ(mainWindow().geometry(), dragged)
        << "the window does not stay where the player put it";
    const QStringList found = dialogsMisplaced("over the window at the left edge");
    EXPECT_TRUE(found.isEmpty()) << found.join("\n").toStdString();
}

std::vector<Desktop> desktops() {
    std::vector<Desktop> out;
    for (const char* language : {"en", "de"}) {
        for (int points = 9; points <= 14; ++points) {
            out.push_back({points, language});
        }
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Fonts, FrameOnScreen, ::testing::ValuesIn(desktops()),
                         [](const ::testing::TestParamInfo<Desktop>& desktop) {
                             return (desktop.param.language == "de" ? "German" : "English") +
                                    std::to_string(desktop.param.points) + "pt";
                         });

} // namespace
