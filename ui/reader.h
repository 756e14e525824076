#pragma once
// What screen readers hear: how value labels, links and unspoken labels are read, and the news of a
// label the game writes.

#include <QLabel>
#include <QString>

namespace ui {

// Tells the screen readers how to read value labels and links; once per run.
void installAccessibility();

// The toolkit asks each reader factory about an object once for every class it is, its own
// first. A factory that judges the object itself, not the class asked about, answers the
// first question and lets the others pass: every label is asked about as it is named.
inline bool askedForOwnClass(const QString& className, const QObject* object) {
    return className == QLatin1String(object->metaObject()->className());
}

// What a value label's amount is counted in ("$"), heard in front of the amount.
constexpr const char* unitProperty = "vornhelmunit";

// Writes a label the game changes (a score, the clock, cash, a price, a commentary line) and
// tells assistive technology that what it reads there has changed, so a screen reader can
// follow the match as it runs. Every label whose text changes during play is written here.
void setTextAndTellReaders(QLabel* label, const QString& text);
// The same for a line that is news each time it is written (the commentary): the reader
// hears it even when it reads as the line before.
void announce(QLabel* label, const QString& text);

// Names a control for readers where its name follows the state (the price on a Buy button,
// the player a choice is for): a reader on the control speaks every new name, so it is set
// only when it changes.
void nameForReaders(QWidget* w, const QString& name);

// The line that says what the player's last action did, or why it was refused ("The Basic
// gun costs $109; you have $40"): shown where the player looks, and spoken by screen
// readers each time it is told, even when it reads as the line before.
class NewsLabel : public QLabel {
    Q_OBJECT
public:
    NewsLabel(QWidget* parent, const QString& name);
    void tell(const QString& news);
    // It takes the room the header has and never asks for more: the header keeps its
    // height and width whatever the news, and a long one wraps within that room.
    QSize sizeHint() const override { return {}; }
    QSize minimumSizeHint() const override { return {}; }
    bool hasHeightForWidth() const override { return false; }
};

} // namespace ui
