// The Scout page's own rows (your squad, your coach) have heads over their numbers of their
// own, not only on the candidate's card above them, which a new search brings.

#include "objectnames.h"
#include "support.h"

#include <QGridLayout>
#include <QLabel>

using namespace uiTest;

namespace {

class ScoutHeads : public WindowTest {};

// The text of the label at the head of `value`'s grid column.
QString headOver(QWidget* value) {
    for (QWidget* w = value->parentWidget(); w; w = w->parentWidget()) {
        for (auto* grid : w->findChildren<QGridLayout*>()) {
            const int at = grid->indexOf(value);
            if (at < 0) {
                continue;
            }
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(at, &row, &column, &rows, &columns);
            QLayoutItem* above = row > 0 ? grid->itemAtPosition(0, column) : nullptr;
            auto* head = above ? qobject_cast<QLabel*>(above->widget()) : nullptr;
            return head ? head->text() : QString();
        }
    }
    return {};
}

TEST_F(ScoutHeads, EveryNumberOfYourSquadAndCoachHasAHeadOfItsOwn) {
    mainWindow().showPage(get<QWidget>(mainWindow(), objects::pageTab[4]));
    ASSERT_FALSE(isShown(objects::coachCandidateWaiting)) << "no coach candidate yet";
    click(objects::playerSearchButton); // your squad shows with the player candidate
    struct Row {
        QString spoken; // what a reader hears the value as
        QString head;
    };
    const std::vector<Row> rows{
        {"Shooting accuracy, position 1", "Shooting accuracy"},
        {"Tactics, position 5", "Tactics"},
        {"Marker, position 3", "Marker"},
        {"Your coach's shooting training", "Shooting training"},
        {"Your coach's tactics training", "Tactics training"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.spoken.toStdString());
        QLabel* value = nullptr;
        for (auto* l : get<QWidget>(mainWindow(), objects::pageTab[4])->findChildren<QLabel*>()) {
            value = l->accessibleName() == row.spoken ? l : value;
        }
        ASSERT_NE(value, nullptr);
        EXPECT_TRUE(shown(value));
        EXPECT_EQ(headOver(value), row.head);
    }
}

} // namespace
