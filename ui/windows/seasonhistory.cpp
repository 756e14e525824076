#include "seasonhistory.h"

#include "rules.h"

#include "dialogplacement.h"
#include "style.h"
#include "weekchart.h"
#include "widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace ui {

const QStringList& SeasonHistory::columns() {
    static const QStringList heads{"Week",    "Opponent", "Where",    "Score", "Result",
                                   "Points",  "Paid",     "Training", "Lab",   "Peyote",
                                   "Sponsor", "Cash",     "Place"};
    return heads;
}

QStringList SeasonHistory::row(const game::Game& game, const game::WeekRecord& w) {
    const QString result = w.result == game::Outcome::win   ? "Won"
                           : w.result == game::Outcome::tie ? "Tied"
                                                            : "Lost";
    return {num(w.week),
            toQString(game.displayName(w.opponent)),
            w.home ? "Home" : "Away",
            num(w.ownScore) + " : " + num(w.oppScore),
            result,
            num(w.points),
            money(w.resultMoney),
            money(w.training),
            w.theft ? QString("stolen") : money(w.lab),
            money(w.plantation),
            money(w.sponsor),
            money(w.cash),
            num(w.place)};
}

SeasonHistory::SeasonHistory(const game::Game& g, QWidget* parent) : QDialog(parent), game(g) {
    setObjectName("SeasonHistory");
    applyDialogLook(this, {940, 660}, "Season history");
    // Any size the player gives it, down to one that still shows both charts; the results
    // list takes the larger share of what is added.
    makeResizable(this, {640, 420});

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(style::pageMargin, style::pageMargin, style::pageMargin, 12);
    lay->setSpacing(style::gap);
    lay->addWidget(buildHead());
    lay->addLayout(buildCharts(), 5);
    lay->addWidget(buildResults(), 7);
    lay->addLayout(okRow(this, "ok", false));
    linkPicks();
    listSeasons();
    setTabOrder(seasonChoice, cashChart);
    setTabOrder(cashChart, placeChart);
    setTabOrder(placeChart, results);
    seasonChoice->setFocus();
}

QFrame* SeasonHistory::buildHead() {
    // Which season, and how it went.
    auto* head = panel(this, "historyhead");
    auto* hl = new QHBoxLayout(head);
    hl->setContentsMargins(style::panelMarginX, style::panelMarginY, style::panelMarginX,
                           style::panelMarginY);
    hl->setSpacing(10);
    hl->addWidget(title(head, "Season history"));
    hl->addSpacing(16);
    auto* choose = caption(head, "Season:");
    hl->addWidget(choose);
    seasonChoice = new QComboBox(head);
    seasonChoice->setObjectName("historyseason");
    seasonChoice->setAccessibleName("Season shown");
    choose->setBuddy(seasonChoice);
    hl->addWidget(seasonChoice);
    hl->addSpacing(16);
    seasonOutcome = valueLabel(head, "historyoutcome", "Season");
    hl->addWidget(seasonOutcome, 1);
    return head;
}

QHBoxLayout* SeasonHistory::buildCharts() {
    // The two charts side by side, each with the value it points at under it.
    auto* charts = new QHBoxLayout;
    charts->setSpacing(style::gap);
    const auto chartCard = [this, charts](const QString& name, const QString& heading,
                                          WeekChart::Kind kind, WeekChart*& chart,
                                          QLabel*& readout) {
        auto* card = panel(this, name + "panel");
        auto* cl = panelColumn(card, 4);
        cl->addWidget(title(card, heading));
        chart = new WeekChart(card, name, kind);
        cl->addWidget(chart, 1);
        readout = valueLabel(card, name + "readout", heading);
        readout->setMinimumHeight(readout->fontMetrics().height());
        cl->addWidget(readout);
        connect(chart, &WeekChart::pickedChanged, this,
                [chart, readout](int) { setTextAndTellReaders(readout, chart->readout()); });
        charts->addWidget(card, 1);
    };
    chartCard("cashchart", "Cash after each week", WeekChart::Kind::cash, cashChart, cashReadout);
    chartCard("placechart", "League place after each week", WeekChart::Kind::place, placeChart,
              placeReadout);
    return charts;
}

QFrame* SeasonHistory::buildResults() {
    // The results, a row a week: what the charts show, readable line by line.
    auto* listCard = panel(this, "historylistpanel");
    auto* ll = panelColumn(listCard, 4);
    ll->addWidget(title(listCard, "Results"));
    results = new QTreeWidget(listCard);
    results->setObjectName("historylist");
    results->setAccessibleName("Results of the season");
    results->setRootIsDecorated(false);
    results->setUniformRowHeights(true);
    results->setAlternatingRowColors(true);
    results->setSelectionMode(QAbstractItemView::SingleSelection);
    results->setHeaderLabels(columns());
    results->header()->setStretchLastSection(false);
    // The columns are sized once per season from its texts (see showSeason): asking the
    // view to fit them to their contents measures every row again on every layout.
    results->header()->setSectionResizeMode(QHeaderView::Interactive);
    results->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    ll->addWidget(results, 1);
    return listCard;
}

void SeasonHistory::linkPicks() {
    // Picking a week in the list points both charts at it, and the reverse.
    connect(results, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        const int i = item ? results->indexOfTopLevelItem(item) : -1;
        cashChart->setPicked(i);
        placeChart->setPicked(i);
    });
    for (WeekChart* chart : {cashChart, placeChart}) {
        connect(chart, &WeekChart::pickedChanged, this, [this](int i) {
            if (i >= 0 && i < results->topLevelItemCount()) {
                results->setCurrentItem(results->topLevelItem(i));
            }
        });
    }
}

void SeasonHistory::listSeasons() {
    // Every season with a settled week, and the one being played even before its first
    // match; a run that ended with relegation has no season after it.
    seasonList = game.history().seasonsPlayed();
    const std::int32_t now = game.state().season;
    if (std::find(seasonList.begin(), seasonList.end(), now) == seasonList.end() &&
        game.history().finished(now) == nullptr) {
        seasonList.push_back(now);
    }
    for (const std::int32_t n : seasonList) {
        seasonChoice->addItem("Season " + num(n));
    }
    // The current season in front, filled once; from then on each choice fills its season.
    // A new season without a match yet leaves the season just played in front.
    if (!seasonList.empty()) {
        int front = static_cast<int>(seasonList.size()) - 1;
        if (front > 0 && game.history().season(seasonList.back()).empty()) {
            --front;
        }
        seasonChoice->setCurrentIndex(front);
        seasonChosen(front);
    }
    connect(seasonChoice, &QComboBox::currentIndexChanged, this, &SeasonHistory::seasonChosen);
}

void SeasonHistory::seasonChosen(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < seasonList.size()) {
        showSeason(seasonList[static_cast<std::size_t>(index)]);
    }
}

QString SeasonHistory::outcome(std::int32_t n) const {
    const auto* done = game.history().finished(n);
    const auto weeks = game.history().season(n);
    if (done == nullptr) {
        const QString played = weeks.empty()
                                   ? QString("no match played yet")
                                   : num(static_cast<qint64>(weeks.size())) +
                                         (weeks.size() == 1 ? " match" : " matches") + " played, " +
                                         ordinal(weeks.back().place) + " in the table";
        return "In play: " + played;
    }
    if (done->relegated) {
        return "Finished " + ordinal(done->finalPlace) + ": relegated";
    }
    QString s = "Finished " + ordinal(done->finalPlace);
    if (done->prize > 0) {
        s +=
            ", prize " + money(done->prize) + " and the " + num(done->finalPlace) + " place trophy";
    }
    return s;
}

void SeasonHistory::showSeason(std::int32_t n) {
    current = n;
    const auto it = std::find(seasonList.begin(), seasonList.end(), n);
    if (it != seasonList.end()) {
        const QSignalBlocker quiet(seasonChoice);
        seasonChoice->setCurrentIndex(static_cast<int>(it - seasonList.begin()));
    }
    const auto weeks = game.history().season(n);
    setTextAndTellReaders(seasonOutcome, outcome(n));

    results->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(weeks.size()));
    std::vector<WeekChart::Point> cash;
    std::vector<WeekChart::Point> places;
    cash.reserve(weeks.size());
    places.reserve(weeks.size());
    // The two columns that turn maroon when the club is in danger.
    const int placeColumn = static_cast<int>(columns().indexOf("Place"));
    const int cashColumn = static_cast<int>(columns().indexOf("Cash"));
    for (const auto& w : weeks) {
        auto* item = new QTreeWidgetItem(row(game, w));
        for (int c = 0; c < columns().size(); ++c) {
            if (c != 1 && c != 2 && c != 4) {
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            }
        }
        if (w.place >= game::rules::relegationPlace) {
            item->setForeground(placeColumn, colour(style::maroon));
        }
        if (w.cash < 0) {
            item->setForeground(cashColumn, colour(style::maroon));
        }
        items << item;
        cash.push_back({w.week, w.cash});
        places.push_back({w.week, w.place});
    }
    results->addTopLevelItems(items);
    // Each column as wide as its widest text, the head included.
    const QFontMetrics fm(results->font());
    const QFontMetrics headFm(results->header()->font());
    const int pad = 2 * results->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 10;
    for (int c = 0; c < columns().size(); ++c) {
        if (c == 1) {
            continue; // the opponent takes what is left
        }
        int widest = headFm.horizontalAdvance(columns()[c]);
        for (const auto* item : items) {
            widest = std::max(widest, fm.horizontalAdvance(item->text(c)));
        }
        results->header()->resizeSection(c, widest + pad);
    }
    cashChart->setPoints(std::move(cash));
    placeChart->setPoints(std::move(places)); // each clears its readout as it drops its pick
}

} // namespace ui
