// Every set of tabs in the main window says to a screen reader what it holds.

#include "support.h"

#include <QTabWidget>

using namespace uiTest;

namespace {

class TabNames : public WindowTest {};

TEST_F(TabNames, EveryTabWidgetHasAName) {
    const auto tabs = mainWindow().findChildren<QTabWidget*>();
    ASSERT_GE(tabs.size(), 5) << "the pages, the tactics, the markers, the orbs, the finances";
    for (const QTabWidget* t : tabs) {
        EXPECT_FALSE(t->accessibleName().trimmed().isEmpty()) << t->objectName().toStdString();
    }
}

} // namespace
