#pragma once
// How the main window fits the screen it is on: as large as its largest page needs and, on a
// screen too small for that, as large as the screen offers, with the pages scrolling under the
// menu, the header and the tabs.

#include <QMargins>
#include <QRect>
#include <QSize>
#include <deque>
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
    // On a screen too small for the window, the window takes what the screen offers and
    // its content scrolls; where it fits, it keeps its one size. The player may make it
    // smaller, down to what its header and tabs need, and its pages scroll. Once shown, it
    // stays on its screen, frame and all, centred again whenever it grows.
    void fit();
    // The window is on the screen now: from here on each fit also places it.
    void shown();
    // The window was moved or resized, by the player or by the desktop framing it.
    void moved();
    void resized();

private:
    // The window's size for content of size `full` on a screen with `room` for it.
    QSize sizeFor(QSize full, QSize room) const;
    // Puts the window's frame in the middle of its screen, as far as the screen holds it,
    // when its size or its frame has changed; else leaves it where it is.
    void place();
    // The pages scroll where the window is smaller than their content needs.
    void scrollPages();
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
    bool placing = false;
    bool fitting = false;
    // What the last fit was for: the window is sized again only when one of them changes,
    // so that it keeps a size the player gave it.
    QSize fullFor;
    QSize roomFor;
    QSize mostNeeded;
    // What the window was asked to be, last and lately: the desktop answers each request in
    // turn, some after the next was made, so a window found as it was asked to be earlier
    // is told again, a few times; found any other way, the player has moved or resized it.
    void asked(const QRect& client);
    bool wasAsked(const QRect& client) const;
    QRect wanted;
    std::deque<QRect> earlier;
    int reminders = 0;
    static constexpr int maxReminders = 3;
    // The size and frame the window was last placed with.
    QSize placedSize;
    QMargins placedWith;
};

} // namespace ui
