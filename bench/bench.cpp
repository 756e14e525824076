// How fast the game runs: a match tick, a screen refresh, a week's settlement, a whole
// season of the rules, saving and opening a career, the window's start-up, and the whole start
// of the game as a process of its own (--start=window), to its first paint and to its exit, each
// beside a floor measured in the same run (the least work that could do the same job). The
// start-up's floor is a bare main window of the game's own shape: nine tabs holding as many
// labels, buttons, radio buttons, frames and edit fields as the game's pages, the first in front,
// with the same hidden dialogs. The table at the end gives the ratios.

#include "application.h"
#include "career.h"
#include "clocks.h"
#include "gameaccess.h"
#include "mainwindow.h"
#include "objectnames.h"
#include "seasonhistory.h"
#include "weekchart.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <numeric>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Every run starts at the same second.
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
    GameWindows w{harness::SteppingClock(firstSecond)};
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
        GameWindows w{harness::SteppingClock(firstSecond)};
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

// The kinds of widget the windows are built of, each of which the floor builds again as
// the plainest widget of that kind.
enum Kind { labelKind, buttonKind, radioKind, frameKind, editKind, plainKind, kindCount };
using Kinds = std::array<int, kindCount>;

Kind kindOf(const QWidget* w) {
    if (qobject_cast<const QRadioButton*>(w)) {
        return radioKind;
    }
    if (qobject_cast<const QAbstractButton*>(w)) {
        return buttonKind;
    }
    if (qobject_cast<const QLineEdit*>(w)) {
        return editKind;
    }
    if (qobject_cast<const QLabel*>(w)) {
        return labelKind;
    }
    return qobject_cast<const QFrame*>(w) ? frameKind : plainKind;
}

// A part of a window: what shows when it is in front, what stays hidden (the team behind the
// opening options, the panels of a candidate not yet scouted), and what waits behind the
// part's own tabs (the sub-pages not in front), which the toolkit lays out with the tabs all
// the same: a stack asks every page it holds for its room.
struct Part {
    Kinds shown{};
    Kinds hidden{};
    Kinds behind{};
};

// The game's windows as they stand after start-up: the entries of its menu bar, the main
// window's own widgets (header, scroll area), each of its nine pages in tab order (the first
// in front), and the dialogs built hidden beside it.
struct Shape {
    int menuItems = 0;
    Part header;
    std::vector<Part> pages;
    std::vector<Kinds> dialogs;
};

// Whether `w` waits on a page of a stack below `top` that is not in front (a sub-page behind
// its tabs), rather than hidden in itself or in a hidden panel.
bool isBehindTabs(const QWidget* w, const QWidget* top) {
    for (const QWidget* a = w; a && a != top; a = a->parentWidget()) {
        if (a->isHidden()) {
            const auto* stack = qobject_cast<const QStackedWidget*>(a->parentWidget());
            return stack && stack->currentWidget() != a;
        }
    }
    return false;
}

// The page of `tabs` that `w` sits on, or -1 for the tab widget's own parts.
int pageOf(const QTabWidget& tabs, const QWidget* w) {
    for (const QWidget* p = w; p && p != &tabs; p = p->parentWidget()) {
        if (const int i = tabs.indexOf(const_cast<QWidget*>(p)); i >= 0) {
            return p == w ? -1 : i;
        }
    }
    return -1;
}

Shape gameShape() {
    GameWindows w{harness::SteppingClock(firstSecond)};
    const MainWindow& main = w.mainWindow();
    const QTabWidget& tabs = *main.pages();
    Shape shape;
    shape.pages.resize(static_cast<std::size_t>(tabs.count()));
    // The floor builds a menu bar of its own with as many entries, and with it its parts.
    shape.menuItems = static_cast<int>(main.menuBar()->actions().size());
    std::vector<const QWidget*> dialogs;
    for (const QWidget* c : main.findChildren<QWidget*>()) {
        const auto kind = static_cast<std::size_t>(kindOf(c));
        if (c == main.menuBar() || main.menuBar()->isAncestorOf(c)) {
            continue;
        }
        if (c->window() != &main) {
            // The floor builds the dialog itself; its content is counted.
            const QWidget* dialog = c->window();
            auto at = std::find(dialogs.begin(), dialogs.end(), dialog);
            if (at == dialogs.end()) {
                dialogs.push_back(dialog);
                shape.dialogs.emplace_back();
                at = dialogs.end() - 1;
            }
            if (c != dialog) {
                ++shape.dialogs[static_cast<std::size_t>(at - dialogs.begin())][kind];
            }
        } else if (&tabs == c || tabs.isAncestorOf(c)) {
            // The floor's tab widget brings its own tab bar and stack, and its own pages.
            if (const int page = pageOf(tabs, c); page >= 0) {
                Part& part = shape.pages[static_cast<std::size_t>(page)];
                const QWidget* pageWidget = tabs.widget(page);
                Kinds& kinds = c->isVisibleTo(pageWidget)    ? part.shown
                               : isBehindTabs(c, pageWidget) ? part.behind
                                                             : part.hidden;
                ++kinds[kind];
            }
        } else {
            ++(c->isVisibleTo(&main) ? shape.header.shown : shape.header.hidden)[kind];
        }
    }
    return shape;
}

int widgetCount(const Kinds& kinds) {
    return std::accumulate(kinds.begin(), kinds.end(), 0);
}

int widgetCount(const Shape& shape) {
    int n = 1 + widgetCount(shape.header.shown) + widgetCount(shape.header.hidden); // + menu bar
    for (const Part& p : shape.pages) {
        n += widgetCount(p.shown) + widgetCount(p.hidden) + widgetCount(p.behind);
    }
    for (const Kinds& d : shape.dialogs) {
        n += widgetCount(d);
    }
    return n;
}

// The shape as numbers, for a floor started as a process of its own.
std::string shapeText(const Shape& shape) {
    std::string text = std::to_string(shape.menuItems) + ",";
    const auto add = [&text](const Kinds& kinds) {
        for (int n : kinds) {
            text += std::to_string(n) + ",";
        }
    };
    add(shape.header.shown);
    add(shape.header.hidden);
    text += std::to_string(shape.pages.size()) + ",";
    for (const Part& p : shape.pages) {
        add(p.shown);
        add(p.hidden);
        add(p.behind);
    }
    text += std::to_string(shape.dialogs.size()) + ",";
    for (const Kinds& d : shape.dialogs) {
        add(d);
    }
    return text;
}

Shape parseShape(const std::string& text) {
    std::vector<int> numbers;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t used = 0;
        numbers.push_back(std::stoi(text.substr(at), &used));
        at += used + 1;
    }
    std::size_t next = 0;
    const auto take = [&numbers, &next] { return next < numbers.size() ? numbers[next++] : 0; };
    const auto kinds = [&take] {
        Kinds k{};
        for (int& n : k) {
            n = take();
        }
        return k;
    };
    Shape shape;
    shape.menuItems = std::clamp(take(), 0, 100);
    shape.header.shown = kinds();
    shape.header.hidden = kinds();
    shape.pages.resize(static_cast<std::size_t>(std::clamp(take(), 0, 100)));
    for (Part& p : shape.pages) {
        p.shown = kinds();
        p.hidden = kinds();
        p.behind = kinds();
    }
    shape.dialogs.resize(static_cast<std::size_t>(std::clamp(take(), 0, 100)));
    for (Kinds& d : shape.dialogs) {
        d = kinds();
    }
    return shape;
}

// The plainest widget of each kind, with a short text where the kind shows one, laid out
// in a grid of ten columns.
void addKinds(QWidget* parent, const Kinds& kinds) {
    auto* grid = new QGridLayout(parent);
    int cell = 0;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        for (int i = 0; i < kinds[k]; ++i, ++cell) {
            const QString text = QString::number(cell);
            QWidget* w = nullptr;
            switch (static_cast<Kind>(k)) {
            case labelKind:
                w = new QLabel(text, parent);
                break;
            case buttonKind:
                w = new QPushButton(text, parent);
                break;
            case radioKind:
                w = new QRadioButton(text, parent);
                break;
            case frameKind:
                w = new QFrame(parent);
                break;
            case editKind:
                w = new QLineEdit(parent);
                break;
            default:
                w = new QWidget(parent);
                break;
            }
            grid->addWidget(w, cell / 10, cell % 10);
        }
    }
}

// A part on `parent`: what shows, beside it a hidden box, and below, where the part has tabs,
// a stack whose page in front is empty and whose page behind holds what waits behind them.
void addPart(QWidget* parent, const Part& part) {
    auto* shown = new QWidget(parent);
    addKinds(shown, part.shown);
    auto* hidden = new QWidget(parent);
    addKinds(hidden, part.hidden);
    hidden->hide();
    auto* column = new QVBoxLayout(parent);
    column->addWidget(shown);
    column->addWidget(hidden);
    if (widgetCount(part.behind) > 0) {
        auto* stack = new QStackedWidget(parent);
        stack->addWidget(new QWidget);
        auto* behind = new QWidget;
        addKinds(behind, part.behind);
        stack->addWidget(behind);
        column->addWidget(stack);
    }
}

// A bare main window of the game's shape: its size, a menu bar of as many entries, a header,
// a tab widget of as many pages holding the same kinds of widget, the first in front, and the
// hidden dialogs.
void buildBare(QMainWindow& bare, const Shape& shape) {
    bare.setFixedSize(999, 710);
    auto* menu = new QMenuBar(&bare);
    for (int i = 0; i < shape.menuItems; ++i) {
        menu->addAction(QString::number(i + 1));
    }
    bare.setMenuBar(menu);
    auto* central = new QWidget(&bare);
    auto* column = new QVBoxLayout(central);
    auto* header = new QWidget(central);
    addPart(header, shape.header);
    column->addWidget(header);
    auto* tabs = new QTabWidget(central);
    for (std::size_t i = 0; i < shape.pages.size(); ++i) {
        auto* page = new QWidget;
        addPart(page, shape.pages[i]);
        tabs->addTab(page, QString::number(i + 1));
    }
    column->addWidget(tabs, 1);
    bare.setCentralWidget(central);
    for (const Kinds& kinds : shape.dialogs) {
        addKinds(new QDialog(&bare), kinds);
    }
}

// The shape as a table, for a reader who wants to see what the floor builds.
int printShape(const Shape& shape) {
    std::printf("%-10s %7s %7s %7s %7s %7s %7s\n", "part", "labels", "buttons", "radios", "frames",
                "edits", "plain");
    const auto row = [](const std::string& what, const Kinds& k) {
        std::printf("%-10s %7d %7d %7d %7d %7d %7d\n", what.c_str(), k[labelKind], k[buttonKind],
                    k[radioKind], k[frameKind], k[editKind], k[plainKind]);
    };
    row("header", shape.header.shown);
    row("  hidden", shape.header.hidden);
    for (std::size_t i = 0; i < shape.pages.size(); ++i) {
        row("page " + std::to_string(i + 1), shape.pages[i].shown);
        row("  hidden", shape.pages[i].hidden);
        row("  behind", shape.pages[i].behind);
    }
    for (std::size_t i = 0; i < shape.dialogs.size(); ++i) {
        row("dialog " + std::to_string(i + 1), shape.dialogs[i]);
    }
    std::printf("menu items %7d\n", shape.menuItems);
    std::printf("widgets    %7d\n", widgetCount(shape));
    // The floor's own start, to run (or profile) by hand.
    std::printf("floor      --start=bare:%s\n", shapeText(shape).c_str());
    return 0;
}

std::chrono::duration<double> since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::steady_clock::now() - t0;
}

// Sees the window's first paint, as a player would first see it.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* window) { window->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
};

// Shows the window (as GameWindows::show() does the game's) and runs its events until it has
// painted: the whole paint is done by the time the event that started it returns. False if it never
// painted.
bool showAndPaint(QWidget& window) {
    PaintWatch watch(&window);
    window.show();
    const auto t0 = std::chrono::steady_clock::now();
    while (!watch.painted && since(t0) < std::chrono::seconds(5)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return watch.painted;
}

// The whole start in the process: the six windows built, shown and painted for the first time.
void BM_Startup(benchmark::State& st) {
    for (auto _ : st) {
        const auto t0 = std::chrono::steady_clock::now();
        GameWindows w{harness::SteppingClock(firstSecond)};
        if (!showAndPaint(w.mainWindow())) {
            st.SkipWithError("the window never painted");
            return;
        }
        st.SetIterationTime(since(t0).count());
    }
}
BENCHMARK(BM_Startup)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartupFloor(benchmark::State& st) {
    const Shape shape = gameShape();
    for (auto _ : st) {
        const auto t0 = std::chrono::steady_clock::now();
        QMainWindow bare;
        buildBare(bare, shape);
        if (!showAndPaint(bare)) {
            st.SkipWithError("the window never painted");
            return;
        }
        st.SetIterationTime(since(t0).count());
    }
    st.counters["widgets"] = widgetCount(shape);
}
BENCHMARK(BM_StartupFloor)->UseManualTime()->Unit(benchmark::kMillisecond);

// Construction alone: the six windows built, as main() builds them, not yet shown.
void BM_StartupBuild(benchmark::State& st) {
    for (auto _ : st) {
        const auto t0 = std::chrono::steady_clock::now();
        GameWindows w{harness::SteppingClock(firstSecond)};
        st.SetIterationTime(since(t0).count());
    }
}
BENCHMARK(BM_StartupBuild)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartupBuildFloor(benchmark::State& st) {
    const Shape shape = gameShape();
    for (auto _ : st) {
        const auto t0 = std::chrono::steady_clock::now();
        QMainWindow bare;
        buildBare(bare, shape);
        st.SetIterationTime(since(t0).count());
    }
    st.counters["widgets"] = widgetCount(shape);
}
BENCHMARK(BM_StartupBuildFloor)->UseManualTime()->Unit(benchmark::kMillisecond);

// The built windows shown, up to the end of their first paint.
void BM_StartupPaint(benchmark::State& st) {
    for (auto _ : st) {
        GameWindows w{harness::SteppingClock(firstSecond)};
        const auto t0 = std::chrono::steady_clock::now();
        if (!showAndPaint(w.mainWindow())) {
            st.SkipWithError("the window never painted");
            return;
        }
        st.SetIterationTime(since(t0).count());
    }
}
BENCHMARK(BM_StartupPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartupPaintFloor(benchmark::State& st) {
    const Shape shape = gameShape();
    for (auto _ : st) {
        QMainWindow bare;
        buildBare(bare, shape);
        const auto t0 = std::chrono::steady_clock::now();
        if (!showAndPaint(bare)) {
            st.SkipWithError("the window never painted");
            return;
        }
        st.SetIterationTime(since(t0).count());
    }
}
BENCHMARK(BM_StartupPaintFloor)->UseManualTime()->Unit(benchmark::kMillisecond);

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
    ui::WeekChart cash(nullptr, objects::cashChart, ui::WeekChart::Kind::cash);
    ui::WeekChart place(nullptr, objects::placeChart, ui::WeekChart::Kind::place);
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
    if (auto* chart = window.findChild<ui::WeekChart*>(objects::cashChart)) {
        chart->setPicked(chartWeeks / 2);
    }
    for (auto _ : st) {
        // Drawn into a picture: offscreen, a repaint of a window nobody exposed draws nothing.
        const QPixmap picture = window.grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
}
BENCHMARK(BM_HistoryRedraw)->Unit(benchmark::kMillisecond);

// Saving and opening a career: a normal one (three seasons of 20 weeks) and a long one (ten
// seasons of 1000 weeks), each beside the same JSON document dumped or parsed by the library
// alone, with none of the game's own work: no fields visited, nothing checked, no game built.

// A career of `seasons` seasons of `weeks` weeks in which every match is won, played by the
// settlement alone.
game::Game career(std::int64_t weeks, std::int64_t seasons) {
    game::Game g{harness::SteppingClock(firstSecond)};
    g.enterSeasonLength(std::to_string(weeks));
    auto& s = harness::state(g);
    while (static_cast<std::int64_t>(g.history().seasons().size()) < seasons) {
        s.cash = 1'000'000;
        s.ownScore = 20;
        s.oppScore = 0;
        s.matchRunning = true;
        g.settleMatch();
    }
    return g;
}

// The file's size of each career measured, by its benchmark's arguments.
std::map<std::string, std::size_t>& careerBytes() {
    static std::map<std::string, std::size_t> bytes;
    return bytes;
}

std::string careerName(const benchmark::State& st) {
    return std::to_string(st.range(1)) + " x " + std::to_string(st.range(0)) + " weeks";
}

void BM_SaveCareer(benchmark::State& st) {
    const game::Game g = career(st.range(0), st.range(1));
    std::size_t bytes = 0;
    for (auto _ : st) {
        const std::string text = game::encodeCareer(g);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    careerBytes()[careerName(st)] = bytes;
}
BENCHMARK(BM_SaveCareer)->Args({20, 3})->Args({1000, 10})->Unit(benchmark::kMillisecond);

void BM_SaveCareerFloor(benchmark::State& st) {
    const auto document =
        nlohmann::ordered_json::parse(game::encodeCareer(career(st.range(0), st.range(1))));
    for (auto _ : st) {
        const std::string text = document.dump(2);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_SaveCareerFloor)->Args({20, 3})->Args({1000, 10})->Unit(benchmark::kMillisecond);

void BM_OpenCareer(benchmark::State& st) {
    const std::string text = game::encodeCareer(career(st.range(0), st.range(1)));
    for (auto _ : st) {
        auto reading = game::decodeCareer(text, harness::SteppingClock(firstSecond));
        if (!reading.game) {
            st.SkipWithError(("the career did not open: " + reading.refusal.field).c_str());
            return;
        }
        benchmark::DoNotOptimize(reading.game->state().cash);
    }
}
BENCHMARK(BM_OpenCareer)->Args({20, 3})->Args({1000, 10})->Unit(benchmark::kMillisecond);

void BM_OpenCareerFloor(benchmark::State& st) {
    const std::string text = game::encodeCareer(career(st.range(0), st.range(1)));
    for (auto _ : st) {
        const auto document = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(document.size());
    }
}
BENCHMARK(BM_OpenCareerFloor)->Args({20, 3})->Args({1000, 10})->Unit(benchmark::kMillisecond);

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
        GameWindows w{harness::SteppingClock(firstSecond)};
        showAndPaint(w.mainWindow());
        std::printf("%ld\n", statusKb("VmHWM:") - before);
    } else {
        // The shape comes from the measuring process: counting it here would build the game.
        QMainWindow bare;
        buildBare(bare, parseShape(which.substr(which.find(':') + 1)));
        showAndPaint(bare);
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

long peakOf(const std::string& which) {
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
// first see it, and writes the moment on the steady clock (which every process reads alike)
// to the standard output, in nanoseconds.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            // Queued: the whole paint is done, and on the screen, when the loop comes back.
            // exit(), not quit(): quit() closes the windows first, and the game's window asks
            // before it lets a game under way go.
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    const auto now = std::chrono::steady_clock::now().time_since_epoch();
                    std::printf("%lld\n",
                                static_cast<long long>(std::chrono::nanoseconds(now).count()));
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen = false;
};

// A whole start in a process of its own, ended at the first paint: "window" starts the game
// as its main() does (system clock included); "bare:<shape>" shows a bare main window of the
// game's shape (shapeText()), the floor. Both end as Qt programs do: the windows are deleted,
// then the application.
int startMode(int argc, char** argv, const std::string& which) {
    if (which == "window") {
        Application app(argc, argv);
        GameWindows windows;
        const FirstPaint painted(&windows.mainWindow());
        windows.show();
        return Application::exec();
    }
    const Shape widgets = parseShape(which.substr(which.find(':') + 1));
    QApplication app(argc, argv);
    QMainWindow bare;
    buildBare(bare, widgets);
    const FirstPaint painted(&bare);
    bare.show();
    return QApplication::exec();
}

// One whole start, in milliseconds from spawning the process: to its first paint, and to its
// exit. Negative when the start failed.
struct StartTimes {
    double painted = -1;
    double ended = -1;
};

StartTimes startOnce(const std::string& self, const std::string& which) {
    const std::string arg = "--start=" + which;
    std::vector<char*> args{const_cast<char*>(self.c_str()), const_cast<char*>(arg.c_str()),
                            nullptr};
    int out[2];
    if (pipe(out) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool spawned =
        posix_spawn(&pid, self.c_str(), &actions, nullptr, args.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string said;
    char buffer[64];
    for (ssize_t n = 0; spawned && (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    if (!spawned || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0 || said.empty()) {
        return {};
    }
    const auto t1 = std::chrono::steady_clock::now();
    const std::chrono::steady_clock::time_point painted{std::chrono::nanoseconds(std::stoll(said))};
    using Ms = std::chrono::duration<double, std::milli>;
    return {Ms(painted - t0).count(), Ms(t1 - t0).count()};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const auto n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The game and the bare window, started in turns so both see the same load on the machine.
// The ratio is the median of each game start against the bare start right after it: the
// machine's pace shifts from second to second, and a pair of starts shares it, where the two
// medians may each fall in another pace.
void processStarts(const Shape& shape) {
    const std::string self = selfPath();
    if (self.empty()) {
        return;
    }
    const std::string bare = "bare:" + shapeText(shape);
    std::array<std::vector<double>, 2> games;
    std::array<std::vector<double>, 2> bares;
    std::array<std::vector<double>, 2> ratios;
    for (int run = 0; run < 31; ++run) {
        const StartTimes g = startOnce(self, "window");
        const StartTimes b = startOnce(self, bare);
        if (g.painted < 0 || b.painted < 0) {
            std::printf("process start: a start failed\n");
            return;
        }
        for (const std::size_t i : {0U, 1U}) {
            const double gameTime = i == 0 ? g.painted : g.ended;
            const double bareTime = i == 0 ? b.painted : b.ended;
            games[i].push_back(gameTime);
            bares[i].push_back(bareTime);
            ratios[i].push_back(gameTime / bareTime);
        }
    }
    std::printf("%-22s %11.1f ms %11.1f ms %8.2f %8.1f\n", "process to first paint",
                median(games[0]), median(bares[0]), median(ratios[0]), 1.5);
    // The whole run, its end included, which both take as Qt programs do.
    std::printf("%-22s %11.1f ms %11.1f ms %8.2f\n", "process to its exit", median(games[1]),
                median(bares[1]), median(ratios[1]));
}

// Keeps every run's mean time beside the console's own table.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            // By the function's name: a manually timed run adds "/manual_time" to its own.
            times[r.run_name.function_name] = r.GetAdjustedRealTime();
            units[r.run_name.function_name] = benchmark::GetTimeUnitString(r.time_unit);
            // And by its whole name, for a benchmark run with several arguments.
            times[r.benchmark_name()] = r.GetAdjustedRealTime();
            units[r.benchmark_name()] = benchmark::GetTimeUnitString(r.time_unit);
        }
    }
    std::map<std::string, double> times;
    std::map<std::string, std::string> units;
};

} // namespace

// Each measurement beside its floor and the ratio the bench aims under, then the ones that
// stand alone.
static void printTable(Collector& collector) {
    struct Pair {
        const char* what;
        const char* run;
        const char* floor;
        double target;
    };
    const Pair pairs[] = {
        {"screen refresh", "BM_Refresh", "BM_RefreshFloor", 1.0},
        {"window start-up", "BM_Startup", "BM_StartupFloor", 1.3},
        {"window construction", "BM_StartupBuild", "BM_StartupBuildFloor", 1.3},
        {"window first paint", "BM_StartupPaint", "BM_StartupPaintFloor", 1.3},
        {"season of the rules", "BM_Season", "BM_SeasonFloor", 3.0},
        {"history charts, 1000", "BM_HistoryCharts", "BM_HistoryChartsFloor", 2.0},
        {"save, 3 x 20 weeks", "BM_SaveCareer/20/3", "BM_SaveCareerFloor/20/3", 4.0},
        {"open, 3 x 20 weeks", "BM_OpenCareer/20/3", "BM_OpenCareerFloor/20/3", 2.0},
        {"save, 10 x 1000 weeks", "BM_SaveCareer/1000/10", "BM_SaveCareerFloor/1000/10", 4.0},
        {"open, 10 x 1000 weeks", "BM_OpenCareer/1000/10", "BM_OpenCareerFloor/1000/10", 2.0},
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
    for (const auto& [name, bytes] : careerBytes()) {
        std::printf("%-22s %11zu kB\n", ("career file, " + name).c_str(), bytes / 1024);
    }
    for (const char* solo : {"BM_Tick", "BM_Settlement", "BM_HistoryOpen", "BM_HistoryRedraw"}) {
        const auto t = collector.times.find(solo);
        if (t != collector.times.end()) {
            std::printf("%-22s %11.1f %-2s\n", solo + 3, t->second, collector.units[solo].c_str());
        }
    }
}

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
        if (std::strcmp(argv[i], "--shape") == 0) {
            return printShape(gameShape());
        }
    }
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    printTable(collector);
    const Shape shape = gameShape();
    const long window = peakOf("window");
    const long bare = peakOf("bare:" + shapeText(shape));
    if (window > 0 && bare > 0) {
        std::printf("%-22s %11ld kB %11ld kB %8.2f %8.1f\n", "start-up peak memory", window, bare,
                    static_cast<double>(window) / static_cast<double>(bare), 1.5);
    }
    processStarts(shape);
    benchmark::Shutdown();
    return 0;
}
