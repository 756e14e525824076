#include "seasonhistory.h"

#include "rules.h"

#include "dialogplacement.h"
#include "style.h"
#include "translation.h"
#include "weekchart.h"
#include "widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// The columns of the results list, in order.
enum Column {
    weekColumn,
    opponentColumn,
    whereColumn,
    scoreColumn,
    resultColumn,
    pointsColumn,
    paidColumn,
    trainingColumn,
    labColumn,
    peyoteColumn,
    sponsorColumn,
    cashColumn,
    placeColumn,
    columnCount
};

} // namespace

// The results list: Left and Right walk along the week's row cell by cell, so a screen
// reader hears each cell with its column's name; the whole row stays picked. The opponent's
// column takes the room the others leave, but never less than its head needs: in a narrow
// window the list scrolls sideways instead.
class ResultsList : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

    void setOpponentLeast(int least) {
        opponentLeast = least;
        keepOpponentRoom();
    }
    // As wide as every column wants, the opponent's at its longest name, and tall enough
    // for a few weeks.
    void setWantedWidth(int columns) {
        wanted = columns;
        updateGeometry();
    }
    QSize sizeHint() const override {
        const int rows = 8 * std::max(sizeHintForRow(0), fontMetrics().height() + 4);
        const int frame = 2 * frameWidth();
        return {wanted + frame + verticalScrollBar()->sizeHint().width(),
                header()->sizeHint().height() + rows + frame};
    }

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        const QModelIndex at = currentIndex();
        if (at.isValid() && (action == MoveLeft || action == MoveRight)) {
            const int step = action == MoveRight ? 1 : -1;
            return at.siblingAtColumn(std::clamp(at.column() + step, 0, columnCount() - 1));
        }
        return QTreeWidget::moveCursor(action, modifiers);
    }
    void resizeEvent(QResizeEvent* event) override {
        QTreeWidget::resizeEvent(event);
        keepOpponentRoom();
    }

private:
    void keepOpponentRoom() {
        int others = 0;
        for (int c = 0; c < header()->count(); ++c) {
            others += c == opponentColumn ? 0 : header()->sectionSize(c);
        }
        const bool roomy = viewport()->width() - others >= opponentLeast;
        header()->setSectionResizeMode(opponentColumn,
                                       roomy ? QHeaderView::Stretch : QHeaderView::Interactive);
        if (!roomy) {
            header()->resizeSection(opponentColumn, opponentLeast);
        }
    }

    int opponentLeast = 0;
    int wanted = 0;
};

// Holds the results list and gives it whole rows only: where the weeks need a scroll bar,
// the list stops at the last row that fits, and the room left under it stays empty.
class WholeRows : public QWidget {
public:
    WholeRows(QWidget* parent, ResultsList* held) : QWidget(parent), list(held) {
        list->setParent(this);
    }
    QSize sizeHint() const override { return list->sizeHint(); }
    QSize minimumSizeHint() const override { return list->minimumSizeHint(); }
    // Fits the list again, as after a resize: its rows have changed.
    void fit() {
        list->setGeometry(rect());
        const int rowHeight = list->sizeHintForRow(0);
        const int rows = list->topLevelItemCount();
        const int room = list->viewport()->height();
        if (isVisible() && rowHeight > 0 && rows * rowHeight > room) {
            list->setGeometry(0, 0, width(), height() - room % rowHeight);
        }
    }

protected:
    void resizeEvent(QResizeEvent*) override { fit(); }
    void showEvent(QShowEvent*) override { fit(); }

private:
    ResultsList* list;
};

QStringList SeasonHistory::columns() {
    return {tr("Week"),    tr("Opponent"), tr("Where"),    tr("Score"), tr("Result"),
            tr("Points"),  tr("Paid"),     tr("Training"), tr("Lab"),   tr("Peyote"),
            tr("Sponsor"), tr("Cash"),     tr("Place")};
}

QStringList SeasonHistory::row(const game::Game& game, const game::WeekRecord& w) {
    const QString result = w.result == game::Outcome::win   ? tr("Won")
                           : w.result == game::Outcome::tie ? tr("Tied")
                                                            : tr("Lost");
    return {numberText(w.week), nameText(game.displayName(w.opponent)),
            w.home ? tr("Home") : tr("Away"),
            //: A match's score: the own team's tags, then the opponent's
            tr("%1 : %2").arg(numberText(w.ownScore), numberText(w.oppScore)), result,
            numberText(w.points), money(w.resultMoney), money(w.training),
            //: The lab's column of a week when thieves took its Kravon
            w.theft ? tr("stolen") : money(w.lab), money(w.plantation), money(w.sponsor),
            money(w.cash), numberText(w.place)};
}

QStringList SeasonHistory::cellNames(const QStringList& cells) {
    QStringList heads = columns();
    //: The points column's name as a screen reader says it before each week's points, in
    //: full: the head over the column may be cut short to save room
    heads[pointsColumn] = tr("Points", "heard");
    QStringList names;
    for (int c = 0; c < cells.size() && c < heads.size(); ++c) {
        //: The week's cell as a screen reader hears it: "Week 3"
        names << (c == weekColumn ? tr("Week %1").arg(cells[c])
                                  //: A cell as a screen reader hears it: %1 is its column,
                                  //: %2 what it holds ("Opponent: Boston Guns")
                                  : tr("%1: %2").arg(heads[c], cells[c]));
    }
    return names;
}

SeasonHistory::SeasonHistory(const game::Game& g, QWidget* parent) : QDialog(parent), game(g) {
    setObjectName("SeasonHistory");
    applyDialogLook(this, {940, 660}, {});
    // Any size the player gives it, down to one that still shows both charts; the results
    // list takes the larger share of what is added.
    makeResizable(this, {640, 420});
    translateTexts(this, [this] { setWindowTitle(tr("Season history")); });

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(style::pageMargin, style::pageMargin, style::pageMargin, 12);
    lay->setSpacing(style::gap);
    lay->addWidget(buildHead());
    lay->addLayout(buildCharts(), 5);
    lay->addWidget(buildResults(), 7);
    lay->addLayout(okRow(this, u"ok"_s, false));
    linkPicks();
    // The season shown, its rows and the picked week stay when the language changes; only
    // their words do. Nothing is shown yet when this first runs.
    translateTexts(this, [this] { showStateTexts(); });
    listSeasons();
    setTabOrder(seasonChoice, cashChart);
    setTabOrder(cashChart, placeChart);
    setTabOrder(placeChart, results);
    seasonChoice->setFocus();
    // In a larger font the charts and the columns want more room than the default size:
    // the window opens as large as they ask, and is fitted to the screen when shown.
    resize(size().expandedTo(sizeHint()));
}

void SeasonHistory::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    openedAt = size();
}

QFrame* SeasonHistory::buildHead() {
    // Which season, and how it went.
    auto* head = panel(this, u"historyhead"_s);
    auto* hl = new QHBoxLayout(head);
    hl->setContentsMargins(style::panelMarginX, style::panelMarginY, style::panelMarginX,
                           style::panelMarginY);
    hl->setSpacing(10);
    auto* heading = title(head, {});
    hl->addWidget(heading);
    hl->addSpacing(16);
    auto* choose = caption(head, {});
    hl->addWidget(choose);
    seasonChoice = new QComboBox(head);
    seasonChoice->setObjectName("historyseason");
    // Not the choice's buddy: a reader would take the caption for the choice's name and keep
    // quiet about the season chosen. It hears "Season 3 combo box" and what the choice is for.
    hl->addWidget(seasonChoice);
    hl->addSpacing(16);
    seasonOutcome = valueLabel(head, u"historyoutcome"_s, {});
    // A long outcome takes a second line rather than pushing the window wider.
    seasonOutcome->setWordWrap(true);
    hl->addWidget(seasonOutcome, 1);
    translateTexts(head, [this, heading, choose] {
        heading->setText(tr("Season history"));
        choose->setText(tr("Season:"));
        seasonChoice->setAccessibleName(tr("Season shown"));
        seasonChoice->setAccessibleDescription(tr("The season the charts and the list show"));
        seasonOutcome->setAccessibleName(tr("Season"));
    });
    return head;
}

QHBoxLayout* SeasonHistory::buildCharts() {
    // The two charts side by side, each with the value it points at under it.
    auto* charts = new QHBoxLayout;
    charts->setSpacing(style::gap);
    const auto chartCard = [this, charts](const QString& name, const char* heading,
                                          WeekChart::Kind kind, WeekChart*& chart,
                                          QLabel*& readout) {
        auto* card = panel(this, name + u"panel"_s);
        auto* cl = panelColumn(card, 4);
        auto* head = title(card, {});
        cl->addWidget(head);
        chart = new WeekChart(card, name, kind);
        cl->addWidget(chart, 1);
        readout = valueLabel(card, name + u"readout"_s, {});
        readout->setMinimumHeight(readout->fontMetrics().height());
        cl->addWidget(readout);
        translateTexts(card, [head, readout, heading] {
            head->setText(tr(heading));
            readout->setAccessibleName(tr(heading));
        });
        connect(chart, &WeekChart::pickedChanged, this,
                [chart, readout](int) { setTextAndTellReaders(readout, chart->readout()); });
        charts->addWidget(card, 1);
    };
    chartCard(u"cashchart"_s, QT_TR_NOOP("Cash after each week"), WeekChart::Kind::cash, cashChart,
              cashReadout);
    chartCard(u"placechart"_s, QT_TR_NOOP("League place after each week"), WeekChart::Kind::place,
              placeChart, placeReadout);
    return charts;
}

QFrame* SeasonHistory::buildResults() {
    // The results, a row a week: what the charts show, readable line by line.
    auto* listCard = panel(this, u"historylistpanel"_s);
    auto* ll = panelColumn(listCard, 4);
    auto* head = title(listCard, {});
    ll->addWidget(head);
    results = new ResultsList(listCard);
    results->setObjectName("historylist");
    results->setRootIsDecorated(false);
    results->setUniformRowHeights(true);
    results->setAlternatingRowColors(true);
    results->setSelectionMode(QAbstractItemView::SingleSelection);
    results->setColumnCount(columnCount);
    results->header()->setStretchLastSection(false);
    // The columns are sized once per season from its texts (see sizeColumns): asking the
    // view to fit them to their contents measures every row again on every layout.
    results->header()->setSectionResizeMode(QHeaderView::Interactive);
    translateTexts(listCard, [this, head] {
        head->setText(tr("Results"));
        results->setAccessibleName(tr("Results of the season"));
        results->setHeaderLabels(columns());
    });
    rows = new WholeRows(listCard, results);
    ll->addWidget(rows, 1);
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
        seasonChoice->addItem(seasonName(n));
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

QString SeasonHistory::seasonName(std::int32_t n) {
    //: An entry of the season choice; %1 is the season's number
    return tr("Season %1").arg(numberText(n));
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
        if (weeks.empty()) {
            return tr("In play: no match played yet");
        }
        if (game.history().runEnded() && n == game.history().weeks().back().season) {
            //: The season the run ended in, out of cash: %n matches of it were played; %1 is
            //: the place after the last ("7th")
            return tr("Game over: %n match(es) played, %1 in the table", "",
                      static_cast<int>(weeks.size()))
                .arg(ordinal(weeks.back().place));
        }
        //: %n matches of the season are played; %1 is the place after the last ("3rd")
        return tr("In play: %n match(es) played, %1 in the table", "",
                  static_cast<int>(weeks.size()))
            .arg(ordinal(weeks.back().place));
    }
    if (done->relegated) {
        //: %1 is the final place ("9th")
        return tr("Finished %1: relegated").arg(ordinal(done->finalPlace));
    }
    if (done->prize > 0) {
        //: %1 is the final place ("1st"), %2 the prize money, %3 the place's number ("1")
        return tr("Finished %1, prize %2 and the %3 place trophy")
            .arg(ordinal(done->finalPlace), money(done->prize), numberText(done->finalPlace));
    }
    //: %1 is the final place ("5th")
    return tr("Finished %1").arg(ordinal(done->finalPlace));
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
    for (const auto& w : weeks) {
        auto* item = new QTreeWidgetItem;
        for (int c = 0; c < columnCount; ++c) {
            if (c != opponentColumn && c != whereColumn && c != resultColumn) {
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            }
        }
        // The two columns that turn the danger colour when the club is in danger.
        if (w.place >= game::rules::relegationPlace) {
            item->setForeground(placeColumn, colour(style::danger));
        }
        if (w.cash < 0) {
            item->setForeground(cashColumn, colour(style::danger));
        }
        fillRow(item, w);
        items << item;
        cash.push_back({w.week, w.cash});
        places.push_back({w.week, w.place});
    }
    results->addTopLevelItems(items);
    sizeColumns();
    rows->fit();
    cashChart->setPoints(std::move(cash));
    placeChart->setPoints(std::move(places)); // each clears its readout as it drops its pick
}

void SeasonHistory::fillRow(QTreeWidgetItem* item, const game::WeekRecord& week) const {
    const QStringList cells = row(game, week);
    const QStringList spoken = cellNames(cells);
    for (int c = 0; c < cells.size(); ++c) {
        item->setText(c, cells[c]);
        item->setData(c, Qt::AccessibleTextRole, spoken[c]);
    }
}

void SeasonHistory::sizeColumns() {
    // Each column as wide as its widest text, the head included.
    const QFontMetrics fm(results->font());
    const QFontMetrics headFm(results->header()->font());
    const int pad = 2 * results->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 10;
    const QStringList heads = columns();
    for (int c = 0; c < columnCount; ++c) {
        if (c == opponentColumn) {
            continue; // the opponent takes what is left
        }
        int widest = headFm.horizontalAdvance(heads[c]);
        for (int i = 0; i < results->topLevelItemCount(); ++i) {
            widest = std::max(widest, fm.horizontalAdvance(results->topLevelItem(i)->text(c)));
        }
        results->header()->resizeSection(c, widest + pad);
    }
    // Its head whole, with the header's own margins.
    const int headMargin = 2 * results->style()->pixelMetric(QStyle::PM_HeaderMargin);
    const int least = std::max(results->header()->minimumSectionSize(),
                               headFm.horizontalAdvance(heads[opponentColumn]) + headMargin);
    results->setOpponentLeast(least);
    int wanted = least;
    for (int i = 0; i < results->topLevelItemCount(); ++i) {
        wanted = std::max(
            wanted, fm.horizontalAdvance(results->topLevelItem(i)->text(opponentColumn)) + pad);
    }
    for (int c = 0; c < columnCount; ++c) {
        wanted += c == opponentColumn ? 0 : results->header()->sectionSize(c);
    }
    results->setWantedWidth(wanted);
}

void SeasonHistory::showStateTexts() {
    if (seasonChoice->count() == 0) {
        return; // not filled yet
    }
    for (int i = 0; i < seasonChoice->count(); ++i) {
        seasonChoice->setItemText(i, seasonName(seasonList[static_cast<std::size_t>(i)]));
    }
    setTextAndTellReaders(seasonOutcome, outcome(current));
    const auto weeks = game.history().season(current);
    for (int i = 0; i < results->topLevelItemCount() && static_cast<std::size_t>(i) < weeks.size();
         ++i) {
        fillRow(results->topLevelItem(i), weeks[static_cast<std::size_t>(i)]);
    }
    sizeColumns();
    setTextAndTellReaders(cashReadout, cashChart->readout());
    setTextAndTellReaders(placeReadout, placeChart->readout());
}

} // namespace ui
