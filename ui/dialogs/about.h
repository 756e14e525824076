#pragma once
// About the game, with the support address as a mail link.

#include <QDialog>

class TAbout : public QDialog {
    Q_OBJECT
public:
    explicit TAbout(QWidget* parent = nullptr);

    static constexpr const char* supportaddress = "support@vornhelm.example";

    // The mail link: the player's mail program opens a message to the support address.
    void Label3Click();
};
