/*
 * Tells how a season ended in four centred lines and, after a relegation, offers a button that
 * emits historyWanted(). fill() stores the report and showReport() turns its phrases into text;
 * the translation callback calls showReport() too, so a language switch needs no new fill().
 */
#include "seasonend.h"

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

SeasonEndDialog::SeasonEndDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("Tendseason");
    applyDialogLook(this, {536, 198}, QString());

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(20, 14, 20, 12);
    lay->setSpacing(6);
    headline = valueLabel(this, u"congrat"_s, {});
    scaleFont(headline, 1.6, true, true);
    placing = valueLabel(this, u"result"_s, {});
    prize = valueLabel(this, u"money"_s, {});
    farewell = valueLabel(this, u"Label1"_s, {});
    for (QLabel* l : {headline, placing, prize, farewell}) {
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        lay->addWidget(l);
    }
    // Takes up the spare height, so the lines stay together at the top and the buttons at the
    // bottom.
    lay->addStretch(1);

    auto* row = ui::okRow(this, u"OK"_s, true);
    lay->addLayout(row);
    history = runHistoryButton(this, row, [this] { emit historyWanted(); });
    history->hide();
    // Looked up by object name, so this must come after okRow().
    auto* ok = findChild<QPushButton*>(u"OK"_s);
    translateTexts(this, [this, ok] {
        setAccessibleName(tr("End of the season"));
        headline->setAccessibleName(tr("Season's end"));
        placing->setAccessibleName(tr("Final place"));
        prize->setAccessibleName(tr("Prize"));
        farewell->setAccessibleName(tr("Note"));
        ok->setText(tr("OK"));
        ok->setAccessibleName(ok->text());
        showReport();
    });
}

void SeasonEndDialog::fill(const game::SeasonReport& season) {
    // Copied, because the translation callback reads it again long after this call.
    report = season;
    showReport();
    // Set both ways: a later season without relegation hides the button again.
    history->setVisible(season.relegated);
}

void SeasonEndDialog::showReport() {
    setTextAndTellReaders(headline, phraseText(report.heading));
    setTextAndTellReaders(placing, phraseText(report.result));
    setTextAndTellReaders(prize, phraseText(report.money));
    setTextAndTellReaders(farewell, phraseText(report.itsAllOver));
}
