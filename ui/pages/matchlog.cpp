#include "matchlog.h"

#include "game.h"
#include "style.h"
#include "translation.h"
#include "widgets.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

namespace ui {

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
    show();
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
    const qreal column = fontMetrics().horizontalAdvance(num(game::rules::matchMinutes) + "'") + 8;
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
    end.insertText(QString("%1'\t").arg(line.minute), when);
    end.insertText(line.text(), what);
    end.endEditBlock();
}

void MatchLog::clearLines() {
    clear();
    lines.clear();
    follows = true;
    hide();
}

} // namespace ui
