#pragma once
// Small builders shared by every page, so that each control gets its name, its plain-text
// label and the game's look in one line, and every page is furnished alike.

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <functional>

#include "look.h"

class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace ui {

// A label that shows its text as typed: names are never read as markup.
QLabel* label(QWidget* parent, const QString& name, const QString& text = {});
// A label that shows a value the game changes (cash, a price, a player's shooting). A screen
// reader hears it as "<spoken>: <text>", so the player knows what the number is.
QLabel* valueLabel(QWidget* parent, const QString& name, const QString& spoken);
// The same, for a number: right-aligned, so a column of numbers lines up on its last digit.
QLabel* numberLabel(QWidget* parent, const QString& name, const QString& spoken);
// A fixed caption with no name of its own.
QLabel* caption(QWidget* parent, const QString& text);
// A column head or a caption that stands out: bold.
QLabel* heading(QWidget* parent, const QString& text);
// The title a panel carries in its top left corner: bold, a size larger, in the titles' brown.
QLabel* title(QWidget* parent, const QString& text);
// A head over a column of numbers: bold and right-aligned like the numbers under it.
QLabel* rightHead(QWidget* parent, const QString& text);
// A side note in quiet grey.
QLabel* note(QWidget* parent, const QString& text);
// A label for the eye only, that joins the values beside it ("$", "vs", a row number, a
// caption whose value names itself): their spoken names already say it, so screen readers
// pass it by. `quiet` draws it in the side notes' grey.
QLabel* unspokenLabel(QWidget* parent, const QString& text, bool quiet = false);
// A push button that Return activates as well as Space and a click.
QPushButton* button(QWidget* parent, const QString& name, const QString& text);
// One of the five marker-swap buttons ("1-2" .. "5-1") of the Team and Paintball Gear pages:
// position a and its neighbour a % 5 + 1 hand each other their markers.
QPushButton* markerSwapButton(QWidget* parent, const QString& name, int a);
// A framed panel, drawn as a card lighter than the page; white panels are the status and
// commentary boxes.
QFrame* panel(QWidget* parent, const QString& name, bool white = false);
// A page's (or sub-page's) own column, with the game's margins and spacing.
QVBoxLayout* pageColumn(QWidget* page);
// The panel's own layouts, with the game's margins and spacing.
QVBoxLayout* panelColumn(QFrame* panel, int spacing = 8);
QGridLayout* panelGrid(QFrame* panel, int hSpacing = 16, int vSpacing = 8);
// A radio group: the box named `name` holds one radio button per item, in order. Tab enters
// it on its checked item, and the arrow keys move along it.
QGroupBox* radioGroup(QWidget* parent, const QString& name, const QString& title,
                      const QStringList& items);
// The items of a radio group (or of any widget holding radio buttons side by side), in order.
QList<QRadioButton*> radioItems(const QWidget* group);
void checkItem(QGroupBox* group, int item);
// For a group whose choice has weighty effects: the arrow keys only move the focus along it,
// and Space or a click chooses.
void chooseWithSpace(QGroupBox* group);

// A control that comes and goes keeps its place, so its neighbours never jump.
void retainSizeWhenHidden(QWidget* w);
// A button with a long caption gets some room around it.
void widenForCaption(QPushButton* b);
// "$" and the amount, side by side in one cell, at its left or right edge. A screen reader
// hears the "$" with the amount ("Price: $500").
QHBoxLayout* moneyRow(QWidget* parent, QLabel* amount, Qt::Alignment side = Qt::AlignLeft);
// The widget's font, `scale` times the size, bold and italic as asked.
void scaleFont(QWidget* w, qreal scale, bool bold = false, bool italic = false);

// The kind of label unspokenLabel() makes: screen readers pass it by.
class UnspokenLabel : public QLabel {
public:
    using QLabel::QLabel;
};

// The kind of label valueLabel() makes: screen readers hear it with what it is.
class ValueLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};

// A label for a name that may be long (a team name the player typed): it never widens its
// layout, and ends its text with "..." where the room runs out. text() stays the whole name.
class ElideLabel : public QLabel {
    Q_OBJECT
public:
    ElideLabel(QWidget* parent, const QString& name, int minWidth = 40);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
inline ElideLabel* elideLabel(QWidget* parent, const QString& name, int minWidth = 40) {
    return new ElideLabel(parent, name, minWidth);
}

// Room in the label's own font for the widest of the game's player names, or of its team
// names: none of the names a game starts with is ever shortened, at any desktop font.
void roomForPlayerNames(QLabel* l);
void roomForTeamNames(QLabel* l);

// A message box with one OK button. The texts are the game's own, shown as plain text.
void tell(QWidget* parent, const QString& caption, const QString& text,
          QMessageBox::Icon icon = QMessageBox::Information);
// A Yes/No question whose Yes throws something away: No is the default and Esc answers No,
// so only an explicit Yes counts. True when the player answered Yes. `spoken`, when given,
// is the name a screen reader hears for the question, where the caption says too little;
// `detail`, when given, stands under the question and says what a Yes costs.
bool ask(QWidget* parent, const QString& caption, const QString& text, const QString& spoken = {},
         const QString& detail = {});

// A name label that reacts to a left click like a link: underlined, hand cursor,
// reachable with Tab (a dotted frame shows it has the focus) and activated with Return or
// Space. Screen readers meet it as a link they can press.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    ClickLabel(QWidget* parent, const QString& name, Role colour);
    void setForeground(Role colour);
    // For names that may be long: never widen the layout, end the text with "...".
    void setElided(int minWidth);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool elided = false;
};

// A card of the options: a title over whatever the caller adds to its column. The caller
// sets the title's text.
struct OptionsCard {
    QFrame* card = nullptr;
    QVBoxLayout* column = nullptr;
    QLabel* head = nullptr;
};
OptionsCard optionsCard(QWidget* parent, const QString& cardName);

// A card of the options: a title over one row of `count` radio buttons in the group
// `groupName`, the `chosen` one checked; `choose(i)` runs when the player picks the i-th,
// however it was checked. The caller sets the texts.
struct ChoiceCard {
    QFrame* card = nullptr;
    QLabel* head = nullptr;
    QGroupBox* group = nullptr;
};
ChoiceCard choiceCard(QWidget* parent, const QString& cardName, const QString& groupName, int count,
                      int chosen, const std::function<void(int)>& choose);

// The player's choice of colours in the options: a card holding the radio group
// "lookgroup" (as the desktop, light, dark, high contrast), which switches every window at
// once.
QFrame* lookChooser(QWidget* parent);

// Numbers are shown as plain decimal integers.
inline QString numberText(qint64 v) {
    return QString::number(v);
}
// An amount of money as the game writes it: "$500", "-$20".
inline QString money(qint64 v) {
    const QString digits = numberText(v);
    return v < 0 ? QStringLiteral("-$") + digits.mid(1) : QStringLiteral("$") + digits;
}
// A place in the table: "1st", "2nd", "3rd", "4th" .. "11th", "12th", "13th", "21st".
QString ordinal(int n);
inline QString toQString(const std::string& s) {
    return QString::fromStdString(s);
}

// The row with a dialog's one button ("OK" or "ok", also its name), which closes it with
// the result OK; centred under the dialog, or to its right.
QHBoxLayout* okRow(QDialog* dialog, const QString& caption, bool centred);

} // namespace ui
