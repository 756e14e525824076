#include "weekchart.h"

#include "lineenvelope.h"
#include "rules.h"
#include "state.h"
#include "style.h"
#include "translation.h"
#include "weekchartframe.h"
#include "widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// A round step for about `parts` divisions of `span`: 1, 2 or 5 times a power of ten.
double roundStep(double span, int parts) {
    const double raw = std::max(span / parts, 1.0);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0}) {
        if (m * power >= raw) {
            return m * power;
        }
    }
    return 10.0 * power;
}

// Screen readers meet a chart as a chart, named for what it shows, its summary as the
// description and the picked week's value as its value.
class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Chart) {}
    QString text(QAccessible::Text t) const override {
        const auto* chart = static_cast<const WeekChart*>(widget());
        if (t == QAccessible::Value) {
            return chart->readout();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* chartAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("ui::WeekChart") && object && object->isWidgetType()) {
        return new ChartAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

} // namespace

WeekChart::WeekChart(QWidget* parent, const QString& name, Kind k) : QWidget(parent), kind(k) {
    static const bool installed = [] {
        QAccessible::installFactory(chartAccessible);
        return true;
    }();
    static_cast<void>(installed);
    setObjectName(name);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    translateTexts(this, [this] {
        setAccessibleName(kind == Kind::cash ? tr("Cash after each week")
                                             : tr("League place after each week"));
        setAccessibleDescription(summary());
        update(); // the band names and the empty chart's note are drawn in the language
    });
}

QSize WeekChart::sizeHint() const {
    const QFontMetrics fm(font());
    return QSize(420, 210).expandedTo({36 * fm.averageCharWidth(), 14 * fm.height()});
}

QSize WeekChart::minimumSizeHint() const {
    // The plot takes all but two lines; five place numbers a line apart need five more.
    const QFontMetrics fm(font());
    return QSize(240, 140).expandedTo({20 * fm.averageCharWidth(), 9 * fm.height()});
}

void WeekChart::setPoints(std::vector<Point> points) {
    shown = std::move(points);
    lowest = highest = 0;
    if (!shown.empty()) {
        const auto [lo, hi] =
            std::minmax_element(shown.begin(), shown.end(),
                                [](const Point& a, const Point& b) { return a.value < b.value; });
        lowest = lo->value;
        highest = hi->value;
    }
    pick = -1;
    setAccessibleDescription(summary());
    update();
    emit pickedChanged(pick);
}

void WeekChart::setPicked(int index) {
    const int n = static_cast<int>(shown.size());
    const int next = index < 0 || n == 0 ? -1 : std::min(index, n - 1);
    if (next == pick) {
        return;
    }
    pick = next;
    update();
    QAccessibleValueChangeEvent changed(this, readout());
    QAccessible::updateAccessibility(&changed);
    emit pickedChanged(pick);
}

QString WeekChart::valueText(std::int32_t v) const {
    //: A place in the league table as a chart reads it out: "place 3"
    return kind == Kind::cash ? money(v) : tr("place %1").arg(numberText(v));
}

QString WeekChart::readout() const {
    if (pick < 0) {
        return {};
    }
    const Point& p = shown[static_cast<std::size_t>(pick)];
    //: %1 is the week's number, %2 its value ("$2450", "place 3")
    return tr("Week %1: %2").arg(numberText(p.week), valueText(p.value));
}

QString WeekChart::summary() const {
    if (shown.empty()) {
        return tr("No week settled yet.");
    }
    const auto at = [this](std::int32_t value) {
        const auto it = std::find_if(shown.begin(), shown.end(),
                                     [value](const Point& p) { return p.value == value; });
        return numberText(it->week);
    };
    const Point& first = shown.front();
    const Point& last = shown.back();
    const int weeks = static_cast<int>(shown.size());
    //: %n weeks shown; %1 the value after the first, week %2
    QString s = tr("%n week(s): %1 after week %2", "", weeks)
                    .arg(valueText(first.value), numberText(first.week));
    if (weeks > 1) {
        //: %n weeks shown; %1 the value after the first, week %2; %3 after the last, week %4
        s = tr("%n week(s): %1 after week %2, %3 after week %4", "", weeks)
                .arg(valueText(first.value), numberText(first.week), valueText(last.value),
                     numberText(last.week));
    }
    //: Follows the weeks of a cash chart's summary: the lowest cash %1 after week %2, the
    //: highest %3 after week %4
    const QString extremes = kind == Kind::cash
                                 ? tr("; lowest %1 after week %2, highest %3 after week %4.")
                                 //: Follows the weeks of a place chart's summary: the best
                                 //: place %1 after week %2, the worst %3 after week %4
                                 : tr("; best %1 after week %2, worst %3 after week %4.");
    return s + extremes.arg(valueText(lowest), at(lowest), valueText(highest), at(highest));
}

namespace {

// The cash chart's value range for about `parts` divisions: round steps, zero in sight.
struct CashRange {
    double top;
    double bottom;
    double step;
};

CashRange cashRange(std::int32_t lowest, std::int32_t highest, int parts) {
    // Zero is always in sight: it is the line the club must not fall under.
    const double lo = std::min<double>(lowest, 0);
    const double hi = std::max<double>(highest, 1);
    const double step = roundStep(hi - lo, parts);
    const double bottom = std::floor(lo / step) * step;
    const double top = std::max(std::ceil(hi / step) * step, bottom + step);
    return {top, bottom, step};
}

// The places that get a number: 1 and every `step`-th after it, and the last place, which
// takes the room of the one before it when the two would touch.
std::vector<double> placeValues(double perPlace, double lineHeight) {
    int step = 1;
    while (step < game::teams - 1 && step * perPlace < lineHeight) {
        ++step;
    }
    std::vector<double> values;
    for (int v = 1; v < game::teams; v += step) {
        values.push_back(v);
    }
    if ((game::teams - values.back()) * perPlace < lineHeight && values.size() > 1) {
        values.pop_back();
    }
    values.push_back(game::teams);
    return values;
}

} // namespace

WeekChart::Frame WeekChart::frame(const QRectF& area) const {
    Frame f;
    f.area = area;
    const QFontMetricsF fm(font());
    const double lineHeight = fm.height();
    const auto placePlot = [&](const QString& widest) {
        const double left = fm.horizontalAdvance(widest) + 10;
        f.plot = area.adjusted(left, lineHeight / 2 + 4, -12, -(lineHeight + 10));
        if (f.plot.width() < 10 || f.plot.height() < 10) {
            f.plot = area;
        }
    };
    if (kind == Kind::place) {
        // Place 1 at the top; half a place of room around the first and the last.
        f.top = 0.5;
        f.bottom = game::teams + 0.5;
        placePlot(numberText(game::teams));
        f.values = placeValues(f.plot.height() / game::teams, lineHeight);
    } else {
        // Four divisions where the chart is tall enough for their numbers, fewer where not.
        CashRange range = cashRange(lowest, highest, 4);
        for (int pass = 0; pass < 2; ++pass) {
            placePlot(money(static_cast<qint64>(-std::max(range.top, -range.bottom))));
            const int fit = static_cast<int>(f.plot.height() / (1.2 * lineHeight));
            const double lines = (range.top - range.bottom) / range.step;
            if (lines <= fit || fit < 1) {
                break;
            }
            range = cashRange(lowest, highest, std::max(fit, 1));
        }
        f.top = range.top;
        f.bottom = range.bottom;
        const auto lines = std::llround((range.top - range.bottom) / range.step);
        for (long long i = 0; i <= lines; ++i) {
            f.values.push_back(range.bottom + static_cast<double>(i) * range.step);
        }
    }
    // Week numbers at least four digits' width apart.
    const std::size_t n = shown.size();
    const double room = fm.horizontalAdvance(u"0000"_s) + 8;
    const double perWeek = n > 1 ? f.plot.width() / static_cast<double>(n - 1) : f.plot.width();
    f.xStep = 1;
    for (const int step : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}) {
        f.xStep = step;
        if (perWeek * step >= room) {
            break;
        }
    }
    return f;
}

std::vector<WeekChart::AxisMark> WeekChart::axisMarks(const Frame& f) const {
    if (shown.empty()) {
        return {};
    }
    const QFontMetricsF fm(font());
    std::vector<AxisMark> marks;
    for (const double v : f.values) {
        const double y = f.y(v);
        const QString label = kind == Kind::cash ? money(static_cast<qint64>(std::llround(v)))
                                                 : numberText(static_cast<qint64>(v));
        marks.push_back({label, QRectF(f.area.left(), y - fm.height() / 2,
                                       f.plot.left() - f.area.left() - 5, fm.height())});
    }
    return marks;
}

std::vector<WeekChart::AxisMark> WeekChart::valueAxis(const QRectF& area) const {
    return axisMarks(frame(area));
}

void WeekChart::draw(QPainter& p, const QRectF& area) const {
    p.save();
    p.setFont(font());
    p.fillRect(area, colour(style::panelFill));
    if (shown.empty()) {
        // Nothing to measure yet, so no scale to measure it by: only the note.
        p.setPen(colour(style::quiet));
        p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, emptyNote());
        p.restore();
        return;
    }
    const Frame f = frame(area);
    const QFontMetricsF fm(font());
    p.fillRect(f.plot, colour(Role::plotFill));
    drawBands(p, f);
    drawValueLines(p, f);
    drawBandNames(p, f);

    // The axes.
    p.setPen(QPen(colour(style::panelEdge), 0));
    p.drawLine(f.plot.bottomLeft(), f.plot.bottomRight());
    p.drawLine(f.plot.topLeft(), f.plot.bottomLeft());

    drawWeekNumbers(p, f, fm);
    drawPick(p, f, drawLine(p, f));
    p.restore();
}

QString WeekChart::emptyNote() {
    //: What an empty chart of the season history shows in place of its axes
    return tr("Nothing to show yet: no week of this season is settled.");
}

void WeekChart::drawValueLines(QPainter& p, const Frame& f) const {
    // Value lines and their numbers; zero, the line the cash must not fall under, in the
    // danger colour.
    for (const AxisMark& mark : axisMarks(f)) {
        const double y = mark.place.center().y();
        const bool zero = kind == Kind::cash && mark.text == money(0);
        p.setPen(QPen(zero ? colour(style::danger) : colour(Role::gridLine), 0));
        p.drawLine(QPointF(f.plot.left(), y), QPointF(f.plot.right(), y));
        p.setPen(colour(style::quiet));
        p.drawText(mark.place, Qt::AlignRight | Qt::AlignVCenter, mark.text);
    }
}

void WeekChart::drawWeekNumbers(QPainter& p, const Frame& f, const QFontMetricsF& fm) const {
    const std::size_t n = shown.size();
    // Week numbers under the axis, every xStep weeks, and always the first.
    p.setPen(colour(style::quiet));
    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t week = shown[i].week;
        if (i != 0 && week % f.xStep != 0) {
            continue;
        }
        const double x = f.x(i, n);
        p.drawLine(QPointF(x, f.plot.bottom()), QPointF(x, f.plot.bottom() + 3));
        const double w = fm.horizontalAdvance(numberText(week)) + 4;
        if (i != 0 && x - w / 2 < f.x(0, n) + fm.horizontalAdvance(numberText(shown[0].week)) + 4) {
            continue; // would run into the first week's number
        }
        p.drawText(QRectF(x - w / 2, f.plot.bottom() + 4, w, fm.height()), Qt::AlignHCenter,
                   numberText(week));
    }
}

void WeekChart::drawSegments(QPainter& p, const QPolygonF& line) {
    // Segment by segment, with plain caps: a wide pen strokes a long polyline as one
    // outline, and round caps as curves, each many times dearer once a season zigzags up
    // and down.
    QList<QLineF> segments;
    segments.reserve(line.size());
    for (qsizetype i = 1; i < line.size(); ++i) {
        segments << QLineF(line[i - 1], line[i]);
    }
    p.drawLines(segments);
}

QPolygonF WeekChart::drawLine(QPainter& p, const Frame& f) const {
    const std::size_t n = shown.size();
    // The line, and a marker on every week.
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(n));
    for (std::size_t i = 0; i < n; ++i) {
        line << QPointF(f.x(i, n), f.y(shown[i].value));
    }
    p.setRenderHint(QPainter::Antialiasing);
    constexpr double pen = 1.6;
    const LineEnvelope envelope(line);
    if (envelope.crowded(n)) {
        // Many weeks to a column of pixels: the segments would paint each column over and
        // over; the shape they cover is filled once instead.
        p.setPen(QPen(colour(style::accent), pen));
        p.drawLines(envelope.columnStrokes());
    } else {
        p.setPen(QPen(colour(style::accent), pen));
        drawSegments(p, line);
    }
    // The markers are one small picture stamped on every week.
    const double marker = n > 200 ? 3.0 : n > 60 ? 4.0 : 6.0;
    const QPixmap& dot = markerStamp(marker, p.device() ? p.device()->devicePixelRatioF() : 1.0);
    const double half = marker / 2 + 1;
    for (const QPointF& at : line) {
        p.drawPixmap(QPointF(at.x() - half, at.y() - half), dot);
    }
    return line;
}

void WeekChart::drawPick(QPainter& p, const Frame& f, const QPolygonF& line) const {
    const std::size_t n = shown.size();
    // The picked week: a guide line and a ringed marker; its value is read out below.
    if (pick >= 0 && static_cast<std::size_t>(pick) < n) {
        const QPointF at = line[pick];
        p.setPen(QPen(colour(style::quiet), 0, Qt::DashLine));
        p.drawLine(QPointF(at.x(), f.plot.top()), QPointF(at.x(), f.plot.bottom()));
        p.setPen(QPen(colour(style::titleColour), 2));
        p.setBrush(colour(style::boardLit));
        p.drawEllipse(at, 5, 5);
    }
}

const QPixmap& WeekChart::markerStamp(double diameter, double ratio) const {
    const QColor ink = colour(style::accent); // a switch of look paints it anew
    if (stamp.isNull() || stampDiameter != diameter || stamp.devicePixelRatio() != ratio ||
        stampColour != ink) {
        const double side = diameter + 2;
        stamp = QPixmap(QSize(static_cast<int>(std::ceil(side * ratio)),
                              static_cast<int>(std::ceil(side * ratio))));
        stamp.setDevicePixelRatio(ratio);
        stamp.fill(Qt::transparent);
        QPainter p(&stamp);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QRectF(1, 1, diameter, diameter));
        stampDiameter = diameter;
        stampColour = ink;
    }
    return stamp;
}

void WeekChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    draw(p, QRectF(rect()));
    if (hasFocus()) {
        p.setPen(QPen(colour(style::quiet), 1, Qt::DotLine));
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -1.5, -1.5));
    }
}

void WeekChart::mouseMoveEvent(QMouseEvent* event) {
    const std::size_t n = shown.size();
    if (n == 0) {
        return;
    }
    const Frame f = frame(QRectF(rect()));
    const double x = event->position().x();
    if (n == 1 || f.plot.width() <= 0) {
        if (pick != 0) {
            setPicked(0);
            QToolTip::showText(event->globalPosition().toPoint(), readout(), this);
        }
        return;
    }
    const double t = (x - f.plot.left()) / f.plot.width() * static_cast<double>(n - 1);
    const int before = pick;
    setPicked(static_cast<int>(std::clamp(std::llround(t), 0LL, static_cast<long long>(n - 1))));
    // The value beside the pointer too, for the eye that follows the mouse.
    if (pick != before) {
        QToolTip::showText(event->globalPosition().toPoint(), readout(), this);
    }
}

void WeekChart::leaveEvent(QEvent*) {
    if (!hasFocus()) {
        setPicked(-1);
    }
}

void WeekChart::keyPressEvent(QKeyEvent* event) {
    const int n = static_cast<int>(shown.size());
    if (n == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        setPicked(pick < 0 ? n - 1 : std::max(pick - 1, 0));
        break;
    case Qt::Key_Right:
        setPicked(pick < 0 ? 0 : std::min(pick + 1, n - 1));
        break;
    case Qt::Key_Home:
        setPicked(0);
        break;
    case Qt::Key_End:
        setPicked(n - 1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void WeekChart::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (pick < 0 && !shown.empty()) {
        setPicked(static_cast<int>(shown.size()) - 1);
    }
    update();
}

void WeekChart::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

} // namespace ui
