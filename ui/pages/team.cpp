#include "team.h"

#include "careerfile.h"
#include "matchvoice.h"
#include "pictures.h"
#include "style.h"
#include "textlines.h"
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

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// A line across a panel under its heads.
QFrame* rule(QWidget* parent) {
    // A QFrame of shape HLine draws itself as a line; with the Plain shadow it takes the
    // foreground colour, which is why the edge colour is set as foreground and not as fill.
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

// The difficulty group's items and one line on each, easiest first.
const std::array<const char*, game::rules::difficultyOfItem.size()> difficultyLevels{
    QT_TRANSLATE_NOOP("ui::TeamPage", "Easy"), QT_TRANSLATE_NOOP("ui::TeamPage", "Amateur league"),
    QT_TRANSLATE_NOOP("ui::TeamPage", "Pro league"),
    QT_TRANSLATE_NOOP("ui::TeamPage", "Major league"),
    QT_TRANSLATE_NOOP("ui::TeamPage", "Impossible")};
// Entry i here belongs to entry i of difficultyLevels and to radio button i, so the two tables
// must keep the same order. Their length comes from difficultyOfItem: with a longer table there,
// an entry left out here would be a null pointer and not a compile error.
const std::array<const char*, game::rules::difficultyOfItem.size()> difficultyTips{
    QT_TRANSLATE_NOOP("ui::TeamPage", "The other teams improve slowly."),
    QT_TRANSLATE_NOOP("ui::TeamPage", "The other teams improve at a gentle pace."),
    QT_TRANSLATE_NOOP("ui::TeamPage",
                      "The other teams train hard: expect them to get better every week."),
    QT_TRANSLATE_NOOP("ui::TeamPage",
                      "The other teams train very hard. Only a well-run club keeps up."),
    QT_TRANSLATE_NOOP("ui::TeamPage", "The other teams improve at a frightening pace. Good luck.")};

} // namespace

TeamPage::TeamPage(game::Game& rules, PageHost& pageHost, QWidget* window)
    : Page(rules, pageHost, window, u"TabSheet1"_s) {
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
    // The place and the markers stay as the last refresh showed them, in the new words.
    translateTexts(this, [this] { writeRefreshedWords(); });

    // A new player meets the options first.
    showOptions(true);
}

// The roster: position, name, and the six columns of the player's record.
QFrame* TeamPage::buildSquad(QWidget* squadView) {
    squadPanel = panel(squadView, u"Panel1"_s);
    auto* rl = panelGrid(squadPanel, 18, 17);
    auto* head = title(squadPanel, {});
    rl->addWidget(head, 0, 0, 1, 2);
    std::array<QLabel*, 6> heads{};
    for (std::size_t c = 0; c < heads.size(); ++c) {
        heads[c] = heading(squadPanel, {});
        heads[c]->setAlignment((c == 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom);
        rl->addWidget(heads[c], 0, static_cast<int>(c) + 2);
    }
    translateTexts(squadPanel, [head, heads] {
        head->setText(tr("Your squad"));
        const std::array<QString, 6> texts{
            tr("Shooting accuracy"), tr("Tactics"),   tr("Marker"), tr("tags"),
            tr("flags taken"),       tr("flags hung")};
        for (std::size_t c = 0; c < heads.size(); ++c) {
            heads[c]->setText(texts[c]);
        }
    });
    rl->addWidget(rule(squadPanel), 1, 0, 1, 8);
    for (int p = 1; p <= game::positions; ++p) {
        // Every value of the row names its position, so the number is for the eye.
        rl->addWidget(unspokenLabel(squadPanel, numberText(p), true), p + 1, 0);
        playerName[p] = elideLabel(squadPanel, QString(u"playername%1"_s).arg(p), 150);
        shootingLabel[p] = numberLabel(squadPanel, QString(u"s%1"_s).arg(p), {});
        tacticsLabel[p] = numberLabel(squadPanel, QString(u"shoot%1"_s).arg(p), {});
        markerLabel[p] = valueLabel(squadPanel, QString(u"m%1"_s).arg(p), {});
        tagsLabel[p] = numberLabel(squadPanel, QString(u"ot%1"_s).arg(p), {});
        flagsTakenLabel[p] = numberLabel(squadPanel, QString(u"ft%1"_s).arg(p), {});
        flagsHungLabel[p] = numberLabel(squadPanel, QString(u"fh%1"_s).arg(p), {});
        const std::array<QLabel*, 7> row{playerName[p],    shootingLabel[p], tacticsLabel[p],
                                         markerLabel[p],   tagsLabel[p],     flagsTakenLabel[p],
                                         flagsHungLabel[p]};
        for (std::size_t c = 0; c < row.size(); ++c) {
            rl->addWidget(row[c], p + 1, static_cast<int>(c) + 1);
        }
        translateTexts(squadPanel, [row, p] {
            //: What a screen reader hears for each value of the row of position %1
            const std::array<QString, 7> spoken{
                tr("Player at position %1"),  tr("Shooting accuracy, position %1"),
                tr("Tactics, position %1"),   tr("Marker, position %1"),
                tr("Tags, position %1"),      tr("Flags taken, position %1"),
                tr("Flags hung, position %1")};
            for (std::size_t c = 0; c < row.size(); ++c) {
                row[c]->setAccessibleName(spoken[c].arg(p));
            }
        });
    }
    rl->setColumnStretch(1, 3);
    rl->setColumnStretch(4, 2);
    rl->setColumnMinimumWidth(4, 130);
    return squadPanel;
}

// Swapping markers between neighbours: 1-2, 2-3, 3-4, 4-5, 5-1.
QFrame* TeamPage::buildMarkerSwap(QWidget* squadView) {
    markerSwapPanel = panel(squadView, u"Panel56"_s);
    auto* sl = panelColumn(markerSwapPanel);
    auto* head = title(markerSwapPanel, {});
    translateTexts(head, [head] { head->setText(tr("Swap markers")); });
    sl->addWidget(head);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    for (int a = 1; a <= game::positions; ++a) {
        auto* swap = markerSwapButton(markerSwapPanel, QString(u"dxButton%1"_s).arg(14 + a), a);
        connect(swap, &QPushButton::clicked, this, [this, a] { swapMarkers(a); });
        buttons->addWidget(swap);
    }
    sl->addLayout(buttons);
    sl->addStretch(1);
    return markerSwapPanel;
}

QFrame* TeamPage::buildFavourite(QWidget* squadView) {
    favouritePanel = panel(squadView, u"Panel58"_s);
    auto* fl = panelColumn(favouritePanel);
    auto* head = title(favouritePanel, {});
    fl->addWidget(head);
    auto* fav = new QHBoxLayout;
    auto* dash = unspokenLabel(favouritePanel, u"-"_s);
    scaleFont(dash, 1.4, true);
    fav->addWidget(dash);
    favouriteName = elideLabel(favouritePanel, u"sf"_s, 150);
    scaleFont(favouriteName, 1.4, true, true);
    fav->addWidget(favouriteName, 1);
    fl->addLayout(fav);
    auto* why = note(favouritePanel, {});
    fl->addWidget(why);
    translateTexts(favouritePanel, [this, head, why] {
        head->setText(tr("Your supporters favorite player"));
        favouriteName->setAccessibleName(tr("Your supporters favorite player"));
        why->setText(tr("Tags and flags win the crowd over."));
    });
    fl->addStretch(1);
    return favouritePanel;
}

QFrame* TeamPage::buildTrophies(QWidget* squadView) {
    trophyCard = panel(squadView, u"trophycard"_s);
    auto* tl = panelGrid(trophyCard, 12, 6);
    auto* head = title(trophyCard, {});
    tl->addWidget(head, 0, 0);
    auto* cup = pictureLabel(trophyCard, u"trophypicture"_s, u"trophy1"_s, QSize(45, 54));
    tl->addWidget(cup, 0, 1, 2, 1, Qt::AlignRight);
    trophyRoomButton = button(trophyCard, u"Button1"_s, {});
    translateTexts(trophyCard, [this, head] {
        head->setText(tr("Trophies"));
        trophyRoomButton->setText(tr("Trophy room"));
        trophyRoomButton->setAccessibleName(tr("Trophy room"));
        trophyRoomButton->setToolTip(
            tr("The cups your club won for the first three places of a season."));
    });
    trophyRoomButton->setMinimumWidth(120);
    connect(trophyRoomButton, &QPushButton::clicked, this, &TeamPage::trophyRoomWanted);
    tl->addWidget(trophyRoomButton, 1, 0, Qt::AlignLeft | Qt::AlignBottom);
    tl->setColumnStretch(0, 1);
    return trophyCard;
}

QFrame* TeamPage::buildClub() {
    auto* card = panel(this, u"clubcard"_s);
    auto* g = panelGrid(card, 16, 16);
    auto* head = title(card, {});
    translateTexts(head, [head] { head->setText(tr("The club")); });
    g->addWidget(head, 0, 0, 1, 4);
    struct Item {
        const char* caption;
        const char* spoken;
        QLabel** value;
    };
    const std::array<Item, 8> items{
        {{QT_TR_NOOP("League place:"), QT_TR_NOOP("League place"), &place},
         {QT_TR_NOOP("Points:"), QT_TR_NOOP("League points"), &points},
         {QT_TR_NOOP("Next opponent:"), QT_TR_NOOP("Next opponent"), &nextOpponent},
         {QT_TR_NOOP("Matches without a loss:"), QT_TR_NOOP("Matches without a loss"), &unbeaten},
         {QT_TR_NOOP("Coach:"), QT_TR_NOOP("Coach"), &coach},
         {QT_TR_NOOP("Training points in the pool:"), QT_TR_NOOP("Training points"), &pool},
         {QT_TR_NOOP("Sponsor:"), QT_TR_NOOP("Sponsor"), &sponsor},
         {QT_TR_NOOP("Artifacts:"), QT_TR_NOOP("Artifacts owned"), &artifacts}}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int row = static_cast<int>(i % 4) + 1;
        const int col = static_cast<int>(i / 4) * 2;
        // The value says what it is itself ("League place: 3rd of 10"), also while empty.
        auto* c = unspokenLabel(card, {});
        g->addWidget(c, row, col);
        auto* v = elideLabel(card, QString(), 80);
        translateTexts(v, [c, v, item = items[i]] {
            c->setText(tr(item.caption));
            v->setAccessibleName(tr(item.spoken));
        });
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
    auto* options = panel(this, u"optionspanel"_s);
    options->setAutoFillBackground(true);
    setFill(options, style::optionsBackground);
    auto* ol = new QGridLayout(options);
    ol->setContentsMargins(20, 18, 20, 18);
    ol->setHorizontalSpacing(18);
    ol->setVerticalSpacing(style::gap);
    auto* head = title(options, {});
    scaleFont(head, 1.5, true);
    ol->addWidget(head, 0, 0, 1, 2);
    ol->addWidget(buildDifficulty(options), 1, 0, 3, 1);
    ol->addWidget(buildSeasonLength(options), 1, 1);
    ol->addWidget(buildTeamName(options), 2, 1);
    ol->addWidget(buildOptionsHint(options), 3, 1);

    auto* decoration = pictureLabel(options, u"Image1"_s, u"options"_s, QSize(230, 299));
    ol->addWidget(decoration, 0, 2, 4, 1, Qt::AlignCenter);
    auto* closeButton = button(options, u"btnclose"_s, {});
    translateTexts(options, [head, closeButton] {
        head->setText(tr("Options"));
        closeButton->setText(tr("Close"));
        closeButton->setAccessibleName(tr("Close the options"));
        closeButton->setToolTip(tr("Back to your squad. Esc does the same."));
    });
    closeButton->setMinimumWidth(110);
    connect(closeButton, &QPushButton::clicked, this, &TeamPage::closeOptions);
    auto* choices = new QVBoxLayout;
    choices->setSpacing(style::gap);
    choices->addWidget(lookChooser(options));
    choices->addWidget(languageChooser(options));
    ol->addLayout(choices, 4, 0, 1, 2);
    // Under the picture: the career's file and what a screen reader says of a match, then
    // the way out.
    auto* side = new QVBoxLayout;
    side->setSpacing(style::gap);
    side->addWidget(weeklySaveCard(options));
    side->addWidget(readAloudChooser(options));
    side->addStretch(1);
    side->addWidget(closeButton, 0, Qt::AlignRight);
    ol->addLayout(side, 4, 2);
    ol->setRowStretch(3, 1);
    ol->setColumnStretch(1, 1);
    return options;
}

QFrame* TeamPage::buildDifficulty(QFrame* options) {
    difficultyPanel = optionCard(options, u"Panel59"_s);
    auto* dl = panelColumn(difficultyPanel);
    auto* head = title(difficultyPanel, {});
    dl->addWidget(head);
    difficultyGroup = radioGroup(difficultyPanel, u"RadioGroup1"_s, QString(),
                                 QStringList(difficultyLevels.size(), QString()));
    const auto radios = radioItems(difficultyGroup);
    translateTexts(difficultyGroup, [this, head, radios] {
        head->setText(tr("Difficulty level"));
        difficultyGroup->setToolTip(tr("How fast the other teams of the league improve.\n"
                                       "Picking another level starts a new game."));
        for (std::size_t i = 0; i < difficultyLevels.size(); ++i) {
            QRadioButton* r = radios[static_cast<qsizetype>(i)];
            r->setText(tr(difficultyLevels[i]));
            //: %1 is the level, e.g. "Pro league"
            r->setAccessibleName(tr("Difficulty level: %1").arg(r->text()));
            //: %1 is the line on one difficulty level
            r->setToolTip(tr("%1\nPicking it starts a new game.").arg(tr(difficultyTips[i])));
        }
    });
    for (int i = 0; i < radios.size(); ++i) {
        connect(radios[i], &QRadioButton::clicked, this, [this, i] { chooseDifficulty(i); });
    }
    difficultyGroup->layout()->setSpacing(10);
    chooseWithSpace(difficultyGroup); // a new level starts a new game: no arrow key picks one
    dl->addWidget(difficultyGroup);
    dl->addStretch(1);
    return difficultyPanel;
}

QFrame* TeamPage::buildSeasonLength(QFrame* options) {
    seasonLengthPanel = optionCard(options, u"Panel61"_s);
    auto* gl = panelColumn(seasonLengthPanel);
    auto* head = title(seasonLengthPanel, {});
    gl->addWidget(head);
    auto* entry = new QHBoxLayout;
    seasonLengthField =
        new QLineEdit(numberText(game::rules::firstSeasonLength), seasonLengthPanel);
    seasonLengthField->setObjectName("deadline");
    seasonLengthField->setMaximumWidth(90);
    entry->addWidget(seasonLengthField);
    auto* enter = button(seasonLengthPanel, u"denter"_s, {});
    translateTexts(seasonLengthPanel, [this, head, enter] {
        head->setText(tr("Games per season"));
        seasonLengthField->setAccessibleName(tr("Games per season"));
        // The last week of a season has no match of its own: it closes the season.
        //: %1 is the first season's weeks, %2 its matches, %3 to %4 the weeks allowed
        seasonLengthField->setToolTip(
            tr("A season of %1 weeks plays %2 matches. Any number from "
               "%3 to %4; press Enter to keep it.")
                .arg(numberText(game::rules::firstSeasonLength),
                     numberText(game::rules::matchesInSeason(game::rules::firstSeasonLength)),
                     numberText(game::rules::shortestSeason),
                     numberText(game::rules::longestSeason)));
        //: The button that keeps the games per season typed in
        enter->setText(tr("Enter"));
        enter->setAccessibleName(tr("Enter the games per season"));
    });
    connect(enter, &QPushButton::clicked, this, &TeamPage::enterSeasonLength);
    connect(seasonLengthField, &QLineEdit::returnPressed, this, &TeamPage::enterSeasonLength);
    entry->addWidget(enter);
    entry->addStretch(1);
    gl->addLayout(entry);
    return seasonLengthPanel;
}

QFrame* TeamPage::buildTeamName(QFrame* options) {
    teamNamePanel = optionCard(options, u"Panel62"_s);
    auto* nl = panelColumn(teamNamePanel);
    auto* head = title(teamNamePanel, {});
    nl->addWidget(head);
    // The field holds the team's name itself, as the header shows it: what the player types
    // there is the name, and no language switch changes it.
    teamNameField = new QLineEdit(nameText(game().displayName(1)), teamNamePanel);
    teamNameField->setObjectName("text");
    translateTexts(teamNamePanel, [this, head] {
        head->setText(tr("Your team's name"));
        teamNameField->setAccessibleName(tr("Your team's name"));
        teamNameField->setToolTip(
            tr("The name the league, the schedule and the scoreboard show for your team."));
        // The game's own name for a team nobody has named yet reads in the new language.
        if (const QString shown = nameText(game().displayName(1)); teamNameField->text() != shown) {
            teamNameField->setText(shown);
        }
    });
    teamNameField->setMinimumWidth(220);
    // Every keystroke renames the team everywhere at once.
    connect(teamNameField, &QLineEdit::textChanged, this, &TeamPage::renameTeam);
    nl->addWidget(teamNameField);
    return teamNamePanel;
}

QFrame* TeamPage::buildOptionsHint(QFrame* options) {
    auto* hint = optionCard(options, u"optionshint"_s);
    auto* hl = panelColumn(hint, 4);
    auto* head = heading(hint, {});
    translateTexts(head, [head] { head->setText(tr("Good to know")); });
    hl->addWidget(head);
    addTextLines(hint, hl, [] {
        //: One caption a line: break the lines where they fit the card
        return tr("The difficulty and the games per season can be changed\n"
                  "until the first match of a game has been played.\n"
                  "Your team's name can be changed at any time.");
    });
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
                          game().hasOpponent() ? nameText(st.teamNames[st.opponent]) : QString());
    setTextAndTellReaders(unbeaten, numberText(st.unbeaten));
    setTextAndTellReaders(coach, nameText(st.coachName));
    setTextAndTellReaders(pool, numberText(st.trainingPointPool));
    setTextAndTellReaders(sponsor, nameText(st.sponsorName));
    //: The orbs owned: %1 of the %2 the shop sells
    setTextAndTellReaders(
        artifacts, tr("%1 of %2").arg(numberText(game().orbsOwned()), numberText(game::orbs)));
}

void TeamPage::refreshed() {
    const auto& st = state();
    // The place and the points as the league table shows them: sorted after the week.
    const int row = game().rowOf(1);
    const bool listed = row >= 1 && row <= game::teams;
    placeShown = listed ? row : 0;
    setTextAndTellReaders(points, listed ? numberText(st.tablePoints[row]) : QString());
    for (int p = 1; p <= game::positions; ++p) {
        const auto& pl = st.player[1][p];
        setTextAndTellReaders(playerName[p], nameText(st.roster[1][p]));
        setTextAndTellReaders(shootingLabel[p], numberText(pl.shooting));
        setTextAndTellReaders(tacticsLabel[p], numberText(pl.tactics));
        markersShown[p] = game().markerName(pl.marker);
        setTextAndTellReaders(tagsLabel[p], numberText(pl.tags));
        setTextAndTellReaders(flagsTakenLabel[p], numberText(pl.flagsTaken));
        setTextAndTellReaders(flagsHungLabel[p], numberText(pl.flagsHung));
    }
    setTextAndTellReaders(favouriteName, nameText(st.roster[1][game().favouritePlayer()]));
    writeRefreshedWords();
}

void TeamPage::writeRefreshedWords() {
    //: The league place: %1 is the place ("3rd"), %2 the number of teams
    setTextAndTellReaders(
        place, placeShown > 0
                   ? tr("%1 of %2", "place").arg(ordinal(placeShown), numberText(game::teams))
                   : QString());
    for (int p = 1; p <= game::positions; ++p) {
        setTextAndTellReaders(markerLabel[p], nameText(markersShown[p]));
    }
}

void TeamPage::behindDialog(const game::OnScreen& shown) {
    setTextAndTellReaders(pool,
                          numberText(shown.trainingPointPool)); // as the Training page shows it
}

bool TeamPage::optionsShown() const {
    // isHidden asks whether the panel itself was hidden. isVisible would also be false while the
    // page or the window is out of view, and open options would then count as closed.
    return !optionsPanel->isHidden();
}

bool TeamPage::optionsHaveFocus() const {
    // With no focus in the application focusWidget gives null, and the answer is false.
    return optionsPanel->isAncestorOf(QApplication::focusWidget());
}

// The one place that switches between the two views, so that the panel and the cards cannot
// disagree. squadView itself stays shown and its cards are hidden one by one; a card added to it
// has to join this list too.
void TeamPage::showOptions(bool on) {
    optionsPanel->setVisible(on);
    // The list's type is spelled out because the members point to different widget classes, and a
    // plain braced list could not settle on one element type.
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
    host().showPage(this);
    // On the options, where a key can act: once the first match is played that is not the
    // difficulty any more.
    if (QWidget* first = firstControl(optionsPanel)) {
        focusControl(first);
    }
}

void TeamPage::closeOptions() {
    showOptions(false);
}

void TeamPage::chooseDifficulty(int item) {
    // The level in force picked again, or the options locked: nothing to ask.
    if (item != game().difficultyItem() && game().optionsOpen() &&
        host().ask(tr("Warning"), tr("This will start a new game. Go ahead?"),
                   tr("Start a new game at this difficulty?"))) {
        const game::ActionReport chosen = game().setDifficultyItem(item);
        emit acted(chosen);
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
        //: The season length typed in is kept
        host().tell(versionedName, tr("ok"));
        break;
    case game::Refusal::notANumber:
        host().tell(versionedName, tr("Invalid value"));
        break;
    case game::Refusal::offLimits:
        host().tell(versionedName, tr("the value is off limits"));
        break;
    default:
        break; // locked: the panel is disabled then, so nobody typed into it
    }
    emit acted(entry);
}

void TeamPage::showGameOptions() {
    seasonLengthField->setText(numberText(state().seasonLength));
    // Shown, not typed: the name is the game's already, so nothing is renamed.
    teamNameField->setText(nameText(game().displayName(1)));
}

void TeamPage::renameTeam() {
    // The field shows an unnamed team by the game's name for it in the player's language;
    // showing it is no renaming.
    if (teamNameField->text() == nameText(game().displayName(1))) {
        return;
    }
    emit acted(game().setTeamName(teamNameField->text().toStdString()));
}

void TeamPage::swapMarkers(int a) {
    const game::ActionReport swapped = game().swapMarkers(a);
    emit acted(swapped, tr("Positions %1 and %2 swapped their markers")
                            .arg(numberText(a), numberText(a % game::positions + 1)));
}

} // namespace ui
