#pragma once
// How the main window fits the screen it is on: as large as its largest page needs and, on a
// screen too small for that, as large as the screen offers, with the pages scrolling under the
// menu, the header and the tabs.

#include <QSize>
#include <vector>

class QMainWindow;
class QTabWidget;
class QWidget;

namespace ui {

class Page;

class ScreenFit {
public:
    // `central` is the window's central widget: its header over `tabs`, the pages.
    ScreenFit(QMainWindow& mainWindow, QWidget& central, QTabWidget& tabs);

    // The page's controls move into a scroll area that fills it, which scrolls where the
    // screen is too small.
    void addPage(Page* page);
    // Until the window is first on screen only the page in front is measured: measuring
    // every page (and loading every font it uses) would hold up the start. From now on all
    // are.
    void measureEveryPage() { everyPage = true; }
    // On a screen too small for the window, the window takes what the screen offers and
    // its content scrolls; where it fits, it keeps its one size.
    void fit();
    // Where the window opens: in the middle of the screen it starts on, as far as it fits.
    void centre();

private:
    // The window's size at the default font, or what the content needs where it is larger.
    QSize roomNeeded() const;
    // The room a page has in a window of size `full`.
    QSize fullPageSize(QSize full) const;

    QMainWindow& window;
    QWidget& content;
    QTabWidget& pageTabs;
    std::vector<const Page*> pages;
    // What each page shows, in the scroll area that fills the page.
    std::vector<QWidget*> pageContents;
    bool everyPage = false;
};

} // namespace ui
