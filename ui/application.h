#pragma once
// Start-up: the six windows in the league's order, and the application object that shows
// an exception escaping a handler instead of dying of it.

#include "game.h"

#include <QApplication>
#include <memory>

class TForm1;
class Tresults;
class Tendseason;
class TForm4;
class TForm5;
class TAbout;

class Windows {
public:
    // An empty clock means the system clock.
    explicit Windows(game::Clock clock = {});
    ~Windows();

    TForm1& mainwindow() { return *form1; }
    Tresults& results() { return *results_; }
    Tendseason& endseason() { return *endseason_; }
    TForm4& trophyroom() { return *form4; }
    TForm5& gameover() { return *form5; }
    TAbout& about() { return *about_; }

    void show();

private:
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<Tresults> results_;
    std::unique_ptr<Tendseason> endseason_;
    std::unique_ptr<TForm4> form4;
    std::unique_ptr<TForm5> form5;
    std::unique_ptr<TAbout> about_;
};

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The error box for an exception that escaped a handler or the start-up.
void showexception(const char* what);
