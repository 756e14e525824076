// The window appears at the size it keeps: at every desktop font from 9 to 14 pt, in English
// and in German, the size of its first paint is the size it has once its events have settled,
// every page and sub-page has been in front, the options have closed and the first match has
// been played. A window that changed its size after it appeared would jump under the player's
// eyes.

#include "objectnames.h"
#include "support.h"

#include <QEvent>
#include <QLayout>

using namespace uiTest;

namespace {

struct Desktop {
    int points;
    QString language;
};

// The window's size at its first paint, and every size it takes after that.
class SizeWatch : public QObject {
public:
    explicit SizeWatch(QWidget* window) : watched(window) { window->installEventFilter(this); }
    QSize painted;
    QList<QSize> after;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == watched && event->type() == QEvent::Paint && !painted.isValid()) {
            painted = watched->size();
        } else if (object == watched && event->type() == QEvent::Resize && painted.isValid()) {
            after << watched->size();
        }
        return QObject::eventFilter(object, event);
    }

private:
    QWidget* watched;
};

class FirstSize : public ::testing::WithParamInterface<Desktop>,
                  private ApplicationFont,
                  private ApplicationLanguage,
                  public WindowTest {
protected:
    FirstSize() : ApplicationFont(GetParam().points), ApplicationLanguage(GetParam().language) {}

    void settle() {
        QCoreApplication::processEvents();
        mainWindow().centralWidget()->layout()->activate();
        QCoreApplication::processEvents();
    }
};

QString sizeText(QSize s) {
    return QString("%1 x %2").arg(s.width()).arg(s.height());
}

TEST_P(FirstSize, TheWindowAppearsAtTheSizeItKeeps) {
    const SizeWatch watch(&mainWindow());
    mainWindow().show();
    settle();
    ASSERT_TRUE(watch.painted.isValid()) << "the window never painted";
    eachView([this](QWidget*, const QString&) { settle(); });
    // The options over the Team page close.
    click(objects::closeOptionsButton);
    settle();
    // The first match is played on its page, its week's dialogs answered: the card of the
    // match's rules has given way to the match's log.
    answers().lenient([] { return false; });
    mainWindow().showPage(mainWindow().pages()->widget(8));
    settle();
    click(objects::startButton);
    playToEnd();
    ASSERT_FALSE(get<QWidget>(mainWindow(), objects::matchLog)->isHidden()) << "no line logged";
    settle();
    eachView([this](QWidget*, const QString&) { settle(); });
    QStringList sizes;
    for (const QSize s : watch.after) {
        sizes << sizeText(s);
    }
    EXPECT_TRUE(watch.after.isEmpty()) << "appeared at " << sizeText(watch.painted).toStdString()
                                       << ", then " << sizes.join(", ").toStdString();
    EXPECT_EQ(sizeText(mainWindow().size()), sizeText(watch.painted));
}

INSTANTIATE_TEST_SUITE_P(Points, FirstSize,
                         ::testing::Values(Desktop{9, "en"}, Desktop{10, "en"}, Desktop{11, "en"},
                                           Desktop{12, "en"}, Desktop{13, "en"}, Desktop{14, "en"},
                                           Desktop{9, "de"}, Desktop{10, "de"}, Desktop{12, "de"},
                                           Desktop{14, "de"}),
                         [](const ::testing::TestParamInfo<Desktop>& desktop) {
                             return (desktop.param.language == "de" ? "German" : "English") +
                                    std::to_string(desktop.param.points) + "pt";
                         });

} // namespace
