#pragma once
// About the game, with the support address as a mail link.

#include <QDialog>

class QPushButton;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // The mail link: the player's mail program opens a message to the support address
    // (ui::supportAddress).
    void openSupportMail();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* okButton = nullptr;
};
