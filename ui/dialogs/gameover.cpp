/*
 * Builds the box shown when a run ends, and the season history button that goes beside a box's OK.
 * The constructor lays out two lines without text and the button row; fill() hands over the two
 * phrases, and showLines() turns them into text. Pressing the history button emits
 * historyWanted(), so showing the history is left to whoever is connected.
 */
#include "gameover.h"

#include "phrases.h"
#include "style.h"
#include "translation.h"
#include "widgets.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

using namespace ui;

QPushButton* runHistoryButton(QDialog* box, QHBoxLayout* okRow,
                              const std::function<void()>& showHistory) {
    QPushButton* ok = nullptr;
    // Spacers in the row have no widget, so the cast gives null and the search goes on to the
    // first push button.
    for (int i = 0; i < okRow->count() && !ok; ++i) {
        ok = qobject_cast<QPushButton*>(okRow->itemAt(i)->widget());
    }
    auto* history = ui::button(box, u"runhistory"_s, {});
    translateTexts(history, [history] {
        // A free function has no tr() of its own, so these texts use GameOverDialog's translation
        // context whichever box gets the button.
        history->setText(GameOverDialog::tr("Season history"));
        history->setAccessibleName(history->text());
        history->setToolTip(
            GameOverDialog::tr("Look back over every season of this run before the game closes."));
    });
    // Both inserts go in front of the row's last item: with three items the gap lands at index 2,
    // the count becomes 4, and the button lands at index 3.
    okRow->insertSpacing(okRow->count() - 1, style::gap);
    okRow->insertWidget(okRow->count() - 1, history);
    // Back from the history the box's own button has the keyboard again, so Return ends
    // the run instead of opening the history once more.
    QObject::connect(history, &QPushButton::clicked, box, [showHistory, ok] {
        showHistory();
        if (ok) {
            ok->setFocus();
        }
    });
    return history;
}

GameOverDialog::GameOverDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm5");
    applyDialogLook(this, {422, 190}, QString());

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(20, 18, 20, 12);
    lay->setSpacing(8);
    firstLine = valueLabel(this, u"Label1"_s, {});
    secondLine = valueLabel(this, u"Label2"_s, {});
    for (QLabel* l : {firstLine, secondLine}) {
        scaleFont(l, 1.2, true);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        lay->addWidget(l);
    }
    lay->addStretch(1);

    auto* row = ui::okRow(this, u"ok"_s, true);
    lay->addLayout(row);
    // Every game over ends the run.
    runHistoryButton(this, row, [this] { emit historyWanted(); });
    auto* ok = findChild<QPushButton*>(u"ok"_s);
    translateTexts(this, [this, ok] {
        setAccessibleName(tr("Game over"));
        firstLine->setAccessibleName(tr("Game over"));
        secondLine->setAccessibleName(tr("Game over"));
        //: The game over box's one button, written in small letters as the game always has
        ok->setText(tr("ok"));
        ok->setAccessibleName(ok->text());
        showLines();
    });
}

// The phrases are kept, not only their text, because the constructor's texts callback calls
// showLines() as well and needs them to word the lines again.
void GameOverDialog::fill(const game::Phrase& first, const game::Phrase& second) {
    firstPhrase = first;
    secondPhrase = second;
    showLines();
}

void GameOverDialog::showLines() {
    setTextAndTellReaders(firstLine, phraseText(firstPhrase));
    setTextAndTellReaders(secondLine, phraseText(secondPhrase));
}
