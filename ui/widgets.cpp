#include "widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

namespace ui {

namespace {

// The label's text, shortened to its width, drawn as plain text in the label's colours.
void drawelided(QLabel& l, QPainter& p) {
    const QRect r = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    const QString shown = l.fontMetrics().elidedText(l.text(), Qt::ElideRight, r.width());
    const auto align = QStyle::visualAlignment(l.layoutDirection(), l.alignment());
    l.style()->drawItemText(&p, r, static_cast<int>(align), l.palette(), l.isEnabled(), shown,
                            l.foregroundRole());
}

} // namespace

QLabel* label(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel* caption(QWidget* parent, const QString& text) {
    return label(parent, QString(), text);
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAccessibleName(text);
    return b;
}

QFrame* panel(QWidget* parent, const QString& name, bool white) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    if (white) {
        f->setAutoFillBackground(true);
        QPalette pal = f->palette();
        pal.setColor(QPalette::Window, Qt::white);
        f->setPalette(pal);
    }
    return f;
}

QGroupBox* radiogroup(QWidget* parent, const QString& name, const QString& title,
                      const QStringList& items) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(name);
    auto* lay = new QVBoxLayout(g);
    lay->setContentsMargins(6, 4, 6, 4);
    lay->setSpacing(2);
    for (const auto& item : items) {
        auto* r = new QRadioButton(item, g);
        r->setAccessibleName(title.isEmpty() ? item : title + ": " + item);
        lay->addWidget(r);
    }
    return g;
}

int checkeditem(const QGroupBox* group) {
    const auto radios = group->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < radios.size(); ++i) {
        if (radios[i]->isChecked()) {
            return i;
        }
    }
    return -1;
}

void checkitem(QGroupBox* group, int item) {
    const auto radios = group->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (item >= 0 && item < radios.size()) {
        radios[item]->setChecked(true);
    }
}

ElideLabel::ElideLabel(QWidget* parent, const QString& name, int minwidth) : QLabel(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setMinimumWidth(minwidth);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElideLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFrame(&p);
    drawelided(*this, p);
}

void tell(QWidget* parent, const QString& caption, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool ask(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

ClickLabel::ClickLabel(QWidget* parent, const QString& name, const QColor& colour)
    : QLabel(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setcolour(colour);
}

void ClickLabel::setcolour(const QColor& colour) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
}

void ClickLabel::setelided(int minwidth) {
    elided = true;
    setMinimumWidth(minwidth);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    update();
}

void ClickLabel::paintEvent(QPaintEvent* event) {
    if (!elided) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    drawelided(*this, p);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Space) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace ui
