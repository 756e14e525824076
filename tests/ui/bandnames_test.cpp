// The names of the place chart's bands ("prize places", "relegation") are written where the
// line is not, so that a team in the band reads both its line and the name.

#include "weekchart.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using ui::WeekChart;

struct Season {
    const char* name;
    std::vector<std::int32_t> places;
};

// A season of `weeks` weeks in which the team is at `first` in the first half, `second` after.
std::vector<std::int32_t> halves(int weeks, std::int32_t first, std::int32_t second) {
    std::vector<std::int32_t> places(static_cast<std::size_t>(weeks), second);
    std::fill(places.begin(), places.begin() + weeks / 2, first);
    return places;
}

TEST(BandNames, StandWhereTheLineIsNot) {
    const std::vector<Season> seasons{
        {"last all season", std::vector<std::int32_t>(19, 10)},
        {"first all season", std::vector<std::int32_t>(19, 1)},
        {"ninth, then second", halves(19, 9, 2)},
        {"climbing to the top late", halves(19, 6, 1)},
        {"falling to the bottom late", halves(19, 5, 10)},
        {"third and tenth by turns", {3, 10, 3, 10, 3, 10, 3, 10, 3, 10}},
        {"a single week in ninth", {9}},
        {"a long season, ninth then second", halves(1000, 9, 2)},
    };
    for (const auto& season : seasons) {
        SCOPED_TRACE(season.name);
        WeekChart chart(nullptr, "chart", WeekChart::Kind::place);
        chart.resize(420, 210);
        std::vector<WeekChart::Point> points;
        for (std::size_t i = 0; i < season.places.size(); ++i) {
            points.push_back({static_cast<std::int32_t>(i) + 1, season.places[i]});
        }
        chart.setPoints(points);
        QImage img(chart.size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        chart.draw(p, QRectF(QPointF(0, 0), chart.size()));
        p.end();
        const std::vector<QRectF> names = chart.bandNamePlaces(QRectF(QPointF(0, 0), chart.size()));
        ASSERT_EQ(names.size(), 2u);
        for (const QRectF& name : names) {
            ASSERT_TRUE(QRectF(img.rect()).contains(name));
            // The line is drawn blue; the names, their bands and the grid are not.
            int blue = 0;
            const QRect r = name.toAlignedRect();
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor c = img.pixelColor(x, y);
                    blue += c.blue() > c.red() + 60 && c.blue() > c.green() + 60 ? 1 : 0;
                }
            }
            EXPECT_EQ(blue, 0) << "the line crosses the name at " << name.x() << ", " << name.y();
        }
    }
}

} // namespace
