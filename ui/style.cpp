#include "style.h"

#include "dialogplacement.h"

#include <QDialog>
#include <QEvent>
#include <QFontDatabase>
#include <QString>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace ui {

void applyWindowLook(QWidget* window) {
    applyLook(window);
    window->setAutoFillBackground(true);
    // Every window takes this look; the font database is asked once whether Tahoma is there.
    // Without it the window keeps the desktop's font as it is: one font, loaded once, for the
    // window and for what the toolkit measures in the desktop's font.
    static const bool tahoma = QFontDatabase::families().contains(u"Tahoma"_s);
    if (tahoma) {
        QFont f = window->font();
        f.setFamily(u"Tahoma"_s);
        window->setFont(f);
    }
}

} // namespace ui

namespace ui {

namespace {

// Keeps a dialog at its own size, or larger each time it is shown where its content
// needs more in a larger desktop font; one the player may resize keeps his size, at least
// what its content needs. Then it is fitted to the screen and placed over the main window.
class GrowsWithContent : public QObject {
public:
    GrowsWithContent(QDialog* dialog, QSize leagueSize) : QObject(dialog), least(leagueSize) {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* d = static_cast<QDialog*>(watched);
            if (d->property(resizableProperty).toBool()) {
                d->setMinimumSize(d->minimumSize().expandedTo(d->minimumSizeHint()));
            } else if (const QSize size = least.expandedTo(d->minimumSizeHint());
                       d->size() != size) {
                d->setFixedSize(size);
            }
            if (d->parentWidget()) {
                fitAndCentre(d, d->parentWidget()->window());
            }
        }
        return false;
    }

private:
    QSize least;
};

} // namespace

void applyDialogLook(QDialog* dialog, QSize clientSize, const QString& caption) {
    dialog->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    dialog->setWindowTitle(caption);
    dialog->setModal(true);
    dialog->setFixedSize(clientSize);
    new GrowsWithContent(dialog, clientSize);
    applyWindowLook(dialog);
}

} // namespace ui
