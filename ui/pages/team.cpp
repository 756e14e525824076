#include "team.h"

#include "mainwindow.h"
#include "pictures.h"
#include "style.h"
#include "widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

// RadioGroup1's items in order, and the difficulty each stands for (there is no 3).
constexpr std::array<std::int32_t, 5> difficultyofitem{2, 4, 5, 6, 7};

int itemofdifficulty(std::int32_t difficulty) {
    for (std::size_t i = 0; i < difficultyofitem.size(); ++i) {
        if (difficultyofitem[i] == difficulty) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// "1st", "2nd", "3rd", "4th" ... for the place in the table.
QString ordinal(int n) {
    const int tens = n % 100;
    const char* suffix = "th";
    if (tens < 11 || tens > 13) {
        suffix = n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
    }
    return QString::number(n) + suffix;
}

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

const std::array<QString, 5> difficultytips{
    "The other teams improve slowly.", "The other teams improve at a gentle pace.",
    "The other teams train hard: expect them to get better every week.",
    "The other teams train very hard. Only a well-run club keeps up.",
    "The other teams improve at a frightening pace. Good luck."};

} // namespace

TeamPage::TeamPage(TForm1& form) : Page(form, "TabSheet1") {
    // The squad's view and the options share the page; the options lie over the rest.
    auto* page = new QGridLayout(this);
    const int margin = style::pagemargin;
    page->setContentsMargins(margin, margin, margin, margin);
    auto* squadview = new QWidget(this);
    auto* col = new QVBoxLayout(squadview);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(style::gap);

    // The roster: position, name, and the six columns of the player's record.
    Panel1 = panel(squadview, "Panel1");
    auto* rl = panelgrid(Panel1, 18, 17);
    rl->addWidget(title(Panel1, "Your squad"), 0, 0, 1, 2);
    const QStringList heads{"Shooting accuracy", "Tactics",   "Marker", "tags",
                            "flags taken",       "flags hung"};
    for (int c = 0; c < heads.size(); ++c) {
        auto* head = heading(Panel1, heads[c]);
        head->setAlignment((c == 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom);
        rl->addWidget(head, 0, c + 2);
    }
    rl->addWidget(rule(Panel1), 1, 0, 1, 8);
    for (int p = 1; p <= game::positions; ++p) {
        const QString who = QString("position %1").arg(p);
        rl->addWidget(note(Panel1, num(p)), p + 1, 0);
        playername[p] = elidelabel(Panel1, QString("playername%1").arg(p), 150);
        playername[p]->setAccessibleName("Player at " + who);
        s[p] = numberlabel(Panel1, QString("s%1").arg(p), "Shooting accuracy, " + who);
        shoot[p] = numberlabel(Panel1, QString("shoot%1").arg(p), "Tactics, " + who);
        m[p] = valuelabel(Panel1, QString("m%1").arg(p), "Marker, " + who);
        ot[p] = numberlabel(Panel1, QString("ot%1").arg(p), "Tags, " + who);
        ft[p] = numberlabel(Panel1, QString("ft%1").arg(p), "Flags taken, " + who);
        fh[p] = numberlabel(Panel1, QString("fh%1").arg(p), "Flags hung, " + who);
        const std::array<QLabel*, 7> row{playername[p], s[p], shoot[p], m[p], ot[p], ft[p], fh[p]};
        for (std::size_t c = 0; c < row.size(); ++c) {
            rl->addWidget(row[c], p + 1, static_cast<int>(c) + 1);
        }
    }
    rl->setColumnStretch(1, 3);
    rl->setColumnStretch(4, 2);
    rl->setColumnMinimumWidth(4, 130);
    col->addWidget(Panel1);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(style::gap);
    // Swapping markers between neighbours: 1-2, 2-3, 3-4, 4-5, 5-1.
    Panel56 = panel(squadview, "Panel56");
    auto* sl = panelcolumn(Panel56);
    sl->addWidget(title(Panel56, "Swap markers"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    for (int a = 1; a <= game::positions; ++a) {
        auto* swap = markerswapbutton(Panel56, QString("dxButton%1").arg(14 + a), a);
        connect(swap, &QPushButton::clicked, this, [this, a] { swapClick(a); });
        buttons->addWidget(swap);
    }
    sl->addLayout(buttons);
    sl->addStretch(1);
    middle->addWidget(Panel56, 3);

    Panel58 = panel(squadview, "Panel58");
    auto* fl = panelcolumn(Panel58);
    fl->addWidget(title(Panel58, "Your supporters favorite player"));
    auto* fav = new QHBoxLayout;
    auto* dash = caption(Panel58, "-");
    setfont(dash, 1.4, true);
    fav->addWidget(dash);
    sf = elidelabel(Panel58, "sf", 150);
    sf->setAccessibleName("Your supporters favorite player");
    setfont(sf, 1.4, true, true);
    fav->addWidget(sf, 1);
    fl->addLayout(fav);
    fl->addWidget(note(Panel58, "Tags and flags win the crowd over."));
    fl->addStretch(1);
    middle->addWidget(Panel58, 3);

    trophycard = panel(squadview, "trophycard");
    auto* tl = panelgrid(trophycard, 12, 6);
    tl->addWidget(title(trophycard, "Trophies"), 0, 0);
    tl->addWidget(picturelabel(trophycard, "trophypicture", "trophy1", QSize(45, 54)), 0, 1, 2, 1,
                  Qt::AlignRight);
    Button1 = button(trophycard, "Button1", "Trophy room");
    Button1->setToolTip("The cups your club won for the first three places of a season.");
    Button1->setMinimumWidth(120);
    connect(Button1, &QPushButton::clicked, &form, &TForm1::TrophyroomClick);
    tl->addWidget(Button1, 1, 0, Qt::AlignLeft | Qt::AlignBottom);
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
        g->addWidget(caption(card, items[i].caption), row, col);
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

    Panel59 = optioncard(options, "Panel59");
    auto* dl = panelcolumn(Panel59);
    dl->addWidget(title(Panel59, "Difficulty level"));
    RadioGroup1 =
        radiogroup(Panel59, "RadioGroup1", QString(),
                   {"Easy", "Amateur league", "Pro league", "Major league", "Impossible"});
    RadioGroup1->setToolTip("How fast the other teams of the league improve.\n"
                            "Picking another level starts a new game.");
    const auto radios = radioitems(RadioGroup1);
    for (int i = 0; i < radios.size(); ++i) {
        radios[i]->setAccessibleName("Difficulty level: " + radios[i]->text());
        radios[i]->setToolTip(difficultytips[static_cast<std::size_t>(i)] +
                              "\nPicking it starts a new game.");
        connect(radios[i], &QRadioButton::clicked, this, [this, i] { levelchange(i); });
    }
    RadioGroup1->layout()->setSpacing(10);
    choosewithspace(RadioGroup1); // a new level starts a new game: no arrow key picks one
    dl->addWidget(RadioGroup1);
    dl->addStretch(1);
    ol->addWidget(Panel59, 1, 0, 3, 1);

    Panel61 = optioncard(options, "Panel61");
    auto* gl = panelcolumn(Panel61);
    gl->addWidget(title(Panel61, "Games per season"));
    auto* entry = new QHBoxLayout;
    deadline = new QLineEdit("20", Panel61);
    deadline->setObjectName("deadline");
    deadline->setAccessibleName("Games per season");
    deadline->setToolTip("A season of 20 weeks plays 19 matches. Any number from 20 to 1000; "
                         "press Enter to keep it.");
    deadline->setMaximumWidth(90);
    entry->addWidget(deadline);
    auto* denter = button(Panel61, "denter", "Enter");
    denter->setAccessibleName("Enter the games per season");
    connect(denter, &QPushButton::clicked, this, &TeamPage::denterClick);
    connect(deadline, &QLineEdit::returnPressed, this, &TeamPage::denterClick);
    entry->addWidget(denter);
    entry->addStretch(1);
    gl->addLayout(entry);
    ol->addWidget(Panel61, 1, 1);

    Panel62 = optioncard(options, "Panel62");
    auto* nl = panelcolumn(Panel62);
    nl->addWidget(title(Panel62, "Your team's name"));
    text = new QLineEdit("Your team", Panel62);
    text->setObjectName("text");
    text->setAccessibleName("Your team's name");
    text->setToolTip("The name the league, the schedule and the scoreboard show for your team.");
    text->setMinimumWidth(220);
    // Every keystroke renames the team everywhere at once.
    connect(text, &QLineEdit::textChanged, this, &TeamPage::doneClick);
    nl->addWidget(text);
    ol->addWidget(Panel62, 2, 1);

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

    ol->addWidget(picturelabel(options, "Image1", "options", QSize(230, 299)), 0, 2, 4, 1,
                  Qt::AlignCenter);
    auto* btnclose = button(options, "btnclose", "Close");
    btnclose->setAccessibleName("Close the options");
    btnclose->setToolTip("Back to your squad. Esc does the same.");
    btnclose->setMinimumWidth(110);
    connect(btnclose, &QPushButton::clicked, this, &TeamPage::btncloseClick);
    ol->addWidget(btnclose, 4, 2, Qt::AlignRight | Qt::AlignBottom);
    ol->setRowStretch(3, 1);
    ol->setColumnStretch(1, 1);
    return options;
}

void TeamPage::paint() {
    const auto& st = state();
    // Difficulty and season length only until the first match of a game has ended.
    Panel59->setEnabled(st.optionsenabled);
    Panel61->setEnabled(st.optionsenabled);
    // The level in force, also after the player clicked another one and said No.
    checkitem(RadioGroup1, itemofdifficulty(st.difficulty));

    const int row = game().rowof(1);
    const bool listed = row >= 1 && row <= game::teams;
    place->setText(listed ? ordinal(row) + " of " + num(game::teams) : QString());
    points->setText(listed ? num(st.tablepoints[row]) : QString());
    const bool hasopponent = st.opponent >= 1 && st.opponent <= game::teams;
    nextopponent->setText(hasopponent ? qs(st.teamnames[st.opponent]) : QString());
    unbeaten->setText(num(st.unbeaten));
    coach->setText(qs(st.coachname));
    pool->setText(num(st.tppool));
    sponsor->setText(qs(st.sponsorname));
    int owned = 0;
    for (int k = 1; k <= game::orbs; ++k) {
        owned += st.orbowned[k] != 0 ? 1 : 0;
    }
    artifacts->setText(num(owned) + " of " + num(game::orbs));
}

void TeamPage::refreshed() {
    const auto& st = state();
    for (int p = 1; p <= game::positions; ++p) {
        const auto& pl = st.player[1][p];
        playername[p]->setText(qs(st.roster[1][p]));
        s[p]->setText(num(pl.shooting));
        shoot[p]->setText(num(pl.tactics));
        const bool known = pl.marker >= 0 && pl.marker <= game::markerkinds;
        m[p]->setText(known ? qs(st.markernames[static_cast<std::size_t>(pl.marker)]) : QString());
        ot[p]->setText(num(pl.tags));
        ft[p]->setText(num(pl.flagstaken));
        fh[p]->setText(num(pl.flagshung));
    }
    sf->setText(qs(st.roster[1][game().favouriteplayer()]));
}

bool TeamPage::optionsshown() const {
    return !optionspanel->isHidden();
}

void TeamPage::showoptions(bool on) {
    optionspanel->setVisible(on);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Panel1, Panel56, Panel58, Button1, trophycard, clubcard}) {
        w->setVisible(!on);
    }
    if (on) {
        optionspanel->raise();
    }
}

void TeamPage::OptionsClick() {
    if (optionsshown()) {
        showoptions(false);
        return;
    }
    showoptions(true);
    form.showpage(this);
}

void TeamPage::btncloseClick() {
    showoptions(false);
}

void TeamPage::OptionsClose() {
    showoptions(false);
}

void TeamPage::levelchange(int item) {
    if (item == itemofdifficulty(state().difficulty)) {
        return; // the level in force picked again: nothing to change
    }
    if (form.ask("Warning", "This will start a new game. Go ahead?")) {
        game().setdifficultyitem(item);
        form.afternewgame();
    } else {
        paint();
    }
}

void TeamPage::denterClick() {
    switch (game().enterseasonlength(deadline->text().toStdString())) {
    case game::SeasonLengthEntry::invalid:
        form.tell("Vornhelm 4.3", "Invalid value");
        break;
    case game::SeasonLengthEntry::offlimits:
        form.tell("Vornhelm 4.3", "the value is off limits");
        break;
    case game::SeasonLengthEntry::ok:
        form.tell("Vornhelm 4.3", "ok");
        break;
    }
}

void TeamPage::doneClick() {
    game().setteamname(text->text().toStdString());
    form.refreshscreen();
}

void TeamPage::swapClick(int a) {
    game().swapmarkers(a);
    form.refreshscreen();
}

} // namespace ui
