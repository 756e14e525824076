#include "trophyroom.h"

#include "pictures.h"
#include "style.h"
#include "translation.h"
#include "widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

using namespace ui;

TrophyRoom::TrophyRoom(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm4");
    applyDialogLook(this, {394, 294}, {});
    translateTexts(this, [this] {
        setWindowTitle(tr("Trophy room"));
        setAccessibleName(tr("Trophy room"));
    });

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(12, 12, 12, 12);
    auto* grid = new QGridLayout;
    // The three captions a line's height apart at least, so that in a large font they still
    // read as three.
    grid->setHorizontalSpacing(std::max(10, fontMetrics().height()));
    grid->setVerticalSpacing(6);
    // A cup and a counter for each prize place: the gold, silver and bronze of the pictures.
    static_assert(game::rules::prizePlaces == 3, "the trophy room shows three cups");
    const std::array<const char*, game::rules::prizePlaces + 1> names{"", "ft", "st", "tt"};
    for (std::size_t place = 1; place < counts.size(); ++place) {
        const int column = static_cast<int>(place) - 1;
        auto* head = caption(this, {});
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, 0, column);
        auto* cup = pictureLabel(this, QString(u"Image%1"_s).arg(place),
                                 QString(u"trophy%1"_s).arg(place), QSize(96, 150));
        grid->addWidget(cup, 1, column, Qt::AlignCenter);
        auto* count = valueLabel(this, QLatin1String(names[place]), {});
        count->setText(u"0"_s);
        translateTexts(head, [head, count, place] {
            //: The cup of a prize place: %1 is the place's number
            const QString heading = tr("%1 place trophy").arg(place);
            head->setText(heading);
            count->setAccessibleName(heading);
        });
        scaleFont(count, 1.5, true);
        count->setAlignment(Qt::AlignCenter);
        grid->addWidget(count, 2, column);
        grid->setColumnStretch(column, 1);
        counts[place] = count;
    }
    lay->addLayout(grid);
    lay->addStretch(1);

    lay->addLayout(ui::okRow(this, u"ok"_s, true));
}

void TrophyRoom::fill(const game::Trophies& trophies) {
    for (std::size_t place = 1; place < counts.size(); ++place) {
        setTextAndTellReaders(counts[place], numberText(trophies[place]));
    }
}
