#include "pictures.h"

#include <QPainter>
#include <QSvgRenderer>

// The pictures live in a static library; naming their resource here makes sure the linker
// keeps them.
static void loadpictures() {
    static const bool loaded = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)loaded;
}

namespace ui {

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

QLabel* picturelabel(QWidget* parent, const QString& objectname, const QString& name, QSize size) {
    auto* l = new QLabel(parent);
    l->setObjectName(objectname);
    l->setTextFormat(Qt::PlainText);
    l->setFixedSize(size);
    l->setPixmap(picture(name, size, l->devicePixelRatioF()));
    return l;
}

} // namespace ui
