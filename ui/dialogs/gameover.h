#pragma once
// Game over: two lines, then the run ends.

#include <QDialog>

class QLabel;

class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
};
