#pragma once
// The pieces the Finances page's sub-pages are built of: a money maker's picture beside its
// card, the card's big figures and captions, and the columns both chemist panels show.

#include <QString>

#include <array>

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace ui {

// A money maker's page: its picture on the left and, beside it, a card under a title whose
// grid of `columns` the page fills. The page's column takes what comes below.
struct PictureCard {
    QVBoxLayout* column;
    QFrame* card;
    QGridLayout* grid;
    QLabel* head;
};

PictureCard pictureCard(QWidget* page, const QString& pictureName, const QString& picture,
                        const QString& cardName, int columns);

// A button's caption in the player's language, with room around it and heard as it reads.
void setCaption(QPushButton* b, const QString& text);

// A level or an income a week, the card's figures that count: large and bold.
QLabel* bigFigure(QFrame* card, const QString& name);

// Whose values a chemist panel shows: its name column's head, and how a reader hears each
// value.
struct Whose {
    QString head;
    QString name;
    QString degree;
    QString experience;
    QString knowledge;
};

// A chemist panel's texts for the chemist you have, and for the scout's find.
Whose yourChemist();
Whose candidateChemist();

// The columns both chemist panels show, heads in row `row` over the values below them: the
// chemist's name, degree, experience and knowledge, named `names`.
std::array<QLabel*, 4> chemistColumns(QFrame* card, QGridLayout* grid, int row, Whose (*whose)(),
                                      const std::array<QString, 4>& names);

} // namespace ui
