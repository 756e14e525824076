#pragma once
// The log of the Next game page: every line of the match under way, or of the last one, with
// its minute, written again in the player's language when he switches.

#include <QString>
#include <QStringList>
#include <QTextEdit>
#include <functional>
#include <vector>

namespace ui {

// What a match is, in three lines, with the rules' own numbers.
QStringList matchRules();

class MatchLog : public QTextEdit {
    Q_OBJECT
public:
    explicit MatchLog(QWidget* card);

    // A line of the log: its minute, and its text in the player's language now.
    struct Line {
        int minute = 0;
        bool scored = false; // lines that scored stand out
        std::function<QString()> text;
    };
    // A new line at the bottom, in view while the log follows the match.
    void addLine(Line line);
    // The log written again in the player's language, the reader's place in it kept.
    void rewrite();
    // Every line gone; the next match's log follows it from its first line.
    void clearLines();
    // The newest line as the log shows it, with its minute; empty while there is none.
    QString newestLine() const;
    // The caret at the start of the newest line, which a reader then reads, and that line in
    // view.
    void caretOnNewest();

private:
    // The log follows the match, also when its room changes, unless the player has
    // scrolled back to read.
    void followTheMatch();
    void writeLine(const Line& line);

    std::vector<Line> lines;
    bool follows = true; // the log keeps its newest line in view
};

} // namespace ui
