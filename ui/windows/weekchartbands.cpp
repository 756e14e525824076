// A week chart's bands: the places that win a prize and those that go down, or debt, shaded,
// and the bands' names where they stay clear of the line.
#include "weekchart.h"

#include "lineenvelope.h"
#include "rules.h"
#include "state.h"
#include "style.h"
#include "weekchartframe.h"

#include <QPainter>

namespace ui {

namespace {

// The places of the table that are relegated, and those that win a prize.
constexpr int firstRelegated = game::rules::relegationPlace;
constexpr int lastPrize = game::rules::prizePlaces;

const QColor relegationBand{128, 0, 0, 38};
const QColor prizeBand{196, 160, 40, 40};
const QColor debtBand{128, 0, 0, 26};

} // namespace

std::vector<QRectF> WeekChart::bandNamePlaces(const QRectF& area) const {
    if (kind != Kind::place) {
        return {};
    }
    const Frame f = frame(area);
    const QFontMetricsF fm(font());
    QPolygonF line;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        line << QPointF(f.x(i, shown.size()), f.y(shown[i].value));
    }
    const LineEnvelope envelope(line);
    // Each name on a row of its band, at its right end or its left, where the line is not;
    // where the line is everywhere, in the middle of the band at the right.
    const auto place = [&](int first, int last, const QString& text) {
        const QSizeF size = fm.size(Qt::TextSingleLine, text) + QSizeF(5, 0);
        std::vector<double> rows{(first + last) / 2.0};
        for (double row = first; row <= last; row += 0.5) {
            rows.push_back(row);
        }
        const double right = f.plot.right() - 2 - size.width();
        for (const double row : rows) {
            const double y = f.y(row) - size.height() / 2;
            for (double x = right; x >= f.plot.left() + 6; x -= 4) {
                const QRectF patch(QPointF(x, y), size);
                if (!envelope.meets(patch)) {
                    return patch;
                }
            }
        }
        return QRectF(
            QPointF(f.plot.right() - 2 - size.width(), f.y(rows.front()) - size.height() / 2),
            size);
    };
    return {place(1, lastPrize, prizePlacesText()),
            place(firstRelegated, game::teams, relegationText())};
}

void WeekChart::drawBandNames(QPainter& p, const Frame& f) const {
    // The bands' names, on a patch of their own colour over the lines.
    if (kind == Kind::place) {
        const std::vector<QRectF> places = bandNamePlaces(f.area);
        const auto bandName = [&](const QRectF& patch, const QColor& band, const QColor& ink,
                                  const QString& text) {
            p.fillRect(patch, colour(Role::plotFill));
            p.fillRect(patch, band);
            p.setPen(ink);
            p.drawText(patch, Qt::AlignCenter, text);
        };
        bandName(places[0], prizeBand, colour(style::titleColour), prizePlacesText());
        bandName(places[1], relegationBand, colour(style::danger), relegationText());
    }
}

QString WeekChart::prizePlacesText() {
    //: The band of the place chart that wins a trophy
    return tr("prize places");
}

QString WeekChart::relegationText() {
    //: The band of the place chart that goes down
    return tr("relegation");
}

void WeekChart::drawBands(QPainter& p, const Frame& f) const {
    // The bands that matter: the prize and relegation places, or debt.
    if (kind == Kind::place) {
        p.fillRect(
            QRectF(QPointF(f.plot.left(), f.y(0.5)), QPointF(f.plot.right(), f.y(lastPrize + 0.5))),
            prizeBand);
        p.fillRect(QRectF(QPointF(f.plot.left(), f.y(firstRelegated - 0.5)),
                          QPointF(f.plot.right(), f.y(game::teams + 0.5))),
                   relegationBand);
    } else if (f.bottom < 0) {
        p.fillRect(QRectF(QPointF(f.plot.left(), f.y(0)), QPointF(f.plot.right(), f.plot.bottom())),
                   debtBand);
    }
}

} // namespace ui
