#include "pictures.h"

#include "reader.h"
#include "translation.h"
#include "version.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <future>
#include <system_error>
#include <utility>

// Outside any namespace: the resource's own initialiser is a global function.
static void initResources() {
    Q_INIT_RESOURCE(resources);
}

namespace ui {

// The pictures live in a static library; naming their resource here makes sure the linker
// keeps them.
void loadPictures() {
    static const bool loaded = [] {
        initResources();
        return true;
    }();
    (void)loaded;
}

namespace {

// Drawn into an image, which unlike a pixmap may be painted on any thread.
QImage pictureImage(const QString& name, QSize size, qreal pixelRatio) {
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer svg(":/pictures/" + name + ".svg");
    // A label of other proportions shows the picture whole and centred, never stretched.
    svg.setAspectRatioMode(Qt::KeepAspectRatio);
    if (svg.isValid()) {
        QPainter p(&image);
        svg.render(&p);
    }
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

} // namespace

QPixmap picture(const QString& name, QSize size, qreal pixelRatio) {
    loadPictures();
    return QPixmap::fromImage(pictureImage(name, size, pixelRatio));
}

namespace {

// Draws a picture as an icon at each size the desktop asks for, once: the window's icon needs
// no icon plugin looked for and loaded at start-up.
class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(QString pictureName) : name(std::move(pictureName)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const std::pair key{size.width(), size.height()};
        auto drawn = sizes.find(key);
        if (drawn == sizes.end()) {
            drawn = sizes.insert(key, picture(name, size));
        }
        return *drawn;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QIconEngine* clone() const override { return new PictureIconEngine(*this); }

private:
    QString name;
    QHash<std::pair<int, int>, QPixmap> sizes;
};

} // namespace

QIcon pictureIcon(const QString& name) {
    return QIcon(new PictureIconEngine(name));
}

QString describe(const QString& name) {
    // Said as a commentator would point at the picture: what it shows, not how it is drawn.
    static const QHash<QString, const char*> descriptions{
        //: %1 is the game's name and version, "Vornhelm 4.3".
        {"logo", QT_TRANSLATE_NOOP("ui::Pictures", "%1, the O a paintball splat")},
        {"icon", QT_TRANSLATE_NOOP("ui::Pictures", "A bold V on a paint splat")},
        {"marker1", QT_TRANSLATE_NOOP("ui::Pictures", "A plain little pistol with a round hopper")},
        {"marker2", QT_TRANSLATE_NOOP("ui::Pictures",
                                      "A blue club marker with a box hopper and a small bottle")},
        {"marker3",
         QT_TRANSLATE_NOOP("ui::Pictures",
                           "An olive long-barrelled marker with a scope, a stock and a bipod")},
        {"marker4",
         QT_TRANSLATE_NOOP("ui::Pictures", "A sleek white electronic marker with cyan lights")},
        {"marker5",
         QT_TRANSLATE_NOOP("ui::Pictures", "A fast orange pump marker with cheetah spots")},
        {"marker6",
         QT_TRANSLATE_NOOP("ui::Pictures", "A teal marker with a toothed jaw at the muzzle")},
        {"marker7", QT_TRANSLATE_NOOP("ui::Pictures",
                                      "A faceted purple tournament marker with a chrome barrel")},
        {"marker8",
         QT_TRANSLATE_NOOP("ui::Pictures",
                           "A green snake-scaled pump marker with a viper's head at the muzzle")},
        {"marker9",
         QT_TRANSLATE_NOOP("ui::Pictures", "An angular black marker with yellow lightning bolts")},
        {"marker10",
         QT_TRANSLATE_NOOP("ui::Pictures", "A very long blood-red marker licked by flames")},
        {"marker11",
         QT_TRANSLATE_NOOP("ui::Pictures",
                           "A huge spiked black marker with glowing red circuits and horns")},
        {"orb1", QT_TRANSLATE_NOOP("ui::Pictures", "A red orb with a crosshair inside")},
        {"orb2", QT_TRANSLATE_NOOP("ui::Pictures", "A blue orb holding an owl's eye")},
        {"orb3", QT_TRANSLATE_NOOP("ui::Pictures", "A green orb holding an open book")},
        {"orb4", QT_TRANSLATE_NOOP("ui::Pictures", "A purple-black orb with a swirl")},
        {"orb5", QT_TRANSLATE_NOOP("ui::Pictures", "An amber orb holding a bubbling flask")},
        {"orb6", QT_TRANSLATE_NOOP("ui::Pictures", "A cyan orb holding a droplet with a plus")},
        {"laboratory",
         QT_TRANSLATE_NOOP("ui::Pictures",
                           "The Kravon laboratory: a flask bubbling green over a burner")},
        {"plantation",
         QT_TRANSLATE_NOOP("ui::Pictures",
                           "The peyote plantation: rows of flowering cacti in the desert sun")},
        {"trophy1", QT_TRANSLATE_NOOP("ui::Pictures", "The gold cup for first place")},
        {"trophy2", QT_TRANSLATE_NOOP("ui::Pictures", "The silver cup for second place")},
        {"trophy3", QT_TRANSLATE_NOOP("ui::Pictures", "The bronze cup for third place")},
        {"result1", QT_TRANSLATE_NOOP("ui::Pictures", "A masked player taking aim")},
        {"result2", QT_TRANSLATE_NOOP("ui::Pictures", "The flag hung on its pole")},
        {"result3", QT_TRANSLATE_NOOP("ui::Pictures", "A paint splat on a barricade")},
        {"options",
         QT_TRANSLATE_NOOP("ui::Pictures", "A masked player at port arms among old paint splats")},
        {"training", QT_TRANSLATE_NOOP("ui::Pictures",
                                       "A player shooting at a target board among training cones")},
    };
    const char* said = descriptions.value(name);
    if (said == nullptr) {
        return {};
    }
    const QString text = QCoreApplication::translate("ui::Pictures", said);
    return name == "logo" ? text.arg(versionedName) : text;
}

namespace {

// Draws its picture once it is shown, and again when the screen's pixel ratio changes: the
// eleven markers and six orbs behind their tabs cost nothing at start-up, and a window moved
// to a sharper screen stays crisp. The first drawing runs on a worker from the moment the
// label is shown (or from the moment its window knows it will show it), so the rest of the
// window is built, laid out and painted meanwhile.
class PictureLabel : public QLabel {
public:
    PictureLabel(QWidget* parent, const QString& pictureName) : QLabel(parent), name(pictureName) {}

    // Starts the first drawing on a worker, unless it is drawn or under way.
    void startDrawing() {
        if (drawn.isNull() && !drawing.valid()) {
            loadPictures();
            drawingFor = size();
            drawingRatio = devicePixelRatioF();
            try {
                drawing =
                    std::async(std::launch::async, [n = name, s = drawingFor, r = drawingRatio] {
                        return pictureImage(n, s, r);
                    });
            } catch (const std::system_error&) {
                // No thread to spare: the first paint draws it, as it always could.
            }
        }
    }

    // A drawing still under way ends before the label, and so before the toolkit, goes.
    ~PictureLabel() override {
        if (drawing.valid()) {
            drawing.wait();
        }
    }
    PictureLabel(const PictureLabel&) = delete;
    PictureLabel& operator=(const PictureLabel&) = delete;

protected:
    void showEvent(QShowEvent* event) override {
        QLabel::showEvent(event);
        startDrawing();
    }

    void paintEvent(QPaintEvent*) override {
        const qreal ratio = devicePixelRatioF();
        if (drawing.valid()) {
            QImage image = drawing.get();
            if (drawingFor == size() && drawingRatio == ratio) {
                drawn = QPixmap::fromImage(std::move(image));
                drawnFor = size();
            }
        }
        if (drawn.isNull() || drawn.devicePixelRatio() != ratio || drawnFor != size()) {
            drawn = ui::picture(name, size(), ratio);
            drawnFor = size();
        }
        QPainter(this).drawPixmap(0, 0, drawn);
    }

private:
    QString name;
    QPixmap drawn;
    QSize drawnFor;
    std::future<QImage> drawing; // the first drawing, under way since the label was shown
    QSize drawingFor;
    qreal drawingRatio = 1.0;
};

// A screen reader meets a picture as a graphic named by what it shows, with its size and
// place for those who ask.
class PictureAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit PictureAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ImageInterface ? static_cast<QAccessibleImageInterface*>(this)
                                                : QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return widget()->accessibleName();
        }
        return t == QAccessible::Description ? QString() : QAccessibleWidget::text(t);
    }
    QString imageDescription() const override { return widget()->accessibleName(); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return rect().topLeft(); }
};

QAccessibleInterface* pictureAccessible(const QString& className, QObject* o) {
    if (!askedForOwnClass(className, o)) {
        return nullptr;
    }
    if (auto* p = dynamic_cast<PictureLabel*>(o)) {
        return new PictureAccessible(p);
    }
    return nullptr;
}

} // namespace

void startDrawingShown(QWidget* window) {
    // By dynamic_cast: the label has no meta-object of its own to find it by.
    for (auto* l : window->findChildren<QLabel*>()) {
        auto* p = dynamic_cast<PictureLabel*>(l);
        if (p && p->isVisibleTo(window)) {
            p->startDrawing();
        }
    }
}

QLabel* pictureLabel(QWidget* parent, const QString& objectName, const QString& name, QSize size) {
    // Before the first picture exists, so that no reader ever meets one as a text label.
    static const bool readable = [] {
        QAccessible::installFactory(pictureAccessible);
        return true;
    }();
    (void)readable;
    auto* l = new PictureLabel(parent, name);
    l->setObjectName(objectName);
    l->setTextFormat(Qt::PlainText);
    translateTexts(l, [l, name] {
        const QString said = describe(name);
        l->setAccessibleName(said.isEmpty() ? name : said);
    });
    l->setFixedSize(size);
    return l;
}

} // namespace ui
