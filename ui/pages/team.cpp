#include "team.h"

#include "mainwindow.h"
#include "pictures.h"
#include "style.h"
#include "translation.h"
#include "version.h"
#include "widgets.h"

#include <QApplication>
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
    setForeground(line, style::panelEdge);
    return line;
}

// The options' own cards, a shade lighter than the options panel.
QFrame* optionCard(QWidget* parent, const QString& name) {
    auto* f = panel(parent, name);
    setFill(f, style::panelFill);
    return f;
}

// One line per item of the difficulty group, easiest first.
const std::array<QString, game::rules::difficultyOfItem.size()> difficultyTips{
    "The other teams improve slowly.", "The other teams improve at a gentle pace.",
    "The other teams train hard: expect them to get better every week.",
    "The other teams train very hard. Only a well-run club keeps up.",
    "The other teams improve at a frightening pace. Good luck."};

} // namespace

TeamPage::TeamPage(MainWindow& window) : Page(window, "TabSheet1") {
    // The squad's view and the options share the page; the options lie over the rest.
    auto* page = new QGridLayout(this);
    const int margin = style::pageMargin;
    page->setContentsMargins(margin, margin, margin, margin);
    auto* squadView = new QWidget(this);
    auto* col = new QVBoxLayout(squadView);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(style::gap);
    col->addWidget(buildSquad(squadView));

    auto* middle = new QHBoxLayout;
    middle->setSpacing(style::gap);
    middle->addWidget(buildMarkerSwap(squadView), 3);
    middle->addWidget(buildFavourite(squadView), 3);
    middle->addWidget(buildTrophies(squadView), 2);
    col->addLayout(middle);

    clubCard = buildClub();
    clubCard->setParent(squadView);
    col->addWidget(clubCard, 1);
    page->addWidget(squadView, 0, 0);

    // The options, over the whole page.
    optionsPanel = buildOptions();
    page->addWidget(optionsPanel, 0, 0);

    // A new player meets the options first.
    showOptions(true);
}

// The roster: position, name, and the six columns of the player's record.
QFrame* TeamPage::buildSquad(QWidget* squadView) {
    squadPanel = panel(squadView, "Panel1");
    auto* rl = panelGrid(squadPanel, 18, 17);
    rl->addWidget(title(squadPanel, "Your squad"), 0, 0, 1, 2);
    const QStringList heads{"Shooting accuracy", "Tactics",   "Marker", "tags",
                            "flags taken",       "flags hung"};
    for (int c = 0; c < heads.size(); ++c) {
        auto* head = heading(squadPanel, heads[c]);
        head->setAlignment((c == 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom);
        rl->addWidget(head, 0, c + 2);
    }
    rl->addWidget(rule(squadPanel), 1, 0, 1, 8);
    for (int p = 1; p <= game::positions; ++p) {
        const QString who = QString("position %1").arg(p);
        // Every value of the row names its position, so the number is for the eye.
        rl->addWidget(joiner(squadPanel, num(p), true), p + 1, 0);
        playerName[p] = elideLabel(squadPanel, QString("playername%1").arg(p), 150);
        playerName[p]->setAccessibleName("Player at " + who);
        shootingLabel[p] =
            numberLabel(squadPanel, QString("s%1").arg(p), "Shooting accuracy, " + who);
        tacticsLabel[p] = numberLabel(squadPanel, QString("shoot%1").arg(p), "Tactics, " + who);
        markerLabel[p] = valueLabel(squadPanel, QString("m%1").arg(p), "Marker, " + who);
        tagsLabel[p] = numberLabel(squadPanel, QString("ot%1").arg(p), "Tags, " + who);
        flagsTakenLabel[p] = numberLabel(squadPanel, QString("ft%1").arg(p), "Flags taken, " + who);
        flagsHungLabel[p] = numberLabel(squadPanel, QString("fh%1").arg(p), "Flags hung, " + who);
        const std::array<QLabel*, 7> row{playerName[p],    shootingLabel[p], tacticsLabel[p],
                                         markerLabel[p],   tagsLabel[p],     flagsTakenLabel[p],
                                         flagsHungLabel[p]};
        for (std::size_t c = 0; c < row.size(); ++c) {
            rl->addWidget(row[c], p + 1, static_cast<int>(c) + 1);
        }
    }
    rl->setColumnStretch(1, 3);
    rl->setColumnStretch(4, 2);
    rl->setColumnMinimumWidth(4, 130);
    return squadPanel;
}

// Swapping markers between neighbours: 1-2, 2-3, 3-4, 4-5, 5-1.
QFrame* TeamPage::buildMarkerSwap(QWidget* squadView) {
    markerSwapPanel = panel(squadView, "Panel56");
    auto* sl = panelColumn(markerSwapPanel);
    sl->addWidget(title(markerSwapPanel, "Swap markers"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    for (int a = 1; a <= game::positions; ++a) {
        auto* swap = markerSwapButton(markerSwapPanel, QString("dxButton%1").arg(14 + a), a);
        connect(swap, &QPushButton::clicked, this, [this, a] { swapMarkers(a); });
        buttons->addWidget(swap);
    }
    sl->addLayout(buttons);
    sl->addStretch(1);
    return markerSwapPanel;
}

QFrame* TeamPage::buildFavourite(QWidget* squadView) {
    favouritePanel = panel(squadView, "Panel58");
    auto* fl = panelColumn(favouritePanel);
    fl->addWidget(title(favouritePanel, "Your supporters favorite player"));
    auto* fav = new QHBoxLayout;
    auto* dash = joiner(favouritePanel, "-");
    scaleFont(dash, 1.4, true);
    fav->addWidget(dash);
    favouriteName = elideLabel(favouritePanel, "sf", 150);
    favouriteName->setAccessibleName("Your supporters favorite player");
    scaleFont(favouriteName, 1.4, true, true);
    fav->addWidget(favouriteName, 1);
    fl->addLayout(fav);
    fl->addWidget(note(favouritePanel, "Tags and flags win the crowd over."));
    fl->addStretch(1);
    return favouritePanel;
}

QFrame* TeamPage::buildTrophies(QWidget* squadView) {
    trophyCard = panel(squadView, "trophycard");
    auto* tl = panelGrid(trophyCard, 12, 6);
    tl->addWidget(title(trophyCard, "Trophies"), 0, 0);
    auto* cup = pictureLabel(trophyCard, "trophypicture", "trophy1", QSize(45, 54));
    tl->addWidget(cup, 0, 1, 2, 1, Qt::AlignRight);
    trophyRoomButton = button(trophyCard, "Button1", "Trophy room");
    trophyRoomButton->setToolTip("The cups your club won for the first three places of a season.");
    trophyRoomButton->setMinimumWidth(120);
    connect(trophyRoomButton, &QPushButton::clicked, &form, &MainWindow::showTrophyRoom);
    tl->addWidget(trophyRoomButton, 1, 0, Qt::AlignLeft | Qt::AlignBottom);
    tl->setColumnStretch(0, 1);
    return trophyCard;
}

QFrame* TeamPage::buildClub() {
    auto* card = panel(this, "clubcard");
    auto* g = panelGrid(card, 16, 16);
    g->addWidget(title(card, "The club"), 0, 0, 1, 4);
    struct Item {
        const char* caption;
        const char* spoken;
        QLabel** value;
    };
    const std::array<Item, 8> items{
        {{"League place:", "League place", &place},
         {"Points:", "League points", &points},
         {"Next opponent:", "Next opponent", &nextOpponent},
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
        auto* v = elideLabel(card, QString(), 80);
        v->setAccessibleName(items[i].spoken);
        scaleFont(v, 1.0, true);
        *items[i].value = v;
        g->addWidget(v, row, col + 1);
    }
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(5, 1);
    return card;
}

QFrame* TeamPage::buildOptions() {
    auto* options = panel(this, "optionspanel");
    options->setAutoFillBackground(true);
    setFill(options, style::optionsBackground);
    auto* ol = new QGridLayout(options);
    ol->setContentsMargins(20, 18, 20, 18);
    ol->setHorizontalSpacing(18);
    ol->setVerticalSpacing(style::gap);
    auto* head = title(options, "Options");
    scaleFont(head, 1.5, true);
    ol->addWidget(head, 0, 0, 1, 2);
    ol->addWidget(buildDifficulty(options), 1, 0, 3, 1);
    ol->addWidget(buildSeasonLength(options), 1, 1);
    ol->addWidget(buildTeamName(options), 2, 1);
    ol->addWidget(buildOptionsHint(options), 3, 1);

    auto* decoration = pictureLabel(options, "Image1", "options", QSize(230, 299));
    ol->addWidget(decoration, 0, 2, 4, 1, Qt::AlignCenter);
    auto* closeButton = button(options, "btnclose", "Close");
    closeButton->setAccessibleName("Close the options");
    closeButton->setToolTip("Back to your squad. Esc does the same.");
    closeButton->setMinimumWidth(110);
    connect(closeButton, &QPushButton::clicked, this, &TeamPage::closeOptions);
    auto* choices = new QVBoxLayout;
    choices->setSpacing(style::gap);
    choices->addWidget(lookChooser(options));
    choices->addWidget(languageChooser(options));
    ol->addLayout(choices, 4, 0, 1, 2);
    ol->addWidget(closeButton, 4, 2, Qt::AlignRight | Qt::AlignBottom);
    ol->setRowStretch(3, 1);
    ol->setColumnStretch(1, 1);
    return options;
}

QFrame* TeamPage::buildDifficulty(QFrame* options) {
    difficultyPanel = optionCard(options, "Panel59");
    auto* dl = panelColumn(difficultyPanel);
    dl->addWidget(title(difficultyPanel, "Difficulty level"));
    difficultyGroup =
        radioGroup(difficultyPanel, "RadioGroup1", QString(),
                   {"Easy", "Amateur league", "Pro league", "Major league", "Impossible"});
    difficultyGroup->setToolTip("How fast the other teams of the league improve.\n"
                                "Picking another level starts a new game.");
    const auto radios = radioItems(difficultyGroup);
    for (int i = 0; i < radios.size(); ++i) {
        radios[i]->setAccessibleName("Difficulty level: " + radios[i]->text());
        radios[i]->setToolTip(difficultyTips[static_cast<std::size_t>(i)] +
                              "\nPicking it starts a new game.");
        connect(radios[i], &QRadioButton::clicked, this, [this, i] { chooseDifficulty(i); });
    }
    difficultyGroup->layout()->setSpacing(10);
    chooseWithSpace(difficultyGroup); // a new level starts a new game: no arrow key picks one
    dl->addWidget(difficultyGroup);
    dl->addStretch(1);
    return difficultyPanel;
}

QFrame* TeamPage::buildSeasonLength(QFrame* options) {
    seasonLengthPanel = optionCard(options, "Panel61");
    auto* gl = panelColumn(seasonLengthPanel);
    gl->addWidget(title(seasonLengthPanel, "Games per season"));
    auto* entry = new QHBoxLayout;
    seasonLengthField = new QLineEdit(num(game::rules::firstSeasonLength), seasonLengthPanel);
    seasonLengthField->setObjectName("deadline");
    seasonLengthField->setAccessibleName("Games per season");
    // The last week of a season has no match of its own: it closes the season.
    seasonLengthField->setToolTip(
        QString("A season of %1 weeks plays %2 matches. Any number from "
                "%3 to %4; press Enter to keep it.")
            .arg(game::rules::firstSeasonLength)
            .arg(game::rules::matchesInSeason(game::rules::firstSeasonLength))
            .arg(game::rules::shortestSeason)
            .arg(game::rules::longestSeason));
    seasonLengthField->setMaximumWidth(90);
    entry->addWidget(seasonLengthField);
    auto* enter = button(seasonLengthPanel, "denter", "Enter");
    enter->setAccessibleName("Enter the games per season");
    connect(enter, &QPushButton::clicked, this, &TeamPage::enterSeasonLength);
    connect(seasonLengthField, &QLineEdit::returnPressed, this, &TeamPage::enterSeasonLength);
    entry->addWidget(enter);
    entry->addStretch(1);
    gl->addLayout(entry);
    return seasonLengthPanel;
}

QFrame* TeamPage::buildTeamName(QFrame* options) {
    teamNamePanel = optionCard(options, "Panel62");
    auto* nl = panelColumn(teamNamePanel);
    nl->addWidget(title(teamNamePanel, "Your team's name"));
    teamNameField = new QLineEdit("Your team", teamNamePanel);
    teamNameField->setObjectName("text");
    teamNameField->setAccessibleName("Your team's name");
    teamNameField->setToolTip(
        "The name the league, the schedule and the scoreboard show for your team.");
    teamNameField->setMinimumWidth(220);
    // Every keystroke renames the team everywhere at once.
    connect(teamNameField, &QLineEdit::textChanged, this, &TeamPage::renameTeam);
    nl->addWidget(teamNameField);
    return teamNamePanel;
}

QFrame* TeamPage::buildOptionsHint(QFrame* options) {
    auto* hint = optionCard(options, "optionshint");
    auto* hl = panelColumn(hint, 4);
    hl->addWidget(heading(hint, "Good to know"));
    for (const char* line : {"The difficulty and the games per season can be changed",
                             "until the first match of a game has been played.",
                             "Your team's name can be changed at any time."}) {
        hl->addWidget(caption(hint, line));
    }
    hl->addStretch(1);
    return hint;
}

void TeamPage::paint() {
    const auto& st = state();
    // Difficulty and season length only until the first match of a game has ended.
    difficultyPanel->setEnabled(game().optionsOpen());
    seasonLengthPanel->setEnabled(game().optionsOpen());
    // The level in force, also after the player clicked another one and said No.
    checkItem(difficultyGroup, game().difficultyItem());

    setTextAndTellReaders(nextOpponent,
                          game().hasOpponent() ? toQString(st.teamNames[st.opponent]) : QString());
    setTextAndTellReaders(unbeaten, num(st.unbeaten));
    setTextAndTellReaders(coach, toQString(st.coachName));
    setTextAndTellReaders(pool, num(st.trainingPointPool));
    setTextAndTellReaders(sponsor, toQString(st.sponsorName));
    setTextAndTellReaders(artifacts, num(game().orbsOwned()) + " of " + num(game::orbs));
}

void TeamPage::refreshed() {
    const auto& st = state();
    // The place and the points as the league table shows them: sorted after the week.
    const int row = game().rowOf(1);
    const bool listed = row >= 1 && row <= game::teams;
    setTextAndTellReaders(place, listed ? ordinal(row) + " of " + num(game::teams) : QString());
    setTextAndTellReaders(points, listed ? num(st.tablePoints[row]) : QString());
    for (int p = 1; p <= game::positions; ++p) {
        const auto& pl = st.player[1][p];
        setTextAndTellReaders(playerName[p], toQString(st.roster[1][p]));
        setTextAndTellReaders(shootingLabel[p], num(pl.shooting));
        setTextAndTellReaders(tacticsLabel[p], num(pl.tactics));
        setTextAndTellReaders(markerLabel[p], toQString(game().markerName(pl.marker)));
        setTextAndTellReaders(tagsLabel[p], num(pl.tags));
        setTextAndTellReaders(flagsTakenLabel[p], num(pl.flagsTaken));
        setTextAndTellReaders(flagsHungLabel[p], num(pl.flagsHung));
    }
    setTextAndTellReaders(favouriteName, toQString(st.roster[1][game().favouritePlayer()]));
}

void TeamPage::behindDialog(const game::OnScreen& shown) {
    setTextAndTellReaders(pool, num(shown.trainingPointPool)); // as the Training page shows it
}

bool TeamPage::optionsShown() const {
    return !optionsPanel->isHidden();
}

bool TeamPage::optionsHaveFocus() const {
    return optionsPanel->isAncestorOf(QApplication::focusWidget());
}

void TeamPage::showOptions(bool on) {
    optionsPanel->setVisible(on);
    for (QWidget* w : std::initializer_list<QWidget*>{squadPanel, markerSwapPanel, favouritePanel,
                                                      trophyRoomButton, trophyCard, clubCard}) {
        w->setVisible(!on);
    }
    if (on) {
        optionsPanel->raise();
    }
}

void TeamPage::toggleOptions() {
    if (optionsShown()) {
        showOptions(false);
        return;
    }
    showOptions(true);
    form.showPage(this);
}

void TeamPage::closeOptions() {
    showOptions(false);
}

void TeamPage::chooseDifficulty(int item) {
    // The level in force picked again, or the options locked: nothing to ask.
    if (item != game().difficultyItem() && game().optionsOpen() &&
        form.ask("Warning", "This will start a new game. Go ahead?",
                 "Start a new game at this difficulty?")) {
        const game::ActionReport chosen = game().setDifficultyItem(item);
        form.afterAction(chosen);
        if (chosen.tookEffect()) {
            return;
        }
    }
    paint(); // the level in force checked again, where the click had moved the mark
}

void TeamPage::enterSeasonLength() {
    const game::ActionReport entry =
        game().enterSeasonLength(seasonLengthField->text().toStdString());
    switch (entry.refusal) {
    case game::Refusal::none:
        form.tell(versionedName, "ok");
        break;
    case game::Refusal::notANumber:
        form.tell(versionedName, "Invalid value");
        break;
    case game::Refusal::offLimits:
        form.tell(versionedName, "the value is off limits");
        break;
    default:
        break; // locked: the panel is disabled then, so nobody typed into it
    }
    form.afterAction(entry);
}

void TeamPage::renameTeam() {
    form.afterAction(game().setTeamName(teamNameField->text().toStdString()));
}

void TeamPage::swapMarkers(int a) {
    const game::ActionReport swapped = game().swapMarkers(a);
    form.afterAction(
        swapped,
        QString("Positions %1 and %2 swapped their markers").arg(a).arg(a % game::positions + 1));
}

} // namespace ui
