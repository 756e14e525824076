#include "style.h"

#include <QFontDatabase>
#include <QWidget>

namespace ui {

void applywindowlook(QWidget* window) {
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, style::background);
    window->setPalette(pal);
    window->setAutoFillBackground(true);
    QFont f = window->font();
    if (QFontDatabase::families().contains("Tahoma")) {
        f.setFamily("Tahoma");
    } else {
        f.setStyleHint(QFont::SansSerif);
    }
    window->setFont(f);
}

} // namespace ui
