#include "application.h"

#include "about.h"
#include "gameover.h"
#include "look.h"
#include "mainwindow.h"
#include "pictures.h"
#include "result.h"
#include "seasonend.h"
#include "translation.h"
#include "trophyroom.h"
#include "version.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <exception>

using namespace Qt::StringLiterals;

GameWindows::GameWindows(game::Clock clock) {
    // The main window first: creating it sets up the first game. The dialogs follow.
    mainWindow_ = std::make_unique<MainWindow>(std::move(clock));
    results_ = std::make_unique<ResultDialog>(mainWindow_.get());
    endSeason_ = std::make_unique<SeasonEndDialog>(mainWindow_.get());
    trophyRoom_ = std::make_unique<TrophyRoom>(mainWindow_.get());
    gameOver_ = std::make_unique<GameOverDialog>(mainWindow_.get());
    about_ = std::make_unique<AboutDialog>(mainWindow_.get());
    mainWindow_->setDialogs(results_.get(), endSeason_.get(), trophyRoom_.get(), gameOver_.get(),
                            about_.get());
}

// The dialogs are children of the main window; release them first so each is deleted once.
GameWindows::~GameWindows() {
    about_.reset();
    gameOver_.reset();
    trophyRoom_.reset();
    endSeason_.reset();
    results_.reset();
    mainWindow_.reset();
}

void GameWindows::show() {
    mainWindow_->show();
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(u"Vornhelm"_s);
    setApplicationDisplayName(ui::versionedName);
    // The desktop matches the running window to the installed entry and its icon by this id.
    setDesktopFileName(ui::appId);
    setWindowIcon(ui::pictureIcon(u"icon"_s));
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
