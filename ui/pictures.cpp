#include "pictures.h"

#include <QPainter>
#include <QSvgRenderer>

// Outside any namespace: the resource's own initialiser is a global function.
static void initresources() {
    Q_INIT_RESOURCE(resources);
}

namespace ui {

// The pictures live in a static library; naming their resource here makes sure the linker
// keeps them.
void loadpictures() {
    static const bool loaded = [] {
        initresources();
        return true;
    }();
    (void)loaded;
}

QPixmap picture(const QString& name, QSize size, qreal pixelratio) {
    loadpictures();
    QPixmap pm(size * pixelratio);
    pm.fill(Qt::transparent);
    QSvgRenderer svg(":/pictures/" + name + ".svg");
    // A label of other proportions shows the picture whole and centred, never stretched.
    svg.setAspectRatioMode(Qt::KeepAspectRatio);
    if (svg.isValid()) {
        QPainter p(&pm);
        svg.render(&p);
    }
    pm.setDevicePixelRatio(pixelratio);
    return pm;
}

namespace {

// Draws its picture the first time it is painted, and again when the screen's pixel ratio
// changes: the eleven markers and six orbs behind their tabs cost nothing at start-up, and
// a window moved to a sharper screen stays crisp.
class PictureLabel : public QLabel {
public:
    PictureLabel(QWidget* parent, const QString& picture) : QLabel(parent), name(picture) {}

protected:
    void paintEvent(QPaintEvent*) override {
        const qreal ratio = devicePixelRatioF();
        if (drawn.isNull() || drawn.devicePixelRatio() != ratio || drawnfor != size()) {
            drawn = ui::picture(name, size(), ratio);
            drawnfor = size();
        }
        QPainter(this).drawPixmap(0, 0, drawn);
    }

private:
    QString name;
    QPixmap drawn;
    QSize drawnfor;
};

} // namespace

QLabel* picturelabel(QWidget* parent, const QString& objectname, const QString& name, QSize size) {
    auto* l = new PictureLabel(parent, name);
    l->setObjectName(objectname);
    l->setTextFormat(Qt::PlainText);
    l->setAccessibleName(name);
    l->setFixedSize(size);
    return l;
}

} // namespace ui
