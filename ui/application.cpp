#include "application.h"

#include "about.h"
#include "careerfile.h"
#include "gameover.h"
#include "look.h"
#include "mainwindow.h"
#include "pictures.h"
#include "result.h"
#include "seasonend.h"
#include "translation.h"
#include "trophyroom.h"
#include "version.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>

Windows::Windows(game::Clock clock) {
    // The main window first: creating it sets up the first game. The dialogs follow.
    mainWindow_ = std::make_unique<MainWindow>(std::move(clock));
    results_ = std::make_unique<ResultDialog>(mainWindow_.get());
    endseason_ = std::make_unique<SeasonEndDialog>(mainWindow_.get());
    trophyRoom_ = std::make_unique<TrophyRoom>(mainWindow_.get());
    gameOver_ = std::make_unique<GameOverDialog>(mainWindow_.get());
    about_ = std::make_unique<AboutDialog>(mainWindow_.get());
    mainWindow_->setDialogs(results_.get(), endseason_.get(), trophyRoom_.get(), gameOver_.get(),
                            about_.get());
}

// The dialogs are children of the main window; release them first so each is deleted once.
Windows::~Windows() {
    about_.reset();
    gameOver_.reset();
    trophyRoom_.reset();
    endseason_.reset();
    results_.reset();
    mainWindow_.reset();
}

void Windows::show() {
    mainWindow_->show();
}

int playLeague(const QString& career, const std::function<void(Windows&)>& beforeShow) {
    // Held by a pointer that lasts to the exit, so a leak checker sees the windows as kept.
    static Windows* const windows = new Windows;
    if (beforeShow) {
        beforeShow(*windows);
    }
    windows->show();
    // Before the first paint, so the window opens on the career; a file it refuses is said
    // over the new game.
    if (!career.isEmpty()) {
        windows->mainWindow().career().openFile(career);
    }
    const int status = Application::exec();
    ui::finishDrawing(); // no worker may still be drawing if the toolkit is taken apart
    return status;
}

namespace {
// The leak checker judges a process that ends as usual: before the toolkit has freed what it
// keeps for the fonts, it would count that as lost.
#ifdef __SANITIZE_ADDRESS__
constexpr bool leaksChecked = true;
#else
constexpr bool leaksChecked = false;
#endif

// Whether the toolkit has someone outside the game to tell as it closes: the desktop's
// clipboard manager, which takes over what the player copied or selected, or a session
// manager, which hears that the game has left the session.
bool othersToTell() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard->ownsClipboard() || clipboard->ownsSelection() ||
           !qGuiApp->sessionId().isEmpty();
}
} // namespace

void endRun(int status) {
    if (leaksChecked || othersToTell()) {
        return;
    }
    std::fflush(nullptr);
    std::_Exit(status);
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Vornhelm");
    setApplicationDisplayName(ui::versionedName);
    // The desktop matches the running window to the installed entry and its icon by this id.
    setDesktopFileName(ui::appId);
    setWindowIcon(ui::pictureIcon("icon"));
    ui::useLanguage({}); // the desktop's, until the player picks one in the options
}

void showException(const char* what) {
    QMessageBox box(QMessageBox::Critical, ui::versionedName, QString::fromUtf8(what),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    ui::applyLook(&box);
    box.exec();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showException(e.what());
    } catch (...) {
        showException(
            QCoreApplication::translate("Application", "Unknown error").toUtf8().constData());
    }
    return false;
}
