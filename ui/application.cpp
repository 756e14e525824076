#include "application.h"

#include "about.h"
#include "gameover.h"
#include "mainwindow.h"
#include "pictures.h"
#include "result.h"
#include "seasonend.h"
#include "trophyroom.h"
#include "version.h"

#include <QIcon>
#include <QMessageBox>
#include <exception>

Windows::Windows(game::Clock clock) {
    // The main window first: creating it sets up the first game. The dialogs follow.
    form1 = std::make_unique<TForm1>(std::move(clock));
    results_ = std::make_unique<Tresults>(form1.get());
    endseason_ = std::make_unique<Tendseason>(form1.get());
    form4 = std::make_unique<TForm4>(form1.get());
    form5 = std::make_unique<TForm5>(form1.get());
    about_ = std::make_unique<TAbout>(form1.get());
    form1->setdialogs(results_.get(), endseason_.get(), form4.get(), form5.get(), about_.get());
}

// The dialogs are children of the main window; release them first so each is deleted once.
Windows::~Windows() {
    about_.reset();
    form5.reset();
    form4.reset();
    endseason_.reset();
    results_.reset();
    form1.reset();
}

void Windows::show() {
    form1->show();
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Vornhelm");
    setApplicationDisplayName(ui::versionedname);
    // The desktop matches the running window to the installed entry and its icon by this id.
    setDesktopFileName("io.github.vornhelm.Vornhelm");
    ui::loadpictures(); // the icon is one of the compiled-in pictures
    setWindowIcon(QIcon(":/pictures/icon.svg"));
}

void showexception(const char* what) {
    QMessageBox box(QMessageBox::Critical, ui::versionedname, QString::fromUtf8(what),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showexception(e.what());
    } catch (...) {
        showexception("Unknown error");
    }
    return false;
}
