#pragma once
// The season history: the results of a season of this run, chosen from a list, with the
// cash and the league place after each week drawn as two charts. The list is the charts'
// readable form: every point of a chart is a row of it.

#include "game.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QTreeWidget;

namespace ui {

class WeekChart;

class SeasonHistory : public QDialog {
    Q_OBJECT
public:
    SeasonHistory(const game::Game& game, QWidget* parent = nullptr);

    // The seasons on offer, oldest first: every season with a settled week, and the one
    // being played.
    const std::vector<std::int32_t>& seasons() const { return seasonlist; }
    // Shows season n (one of seasons()).
    void showseason(std::int32_t n);
    std::int32_t season() const { return current; }

    // The columns of the results list.
    static const QStringList& columns();
    // One row of the list for a week, in the columns' order.
    static QStringList row(const game::Game& game, const game::WeekRecord& week);

private:
    void seasonchosen(int index);
    QString outcome(std::int32_t n) const;

    const game::Game& game;
    std::vector<std::int32_t> seasonlist;
    std::int32_t current = 0;

    QComboBox* seasonchoice = nullptr;
    QLabel* seasonoutcome = nullptr;
    QTreeWidget* results = nullptr;
    WeekChart* cashchart = nullptr;
    WeekChart* placechart = nullptr;
    QLabel* cashreadout = nullptr;
    QLabel* placereadout = nullptr;
};

} // namespace ui
