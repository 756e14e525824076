#pragma once
// "How to play": the game's rules told in short sections. Every number in it is read
// from the rules when the guide is opened, so it tells what the game does.

#include "game.h"

#include <QDialog>
#include <QString>

namespace ui {

// The guide as rich text. Every word is ours but the team name, which is escaped.
QString guideHtml(const game::Game& game);

class GuideDialog : public QDialog {
    Q_OBJECT
public:
    GuideDialog(const game::Game& game, QWidget* parent = nullptr);
};

} // namespace ui
