#pragma once
// A chart of one value per settled week (the cash after it, or the league place), drawn by
// hand: axes with the values and week numbers, a line with a marker per week, the bands of
// the table that matter shaded, and the value under the pointer read out. The pointer or
// the arrow keys pick the week.

#include <QPixmap>
#include <QPolygonF>
#include <QWidget>
#include <cstdint>
#include <vector>

class QFontMetricsF;

namespace ui {

class WeekChart : public QWidget {
    Q_OBJECT
public:
    enum class Kind { cash, place };
    struct Point {
        std::int32_t week;
        std::int32_t value;
    };

    WeekChart(QWidget* parent, const QString& name, Kind kind);

    void setPoints(std::vector<Point> points);
    const std::vector<Point>& points() const { return shown; }

    // The week picked by the pointer or the keys, -1 for none.
    int picked() const { return pick; }
    void setPicked(int index);
    // "Week 7: $2450" / "Week 7: place 3" for the picked week, "" for none.
    QString readout() const;
    // What the chart shows, in a sentence, for those who do not see it.
    QString summary() const;

    // The chart drawn onto any painter (the widget, an image, the benchmark).
    void draw(QPainter& p, const QRectF& area) const;
    // The numbers beside the value axis of the chart drawn in `area`, in the order of their
    // values; none while the chart has no week, which has no axes.
    struct AxisMark {
        QString text;
        QRectF place;
    };
    std::vector<AxisMark> valueAxis(const QRectF& area) const;
    // What a chart without a week says instead.
    static QString emptyNote();
    // Where a place chart drawn in `area` writes the names of its bands (the prize places,
    // then relegation): clear of the line where the band has room for it.
    std::vector<QRectF> bandNamePlaces(const QRectF& area) const;

    // Tall enough for the place chart's numbers at every other place, wider and taller in
    // a larger font.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void pickedChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Frame; // the plot rectangle and the value range, worked out for one size
    Frame frame(const QRectF& area) const;
    // The layers of draw(), bottom first.
    void drawBands(QPainter& p, const Frame& f) const;
    std::vector<AxisMark> axisMarks(const Frame& f) const;
    void drawValueLines(QPainter& p, const Frame& f) const;
    void drawBandNames(QPainter& p, const Frame& f) const;
    void drawWeekNumbers(QPainter& p, const Frame& f, const QFontMetricsF& fm) const;
    // The line and the weeks' markers; returns the markers' places.
    QPolygonF drawLine(QPainter& p, const Frame& f) const;
    static void drawSegments(QPainter& p, const QPolygonF& line);
    void drawPick(QPainter& p, const Frame& f, const QPolygonF& line) const;
    QString valueText(std::int32_t v) const;
    // The names of the place chart's bands.
    static QString prizePlacesText();
    static QString relegationText();
    // A week's marker, drawn once for its size and pixel ratio.
    const QPixmap& markerStamp(double diameter, double ratio) const;

    Kind kind;
    std::vector<Point> shown;
    std::int32_t lowest = 0;
    std::int32_t highest = 0;
    int pick = -1;
    mutable QPixmap stamp;
    mutable double stampDiameter = 0;
    mutable QColor stampColour;
};

} // namespace ui
