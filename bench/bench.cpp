// How fast the league runs: a match tick, a screen refresh, a week's settlement, a whole
// season of the rules, the window's start-up, and the whole start of the game as a process
// of its own (--start=window, which quits at the first paint), each beside a floor measured
// in the same run (the least work that could do the same job). The table at the end gives
// the ratios.

#include "application.h"
#include "clocks.h"
#include "gameaccess.h"
#include "mainwindow.h"
#include "seasonhistory.h"
#include "weekchart.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Every run of the league starts at the same second.
constexpr std::int64_t firstSecond = 1'700'000'000;

// Plays the current match to its end; false if the run ended with it.
bool playMatch(game::Game& g) {
    auto& s = harness::state(g);
    for (int p = 1; p <= game::positions; ++p) {
        if (s.player[1][p].marker == 0) {
            s.player[1][p].marker = 1;
        }
    }
    if (!g.startMatch()) {
        return true;
    }
    for (int tick = 0; tick < 45; ++tick) {
        const auto r = g.tick();
        if (r.ended) {
            return !r.week.gameOver();
        }
    }
    return true;
}

// One season of the rules alone, with enough money never to go bankrupt.
void playSeason(game::Game& g) {
    const auto season = g.state().season;
    for (int week = 0; week < 1000 && g.state().season == season; ++week) {
        harness::state(g).cash = 1'000'000;
        if (!playMatch(g)) {
            g.newGame();
            return;
        }
    }
}

void BM_Tick(benchmark::State& st) {
    game::Game g{harness::SteppingClock(firstSecond)};
    harness::state(g).cash = 1'000'000;
    for (auto _ : st) {
        if (!g.state().matchRunning) {
            st.PauseTiming();
            harness::state(g).cash = 1'000'000;
            if (!g.startMatch()) {
                g.newGame();
                g.startMatch();
            }
            st.ResumeTiming();
        }
        auto r = g.tick();
        benchmark::DoNotOptimize(r);
        if (r.ended && r.week.gameOver()) {
            st.PauseTiming();
            g.newGame();
            st.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Tick);

void BM_Settlement(benchmark::State& st) {
    game::Game g{harness::SteppingClock(firstSecond)};
    for (auto _ : st) {
        harness::state(g).cash = 1'000'000;
        auto r = g.settleMatch();
        benchmark::DoNotOptimize(r);
        if (r.gameOver()) {
            st.PauseTiming();
            g.newGame();
            st.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Settlement);

// What one season costs in dice: measured once, replayed by the floor.
struct SeasonDice {
    std::uint64_t draws = 0;
    std::uint64_t reseeds = 0;
};
SeasonDice seasonDice() {
    static const SeasonDice dice = [] {
        game::Game g{harness::SteppingClock(firstSecond)};
        const harness::DiceTally tally(g);
        playSeason(g);
        return SeasonDice{tally.draws(), tally.reseeds()};
    }();
    return dice;
}

void BM_Season(benchmark::State& st) {
    game::Game g{harness::SteppingClock(firstSecond)};
    for (auto _ : st) {
        playSeason(g);
    }
}
BENCHMARK(BM_Season)->Unit(benchmark::kMicrosecond);

void BM_SeasonFloor(benchmark::State& st) {
    const auto dice = seasonDice();
    game::Random r{harness::SteppingClock(firstSecond)};
    for (auto _ : st) {
        std::int64_t sum = 0;
        for (std::uint64_t i = 0; i < dice.reseeds; ++i) {
            r.reseed();
        }
        for (std::uint64_t i = 0; i < dice.draws; ++i) {
            sum += r(100);
        }
        benchmark::DoNotOptimize(sum);
    }
    st.counters["draws"] = static_cast<double>(dice.draws);
    st.counters["reseeds"] = static_cast<double>(dice.reseeds);
}
BENCHMARK(BM_SeasonFloor)->Unit(benchmark::kMicrosecond);

int namedLabels(const QWidget& w) {
    int n = 0;
    for (auto* l : w.findChildren<QLabel*>()) {
        n += !l->objectName().isEmpty();
    }
    return n;
}

void BM_Refresh(benchmark::State& st) {
    Windows w{harness::SteppingClock(firstSecond)};
    w.show();
    auto& f = w.mainWindow();
    for (auto _ : st) {
        f.game().refreshPrices();
        f.refreshScreen();
    }
    st.counters["labels"] = namedLabels(f);
}
BENCHMARK(BM_Refresh)->Unit(benchmark::kMicrosecond);

// The same number of label texts written in a loop, each a new number as a refresh's
// prices are.
void BM_RefreshFloor(benchmark::State& st) {
    int n = 0;
    {
        Windows w{harness::SteppingClock(firstSecond)};
        n = namedLabels(w.mainWindow());
    }
    QWidget page;
    auto* grid = new QGridLayout(&page);
    std::vector<QLabel*> labels;
    for (int i = 0; i < n; ++i) {
        labels.push_back(new QLabel(&page));
        grid->addWidget(labels.back(), i / 10, i % 10);
    }
    page.show();
    int v = 0;
    for (auto _ : st) {
        for (auto* l : labels) {
            l->setText(QString::number(++v % 1000));
        }
    }
    st.counters["labels"] = n;
}
BENCHMARK(BM_RefreshFloor)->Unit(benchmark::kMicrosecond);

int widgetCount() {
    Windows w{harness::SteppingClock(firstSecond)};
    return static_cast<int>(w.mainWindow().findChildren<QWidget*>().size());
}

void BM_Startup(benchmark::State& st) {
    for (auto _ : st) {
        Windows w{harness::SteppingClock(firstSecond)};
        w.show();
        w.mainWindow().repaint();
    }
}
BENCHMARK(BM_Startup)->Unit(benchmark::kMillisecond);

// A bare main window holding as many plain widgets as the game's, shown and painted.
void buildBare(QMainWindow& bare, int widgets) {
    bare.setFixedSize(999, 710);
    auto* central = new QWidget(&bare);
    auto* grid = new QGridLayout(central);
    for (int i = 1; i < widgets; ++i) {
        grid->addWidget(new QLabel(QString::number(i), central), i / 20, i % 20);
    }
    bare.setCentralWidget(central);
}

void BM_StartupFloor(benchmark::State& st) {
    const int widgets = widgetCount();
    for (auto _ : st) {
        QMainWindow bare;
        buildBare(bare, widgets);
        bare.show();
        bare.repaint();
    }
    st.counters["widgets"] = widgets;
}
BENCHMARK(BM_StartupFloor)->Unit(benchmark::kMillisecond);

// The season history's charts with a season of 1000 weeks: one redraw of the cash chart
// and one of the place chart, at the size the window shows them. A frame is 16.7 ms.
constexpr int chartWeeks = 1000;
constexpr QSize chartSize{430, 220};

std::vector<ui::WeekChart::Point> chartPoints(bool cash) {
    std::vector<ui::WeekChart::Point> points;
    for (int i = 1; i <= chartWeeks; ++i) {
        points.push_back({i, cash ? (i * 7919) % 9000 - 2000 : 1 + (i * 7) % 10});
    }
    return points;
}

void BM_HistoryCharts(benchmark::State& st) {
    ui::WeekChart cash(nullptr, "cashchart", ui::WeekChart::Kind::cash);
    ui::WeekChart place(nullptr, "placechart", ui::WeekChart::Kind::place);
    cash.setPoints(chartPoints(true));
    place.setPoints(chartPoints(false));
    cash.setPicked(chartWeeks / 2);
    QImage img(chartSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : st) {
        for (const auto* chart : {&cash, &place}) {
            QPainter p(&img);
            chart->draw(p, QRectF(QPointF(0, 0), QSizeF(chartSize)));
        }
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_HistoryCharts)->Unit(benchmark::kMicrosecond);

// The same number of weeks drawn bare, with the chart's own strokes: a segment and a marker
// a week, antialiased, and no axes, numbers, bands or guide.
void BM_HistoryChartsFloor(benchmark::State& st) {
    std::vector<QList<QLineF>> segments(2);
    std::vector<QPolygonF> markers(2);
    for (std::size_t c = 0; c < 2; ++c) {
        for (int i = 0; i < chartWeeks; ++i) {
            markers[c] << QPointF(40.0 + 380.0 * i / chartWeeks, 20.0 + (i * (c ? 7 : 13)) % 180);
            if (i > 0) {
                segments[c] << QLineF(markers[c][i - 1], markers[c][i]);
            }
        }
    }
    QPixmap dot(5, 5);
    dot.fill(Qt::transparent);
    {
        QPainter p(&dot);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::darkBlue);
        p.drawEllipse(QRectF(1, 1, 3, 3));
    }
    QImage img(chartSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : st) {
        for (std::size_t c = 0; c < 2; ++c) {
            QPainter p(&img);
            p.fillRect(img.rect(), Qt::white);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::darkBlue, 1.6));
            p.drawLines(segments[c]);
            for (const QPointF& at : markers[c]) {
                p.drawPixmap(QPointF(at.x() - 2.5, at.y() - 2.5), dot);
            }
        }
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_HistoryChartsFloor)->Unit(benchmark::kMicrosecond);

// A game whose first season ran the longest there is, 999 matches.
game::Game longSeason() {
    game::Game g{harness::SteppingClock(firstSecond)};
    auto& s = harness::state(g);
    s.seasonLength = chartWeeks;
    for (int w = 1; w < chartWeeks; ++w) {
        s.cash = 1'000'000;
        s.ownScore = w % 3 * 10;
        s.oppScore = 10;
        s.matchRunning = true;
        g.settleMatch();
    }
    return g;
}

// Opening the history on that season, up to its first picture: the list of every week and
// both charts, laid out and drawn.
void BM_HistoryOpen(benchmark::State& st) {
    const game::Game g = longSeason();
    if (g.history().season(1).size() != chartWeeks - 1) {
        st.SkipWithError("the season was not played out");
        return;
    }
    for (auto _ : st) {
        // The season just ended; the window opens on the next, so turn back to it.
        ui::SeasonHistory window(g);
        window.showSeason(1);
        window.show();
        const QPixmap picture = window.grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
}
BENCHMARK(BM_HistoryOpen)->Unit(benchmark::kMillisecond);

// One redraw of the whole open window on that season, a week picked: what the player waits
// for as the pointer moves over a chart.
void BM_HistoryRedraw(benchmark::State& st) {
    const game::Game g = longSeason();
    ui::SeasonHistory window(g);
    window.showSeason(1);
    window.show();
    if (auto* chart = window.findChild<ui::WeekChart*>("cashchart")) {
        chart->setPicked(chartWeeks / 2);
    }
    for (auto _ : st) {
        // Drawn into a picture: offscreen, a repaint of a window nobody exposed draws nothing.
        const QPixmap picture = window.grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
}
BENCHMARK(BM_HistoryRedraw)->Unit(benchmark::kMillisecond);

// Resident memory in kB from /proc/self/status.
long statusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field, 0) == 0) {
            return std::stol(line.substr(std::strlen(field)));
        }
    }
    return 0;
}

// Run in a process of its own: the growth of the peak resident memory from start-up.
int peakMode(const std::string& which) {
    const long before = statusKb("VmRSS:");
    if (which == "window") {
        Windows w{harness::SteppingClock(firstSecond)};
        w.show();
        w.mainWindow().repaint();
        std::printf("%ld\n", statusKb("VmHWM:") - before);
    } else {
        QMainWindow bare;
        buildBare(bare, widgetCount());
        bare.show();
        bare.repaint();
        std::printf("%ld\n", statusKb("VmHWM:") - before);
    }
    return 0;
}

// Our own program, by its real path (a shell started by popen has its own /proc/self).
std::string selfPath() {
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) {
        return {};
    }
    return self;
}

long peakOf(const char* which) {
    const std::string self = selfPath();
    if (self.empty()) {
        return 0;
    }
    const std::string cmd = "'" + self + "' --peak=" + which;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) {
        return 0;
    }
    long kb = 0;
    if (std::fscanf(p, "%ld", &kb) != 1) {
        kb = 0;
    }
    pclose(p);
    return kb;
}

// Ends the event loop once the window has painted for the first time, as a player would
// first see it.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            // exit(), not quit(): quit() closes the windows first, and the game's window asks
            // before it lets a game under way go.
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen = false;
};

// A whole start in a process of its own, ended at the first paint: "window" starts the game
// as its main() does (system clock included); "bare:N" shows a plain main window of N
// widgets from a plain QApplication, the floor.
int startMode(int argc, char** argv, const std::string& which) {
    if (which == "window") {
        Application app(argc, argv);
        Windows w;
        FirstPaint painted(&w.mainWindow());
        w.show();
        return Application::exec();
    }
    const int widgets = std::stoi(which.substr(which.find(':') + 1));
    QApplication app(argc, argv);
    QMainWindow bare;
    buildBare(bare, widgets);
    FirstPaint painted(&bare);
    bare.show();
    return QApplication::exec();
}

// Wall time of one whole start in milliseconds, from spawning the process to its exit.
double startOnce(const std::string& self, const std::string& which) {
    const std::string arg = "--start=" + which;
    std::vector<char*> args{const_cast<char*>(self.c_str()), const_cast<char*>(arg.c_str()),
                            nullptr};
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, args.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const auto t1 = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1;
    }
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const auto n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The game and the bare window, started in turns so both see the same load on the machine.
void processStarts() {
    const std::string self = selfPath();
    if (self.empty()) {
        return;
    }
    const std::string bare = "bare:" + std::to_string(widgetCount());
    std::vector<double> games;
    std::vector<double> bares;
    for (int run = 0; run < 10; ++run) {
        const double g = startOnce(self, "window");
        const double b = startOnce(self, bare);
        if (g < 0 || b < 0) {
            std::printf("process start: a start failed\n");
            return;
        }
        games.push_back(g);
        bares.push_back(b);
    }
    const double w = median(games);
    const double b = median(bares);
    std::printf("%-22s %11.1f ms %11.1f ms %8.2f %8.1f\n", "process start (median)", w, b, w / b,
                1.3);
}

// Keeps every run's mean time beside the console's own table.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            times[r.benchmark_name()] = r.GetAdjustedRealTime();
            units[r.benchmark_name()] = benchmark::GetTimeUnitString(r.time_unit);
        }
    }
    std::map<std::string, double> times;
    std::map<std::string, std::string> units;
};

} // namespace

// The offscreen platform says it cannot raise a window each time one opens; the measurements
// need nothing of it, and the table stays readable without it.
static void quiet(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.contains("This plugin does not support") && !message.contains("XDG_RUNTIME_DIR")) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

int main(int argc, char** argv) {
    qInstallMessageHandler(quiet);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // The window at its own size, as on a desktop, not shrunk to offscreen's 800 x 800.
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VORNHELM_DESKTOP_SCREEN);
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--start=", 8) == 0) {
            return startMode(argc, argv, argv[i] + 8);
        }
    }
    Application app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--peak=", 7) == 0) {
            return peakMode(argv[i] + 7);
        }
    }
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    struct Pair {
        const char* what;
        const char* run;
        const char* floor;
        double target;
    };
    const Pair pairs[] = {
        {"screen refresh", "BM_Refresh", "BM_RefreshFloor", 1.5},
        {"window start-up", "BM_Startup", "BM_StartupFloor", 1.5},
        {"season of the rules", "BM_Season", "BM_SeasonFloor", 3.0},
        {"history charts, 1000", "BM_HistoryCharts", "BM_HistoryChartsFloor", 3.0},
    };
    std::printf("\n%-22s %14s %14s %8s %8s\n", "measured", "time", "floor", "ratio", "target");
    for (const auto& p : pairs) {
        const auto t = collector.times.find(p.run);
        const auto f = collector.times.find(p.floor);
        if (t == collector.times.end() || f == collector.times.end() || f->second <= 0) {
            continue;
        }
        const auto& unit = collector.units[p.run];
        std::printf("%-22s %11.1f %-2s %11.1f %-2s %8.2f %8.1f\n", p.what, t->second, unit.c_str(),
                    f->second, unit.c_str(), t->second / f->second, p.target);
    }
    for (const char* solo : {"BM_Tick", "BM_Settlement", "BM_HistoryOpen", "BM_HistoryRedraw"}) {
        const auto t = collector.times.find(solo);
        if (t != collector.times.end()) {
            std::printf("%-22s %11.1f %-2s\n", solo + 3, t->second, collector.units[solo].c_str());
        }
    }
    const long window = peakOf("window");
    const long bare = peakOf("bare");
    if (window > 0 && bare > 0) {
        std::printf("%-22s %11ld kB %11ld kB %8.2f %8.1f\n", "start-up peak memory", window, bare,
                    static_cast<double>(window) / static_cast<double>(bare), 1.5);
    }
    processStarts();
    benchmark::Shutdown();
    return 0;
}
