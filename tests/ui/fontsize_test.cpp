// The window with a larger desktop font, set as the application's font before the windows
// are built, as a platform theme sets it, and in German, whose words are longer: every text
// shows whole, every control stays in its panel, and the window grows to hold it all,
// scrolling only where the screen is smaller. Runs on the desktop-sized screen and, in the
// small-screen entry, on a netbook's.

#include "objectnames.h"
#include "support.h"
#include "translation.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>

using namespace uiTest;

namespace {

// The desktop a test runs on: a font size (0 for the default) and a language.
struct Desktop {
    int points;
    QString language;
};

int widestLine(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split('\n')) {
        widest = std::max(widest, fm.horizontalAdvance(line));
    }
    return widest;
}

// The width a button needs for its caption: a push button its text and the style's margins
// (not the style's wish for a wider button), any other button what it asks for.
int captionWidth(const QAbstractButton& b) {
    if (!qobject_cast<const QPushButton*>(&b)) {
        return b.sizeHint().width();
    }
    const QStyle* st = b.style();
    const int margins = st->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &b) +
                        2 * st->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &b);
    return widestLine(b.fontMetrics(), QString(b.text()).remove('&')) + margins;
}

QString where(const QString& view, const QWidget* w) {
    const QString name = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
    return QString("%1: %2").arg(view, name);
}

// One-line labels narrower than their text (the elided ones included: no name of the
// default game may be shortened) and buttons narrower than their caption.
QStringList cutTexts(const QWidget& root, const QString& view) {
    QStringList out;
    for (const QLabel* l : root.findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull()) {
            continue;
        }
        const int room = l->contentsRect().width() - 2 * l->margin();
        const int need = widestLine(l->fontMetrics(), l->text());
        if (need > room) {
            out << QString("%1 \"%2\" needs %3, has %4")
                       .arg(where(view, l), l->text())
                       .arg(need)
                       .arg(room);
        }
    }
    for (const QAbstractButton* b : root.findChildren<QAbstractButton*>()) {
        const int need = captionWidth(*b);
        if (b->isVisible() && !b->text().isEmpty() && b->width() < need) {
            out << QString("%1 \"%2\" needs %3, has %4")
                       .arg(where(view, b), b->text())
                       .arg(need)
                       .arg(b->width());
        }
    }
    return out;
}

// Visible controls that reach out of their parent, and scroll areas holding more than they
// show with no scroll bar to reach it.
QStringList strayControls(const QWidget& root, const QString& view) {
    QStringList out;
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        const QWidget* parent = w->parentWidget();
        if (!w->isVisible() || w->isWindow() || !parent || w->objectName().startsWith("qt_") ||
            qobject_cast<const QAbstractScrollArea*>(parent->parentWidget())) {
            continue; // a scroll area's content is meant to be larger than its view
        }
        if (!parent->rect().contains(w->geometry())) {
            out << QString("%1 at (%2, %3) %4 x %5 is out of %6 x %7")
                       .arg(where(view, w))
                       .arg(w->x())
                       .arg(w->y())
                       .arg(w->width())
                       .arg(w->height())
                       .arg(parent->width())
                       .arg(parent->height());
        }
    }
    for (const QAbstractScrollArea* a : root.findChildren<QAbstractScrollArea*>()) {
        for (const QScrollBar* bar : {a->horizontalScrollBar(), a->verticalScrollBar()}) {
            if (a->isVisible() && bar->maximum() > 0 && !bar->isVisible()) {
                out << QString("%1 hides %2 px with no scroll bar")
                           .arg(where(view, a))
                           .arg(bar->maximum());
            }
        }
    }
    return out;
}

QStringList faults(const QWidget& root, const QString& view) {
    return cutTexts(root, view) + strayControls(root, view);
}

class DesktopFont : public ::testing::WithParamInterface<Desktop>,
                    private ApplicationFont,
                    private ApplicationLanguage,
                    public WindowTest {
protected:
    DesktopFont() : ApplicationFont(GetParam().points), ApplicationLanguage(GetParam().language) {}

    void settle() {
        QCoreApplication::processEvents();
        mainWindow().centralWidget()->layout()->activate();
        QCoreApplication::processEvents();
    }
    // Every page and sub-page in front once, with the window as it is shown.
    QStringList walk(const QString& when) {
        QStringList out;
        eachView([&](QWidget*, const QString& page) {
            settle();
            out << faults(mainWindow(), when + " " + page);
        });
        return out;
    }
};

TEST_P(DesktopFont, EveryPageShowsEveryTextWholeInItsPanel) {
    mainWindow().show();
    QStringList found = walk("start-up");
    click(objects::closeOptionsButton);
    click(objects::playerSearchButton);
    click(objects::coachSearchButton);
    click(objects::chemistSearchButton);
    found << walk("candidates");
    click(objects::startButton);
    uiTest::get<QTimer>(mainWindow(), objects::matchTimer)->stop(); // the ticks come from the test
    for (int tick = 0; tick < 6 && state().matchRunning; ++tick) {
        mainWindow().tick();
    }
    found << walk("match");
    EXPECT_TRUE(found.isEmpty()) << found.join("\n").toStdString();
}

TEST_P(DesktopFont, EveryDialogShowsEveryTextWholeInItsPanel) {
    mainWindow().show();
    QStringList found;
    everyDialog([&found](QDialog& d) {
        d.layout()->activate();
        QCoreApplication::processEvents();
        found << faults(d, d.objectName());
    });
    EXPECT_TRUE(found.isEmpty()) << found.join("\n").toStdString();
}

TEST_P(DesktopFont, TheWindowHoldsItsContentOrScrollsOnTheScreen) {
    mainWindow().show();
    settle();
    const QRect room = mainWindow().screen()->availableGeometry();
    EXPECT_LE(mainWindow().frameGeometry().width(), room.width());
    EXPECT_LE(mainWindow().frameGeometry().height(), room.height());
    // What the page in front needs, the window gives it, or a scroll bar reaches it.
    auto* scroller =
        get<QScrollArea>(*mainWindow().pages()->currentWidget(), objects::pageScroller);
    const QSize need = scroller->widget()->minimumSizeHint();
    const QSize shown = scroller->viewport()->size();
    if (need.width() > shown.width()) {
        EXPECT_TRUE(scroller->horizontalScrollBar()->isVisible())
            << need.width() << " px of content in " << shown.width();
    }
    if (need.height() > shown.height()) {
        EXPECT_TRUE(scroller->verticalScrollBar()->isVisible())
            << need.height() << " px of content in " << shown.height();
    }
    // Where the screen has room for the window it does not scroll.
    if (room.width() >= need.width() + 100 && room.height() >= need.height() + 100) {
        EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Points, DesktopFont,
                         ::testing::Values(Desktop{9, "en"}, Desktop{12, "en"}, Desktop{14, "en"},
                                           Desktop{0, "de"}, Desktop{12, "de"}),
                         [](const ::testing::TestParamInfo<Desktop>& desktop) {
                             const int points = desktop.param.points;
                             return (desktop.param.language == "de" ? "German" : "") +
                                    (points > 0 ? std::to_string(points) + "pt" : "");
                         });

} // namespace
