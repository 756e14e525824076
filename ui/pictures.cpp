#include "pictures.h"

#include "reader.h"
#include "translation.h"
#include "version.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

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

QImage pictureImage(const QString& name, QSize size, qreal pixelRatio) {
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer svg(u":/pictures/"_s + name + u".svg"_s);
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

QIcon pictureIcon(const QString& name) {
    loadPictures();
    return QIcon(u":/pictures/"_s + name + u".svg"_s);
}

namespace {

// Said as a commentator would point at the picture: what it shows, not how it is drawn.
const QHash<QString, const char*>& descriptions() {
    static const QHash<QString, const char*> table{
        //: %1 is the game's name and version, "Vornhelm 4.3".
        {u"logo"_s, QT_TRANSLATE_NOOP("ui::Pictures", "%1, the O a paintball splat")},
        {u"icon"_s, QT_TRANSLATE_NOOP("ui::Pictures", "A bold V on a paint splat")},
        {u"marker1"_s,
         QT_TRANSLATE_NOOP("ui::Pictures", "A plain little pistol with a round hopper")},
        {u"marker2"_s,
         QT_TRANSLATE_NOOP("ui::Pictures",
                           "A blue club marker with a box hopper and a small bottle")},
        {u"marker3"_s,
         QT_TRANSLATE_NOOP("ui::Pictures",
                           "An olive long-barrelled marker with a scope, a stock and a bipod")},
        {u"marker4"_s,
         QT_TRANSLATE_NOOP("ui::Pictures", "A sleek white electronic marker with cyan lights")},
        {u"marker5"_s,
         QT_TRANSLATE_NOOP("ui::Pictures", "A fast orange pump marker with cheetah spots")},
        {u"marker6"_s,
         QT_TRANSLATE_NOOP("ui::Pictures", "A teal marker with a toothed jaw at the muzzle")},
        {u"marker7"_s,
         QT_TRANSLATE_NOOP("ui::Pictures",
                           "A faceted purple tournament marker with a chrome barrel")},
        {u"marker8"_s,
         QT_TRANSLATE_NOOP("ui::Pictures",
                           "A green snake-scaled pump marker with a viper's head at the muzzle")},
        {u"marker9"_s,
         QT_TRANSLATE_NOOP("ui::Pictures", "An angular black marker with yellow lightning bolts")},
        {u"marker10"_s,
         QT_TRANSLATE_NOOP("ui::Pictures", "A very long blood-red marker licked by flames")},
        {u"marker11"_s,
         QT_TRANSLATE_NOOP("ui::Pictures",
                           "A huge spiked black marker with glowing red circuits and horns")},
        {u"orb1"_s, QT_TRANSLATE_NOOP("ui::Pictures", "A red orb with a crosshair inside")},
        {u"orb2"_s, QT_TRANSLATE_NOOP("ui::Pictures", "A blue orb holding an owl's eye")},
        {u"orb3"_s, QT_TRANSLATE_NOOP("ui::Pictures", "A green orb holding an open book")},
        {u"orb4"_s, QT_TRANSLATE_NOOP("ui::Pictures", "A purple-black orb with a swirl")},
        {u"orb5"_s, QT_TRANSLATE_NOOP("ui::Pictures", "An amber orb holding a bubbling flask")},
        {u"orb6"_s, QT_TRANSLATE_NOOP("ui::Pictures", "A cyan orb holding a droplet with a plus")},
        {u"laboratory"_s,
         QT_TRANSLATE_NOOP("ui::Pictures",
                           "The Kravon laboratory: a flask bubbling green over a burner")},
        {u"plantation"_s,
         QT_TRANSLATE_NOOP("ui::Pictures",
                           "The peyote plantation: rows of flowering cacti in the desert sun")},
        {u"trophy1"_s, QT_TRANSLATE_NOOP("ui::Pictures", "The gold cup for first place")},
        {u"trophy2"_s, QT_TRANSLATE_NOOP("ui::Pictures", "The silver cup for second place")},
        {u"trophy3"_s, QT_TRANSLATE_NOOP("ui::Pictures", "The bronze cup for third place")},
        {u"result1"_s, QT_TRANSLATE_NOOP("ui::Pictures", "A masked player taking aim")},
        {u"result2"_s, QT_TRANSLATE_NOOP("ui::Pictures", "The flag hung on its pole")},
        {u"result3"_s, QT_TRANSLATE_NOOP("ui::Pictures", "A paint splat on a barricade")},
        {u"options"_s,
         QT_TRANSLATE_NOOP("ui::Pictures", "A masked player at port arms among old paint splats")},
        {u"training"_s,
         QT_TRANSLATE_NOOP("ui::Pictures",
                           "A player shooting at a target board among training cones")},
    };
    return table;
}

} // namespace

QString describe(const QString& name) {
    const char* said = descriptions().value(name);
    if (said == nullptr) {
        return {};
    }
    const QString text = QCoreApplication::translate("ui::Pictures", said);
    return name == u"logo"_s ? text.arg(versionedName) : text;
}

namespace {

// Draws its picture when it is first painted, and again when its size or the screen's pixel
// ratio changes: the eleven markers and six orbs behind their tabs cost nothing at start-up,
// and a window moved to a sharper screen stays crisp.
class PictureLabel : public QLabel {
public:
    PictureLabel(QWidget* parent, const QString& pictureName) : QLabel(parent), name(pictureName) {}

protected:
    void paintEvent(QPaintEvent*) override {
        const qreal ratio = devicePixelRatioF();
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
