#include "pictures.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <future>
#include <system_error>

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

namespace {

// Drawn into an image, which unlike a pixmap may be painted on any thread.
QImage pictureimage(const QString& name, QSize size, qreal pixelratio) {
    QImage image(size * pixelratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer svg(":/pictures/" + name + ".svg");
    // A label of other proportions shows the picture whole and centred, never stretched.
    svg.setAspectRatioMode(Qt::KeepAspectRatio);
    if (svg.isValid()) {
        QPainter p(&image);
        svg.render(&p);
    }
    image.setDevicePixelRatio(pixelratio);
    return image;
}

} // namespace

QPixmap picture(const QString& name, QSize size, qreal pixelratio) {
    loadpictures();
    return QPixmap::fromImage(pictureimage(name, size, pixelratio));
}

namespace {

// Draws its picture once it is shown, and again when the screen's pixel ratio changes: the
// eleven markers and six orbs behind their tabs cost nothing at start-up, and a window moved
// to a sharper screen stays crisp. The first drawing runs on a worker from the moment the
// label is shown, so the rest of the window is laid out and painted meanwhile.
class PictureLabel : public QLabel {
public:
    PictureLabel(QWidget* parent, const QString& picturename) : QLabel(parent), name(picturename) {}

protected:
    void showEvent(QShowEvent* event) override {
        QLabel::showEvent(event);
        if (drawn.isNull() && !drawing.valid()) {
            loadpictures();
            drawingfor = size();
            drawingratio = devicePixelRatioF();
            try {
                drawing =
                    std::async(std::launch::async, [n = name, s = drawingfor, r = drawingratio] {
                        return pictureimage(n, s, r);
                    });
            } catch (const std::system_error&) {
                // No thread to spare: the first paint draws it, as it always could.
            }
        }
    }

    void paintEvent(QPaintEvent*) override {
        const qreal ratio = devicePixelRatioF();
        if (drawing.valid()) {
            QImage image = drawing.get();
            if (drawingfor == size() && drawingratio == ratio) {
                drawn = QPixmap::fromImage(std::move(image));
                drawnfor = size();
            }
        }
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
    std::future<QImage> drawing; // the first drawing, under way since the label was shown
    QSize drawingfor;
    qreal drawingratio = 1.0;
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
