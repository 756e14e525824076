#pragma once
// TForm5, game over: two lines, then the run ends.

#include <QDialog>

class QLabel;

class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    // The two lines that say why the run is over.
    void fill(const QString& first, const QString& second);

private:
    QLabel* firstline = nullptr;
    QLabel* secondline = nullptr;
};
