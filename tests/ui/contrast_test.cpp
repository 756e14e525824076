// Every text of the game stands out from what is drawn behind it, to WCAG 2 level AA, under
// a light, a dark and a high-contrast desktop scheme: each window is drawn at twice its size
// (so thin strokes keep their colour), and each visible text's colour is measured against
// the colour that most of the pixels behind it have.

#include "about.h"
#include "controls.h"
#include "gameover.h"
#include "look.h"
#include "objectnames.h"
#include "result.h"
#include "seasonend.h"
#include "support.h"
#include "trophyroom.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolTip>
#include <algorithm>
#include <unordered_map>

namespace {

// The desktop's scheme, as the desktop hands it to every program.
struct Scheme {
    const char* name;
    // A function rather than a finished palette, because the table below is built before main()
    // runs, when there is no QApplication to ask. The palette is made when DesktopScheme calls it.
    QPalette (*palette)();
};

// Qt's own palette, which the offscreen platform gives every program.
QPalette lightDesktop() {
    // Reads the palette in force at the moment of the call. DesktopScheme calls it before it sets
    // another one, so the light scheme leaves the application's palette as it was.
    return QApplication::palette();
}

// qt6ct's usual "darker" scheme: white text on dark grey.
QPalette darkDesktop() {
    // The two-colour constructor takes the button colour, then the window colour, and derives the
    // remaining roles. The calls below replace those that the scheme names itself; setColor()
    // without a group sets the active, inactive and disabled colours alike.
    QPalette p(QColor(66, 66, 69), QColor(74, 73, 71));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                      QPalette::BrightText, QPalette::ToolTipText, QPalette::HighlightedText}) {
        p.setColor(role, Qt::white);
    }
    p.setColor(QPalette::Base, QColor(60, 59, 55));
    p.setColor(QPalette::AlternateBase, QColor(69, 69, 69));
    p.setColor(QPalette::ToolTipBase, QColor(63, 63, 54));
    p.setColor(QPalette::Highlight, QColor(48, 140, 198));
    return p;
}

// White on black.
QPalette highContrastDesktop() {
    QPalette p(Qt::black, Qt::black);
    // HighlightedText is left out of this loop, unlike in the dark scheme: the highlight here is
    // cyan, so its text is set to black below.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                      QPalette::BrightText, QPalette::ToolTipText}) {
        p.setColor(role, Qt::white);
    }
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::ToolTipBase, Qt::black);
    p.setColor(QPalette::Highlight, Qt::cyan);
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Scheme. Without it a failing test would print the struct's raw bytes instead of its name.
void PrintTo(const Scheme& scheme, std::ostream* os) {
    *os << scheme.name;
}

// Each name ends up in a test's name through the generator at the end of the file, and GoogleTest
// accepts only letters, digits and underscores there; hence "highcontrast" without a hyphen or a
// space.
const Scheme schemes[] = {
    {"light", lightDesktop}, {"dark", darkDesktop}, {"highcontrast", highContrastDesktop}};

// WCAG's large text: 18 pt, or 14 pt bold.
double needed(const QFont& font) {
    // QFontInfo describes the font that is really drawn. QFont only holds the request, and its
    // point size is -1 when the size was given in pixels.
    const QFontInfo info(font);
    const bool bold = info.weight() >= QFont::Bold;
    // The ratio a text has to reach: 18 pt regular needs 3.0, 14 pt bold needs 3.0, and 14 pt
    // regular needs 4.5.
    return info.pointSizeF() >= 18 || (bold && info.pointSizeF() >= 14) ? 3.0 : 4.5;
}

// Keeps each offender on one line of the report. A text of 41 characters becomes its first 37 and
// three dots, 40 in all; one of 40 stays whole.
QString shortened(QString text) {
    text.replace('\n', ' ');
    return text.size() > 40 ? text.left(37) + "..." : text;
}

// One window drawn at twice its size, and the texts in it that read too faintly.
class Inspector {
public:
    // Takes the picture once, here, while offenders() reads the widgets' geometry later. The
    // window must therefore stay alive and keep its layout between the two.
    Inspector(QWidget& drawn, QString place) : window(drawn), where(std::move(place)) {
        QPixmap picture(window.size() * 2);
        // With a ratio of 2 the window still paints in its own coordinates, and each of its units
        // covers 2 by 2 pixels of the picture.
        picture.setDevicePixelRatio(2);
        picture.fill(Qt::magenta); // what no widget draws shows as itself
        window.render(&picture);
        // In this format every pixel is one 32-bit QRgb, which lets behind() read a scan line as
        // an array of them.
        image = picture.toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Every visible text of the window.
    QStringList offenders() {
        // A menu's entries are actions, not child widgets, so the walk over the children below
        // would miss them. The rectangle is trimmed a little to keep the entry's edge out of the
        // count.
        if (auto* menu = qobject_cast<QMenu*>(&window)) {
            for (QAction* a : menu->actions()) {
                check(menu, a->text(), menu->actionGeometry(a).adjusted(2, 1, -2, -1),
                      menu->palette().color(QPalette::Text), menu->font());
            }
        }
        // findChildren() does not return the window itself, which can carry text of its own: a
        // tooltip is a label and a window in one.
        inspect(&window);
        for (QWidget* w : window.findChildren<QWidget*>()) {
            // A child that is a window of its own, such as a dialog or a menu, is not painted into
            // this picture and is left out. The other two tests drop widgets hidden inside the
            // window, such as those on a page not in front, and those whose window is hidden.
            if (!w->isWindow() && w->isVisibleTo(&window) && !w->window()->isHidden()) {
                inspect(w);
            }
        }
        return found;
    }

private:
    // The colour most pixels of `area` (in the window's coordinates) have. Colours a step
    // of 8 apart count as one, so a gently shaded button face is one background.
    QColor behind(const QRect& area) const {
        // From window units to picture pixels: an area at (10, 5) of 30 by 8 becomes (20, 10) of
        // 60 by 16. The intersection keeps the loops inside the image. QRect's bottom() and
        // right() are the last row and column within it, hence the <= in both loops.
        const QRect r = QRect(area.topLeft() * 2, area.size() * 2) & image.rect();
        std::unordered_map<QRgb, std::pair<int, QRgb>> count;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = r.left(); x <= r.right(); ++x) {
                // The mask drops the alpha and the lowest three bits of each channel, so 0xefefef
                // and 0xe8e8e8 both land in bucket 0xe8e8e8.
                auto& c = count[line[x] & 0xf8f8f8];
                // The first pixel of a bucket lends it its exact colour, so the contrast is worked
                // out with a colour that is in the picture and not with the masked one.
                if (c.first++ == 0) {
                    c.second = line[x];
                }
            }
        }
        std::pair<int, QRgb> most{0, 0};
        for (const auto& [bucket, c] : count) {
            // Pairs compare by count first and by colour second. Two equally common colours thus
            // give the same winner on every run, whatever order the hash map yields them in.
            most = std::max(most, c);
        }
        return QColor::fromRgb(most.second);
    }

    // `text`, drawn in `ink` inside `area` of `w`.
    void check(QWidget* w, const QString& text, QRect area, const QColor& ink, const QFont& font) {
        // Text that is scrolled away or cut off has no visible part, and its area comes out empty
        // here. visibleRegion() is also empty for a widget that is not shown, so a window has to
        // be on show to be measured.
        area &= w->visibleRegion().boundingRect();
        if (text.trimmed().isEmpty() || area.isEmpty()) {
            return;
        }
        // Taking the commonest colour as the background relies on the letters covering fewer
        // pixels than the space around them. The area is given in `w`'s coordinates and has to be
        // moved into the window's, which the picture uses.
        const QColor paper = behind(QRect(w->mapTo(&window, area.topLeft()), area.size()));
        const double ratio = ui::contrast(ink, paper);
        if (ratio < needed(font)) {
            const QString name = w->objectName().isEmpty() ? QString() : w->objectName() + " ";
            // An entry reads like: Team/Options: someName "Some text" #808080 on #ffffff, 3.95:1.
            // A widget without an object name leaves out both the name and the space after it.
            found << QString("%1: %2\"%3\" %4 on %5, %6:1")
                         .arg(where, name, shortened(text), ink.name(), paper.name())
                         .arg(ratio, 0, 'f', 2);
        }
    }

    // Picks the text, area and colour role by the widget's class, and the order of the tests
    // matters. QPushButton is also a QAbstractButton, and QHeaderView is also a QAbstractItemView,
    // so the special class must come before the general one. A widget of no listed class adds
    // nothing.
    void inspect(QWidget* w) {
        // A widget's palette comes with its current colour group selected, so color(role) yields
        // the disabled colour for a greyed-out widget and the active one for a widget in use.
        const QPalette& pal = w->palette();
        if (auto* l = qobject_cast<QLabel*>(w)) {
            check(l, l->text(), l->contentsRect(), pal.color(l->foregroundRole()), l->font());
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            check(b, b->text(), b->rect().adjusted(3, 3, -3, -3), pal.color(QPalette::ButtonText),
                  b->font());
        } else if (auto* r = qobject_cast<QAbstractButton*>(w)) {
            check(r, r->text(), r->rect(), pal.color(r->foregroundRole()), r->font());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            QStyleOptionGroupBox option;
            option.initFrom(g);
            // The style decides a group title's colour, so it is asked for it; the hint comes back
            // as a number that QColor takes as RGB. The option must be filled from the group
            // first, since a style may look at its palette and state.
            const QColor ink =
                g->style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, &option, g);
            // Only the top strip, one line of text high, is measured, so the group's contents do
            // not count as the title's background.
            check(g, g->title(), QRect(0, 0, g->width(), g->fontMetrics().height()), ink,
                  g->font());
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i) {
                // tabTextColor() is invalid for a tab that was given no colour of its own; such a
                // tab uses the palette's.
                const QColor own = t->tabTextColor(i);
                check(t, "tab " + t->tabText(i), t->tabRect(i).adjusted(4, 4, -4, -2),
                      own.isValid() ? own : pal.color(QPalette::WindowText), t->font());
            }
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            check(e, e->text(), e->rect().adjusted(3, 3, -3, -3), pal.color(QPalette::Text),
                  e->font());
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            check(c, c->currentText(), c->rect().adjusted(3, 3, -3, -3),
                  pal.color(QPalette::ButtonText), c->font());
        } else if (auto* m = qobject_cast<QMenuBar*>(w)) {
            for (QAction* a : m->actions()) {
                // Both roles have to read on the bar, whichever of them the style draws the
                // entries with.
                for (auto role : {QPalette::WindowText, QPalette::ButtonText}) {
                    check(m, a->text(), m->actionGeometry(a), pal.color(role), m->font());
                }
            }
        } else if (auto* h = qobject_cast<QHeaderView*>(w)) {
            inspectHeader(h);
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            inspectItems(v);
        } else if (auto* d = qobject_cast<QTextEdit*>(w)) {
            inspectDocument(d);
        }
    }

    void inspectHeader(QHeaderView* h) {
        if (!h->model() || h->orientation() != Qt::Horizontal) {
            return;
        }
        for (int i = 0; i < h->count(); ++i) {
            // The viewport position allows for scrolling: a column scrolled off to the left gets a
            // negative x, and check() clips it to what is visible.
            const QRect r(h->sectionViewportPosition(i), 0, h->sectionSize(i), h->height());
            check(h, h->model()->headerData(i, Qt::Horizontal).toString(), r.adjusted(2, 2, -2, -2),
                  h->palette().color(QPalette::ButtonText), h->font());
        }
    }

    void inspectItems(QAbstractItemView* v) {
        const QAbstractItemModel* model = v->model();
        if (!model) {
            return;
        }
        // Goes over every top-level row, shown or not. Rows outside the view are dropped by
        // check(), which finds no visible area for them.
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int col = 0; col < model->columnCount(); ++col) {
                const QModelIndex i = model->index(row, col);
                // A chosen row, or the row under the pointer in a drop-down, is drawn in
                // the selection's colours.
                const bool picked =
                    (v->selectionModel() && v->selectionModel()->isSelected(i)) ||
                    (v->window()->windowType() == Qt::Popup && i.row() == v->currentIndex().row());
                // An item without a foreground gives an empty variant, which turns into a default
                // brush of style NoBrush; the view's palette then supplies the colour.
                const auto own = i.data(Qt::ForegroundRole).value<QBrush>();
                QColor ink =
                    own.style() == Qt::NoBrush ? v->palette().color(QPalette::Text) : own.color();
                // Comes after the item's own colour on purpose, so that the selection's text
                // colour wins over it.
                if (picked) {
                    ink = v->palette().color(QPalette::HighlightedText);
                }
                // visualRect() is in the viewport's coordinates, so the viewport is passed, not
                // the view, whose frame and headers would shift the area.
                check(v->viewport(), i.data().toString(), v->visualRect(i), ink, v->font());
            }
        }
    }

    // Each run of text in its own colour, against the field behind the text.
    void inspectDocument(QTextEdit* d) {
        // A block is a paragraph and each of its fragments has a single character format, so a
        // line with one coloured word is checked in several parts. An empty paragraph has no
        // fragments.
        for (QTextBlock b = d->document()->begin(); b.isValid(); b = b.next()) {
            for (auto f = b.begin(); !f.atEnd(); ++f) {
                const QTextCharFormat format = f.fragment().charFormat();
                const QColor ink = format.foreground().style() == Qt::NoBrush
                                       ? d->palette().color(QPalette::Text)
                                       : format.foreground().color();
                // Only the weight comes from the run; the size stays the widget's. At 14 pt, a
                // bold run needs 3.0 and a plain one beside it 4.5.
                QFont font = d->font();
                font.setBold(format.fontWeight() >= QFont::Bold);
                check(d->viewport(), f.fragment().text(), d->viewport()->rect(), ink, font);
            }
        }
    }

    QWidget& window;
    QString where;
    QImage image;
    // offenders() adds to this list and does not clear it, so an Inspector is meant for one call.
    QStringList found;
};

// The pairs of a palette that menus and tooltips draw their texts with.
QStringList paletteOffenders(const QString& where, const QPalette& pal) {
    using P = QPalette;
    const std::pair<P::ColorRole, P::ColorRole> pairs[] = {{P::WindowText, P::Window},
                                                           {P::ButtonText, P::Window},
                                                           {P::Text, P::Window},
                                                           {P::Text, P::Base},
                                                           {P::ButtonText, P::Button},
                                                           {P::HighlightedText, P::Highlight},
                                                           {P::ToolTipText, P::ToolTipBase}};
    QStringList found;
    for (const auto& [text, back] : pairs) {
        const double ratio = ui::contrast(pal.color(text), pal.color(back));
        // A palette knows nothing of the font its colours will be used with, so the stricter limit
        // for small text holds for every pair.
        if (ratio < 4.5) {
            found << QString("%1: %2 on %3, %4:1")
                         .arg(where, pal.color(text).name(), pal.color(back).name())
                         .arg(ratio, 0, 'f', 2);
        }
    }
    return found;
}

// Sets the desktop's scheme before the windows are made, as a desktop would, and puts the
// one before back afterwards.
class DesktopScheme {
protected:
    // `before` is set in the initialiser list, ahead of the body, and so holds the palette from
    // before the change.
    explicit DesktopScheme(const Scheme& scheme) : before(QApplication::palette()) {
        ui::chooseLook(ui::LookChoice::desktop);
        QApplication::setPalette(scheme.palette());
    }
    ~DesktopScheme() {
        QApplication::setPalette(before);
        // The choice of look outlives a single test, so it is put back along with the palette for
        // the next one.
        ui::chooseLook(ui::LookChoice::desktop);
    }

private:
    QPalette before;
};

// The order of the bases matters: DesktopScheme is constructed before WindowTest and destroyed
// after it, so the scheme is in force for as long as the WindowTest part exists.
class Contrast : public DesktopScheme,
                 public uiTest::WindowTest,
                 public ::testing::WithParamInterface<Scheme> {
protected:
    // GetParam() is static and GoogleTest sets the parameter before it creates the fixture, so it
    // can be used here although the WithParamInterface base is constructed last.
    Contrast() : DesktopScheme(GetParam()) {}

    QStringList inspect(QWidget& window, const QString& where) {
        // Lets pending layout and palette changes arrive first; otherwise the picture could show
        // an older state than the one the widgets report.
        QCoreApplication::processEvents();
        return Inspector(window, where).offenders();
    }
    // A message box the game opens, measured as it shows.
    QStringList inspectBoxes(const std::function<void()>& act) {
        QStringList found;
        // Measures the box from inside its own Show event, while act() is still running. The
        // watcher goes away at the end of this function and takes its event filter with it.
        BoxWatcher watcher([&](QWidget& box) { found << inspect(box, "message box"); });
        act();
        // Without a box there would be nothing to measure, and the empty list would pass for a
        // good result.
        EXPECT_FALSE(watcher.seen.isEmpty()) << "no message box showed";
        return found;
    }

private:
    class BoxWatcher : public QObject {
    public:
        explicit BoxWatcher(std::function<void(QWidget&)> onShow) : see(std::move(onShow)) {
            // Installed on the application, the filter sees the events of every widget, so a box
            // can be caught without knowing beforehand which object it will be.
            qApp->installEventFilter(this);
        }
        ~BoxWatcher() override { qApp->removeEventFilter(this); }
        QStringList seen;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* box = qobject_cast<QMessageBox*>(watched);
            if (box && event->type() == QEvent::Show) {
                seen << box->text();
                see(*box);
            }
            // False passes the event on, so the box still shows as it would without the watcher.
            return false;
        }

    private:
        std::function<void(QWidget&)> see;
    };
};

TEST_P(Contrast, EveryPageAndSubPageReads) {
    // The options are measured before the next line closes them.
    QStringList found = inspect(mainWindow(), "Team/Options");
    click(objects::closeOptionsButton);
    // What a search, an application and a search for a chemist bring up on their pages.
    for (const char* button : {objects::playerSearchButton, objects::coachSearchButton,
                               objects::chemistSearchButton, objects::applyButton[1]}) {
        click(button);
    }
    eachView([&](QWidget*, const QString& where) { found << inspect(mainWindow(), where); });
    // The match board while a match runs: scores, clock, players' states and the log.
    mainWindow().showPage(mainWindow().pages()->widget(8));
    click(objects::startButton);
    // With the timer stopped, the match advances only through the tick() calls below, at most 12
    // of them, and does not move on while inspect() processes events.
    uiTest::get<QTimer>(mainWindow(), objects::matchTimer)->stop();
    for (int i = 0; i < 12 && state().matchRunning; ++i) {
        mainWindow().tick();
    }
    found << inspect(mainWindow(), "Next game/during a match");
    click(objects::pauseButton);
    found << inspect(mainWindow(), "Next game/paused");
    click(objects::pauseButton);
    // Stopped again after the second click on the pause button, so that a timer set going by it
    // does not tick on its own.
    uiTest::get<QTimer>(mainWindow(), objects::matchTimer)->stop();
    uiTest::answers().dialog(objects::resultDialog);
    playToEnd();
    // After the first match the difficulty and the season's length are greyed out.
    mainWindow().showPage(mainWindow().pages()->widget(0));
    trigger(objects::optionsAction);
    // Makes sure the field really is greyed out; otherwise the check below would pass without
    // having measured the disabled colours.
    ASSERT_FALSE(uiTest::get<QWidget>(mainWindow(), objects::seasonLengthField)->isEnabled());
    found << inspect(mainWindow(), "Team/Options after the first match");
    // Offenders are gathered across all pages and reported together, so one run shows every text
    // that needs a change.
    EXPECT_TRUE(found.isEmpty()) << found.size() << " texts below AA:\n"
                                 << found.join('\n').toStdString();
}

TEST_P(Contrast, EveryDialogAndWindowReads) {
    QStringList found;
    const auto look = [&](QDialog& d) { found << inspect(d, d.objectName()); };
    uiTest::answers().dialog(objects::seasonHistory, [&](QDialog& d) {
        look(d);
        // The list of seasons drops down in a window of its own.
        auto* seasons = uiTest::get<QComboBox>(d, objects::seasonChoice);
        // Inside a lambda a failed ASSERT returns from the lambda only, not from the test, and it
        // needs a lambda that returns nothing.
        ASSERT_NE(seasons, nullptr);
        seasons->showPopup();
        // The drop-down is a separate window, which the inspection of the dialog leaves out. Its
        // window type is Popup, so inspectItems() measures the current row in the selection's
        // colours.
        found << inspect(*seasons->view()->window(), "the list of seasons");
        seasons->hidePopup();
    });
    trigger(objects::seasonHistoryAction);
    uiTest::answers().dialog(objects::guideDialog, look);
    trigger(objects::guideAction);
    // The box is answered with No, so asking for a new game brings it up without agreeing to one.
    uiTest::answers().box("Are you sure?", QMessageBox::No);
    found << inspectBoxes([&] { trigger(objects::newGameAction); });
    everyDialog(look);
    EXPECT_TRUE(found.isEmpty()) << found.size() << " texts below AA:\n"
                                 << found.join('\n').toStdString();
}

TEST_P(Contrast, MenusAndTooltipsRead) {
    QStringList found;
    auto* close = uiTest::get<QWidget>(mainWindow(), objects::closeOptionsButton);
    QToolTip::showText(close->mapToGlobal(QPoint(4, 4)), close->toolTip(), close);
    QWidget* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // QTipLabel is a private class of Qt with no public header to cast to, so it is recognised
        // by its class name.
        if (w->inherits("QTipLabel") && w->isVisible()) {
            tip = w;
        }
    }
    ASSERT_NE(tip, nullptr) << "no tooltip showed";
    found << paletteOffenders("tooltip", tip->palette()) << inspect(*tip, "tooltip");
    QToolTip::hideText();
    // The window's menus and the context menu of an edit field, each as it pops up.
    auto* field = uiTest::get<QLineEdit>(mainWindow(), objects::teamNameField);
    // The caller owns this menu, yet its parent is the field. It is made before the search below
    // so that findChildren() returns it too, and the pointer deletes it before the fixture takes
    // the window down.
    std::unique_ptr<QMenu> fieldMenu(field->createStandardContextMenu());
    auto menus = mainWindow().findChildren<QMenu*>();
    EXPECT_GT(menus.size(), 1);
    for (QMenu* menu : menus) {
        // popup() returns at once, whereas exec() would wait for a choice and hold up the test.
        menu->popup(mainWindow().mapToGlobal(QPoint(40, 40)));
        QCoreApplication::processEvents();
        const QString where = "menu " + menu->objectName() + " " + menu->title();
        found << paletteOffenders(where, menu->palette()) << inspect(*menu, where);
        menu->hide();
    }
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

// The look each desktop scheme brings.
TEST(LookForDesktop, FollowsTheDesktopsScheme) {
    const struct {
        const char* scheme;
        QColor window, text;
        const ui::Look* look;
    } cases[] = {
        {"Qt's own light grey", QColor(239, 239, 239), Qt::black, &ui::lightLook},
        {"a light scheme with soft black", QColor(239, 240, 241), QColor(35, 38, 41),
         &ui::lightLook},
        {"qt6ct's darker", QColor(74, 73, 71), Qt::white, &ui::darkLook},
        {"a dark scheme with soft white", QColor(49, 54, 59), QColor(252, 252, 252), &ui::darkLook},
        {"white on black", Qt::black, Qt::white, &ui::highContrastLook},
        {"black on white", Qt::white, Qt::black, &ui::highContrastLook},
    };
    for (const auto& c : cases) {
        QPalette desktop;
        desktop.setColor(QPalette::Window, c.window);
        desktop.setColor(QPalette::WindowText, c.text);
        // Compares addresses: the function has to return one of the shared look objects itself,
        // not an equal copy.
        EXPECT_EQ(&ui::lookForDesktop(desktop), c.look) << c.scheme;
    }
}

// The player's choice in the options, on a light desktop.
class ChosenLook : public uiTest::WindowTest {
protected:
    // Runs before the base class is torn down, and puts back the choice, which would otherwise
    // carry over into the next test.
    ~ChosenLook() override { ui::chooseLook(ui::LookChoice::desktop); }
};

TEST_F(ChosenLook, PaintsEveryWindowAtOnceAndEveryTextReads) {
    auto* group = uiTest::get<QGroupBox>(mainWindow(), objects::lookGroup);
    ASSERT_NE(group, nullptr);
    const auto items = ui::radioItems(group);
    ASSERT_EQ(items.size(), 4);
    EXPECT_TRUE(items[0]->isChecked()) << "a new run starts as the desktop";
    // Gathered once, before the first click, so the loop checks that windows already open change
    // their colours, not just those made afterwards.
    const QList<QWidget*> every = gameWindows();
    const struct {
        QString item;
        const ui::Look* look;
    } cases[] = {{"Dark", &ui::darkLook},
                 {"High contrast", &ui::highContrastLook},
                 {"Light", &ui::lightLook},
                 {"As the desktop", &ui::lightLook}};
    // The desktop choice is checked at the start, so the first click on "Dark" is a real change.
    // The last case returns to that choice and expects the light look, because the desktop here is
    // light.
    for (const auto& c : cases) {
        const auto chosen = std::find_if(items.begin(), items.end(),
                                         [&](QRadioButton* r) { return r->text() == c.item; });
        ASSERT_NE(chosen, items.end()) << c.item.toStdString();
        (*chosen)->click();
        for (QWidget* w : every) {
            const QPalette& pal = w->palette();
            EXPECT_EQ(pal.color(QPalette::Window), c.look->background)
                << w->objectName().toStdString();
            EXPECT_EQ(pal.color(QPalette::WindowText), c.look->text)
                << w->objectName().toStdString();
            EXPECT_EQ(pal.color(QPalette::Base), c.look->field) << w->objectName().toStdString();
        }
        // Tooltips have a palette of their own, apart from the windows', so it is checked
        // separately.
        EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), c.look->toolTipFill);
        // A name tagged with its role takes the new look's colour for it.
        auto* leader = uiTest::get<QLabel>(mainWindow(), objects::tableName[1]);
        ASSERT_NE(leader, nullptr);
        EXPECT_EQ(leader->palette().color(QPalette::WindowText), c.look->linkBlue);
        QCoreApplication::processEvents();
        const QStringList found = Inspector(mainWindow(), c.item + ": Team/Options").offenders();
        EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
    }
}

TEST_F(ChosenLook, AsTheDesktopFollowsASchemeChangedDuringPlay) {
    const QPalette before = QApplication::palette();
    QApplication::setPalette(darkDesktop());
    const QColor dark = mainWindow().palette().color(QPalette::Window);
    // The dark colour was copied above, so the palette can be restored before anything is checked.
    // The last check then also shows that the window follows the desktop back to light.
    QApplication::setPalette(before);
    EXPECT_EQ(dark, ui::darkLook.background);
    EXPECT_EQ(mainWindow().palette().color(QPalette::Window), ui::lightLook.background);
}

// Runs each of the three Contrast tests under each of the three schemes, nine in all, with names
// such as DesktopSchemes/Contrast.MenusAndTooltipsRead/dark.
INSTANTIATE_TEST_SUITE_P(DesktopSchemes, Contrast, ::testing::ValuesIn(schemes),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
