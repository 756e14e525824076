#pragma once
// What the window tests share: fixed clocks, finding controls by name, and answering the
// modal boxes and dialogs the game opens, so that no test ever hangs on one.

#include "application.h"
#include "careerfile.h"
#include "game.h"
#include "gameaccess.h"
#include "mainwindow.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

// Failures show texts as text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace uiTest {

constexpr std::int64_t someday = 1'700'000'000;
// Always the same second.
game::Clock fixedClock(std::int64_t seconds = someday);
// One second later at every call, so reseeds in a match draw different numbers.
game::Clock steppingClock(std::int64_t start = someday);

// The frame a desktop draws around each window, title bar and borders: offscreen windows
// have none, so the game is told to place its windows as if they had this one (main.cpp).
inline constexpr QMargins desktopFrame{3, 27, 3, 5};
// The frame of the top-level window `w` as that desktop draws it.
inline QRect frameOf(const QWidget& w) {
    return w.geometry().marginsAdded(desktopFrame);
}

// The application's font at `points` (the desktop's at 0) for as long as it lives, set before
// the windows are built as a platform theme sets it; the font before, after.
class ApplicationFont {
public:
    explicit ApplicationFont(int points);
    ApplicationFont(const ApplicationFont&) = delete;
    ApplicationFont& operator=(const ApplicationFont&) = delete;
    ~ApplicationFont();

private:
    QFont before;
};

// The game in `language` for as long as it lives, English after.
class ApplicationLanguage {
public:
    explicit ApplicationLanguage(const QString& language);
    ApplicationLanguage(const ApplicationLanguage&) = delete;
    ApplicationLanguage& operator=(const ApplicationLanguage&) = delete;
    ~ApplicationLanguage();
};

// The control named `name` below `root`; fails the test when there is none.
template <typename T> T* get(const QObject& root, const QString& name) {
    auto* w = root.findChild<T*>(name);
    EXPECT_NE(w, nullptr) << "no " << name.toStdString();
    return w;
}
QString text(const QObject& root, const QString& labelName);
// Shown as far as its own page goes: a control on a page behind another tab counts as
// shown when that page, brought to the front, would show it.
bool shown(const QWidget* w);

// Answers modal windows as they open. Each expectation names the box or dialog it waits
// for; a modal window nobody expected is closed and fails the test.
class Answers : public QObject {
public:
    // A message box whose text is `text` (and, when given, whose caption is `title`);
    // `button` is pressed.
    void box(const QString& text, QMessageBox::StandardButton button = QMessageBox::Ok,
             const QString& title = {});
    // A message box whose text is `text`, answered with a key as the player would: Return
    // presses its default button, Esc its escape button.
    void keyBox(const QString& text, Qt::Key key);
    // A message box whose text begins with `start` (the rest is the system's own words, say);
    // `seen` has the whole text.
    void boxStarting(const QString& start, QMessageBox::StandardButton button = QMessageBox::Ok);
    // A dialog of class `className` (ResultDialog, SeasonEndDialog, TrophyRoom, GameOverDialog,
    // AboutDialog); `look` may read its labels before it is closed with OK.
    void dialog(const QString& className, std::function<void(QDialog&)> look = {});

    // When `yes` is set, a modal window nobody expected is answered instead of failing
    // the test: a Yes/No question with what `yes()` says, any other box with OK, a dialog
    // with OK. Expectations still come first. An empty function ends it.
    void lenient(std::function<bool()> answer) { yes = std::move(answer); }

    // Expectations not yet met; a test ends with none.
    int pending() const { return static_cast<int>(queue.size()); }
    void clear() { queue.clear(); }
    // What was answered, in order: box texts and dialog class names.
    QStringList seen;

    static Answers& instance();

private:
    Answers();
    void poll();
    struct Expectation {
        bool isBox;
        QString match;
        QMessageBox::StandardButton button;
        std::function<void(QDialog&)> look;
        QString title;
        int key = 0;          // answered with this key instead of `button`
        bool byStart = false; // `match` is the text's start
    };
    // Answers a box or dialog that no expectation names; false when not lenient.
    bool answerUnexpected(QMessageBox* box, QDialog* dlg);
    std::deque<Expectation> queue;
    std::function<bool()> yes;
    QTimer timer;
    QWidget* handling = nullptr;
    QElapsedTimer since; // how long `handling` has been open
};

inline Answers& answers() {
    return Answers::instance();
}

// Catches the links the game asks the desktop to open, so no mail program starts.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    explicit UrlCatcher(const QString& handled);
    ~UrlCatcher() override;
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }

private:
    QString scheme;
};

// A test fixture with a fresh set of windows on a fixed clock; checks at the end that
// every expected modal window came.
class WindowTest : public ::testing::Test {
protected:
    explicit WindowTest(game::Clock clock = fixedClock());
    ~WindowTest() override;
    void TearDown() override;

    MainWindow& mainWindow() { return windows.mainWindow(); }
    // The state, to arrange a position by hand.
    game::GameState& arrange() { return harness::state(mainWindow().game()); }
    // The cash the player has, as the header shows it.
    void setCash(std::int32_t cash) {
        arrange().cash = cash;
        mainWindow().paintHeader();
    }
    static QString toQString(const std::string& s) { return QString::fromStdString(s); }
    const game::GameState& state() { return mainWindow().state(); }
    QString text(const QString& labelName) { return uiTest::text(mainWindow(), labelName); }
    void click(const QString& buttonName);
    // A left click on a clickable name label.
    void clickLabel(const QString& labelName);
    // The player replaces the text of an edit field.
    void type(const QString& editName, const QString& text);
    // Whether the control named `name` shows on its page.
    bool isShown(const QString& name);
    void trigger(const QString& actionName);
    // The window in front with the keyboard, as the player has it; false when it never
    // became active.
    [[nodiscard]] bool activate() { return activate(mainWindow()); }
    [[nodiscard]] static bool activate(QWidget& window);
    // Where a key the player presses lands: the control with the focus, else the window.
    static QWidget* keyTarget(QWidget& window);
    QWidget* keyTarget() { return keyTarget(mainWindow()); }
    // Answers the next file dialog, which must be one to `choice` a file, as the player does:
    // with `path`, or, given none, as if he closed it. A file dialog nobody expected fails the
    // test; the real ones never open in a test.
    void chooseFile(ui::FileChoice choice, const QString& path);
    // Where each file dialog answered so far started: a folder, or the file it suggested.
    QStringList fileDialogStarts;
    // Plays the running match to its end from the test, its timer stopped; `afterTick` sees
    // each tick's number (from 1) once it is played. Fails the test when the match still
    // runs after every tick a match has.
    void playToEnd(const std::function<void(int tick)>& afterTick = {});
    // The week's match ends own:opp and the week is settled, as the match's last tick would,
    // without playing the match.
    void settleWeek(int own, int opp);
    // Every own player strong enough to win nearly every match.
    void strongTeam();
    // Brings `page` to the front and in turn each tab of its own tab widgets, and hands
    // `look` where it stands each time: "" on a page without tabs, else "/<the tab>".
    void eachView(QWidget* page, const std::function<void(const QString& tab)>& look);
    // The same for every page of the window in turn; `where` is the page's tab, then the
    // tab on it ("Tactics/Flag priorities").
    void eachView(const std::function<void(QWidget* page, const QString& where)>& look);
    // Brings up each of the game's dialogs once and hands it to `look` while it is open: the
    // season's last week won by a strong team (the season end, then the result), the trophy
    // room, About, and a week that leaves no cash (the game over).
    void everyDialog(const std::function<void(QDialog&)>& look);
    // The game's five dialogs in the order it creates them: the result, the season end, the
    // trophy room, the game over and About.
    QList<QDialog*> gameDialogs();
    // The main window, then the five dialogs: every window the game creates at its start.
    QList<QWidget*> gameWindows();

    GameWindows windows;

private:
    std::deque<std::pair<ui::FileChoice, QString>> fileAnswers;
};

} // namespace uiTest
