// The Paintball Gear page's two rows of tabs, the markers and the orbs: each tab as wide as
// the desktop's style makes it for its whole caption, even a style with more room beside
// captions than ours, at any font; scroll buttons where the row is wider than the page; and
// the orb tabs stay where they are whatever the club buys.

#include "objectnames.h"
#include "support.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

using namespace uiTest;

namespace {

// Three times the room beside a tab's caption that the style it wraps gives.
class RoomyTabs : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int v = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_TabBarTabHSpace ? 3 * v : v;
    }
};

// The application's style for as long as it lives, as a desktop's theme sets it before the
// windows are built; the style before, after.
class ApplicationStyle {
public:
    explicit ApplicationStyle(bool roomy) : before(QApplication::style()->name()) {
        if (roomy) {
            QApplication::setStyle(new RoomyTabs);
        }
    }
    ApplicationStyle(const ApplicationStyle&) = delete;
    ApplicationStyle& operator=(const ApplicationStyle&) = delete;
    ~ApplicationStyle() { QApplication::setStyle(QStyleFactory::create(before)); }

private:
    QString before;
};

struct Desktop {
    bool roomy;
    int points;
};

void PrintTo(const Desktop& d, std::ostream* os) {
    *os << (d.roomy ? "roomy tabs at " : "the plain style at ") << d.points << " pt";
}

class GearTabs : public ::testing::WithParamInterface<Desktop>,
                 private ApplicationStyle,
                 private ApplicationFont,
                 public WindowTest {
protected:
    GearTabs() : ApplicationStyle(GetParam().roomy), ApplicationFont(GetParam().points) {}
};

TEST_P(GearTabs, EveryTabHoldsItsWholeCaption) {
    mainWindow().show();
    mainWindow().showPage(get<QWidget>(mainWindow(), objects::pageTab[5]));
    QCoreApplication::processEvents();
    for (const char* name : {objects::markerTabs, objects::orbTabs}) {
        SCOPED_TRACE(name);
        auto* tabs = get<QTabWidget>(mainWindow(), name);
        ASSERT_NE(tabs, nullptr);
        const QTabBar* bar = tabs->tabBar();
        // What the desktop's style puts beside a caption, as it says so itself.
        const int room =
            QApplication::style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        int wanted = 0;
        for (int i = 0; i < bar->count(); ++i) {
            const int caption = bar->fontMetrics().horizontalAdvance(bar->tabText(i));
            EXPECT_GE(bar->tabRect(i).width(), caption + room) << bar->tabText(i).toStdString();
            wanted += bar->tabRect(i).width();
        }
        // A row wider than its page scrolls, with buttons to reach the rest.
        bool buttons = false;
        for (const QToolButton* b : bar->findChildren<QToolButton*>()) {
            buttons = buttons || b->isVisible();
        }
        EXPECT_EQ(buttons, wanted > bar->width()) << wanted << " px of tabs in " << bar->width();
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, GearTabs,
                         ::testing::Values(Desktop{false, 9}, Desktop{false, 14}, Desktop{true, 9},
                                           Desktop{true, 11}, Desktop{true, 14}),
                         [](const ::testing::TestParamInfo<Desktop>& desktop) {
                             return (desktop.param.roomy ? "Roomy" : "Plain") +
                                    std::to_string(desktop.param.points) + "pt";
                         });

class OrbTabs : public WindowTest {};

TEST_F(OrbTabs, StayInPlaceWhateverIsBought) {
    mainWindow().show();
    mainWindow().showPage(get<QWidget>(mainWindow(), objects::pageTab[5]));
    QCoreApplication::processEvents();
    auto* orbs = get<QTabWidget>(mainWindow(), objects::orbTabs);
    ASSERT_NE(orbs, nullptr);
    const auto place = [&] {
        QCoreApplication::processEvents();
        return QRect(orbs->tabBar()->mapTo(&mainWindow(), QPoint(0, 0)), orbs->tabBar()->size());
    };
    const QRect before = place();
    for (int k = 1; k <= game::orbs; ++k) {
        SCOPED_TRACE(k);
        setCash(1'000'000);
        orbs->setCurrentIndex(k - 1);
        click(objects::buyOrbButton[k]);
        ASSERT_NE(state().orbOwned[k], 0);
        EXPECT_EQ(place(), before);
    }
}

} // namespace
