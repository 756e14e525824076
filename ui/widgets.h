#pragma once
// Small builders shared by every page, so that each control gets its name, its plain-text
// label and the league's look in one line.

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

namespace ui {

// A label that shows its text as typed: names are never read as markup.
QLabel* label(QWidget* parent, const QString& name, const QString& text = {});
// A fixed caption with no name of its own.
QLabel* caption(QWidget* parent, const QString& text);
QPushButton* button(QWidget* parent, const QString& name, const QString& text);
// A framed panel; white panels are the status and commentary boxes.
QFrame* panel(QWidget* parent, const QString& name, bool white = false);
// A radio group: the box named `name` holds one radio button per item, in order.
QGroupBox* radiogroup(QWidget* parent, const QString& name, const QString& title,
                      const QStringList& items);
// Index of the checked item of a radio group, -1 for none.
int checkeditem(const QGroupBox* group);
void checkitem(QGroupBox* group, int item);

// A label for a name that may be long (a team name the player typed): it never widens its
// layout, and ends its text with "..." where the room runs out. text() stays the whole name.
class ElideLabel : public QLabel {
    Q_OBJECT
public:
    ElideLabel(QWidget* parent, const QString& name, int minwidth = 40);

protected:
    void paintEvent(QPaintEvent* event) override;
};
inline ElideLabel* elidelabel(QWidget* parent, const QString& name, int minwidth = 40) {
    return new ElideLabel(parent, name, minwidth);
}

// A message box with one OK button. The texts are the game's own, shown as plain text.
void tell(QWidget* parent, const QString& caption, const QString& text,
          QMessageBox::Icon icon = QMessageBox::Information);
// A Yes/No question; true when the player answered Yes.
bool ask(QWidget* parent, const QString& caption, const QString& text);

// A name label that reacts to a left click like a link: underlined, hand cursor,
// reachable with Tab and activated with Return or Space.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    ClickLabel(QWidget* parent, const QString& name, const QColor& colour);
    void setcolour(const QColor& colour);
    // For names that may be long: never widen the layout, end the text with "...".
    void setelided(int minwidth);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool elided = false;
};

// Numbers are shown as plain decimal integers.
inline QString num(qint64 v) {
    return QString::number(v);
}
inline QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace ui
