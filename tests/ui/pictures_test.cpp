// The game's own pictures: every one the window asks for is compiled in, is an SVG the
// renderer reads without complaint, and draws something at normal and double pixel ratio.

#include "objectnames.h"
#include "pictures.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Picture {
    std::string name;
    QSize size; // the size the window shows it at
};

// Names the case in test output.
void PrintTo(const Picture& p, std::ostream* os) {
    *os << p.name;
}

std::vector<Picture> pictures() {
    std::vector<Picture> all{{objects::logo, {160, 44}}};
    const auto family = [&all](const std::string& stem, int count, QSize size) {
        for (int k = 1; k <= count; ++k) {
            all.push_back({stem + std::to_string(k), size});
        }
    };
    family("marker", 11, {220, 120});
    family("orb", 6, {120, 120});
    all.push_back({"laboratory", {260, 170}});
    all.push_back({"plantation", {260, 170}});
    family("trophy", 3, {100, 120});
    family(objects::seasonEndPlacing, 3, {120, 100});
    all.push_back({"options", {200, 260}});
    all.push_back({"training", {220, 160}});
    all.push_back({"icon", {256, 256}});
    return all;
}

// Share of pixels that are not fully transparent.
double coverage(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    long long painted = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) > 0) {
                ++painted;
            }
        }
    }
    return static_cast<double>(painted) / (static_cast<double>(argb.width()) * argb.height());
}

// Complaints of the SVG reader (an unresolved gradient, a broken path) while a picture loads.
QStringList svgWarnings;
void collect(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (context.category != nullptr && QByteArray(context.category).startsWith("qt.svg")) {
        svgWarnings << message;
    }
}

class PictureTest : public ::testing::TestWithParam<Picture> {
protected:
    // ui::picture() registers the compiled-in pictures on first use.
    static void SetUpTestSuite() { (void)ui::picture(objects::logo, {1, 1}); }
    QString name() const { return QString::fromStdString(GetParam().name); }
    QString path() const { return ":/pictures/" + name() + ".svg"; }
};

TEST_P(PictureTest, IsCompiledInAndReadsCleanly) {
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "missing " << path().toStdString();
    const QByteArray text = file.readAll();
    // The renderer knows SVG Tiny only; anything beyond it would silently vanish.
    for (const char* unsupported :
         {"<filter", "<mask", "<clipPath", "<style", "<image", "<script", "<foreignObject"}) {
        EXPECT_FALSE(text.contains(unsupported)) << unsupported;
    }

    svgWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    QSvgRenderer svg(text);
    QImage scratch(GetParam().size, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter p(&scratch);
        svg.render(&p);
    }
    qInstallMessageHandler(previous);
    ASSERT_TRUE(svg.isValid());
    EXPECT_TRUE(svgWarnings.isEmpty()) << svgWarnings.join("\n").toStdString();

    // The picture is stretched to its label, so its own shape must be the label's.
    const QRectF box = svg.viewBoxF();
    ASSERT_GT(box.height(), 0);
    const double want = static_cast<double>(GetParam().size.width()) / GetParam().size.height();
    EXPECT_NEAR(box.width() / box.height(), want, want * 0.01);
}

TEST_P(PictureTest, DrawsAtNormalAndDoublePixelRatio) {
    const QSize size = GetParam().size;
    const QPixmap normal = ui::picture(name(), size, 1.0);
    const QPixmap sharp = ui::picture(name(), size, 2.0);

    EXPECT_EQ(normal.size(), size);
    EXPECT_EQ(sharp.size(), size * 2);
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(sharp.deviceIndependentSize().toSize(), size);

    // Each picture fills a fair part of its space at both ratios, and the same part: a
    // drawing that ran off its box or lost a layer at one scale would show here.
    const double one = coverage(normal.toImage());
    const double two = coverage(sharp.toImage());
    EXPECT_GT(one, 0.1);
    EXPECT_NEAR(one, two, 0.05);
}

INSTANTIATE_TEST_SUITE_P(All, PictureTest, ::testing::ValuesIn(pictures()),
                         [](const ::testing::TestParamInfo<Picture>& row) {
                             return row.param.name;
                         });

// A label of other proportions gets the whole picture, centred and unstretched: a round orb
// in a wide label leaves both sides empty and stays round.
TEST(Pictures, KeepsItsProportionsInALabelOfOtherShape) {
    const QImage wide = ui::picture("orb1", {240, 120}, 1.0).toImage();
    const auto columnPainted = [&wide](int x) {
        for (int y = 0; y < wide.height(); ++y) {
            if (qAlpha(wide.pixel(x, y)) > 0) {
                return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(columnPainted(50));
    EXPECT_TRUE(columnPainted(120));
    EXPECT_FALSE(columnPainted(190));
}

// An unknown name draws nothing instead of failing, so a typo shows as a blank label.
TEST(Pictures, UnknownNameGivesAnEmptyPictureOfTheAskedSize) {
    const QPixmap pm = ui::picture("no-such-picture", {40, 30}, 2.0);
    EXPECT_EQ(pm.size(), QSize(80, 60));
    EXPECT_EQ(coverage(pm.toImage()), 0.0);
}

// A picture label's first paint shows exactly the picture, and so does a later paint at
// another size.
TEST(Pictures, ALabelShowsItsWholePictureFromItsFirstPaint) {
    // What the label paints, on a transparent ground like the picture's own.
    const auto painted = [](QLabel* label) {
        QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        label->render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    };
    QWidget window;
    window.resize(300, 300);
    QLabel* label = ui::pictureLabel(&window, "logopicture", objects::logo, {160, 44});
    window.show();
    EXPECT_EQ(painted(label), ui::picture(objects::logo, {160, 44}).toImage());

    label->setFixedSize(80, 22);
    EXPECT_EQ(painted(label), ui::picture(objects::logo, {80, 22}).toImage());
}

} // namespace
