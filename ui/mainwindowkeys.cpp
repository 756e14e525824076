// The window's menu bar and its keyboard shortcuts.
#include "mainwindow.h"

#include "careerfile.h"
#include "pages/nextgame.h"
#include "pages/team.h"
#include "translation.h"
#include "widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <functional>

using namespace Qt::StringLiterals;

using namespace ui;

void MainWindow::buildMenu() {
    const auto item = [this](const QString& name, void (MainWindow::*f)()) {
        QAction* a = menuBar()->addAction(QString());
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    QAction* newGameItem = item(u"Newgame1"_s, &MainWindow::newGame);
    careerFile->buildMenu(menuBar());
    QAction* optionsItem = item(u"Options"_s, &MainWindow::toggleOptions);
    // Looking back and looking up, each with a key that works anywhere in the window.
    QAction* historyItem = item(u"Seasonhistory1"_s, &MainWindow::showSeasonHistory);
    historyItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    QAction* guideItem = item(u"Howtoplay1"_s, &MainWindow::showGuide);
    guideItem->setShortcut(QKeySequence(Qt::Key_F1));
    QAction* aboutItem = item(u"About1"_s, &MainWindow::showAbout);
    // The menu's captions, each with its key letter (the test Frame.CaptionSizeMenuAndPages holds
    // them).
    translateTexts(menuBar(), [=] {
        newGameItem->setText(tr("&New game"));
        optionsItem->setText(tr("&Options"));
        historyItem->setText(tr("Season &history"));
        guideItem->setText(tr("How to &play"));
        aboutItem->setText(tr("&About"));
    });
}

bool MainWindow::typing() const {
    return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
}

void MainWindow::buildShortcuts() {
    const auto add = [this](const QKeySequence& key, const QString& name, std::function<void()> f) {
        auto* s = new QShortcut(key, this);
        s->setObjectName(name);
        connect(s, &QShortcut::activated, this, [this, f = std::move(f)] {
            if (!typing()) {
                f();
            }
        });
    };
    add(QKeySequence(Qt::Key_S), u"startkey"_s, [this] {
        if (pageTabs->currentWidget() == nextGame && nextGame->canStart()) {
            startMatch();
        }
    });
    // From any page: the match plays on behind the others.
    add(QKeySequence(Qt::Key_E), u"skipkey"_s, [this] { nextGame->skipMatch(); });
    // The match as a screen reader follows it: the log, on its newest line.
    add(QKeySequence(Qt::Key_C), u"commentarykey"_s, [this] {
        showPage(nextGame);
        nextGame->readCommentary();
    });
    // Brought to the front as by code: the options stay as they are.
    for (std::size_t i = 0; i < allPages.size(); ++i) {
        add(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + static_cast<int>(i))),
            QString(u"pagekey%1"_s).arg(i + 1), [this, i] {
                showPage(allPages[i]);
                // A page without a control of its own (the Schedule) would keep the focus on
                // itself, a nameless filler: its tab has it instead, and says the page.
                if (focusWidget() == allPages[i]) {
                    focusControl(pageTabs->tabBar());
                }
            });
    }
    // Also from a field of the options, where Esc types nothing: after the first match the
    // focus often lands in the team's name.
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    closeKey->setObjectName("closekey");
    connect(closeKey, &QShortcut::activated, this, [this] {
        if (team->optionsShown() && (!typing() || team->optionsHaveFocus())) {
            team->closeOptions();
            tellNews(optionsClosed());
        }
    });
    // Also while typing: F10 types nothing.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setObjectName("menukey");
    connect(menuKey, &QShortcut::activated, this, [this] { openMenuBar(menuBar()); });
}
