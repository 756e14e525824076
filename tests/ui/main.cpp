// The window tests drive the real main window offscreen; one QApplication serves them all.

#include "application.h"
#include "support.h"
#include "translation.h"
#include "windowframe.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    Application app(argc, argv);
    // The tests read the window's English, whatever the machine's locale.
    ui::useLanguage("en");
    // Framed as a desktop frames them, the windows must still fit the screen and open in
    // its middle.
    ui::assumeFrame(uiTest::desktopFrame);
    return RUN_ALL_TESTS();
}
