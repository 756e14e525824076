// Long player names on the Tactics page: where the window has the room at a larger desktop
// font, every name shows whole on each of the page's three views.

#include "objectnames.h"
#include "support.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QTabWidget>

using namespace uiTest;

namespace {

// Names of 16 letters and more, one a position, for both teams.
const std::array<std::string, 5> longNames{"Bartholomew Fitzgerald-Okonkwo", "Maximilian Oyelaran",
                                           "Konstantin Abernathy-Vance", "Evangelos Papadakis",
                                           "Fitzwilliam Thorncastle"};

class TacticsNames : private ApplicationFont,
                     public WindowTest,
                     public ::testing::WithParamInterface<int> {
protected:
    TacticsNames() : ApplicationFont(GetParam()) {}
};

TEST_P(TacticsNames, LongNamesShowWholeWhereTheWindowHasTheRoom) {
    for (int p = 1; p <= 5; ++p) {
        arrange().roster[1][p] = longNames[static_cast<std::size_t>(p - 1)];
        arrange().roster[state().opponent][p] = longNames[static_cast<std::size_t>(5 - p)];
    }
    mainWindow().show();
    mainWindow().refreshScreen();
    auto* tactics = get<QWidget>(mainWindow(), objects::pageTab[2]);
    QStringList cut;
    eachView(tactics, [&](const QString& tab) {
        QCoreApplication::processEvents();
        mainWindow().centralWidget()->layout()->activate();
        QCoreApplication::processEvents();
        for (const QLabel* l : tactics->findChildren<QLabel*>()) {
            const QString name = l->text();
            const bool isName = std::find(longNames.begin(), longNames.end(), name.toStdString()) !=
                                longNames.end();
            const int room = l->contentsRect().width();
            const int need = l->fontMetrics().horizontalAdvance(name);
            if (isName && l->isVisible() && need > room) {
                cut << QString("%1 %2: \"%3\" needs %4, has %5")
                           .arg(tab, l->objectName(), name)
                           .arg(need)
                           .arg(room);
            }
        }
    });
    EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
    // The room came from the screen: the window still fits it, with nothing to scroll.
    EXPECT_LE(mainWindow().frameGeometry().width(),
              mainWindow().screen()->availableGeometry().width());
}

INSTANTIATE_TEST_SUITE_P(Points, TacticsNames, ::testing::Values(12, 14),
                         [](const ::testing::TestParamInfo<int>& points) {
                             return std::to_string(points.param) + "pt";
                         });

} // namespace
