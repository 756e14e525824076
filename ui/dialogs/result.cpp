/*
 * Shows the report of one week: the two teams with their scores, three pictures, the training cost
 * and the income lines. The constructor puts the dialog together from the build methods, which
 * leave the value labels in members, still without values. fill() stores the report and calls
 * showReport(), which writes the values into those labels. The texts callback calls showReport()
 * too, so the phrases are worded again from the stored report.
 */
#include "result.h"

#include "phrases.h"
#include "pictures.h"
#include "style.h"
#include "translation.h"
#include "widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

using namespace Qt::StringLiterals;

using namespace ui;

namespace {

// An income line of the week: shown with its text, or left out of the dialog (and out of
// what a screen reader walks through) when that income has nothing to say this week.
void showIncome(QLabel* line, const game::Phrase& text) {
    // Set even when the phrase is empty, so a line that is hidden now does not keep the words of
    // an earlier report.
    setTextAndTellReaders(line, phraseText(text));
    line->setVisible(!text.empty());
}

} // namespace

ResultDialog::ResultDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("Tresults");
    applyDialogLook(this, {610, 405}, QString());

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 12, 16, 12);
    lay->setSpacing(8);
    lay->addWidget(buildScoreBoard());
    lay->addLayout(buildScenes());

    auto* accounts = new QHBoxLayout;
    accounts->setSpacing(12);
    // The stretch factors 1 and 2 give the income panel the larger share of the row's width.
    accounts->addWidget(buildCosts(), 1);
    accounts->addWidget(buildIncome(), 2);
    lay->addLayout(accounts);
    lay->addStretch(1);

    lay->addLayout(ui::okRow(this, u"OK"_s, false));
    auto* ok = findChild<QPushButton*>(u"OK"_s);
    // This has to follow the build methods, because showReport() writes into the labels they
    // create.
    translateTexts(this, [this, ok] {
        setAccessibleName(tr("Match result"));
        ok->setText(tr("OK"));
        ok->setAccessibleName(ok->text());
        showReport();
    });
}

QFrame* ResultDialog::buildScoreBoard() {
    // The score line: our team, the two scores, the opponent.
    auto* board = ui::panel(this, u"Panel1"_s, true);
    auto* bl = new QGridLayout(board);
    bl->setContentsMargins(12, 8, 12, 8);
    ownTeam = elideLabel(board, u"yourteam"_s, 120);
    opponentName = elideLabel(board, u"opponentteam"_s, 120);
    ownScore = valueLabel(board, u"yoscore"_s, {});
    opponentScore = valueLabel(board, u"opscore"_s, {});
    auto* dash = unspokenLabel(board, u":"_s); // the two scores are heard by their own names
    for (QLabel* l : {ownTeam, opponentName, ownScore, opponentScore, dash}) {
        scaleFont(l, 1.4, true);
    }
    ownTeam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    opponentName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ownScore->setAlignment(Qt::AlignCenter);
    opponentScore->setAlignment(Qt::AlignCenter);
    ownScore->setMinimumWidth(48);
    opponentScore->setMinimumWidth(48);
    bl->addWidget(ownTeam, 0, 0);
    bl->addWidget(ownScore, 0, 1);
    bl->addWidget(dash, 0, 2);
    bl->addWidget(opponentScore, 0, 3);
    bl->addWidget(opponentName, 0, 4);
    // Only the two name columns stretch, and equally, so the names take up the spare width and the
    // scores stay close to the dash between them.
    bl->setColumnStretch(0, 1);
    bl->setColumnStretch(4, 1);
    resultLine = valueLabel(board, u"lblresult"_s, {});
    resultLine->setAlignment(Qt::AlignCenter);
    resultLine->setWordWrap(true);
    bl->addWidget(resultLine, 1, 0, 1, 5);
    translateTexts(board, [this] {
        ownTeam->setAccessibleName(tr("Your team"));
        opponentName->setAccessibleName(tr("Opponent"));
        ownScore->setAccessibleName(tr("Your score"));
        opponentScore->setAccessibleName(tr("Opponent's score"));
        resultLine->setAccessibleName(tr("Result"));
    });
    return board;
}

void ResultDialog::setVisible(bool visible) {
    // Room for the longest team name in the score line's large type, made on the first
    // opening: the start loads no font for a dialog not yet seen.
    if (visible && !namesMeasured) {
        namesMeasured = true;
        // The room is measured in the label's own font, so scaleFont() must have run on it before,
        // as it has in buildScoreBoard(). It is made ahead of the base call, so the dialog already
        // has it when it first appears.
        roomForTeamNames(ownTeam);
        roomForTeamNames(opponentName);
    }
    QDialog::setVisible(visible);
}

QHBoxLayout* ResultDialog::buildScenes() {
    // Three scenes of a match day; they say nothing the texts do not.
    auto* pics = new QHBoxLayout;
    // One stretch here and one after each picture make four equal gaps, so the spare width is
    // spread evenly around the three scenes.
    pics->addStretch(1);
    for (int i = 1; i <= 3; ++i) {
        // The number ties the label to its picture: for i = 2 the label is named "Image2" and the
        // picture asked for is "result2".
        auto* scene = pictureLabel(this, QString(u"Image%1"_s).arg(i),
                                   QString(u"result%1"_s).arg(i), QSize(150, 110));
        pics->addWidget(scene);
        pics->addStretch(1);
    }
    return pics;
}

QFrame* ResultDialog::buildCosts() {
    auto* costs = ui::panel(this, u"Panel2"_s);
    auto* cl = new QGridLayout(costs);
    cl->setContentsMargins(10, 6, 10, 6);
    auto* head = heading(costs, {});
    cl->addWidget(head, 0, 0, 1, 3);
    auto* training = caption(costs, {});
    cl->addWidget(training, 1, 0);
    trainingCost = valueLabel(costs, u"texpences"_s, {});
    cl->addLayout(moneyRow(costs, trainingCost), 1, 1);
    cl->setColumnStretch(1, 1);
    // Row 2 is empty and takes the spare height, which keeps the head and the cost together at the
    // top of the panel.
    cl->setRowStretch(2, 1);
    translateTexts(costs, [this, head, training] {
        head->setText(tr("Expences:"));
        training->setText(tr("Training:"));
        trainingCost->setAccessibleName(tr("Training expenses"));
    });
    return costs;
}

QFrame* ResultDialog::buildIncome() {
    auto* income = ui::panel(this, u"Panel3"_s);
    auto* il = new QVBoxLayout(income);
    il->setContentsMargins(10, 6, 10, 6);
    auto* head = heading(income, {});
    il->addWidget(head);
    labLine = valueLabel(income, u"yourlab"_s, {});
    peyoteLine = valueLabel(income, u"cactus"_s, {});
    sponsorLine = elideLabel(income, u"sponsordonates"_s, 120);
    translateTexts(income, [this, head] {
        head->setText(tr("Income:"));
        labLine->setAccessibleName(tr("Laboratory"));
        peyoteLine->setAccessibleName(tr("Peyote"));
        sponsorLine->setAccessibleName(tr("Sponsor"));
    });
    for (QLabel* l : {labLine, peyoteLine, sponsorLine}) {
        // A hidden line keeps its place, so with only the sponsor line showing it still stands
        // third and nothing in the panel moves up.
        retainSizeWhenHidden(l);
        // Hidden until showReport() finds a phrase for the line.
        l->hide();
        il->addWidget(l);
    }
    il->addStretch(1);
    return income;
}

void ResultDialog::fill(const game::WeekReport& week) {
    // The dialog keeps its own copy, because showReport() may run again long after this call has
    // returned.
    report = week;
    filled = true;
    showReport();
}

void ResultDialog::showReport() {
    // The texts callback can get here before fill() has supplied a report; without this check the
    // dialog would show the values of an empty one.
    if (!filled) {
        return;
    }
    setTextAndTellReaders(ownTeam, nameText(report.ownTeamName));
    setTextAndTellReaders(opponentName, nameText(report.opponentTeamName));
    setTextAndTellReaders(ownScore, numberText(report.ownScore));
    setTextAndTellReaders(opponentScore, numberText(report.opponentScore));
    setTextAndTellReaders(resultLine, phraseText(report.resultLine));
    // The bare number, without money(): moneyRow() has already put a "$" beside this label, so a
    // cost of 500 is written as "500" and a second sign would show if it were added here.
    setTextAndTellReaders(trainingCost, numberText(report.trainingCost));
    showIncome(labLine, report.labLine);
    showIncome(peyoteLine, report.plantationLine);
    showIncome(sponsorLine, report.sponsorLine);
}
