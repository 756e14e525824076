#include "schedule.h"

#include "paintball.h"
#include "style.h"
#include "widgets.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace ui {

SchedulePage::SchedulePage(TForm1& form) : Page(form, "TabSheet8") {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(12, 12, 12, 12);
    auto* box = panel(this, "Panel4");
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(16, 12, 16, 14);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(10);
    QFont bold = font();
    bold.setBold(true);
    auto* next = caption(box, "Next round");
    next->setFont(bold);
    auto* fav = caption(box, "Favorites to win:");
    fav->setFont(bold);
    grid->addWidget(next, 0, 0, 1, 3);
    grid->addWidget(fav, 0, 3);
    for (int e = 1; e <= game::pairings; ++e) {
        rteam[2 * e - 1] = elidelabel(box, QString("rteam%1").arg(2 * e - 1), 180);
        rteam[2 * e] = elidelabel(box, QString("rteam%1").arg(2 * e), 180);
        win[e] = elidelabel(box, QString("win%1").arg(e), 180);
        QPalette pal = win[e]->palette();
        pal.setColor(QPalette::WindowText, style::navy);
        win[e]->setPalette(pal);
        rteam[2 * e - 1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(rteam[2 * e - 1], e, 0);
        grid->addWidget(caption(box, "vs"), e, 1, Qt::AlignCenter);
        grid->addWidget(rteam[2 * e], e, 2);
        grid->addWidget(win[e], e, 3);
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);
    lay->addWidget(box);
    lay->addStretch(1);
}

void SchedulePage::refreshed() {
    const auto& st = state();
    for (int e = 1; e <= game::pairings; ++e) {
        rteam[2 * e - 1]->setText(qs(game().displayname(st.pairhome[e])));
        rteam[2 * e]->setText(qs(game().displayname(st.pairaway[e])));
        const int f = game().favourite(e);
        win[e]->setText(f == 0 ? QString("even chances") : qs(game().displayname(f)));
    }
}

} // namespace ui
