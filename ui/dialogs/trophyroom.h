#pragma once
// The trophy room: how many seasons ended in the first three places.

#include "state.h"

#include <QDialog>
#include <array>

class QLabel;

class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    // The three counters, as a season end or a new game leaves them.
    void fill(const game::Table<std::int32_t, 3>& trophies);

    QLabel* ft = nullptr;
    QLabel* st = nullptr;
    QLabel* tt = nullptr;
};
