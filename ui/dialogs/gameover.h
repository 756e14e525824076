#pragma once
// GameOverDialog, game over: two lines, then the run ends.

#include <QDialog>

class QLabel;

class GameOverDialog : public QDialog {
    Q_OBJECT
public:
    explicit GameOverDialog(QWidget* parent = nullptr);

    // The two lines that say why the run is over.
    void fill(const QString& first, const QString& second);

private:
    QLabel* firstLine = nullptr;
    QLabel* secondLine = nullptr;
};
