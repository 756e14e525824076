#include "application.h"
#include "commandline.h"

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <optional>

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
    try {
        const int status = playLeague(career);
        endRun(status);
        return status;
    } catch (const std::exception& e) {
        // Something went wrong while the windows were being built: say so and end.
        showException(e.what());
    } catch (...) {
        showException(
            QCoreApplication::translate("Application", "Unknown error").toUtf8().constData());
    }
    return 1;
}
