#include "screenfit.h"

#include "pages/page.h"
#include "style.h"
#include "windowframe.h"

#include <QBoxLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

namespace ui {

namespace {

// The page's controls move into a scroll area that fills the page, so that on a screen too
// small for the window only the page scrolls, under the menu, the header and the tabs.
QWidget* scrollPage(QWidget* page) {
    const QList<QWidget*> loose = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QLayout* controls = page->layout();
    auto* inner = new QWidget(page);
    auto* area = new QScrollArea(page);
    area->setObjectName("pagescroller");
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    // Taken in while still empty: the scroll area measures what it takes in, and the page's
    // controls are measured once, when the window is fitted, with the texts they show then.
    area->setWidget(inner);
    inner->setLayout(controls); // takes the layout with every widget it holds
    for (QWidget* w : loose) {
        if (w->parentWidget() == page && !w->isWindow()) {
            const bool hidden = w->isHidden();
            w->setParent(inner);
            w->setHidden(hidden);
        }
    }
    auto* frame = new QVBoxLayout(page);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(area);
    return inner;
}

} // namespace

ScreenFit::ScreenFit(QMainWindow& mainWindow, QWidget& central, QTabWidget& tabs)
    : window(mainWindow), content(central), pageTabs(tabs) {}

void ScreenFit::addPage(Page* page) {
    pages.push_back(page);
    pageContents.push_back(scrollPage(page));
}

QSize ScreenFit::roomNeeded() const {
    // The header over the largest page and its tabs, whichever page is in front: the window
    // keeps one size from tab to tab.
    QSize page;
    for (const Page* p : pages) {
        page = page.expandedTo(p->roomNeeded());
    }
    const auto* column = static_cast<const QBoxLayout*>(content.layout());
    const QMargins m = column->contentsMargins();
    const QSize header = column->itemAt(0)->minimumSize();
    const QSize tabBar = pageTabs.tabBar()->minimumSizeHint();
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(&pageTabs);
    const QSize tabs = pageTabs.style()->sizeFromContents(
        QStyle::CT_TabWidget, &frame,
        QSize(std::max(page.width(), tabBar.width()), page.height() + tabBar.height()), &pageTabs);
    const int width = std::max(header.width(), tabs.width()) + m.left() + m.right();
    const int height = header.height() + column->spacing() + tabs.height() + m.top() + m.bottom() +
                       window.menuBar()->sizeHint().height();
    // The default size, or more where a larger desktop font needs it.
    return style::windowSize.expandedTo({width, height});
}

void ScreenFit::fit() {
    // The most room the content has needed: a panel that goes (the options once closed, the
    // match's rules once the first match is under way) leaves room behind, not a jump.
    mostNeeded = roomNeeded().expandedTo(mostNeeded);
    const QSize full = mostNeeded;
    const QScreen* s = window.screen();
    // Room for the content inside the frame the desktop draws around it.
    const QSize room = s ? s->availableGeometry().size().shrunkBy(frameMargins(window)) : full;
    const QSize size = sizeFor(full, room);
    {
        // What the window is resized to on the way is not the player's doing.
        const QScopedValueRollback<bool> resizing(fitting, true);
        // Down to what the menu, the header and the tabs need, but never beyond the screen.
        window.setMinimumSize(window.minimumSizeHint().boundedTo(size));
        window.setMaximumSize(size.expandedTo(full));
        if (full != fullFor || room != roomFor) {
            fullFor = full;
            roomFor = room;
            window.resize(size);
        }
    }
    if (window.size() != wanted.size()) {
        asked({wanted.isValid() ? wanted.topLeft() : window.geometry().topLeft(), window.size()});
    }
    scrollPages();
    place();
}

QSize ScreenFit::sizeFor(QSize full, QSize room) const {
    if (room.width() >= full.width() && room.height() >= full.height()) {
        return full;
    }
    // A scroll bar takes room from the content: give it back where the screen has it.
    const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int w = std::min(room.width(), full.width());
    int h = std::min(room.height(), full.height());
    if (h < full.height()) {
        w = std::min(room.width(), full.width() + bar);
    }
    if (w < full.width()) {
        h = std::min(room.height(), full.height() + bar);
    }
    return {w, h};
}

void ScreenFit::scrollPages() {
    const QSize full = fullFor.isValid() ? fullFor : roomNeeded();
    const bool whole = window.width() >= full.width() && window.height() >= full.height();
    // A page keeps the room it has in the full window, and scrolls.
    const QSize page = whole ? QSize(0, 0) : fullPageSize(full);
    const Qt::ScrollBarPolicy bars = whole ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    for (QWidget* inner : pageContents) {
        inner->setMinimumSize(page);
        auto* area = qobject_cast<QScrollArea*>(inner->parentWidget()->parentWidget());
        area->setHorizontalScrollBarPolicy(bars);
        area->setVerticalScrollBarPolicy(bars);
    }
}

void ScreenFit::shown() {
    placing = true;
    place();
}

void ScreenFit::moved() {
    if (placing) {
        fit(); // framed by the desktop, or moved to another screen
    }
}

void ScreenFit::place() {
    const QScreen* s = window.screen();
    if (!placing || fitting || !s) {
        return;
    }
    const QRect client = window.geometry();
    if (client != wanted) {
        if (wasAsked(client)) {
            // The desktop's late answer to an earlier request: the last one still stands.
            if (reminders < maxReminders) {
                ++reminders;
                setClientGeometry(window, wanted);
            }
            return;
        }
        placedSize = client.size(); // the player's: it keeps it, where he has it
    }
    const QMargins frame = frameMargins(window);
    // A new size, or the desktop's real frame for the one guessed, is centred; otherwise the
    // window stays where it is, even partly off the screen where the player drags it.
    if (client.size() == placedSize && frame == placedWith) {
        return;
    }
    const QRect room = s->availableGeometry();
    const QRect placed = placedInside(client.marginsAdded(frame), room.center(), room);
    placedSize = client.size();
    placedWith = frame;
    asked(placed.marginsRemoved(frame));
    moveFrameTo(window, placed.topLeft(), frame);
}

void ScreenFit::asked(const QRect& client) {
    // The desktop answers the last few requests, not more.
    constexpr std::size_t kept = 8;
    if (client == wanted) {
        return;
    }
    wanted = client;
    reminders = 0;
    earlier.push_back(client);
    if (earlier.size() > kept) {
        earlier.pop_front();
    }
}

bool ScreenFit::wasAsked(const QRect& client) const {
    const auto place = [&client](const QRect& r) { return r.topLeft() == client.topLeft(); };
    const auto size = [&client](const QRect& r) { return r.size() == client.size(); };
    return std::any_of(earlier.begin(), earlier.end(), place) &&
           std::any_of(earlier.begin(), earlier.end(), size);
}

void ScreenFit::resized() {
    scrollPages();
    place();
}

QSize ScreenFit::fullPageSize(QSize full) const {
    // What the menu, the header, the tabs and the margins take of the full window.
    const QMargins margins = content.layout()->contentsMargins();
    int above = window.menuBar()->sizeHint().height() + margins.top() + margins.bottom() +
                pageTabs.tabBar()->sizeHint().height();
    const QLayoutItem* header = content.layout()->itemAt(0);
    above += header->minimumSize().height() + content.layout()->spacing();
    return {full.width() - margins.left() - margins.right(), full.height() - above};
}

} // namespace ui
