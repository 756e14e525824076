// Plays a few weeks of a fixed game offscreen and saves what the player sees on the way:
// every page and sub-page, the options, a match in progress, and the week's dialogs.
//
//   vornhelm_screenshots [--out DIR] [--scale FACTOR] [--teamname NAME]
//                        [--look light|dark|highcontrast] [--font-size POINTS]
//
// --look picks the colours as the player does in the options; --font-size sets the
// application's font as a desktop does.
//
// The clock starts at a fixed second and steps one second a reading, so every run plays
// the same match and the pictures only change when the window does.

#include "application.h"
#include "clocks.h"
#include "gameaccess.h"
#include "guide.h"
#include "look.h"
#include "mainwindow.h"
#include "objectnames.h"
#include "result.h"
#include "seasonhistory.h"
#include "trophyroom.h"
#include "weekchart.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr std::int64_t firstSecond = 1'700'000'000;

QString outDir = "build/screenshots";
int saved = 0;

void save(QWidget* w, const QString& name) {
    QCoreApplication::processEvents();
    const QString path = QDir(outDir).filePath(name + ".png");
    if (!w->grab().save(path)) {
        std::fprintf(stderr, "vornhelm_screenshots: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    ++saved;
}

// Every modal dialog the game opens is saved under the name given for its class, then
// closed with OK, as the player would.
class DialogCamera : public QObject {
public:
    DialogCamera() {
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, &DialogCamera::look);
        timer.start();
    }
    // The next dialog of class `className` is saved as `name`.
    void expect(const QString& className, const QString& name) { names[className] = name; }

private:
    void look() {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) {
            return;
        }
        const QString cls = d->objectName();
        const QString name = names.value(cls, "dialog-" + cls);
        names.remove(cls);
        save(d, name);
        d->accept();
    }
    QTimer timer;
    QHash<QString, QString> names;
};

template <typename T> T* child(QObject& root, const QString& name) {
    auto* w = root.findChild<T*>(name);
    if (!w) {
        std::fprintf(stderr, "vornhelm_screenshots: no %s\n", qPrintable(name));
        std::exit(1);
    }
    return w;
}

// Ticks as the timer would, until the match is over or `ticks` have passed; true while
// it still runs.
bool play(MainWindow& f, int ticks) {
    for (int i = 0; i < ticks && f.state().matchRunning; ++i) {
        f.tick();
    }
    return f.state().matchRunning;
}

void playWeek(MainWindow& f) {
    f.startMatch();
    f.findChild<QTimer*>(objects::matchTimer)
        ->stop(); // the ticks come from here, not from the clock on the wall
    play(f, 100);
}

void strongTeam(MainWindow& f) {
    for (int p = 1; p <= 5; ++p) {
        harness::state(f.game()).player[1][p].shooting = 95;
        harness::state(f.game()).player[1][p].tactics = 95;
    }
}

// The offscreen platform says it cannot raise a window each time a dialog opens; that is
// all it cannot do, and the pictures need nothing of it.
// The look named on the command line; false for a name there is none of.
bool chooseLookNamed(const QString& name) {
    const QHash<QString, ui::LookChoice> looks{{"desktop", ui::LookChoice::desktop},
                                               {"light", ui::LookChoice::light},
                                               {"dark", ui::LookChoice::dark},
                                               {"highcontrast", ui::LookChoice::highContrast}};
    if (!looks.contains(name)) {
        return false;
    }
    ui::chooseLook(looks.value(name));
    return true;
}

void quiet(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.contains("This plugin does not support")) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

// Brings page i of the main window to the front, as its tab would.
void bringPage(MainWindow& f, int i) {
    f.showPage(f.pages()->widget(i));
}

// Reads the options; false, after saying how to call it, on anything it does not know.
bool readArguments(int argc, char** argv, QString& teamName, QString& lookName, double& fontSize) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString opt = argv[i];
        if (opt == "--out") {
            outDir = argv[i + 1];
        } else if (opt == "--scale") {
            qputenv("QT_SCALE_FACTOR", argv[i + 1]);
        } else if (opt == "--teamname") {
            teamName = QString::fromLocal8Bit(argv[i + 1]);
        } else if (opt == "--look") {
            lookName = argv[i + 1];
        } else if (opt == "--font-size") {
            fontSize = QString(argv[i + 1]).toDouble();
        } else {
            std::fprintf(stderr,
                         "usage: %s [--out DIR] [--scale FACTOR] [--teamname NAME] "
                         "[--look light|dark|highcontrast] [--font-size POINTS]\n",
                         argv[0]);
            return false;
        }
    }
    return true;
}

void shootStart(MainWindow& f, DialogCamera& camera, const QString& teamName) {
    // A new game as the player first meets it: the options over the Team page.
    save(&f, "01-team-options");
    child<QLineEdit>(f, objects::teamNameField)->setText(teamName);
    save(&f, "02-team-options-named");

    // Two weeks into the season, so the table and the statistics have something to show;
    // the second with a lab and a plantation paying in.
    camera.expect(objects::resultDialog, "dialog-results-week1");
    playWeek(f);
    f.game().upgradeLab();
    f.game().upgradePlantation();
    f.paint();
    camera.expect(objects::resultDialog, "dialog-results");
    playWeek(f);
    child<QAbstractButton>(f, objects::closeOptionsButton)->click();

    save(&f, "03-team");
}

// The pages that work on the squad: tactics, training, the scout.
void shootSquadPages(MainWindow& f) {
    auto* tactics = child<QTabWidget>(f, objects::subPages);
    bringPage(f, 1);
    for (int i = 0; i < tactics->count(); ++i) {
        tactics->setCurrentIndex(i);
        save(&f, QString("04-tactics-%1").arg(i + 1));
    }
    tactics->setCurrentIndex(tactics->count() - 1);
    bringPage(f, 2);
    save(&f, "05-training");
    bringPage(f, 3);
    save(&f, "06-scout");
    child<QAbstractButton>(f, objects::playerSearchButton)->click();
    child<QAbstractButton>(f, objects::coachSearchButton)->click();
    save(&f, "06-scout-candidates");
}

// A few markers and every orb of the shop.
void shootGear(MainWindow& f) {
    bringPage(f, 4);
    auto* markers = child<QTabWidget>(f, objects::markerTabs);
    auto* orbs = child<QTabWidget>(f, objects::orbTabs);
    for (int k : {11, 1, 5, 8}) {
        markers->setCurrentIndex(k - 1);
        save(&f, QString("07-gear-marker%1").arg(k));
    }
    markers->setCurrentIndex(markers->count() - 1);
    for (int k = 1; k <= orbs->count(); ++k) {
        orbs->setCurrentIndex(k - 1);
        save(&f, QString("07-gear-orb%1").arg(k));
    }
    orbs->setCurrentIndex(orbs->count() - 1);
}

// Each finance page, a chemist candidate and a sponsor's answer.
void shootFinances(MainWindow& f) {
    bringPage(f, 5);
    auto* finances = child<QTabWidget>(f, objects::financesTabs);
    for (int i = 0; i < finances->count(); ++i) {
        finances->setCurrentIndex(i);
        save(&f, QString("08-finances-%1").arg(i + 1));
    }
    child<QAbstractButton>(f, objects::chemistSearchButton)->click(); // a chemist to look at
    save(&f, "08-finances-4-candidate");
    finances->setCurrentIndex(1);
    child<QAbstractButton>(f, objects::applyButton[1])->click();
    save(&f, "08-finances-2-answer");
    finances->setCurrentIndex(0);
}

// The table, the schedule, and the week's match as it runs.
void shootMatch(MainWindow& f, DialogCamera& camera) {
    bringPage(f, 6);
    save(&f, "09-league");
    bringPage(f, 7);
    save(&f, "10-schedule");
    bringPage(f, 8);
    save(&f, "11-nextgame");

    // A match in progress, then paused.
    f.startMatch();
    f.findChild<QTimer*>(objects::matchTimer)->stop();
    play(f, 14);
    save(&f, "12-nextgame-match");
    if (auto* pause = f.findChild<QAbstractButton*>(objects::pauseButton)) {
        pause->click();
        save(&f, "13-nextgame-paused");
        pause->click();
        f.findChild<QTimer*>(objects::matchTimer)->stop();
    }
    camera.expect(objects::resultDialog, "dialog-results-week3");
    play(f, 100);
    save(&f, "13-nextgame-afterwards"); // the log of the match just played
}

void shootSeasonEnd(MainWindow& f, DialogCamera& camera) {
    // The season's last week, won: the season-end dialog, then the trophy room.
    strongTeam(f);
    auto& s = harness::state(f.game());
    s.week = s.seasonLength - 1;
    for (int i = 1; i <= 10; ++i) {
        s.tablePoints[i] = s.tableTeam[i] == 1 ? 60 : 40 - 2 * i;
    }
    camera.expect(objects::seasonEndDialog, "dialog-endseason");
    camera.expect(objects::resultDialog, "dialog-results-seasonend");
    playWeek(f);
    camera.expect(objects::trophyRoom, "dialog-trophyroom");
    f.showTrophyRoom();
    camera.expect(objects::aboutDialog, "dialog-about");
    f.showAbout();
    camera.expect(objects::guideDialog, "dialog-howtoplay");
    f.showGuide();
}

void shootHistory(MainWindow& f, DialogCamera& camera) {
    // A run of a season and a half, played by the rules alone, so the history has
    // something to show: wins and losses, a lab, a plantation, a dip in the cash.
    game::Game run{harness::SteppingClock(firstSecond)};
    auto& r = harness::state(run);
    r.labLevel = 1;
    r.labIncome = run.expectedLabIncome();
    r.peyoteLevel = 1;
    r.peyoteIncome = 50;
    for (int w = 0; w < 30; ++w) {
        r.ownScore = (w * 37) % 50;
        r.oppScore = (w * 23 + 10) % 45;
        r.matchRunning = true;
        run.settleMatch();
    }
    ui::SeasonHistory history(run, &f);
    if (auto* chart = history.findChild<ui::WeekChart*>(objects::cashChart)) {
        chart->setPicked(5);
    }
    camera.expect(objects::seasonHistory, "dialog-history");
    history.exec();
    history.showSeason(1);
    camera.expect(objects::seasonHistory, "dialog-history-season1");
    history.exec();
}

// The new season's table, then the end of the run.
void shootGameOver(MainWindow& f, DialogCamera& camera) {
    auto& s = harness::state(f.game());
    bringPage(f, 6);
    save(&f, "14-league-newseason");

    // Out of cash: the game is over. (Without a lab, so no theft can spare the books.)
    s.cash = -100000;
    s.labLevel = 0;
    camera.expect(objects::gameOverDialog, "dialog-gameover");
    bringPage(f, 8);
    playWeek(f);
}

} // namespace

int main(int argc, char** argv) {
    QString teamName = "Red Hawks";
    QString lookName = "desktop";
    double fontSize = 0; // the platform's
    if (!readArguments(argc, argv, teamName, lookName, fontSize)) {
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VORNHELM_DESKTOP_SCREEN);
    }
    qInstallMessageHandler(quiet);
    Application app(argc, argv);
    if (fontSize > 0) {
        QFont font = QApplication::font();
        font.setPointSizeF(fontSize);
        QApplication::setFont(font);
    }
    if (!chooseLookNamed(lookName)) {
        std::fprintf(stderr, "vornhelm_screenshots: no look named %s\n", qPrintable(lookName));
        return 2;
    }
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "vornhelm_screenshots: cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    DialogCamera camera;
    GameWindows windows{harness::SteppingClock(firstSecond)};
    windows.show();
    MainWindow& f = windows.mainWindow();
    shootStart(f, camera, teamName);
    shootSquadPages(f);
    shootGear(f);
    shootFinances(f);
    shootMatch(f, camera);
    shootSeasonEnd(f, camera);
    shootHistory(f, camera);
    shootGameOver(f, camera);

    std::printf("vornhelm_screenshots: %d pictures in %s\n", saved, qPrintable(outDir));
    return 0;
}
