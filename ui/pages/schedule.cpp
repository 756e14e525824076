#include "schedule.h"

#include "mainwindow.h"
#include "style.h"
#include "widgets.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace ui {

SchedulePage::SchedulePage(TForm1& window) : Page(window, "TabSheet8") {
    auto* lay = pagecolumn(this);
    auto* box = panel(this, "Panel4");
    auto* grid = panelgrid(box, 14, 6);
    auto* next = title(box, "Next round");
    auto* fav = title(box, "Favorites to win:");
    grid->addWidget(next, 0, 0, 1, 4);
    grid->addWidget(fav, 0, 4);
    grid->setRowMinimumHeight(1, 6);
    for (int e = 1; e <= game::pairings; ++e) {
        const int r = e + 1;
        // The player's own pairing stands out on a white band behind its row.
        band[e] = panel(box, QString("ownpairing%1").arg(e), true);
        grid->addWidget(band[e], r, 0, 1, 5);
        grid->addWidget(note(box, num(e)), r, 0, Qt::AlignCenter);
        rteam[2 * e - 1] = elidelabel(box, QString("rteam%1").arg(2 * e - 1), 160);
        rteam[2 * e - 1]->setAccessibleName(QString("Home team, pairing %1").arg(e));
        rteam[2 * e] = elidelabel(box, QString("rteam%1").arg(2 * e), 160);
        rteam[2 * e]->setAccessibleName(QString("Away team, pairing %1").arg(e));
        win[e] = elidelabel(box, QString("win%1").arg(e), 160);
        win[e]->setAccessibleName(QString("Favorite to win, pairing %1").arg(e));
        setcolour(win[e], style::navy);
        setfont(win[e], 1.0, true);
        rteam[2 * e - 1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(rteam[2 * e - 1], r, 1);
        auto* vs = note(box, "vs");
        grid->addWidget(vs, r, 2, Qt::AlignCenter);
        grid->addWidget(rteam[2 * e], r, 3);
        grid->addWidget(win[e], r, 4);
        grid->setRowMinimumHeight(r, 52);
    }
    grid->setColumnMinimumWidth(0, 28);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(4, 1);
    lay->addWidget(box);

    auto* how = panel(this, "favouritehint");
    auto* hl = panelcolumn(how, 4);
    hl->addWidget(title(how, "Who is the favourite?"));
    for (const char* line :
         {"The side with the stronger squad: the shooting and tactics of all five players added "
          "up.",
          "Deals, markers, orbs and training do not count. Equal squads have even chances.",
          "The other four matches of the round are played out when yours has ended."}) {
        hl->addWidget(caption(how, line));
    }
    lay->addWidget(how);
    lay->addStretch(1);
}

void SchedulePage::refreshed() {
    const auto& st = state();
    for (int e = 1; e <= game::pairings; ++e) {
        rteam[2 * e - 1]->setText(qs(game().displayname(st.pairhome[e])));
        rteam[2 * e]->setText(qs(game().displayname(st.pairaway[e])));
        const int f = game().favourite(e);
        win[e]->setText(f == 0 ? QString("even chances") : qs(game().displayname(f)));
        const bool own = e == st.ownmatch;
        band[e]->setVisible(own);
        setfont(rteam[2 * e - 1], 1.0, own);
        setfont(rteam[2 * e], 1.0, own);
    }
}

} // namespace ui
