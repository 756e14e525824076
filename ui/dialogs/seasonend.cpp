#include "seasonend.h"

#include "style.h"
#include "widgets.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace ui;

Tendseason::Tendseason(QWidget* parent) : QDialog(parent) {
    setObjectName("Tendseason");
    applydialoglook(this, {536, 198}, QString());
    setAccessibleName("End of the season");

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(20, 14, 20, 12);
    lay->setSpacing(6);
    headline = valuelabel(this, "congrat", "Season's end");
    setfont(headline, 1.6, true, true);
    placing = valuelabel(this, "result", "Final place");
    prize = valuelabel(this, "money", "Prize");
    farewell = valuelabel(this, "Label1", "Note");
    for (QLabel* l : {headline, placing, prize, farewell}) {
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        lay->addWidget(l);
    }
    lay->addStretch(1);

    lay->addLayout(ui::okrow(this, "OK", true));
}

void Tendseason::fill(const game::SeasonReport& season) {
    settext(headline, qs(season.congrat));
    settext(placing, qs(season.result));
    settext(prize, qs(season.money));
    settext(farewell, qs(season.label1));
}
