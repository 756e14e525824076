#include "gameover.h"

#include "style.h"
#include "widgets.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ui;

QPushButton* runHistoryButton(QDialog* box, QHBoxLayout* okRow) {
    auto* history = ui::button(box, "runhistory", "Season history");
    history->setToolTip("Look back over every season of this run before the game closes.");
    okRow->insertSpacing(okRow->count() - 1, style::gap);
    okRow->insertWidget(okRow->count() - 1, history);
    return history;
}

GameOverDialog::GameOverDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm5");
    applyDialogLook(this, {422, 190}, QString());
    setAccessibleName("Game over");

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(20, 18, 20, 12);
    lay->setSpacing(8);
    firstLine = valueLabel(this, "Label1", "Game over");
    secondLine = valueLabel(this, "Label2", "Game over");
    for (QLabel* l : {firstLine, secondLine}) {
        scaleFont(l, 1.2, true);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        lay->addWidget(l);
    }
    lay->addStretch(1);

    auto* row = ui::okRow(this, "ok", true);
    lay->addLayout(row);
    // Every game over ends the run.
    connect(runHistoryButton(this, row), &QPushButton::clicked, this,
            &GameOverDialog::historyWanted);
}

void GameOverDialog::fill(const QString& first, const QString& second) {
    setTextAndTellReaders(firstLine, first);
    setTextAndTellReaders(secondLine, second);
}
