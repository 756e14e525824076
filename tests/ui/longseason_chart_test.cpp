// A season longer than its chart is wide puts several weeks in each column of pixels. The
// line is then painted as the span it covers in each column: it must still cover every
// place the weeks reach, and nothing they never reach.

#include "weekchart.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using ui::WeekChart;

// The place chart of `places`, one a week, drawn on white.
QImage drawPlaces(const std::vector<std::int32_t>& places, WeekChart& chart) {
    chart.resize(420, 210);
    std::vector<WeekChart::Point> points;
    for (std::size_t i = 0; i < places.size(); ++i) {
        points.push_back({static_cast<std::int32_t>(i) + 1, places[i]});
    }
    chart.setPoints(points);
    QImage img(chart.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    chart.draw(p, QRectF(QPointF(0, 0), chart.size()));
    return img;
}

bool blue(const QColor& c) {
    return c.blue() > c.red() + 60 && c.blue() > c.green() + 60;
}

// The columns from the first week's marker to the last's at the height of `place`, and how
// many of them the line paints.
struct Row {
    int columns = 0;
    int painted = 0;
};

Row rowAt(const QImage& img, double place) {
    // The blue pixels' bounds are the markers of the first and the last week, and of places
    // 1 and 10 (both seasons below reach them).
    int top = -1;
    int bottom = -1;
    int left = img.width();
    int right = -1;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (blue(img.pixelColor(x, y))) {
                top = top < 0 ? y : top;
                bottom = y;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    Row row;
    if (top < 0) {
        return row;
    }
    const int y = static_cast<int>(top + (bottom - top) * (place - 1) / 9.0);
    for (int x = left + 3; x <= right - 3; ++x) {
        ++row.columns;
        row.painted += blue(img.pixelColor(x, y)) ? 1 : 0;
    }
    return row;
}

TEST(LongSeasonChart, CoversEveryPlaceItsWeeksReach) {
    // First and tenth by turns: every column runs from the top of the table to the bottom.
    std::vector<std::int32_t> turns(1000);
    for (std::size_t i = 0; i < turns.size(); ++i) {
        turns[i] = i % 2 == 0 ? 1 : 10;
    }
    WeekChart chart(nullptr, "chart", WeekChart::Kind::place);
    const QImage img = drawPlaces(turns, chart);
    for (const double place : {4.5, 5.5, 6.5}) {
        SCOPED_TRACE(place);
        const Row row = rowAt(img, place);
        ASSERT_GT(row.columns, 300);
        EXPECT_EQ(row.painted, row.columns);
    }
}

TEST(LongSeasonChart, LeavesAloneThePlacesItsWeeksNeverReach) {
    // First and fourth by turns for 1000 weeks, then one week in tenth at the end to stretch
    // the markers' rows over the whole table: the rows of places 6 to 9 stay clear but for
    // the last week's own stroke.
    std::vector<std::int32_t> places(1000);
    for (std::size_t i = 0; i < places.size(); ++i) {
        places[i] = i % 2 == 0 ? 1 : 4;
    }
    places.back() = 10;
    WeekChart chart(nullptr, "chart", WeekChart::Kind::place);
    const QImage img = drawPlaces(places, chart);
    const Row covered = rowAt(img, 3.7);
    EXPECT_EQ(covered.painted, covered.columns);
    const Row clear = rowAt(img, 7.5);
    ASSERT_GT(clear.columns, 300);
    EXPECT_LE(clear.painted, 3);
}

} // namespace
