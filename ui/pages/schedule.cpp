/*
 * Lays out one row of labels for each pairing of the next round, with a short explanation of the
 * favourite below. The fixed texts are set in translateTexts callbacks, while team names and
 * favourites are written by refreshed() from the game state. Both work through the same label
 * arrays, indexed from 1 like the state's pairings, so the rows have to be built before either
 * runs.
 */
#include "schedule.h"

#include "style.h"
#include "translation.h"
#include "widgets.h"

#include <QGridLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui {

SchedulePage::SchedulePage(game::Game& rules, PageHost& pageHost, QWidget* window)
    : Page(rules, pageHost, window, u"TabSheet8"_s) {
    auto* lay = pageColumn(this);
    // Comes before the callback below is registered: refreshed() writes through label pointers
    // that are null until the rows exist.
    lay->addWidget(buildPairings());
    lay->addWidget(buildFavouriteHint());
    lay->addStretch(1);
    // The pairings' names ("Your team", "even chances") in a new language.
    translateTexts(this, [this] {
        // While pairHome[1] is 0 there is no pairing to name, so the refresh is skipped and team
        // number 0 is not looked up.
        if (state().pairHome[1] != 0) {
            refreshed();
        }
    });
}

QFrame* SchedulePage::buildPairings() {
    auto* box = panel(this, u"Panel4"_s);
    auto* grid = panelGrid(box, 14, 6);
    auto* next = title(box, {});
    auto* fav = title(box, {});
    grid->addWidget(next, 0, 0, 1, 4);
    grid->addWidget(fav, 0, 4);
    grid->setRowMinimumHeight(1, 6);
    // Slot 0 of each array stays null. Row 0 holds the titles and row 1 is a 6 pixel gap, so
    // pairing 1 sits in row 2 and pairing 5 in row 6.
    for (int e = 1; e <= game::pairings; ++e) {
        const int r = e + 1;
        // The player's own pairing stands out on a white band behind its row.
        ownBand[e] = panel(box, QString(u"ownpairing%1"_s).arg(e), true);
        // Added before the labels that share its cells: Qt stacks later siblings on top, so the
        // band stays behind the text.
        grid->addWidget(ownBand[e], r, 0, 1, 5);
        // The pairing's number and the "vs" are for the eye; the teams' spoken names say both.
        auto* number = unspokenLabel(box, numberText(e), true);
        grid->addWidget(number, r, 0, Qt::AlignCenter);
        // rteam1..rteam10: home and away of pairing e are rteam 2e - 1 and 2e.
        homeTeam[e] = elideLabel(box, QString(u"rteam%1"_s).arg(2 * e - 1), 160);
        // Pairing 3, for example, has rteam5 at home and rteam6 away.
        awayTeam[e] = elideLabel(box, QString(u"rteam%1"_s).arg(2 * e), 160);
        favourite[e] = elideLabel(box, QString(u"win%1"_s).arg(e), 160);
        setForeground(favourite[e], style::accent);
        scaleFont(favourite[e], 1.0, true);
        homeTeam[e]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(homeTeam[e], r, 1);
        versus[e] = unspokenLabel(box, {}, true);
        grid->addWidget(versus[e], r, 2, Qt::AlignCenter);
        grid->addWidget(awayTeam[e], r, 3);
        grid->addWidget(favourite[e], r, 4);
        grid->setRowMinimumHeight(r, 52);
    }
    grid->setColumnMinimumWidth(0, 28);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(4, 1);
    translateTexts(box, [this, next, fav] {
        next->setText(tr("Next round"));
        fav->setText(tr("Favorites to win:"));
        for (int e = 1; e <= game::pairings; ++e) {
            //: Between the two teams of a pairing
            versus[e]->setText(tr("vs"));
            //: %1 is the pairing's number, 1 to 5
            homeTeam[e]->setAccessibleName(tr("Home team, pairing %1").arg(e));
            //: %1 is the pairing's number, 1 to 5
            awayTeam[e]->setAccessibleName(tr("Away team, pairing %1").arg(e));
            //: %1 is the pairing's number, 1 to 5
            favourite[e]->setAccessibleName(tr("Favorite to win, pairing %1").arg(e));
        }
    });
    return box;
}

QFrame* SchedulePage::buildFavouriteHint() {
    auto* how = panel(this, u"favouritehint"_s);
    auto* hl = panelColumn(how, 4);
    // The callback below copies this array of pointers, since the local one is gone by the time
    // the language changes.
    const std::array<QLabel*, 4> lines{title(how, {}), caption(how, {}), caption(how, {}),
                                       caption(how, {})};
    for (auto* line : lines) {
        hl->addWidget(line);
    }
    translateTexts(how, [lines] {
        lines[0]->setText(tr("Who is the favorite?"));
        lines[1]->setText(tr("The side with the stronger squad: the shooting and tactics of all "
                             "five players added up."));
        lines[2]->setText(tr("Boosts, markers, orbs and training do not count. Equal squads have "
                             "even chances."));
        lines[3]->setText(
            tr("The other four matches of the round are played out when yours has ended."));
    });
    return how;
}

void SchedulePage::refreshed() {
    const auto& st = state();
    for (int e = 1; e <= game::pairings; ++e) {
        setTextAndTellReaders(homeTeam[e], nameText(game().displayName(st.pairHome[e])));
        setTextAndTellReaders(awayTeam[e], nameText(game().displayName(st.pairAway[e])));
        // 0 means neither side is favoured; any other value is a team number, as displayName takes
        // it.
        const int f = game().favourite(e);
        setTextAndTellReaders(favourite[e],
                              f == 0 ? tr("even chances") : nameText(game().displayName(f)));
        // Set for every row, so the mark leaves the old row when the own pairing moves. An
        // ownPairing outside 1 to 5 marks none.
        const bool own = e == st.ownPairing;
        ownBand[e]->setVisible(own);
        scaleFont(homeTeam[e], 1.0, own);
        scaleFont(awayTeam[e], 1.0, own);
    }
}

} // namespace ui
