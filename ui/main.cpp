#include "application.h"
#include "careerfile.h"
#include "commandline.h"
#include "mainwindow.h"

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <memory>
#include <optional>

namespace {

// The six windows, or nothing once a failure to build them has been shown.
std::unique_ptr<GameWindows> buildWindows() {
    try {
        return std::make_unique<GameWindows>();
    } catch (const std::exception& e) {
        showException(e.what());
    } catch (...) {
        showException(
            QCoreApplication::translate("Application", "Unknown error").toUtf8().constData());
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (const auto status = ui::answerBeforeStart(argc, argv)) {
        return *status;
    }
    std::optional<Application> app;
    {
        const ui::NoDesktopExit noDesktop;
        app.emplace(argc, argv);
    }
    QString career;
    if (const auto status = ui::checkArguments(QCoreApplication::arguments(), &career)) {
        return *status;
    }
    // Made after the application, so they are deleted before it.
    const std::unique_ptr<GameWindows> windows = buildWindows();
    if (!windows) {
        return 1;
    }
    windows->show();
    // Before the first paint, so the window opens on the career; a file it refuses is said
    // over the new game.
    if (!career.isEmpty()) {
        windows->mainWindow().career().openFile(career);
    }
    return Application::exec();
}
