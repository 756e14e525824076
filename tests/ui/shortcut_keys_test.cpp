// Every key the game acts on reaches a screen reader as a key press, as any other key does:
// the reader echoes it and stops speaking what has gone stale. The reader's bridge is an
// event filter of the application that takes each key the window system delivers, asks the
// reader, and sends the key on unless the reader kept it; the key then does what it does.

#include "accessibility.h"
#include "objectnames.h"
#include "support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

using namespace uiTest;

namespace {

// Listens to the keys as Qt's AT-SPI bridge does, and hands each on once "the reader" let it
// pass, by the event loop.
class BridgeKeys : public QObject {
public:
    BridgeKeys() { qApp->installEventFilter(this); }
    BridgeKeys(const BridgeKeys&) = delete;
    BridgeKeys& operator=(const BridgeKeys&) = delete;
    ~BridgeKeys() override { qApp->removeEventFilter(this); }
    QList<QKeyCombination> heard;

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (!event->spontaneous() ||
            (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::KeyPress) {
            heard << key->keyCombination();
        }
        QCoreApplication::postEvent(
            target, new QKeyEvent(key->type(), key->key(), key->modifiers(), key->text()));
        return true;
    }
};

class ShortcutKeys : public Recording<WindowTest> {
protected:
    void SetUp() override {
        Recording<WindowTest>::SetUp();
        ASSERT_TRUE(activate());
        click(objects::closeOptionsButton);
    }
    QWidget* focus() { return QApplication::focusWidget(); }
    // The key pressed where the keyboard is, and what the bridge held handed on.
    void press(QKeyCombination key) {
        QTest::keyClick(focus() ? focus() : &mainWindow(), key.key(), key.keyboardModifiers());
        QCoreApplication::processEvents();
    }
    int page() { return mainWindow().pages()->currentIndex() + 1; }
    BridgeKeys bridge;
};

TEST_F(ShortcutKeys, EveryKeyOfTheGameReachesTheReaderAndThenActs) {
    struct Case {
        const char* what;
        QKeyCombination key;
        std::function<void()> before;
        std::function<bool()> done;
    };
    const auto pageKey = [](int n) { return Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + n); };
    const auto atPage = [this, pageKey](int n) {
        return [this, n, pageKey] { press(pageKey(n)); };
    };
    std::vector<Case> cases;
    for (int n = 1; n <= 9; ++n) {
        cases.push_back(
            {"a page key", pageKey(n), atPage(n == 1 ? 2 : 1), [this, n] { return page() == n; }});
    }
    cases.push_back({"S", Qt::Key_S, atPage(9), [this] { return state().matchRunning; }});
    cases.push_back({"E from another page", Qt::Key_E,
                     [this] {
                         answers().dialog(objects::resultDialog);
                         press(Qt::CTRL | Qt::Key_3);
                         ASSERT_TRUE(state().matchRunning);
                     },
                     [this] { return !state().matchRunning && answers().pending() == 0; }});
    // The log of the match the skip played; before any match, where one starts.
    cases.push_back({"C", Qt::Key_C, atPage(1), [this] {
                         auto* log = get<QWidget>(mainWindow(), objects::matchLog);
                         return page() == 9 &&
                                focus() == (log->isVisible()
                                                ? log
                                                : get<QWidget>(mainWindow(), objects::startButton));
                     }});
    cases.push_back(
        {"F10", Qt::Key_F10, atPage(2), [this] { return focus() == mainWindow().menuBar(); }});
    cases.push_back({"Esc on the menu bar", Qt::Key_Escape, {}, [this] {
                         return focus() != mainWindow().menuBar();
                     }});
    cases.push_back({"Alt+O", Qt::ALT | Qt::Key_O, atPage(4),
                     [this] { return page() == 1 && isShown(objects::optionsPanel); }});
    cases.push_back(
        {"Esc", Qt::Key_Escape, {}, [this] { return !isShown(objects::optionsPanel); }});
    cases.push_back({"F1", Qt::Key_F1, [] { answers().dialog(objects::guideDialog); },
                     [] { return answers().pending() == 0; }});
    cases.push_back({"Ctrl+H", Qt::CTRL | Qt::Key_H,
                     [] { answers().dialog(objects::seasonHistory); },
                     [] { return answers().pending() == 0; }});
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1: %2").arg(c.what, QKeySequence(c.key).toString()).toStdString());
        if (c.before) {
            c.before();
        }
        bridge.heard.clear();
        press(c.key);
        EXPECT_TRUE(bridge.heard.contains(c.key)) << "the reader never heard the key";
        EXPECT_EQ(bridge.heard.count(c.key), 1) << "the reader heard it twice";
        EXPECT_TRUE(c.done()) << "the key did not act";
    }
}

// Without a reader the keys act as they always do, and no key acts twice with one.
TEST_F(ShortcutKeys, APageKeyActsOnceWithTheReaderAndWithout) {
    for (const bool reader : {true, false}) {
        SCOPED_TRACE(reader ? "with a reader" : "without");
        if (!reader) {
            events.reset();
            switchOffAccessibility();
        }
        press(Qt::CTRL | Qt::Key_1);
        int shown = 0;
        QObject::connect(mainWindow().pages(), &QTabWidget::currentChanged, mainWindow().pages(),
                         [&shown] { ++shown; });
        press(Qt::CTRL | Qt::Key_5);
        EXPECT_EQ(page(), 5);
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(bridge.heard.count(Qt::CTRL | Qt::Key_5), reader ? 1 : 0);
        mainWindow().pages()->disconnect(mainWindow().pages());
        bridge.heard.clear();
    }
}

} // namespace
