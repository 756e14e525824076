// Every window of the game fits the room the screen offers and opens centred over the main
// window, so the player reaches each control of it: on the desktop's screen and, in their own
// entries, on a netbook's 1024 x 600 and on a 1920 x 1080 screen at scale 2.

#include "about.h"
#include "gameover.h"
#include "guide.h"
#include "objectnames.h"
#include "result.h"
#include "seasonend.h"
#include "seasonhistory.h"
#include "support.h"
#include "trophyroom.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <memory>

using namespace uiTest;

namespace {

class ScreenRoom : public WindowTest {};

TEST_F(ScreenRoom, EveryDialogFitsTheScreenAndOpensCentredOverTheWindow) {
    ASSERT_TRUE(activate());
    const QRect room = mainWindow().screen()->availableGeometry();
    ui::SeasonHistory history(mainWindow().game(), &mainWindow());
    ui::GuideDialog guide(mainWindow().game(), &mainWindow());
    struct Shown {
        QDialog* dialog;
        const char* ok;
    };
    const std::vector<Shown> dialogs{
        {&windows.results(), objects::weekOkButton},
        {&windows.endSeason(), objects::weekOkButton},
        {&windows.trophyRoom(), objects::okButton},
        {&windows.gameOver(), objects::okButton},
        {&windows.about(), objects::okButton},
        {&history, objects::okButton},
        {&guide, objects::okButton},
    };
    const QPoint middle = frameOf(mainWindow()).center();
    for (const auto& [dialog, okName] : dialogs) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        bool looked = false;
        answers().dialog(dialog->objectName(), [&, okName = okName](QDialog& shown) {
            looked = true;
            const QRect frame = frameOf(shown);
            EXPECT_TRUE(room.contains(frame)) << "the dialog leaves the screen";
            // Centred over the main window, as far as the screen allows.
            for (const auto& [at, want, low, high] :
                 {std::tuple{frame.center().x(), middle.x(), room.left() + frame.width() / 2,
                             room.right() - frame.width() / 2},
                  std::tuple{frame.center().y(), middle.y(), room.top() + frame.height() / 2,
                             room.bottom() - frame.height() / 2}}) {
                EXPECT_LE(std::abs(at - std::clamp(want, low, high)), 1);
            }
            // Its OK is inside it, where the player reaches it.
            auto* ok = shown.findChild<QPushButton*>(okName);
            ASSERT_NE(ok, nullptr);
            EXPECT_TRUE(ok->isVisible());
            EXPECT_TRUE(shown.rect().contains(QRect(ok->mapTo(&shown, QPoint(0, 0)), ok->size())));
        });
        dialog->exec();
        EXPECT_TRUE(looked);
    }
}

} // namespace
