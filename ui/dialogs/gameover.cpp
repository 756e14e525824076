#include "gameover.h"

#include "style.h"
#include "widgets.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace ui;

TForm5::TForm5(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm5");
    applydialoglook(this, {422, 190}, QString());
    setAccessibleName("Game over");

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(20, 18, 20, 12);
    lay->setSpacing(8);
    firstline = valuelabel(this, "Label1", "Game over");
    secondline = valuelabel(this, "Label2", "Game over");
    for (QLabel* l : {firstline, secondline}) {
        setfont(l, 1.2, true);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        lay->addWidget(l);
    }
    lay->addStretch(1);

    lay->addLayout(ui::okrow(this, "ok", true));
}

void TForm5::fill(const QString& first, const QString& second) {
    settext(firstline, first);
    settext(secondline, second);
}
