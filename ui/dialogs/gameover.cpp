#include "gameover.h"

#include "style.h"
#include "widgets.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace ui;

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

    lay->addLayout(ui::okRow(this, "ok", true));
}

void GameOverDialog::fill(const QString& first, const QString& second) {
    setTextAndTellReaders(firstLine, first);
    setTextAndTellReaders(secondLine, second);
}
