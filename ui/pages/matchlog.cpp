#include "matchlog.h"

#include "game.h"
#include "style.h"
#include "translation.h"
#include "widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// The log as a screen reader reads it: its text, the caret and the selection as the toolkit's
// own text edit gives them, but a line scrolled out of view lies beyond the screen in its
// direction. A reader's review of the window clips what it reads to the window, not to the
// log, and would read such a line among the controls above or below the log. The lines keep
// their order, which a reader's search for the first and last line in view relies on.
class LogAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LogAccessible(MatchLog* log) : QAccessibleWidget(log, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? log()->toPlainText() : QAccessibleWidget::text(t);
    }

    void selection(int index, int* start, int* end) const override {
        const QTextCursor c = log()->textCursor();
        const bool any = index == 0 && c.hasSelection();
        *start = any ? c.selectionStart() : 0;
        *end = any ? c.selectionEnd() : 0;
    }
    int selectionCount() const override { return log()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        QTextCursor c = log()->textCursor();
        c.clearSelection();
        log()->setTextCursor(c);
    }
    void setSelection(int, int start, int end) override { log()->setTextCursor(span(start, end)); }
    int cursorPosition() const override { return log()->textCursor().position(); }
    void setCursorPosition(int position) override {
        log()->setTextCursor(span(position, position));
    }
    QString text(int start, int end) const override {
        return span(start, end).selectedText().replace(QChar::ParagraphSeparator, QChar(u'\n'));
    }
    int characterCount() const override { return log()->document()->characterCount() - 1; }
    // A line is a line as the log lays it out, a long entry wrapped in two is two: each has
    // one place, in view or out of it.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override {
        return log()->cursorForPosition(log()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int) override {
        setCursorPosition(start);
        log()->ensureCursorVisible();
    }
    QString attributes(int, int* start, int* end) const override {
        *start = 0; // one run, of no attributes of its own
        *end = characterCount();
        return {};
    }

private:
    MatchLog* log() const { return static_cast<MatchLog*>(widget()); }
    QTextCursor span(int start, int end) const {
        QTextCursor c(log()->document());
        c.setPosition(std::clamp(start, 0, characterCount()));
        c.setPosition(std::clamp(end, 0, characterCount()), QTextCursor::KeepAnchor);
        return c;
    }
};

QString LogAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                    int* end) const {
    if (boundary != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
    }
    const int count = characterCount();
    const int at = std::clamp(offset, 0, count);
    const QTextBlock block = log()->document()->findBlock(at);
    const QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
    const QTextLine line =
        layout ? layout->lineForTextPosition(at - block.position()) : QTextLine();
    if (!line.isValid()) {
        *start = *end = at;
        return {};
    }
    *start = block.position() + line.textStart();
    *end = *start + line.textLength();
    // The entry's last line ends with its break, as a reader's line does.
    if (line.lineNumber() == layout->lineCount() - 1 && *end < count) {
        ++*end;
    }
    *end = std::min(*end, count);
    return text(*start, *end);
}

QString LogAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                        int* start, int* end) const {
    if (boundary != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textBeforeOffset(offset, boundary, start, end);
    }
    int from = 0;
    int to = 0;
    textAtOffset(offset, boundary, &from, &to);
    if (from == 0) {
        *start = *end = 0;
        return {};
    }
    return textAtOffset(from - 1, boundary, start, end);
}

QString LogAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                       int* start, int* end) const {
    if (boundary != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textAfterOffset(offset, boundary, start, end);
    }
    int from = 0;
    int to = 0;
    textAtOffset(offset, boundary, &from, &to);
    if (to >= characterCount()) {
        *start = *end = characterCount();
        return {};
    }
    return textAtOffset(to, boundary, start, end);
}

QRect LogAccessible::characterRect(int offset) const {
    const QTextBlock block = log()->document()->findBlock(offset);
    const QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
    const int at = offset - block.position();
    const QTextLine line = layout ? layout->lineForTextPosition(at) : QTextLine();
    if (!line.isValid()) {
        return {};
    }
    const qreal from = line.cursorToX(at);
    const qreal to = line.cursorToX(at + 1);
    const QPointF origin = layout->position();
    QRect r = QRectF(origin.x() + std::min(from, to), origin.y() + line.y(), std::abs(to - from),
                     line.height())
                  .toAlignedRect()
                  .translated(-log()->horizontalScrollBar()->value(),
                              -log()->verticalScrollBar()->value());
    // Out of view when less than half of it shows.
    const QRect view = log()->viewport()->rect();
    const int beyond = log()->screen()->virtualGeometry().height() + r.height();
    const int shift = r.center().y() < view.top()      ? -beyond
                      : r.center().y() > view.bottom() ? beyond
                                                       : 0;
    r.moveTopLeft(log()->viewport()->mapToGlobal(r.topLeft()) + QPoint(0, shift));
    return r;
}

QAccessibleInterface* logAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(MatchLog::staticMetaObject.className())) {
        if (auto* log = qobject_cast<MatchLog*>(object)) {
            return new LogAccessible(log);
        }
    }
    return nullptr;
}

} // namespace

QStringList matchRules() {
    //: %1 is the number of minutes a match lasts at most (15)
    return {QCoreApplication::translate("ui::MatchLog", "%1 minutes at most.")
                .arg(game::rules::matchMinutes),
            QCoreApplication::translate("ui::MatchLog", "It ends at once when a flag is hung"),
            //: %1 is the number of players of a side (5); this line follows the one before
            QCoreApplication::translate("ui::MatchLog", "or all %1 players of a side are tagged.")
                .arg(game::positions)};
}

MatchLog::MatchLog(QWidget* card) : QTextEdit(card) {
    static const bool readable = [] {
        QAccessible::installFactory(logAccessible);
        return true;
    }();
    (void)readable;
    setObjectName("matchlog");
    translateTexts(this, [this] {
        setAccessibleName(tr("The match so far"));
        setAccessibleDescription(
            tr("Every line of the commentary with its minute, the newest at the bottom.") +
            QChar(0x20) + matchRules().join(QChar(0x20)));
    });
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(6);
    // Read-only, it still takes the focus, so a player can go back over it with the keys.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFill(this, style::board);
    setForeground(this, style::boardText);
    // Room for the last few minutes; the hint keeps the same room, so the page does not
    // jump when the first line comes.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    setMinimumHeight(6 * fontMetrics().lineSpacing() +
                     2 * static_cast<int>(document()->documentMargin()));
    followTheMatch();
    hide();
}

void MatchLog::followTheMatch() {
    QScrollBar* bar = verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this,
            [this, bar](int value) { follows = value == bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int max) {
        if (follows) {
            bar->setValue(max);
        }
    });
}

void MatchLog::addLine(Line line) {
    lines.push_back(std::move(line));
    writeLine(lines.back());
    if (isHidden()) {
        show();
        // A reader keeps what it learnt of an object, and the toolkit tells it the log is
        // showing, never that it is visible: it meets the log anew instead.
        if (QAccessible::isActive()) {
            if (QAccessibleInterface* before = QAccessible::queryAccessibleInterface(this)) {
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
            }
            QAccessibleEvent come(this, QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&come);
        }
    }
    if (follows) {
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    }
}

void MatchLog::rewrite() {
    if (lines.empty()) {
        return;
    }
    // The reader's place in the log stays where it was.
    QScrollBar* bar = verticalScrollBar();
    const bool following = follows;
    const int at = bar->value();
    clear();
    for (const Line& line : lines) {
        writeLine(line);
    }
    follows = following;
    bar->setValue(following ? bar->maximum() : at);
}

void MatchLog::writeLine(const Line& line) {
    const bool scored = line.scored;
    // The minute hangs in a column of its own; a long line wraps under its text.
    const qreal column =
        fontMetrics().horizontalAdvance(numberText(game::rules::matchMinutes) + u"'"_s) + 8;
    QTextBlockFormat block;
    block.setLeftMargin(column);
    block.setTextIndent(-column);
    block.setTabPositions({QTextOption::Tab(column, QTextOption::LeftTab)});
    QTextCharFormat when;
    when.setForeground(colour(style::boardDim));
    QTextCharFormat what;
    what.setForeground(colour(scored ? style::boardLit : style::boardText));
    what.setFontWeight(scored ? QFont::Bold : QFont::Normal);
    // Written through a cursor of its own: the text goes in as typed, never as markup, and
    // the reader's place in the log stays where it is.
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.beginEditBlock(); // one change, laid out once
    if (document()->isEmpty()) {
        end.setBlockFormat(block);
    } else {
        end.insertBlock(block);
    }
    end.insertText(QString(u"%1'\t"_s).arg(line.minute), when);
    end.insertText(line.text(), what);
    end.endEditBlock();
}

void MatchLog::clearLines() {
    clear();
    lines.clear();
    follows = true;
    hide();
}

QString MatchLog::newestLine() const {
    return lines.empty() ? QString() : document()->lastBlock().text();
}

void MatchLog::caretOnNewest() {
    QTextCursor caret(document()->lastBlock());
    setTextCursor(caret);
    ensureCursorVisible();
}

} // namespace ui
