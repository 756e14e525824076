#include "gameover.h"

#include "style.h"
#include "widgets.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace ui;

TForm5::TForm5(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm5");
    applydialoglook(this, {422, 190}, QString());

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(20, 18, 20, 12);
    lay->setSpacing(8);
    Label1 = valuelabel(this, "Label1", "Game over");
    Label2 = valuelabel(this, "Label2", "Game over");
    QFont f = Label1->font();
    f.setPointSizeF(f.pointSizeF() * 1.2);
    f.setBold(true);
    for (auto* l : {Label1, Label2}) {
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        lay->addWidget(l);
    }
    lay->addStretch(1);

    lay->addLayout(ui::okrow(this, "ok", true));
}
