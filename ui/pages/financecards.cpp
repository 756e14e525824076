/*
 * Builds the shared pieces of the finance sub-pages and hands back pointers to the widgets that
 * the caller must fill. Labels are made empty here; their words come later, from translateTexts
 * callbacks, and their figures from the page's paint. These are free functions without a tr of
 * their own, so they name the translation context of FinancesPage outright, and the texts are
 * looked up among that page's.
 */
#include "financecards.h"

#include "pictures.h"
#include "style.h"
#include "translation.h"
#include "widgets.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

PictureCard pictureCard(QWidget* page, const QString& pictureName, const QString& picture,
                        const QString& cardName, int columns) {
    auto* column = pageColumn(page);
    auto* top = new QHBoxLayout;
    top->setSpacing(style::gap);
    top->addWidget(pictureLabel(page, pictureName, picture, QSize(400, 262)), 0, Qt::AlignTop);
    auto* card = panel(page, cardName);
    auto* grid = panelGrid(card, 14, 14);
    auto* head = title(card, {});
    // The title takes the whole of row 0, so callers place their own widgets from row 1 on. A
    // `columns` smaller than the columns they use would leave the title short of the card's width.
    grid->addWidget(head, 0, 0, 1, columns);
    top->addWidget(card, 1);
    column->addLayout(top);
    return {column, card, grid, head};
}

// A button's caption in the player's language, with room around it and heard as it reads.
void setCaption(QPushButton* b, const QString& text) {
    b->setText(text);
    // Must follow setText: the helper is given only the button, so it can measure no caption but
    // the one already set.
    widenForCaption(b);
    b->setAccessibleName(text);
}

// A level or an income a week, the card's figures that count: large and bold.
QLabel* bigFigure(QFrame* card, const QString& name) {
    auto* figure = numberLabel(card, name, {});
    scaleFont(figure, 1.15, true);
    figure->setMinimumWidth(36);
    return figure;
}

// Each text is a whole phrase with its own translation, not a name joined to a noun, so a language
// is free to word "Chemist's degree" in its own way.
Whose yourChemist() {
    return {QCoreApplication::translate("ui::FinancesPage", "Chemist"),
            QCoreApplication::translate("ui::FinancesPage", "Chemist"),
            QCoreApplication::translate("ui::FinancesPage", "Chemist's degree"),
            QCoreApplication::translate("ui::FinancesPage", "Chemist's experience"),
            QCoreApplication::translate("ui::FinancesPage", "Chemist's knowledge of chemistry")};
}

Whose candidateChemist() {
    return {QCoreApplication::translate("ui::FinancesPage", "Candidate"),
            QCoreApplication::translate("ui::FinancesPage", "Candidate chemist"),
            QCoreApplication::translate("ui::FinancesPage", "Candidate's degree"),
            QCoreApplication::translate("ui::FinancesPage", "Candidate's experience"),
            QCoreApplication::translate("ui::FinancesPage", "Candidate's knowledge of chemistry")};
}

// The columns both chemist panels show, heads in row `row` over the values below them: the
// chemist's name, degree, experience and knowledge, named `names`.
std::array<QLabel*, 4> chemistColumns(QFrame* card, QGridLayout* grid, int row, Whose (*whose)(),
                                      const std::array<QString, 4>& names) {
    const std::array<QLabel*, 4> heads{heading(card, {}), heading(card, {}), rightHead(card, {}),
                                       rightHead(card, {})};
    const std::array<QLabel*, 4> values{
        valueLabel(card, names[0], {}),
        valueLabel(card, names[1], {}),
        numberLabel(card, names[2], {}),
        numberLabel(card, names[3], {}),
    };
    scaleFont(values[0], 1.0, true);
    values[0]->setMinimumWidth(150);
    values[1]->setMinimumWidth(200);
    // A panel that passes row 1 gets heads in row 1 and values in row 2; one that passes 0 gets
    // rows 0 and 1. Columns from 4 on stay free for the caller.
    for (int c = 0; c < 4; ++c) {
        grid->addWidget(heads[static_cast<std::size_t>(c)], row, c);
        grid->addWidget(values[static_cast<std::size_t>(c)], row + 1, c);
    }
    // The function `whose` is captured, not its result: calling it inside the callback looks the
    // phrases up again in the language then in use. A stored Whose would keep the old language.
    translateTexts(card, [heads, values, whose] {
        const Whose who = whose();
        heads[0]->setText(who.head);
        heads[1]->setText(QCoreApplication::translate("ui::FinancesPage", "Degree"));
        heads[2]->setText(QCoreApplication::translate("ui::FinancesPage", "Experience"));
        heads[3]->setText(
            QCoreApplication::translate("ui::FinancesPage", "Knowledge of chemistry"));
        values[0]->setAccessibleName(who.name);
        values[1]->setAccessibleName(who.degree);
        values[2]->setAccessibleName(who.experience);
        values[3]->setAccessibleName(who.knowledge);
    });
    // In the order of `names`: name, degree, experience, knowledge. Callers pick them by index.
    return values;
}

} // namespace ui
