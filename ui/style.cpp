#include "style.h"

#include <QDialog>
#include <QFontDatabase>
#include <QString>
#include <QWidget>

namespace ui {

void applyWindowLook(QWidget* window) {
    applyLook(window);
    window->setAutoFillBackground(true);
    // Every window takes this look; the font database is asked once whether Tahoma is there.
    static const bool tahoma = QFontDatabase::families().contains("Tahoma");
    QFont f = window->font();
    if (tahoma) {
        f.setFamily("Tahoma");
    } else {
        f.setStyleHint(QFont::SansSerif);
    }
    window->setFont(f);
}

} // namespace ui

namespace ui {

void applyDialogLook(QDialog* dialog, QSize clientSize, const QString& caption) {
    dialog->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    dialog->setWindowTitle(caption);
    dialog->setModal(true);
    dialog->setFixedSize(clientSize);
    applyWindowLook(dialog);
}

} // namespace ui
