#include "seasonend.h"

#include "gameover.h"
#include "style.h"
#include "widgets.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ui;

SeasonEndDialog::SeasonEndDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("Tendseason");
    applyDialogLook(this, {536, 198}, QString());
    setAccessibleName("End of the season");

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(20, 14, 20, 12);
    lay->setSpacing(6);
    headline = valueLabel(this, "congrat", "Season's end");
    scaleFont(headline, 1.6, true, true);
    placing = valueLabel(this, "result", "Final place");
    prize = valueLabel(this, "money", "Prize");
    farewell = valueLabel(this, "Label1", "Note");
    for (QLabel* l : {headline, placing, prize, farewell}) {
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        lay->addWidget(l);
    }
    lay->addStretch(1);

    auto* row = ui::okRow(this, "OK", true);
    lay->addLayout(row);
    history = runHistoryButton(this, row);
    history->hide();
    connect(history, &QPushButton::clicked, this, &SeasonEndDialog::historyWanted);
}

void SeasonEndDialog::fill(const game::SeasonReport& season) {
    setTextAndTellReaders(headline, toQString(season.heading));
    setTextAndTellReaders(placing, toQString(season.result));
    setTextAndTellReaders(prize, toQString(season.money));
    setTextAndTellReaders(farewell, toQString(season.itsAllOver));
    history->setVisible(season.relegated);
}
