/*
 * Keeps a run of captions in a card's column in step with a text whose number of lines may change
 * with the language.
 */
#include "textlines.h"

#include "controls.h"
#include "translation.h"

#include <QLabel>
#include <QVBoxLayout>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace ui {

void addTextLines(QWidget* card, QVBoxLayout* column, std::function<QString()> text) {
    // Lines go in counting from this index, so it stays right only while nothing is inserted or
    // removed above them in the column.
    const int first = column->count();
    // The captions live as long as the card, and so does the setter that holds them.
    auto shown = std::make_shared<std::vector<QLabel*>>();
    translateTexts(card, [card, column, first, shown, text = std::move(text)] {
        const QStringList lines = text().split(u'\n');
        while (shown->size() < static_cast<std::size_t>(lines.size())) {
            auto* line = caption(card, {});
            column->insertWidget(first + static_cast<int>(shown->size()), line);
            shown->push_back(line);
        }
        // Captions are added but never deleted: going from five lines to three empties and hides
        // the last two.
        for (std::size_t i = 0; i < shown->size(); ++i) {
            QLabel* line = (*shown)[i];
            const bool used = i < static_cast<std::size_t>(lines.size());
            line->setText(used ? lines[static_cast<qsizetype>(i)] : QString());
            if (line->isHidden() == used) {
                line->setHidden(!used);
            }
        }
    });
}

} // namespace ui
