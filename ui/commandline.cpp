#include "commandline.h"

#include "translation.h"
#include "version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

constexpr char programName[] = "vornhelm";

QString say(const char* text) {
    return QCoreApplication::translate("ui::CommandLine", text);
}

void print(std::FILE* to, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fflush(to);
}

// The game's own options; Qt's are taken by the application object. Single-dash words are
// read as long options, as Qt writes its own (-platform), so -stylesheet is not -s -t -y...
struct Options {
    QCommandLineParser parser;
    // Not Qt's help option: its --help-all can only list Qt's options once a desktop is open.
    QCommandLineOption help{{u"h"_s, u"help"_s},
                            say(QT_TRANSLATE_NOOP("ui::CommandLine", "Displays these options."))};
    QCommandLineOption version{{u"v"_s, u"version"_s},
                               say(QT_TRANSLATE_NOOP("ui::CommandLine", "Displays the release."))};
    // Known only before the application object has taken it, so that a desktop named on
    // the command line counts.
    QCommandLineOption platform{u"platform"_s, u"The Qt platform plugin."_s, u"name"_s};

    explicit Options(bool beforeQt) {
        //: %1 is the game's name and version, "Vornhelm 4.3".
        parser.setApplicationDescription(
            say(QT_TRANSLATE_NOOP("ui::CommandLine",
                                  "%1, a paintball league management game.\nThe options every Qt "
                                  "program takes (-platform, -style, ...) work too."))
                .arg(versionedName));
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
        parser.addPositionalArgument(
            say(QT_TRANSLATE_NOOP("ui::CommandLine", "file")),
            say(QT_TRANSLATE_NOOP("ui::CommandLine",
                                  "A career saved before (a .vornhelm file), to play on.")),
            say(QT_TRANSLATE_NOOP("ui::CommandLine", "[file]")));
        if (beforeQt) {
            platform.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(platform);
        }
    }
};

bool desktopNamed(const Options& options) {
    return options.parser.isSet(options.platform) ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void sayNoDesktop(const char* why) {
    std::fprintf(stderr, "%s: needs a graphical desktop: %s\n", programName, why);
    std::fflush(stderr);
}

QtMessageHandler earlierHandler = nullptr;

void failOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        // Qt's own warnings above say what failed; its advice to reinstall rarely fits.
        sayNoDesktop("no window could be opened on the display");
        // Still inside Qt's start-up: nothing of the game exists yet to be cleaned up.
        std::_Exit(exitNoDesktop);
    }
    if (earlierHandler) {
        earlierHandler(type, context, message);
    }
}

} // namespace

std::optional<int> answerBeforeStart(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    Options options(true);
    // Qt's options are not known yet, so a failed parse says nothing here.
    options.parser.parse(arguments);
    if (options.parser.isSet(options.help)) {
        // The help names the program as it was started, which it reads from an application
        // object; a core one needs no desktop.
        const QCoreApplication core(argc, argv);
        useLanguage({});
        const Options inLanguage(true);
        print(stdout, inLanguage.parser.helpText());
        return EXIT_SUCCESS;
    }
    if (options.parser.isSet(options.version)) {
        print(stdout, QString(u"%1\n"_s).arg(versionedName));
        return EXIT_SUCCESS;
    }
    if (!desktopNamed(options)) {
        sayNoDesktop("neither DISPLAY nor WAYLAND_DISPLAY is set");
        return exitNoDesktop;
    }
    return std::nullopt;
}

std::optional<int> checkArguments(const QStringList& arguments, QString* career) {
    Options options(false);
    if (!options.parser.parse(arguments)) {
        //: %1 is the program's name, %2 what is wrong with the command line.
        print(stderr, say(QT_TRANSLATE_NOOP("ui::CommandLine",
                                            "%1: %2\nTry '%1 --help' for the options.\n"))
                          .arg(QLatin1String(programName), options.parser.errorText()));
        return exitUsage;
    }
    const QStringList files = options.parser.positionalArguments();
    if (files.size() > 1) {
        //: %1 is the program's name, %2 the arguments it was given.
        print(stderr, say(QT_TRANSLATE_NOOP("ui::CommandLine",
                                            "%1: opens one career file, but was given '%2'\nTry "
                                            "'%1 --help' for the options.\n"))
                          .arg(QLatin1String(programName), files.join(u"' '"_s)));
        return exitUsage;
    }
    if (career) {
        *career = files.value(0);
    }
    return std::nullopt;
}

NoDesktopExit::NoDesktopExit() {
    earlierHandler = qInstallMessageHandler(failOnFatal);
}

NoDesktopExit::~NoDesktopExit() {
    qInstallMessageHandler(earlierHandler);
    earlierHandler = nullptr;
}

} // namespace ui
