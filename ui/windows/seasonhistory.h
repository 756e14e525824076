#pragma once
// The season history: the results of a season of this run, chosen from a list, with the
// cash and the league place after each week drawn as two charts. The list is the charts'
// readable form: every point of a chart is a row of it.

#include "game.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace ui {

class ResultsList;
class WeekChart;
class WholeRows;

class SeasonHistory : public QDialog {
    Q_OBJECT
public:
    SeasonHistory(const game::Game& game, QWidget* parent = nullptr);

    // The seasons on offer, oldest first: every season with a settled week, and the one
    // being played.
    const std::vector<std::int32_t>& seasons() const { return seasonList; }
    // Shows season n (one of seasons()).
    void showSeason(std::int32_t n);
    std::int32_t season() const { return current; }

    // The player has given it another size than it opened at.
    bool resizedByPlayer() const { return openedAt.isValid() && size() != openedAt; }

    // The heads of the results list's columns, in the language in use.
    static QStringList columns();
    // One row of the list for a week, in the columns' order.
    static QStringList row(const game::Game& game, const game::WeekRecord& week);
    // What a screen reader hears for each cell of a row: the cell with its column's name
    // ("Week 3", "Opponent: Boston Guns").
    static QStringList cellNames(const QStringList& cells);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFrame* buildHead();
    QHBoxLayout* buildCharts();
    QFrame* buildResults();
    void linkPicks();
    void listSeasons();
    void seasonChosen(int index);
    QString outcome(std::int32_t n) const;
    static QString seasonName(std::int32_t n);
    void fillRow(QTreeWidgetItem* item, const game::WeekRecord& week) const;
    void sizeColumns();
    // The texts drawn from the state again, in the language in use.
    void showStateTexts();

    const game::Game& game;
    std::vector<std::int32_t> seasonList;
    std::int32_t current = 0;
    QSize openedAt; // fitted to the screen, as it was shown

    QComboBox* seasonChoice = nullptr;
    QLabel* seasonOutcome = nullptr;
    ResultsList* results = nullptr;
    WholeRows* rows = nullptr;
    WeekChart* cashChart = nullptr;
    WeekChart* placeChart = nullptr;
    QLabel* cashReadout = nullptr;
    QLabel* placeReadout = nullptr;
};

} // namespace ui
