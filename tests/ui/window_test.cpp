// The main window as the player first meets it, what a screen refresh shows, the roster
// view, the dialogs and the application's exception box.

#include "about.h"
#include "gameover.h"
#include "objectnames.h"
#include "result.h"
#include "seasonend.h"
#include "support.h"
#include "trophyroom.h"
#include "version.h"
#include "widgetreading.h"
#include "widgets.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <stdexcept>

using namespace uiTest;

namespace {

// Checks the main window by reading its labels and panels by object name and comparing them with
// the game state behind them. The fixture's helpers turn team and position numbers into the names
// the window should show. The tests act as the player would, by typing, clicking and answering
// dialogs, or write a situation straight into the state through harness::state. Such a direct
// write does not reach the labels by itself, so a click or a refresh has to follow before they are
// compared. Answers to dialogs are registered before the action that opens them.
class Window : public WindowTest {
protected:
    // The name as the window displays it: for the user's team this is the typed one, so it suits
    // the pairings and the match labels.
    QString name(int t) { return QString::fromStdString(mainWindow().game().displayName(t).text); }
    // The name as the state stores it, which stays "Your team" for team 1 whatever the player
    // types.
    QString league(int t) { return QString::fromStdString(state().teamNames[t]); }
    QString player(int t, int p) { return QString::fromStdString(state().roster[t][p]); }
    // A screen refresh as the player causes one: typing the team's name.
    void refresh(const QString& teamName = "Your team") {
        // The extra "x" makes the field's text change even when it already holds teamName. Typing
        // the same text alone could pass without a change, and so without a refresh.
        type(objects::teamNameField, teamName + "x");
        type(objects::teamNameField, teamName);
    }
    // The left edge of a panel in pixels from the Next game page's left edge.
    int xOnPage(const QString& panelName) {
        // pageTab counts from 1, so 9 is the last of the nine pages.
        auto* page = get<QWidget>(mainWindow(), objects::pageTab[9]);
        mainWindow().showPage(page);
        // Layouts are normally worked out later, from the event loop. Activating this one now puts
        // the panels in their final places before a position is read.
        page->layout()->activate();
        // mapTo adds up the offsets of all parents between panel and page, so the result does not
        // depend on how deeply the panel is nested. The page must be an ancestor of the panel.
        return get<QWidget>(mainWindow(), panelName)->mapTo(page, QPoint(0, 0)).x();
    }
};

} // namespace

TEST(Frame, CaptionSizeMenuAndPages) {
    // This test stands outside the fixture and owns its windows; f is valid as long as w lives.
    GameWindows w(fixedClock());
    MainWindow& f = w.mainWindow();
    EXPECT_EQ(f.windowTitle(), ui::versionedName);
    EXPECT_EQ(f.size(), QSize(999, 710));
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(f.palette().color(QPalette::Window), QColor(214, 213, 199));

    const auto actions = f.menuBar()->actions();
    // An assertion that stops the test, because the lines below index the list up to 5.
    ASSERT_EQ(actions.size(), 6);
    // The ampersand marks the shortcut letter in a Qt caption. Removing it leaves the caption's
    // wording to compare, whichever letter is marked.
    EXPECT_EQ(actions[0]->text().remove('&'), "New game");
    EXPECT_EQ(actions[0]->objectName(), objects::newGameAction);
    // The career's file has a menu of its own beside New game.
    EXPECT_EQ(actions[1]->text().remove('&'), "Career");
    ASSERT_NE(actions[1]->menu(), nullptr);
    QStringList careerItems;
    for (const QAction* a : actions[1]->menu()->actions()) {
        if (!a->isSeparator()) {
            careerItems << a->objectName() + " " + a->text().remove('&');
        }
    }
    // Each entry joins object name and caption, so the comparison covers both, and the order of
    // the items too.
    EXPECT_EQ(careerItems,
              QStringList({"Opengame1 Open…", "Savegame1 Save", "Savegameas1 Save as…"}));
    EXPECT_EQ(actions[2]->text().remove('&'), objects::optionsAction);
    EXPECT_EQ(actions[2]->objectName(), objects::optionsAction);
    EXPECT_EQ(actions[3]->text().remove('&'), "Season history");
    EXPECT_EQ(actions[3]->objectName(), objects::seasonHistoryAction);
    EXPECT_EQ(actions[4]->text().remove('&'), "How to play");
    EXPECT_EQ(actions[4]->objectName(), objects::guideAction);
    EXPECT_EQ(actions[5]->text().remove('&'), "About");
    EXPECT_EQ(actions[5]->objectName(), objects::aboutAction);

    const QStringList tabs{"Team",     "Tactics",      "Training", "Scout",    "Paintball Gear",
                           "Finances", "League table", "Schedule", "Next game"};
    auto* pc = f.findChild<QTabWidget*>(objects::pageTabs);
    ASSERT_NE(pc, nullptr);
    ASSERT_EQ(pc->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(pc->tabText(i), tabs[i]);
        // Qt counts tabs from 0 and pageTab from 1: the tab at 0, "Team", must be pageTab[1].
        EXPECT_EQ(pc->widget(i)->objectName(), objects::pageTab[i + 1]);
    }
}

TEST_F(Window, StartsWithTheOptionsOverTheRoster) {
    EXPECT_EQ(mainWindow().pages()->currentWidget()->objectName(), objects::pageTab[1]);
    EXPECT_TRUE(isShown(objects::optionsPanel));
    for (const char* hidden : {objects::teamSquadPanel, objects::markerSwapPanel,
                               objects::favouritePanel, objects::trophyRoomButton}) {
        EXPECT_FALSE(isShown(hidden)) << hidden;
    }
    // Visible and enabled are checked separately, since a disabled panel still shows on the
    // screen.
    EXPECT_TRUE(isShown(objects::difficultyPanel) &&
                get<QWidget>(mainWindow(), objects::difficultyPanel)->isEnabled());
    EXPECT_TRUE(isShown(objects::seasonLengthPanel) &&
                get<QWidget>(mainWindow(), objects::seasonLengthPanel)->isEnabled());
    auto* group = get<QGroupBox>(mainWindow(), objects::difficultyGroup);
    EXPECT_EQ(harness::checkedItem(group), 1); // "Amateur league"
    EXPECT_EQ(get<QLineEdit>(mainWindow(), objects::seasonLengthField)->text(), "20");
    EXPECT_EQ(get<QLineEdit>(mainWindow(), objects::teamNameField)->text(), "Your team");

    EXPECT_EQ(text(objects::teamName), "Your team");
    EXPECT_EQ(text(objects::cashLabel), "2000");
    EXPECT_EQ(text(objects::weekLabel), "1");
    EXPECT_EQ(text(objects::seasonLabel), "1");

    // Teams 10, 9, ..., 2, then the user's team, all on 0 points.
    for (int i = 1; i <= 10; ++i) {
        // Row i holds team 11 - i: row 1 shows team 10 and row 9 shows team 2. Row 10 is left for
        // team 1, the user's.
        EXPECT_EQ(text(objects::tableName[i]), i < 10 ? league(11 - i) : "Your team") << i;
        EXPECT_EQ(text(objects::tablePoints[i]), "0");
    }

    auto* timer = get<QTimer>(mainWindow(), objects::matchTimer);
    EXPECT_FALSE(timer->isActive());
    // The interval is in milliseconds, two ticks a second once the timer runs. It can be read
    // while the timer is stopped.
    EXPECT_EQ(timer->interval(), 500);
    EXPECT_TRUE(get<QRadioButton>(mainWindow(), objects::normalButton)->isChecked());
    EXPECT_TRUE(isShown(objects::startButton));
    for (const char* hidden :
         {objects::clockPanel, objects::ownScorePanel, objects::oppScorePanel}) {
        EXPECT_FALSE(isShown(hidden)) << hidden;
    }
}

TEST_F(Window, ShowsTheSquadAndTheLeaderAfterStartUp) {
    for (int p = 1; p <= 5; ++p) {
        const auto& pl = state().player[1][p];
        EXPECT_EQ(text(objects::playerName[p]), player(1, p));
        EXPECT_EQ(text(objects::shootingLabel[p]), QString::number(pl.shooting));
        EXPECT_EQ(text(objects::tacticsLabel[p]), QString::number(pl.tactics));
        // A player's marker is stored as an index into markerNames, so the label is compared with
        // the name looked up there.
        EXPECT_EQ(text(objects::markerLabel[p]),
                  QString::fromStdString(state().markerNames[pl.marker]));
        EXPECT_EQ(text(objects::tagsLabel[p]), "0");
        EXPECT_EQ(text(objects::flagsTakenLabel[p]), "0");
        EXPECT_EQ(text(objects::flagsHungLabel[p]), "0");
        EXPECT_EQ(text(objects::ownNames[p]), player(1, p));
        EXPECT_EQ(text(objects::oppNames[p]), player(state().opponent, p));
        EXPECT_EQ(text(objects::ownStates[p]), "");
        EXPECT_EQ(text(objects::oppStates[p]), "");
    }
    // Nobody has scored yet: the first position is the supporters' favourite.
    EXPECT_EQ(text(objects::favouriteName), player(1, 1));
    // The leader's roster: team 10 heads the first table.
    EXPECT_EQ(text(objects::rosterTeam), league(10));
    EXPECT_EQ(text(objects::rosterName[5]), player(10, 5));
}

TEST_F(Window, LeagueRowsKeepTheirColours) {
    // Reads the text colour from the label's own palette, which gives the colour set for the row
    // without drawing anything.
    auto colour = [this](int i) {
        return get<QLabel>(mainWindow(), objects::tableName[i])
            ->palette()
            .color(QPalette::WindowText);
    };
    EXPECT_EQ(colour(1), QColor(0, 0, 255));
    for (int i = 2; i <= 8; ++i) {
        EXPECT_EQ(colour(i), QColor(Qt::black)) << i;
    }
    EXPECT_EQ(colour(9), QColor(128, 0, 0));
    EXPECT_EQ(colour(10), QColor(128, 0, 0));
    auto* t5 = get<QLabel>(mainWindow(), objects::tableName[5]);
    // Underline and hand cursor tell the player that a row can be clicked; row 5 is taken as the
    // sample.
    EXPECT_TRUE(t5->font().underline());
    EXPECT_EQ(t5->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(
        get<QLabel>(mainWindow(), objects::favourite[1])->palette().color(QPalette::WindowText),
        QColor(0, 0, 128));
}

TEST_F(Window, RosterViewFollowsClicksUntilTheNextRefresh) {
    // Row 10 holds the user's team at first: the rules' own name, not the typed one.
    type(objects::teamNameField, "Red Hawks");
    clickLabel(objects::tableName[10]);
    EXPECT_EQ(text(objects::tableName[10]), "Red Hawks");
    EXPECT_EQ(text(objects::rosterTeam), "Your team");
    for (int p = 1; p <= 5; ++p) {
        const auto& pl = state().player[1][p];
        EXPECT_EQ(text(objects::rosterName[p]), player(1, p));
        EXPECT_EQ(text(objects::rosterShooting[p]), QString::number(pl.shooting));
        EXPECT_EQ(text(objects::rosterTactics[p]), QString::number(pl.tactics));
        EXPECT_EQ(text(objects::rosterMarker[p]),
                  QString::fromStdString(state().markerNames[pl.marker]));
    }

    // The view shows the values of the moment of the click; a player without a marker
    // reads "None".
    const int third = state().tableTeam[3];
    // Written behind the window's back, with no refresh, so the click that follows has to read the
    // state itself. In the opening table row 3 is team 8.
    harness::state(mainWindow().game()).player[third][2].marker = 0;
    clickLabel(objects::tableName[3]);
    EXPECT_EQ(text(objects::rosterTeam), league(third));
    EXPECT_EQ(text(objects::rosterMarker[2]), "None");
    // auto makes a copy here, not a reference, so the prices from before the click are kept for
    // comparison.
    const auto before = state();
    clickLabel(objects::tableName[3]);
    EXPECT_EQ(state().trainingPointPrice, before.trainingPointPrice) << "a click draws nothing";
    EXPECT_EQ(state().boostPrice, before.boostPrice);
    // Changed after the click, so the label must still hold the old value: the view is a snapshot
    // and does not follow the state.
    harness::state(mainWindow().game()).player[third][2].tactics = 77;
    EXPECT_NE(text(objects::rosterTactics[2]), "77");

    // The refresh drops the clicked team and puts the roster back on whoever heads the table.
    refresh("Red Hawks");
    EXPECT_EQ(text(objects::rosterTeam), league(state().tableTeam[1]));
}

TEST_F(Window, RefreshShowsTheNewPrices) {
    // Several rounds, so that a label filled once at start-up and then left alone would be caught
    // as soon as a price changes.
    for (int i = 0; i < 3; ++i) {
        refresh();
        EXPECT_EQ(text(objects::pointsPrice), QString::number(state().trainingPointPrice));
        for (int p = 1; p <= 5; ++p) {
            EXPECT_EQ(text(objects::dealPrice[p]), QString::number(state().boostPrice[p]));
        }
    }
}

TEST_F(Window, FavouritesAndEvenChances) {
    // A reference, so the writes below land in the running game; a plain auto would change a copy.
    auto& s = harness::state(mainWindow().game());
    auto setTeam = [&s](int t, int value) {
        for (int p = 1; p <= 5; ++p) {
            s.player[t][p].shooting = value;
            s.player[t][p].tactics = value;
        }
    };
    // Puts both sides of all five pairings on the same values, so each later difference comes from
    // the lines that follow.
    for (int e = 1; e <= 5; ++e) {
        setTeam(s.pairHome[e], 30);
        setTeam(s.pairAway[e], 30);
    }
    // The user's pairing: the user's team favoured, under the typed name. Of the others,
    // one with the home side stronger, one with the away side, the rest level.
    const int own = s.ownPairing;
    setTeam(1, 40);
    // These two choices keep clear of the user's pairing and of each other. With own = 3 they are
    // 1 and 5, leaving 2 and 4 level; with own = 1 they are 2 and 5, leaving 3 and 4; with own = 5
    // they are 1 and 4, leaving 2 and 3.
    const int homeFav = own == 1 ? 2 : 1;
    const int awayFav = own == 5 ? 4 : 5;
    setTeam(s.pairHome[homeFav], 31);
    setTeam(s.pairAway[awayFav], 31);
    refresh("Red Hawks");

    for (int e = 1; e <= 5; ++e) {
        SCOPED_TRACE(e);
        // Pairing e fills two labels in a row, home first: pairing 3 uses labels 5 and 6.
        EXPECT_EQ(text(objects::pairingTeam[2 * e - 1]), name(state().pairHome[e]));
        EXPECT_EQ(text(objects::pairingTeam[2 * e]), name(state().pairAway[e]));
        QString expected = "even chances";
        if (e == own) {
            expected = "Red Hawks";
        } else if (e == homeFav) {
            // One point more in shooting and tactics, 31 against 30, is enough to be named
            // favourite.
            expected = name(state().pairHome[e]);
        } else if (e == awayFav) {
            expected = name(state().pairAway[e]);
        }
        EXPECT_EQ(text(objects::favourite[e]), expected);
    }
}

TEST_F(Window, HomeSideOnTheLeftAwaySideOnTheRight) {
    auto& s = harness::state(mainWindow().game());
    // The swap at the end of the first round makes the second test the other venue, so both are
    // covered whichever one the game starts with.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const int e = s.ownPairing;
        const bool home = s.pairHome[e] == 1;
        const int opp = home ? s.pairAway[e] : s.pairHome[e];
        // The opponent is the other team of the pairing on either side, so the swap must leave it
        // unchanged.
        EXPECT_EQ(state().opponent, opp);
        EXPECT_EQ(text(objects::homeTeamLabel), name(s.pairHome[e]));
        EXPECT_EQ(text(objects::awayTeamLabel), name(s.pairAway[e]));
        // The user's panels move with the venue: 64 pixels from the page's edge at home, 318 away,
        // and the opponent's take the other place.
        EXPECT_EQ(xOnPage(objects::ownSquad), home ? 64 : 318);
        EXPECT_EQ(xOnPage(objects::ownScorePanel), home ? 64 : 318);
        EXPECT_EQ(xOnPage(objects::oppSquad), home ? 318 : 64);
        EXPECT_EQ(xOnPage(objects::oppScorePanel), home ? 318 : 64);
        for (int p = 1; p <= 5; ++p) {
            EXPECT_EQ(text(objects::oppNames[p]), player(opp, p));
        }
        // The same pairing the other way round.
        std::swap(s.pairHome[e], s.pairAway[e]);
        // Brings the swapped sides onto the screen for the next round. After the second round the
        // pairing is back as it began.
        refresh();
    }
}

TEST_F(Window, EveryLabelShowsPlainText) {
    // Holds both a tag and a bare ampersand, so either reading it as markup or escaping it would
    // alter it.
    const QString markup = "<b>Bold</b> & Co";
    type(objects::teamNameField, markup);
    EXPECT_EQ(text(objects::teamName), markup);
    EXPECT_EQ(text(objects::tableName[10]), markup);
    const int e = state().ownPairing;
    const bool home = state().pairHome[e] == 1;
    EXPECT_EQ(text(home ? objects::homeTeamLabel : objects::awayTeamLabel), markup);
    EXPECT_EQ(text(objects::pairingTeam[home ? 2 * e - 1 : 2 * e]), markup);

    // Not one label of the six windows reads its text as markup.
    const QList<QWidget*> roots = gameWindows();
    for (const QWidget* root : roots) {
        for (const QLabel* l : root->findChildren<QLabel*>()) {
            if (!l->pixmap().isNull()) {
                continue; // a picture has no text to read
            }
            // QLabel::text() returns the string as it was set, so the comparisons above cannot
            // tell how it is drawn. QLabel's default format guesses from the content and would
            // draw this name in bold, hence the check of the format itself.
            EXPECT_EQ(l->textFormat(), Qt::PlainText)
                << root->objectName().toStdString() << " " << l->objectName().toStdString();
        }
    }
}

TEST_F(Window, LongTeamNamesKeepTheHeaderInPlace) {
    auto* status = get<QWidget>(mainWindow(), objects::statusPanel);
    mainWindow().centralWidget()->layout()->activate();
    const QRect before = status->geometry();
    // Far wider than the window, so a header that grew with its text would move the status panel
    // or stretch the window.
    type(objects::teamNameField, QString(300, 'W'));
    mainWindow().centralWidget()->layout()->activate();
    EXPECT_EQ(status->geometry(), before);
    EXPECT_EQ(mainWindow().size(), QSize(999, 710));
    // The label keeps the whole name; fitting the header must not shorten the text itself.
    EXPECT_EQ(text(objects::teamName), QString(300, 'W'));
}

TEST_F(Window, DialogsKeepTheirCaptionsAndSizes) {
    struct Case {
        QDialog* dialog;
        const char* caption;
        QSize size;
    };
    const std::vector<Case> cases{{&windows.results(), "", {610, 405}},
                                  {&windows.endSeason(), "", {536, 198}},
                                  {&windows.trophyRoom(), "Trophy room", {394, 294}},
                                  {&windows.gameOver(), "", {422, 190}},
                                  {&windows.about(), "About", {330, 207}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog->objectName().toStdString());
        EXPECT_EQ(c.dialog->windowTitle(), c.caption);
        EXPECT_EQ(c.dialog->size(), c.size);
        // Qt::Tool is made of several bits, some shared with Qt::Dialog. A plain non-zero test
        // would pass for an ordinary dialog too, so the masked value is compared with the whole
        // flag.
        EXPECT_TRUE((c.dialog->windowFlags() & Qt::Tool) == Qt::Tool);
        EXPECT_FALSE(c.dialog->isVisible());
    }
    EXPECT_EQ(uiTest::text(windows.trophyRoom(), objects::firstPlaceCount), "0");
}

TEST_F(Window, TrophyRoomShowsTheCounts) {
    // The trophy room button is hidden while the options are open, so they are closed first.
    click(objects::closeOptionsButton);
    // Indexed by place: 2 first places, 1 second and 0 thirds. Entry 0 belongs to no label here.
    harness::state(mainWindow().game()).trophies = {0, 2, 1, 0};
    QStringList counts;
    answers().dialog(objects::trophyRoom, [&counts](QDialog& d) {
        for (const char* l :
             {objects::firstPlaceCount, objects::secondPlaceCount, objects::thirdPlaceCount}) {
            counts << uiTest::text(d, l);
        }
    });
    click(objects::trophyRoomButton);
    // Also fails if the dialog did not open, since counts would then still be empty.
    EXPECT_EQ(counts, QStringList({"2", "1", "0"}));
}

TEST_F(Window, AboutOpensTheSupportMailLink) {
    UrlCatcher mail("mailto");
    QString title;
    answers().dialog(objects::aboutDialog, [&title](QDialog& d) {
        title = uiTest::text(d, objects::aboutTitle);
        auto* link = get<QLabel>(d, objects::supportMailLink);
        // Inside the lambda a failed assertion leaves the lambda, not the test, so the checks
        // after trigger still run.
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    });
    trigger(objects::aboutAction);
    EXPECT_EQ(title, ui::versionedName);
    // Stops the test unless exactly one link was opened, which also makes the index 0 below valid.
    ASSERT_EQ(mail.opened.size(), 1);
    EXPECT_EQ(mail.opened[0], QUrl(QString("mailto:") + ui::supportAddress));
}

namespace {

// An event handler that fails the way a rule fault would.
class Faulty : public QObject {
public:
    int handled = 0;
    // User throws, User + 1 is counted and accepted, and other events go on to QObject. One object
    // can thus fail and then show that it still works.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) {
            throw std::runtime_error("the league's books do not add up");
        }
        if (e->type() == QEvent::User + 1) {
            ++handled;
            return true;
        }
        return QObject::event(e);
    }
};

} // namespace

TEST_F(Window, AnEscapedExceptionIsShownAndTheGameGoesOn) {
    Faulty faulty;
    // Registered beforehand because the box opens inside sendEvent, before that call returns.
    answers().box("the league's books do not add up");
    QEvent boom(QEvent::User);
    // The exception must be caught between the handler and this call, and the event reported as
    // not handled. If it got through, the test would end here.
    EXPECT_FALSE(QCoreApplication::sendEvent(&faulty, &boom));
    // No answer left over means the box did appear and was answered.
    EXPECT_EQ(answers().pending(), 0);
    QEvent next(static_cast<QEvent::Type>(QEvent::User + 1));
    EXPECT_TRUE(QCoreApplication::sendEvent(&faulty, &next));
    EXPECT_EQ(faulty.handled, 1);
    // The window still answers the player.
    type(objects::teamNameField, "Still here");
    EXPECT_EQ(text(objects::teamName), "Still here");
}

TEST_F(Window, SwapMarkersBetweenNeighbours) {
    click(objects::closeOptionsButton);
    auto& s = harness::state(mainWindow().game());
    for (int p = 1; p <= 5; ++p) {
        // Positions 1 to 5 get markers 3 to 7, so every swap makes a visible difference.
        s.player[1][p].marker = p + 2; // five different markers
    }
    const struct {
        const char* button;
        const char* caption;
        int a, b;
    } swaps[] = {{objects::teamMarkerSwap12, "1-2", 1, 2},
                 {objects::teamMarkerSwap23, "2-3", 2, 3},
                 {objects::teamMarkerSwap34, "3-4", 3, 4},
                 {objects::teamMarkerSwap45, "4-5", 4, 5},
                 {objects::teamMarkerSwap51, "5-1", 5, 1}};
    // The swaps build on one another without a reset. From 3 4 5 6 7 the first gives 4 3 5 6 7,
    // the first four carry marker 3 along to position 5, and "5-1" ends at 3 5 6 7 4.
    for (const auto& sw : swaps) {
        SCOPED_TRACE(sw.caption);
        EXPECT_EQ(get<QPushButton>(mainWindow(), sw.button)->text(), sw.caption);
        // Both markers are read before the click, since afterwards the state holds the swapped
        // ones.
        const auto ma = state().player[1][sw.a].marker;
        const auto mb = state().player[1][sw.b].marker;
        click(sw.button);
        EXPECT_EQ(state().player[1][sw.a].marker, mb);
        EXPECT_EQ(state().player[1][sw.b].marker, ma);
        // The swap refreshes: the Team page shows the markers where they are now.
        for (int p = 1; p <= 5; ++p) {
            // All five rows are compared, so a swap that disturbed a third player's label would
            // show up as well.
            EXPECT_EQ(text(objects::markerLabel[p]),
                      QString::fromStdString(state().markerNames[state().player[1][p].marker]));
        }
    }
}
