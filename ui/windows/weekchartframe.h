#pragma once
// A week chart's frame for one size: the plot rectangle inside the chart, the values at its
// edges and where the value lines and week numbers go. Shared by the chart's files.

#include "weekchart.h"

#include <QRectF>
#include <vector>

namespace ui {

struct WeekChart::Frame {
    QRectF area; // the whole chart
    QRectF plot;
    double top = 0;             // the value at the plot's top edge
    double bottom = 0;          // and at its bottom edge
    std::vector<double> values; // those with a value line and a number
    int xStep = 1;              // weeks between two week numbers

    double y(double v) const { return plot.top() + (top - v) / (top - bottom) * plot.height(); }
    double x(std::size_t i, std::size_t n) const {
        if (n <= 1) {
            return plot.center().x();
        }
        return plot.left() + plot.width() * static_cast<double>(i) / static_cast<double>(n - 1);
    }
};

} // namespace ui
