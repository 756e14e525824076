#pragma once
// Where a chart's line runs on the screen: the week chart draws a crowded line by it and keeps
// its band names clear of it.

#include <QLineF>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace ui {

// Where the chart's line runs, column by column of pixels: the highest and lowest point of
// the line within each column. The weeks go left to right, so the line between two edges is
// one unbroken stroke, and it passes through a patch exactly when its height there meets the
// patch's: one look per column instead of a test of every segment.
class LineEnvelope {
public:
    explicit LineEnvelope(const QPolygonF& line) {
        if (line.isEmpty()) {
            return;
        }
        left = std::floor(line.front().x());
        ends = {line.front().x(), line.back().x()};
        const auto columns = static_cast<std::size_t>(std::floor(line.back().x() - left)) + 1;
        high.assign(columns, std::numeric_limits<double>::infinity());
        low.assign(columns, -std::numeric_limits<double>::infinity());
        take(line.front(), line.front());
        for (qsizetype i = 1; i < line.size(); ++i) {
            take(line[i - 1], line[i]);
        }
    }

    // Whether the line, with its markers, passes through `r`.
    bool meets(const QRectF& r) const {
        const QRectF near = r.adjusted(-4, -4, 4, 4);
        const double first = std::max(std::floor(near.left() - left), 0.0);
        const double last =
            std::min(std::floor(near.right() - left), static_cast<double>(high.size()) - 1);
        for (double c = first; c <= last; ++c) {
            const auto i = static_cast<std::size_t>(c);
            if (high[i] <= near.bottom() && low[i] >= near.top()) {
                return true;
            }
        }
        return false;
    }

    // More weeks than columns: the line fills each column from its highest point to its
    // lowest, so what it covers is one upright stroke a column.
    bool crowded(std::size_t weeks) const { return weeks > high.size(); }
    QList<QLineF> columnStrokes() const {
        QList<QLineF> strokes;
        strokes.reserve(static_cast<qsizetype>(high.size()));
        for (std::size_t c = 0; c < high.size(); ++c) {
            const double x =
                std::clamp(left + static_cast<double>(c) + 0.5, ends.first, ends.second);
            strokes << QLineF(x, high[c], x, low[c]);
        }
        return strokes;
    }

private:
    // The segment from a to b (a left of b) into the columns it crosses.
    void take(QPointF a, QPointF b) {
        const double span = b.x() - a.x();
        const auto yAt = [&](double x) {
            return span <= 0 ? b.y() : a.y() + (b.y() - a.y()) * (x - a.x()) / span;
        };
        for (double c = std::floor(a.x() - left); c <= std::floor(b.x() - left); ++c) {
            const double from = yAt(std::max(a.x(), left + c));
            const double to = yAt(std::min(b.x(), left + c + 1));
            auto& top = high[static_cast<std::size_t>(c)];
            auto& bottom = low[static_cast<std::size_t>(c)];
            top = std::min({top, from, to});
            bottom = std::max({bottom, from, to});
        }
    }

    double left = 0;
    std::pair<double, double> ends; // where the line begins and ends
    std::vector<double> high;       // the least y (the highest point) in each column
    std::vector<double> low;
};

} // namespace ui
