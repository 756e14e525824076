#pragma once
// GameOverDialog, game over: two lines, then the run ends.

#include "phrase.h"

#include <QDialog>
#include <functional>

class QHBoxLayout;
class QLabel;
class QPushButton;

// The box that ends a run offers its season history, before the window closes: a button
// beside OK that runs `showHistory` when pressed, then gives the keyboard back to OK.
QPushButton* runHistoryButton(QDialog* box, QHBoxLayout* okRow,
                              const std::function<void()>& showHistory);

class GameOverDialog : public QDialog {
    Q_OBJECT
public:
    explicit GameOverDialog(QWidget* parent = nullptr);

    // The two lines that say why the run is over, in the player's language.
    void fill(const game::Phrase& first, const game::Phrase& second);

signals:
    // The player asks for the run's season history before the window closes.
    void historyWanted();

private:
    void showLines();

    game::Phrase firstPhrase;
    game::Phrase secondPhrase;
    QLabel* firstLine = nullptr;
    QLabel* secondLine = nullptr;
};
