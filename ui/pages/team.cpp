#include "team.h"

#include "mainwindow.h"
#include "pictures.h"
#include "style.h"
#include "version.h"
#include "widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

// A line across a panel under its heads.
QFrame* rule(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    setcolour(line, style::paneledge);
    return line;
}

// The options' own cards, a shade lighter than the options panel.
QFrame* optioncard(QWidget* parent, const QString& name) {
    auto* f = panel(parent, name);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, style::panelfill);
    f->setPalette(pal);
    return f;
}

// One line per item of the difficulty group, easiest first.
const std::array<QString, game::rules::difficultyofitem.size()> difficultytips{
    "The other teams improve slowly.", "The other teams improve at a gentle pace.",
    "The other teams train hard: expect them to get better every week.",
    "The other teams train very hard. Only a well-run club keeps up.",
    "The other teams improve at a frightening pace. Good luck."};

} // namespace

TeamPage::TeamPage(TForm1& window) : Page(window, "TabSheet1") {
    // The squad's view and the options share the page; the options lie over the rest.
    auto* page = new QGridLayout(this);
    const int margin = style::pagemargin;
    page->setContentsMargins(margin, margin, margin, margin);
    auto* squadview = new QWidget(this);
    auto* col = new QVBoxLayout(squadview);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(style::gap);

    // The roster: position, name, and the six columns of the player's record.
    squadpanel = panel(squadview, "Panel1");
    auto* rl = panelgrid(squadpanel, 18, 17);
    rl->addWidget(title(squadpanel, "Your squad"), 0, 0, 1, 2);
    const QStringList heads{"Shooting accuracy", "Tactics",   "Marker", "tags",
                            "flags taken",       "flags hung"};
    for (int c = 0; c < heads.size(); ++c) {
        auto* head = heading(squadpanel, heads[c]);
        head->setAlignment((c == 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom);
        rl->addWidget(head, 0, c + 2);
    }
    rl->addWidget(rule(squadpanel), 1, 0, 1, 8);
    for (int p = 1; p <= game::positions; ++p) {
        const QString who = QString("position %1").arg(p);
        // Every value of the row names its position, so the number is for the eye.
        rl->addWidget(joiner(squadpanel, num(p), true), p + 1, 0);
        playername[p] = elidelabel(squadpanel, QString("playername%1").arg(p), 150);
        playername[p]->setAccessibleName("Player at " + who);
        shootinglabel[p] =
            numberlabel(squadpanel, QString("s%1").arg(p), "Shooting accuracy, " + who);
        tacticslabel[p] = numberlabel(squadpanel, QString("shoot%1").arg(p), "Tactics, " + who);
        markerlabel[p] = valuelabel(squadpanel, QString("m%1").arg(p), "Marker, " + who);
        tagslabel[p] = numberlabel(squadpanel, QString("ot%1").arg(p), "Tags, " + who);
        flagstakenlabel[p] = numberlabel(squadpanel, QString("ft%1").arg(p), "Flags taken, " + who);
        flagshunglabel[p] = numberlabel(squadpanel, QString("fh%1").arg(p), "Flags hung, " + who);
        const std::array<QLabel*, 7> row{playername[p],    shootinglabel[p], tacticslabel[p],
                                         markerlabel[p],   tagslabel[p],     flagstakenlabel[p],
                                         flagshunglabel[p]};
        for (std::size_t c = 0; c < row.size(); ++c) {
            rl->addWidget(row[c], p + 1, static_cast<int>(c) + 1);
        }
    }
    rl->setColumnStretch(1, 3);
    rl->setColumnStretch(4, 2);
    rl->setColumnMinimumWidth(4, 130);
    col->addWidget(squadpanel);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(style::gap);
    // Swapping markers between neighbours: 1-2, 2-3, 3-4, 4-5, 5-1.
    markerswappanel = panel(squadview, "Panel56");
    auto* sl = panelcolumn(markerswappanel);
    sl->addWidget(title(markerswappanel, "Swap markers"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    for (int a = 1; a <= game::positions; ++a) {
        auto* swap = markerswapbutton(markerswappanel, QString("dxButton%1").arg(14 + a), a);
        connect(swap, &QPushButton::clicked, this, [this, a] { markerswapClick(a); });
        buttons->addWidget(swap);
    }
    sl->addLayout(buttons);
    sl->addStretch(1);
    middle->addWidget(markerswappanel, 3);

    favouritepanel = panel(squadview, "Panel58");
    auto* fl = panelcolumn(favouritepanel);
    fl->addWidget(title(favouritepanel, "Your supporters favorite player"));
    auto* fav = new QHBoxLayout;
    auto* dash = joiner(favouritepanel, "-");
    setfont(dash, 1.4, true);
    fav->addWidget(dash);
    favouritename = elidelabel(favouritepanel, "sf", 150);
    favouritename->setAccessibleName("Your supporters favorite player");
    setfont(favouritename, 1.4, true, true);
    fav->addWidget(favouritename, 1);
    fl->addLayout(fav);
    fl->addWidget(note(favouritepanel, "Tags and flags win the crowd over."));
    fl->addStretch(1);
    middle->addWidget(favouritepanel, 3);

    trophycard = panel(squadview, "trophycard");
    auto* tl = panelgrid(trophycard, 12, 6);
    tl->addWidget(title(trophycard, "Trophies"), 0, 0);
    auto* cup = picturelabel(trophycard, "trophypicture", "trophy1", QSize(45, 54));
    tl->addWidget(cup, 0, 1, 2, 1, Qt::AlignRight);
    trophyroombutton = button(trophycard, "Button1", "Trophy room");
    trophyroombutton->setToolTip("The cups your club won for the first three places of a season.");
    trophyroombutton->setMinimumWidth(120);
    connect(trophyroombutton, &QPushButton::clicked, &form, &TForm1::TrophyroomClick);
    tl->addWidget(trophyroombutton, 1, 0, Qt::AlignLeft | Qt::AlignBottom);
    tl->setColumnStretch(0, 1);
    middle->addWidget(trophycard, 2);
    col->addLayout(middle);

    clubcard = buildclub();
    clubcard->setParent(squadview);
    col->addWidget(clubcard, 1);
    page->addWidget(squadview, 0, 0);

    // The options, over the whole page.
    optionspanel = buildoptions();
    page->addWidget(optionspanel, 0, 0);

    // A new player meets the options first.
    showoptions(true);
}

QFrame* TeamPage::buildclub() {
    auto* card = panel(this, "clubcard");
    auto* g = panelgrid(card, 16, 16);
    g->addWidget(title(card, "The club"), 0, 0, 1, 4);
    struct Item {
        const char* caption;
        const char* spoken;
        QLabel** value;
    };
    const std::array<Item, 8> items{
        {{"League place:", "League place", &place},
         {"Points:", "League points", &points},
         {"Next opponent:", "Next opponent", &nextopponent},
         {"Matches without a loss:", "Matches without a loss", &unbeaten},
         {"Coach:", "Coach", &coach},
         {"Training points in the pool:", "Training points", &pool},
         {"Sponsor:", "Sponsor", &sponsor},
         {"Artifacts:", "Artifacts owned", &artifacts}}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int row = static_cast<int>(i % 4) + 1;
        const int col = static_cast<int>(i / 4) * 2;
        // The value says what it is itself ("League place: 3rd of 10"), also while empty.
        g->addWidget(joiner(card, items[i].caption), row, col);
        auto* v = elidelabel(card, QString(), 80);
        v->setAccessibleName(items[i].spoken);
        setfont(v, 1.0, true);
        *items[i].value = v;
        g->addWidget(v, row, col + 1);
    }
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(5, 1);
    return card;
}

QFrame* TeamPage::buildoptions() {
    auto* options = panel(this, "optionspanel");
    options->setAutoFillBackground(true);
    QPalette pal = options->palette();
    pal.setColor(QPalette::Window, style::optionsbackground);
    options->setPalette(pal);
    auto* ol = new QGridLayout(options);
    ol->setContentsMargins(20, 18, 20, 18);
    ol->setHorizontalSpacing(18);
    ol->setVerticalSpacing(style::gap);
    auto* head = title(options, "Options");
    setfont(head, 1.5, true);
    ol->addWidget(head, 0, 0, 1, 2);

    difficultypanel = optioncard(options, "Panel59");
    auto* dl = panelcolumn(difficultypanel);
    dl->addWidget(title(difficultypanel, "Difficulty level"));
    difficultygroup =
        radiogroup(difficultypanel, "RadioGroup1", QString(),
                   {"Easy", "Amateur league", "Pro league", "Major league", "Impossible"});
    difficultygroup->setToolTip("How fast the other teams of the league improve.\n"
                                "Picking another level starts a new game.");
    const auto radios = radioitems(difficultygroup);
    for (int i = 0; i < radios.size(); ++i) {
        radios[i]->setAccessibleName("Difficulty level: " + radios[i]->text());
        radios[i]->setToolTip(difficultytips[static_cast<std::size_t>(i)] +
                              "\nPicking it starts a new game.");
        connect(radios[i], &QRadioButton::clicked, this, [this, i] { difficultyClick(i); });
    }
    difficultygroup->layout()->setSpacing(10);
    choosewithspace(difficultygroup); // a new level starts a new game: no arrow key picks one
    dl->addWidget(difficultygroup);
    dl->addStretch(1);
    ol->addWidget(difficultypanel, 1, 0, 3, 1);

    seasonlengthpanel = optioncard(options, "Panel61");
    auto* gl = panelcolumn(seasonlengthpanel);
    gl->addWidget(title(seasonlengthpanel, "Games per season"));
    auto* entry = new QHBoxLayout;
    seasonlengthfield = new QLineEdit(num(game::rules::firstseasonlength), seasonlengthpanel);
    seasonlengthfield->setObjectName("deadline");
    seasonlengthfield->setAccessibleName("Games per season");
    // The last week of a season has no match of its own: it closes the season.
    seasonlengthfield->setToolTip(
        QString("A season of %1 weeks plays %2 matches. Any number from "
                "%3 to %4; press Enter to keep it.")
            .arg(game::rules::firstseasonlength)
            .arg(game::rules::matchesinseason(game::rules::firstseasonlength))
            .arg(game::rules::shortestseason)
            .arg(game::rules::longestseason));
    seasonlengthfield->setMaximumWidth(90);
    entry->addWidget(seasonlengthfield);
    auto* enter = button(seasonlengthpanel, "denter", "Enter");
    enter->setAccessibleName("Enter the games per season");
    connect(enter, &QPushButton::clicked, this, &TeamPage::seasonlengthClick);
    connect(seasonlengthfield, &QLineEdit::returnPressed, this, &TeamPage::seasonlengthClick);
    entry->addWidget(enter);
    entry->addStretch(1);
    gl->addLayout(entry);
    ol->addWidget(seasonlengthpanel, 1, 1);

    teamnamepanel = optioncard(options, "Panel62");
    auto* nl = panelcolumn(teamnamepanel);
    nl->addWidget(title(teamnamepanel, "Your team's name"));
    teamnamefield = new QLineEdit("Your team", teamnamepanel);
    teamnamefield->setObjectName("text");
    teamnamefield->setAccessibleName("Your team's name");
    teamnamefield->setToolTip(
        "The name the league, the schedule and the scoreboard show for your team.");
    teamnamefield->setMinimumWidth(220);
    // Every keystroke renames the team everywhere at once.
    connect(teamnamefield, &QLineEdit::textChanged, this, &TeamPage::teamnameEdited);
    nl->addWidget(teamnamefield);
    ol->addWidget(teamnamepanel, 2, 1);

    auto* hint = optioncard(options, "optionshint");
    auto* hl = panelcolumn(hint, 4);
    hl->addWidget(heading(hint, "Good to know"));
    for (const char* line : {"The difficulty and the games per season can be changed",
                             "until the first match of a game has been played.",
                             "Your team's name can be changed at any time."}) {
        hl->addWidget(caption(hint, line));
    }
    hl->addStretch(1);
    ol->addWidget(hint, 3, 1);

    auto* decoration = picturelabel(options, "Image1", "options", QSize(230, 299));
    ol->addWidget(decoration, 0, 2, 4, 1, Qt::AlignCenter);
    auto* btnclose = button(options, "btnclose", "Close");
    btnclose->setAccessibleName("Close the options");
    btnclose->setToolTip("Back to your squad. Esc does the same.");
    btnclose->setMinimumWidth(110);
    connect(btnclose, &QPushButton::clicked, this, &TeamPage::closeoptions);
    ol->addWidget(btnclose, 4, 2, Qt::AlignRight | Qt::AlignBottom);
    ol->setRowStretch(3, 1);
    ol->setColumnStretch(1, 1);
    return options;
}

void TeamPage::paint() {
    const auto& st = state();
    // Difficulty and season length only until the first match of a game has ended.
    difficultypanel->setEnabled(game().optionsopen());
    seasonlengthpanel->setEnabled(game().optionsopen());
    // The level in force, also after the player clicked another one and said No.
    checkitem(difficultygroup, game().difficultyitem());

    settext(nextopponent, game().hasopponent() ? qs(st.teamnames[st.opponent]) : QString());
    settext(unbeaten, num(st.unbeaten));
    settext(coach, qs(st.coachname));
    settext(pool, num(st.tppool));
    settext(sponsor, qs(st.sponsorname));
    int owned = 0;
    for (int k = 1; k <= game::orbs; ++k) {
        owned += st.orbowned[k] != 0 ? 1 : 0;
    }
    settext(artifacts, num(owned) + " of " + num(game::orbs));
}

void TeamPage::refreshed() {
    const auto& st = state();
    // The place and the points as the league table shows them: sorted after the week.
    const int row = game().rowof(1);
    const bool listed = row >= 1 && row <= game::teams;
    settext(place, listed ? ordinal(row) + " of " + num(game::teams) : QString());
    settext(points, listed ? num(st.tablepoints[row]) : QString());
    for (int p = 1; p <= game::positions; ++p) {
        const auto& pl = st.player[1][p];
        settext(playername[p], qs(st.roster[1][p]));
        settext(shootinglabel[p], num(pl.shooting));
        settext(tacticslabel[p], num(pl.tactics));
        settext(markerlabel[p], qs(game().markername(pl.marker)));
        settext(tagslabel[p], num(pl.tags));
        settext(flagstakenlabel[p], num(pl.flagstaken));
        settext(flagshunglabel[p], num(pl.flagshung));
    }
    settext(favouritename, qs(st.roster[1][game().favouriteplayer()]));
}

void TeamPage::behinddialog(const game::OnScreen& shown) {
    settext(pool, num(shown.tppool)); // as the Training page shows it
}

bool TeamPage::optionsshown() const {
    return !optionspanel->isHidden();
}

void TeamPage::showoptions(bool on) {
    optionspanel->setVisible(on);
    for (QWidget* w : std::initializer_list<QWidget*>{squadpanel, markerswappanel, favouritepanel,
                                                      trophyroombutton, trophycard, clubcard}) {
        w->setVisible(!on);
    }
    if (on) {
        optionspanel->raise();
    }
}

void TeamPage::toggleoptions() {
    if (optionsshown()) {
        showoptions(false);
        return;
    }
    showoptions(true);
    form.showpage(this);
}

void TeamPage::closeoptions() {
    showoptions(false);
}

void TeamPage::difficultyClick(int item) {
    if (item == game().difficultyitem() || !game().optionsopen()) {
        paint(); // the level in force picked again, or the options locked: nothing to ask
        return;
    }
    if (form.ask("Warning", "This will start a new game. Go ahead?") &&
        game().setdifficultyitem(item)) {
        form.afternewgame();
    } else {
        paint();
    }
}

void TeamPage::seasonlengthClick() {
    switch (game().enterseasonlength(seasonlengthfield->text().toStdString())) {
    case game::SeasonLengthEntry::invalid:
        form.tell(versionedname, "Invalid value");
        break;
    case game::SeasonLengthEntry::offlimits:
        form.tell(versionedname, "the value is off limits");
        break;
    case game::SeasonLengthEntry::ok:
        form.tell(versionedname, "ok");
        break;
    case game::SeasonLengthEntry::locked:
        break; // the panel is disabled then: nobody typed into it
    }
}

void TeamPage::teamnameEdited() {
    game().setteamname(teamnamefield->text().toStdString());
    form.refreshscreen();
}

void TeamPage::markerswapClick(int a) {
    game().swapmarkers(a);
    form.refreshscreen();
}

} // namespace ui
