/*
 * Builds the labels, buttons, cards, layouts and message boxes that windows are put together from,
 * and gives the labels their voice in a screen reader. The maker functions create a widget under
 * the given parent and hand it back; the more special ones call the plainer ones and then adjust
 * the result. What a reader hears is settled by the label's class, its accessible name and its
 * unit property, which the factory and its accessible classes read when asked. Labels that shorten
 * their text share one size hint and one drawing routine. The factory has to be installed before a
 * reader asks about a label, because Qt keeps the accessible object it made first.
 */
#include "widgets.h"

#include <QDialog>

#include "state.h"
#include "style.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QVBoxLayout>

namespace ui {

namespace {

// A name on one line: line breaks and tabs the player typed show as blanks.
QString oneline(QString text) {
    // The text came by value, so the label's own text is untouched. Each character is swapped for
    // one blank and the length stays the same: "A\r\nB" becomes "A", two blanks, "B".
    for (QChar& c : text) {
        if (c == '\n' || c == '\r' || c == '\t' || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            c = ' ';
        }
    }
    return text;
}

// A shortening label asks for one line and no more than its least width, whatever its text.
QSize onelinehint(const QLabel& l) {
    // The width comes from the minimum width alone, so a long name cannot widen its column; with
    // no minimum set it is 1. The height is one line plus the margins: a font 16 high with
    // contents margins of 1 above and below, and no label margin or frame, asks for 18.
    const QMargins m = l.contentsMargins();
    const int extra = 2 * l.margin() + 2 * l.frameWidth();
    return {std::max(l.minimumWidth(), 1), l.fontMetrics().height() + m.top() + m.bottom() + extra};
}

// The label's text, shortened to its width, drawn as plain text in the label's colours.
void drawelided(QLabel& l, QPainter& p) {
    const QRect r = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    // Breaks become blanks before the text is measured, so that the width tested is that of the
    // line drawn. Only the drawn copy is cut: text() keeps the whole name for the readers.
    const QString shown = l.fontMetrics().elidedText(oneline(l.text()), Qt::ElideRight, r.width());
    // Left and right swap here in a right-to-left layout, since drawItemText takes the alignment
    // as it is given.
    const auto align = QStyle::visualAlignment(l.layoutDirection(), l.alignment());
    l.style()->drawItemText(&p, r, static_cast<int>(align), l.palette(), l.isEnabled(), shown,
                            l.foregroundRole());
}

// Marks a label that shortens its text. As a dynamic property it can be read through a plain
// QLabel pointer, which is how elides() asks.
constexpr const char* elideproperty = "vornhelmelides";
// What a value label's amount is counted in ("$"), heard in front of the amount.
constexpr const char* unitproperty = "vornhelmunit";

// A "$" or a "vs" between two values: shown, but not read out on its own.
class JoinerLabel : public QLabel {
public:
    using QLabel::QLabel;
};

class JoinerAccessible : public QAccessibleWidget {
public:
    explicit JoinerAccessible(QLabel* l) : QAccessibleWidget(l, QAccessible::StaticText) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // The rest of the state is the widget's real one; only this flag makes a reader pass over
        // a mark that is on screen.
        s.invisible = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        // The mark still has its text as its name, so passing over it rests on the state alone.
        return t == QAccessible::Name ? static_cast<const QLabel*>(object())->text()
                                      : QAccessibleWidget::text(t);
    }
};

// A card: rounded, filled lighter than the page (or white), with a thin darker edge.
class Card : public QFrame {
public:
    Card(QWidget* parent, bool onwhite) : QFrame(parent), white(onwhite) {
        // The card draws its own edge; the layouts place it by its own rectangle, not by
        // the wider one a style may claim for a framed panel.
        setFrameShape(QFrame::NoFrame);
        // Keeps a layout's contents off the one-pixel edge that paintEvent draws.
        setContentsMargins(1, 1, 1, 1);
        setAttribute(Qt::WA_LayoutUsesWidgetRect);
        // Automatic filling would paint the full rectangle and square off the rounded corners, so
        // the white goes into the palette and paintEvent does the filling.
        if (white) {
            // The white panels also paint white for those who read the palette.
            setAutoFillBackground(false);
            QPalette pal = palette();
            pal.setColor(QPalette::Window, Qt::white);
            setPalette(pal);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A pen one pixel wide is centred on its path, so the path runs through pixel centres: a
        // card 100 wide goes from 0.5 to 99.5 and its edge covers exactly the first and last
        // columns. On whole coordinates the edge would blur over two columns and be half cut off.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QColor fill = white ? QColor(Qt::white) : palette().color(QPalette::Window);
        // A card left with the page's colour is lightened; one given another colour through its
        // palette keeps it, and the board's colour also picks its own edge below.
        if (!white && fill == style::background) {
            fill = style::panelfill; // a card on the page, lighter than the page
        }
        p.setPen(QPen(fill == style::board ? style::boardedge : style::paneledge, 1));
        p.setBrush(fill);
        p.drawRoundedRect(r, 4, 4);
    }

private:
    bool white;
};

// How a screen reader hears a value label ("Cash: 2000") and a clickable name (a link
// reading the name, which the reader can press).
class LabelAccessible : public QAccessibleWidget {
public:
    LabelAccessible(QLabel* l, bool islink)
        : QAccessibleWidget(l, islink ? QAccessible::Link : QAccessible::StaticText), link(islink) {
        if (link) {
            // Lets Qt report the objects connected to clicked() as controlled by this link.
            addControllingSignal(QStringLiteral("clicked()"));
        }
    }
    QString text(QAccessible::Text t) const override {
        const auto* l = static_cast<const QLabel*>(object());
        if (t == QAccessible::Name) {
            const QString name = l->accessibleName();
            // The colon form needs both halves. A value not yet written is heard as its name
            // alone, and a label without a name as its text.
            if (l->text().isEmpty() || name.isEmpty()) {
                return name.isEmpty() ? l->text() : name;
            }
            // With the name "Cash", the unit "$" and the text "2000" this reads "Cash: $2000"; a
            // label without the unit property adds an empty string and reads "Cash: 2000".
            return name + ": " + l->property(unitproperty).toString() + l->text();
        }
        if (t == QAccessible::Value) {
            return l->text();
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return link ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (link && action == pressAction()) {
            // A press from the reader takes the same signal as the mouse and the keyboard. The
            // cast holds because labelaccessible passes true for ClickLabel only; another class
            // made a link would need its own branch.
            emit static_cast<ClickLabel*>(object())->clicked();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    bool link;
};

// Judges the object and ignores the class name Qt asks with. A null answer lets Qt go on to its
// other factories, so ordinary widgets keep their usual accessible object; one that is returned
// belongs to Qt.
QAccessibleInterface* labelaccessible(const QString&, QObject* o) {
    if (auto* c = qobject_cast<ClickLabel*>(o)) {
        return new LabelAccessible(c, true);
    }
    // By class, not by a property: the reader may ask while the label is still being built.
    if (auto* v = qobject_cast<ValueLabel*>(o)) {
        return new LabelAccessible(v, false);
    }
    if (auto* e = qobject_cast<ElideLabel*>(o)) {
        return new LabelAccessible(e, false);
    }
    // JoinerLabel has no Q_OBJECT, so qobject_cast cannot tell it from a QLabel; this needs the
    // C++ type.
    if (auto* j = dynamic_cast<JoinerLabel*>(o)) {
        return new JoinerAccessible(j);
    }
    return nullptr;
}

} // namespace

QPushButton* markerswapbutton(QWidget* parent, const QString& name, int a) {
    // The next position, wrapping round: for the last one the remainder is 0, so b is 1 and the
    // last position pairs with the first. This expects a from 1 to game::positions.
    const int b = a % game::positions + 1;
    auto* swap = button(parent, name, QString("%1-%2").arg(a).arg(b));
    // Replaces the name button() set, since "1-2" says little when heard.
    swap->setAccessibleName(QString("Swap the markers of positions %1 and %2").arg(a).arg(b));
    swap->setToolTip(
        QString("Players %1 and %2 hand each other their markers. Nobody changes position.")
            .arg(a)
            .arg(b));
    swap->setMinimumWidth(48);
    return swap;
}

void settext(QLabel* label, const QString& text) {
    // Callers may write the same text at every refresh: an unchanged one causes no repaint and no
    // report to the reader.
    if (label->text() == text) {
        return;
    }
    label->setText(text);
    // A label's name is what a reader speaks (its text, or "<spoken>: <text>" for a value).
    QAccessibleEvent changed(label, QAccessible::NameChanged);
    // Sent after setText, because a reader may ask for the name as soon as it is told and must get
    // the new one.
    QAccessible::updateAccessibility(&changed);
}

void installaccessibility() {
    // The initialiser of a local static runs on the first call only, so repeated calls do no harm.
    static const bool installed = [] {
        QAccessible::installFactory(labelaccessible);
        return true;
    }();
    (void)installed;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel* valuelabel(QWidget* parent, const QString& name, const QString& spoken) {
    // A class of its own, so that the readers ask our factory before the one for QLabel.
    auto* l = new ValueLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    // The spoken name stays fixed while the text changes through settext(); LabelAccessible joins
    // the two when asked.
    l->setAccessibleName(spoken);
    return l;
}

QLabel* numberlabel(QWidget* parent, const QString& name, const QString& spoken) {
    auto* l = valuelabel(parent, name, spoken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* caption(QWidget* parent, const QString& text) {
    return label(parent, QString(), text);
}

QLabel* heading(QWidget* parent, const QString& text) {
    auto* l = caption(parent, text);
    setfont(l, 1.0, true);
    return l;
}

QLabel* title(QWidget* parent, const QString& text) {
    auto* l = caption(parent, text);
    setfont(l, 1.15, true);
    setcolour(l, style::titlecolour);
    return l;
}

QLabel* righthead(QWidget* parent, const QString& text) {
    auto* l = heading(parent, text);
    l->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    return l;
}

QLabel* note(QWidget* parent, const QString& text) {
    auto* l = caption(parent, text);
    setcolour(l, style::quiet);
    return l;
}

QLabel* joiner(QWidget* parent, const QString& text, bool quiet) {
    auto* l = new JoinerLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    if (quiet) {
        setcolour(l, style::quiet);
    }
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // A copy of the text as it is now: a caller that later changes the text must change this name
    // too.
    b->setAccessibleName(text);
    // Outside a dialog a push button ignores Return unless it is told otherwise.
    b->setAutoDefault(true);
    return b;
}

QFrame* panel(QWidget* parent, const QString& name, bool white) {
    auto* f = new Card(parent, white);
    f->setObjectName(name);
    return f;
}

QVBoxLayout* pagecolumn(QWidget* page) {
    // Constructing the layout on the page installs it and gives the page ownership, so the page
    // must not have a layout already. The same goes for the panel layouts below.
    auto* lay = new QVBoxLayout(page);
    const int m = style::pagemargin;
    lay->setContentsMargins(m, m, m, m);
    lay->setSpacing(style::gap);
    return lay;
}

QVBoxLayout* panelcolumn(QFrame* p, int spacing) {
    auto* l = new QVBoxLayout(p);
    l->setContentsMargins(style::panelmarginx, style::panelmarginy, style::panelmarginx,
                          style::panelmarginy + 2);
    l->setSpacing(spacing);
    return l;
}

QGridLayout* panelgrid(QFrame* p, int hspacing, int vspacing) {
    auto* g = new QGridLayout(p);
    // The same margins as in panelcolumn, so that cards of either kind line up side by side;
    // change both together.
    g->setContentsMargins(style::panelmarginx, style::panelmarginy, style::panelmarginx,
                          style::panelmarginy + 2);
    g->setHorizontalSpacing(hspacing);
    g->setVerticalSpacing(vspacing);
    return g;
}

QGroupBox* radiogroup(QWidget* parent, const QString& name, const QString& title,
                      const QStringList& items) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(name);
    auto* lay = new QVBoxLayout(g);
    lay->setContentsMargins(8, 6, 8, 6);
    lay->setSpacing(4);
    for (const auto& item : items) {
        auto* r = new QRadioButton(item, g);
        // Each button carries the group's title, so it makes sense when heard alone: "Sound: Off"
        // rather than "Off".
        r->setAccessibleName(title.isEmpty() ? item : title + ": " + item);
        lay->addWidget(r);
    }
    return g;
}

QList<QRadioButton*> radioitems(const QGroupBox* group) {
    // Direct children come in the order they were created, which is the order of the items given
    // to radiogroup(). That order is what gives an item number its meaning in checkeditem() and
    // checkitem().
    return group->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
}

int checkeditem(const QGroupBox* group) {
    const auto radios = radioitems(group);
    for (int i = 0; i < radios.size(); ++i) {
        if (radios[i]->isChecked()) {
            return i;
        }
    }
    // No button is checked until someone checks one; radiogroup() itself checks none.
    return -1;
}

void checkitem(QGroupBox* group, int item) {
    const auto radios = radioitems(group);
    // A number outside the list, including the -1 from checkeditem(), leaves the choice as it was.
    // Checking one button unchecks its neighbours, since radio buttons under one parent exclude
    // each other.
    if (item >= 0 && item < radios.size()) {
        radios[item]->setChecked(true);
    }
}

void keepplace(QWidget* w) {
    // Works on a copy of the policy, so the widget's stretching rules survive and only its
    // behaviour while hidden changes.
    QSizePolicy sp = w->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    w->setSizePolicy(sp);
}

void roomy(QPushButton* b) {
    // Measured once from the present text and font, so call it after both are set: a hint of 60
    // gives a minimum of 84.
    b->setMinimumWidth(b->sizeHint().width() + 24);
}

QHBoxLayout* dollars(QWidget* parent, QLabel* amount, Qt::Alignment side) {
    // The row has no parent yet; the caller must add it to a layout, which takes it over.
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    // The stretch goes on the side away from the alignment and pushes sign and amount together to
    // the other edge. An alignment without AlignRight, centred included, ends up at the left.
    if (side & Qt::AlignRight) {
        row->addStretch(1);
    }
    row->addWidget(joiner(parent, "$"));
    // The sign's own label is passed over by readers, so the unit is put on the amount, where
    // LabelAccessible speaks it before the number.
    amount->setProperty(unitproperty, "$");
    row->addWidget(amount);
    if (!(side & Qt::AlignRight)) {
        row->addStretch(1);
    }
    return row;
}

void setfont(QWidget* w, qreal scale, bool bold, bool italic) {
    QFont f = w->font();
    // The scale multiplies the present size, so a second call adds up: 10 points at 1.15 give
    // 11.5, and again about 13.2. A font sized in pixels reports -1 points and can only be used
    // with a scale of 1.0.
    if (scale != 1.0) {
        f.setPointSizeF(f.pointSizeF() * scale);
    }
    f.setBold(bold);
    f.setItalic(italic);
    w->setFont(f);
}

void setcolour(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    // Sets the colour for the active, inactive and disabled states alike, so a disabled label does
    // not turn grey.
    pal.setColor(QPalette::WindowText, colour);
    w->setPalette(pal);
}

bool elides(const QLabel* l) {
    // A label that never had the property gives an invalid value, which reads as false.
    return l->property(elideproperty).toBool();
}

ElideLabel::ElideLabel(QWidget* parent, const QString& name, int minwidth) : QLabel(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setMinimumWidth(minwidth);
    // The layout may stretch or squeeze the label whatever its hint says; the minimum width set
    // above is the only floor.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setProperty(elideproperty, true);
}

QSize ElideLabel::sizeHint() const {
    return onelinehint(*this);
}

QSize ElideLabel::minimumSizeHint() const {
    return onelinehint(*this);
}

// Draws in place of QLabel, which would cut a long text off at the edge without dots.
void ElideLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFrame(&p);
    drawelided(*this, p);
}

void tell(QWidget* parent, const QString& caption, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    // Names typed by the player can appear in the text; as plain text, a "<" in one is shown and
    // not taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool ask(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    // Waits for the answer. Return picks Yes, the default; Escape or closing the box counts as No,
    // so it gives false.
    return box.exec() == QMessageBox::Yes;
}

ClickLabel::ClickLabel(QWidget* parent, const QString& name, const QColor& colour)
    : QLabel(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    // Reachable by Tab as well as by a click, which keyPressEvent and the focus frame depend on.
    setFocusPolicy(Qt::StrongFocus);
    // Room for the focus frame around the name.
    setContentsMargins(3, 1, 3, 1);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setcolour(colour);
}

// Within the class this hides the free setcolour(), so the constructor's call lands here. The
// focus frame is drawn in the same palette colour and follows it.
void ClickLabel::setcolour(const QColor& colour) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
}

void ClickLabel::setelided(int minwidth) {
    elided = true;
    setProperty(elideproperty, true);
    setMinimumWidth(minwidth);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    update();
}

QSize ClickLabel::sizeHint() const {
    // Until setelided() is called the label measures itself by its text like any QLabel.
    return elided ? onelinehint(*this) : QLabel::sizeHint();
}

QSize ClickLabel::minimumSizeHint() const {
    return elided ? onelinehint(*this) : QLabel::minimumSizeHint();
}

void ClickLabel::paintEvent(QPaintEvent* event) {
    if (!elided) {
        QLabel::paintEvent(event);
    } else {
        QPainter p(this);
        drawFrame(&p);
        drawelided(*this, p);
    }
    if (hasFocus()) {
        // The text's own box, so the frame hugs the name and not the whole cell.
        const int w =
            std::min(contentsRect().width(), fontMetrics().horizontalAdvance(oneline(text())));
        // The box starts at the left and is moved to match the alignment. A name 50 wide in a cell
        // of 80 gets a box of 50; one of 120, shortened when drawn, gets the full 80.
        QRect r(contentsRect().topLeft(), QSize(w, contentsRect().height()));
        if (alignment() & Qt::AlignRight) {
            r.moveRight(contentsRect().right());
        } else if (alignment() & Qt::AlignHCenter) {
            r.moveCenter(contentsRect().center());
        }
        // The painters used above have ended with their scopes by now; a widget can have only one
        // active painter at a time.
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        // Leaves two pixels free on either side: for text in columns 3 to 52 the frame stands in
        // columns 1 and 54, because drawRect reaches one pixel past the width it is given. That is
        // why the margins are 3 at the sides.
        p.drawRect(r.adjusted(-2, 0, 1, -1));
    }
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Moving off the name before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    // The label is still used after the signal, so a slot that removes it must use deleteLater().
    QLabel::mouseReleaseEvent(event);
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Space) {
        emit clicked();
        // Returning here leaves the key accepted, so Return does not also reach the dialog and
        // press its default button. Other keys go on to QLabel.
        return;
    }
    QLabel::keyPressEvent(event);
}

QHBoxLayout* okrow(QDialog* dialog, const QString& caption, bool centred) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* ok = button(dialog, caption, caption);
    // Return anywhere in the dialog presses this button, unless the focused widget takes the key
    // itself or is another button that acts on it.
    ok->setDefault(true);
    ok->setMinimumWidth(90);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    row->addWidget(ok);
    // A second, equal stretch centres the button; without it the first one pushes the button to
    // the right.
    if (centred) {
        row->addStretch(1);
    }
    return row;
}

} // namespace ui
