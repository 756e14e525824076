#include "seasonend.h"

#include "style.h"
#include "widgets.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace ui;

Tendseason::Tendseason(QWidget* parent) : QDialog(parent) {
    setObjectName("Tendseason");
    applydialoglook(this, {536, 198}, QString());

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(20, 14, 20, 12);
    lay->setSpacing(6);
    congrat = valuelabel(this, "congrat", "Season's end");
    QFont f = congrat->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    f.setItalic(true);
    congrat->setFont(f);
    result = valuelabel(this, "result", "Final place");
    money = valuelabel(this, "money", "Prize");
    Label1 = valuelabel(this, "Label1", "Note");
    for (auto* l : {congrat, result, money, Label1}) {
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        lay->addWidget(l);
    }
    lay->addStretch(1);

    lay->addLayout(ui::okrow(this, "OK", true));
}

void Tendseason::fill(const game::SeasonReport& season) {
    congrat->setText(qs(season.congrat));
    result->setText(qs(season.result));
    money->setText(qs(season.money));
    Label1->setText(qs(season.label1));
}
