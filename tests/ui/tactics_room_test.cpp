// The Tactics page's sub-pages in a large desktop font and in German, whose words are
// longer: each one fits the room the page gives it, or a scroll bar reaches the rest.

#include "objectnames.h"
#include "support.h"

#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

using namespace uiTest;

namespace {

// Runs one layout check for each desktop font size and language listed at the end. The fixture
// sets font and language, then builds the window; the test brings three sub-pages to the front in
// turn, lets the layout settle, and compares each page's minimum size hint with the size it got.
// Where a page is short of room, a visible scroll bar in that direction has to make up for it.
struct Desktop {
    int points;
    const char* language;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `Desktop`; a failure then names its case as "de at 14 pt".
void PrintTo(const Desktop& d, std::ostream* os) {
    *os << d.language << " at " << d.points << " pt";
}

// Bases are built in the order listed and destroyed in reverse: font and language must come before
// WindowTest, so that the windows are created under them and are gone before either is put back.
class TacticsRoom : public ::testing::WithParamInterface<Desktop>,
                    private ApplicationFont,
                    private ApplicationLanguage,
                    public WindowTest {
protected:
    TacticsRoom() : ApplicationFont(GetParam().points), ApplicationLanguage(GetParam().language) {}
};

// Whether a scroll area around `w` shows a scroll bar that reaches what `w` holds beyond it.
bool scrollsTo(const QWidget* w, Qt::Orientation along) {
    for (const QWidget* up = w; up; up = up->parentWidget()) {
        if (const auto* area = qobject_cast<const QScrollArea*>(up)) {
            const QScrollBar* bar =
                along == Qt::Horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
            // A maximum of 0 means the bar has nowhere to go, even if it is drawn.
            if (bar->isVisible() && bar->maximum() > 0) {
                return true;
            }
        }
    }
    return false;
}

TEST_P(TacticsRoom, EverySubPageFitsOrScrolls) {
    mainWindow().show();
    mainWindow().showPage(get<QWidget>(mainWindow(), objects::pageTab[2]));
    auto* tabs = get<QTabWidget>(mainWindow(), objects::subPages);
    ASSERT_NE(tabs, nullptr);
    for (const char* name : {objects::positionsPage, objects::dealPage, objects::priorityPage}) {
        SCOPED_TRACE(name);
        auto* page = get<QWidget>(mainWindow(), name);
        ASSERT_NE(page, nullptr);
        tabs->setCurrentIndex(tabs->indexOf(page) >= 0 ? tabs->indexOf(page)
                                                       : tabs->indexOf(page->parentWidget()));
        // Inside a QScrollArea the page's parent is the viewport, which is no tab, so the lookup
        // above gives -1; ancestry finds the tab at any depth.
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(page) || tabs->widget(i) == page) {
                tabs->setCurrentIndex(i);
            }
        }
        // Events first, then the layout, then the resizes it caused; sizes read earlier could be
        // stale.
        QCoreApplication::processEvents();
        mainWindow().centralWidget()->layout()->activate();
        QCoreApplication::processEvents();
        const QSize need = page->minimumSizeHint();
        if (need.width() > page->width()) {
            EXPECT_TRUE(scrollsTo(page, Qt::Horizontal))
                << need.width() << " px of content in " << page->width();
        }
        if (need.height() > page->height()) {
            EXPECT_TRUE(scrollsTo(page, Qt::Vertical))
                << need.height() << " px of content in " << page->height();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Desktops, TacticsRoom,
                         ::testing::Values(Desktop{9, "en"}, Desktop{14, "en"}, Desktop{11, "de"},
                                           Desktop{12, "de"}, Desktop{14, "de"}));

} // namespace
