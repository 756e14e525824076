#include "matchvoice.h"

#include "controls.h"
#include "look.h"
#include "translation.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui {

namespace {
ReadAloud& choiceInForce() {
    static ReadAloud choice = defaultReadAloud;
    return choice;
}
} // namespace

ReadAloud readAloud() {
    return choiceInForce();
}

void chooseReadAloud(ReadAloud choice) {
    choiceInForce() = choice;
}

QFrame* readAloudChooser(QWidget* parent) {
    const OptionsCard options = optionsCard(parent, u"readaloudpanel"_s);
    QFrame* card = options.card;
    QVBoxLayout* lay = options.column;
    QLabel* head = options.head;
    // A list to pick from: the longest choice fits the card, and a reader says the one in
    // force with the card's name.
    auto* choice = new QComboBox(card);
    choice->setObjectName("readaloud");
    lay->addWidget(choice);
    translateTexts(card, [head, choice] {
        const auto say = [](const char* text) {
            return QCoreApplication::translate("ui::MatchVoice", text);
        };
        head->setText(say(QT_TRANSLATE_NOOP("ui::MatchVoice", "Commentary read aloud")));
        choice->setAccessibleName(head->text());
        choice->setToolTip(say(QT_TRANSLATE_NOOP(
            "ui::MatchVoice",
            "What a screen reader says of a running match, on any page. A line it could not "
            "say before the match has moved on is left out; the log keeps every line.")));
        // In the order of ReadAloud.
        const QStringList items{
            say(QT_TRANSLATE_NOOP("ui::MatchVoice", "Every line")),
            say(QT_TRANSLATE_NOOP("ui::MatchVoice", "Tags, flags and the score")),
            say(QT_TRANSLATE_NOOP("ui::MatchVoice", "The score only")),
            say(QT_TRANSLATE_NOOP("ui::MatchVoice", "None"))};
        const QSignalBlocker quiet(choice);
        choice->clear();
        choice->addItems(items);
        choice->setCurrentIndex(static_cast<int>(readAloud()));
    });
    QObject::connect(choice, &QComboBox::currentIndexChanged, choice,
                     [](int i) { chooseReadAloud(static_cast<ReadAloud>(i)); });
    return card;
}

MatchVoice::MatchVoice(QWidget* window) : NewsLabel(window, u"matchvoice"_s) {
    translateTexts(this, [this] { setAccessibleName(tr("Commentary")); });
    setGeometry(0, 0, 0, 0);
    hide();
}

void MatchVoice::kickOff() {
    pace.restart();
    waiting.clear();
}

void MatchVoice::hear(std::int64_t nowMs, Moment moment, const QString& line,
                      const QString& score) {
    const ReadAloud choice = readAloud();
    if (!CommentaryPace::chosen(choice, moment)) {
        return;
    }
    QString words = line;
    if (choice == ReadAloud::scoreOnly && moment != Moment::finalWhistle) {
        words = score;
    } else if (!score.isEmpty()) {
        // The score as a sentence of its own, after the line's own stop if it has one.
        words = words.trimmed();
        const bool stopped = words.endsWith(u'.') || words.endsWith(u'!') || words.endsWith(u'?');
        words += (stopped ? QString(u" "_s) : QString(u". "_s)) + score;
    }
    if (words.isEmpty()) {
        return;
    }
    tick(nowMs);
    const std::optional<std::int64_t> start = pace.admit(nowMs, moment, words.toStdString());
    if (!start) {
        return;
    }
    // The reader says the lines in the order they were given their starts.
    if (*start <= nowMs) {
        waiting.clear(); // only the final whistle starts before what waits
        tell(words);
    } else {
        waiting.push_back({*start, words});
    }
}

void MatchVoice::tick(std::int64_t nowMs) {
    // A tick comes every interval, so a line whose start has passed is told at the first tick
    // after; two at once only when a pause held them, and then the newer is heard.
    while (!waiting.empty() && waiting.front().start <= nowMs) {
        // Told at this tick, after its start: what waits behind it starts that much later.
        const std::int64_t late = nowMs - waiting.front().start;
        tell(waiting.front().words);
        waiting.pop_front();
        pace.toldLate(late);
        for (Waiting& next : waiting) {
            next.start += late;
        }
    }
}

void MatchVoice::sayNow(const QString& words) {
    tell(words);
}

void MatchVoice::fallSilent() {
    waiting.clear();
    if (!text().isEmpty()) {
        tell({});
    }
}

} // namespace ui
