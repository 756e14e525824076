#include "controls.h"

#include "focus.h"
#include "reader.h"
#include "state.h"
#include "style.h"
#include "tables.h"
#include "translation.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// A name on one line: line breaks and tabs the player typed show as blanks.
QString oneLine(QString text) {
    for (QChar& c : text) {
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            c = u' ';
        }
    }
    return text;
}

// A shortening label asks for one line and no more than its least width, whatever its text.
QSize oneLineHint(const QLabel& l) {
    const QMargins m = l.contentsMargins();
    const int extra = 2 * l.margin() + 2 * l.frameWidth();
    return {std::max(l.minimumWidth(), 1), l.fontMetrics().height() + m.top() + m.bottom() + extra};
}

// The label's text, shortened to its width, drawn as plain text in the label's colours.
void drawElided(QLabel& l, QPainter& p) {
    const QRect r = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    const QString shown = l.fontMetrics().elidedText(oneLine(l.text()), Qt::ElideRight, r.width());
    const auto align = QStyle::visualAlignment(l.layoutDirection(), l.alignment());
    l.style()->drawItemText(&p, r, static_cast<int>(align), l.palette(), l.isEnabled(), shown,
                            l.foregroundRole());
}

// A card: rounded, filled lighter than the page (or white), with a thin darker edge.
class Card : public QFrame {
public:
    Card(QWidget* parent, bool onWhite) : QFrame(parent), white(onWhite) {
        // The card draws its own edge; the layouts place it by its own rectangle, not by
        // the wider one a style may claim for a framed panel.
        setFrameShape(QFrame::NoFrame);
        setContentsMargins(1, 1, 1, 1);
        setAttribute(Qt::WA_LayoutUsesWidgetRect);
        if (white) {
            // The white panels also paint white for those who read the palette.
            setAutoFillBackground(false);
            setFill(this, Role::paper);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QColor fill = palette().color(QPalette::Window);
        if (!white && fill == colour(Role::background)) {
            fill = colour(Role::panelFill); // a card on the page, lighter than the page
        }
        const bool onBoard = fill == colour(Role::board);
        p.setPen(QPen(colour(onBoard ? Role::boardEdge : Role::panelEdge), 1));
        p.setBrush(fill);
        p.drawRoundedRect(r, 4, 4);
    }

private:
    bool white;
};

// The arrow keys move the focus along a radio group without choosing.
class ArrowsMoveFocus : public QObject {
public:
    explicit ArrowsMoveFocus(QRadioButton* radio) : QObject(radio), item(radio) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != item || event->type() != QEvent::KeyPress) {
            return false;
        }
        const int key = static_cast<QKeyEvent*>(event)->key();
        int step = 0;
        if (key == Qt::Key_Down || key == Qt::Key_Right) {
            step = 1;
        } else if (key == Qt::Key_Up || key == Qt::Key_Left) {
            step = -1;
        } else {
            return false;
        }
        const auto radios = radioItems(item->parentWidget());
        const auto at = radios.indexOf(item);
        for (auto i = at + step; i >= 0 && i < radios.size(); i += step) {
            if (radios[i]->isEnabled() && !radios[i]->isHidden()) {
                radios[i]->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                break;
            }
        }
        return true; // at either end the focus stays where it is
    }

private:
    QRadioButton* item;
};

} // namespace

QPushButton* markerSwapButton(QWidget* parent, const QString& name, int a) {
    const int b = a % game::positions + 1;
    auto* swap = button(parent, name, QString(u"%1-%2"_s).arg(a).arg(b));
    translateTexts(swap, [swap, a, b] {
        swap->setAccessibleName(
            //: %1 and %2 are the numbers of two neighbouring positions.
            QCoreApplication::translate("ui::Controls", "Swap the markers of positions %1 and %2")
                .arg(a)
                .arg(b));
        swap->setToolTip(QCoreApplication::translate(
                             "ui::Controls",
                             "Players %1 and %2 hand each other their markers. Nobody changes "
                             "position.")
                             .arg(a)
                             .arg(b));
    });
    swap->setMinimumWidth(48);
    return swap;
}

QString ordinal(int n) {
    // English picks the ending by the last digit; each form is its own text, so that a
    // language with one ending ("1.", "2.") translates all four alike.
    const int tens = n % 100;
    //: A place in the table: 4th, 11th, 25th.
    const char* form = QT_TRANSLATE_NOOP("ui::Controls", "%1th");
    if (tens < 11 || tens > 13) {
        switch (n % 10) {
        case 1:
            //: A place in the table: 1st, 21st.
            form = QT_TRANSLATE_NOOP("ui::Controls", "%1st");
            break;
        case 2:
            //: A place in the table: 2nd, 22nd.
            form = QT_TRANSLATE_NOOP("ui::Controls", "%1nd");
            break;
        case 3:
            //: A place in the table: 3rd, 23rd.
            form = QT_TRANSLATE_NOOP("ui::Controls", "%1rd");
            break;
        default:
            break;
        }
    }
    return QCoreApplication::translate("ui::Controls", form).arg(numberText(n));
}

QLabel* label(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel* valueLabel(QWidget* parent, const QString& name, const QString& spoken) {
    // A class of its own, so that the readers ask our factory before the one for QLabel.
    auto* l = new ValueLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setAccessibleName(spoken);
    return l;
}

QLabel* numberLabel(QWidget* parent, const QString& name, const QString& spoken) {
    auto* l = valueLabel(parent, name, spoken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* caption(QWidget* parent, const QString& text) {
    return label(parent, QString(), text);
}

QLabel* heading(QWidget* parent, const QString& text) {
    auto* l = caption(parent, text);
    scaleFont(l, 1.0, true);
    return l;
}

QLabel* title(QWidget* parent, const QString& text) {
    auto* l = caption(parent, text);
    scaleFont(l, 1.15, true);
    setForeground(l, style::titleColour);
    return l;
}

QLabel* rightHead(QWidget* parent, const QString& text) {
    auto* l = heading(parent, text);
    l->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    return l;
}

QLabel* note(QWidget* parent, const QString& text) {
    auto* l = caption(parent, text);
    setForeground(l, style::quiet);
    return l;
}

QLabel* unspokenLabel(QWidget* parent, const QString& text, bool quiet) {
    auto* l = new UnspokenLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    if (quiet) {
        setForeground(l, style::quiet);
    }
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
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

QVBoxLayout* pageColumn(QWidget* page) {
    auto* lay = new QVBoxLayout(page);
    const int m = style::pageMargin;
    lay->setContentsMargins(m, m, m, m);
    lay->setSpacing(style::gap);
    return lay;
}

QVBoxLayout* panelColumn(QFrame* p, int spacing) {
    auto* l = new QVBoxLayout(p);
    l->setContentsMargins(style::panelMarginX, style::panelMarginY, style::panelMarginX,
                          style::panelMarginY + 2);
    l->setSpacing(spacing);
    return l;
}

QGridLayout* panelGrid(QFrame* p, int hSpacing, int vSpacing) {
    auto* g = new QGridLayout(p);
    g->setContentsMargins(style::panelMarginX, style::panelMarginY, style::panelMarginX,
                          style::panelMarginY + 2);
    g->setHorizontalSpacing(hSpacing);
    g->setVerticalSpacing(vSpacing);
    return g;
}

namespace {

// A radio group's title and its items' captions, and each item's name for readers
// ("Difficulty: Easy").
void setRadioTexts(QGroupBox* group, const QString& title, const QStringList& items) {
    group->setTitle(title);
    const auto radios = radioItems(group);
    for (qsizetype i = 0; i < radios.size() && i < items.size(); ++i) {
        radios[i]->setText(items[i]);
        //: How a reader hears a choice: the group's title, then the item ("Difficulty: Easy").
        radios[i]->setAccessibleName(
            title.isEmpty()
                ? items[i]
                : QCoreApplication::translate("ui::Controls", "%1: %2").arg(title, items[i]));
    }
}

} // namespace

QGroupBox* radioGroup(QWidget* parent, const QString& name, const QString& title,
                      const QStringList& items) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(name);
    auto* lay = new QVBoxLayout(g);
    lay->setContentsMargins(8, 6, 8, 6);
    lay->setSpacing(4);
    for (qsizetype i = 0; i < items.size(); ++i) {
        lay->addWidget(new QRadioButton(g));
    }
    setRadioTexts(g, title, items);
    tabStopOnChecked(g);
    return g;
}

void chooseWithSpace(QGroupBox* group) {
    for (QRadioButton* r : radioItems(group)) {
        r->installEventFilter(new ArrowsMoveFocus(r));
    }
}

QList<QRadioButton*> radioItems(const QWidget* group) {
    return group->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
}

void checkItem(QGroupBox* group, int item) {
    const auto radios = radioItems(group);
    if (item >= 0 && item < radios.size()) {
        radios[item]->setChecked(true);
    }
}

void retainSizeWhenHidden(QWidget* w) {
    QSizePolicy sp = w->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    w->setSizePolicy(sp);
}

void widenForCaption(QPushButton* b) {
    b->setMinimumWidth(b->sizeHint().width() + 24);
}

QHBoxLayout* moneyRow(QWidget* parent, QLabel* amount, Qt::Alignment side) {
    // The digits start where the "$" ends, as the game writes money in its texts ("$500").
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    const bool right = side & Qt::AlignRight;
    // A figure with room to spare keeps it outside, not between its digits and the "$".
    amount->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (right) {
        // Only as wide as its digits: the room to spare goes before the "$".
        amount->setSizePolicy(QSizePolicy::Fixed, amount->sizePolicy().verticalPolicy());
        row->addStretch(1);
    }
    row->addWidget(unspokenLabel(parent, u"$"_s));
    amount->setProperty(unitProperty, u"$"_s);
    row->addWidget(amount);
    if (!right) {
        row->addStretch(1);
    }
    return row;
}

void scaleFont(QWidget* w, qreal scale, bool bold, bool italic) {
    QFont f = w->font();
    if (scale != 1.0) {
        f.setPointSizeF(f.pointSizeF() * scale);
    }
    f.setBold(bold);
    f.setItalic(italic);
    w->setFont(f);
}

ElideLabel::ElideLabel(QWidget* parent, const QString& name, int minWidth) : QLabel(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setMinimumWidth(minWidth);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QSize ElideLabel::sizeHint() const {
    return oneLineHint(*this);
}

QSize ElideLabel::minimumSizeHint() const {
    return oneLineHint(*this);
}

void ElideLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFrame(&p);
    drawElided(*this, p);
}

namespace {
// The widest of `names` in the label's font. Every side of the board measures the same names
// in the same font: each font is measured once.
template <std::size_t N>
int widestName(const QLabel* l, const std::array<std::string_view, N>& names) {
    static QHash<std::pair<QFont, int>, int> widestByFont;
    const std::pair<QFont, int> font{l->font(), l->logicalDpiX()};
    if (const auto known = widestByFont.constFind(font); known != widestByFont.cend()) {
        return *known;
    }
    const QFontMetrics metrics = l->fontMetrics();
    int widest = 0;
    for (const std::string_view name : names) {
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(
                                      name.data(), static_cast<int>(name.size()))));
    }
    widestByFont.insert(font, widest);
    return widest;
}

template <std::size_t N>
void roomForNames(QLabel* l, const std::array<std::string_view, N>& names) {
    const int widest = widestName(l, names);
    const QMargins m = l->contentsMargins();
    const int frame = 2 * l->margin() + 2 * l->frameWidth() + m.left() + m.right();
    l->setMinimumWidth(std::max(l->minimumWidth(), widest + frame));
}
} // namespace

void roomForPlayerNames(QLabel* l) {
    roomForNames(l, game::tables::playerPool);
}

void roomForTeamNames(QLabel* l) {
    roomForNames(l, game::tables::teamNames);
}

void tell(QWidget* parent, const QString& caption, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    applyLook(&box);
    box.exec();
}

bool ask(QWidget* parent, const QString& caption, const QString& text, const QString& spoken,
         const QString& detail) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(detail);
    if (!spoken.isEmpty()) {
        box.setAccessibleName(spoken);
    }
    applyLook(&box);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

ClickLabel::ClickLabel(QWidget* parent, const QString& name, Role colour) : QLabel(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Room for the focus frame around the name.
    setContentsMargins(3, 1, 3, 1);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setForeground(colour);
}

void ClickLabel::setForeground(Role colour) {
    ui::setForeground(this, colour);
}

void ClickLabel::setElided(int minWidth) {
    elided = true;
    setMinimumWidth(minWidth);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    update();
}

QSize ClickLabel::sizeHint() const {
    return elided ? oneLineHint(*this) : QLabel::sizeHint();
}

QSize ClickLabel::minimumSizeHint() const {
    return elided ? oneLineHint(*this) : QLabel::minimumSizeHint();
}

void ClickLabel::paintEvent(QPaintEvent* event) {
    if (!elided) {
        QLabel::paintEvent(event);
    } else {
        QPainter p(this);
        drawFrame(&p);
        drawElided(*this, p);
    }
    if (hasFocus()) {
        // The text's own box, so the frame hugs the name and not the whole cell.
        const int w =
            std::min(contentsRect().width(), fontMetrics().horizontalAdvance(oneLine(text())));
        QRect r(contentsRect().topLeft(), QSize(w, contentsRect().height()));
        if (alignment() & Qt::AlignRight) {
            r.moveRight(contentsRect().right());
        } else if (alignment() & Qt::AlignHCenter) {
            r.moveCenter(contentsRect().center());
        }
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.drawRect(r.adjusted(-2, 0, 1, -1));
    }
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Space) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

OptionsCard optionsCard(QWidget* parent, const QString& cardName) {
    OptionsCard c;
    c.card = panel(parent, cardName);
    setFill(c.card, Role::panelFill);
    c.column = panelColumn(c.card, 4);
    c.head = title(c.card, {});
    c.column->addWidget(c.head);
    return c;
}

ChoiceCard choiceCard(QWidget* parent, const QString& cardName, const QString& groupName, int count,
                      int chosen, const std::function<void(int)>& choose) {
    const OptionsCard options = optionsCard(parent, cardName);
    ChoiceCard c{options.card, options.head, nullptr};
    auto* lay = options.column;
    c.group = new QGroupBox(c.card);
    c.group->setObjectName(groupName);
    auto* row = new QHBoxLayout(c.group);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(16);
    for (int i = 0; i < count; ++i) {
        auto* r = new QRadioButton(c.group);
        r->setChecked(i == chosen);
        QObject::connect(r, &QRadioButton::toggled, r, [i, choose](bool on) {
            if (on) {
                choose(i);
            }
        });
        row->addWidget(r);
    }
    row->addStretch(1);
    tabStopOnChecked(c.group);
    lay->addWidget(c.group);
    return c;
}

QFrame* lookChooser(QWidget* parent) {
    // In the order of LookChoice.
    constexpr int looks = 4;
    const ChoiceCard c =
        choiceCard(parent, u"lookpanel"_s, u"lookgroup"_s, looks, static_cast<int>(chosenLook()),
                   [](int i) { chooseLook(static_cast<LookChoice>(i)); });
    translateTexts(c.card, [head = c.head, group = c.group] {
        const auto say = [](const char* text) {
            return QCoreApplication::translate("ui::Controls", text);
        };
        head->setText(say(QT_TRANSLATE_NOOP("ui::Controls", "Colours")));
        group->setToolTip(say(QT_TRANSLATE_NOOP(
            "ui::Controls", "The game's colours: as the desktop's scheme asks (light, dark or "
                            "high contrast), or one of them whatever the desktop shows.")));
        const auto radios = radioItems(group);
        const QStringList items{say(QT_TRANSLATE_NOOP("ui::Controls", "As the desktop")),
                                say(QT_TRANSLATE_NOOP("ui::Controls", "Light")),
                                say(QT_TRANSLATE_NOOP("ui::Controls", "Dark")),
                                say(QT_TRANSLATE_NOOP("ui::Controls", "High contrast"))};
        for (int i = 0; i < looks; ++i) {
            radios[i]->setText(items[i]);
            //: %1 is one of the colour choices.
            radios[i]->setAccessibleName(
                say(QT_TRANSLATE_NOOP("ui::Controls", "Colours: %1")).arg(items[i]));
        }
    });
    return c.card;
}

QHBoxLayout* okRow(QDialog* dialog, const QString& caption, bool centred) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* ok = button(dialog, caption, caption);
    // The boxes' one button reads "ok" or "OK", as each box always has.
    static const char* const captions[] = {QT_TRANSLATE_NOOP("ui::Controls", "ok"),
                                           QT_TRANSLATE_NOOP("ui::Controls", "OK")};
    (void)captions;
    translateTexts(ok, [ok, source = caption.toUtf8()] {
        ok->setText(QCoreApplication::translate("ui::Controls", source.constData()));
        ok->setAccessibleName(ok->text());
    });
    ok->setDefault(true);
    ok->setMinimumWidth(90);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    row->addWidget(ok);
    if (centred) {
        row->addStretch(1);
    }
    return row;
}

} // namespace ui
