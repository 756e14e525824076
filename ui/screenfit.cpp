#include "screenfit.h"

#include "pages/page.h"
#include "style.h"

#include <QBoxLayout>
#include <QMainWindow>
#include <QMenuBar>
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
    // controls are measured once, as the window is shown, with the texts they show then.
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
    QSize page = static_cast<const Page*>(pageTabs.currentWidget())->roomNeeded();
    for (const Page* p : pages) {
        if (everyPage) {
            page = page.expandedTo(p->roomNeeded());
        }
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
    // The league's size, or more where a larger desktop font needs it.
    return style::windowSize.expandedTo({width, height});
}

void ScreenFit::fit() {
    const QSize full = roomNeeded();
    QSize room = full;
    if (const QScreen* s = window.screen()) {
        // The desktop's frame (the title bar) is known once the window has been framed.
        const QSize frame = window.frameGeometry().size() - window.geometry().size();
        room = s->availableGeometry().size() - frame;
    }
    const bool fits = room.width() >= full.width() && room.height() >= full.height();
    // A page keeps the room it has in the full window, and scrolls.
    const QSize page = fits ? QSize(0, 0) : fullPageSize(full);
    const Qt::ScrollBarPolicy bars = fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    for (QWidget* inner : pageContents) {
        inner->setMinimumSize(page);
        auto* area = qobject_cast<QScrollArea*>(inner->parentWidget()->parentWidget());
        area->setHorizontalScrollBarPolicy(bars);
        area->setVerticalScrollBarPolicy(bars);
    }
    if (fits) {
        if (window.size() != full) {
            window.setFixedSize(full);
        }
        return;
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
    if (window.size() != QSize(w, h)) {
        window.setFixedSize(w, h);
    }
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

void ScreenFit::centre() {
    const QScreen* s = window.screen();
    if (!s) {
        return;
    }
    const QRect room = s->availableGeometry();
    QRect placed = window.frameGeometry();
    placed.moveCenter(room.center());
    // A window fitted to a small screen starts at its edge, never beyond it.
    placed.moveTopLeft(
        QPoint(std::max(placed.left(), room.left()), std::max(placed.top(), room.top())));
    window.move(placed.topLeft());
}

} // namespace ui
