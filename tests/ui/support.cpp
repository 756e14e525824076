/*
 * Drives the game's windows from a test and answers the modal windows that would otherwise block
 * it. A test queues what it expects in order of appearance, then clicks; while the modal window
 * runs its own event loop, a timer calls poll(), which compares the window with the front of the
 * queue and answers or closes it. File dialogs take their paths from a second queue. A window
 * nobody queued is a failure unless `yes` is set. The answering object outlives the tests, so
 * TearDown() checks that nothing is left waiting and clears it for the next one.
 */
#include "support.h"
#include "objectnames.h"

#include "about.h"
#include "clocks.h"
#include "gameover.h"
#include "result.h"
#include "seasonend.h"
#include "translation.h"
#include "trophyroom.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

namespace uiTest {

game::Clock fixedClock(std::int64_t seconds) {
    return harness::fixedClock(seconds);
}

game::Clock steppingClock(std::int64_t start) {
    return harness::SteppingClock(start);
}

QString text(const QObject& root, const QString& labelName) {
    // A null label gives an empty text, so a comparison in the test fails instead of crashing.
    auto* l = get<QLabel>(root, labelName);
    return l ? l->text() : QString();
}

Answers& Answers::instance() {
    static Answers* answers = new Answers; // lives as long as the QApplication's event loop
    return *answers;
}

// The timer runs all the time, but it fires only while some event loop runs, such as the one
// inside a modal window's exec().
Answers::Answers() {
    timer.setInterval(5);
    connect(&timer, &QTimer::timeout, this, &Answers::poll);
    timer.start();
}

// The whole text must match. An empty title means that the caption is not checked.
void Answers::box(const QString& text, QMessageBox::StandardButton button, const QString& title) {
    queue.push_back({true, text, button, {}, title});
}

// The key goes to the box itself, so this tests what the box does with the key rather than a
// certain button.
void Answers::keyBox(const QString& text, Qt::Key key) {
    queue.push_back({true, text, QMessageBox::NoButton, {}, {}, key});
}

void Answers::boxStarting(const QString& start, QMessageBox::StandardButton button) {
    Expectation e{true, start, button, {}, {}};
    e.byStart = true;
    queue.push_back(std::move(e));
}

// Despite its name, `className` is compared with the dialog's objectName(). `look` runs while the
// dialog is still open, just before it is accepted.
void Answers::dialog(const QString& className, std::function<void(QDialog&)> look) {
    queue.push_back({false, className, QMessageBox::Ok, std::move(look), {}});
}

void Answers::poll() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) {
        // Forgetting the last window lets the same object count as a new one when it is shown
        // again.
        handling = nullptr;
        return;
    }
    // A window can be modal before it is on screen; a later tick answers it then.
    if (!w->isVisible()) {
        return;
    }
    if (w == handling) {
        // Answered, yet still open: close it rather than hang the test.
        if (since.elapsed() > 10'000) {
            ADD_FAILURE() << "a modal window stayed open: " << w->metaObject()->className();
            handling = nullptr;
            if (auto* d = qobject_cast<QDialog*>(w)) {
                d->reject();
            } else {
                w->close();
            }
        }
        return;
    }
    // Set before answering: if `look` runs the event loop, the timer enters poll() again, and that
    // call must leave this window alone.
    handling = w;
    since.start();
    // A message box is a QDialog too, so both pointers are set for one. The box branches therefore
    // come before the dialog branch.
    auto* box = qobject_cast<QMessageBox*>(w);
    auto* dlg = qobject_cast<QDialog*>(w);
    const QString what = box ? box->text() : w->objectName();
    seen << what;
    // `yes` is asked only when the queue is empty, so a queued expectation comes first.
    if (queue.empty() && answerUnexpected(box, dlg)) {
        handling = nullptr;
        return;
    }
    if (queue.empty()) {
        ADD_FAILURE() << "unexpected modal window: " << what.toStdString();
    } else {
        // Copied and removed before it is used, so `look` can queue further answers. A wrong
        // window also uses up its expectation, and TearDown() does not report it a second time.
        Expectation e = queue.front();
        queue.pop_front();
        const bool matches = e.byStart ? what.startsWith(e.match) : what == e.match;
        if (e.isBox != (box != nullptr) || !matches) {
            ADD_FAILURE() << "expected " << e.match.toStdString() << ", got " << what.toStdString();
        } else if (box && !e.title.isEmpty() && box->windowTitle() != e.title) {
            ADD_FAILURE() << "box " << what.toStdString() << " has the caption "
                          << box->windowTitle().toStdString() << ", not " << e.title.toStdString();
        } else if (box && e.key != 0) {
            QTest::keyClick(box, static_cast<Qt::Key>(e.key));
            handling = nullptr;
            return;
        } else if (box) {
            if (auto* b = box->button(e.button)) {
                b->click();
                // The same box or dialog may come again before any event loop sees no
                // modal window at all (a match played tick by tick from a test).
                handling = nullptr;
                return;
            }
            ADD_FAILURE() << "box " << what.toStdString() << " has no such button";
        } else if (dlg) {
            if (e.look) {
                e.look(*dlg);
            }
            dlg->accept();
            handling = nullptr;
            return;
        }
    }
    // Not what the test waited for: close it so the test can go on and fail.
    if (dlg) {
        // `handling` stays set on this path, so a window that refuses to close is reported once
        // ten seconds have passed.
        dlg->reject();
    } else {
        w->close();
    }
}

// Returns true once the window is answered. With false, poll() reports the window and closes it.
bool Answers::answerUnexpected(QMessageBox* box, QDialog* dlg) {
    if (!yes) {
        return false;
    }
    if (box) {
        QAbstractButton* b = nullptr;
        if (box->button(QMessageBox::Yes) && box->button(QMessageBox::No)) {
            // Asked anew for each Yes/No box, so the answer may differ from one box to the next.
            b = box->button(yes() ? QMessageBox::Yes : QMessageBox::No);
        } else {
            b = box->button(QMessageBox::Ok);
        }
        if (!b) {
            ADD_FAILURE() << "a box with neither OK nor Yes/No: " << box->text().toStdString();
            return false;
        }
        b->click();
        return true;
    }
    if (dlg) {
        dlg->accept();
        return true;
    }
    return false;
}

// Qt calls the slot by its name, so renaming `open` would still compile but catch nothing.
UrlCatcher::UrlCatcher(const QString& handled) : scheme(handled) {
    QDesktopServices::setUrlHandler(scheme, this, "open");
}

// A scheme has one handler at a time and the earlier one is not put back, so two catchers for the
// same scheme do not nest.
UrlCatcher::~UrlCatcher() {
    QDesktopServices::unsetUrlHandler(scheme);
}

// The chooser is installed before the windows are shown, so no real file dialog can open and block
// the test. An unexpected request gets an empty path.
WindowTest::WindowTest(game::Clock clock) : windows(std::move(clock)) {
    mainWindow().career().setFileChooser([this](QWidget*, ui::FileChoice choice,
                                                const QString& start) {
        if (fileAnswers.empty()) {
            ADD_FAILURE() << "a file dialog nobody expected, starting at " << start.toStdString();
            return QString();
        }
        const auto [expected, path] = fileAnswers.front();
        fileAnswers.pop_front();
        // A dialog of the wrong kind is reported but still gets its path, so the test runs on.
        EXPECT_EQ(choice, expected) << "a file dialog of the other kind";
        fileDialogStarts << start;
        return path;
    });
    windows.show();
}

void WindowTest::chooseFile(ui::FileChoice choice, const QString& path) {
    fileAnswers.emplace_back(choice, path);
}

WindowTest::~WindowTest() = default;

void WindowTest::TearDown() {
    ui::useLanguage("en"); // a test that chose another language leaves the next one English
    // Both checks must come before clear(), which would hide what is still waiting.
    EXPECT_EQ(answers().pending(), 0) << "a modal window the test waited for never came";
    EXPECT_TRUE(fileAnswers.empty()) << "a file dialog the test waited for never came";
    answers().clear();
    answers().seen.clear();
}

// A size of 0 or less leaves the font as it is.
ApplicationFont::ApplicationFont(int points) : before(QApplication::font()) {
    if (points > 0) {
        QFont f = before;
        f.setPointSize(points);
        QApplication::setFont(f);
    }
}

ApplicationFont::~ApplicationFont() {
    QApplication::setFont(before);
}

ApplicationLanguage::ApplicationLanguage(const QString& language) {
    ui::useLanguage(language);
}

// Goes back to English, not to the language set before, so these do not nest.
ApplicationLanguage::~ApplicationLanguage() {
    ui::useLanguage("en");
}

bool shown(const QWidget* w) {
    // Up to the page (or sub-page) it sits on: a control on a page behind another one
    // still counts as shown when the page would show it.
    const QWidget* top = w;
    // A tab widget keeps its pages in a QStackedWidget, so the walk ends at the innermost page
    // around the control. `w` must not be null.
    while (top->parentWidget() && !qobject_cast<const QStackedWidget*>(top->parentWidget())) {
        top = top->parentWidget();
    }
    // A page or window asked about itself has no ancestor to be measured against, so its real
    // visibility counts.
    return top == w ? w->isVisible() : w->isVisibleTo(top);
}

// If the click opens a modal window, click() may not return until that is answered, so queue the
// answer first. A failed assertion leaves only this method; the test itself goes on.
void WindowTest::click(const QString& buttonName) {
    auto* b = get<QPushButton>(mainWindow(), buttonName);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(shown(b) && b->isEnabled()) << buttonName.toStdString() << " not usable";
    b->click();
}

void WindowTest::clickLabel(const QString& labelName) {
    auto* l = get<QLabel>(mainWindow(), labelName);
    ASSERT_NE(l, nullptr);
    // A label has no click(), so it gets real mouse events at its centre.
    QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
}

} // namespace uiTest

namespace uiTest {

void WindowTest::type(const QString& editName, const QString& text) {
    auto* e = get<QLineEdit>(mainWindow(), editName);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->isEnabled()) << editName.toStdString() << " not usable";
    // Replaces the whole text without key presses or editingFinished, as if typed but not entered.
    e->setText(text);
}

bool WindowTest::isShown(const QString& name) {
    auto* w = get<QWidget>(mainWindow(), name);
    return w && shown(w);
}

void WindowTest::trigger(const QString& actionName) {
    auto* a = get<QAction>(mainWindow(), actionName);
    ASSERT_NE(a, nullptr);
    a->trigger();
}

void WindowTest::strongTeam() {
    // Positions count from 1; slot 0 is left alone.
    for (int p = 1; p <= game::positions; ++p) {
        arrange().player[1][p].shooting = 95;
        arrange().player[1][p].tactics = 95;
    }
}

// `look` gets an empty string once for a page without tabs, else "/" and the caption for each tab.
// The tab that was in front is put back afterwards.
void WindowTest::eachView(QWidget* page, const std::function<void(const QString& tab)>& look) {
    mainWindow().showPage(page);
    const auto tabs = page->findChildren<QTabWidget*>();
    if (tabs.isEmpty()) {
        look(QString());
    }
    for (QTabWidget* tab : tabs) {
        const int was = tab->currentIndex();
        for (int k = 0; k < tab->count(); ++k) {
            tab->setCurrentIndex(k);
            look("/" + tab->tabText(k));
        }
        tab->setCurrentIndex(was);
    }
}

void WindowTest::eachView(const std::function<void(QWidget* page, const QString& where)>& look) {
    QTabWidget* pages = mainWindow().pages();
    for (int i = 0; i < pages->count(); ++i) {
        QWidget* page = pages->widget(i);
        const QString name = pages->tabText(i);
        // A page "A" with a sub-page "B" is reported as "A/B", one without sub-pages as "A".
        eachView(page, [&](const QString& tab) { look(page, name + tab); });
    }
}

bool WindowTest::activate(QWidget& window) {
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    // Activation is up to the window system, so this waits and returns false if it never comes.
    return QTest::qWaitForWindowActive(&window);
}

QWidget* WindowTest::keyTarget(QWidget& window) {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : &window;
}

// Sets the state of a match about to end, so that a week can be settled with a chosen score and no
// ticks.
void WindowTest::settleWeek(int own, int opp) {
    auto& s = arrange();
    s.ownScore = own;
    s.oppScore = opp;
    s.matchRunning = true;
    mainWindow().game().settleMatch();
}

void WindowTest::playToEnd(const std::function<void(int tick)>& afterTick) {
    uiTest::get<QTimer>(mainWindow(), objects::matchTimer)->stop(); // the ticks come from here
    // Ticks count from 1, and `afterTick` also sees the one that ends the match. With no match
    // running nothing is played and the check below passes.
    for (int tick = 1; tick <= 60 && state().matchRunning; ++tick) {
        mainWindow().tick();
        if (afterTick) {
            afterTick(tick);
        }
    }
    ASSERT_FALSE(state().matchRunning) << "the match still runs after 60 ticks";
}

QList<QDialog*> WindowTest::gameDialogs() {
    return {&windows.results(), &windows.endSeason(), &windows.trophyRoom(), &windows.gameOver(),
            &windows.about()};
}

QList<QWidget*> WindowTest::gameWindows() {
    QList<QWidget*> all{&mainWindow()};
    for (QDialog* d : gameDialogs()) {
        all << d;
    }
    return all;
}

void WindowTest::everyDialog(const std::function<void(QDialog&)>& look) {
    // `seen` may already hold windows from earlier in the test; only those after this mark are
    // compared at the end.
    const auto before = answers().seen.size();
    const auto playWeek = [this] {
        click(objects::startButton);
        playToEnd();
    };
    strongTeam(); // wins the last match and stays up
    // With a season of 20 this is week 19, so the next match ends the season. Its two dialogs are
    // both queued before play starts, season end first.
    arrange().week = arrange().seasonLength - 1;
    answers().dialog(objects::seasonEndDialog, look);
    answers().dialog(objects::resultDialog, look);
    playWeek();
    // The assertion inside playToEnd() leaves only that method, so it is repeated here to stop
    // this one.
    ASSERT_FALSE(state().matchRunning);
    answers().dialog(objects::trophyRoom, look);
    mainWindow().showTrophyRoom();
    answers().dialog(objects::aboutDialog, look);
    trigger(objects::aboutAction);
    // The debt makes the next week end the game, and then only the game over dialog is expected,
    // with no result before it.
    arrange().cash = -100000;
    answers().dialog(objects::gameOverDialog, look);
    playWeek();
    EXPECT_EQ(answers().seen.mid(before),
              QStringList({objects::seasonEndDialog, objects::resultDialog, objects::trophyRoom,
                           objects::aboutDialog, objects::gameOverDialog}));
}

} // namespace uiTest
