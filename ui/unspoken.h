#pragma once
// Labels for the eye only: a row's number, "$" before an amount, "vs" between two players, a
// dash before a name. A screen reader passes over them, because the value beside each one
// already says in words what the mark shows ("Price of a deal, position 2: 120"); heard on
// their own, between the values, they would only be noise ("2", "dollar", "vs").

#include <QLabel>

namespace ui {

class UnspokenLabel : public QLabel {
    Q_OBJECT
public:
    UnspokenLabel(QWidget* parent, const QString& text);
};

// A mark in plain text the screen readers skip; `quiet` draws it in the side notes' grey.
QLabel* unspoken(QWidget* parent, const QString& text, bool quiet = false);

} // namespace ui
