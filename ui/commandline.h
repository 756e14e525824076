#pragma once
// The command line: --help and --version answer without opening a window (and without a
// desktop), an option the game does not know ends it with status 2, and a machine without a
// graphical desktop is told so in one line instead of Qt's abort. A career file named on it
// is opened at the start.

#include <QStringList>
#include <optional>

namespace ui {

// Exit statuses of a start that ends before the game opens.
inline constexpr int exitNoDesktop = 1;
inline constexpr int exitUsage = 2;

// Before the application object exists: answers --help and --version, and ends the start
// when no desktop can be had. The status to end with; nothing when the game is to open.
std::optional<int> answerBeforeStart(int argc, char** argv);

// Once the application has taken Qt's own options (-platform, -style, ...) off `arguments`:
// anything left but one career file to open is not the game's. The status to end with;
// nothing when all is well, and then `career` holds the file named, if any.
std::optional<int> checkArguments(const QStringList& arguments, QString* career = nullptr);

// While it lives, a platform plugin that fails to open the display ends the program with
// exitNoDesktop and one line, where Qt would abort and advise reinstalling.
class NoDesktopExit {
public:
    NoDesktopExit();
    ~NoDesktopExit();
    NoDesktopExit(const NoDesktopExit&) = delete;
    NoDesktopExit& operator=(const NoDesktopExit&) = delete;
};

} // namespace ui
