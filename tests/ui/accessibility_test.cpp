// What a screen reader hears: every label that changes says so while a match runs and
// after a purchase, and every control and dialog it can reach has a name it can speak.

#include "accessibility.h"
#include "objectnames.h"
#include "support.h"
#include "widgets.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTabBar>
#include <QTabWidget>
#include <utility>

using namespace uiTest;

namespace {

class Accessibility : public WindowTest {
protected:
    // Each label's first fault only: one silent label fails every tick.
    static QStringList firsts(const QStringList& faults) {
        QStringList out;
        QStringList labels;
        for (const QString& f : faults) {
            const QString label = f.section(' ', 2, 2);
            if (!labels.contains(label)) {
                labels << label;
                out << f;
            }
        }
        return out;
    }
    Accessibility() : WindowTest(steppingClock()) {}

    // Every named label of the window with its text now.
    QMap<QLabel*, QString> snapshot() {
        QMap<QLabel*, QString> out;
        for (QLabel* l : mainWindow().findChildren<QLabel*>()) {
            if (!l->objectName().isEmpty() && !l->objectName().startsWith("qt_")) {
                out.insert(l, l->text());
            }
        }
        return out;
    }
    // The labels whose text changed since `before` without telling the reader of the new
    // name; `events` has recorded since `before` was taken.
    QStringList silent(const QMap<QLabel*, QString>& before, const AccessibilityEvents& events,
                       const QString& when) {
        QStringList out;
        for (auto it = before.begin(); it != before.end(); ++it) {
            QLabel* l = it.key();
            if (l->text() == it.value()) {
                continue;
            }
            const QStringList heard = events.names(l, QAccessible::NameChanged);
            if (heard.isEmpty() || heard.last() != accessibleName(l)) {
                out << QString("%1: %2 became \"%3\", the reader heard %4")
                           .arg(when, l->objectName(), l->text(),
                                heard.isEmpty() ? "nothing" : "\"" + heard.last() + "\"");
            }
        }
        return out;
    }
};

TEST_F(Accessibility, EveryLabelThatChangesDuringAMatchTellsTheReader) {
    AccessibilityEvents events;
    click(objects::closeOptionsButton);
    QStringList faults;
    auto before = snapshot();
    events.clear();
    click(objects::startButton);
    uiTest::get<QTimer>(mainWindow(), objects::matchTimer)->stop(); // the ticks come from the test
    faults << silent(before, events, "kick-off");
    answers().dialog(objects::resultDialog);
    before = snapshot();
    events.clear();
    ASSERT_NO_FATAL_FAILURE(playToEnd([&](int tick) {
        faults << silent(before, events, QString("tick %1").arg(tick));
        // After the last tick the record stays, for the header below.
        if (state().matchRunning) {
            before = snapshot();
            events.clear();
        }
    }));
    EXPECT_TRUE(faults.isEmpty()) << firsts(faults).join("\n").toStdString();

    // The header, after the week: the reader hears what the number is with it.
    EXPECT_EQ(events.names(get<QLabel>(mainWindow(), objects::weekLabel), QAccessible::NameChanged),
              QStringList{"Week: 2"});
    const QStringList cash =
        events.names(get<QLabel>(mainWindow(), objects::cashLabel), QAccessible::NameChanged);
    ASSERT_FALSE(cash.isEmpty());
    EXPECT_EQ(cash.last(), "Cash: " + QString::number(state().cash));
}

TEST_F(Accessibility, APurchaseAndANewNameTellTheReader) {
    AccessibilityEvents events;
    click(objects::closeOptionsButton);
    auto before = snapshot();
    events.clear();
    mainWindow().showPage(get<QWidget>(mainWindow(), objects::pageTab[3]));
    const auto cash = state().cash;
    click(objects::buyPoints);
    ASSERT_LT(state().cash, cash) << "the training points were bought";
    const QStringList heardCash =
        events.names(get<QLabel>(mainWindow(), objects::cashLabel), QAccessible::NameChanged);
    ASSERT_FALSE(heardCash.isEmpty());
    EXPECT_EQ(heardCash.last(), "Cash: " + QString::number(state().cash));
    QStringList faults = silent(before, events, "purchase");

    // The header's team name is heard as the player typed it, under what it is.
    before = snapshot();
    events.clear();
    trigger(objects::optionsAction);
    type(objects::teamNameField, "Vornhelm Vipers");
    EXPECT_EQ(events.names(get<QLabel>(mainWindow(), objects::teamName), QAccessible::NameChanged),
              QStringList{"Your team: Vornhelm Vipers"});
    faults << silent(before, events, "new name");
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

TEST_F(Accessibility, ALabelIsHeardOnceForEachNewTextAndACommentaryLineEachTime) {
    AccessibilityEvents events;
    auto* named = get<QLabel>(mainWindow(), objects::cashLabel);
    auto* plain = ui::label(&mainWindow(), "plainlabel");
    ui::setTextAndTellReaders(named, "77");
    ui::setTextAndTellReaders(named, "77"); // the same text again: nothing new to hear
    ui::setTextAndTellReaders(plain, "seventy-seven");
    EXPECT_EQ(events.names(named, QAccessible::NameChanged), QStringList{"Cash: 77"});
    EXPECT_EQ(events.count(plain, QAccessible::NameChanged), 1) << "heard once, not twice";

    // A line that is news every time is heard every time, once.
    events.clear();
    for (QLabel* l : {named, plain}) {
        ui::announce(l, "the same line");
        ui::announce(l, "the same line");
        EXPECT_EQ(events.count(l, QAccessible::NameChanged), 2) << l->objectName().toStdString();
    }
    delete plain;
}

class Names : public Accessibility {
protected:
    // A reader is attached for the test only; the tests after it run without one.
    void SetUp() override { switchOnAccessibility(); }
    void TearDown() override {
        switchOffAccessibility();
        Accessibility::TearDown();
    }
    // The controls showing on `root` that the keyboard reaches with a name a reader cannot
    // make sense of, and each tab of its tab bars likewise.
    QStringList nameless(QWidget* root, const QString& where) {
        QStringList out;
        const auto fault = [&](QObject* o, const QString& what, const QString& name) {
            out << QString("%1: %2 (%3) is heard as \"%4\"")
                       .arg(where, what, o->metaObject()->className(), name);
        };
        for (QWidget* w : root->findChildren<QWidget*>()) {
            // A control that hands its focus on (a tab widget to its tabs) is not heard.
            if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) {
                continue;
            }
            auto* bar = qobject_cast<QTabBar*>(w);
            const QString what = bar ? w->parent()->objectName() + " tabs" : w->objectName();
            const QString name = accessibleName(w);
            if (meaningless(name)) {
                fault(w, what, name);
            }
            if (bar) {
                QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(bar);
                for (int i = 0; tabs && i < tabs->childCount(); ++i) {
                    QAccessibleInterface* tab = tabs->child(i);
                    if (tab && tab->role() == QAccessible::PageTab &&
                        meaningless(tab->text(QAccessible::Name))) {
                        fault(bar, QString("%1 tab %2").arg(bar->parent()->objectName()).arg(i + 1),
                              tab->text(QAccessible::Name));
                    }
                }
            }
        }
        return out;
    }
    // Every page and sub-page in front once.
    QStringList walk(const QString& when) {
        QStringList out;
        eachView([&](QWidget* page, const QString& where) {
            out << nameless(page, when + " " + where);
        });
        out << nameless(mainWindow().menuBar(), when + " menu");
        return out;
    }
};

TEST_F(Names, EveryControlOnEveryPageHasANameToSpeak) {
    QStringList faults = walk("options open");
    click(objects::closeOptionsButton);
    click(objects::playerSearchButton);
    click(objects::coachSearchButton);
    click(objects::chemistSearchButton);
    faults << walk("candidates");
    click(objects::startButton);
    uiTest::get<QTimer>(mainWindow(), objects::matchTimer)->stop();
    mainWindow().tick();
    faults << walk("match");
    uiTest::get<QTimer>(mainWindow(), objects::matchTimer)->stop();
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

TEST_F(Names, EveryDialogAndQuestionHasANameToSpeak) {
    QStringList faults;
    const auto look = [&faults](QDialog& d) {
        const QString name = accessibleName(&d);
        if (meaningless(name)) {
            faults << QString("%1 is heard as \"%2\"").arg(d.metaObject()->className(), name);
        }
    };
    everyDialog(look);
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

} // namespace
