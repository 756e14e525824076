// What a screen reader meets on the Team, Tactics, Training and Scout pages: no row number,
// "$", "vs" or dash read out on its own between the values, pictures described in words,
// and a change event whenever a value the player is watching changes.

#include "accessibility.h"
#include "support.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <optional>

using namespace uiTest;

namespace {

// What a reader would say for this control, or "" when it passes over it.
QString heard(QWidget* w) {
    return accessibleState(w).invisible ? QString() : accessibleName(w);
}

class SquadPagesReading : public WindowTest {
protected:
    QWidget* page(const char* name) { return get<QWidget>(mainWindow(), name); }

    // Every label the player can see on the page in front, as the reader hears it.
    void expectNoBareMarks(QWidget* root, const char* where) {
        int seen = 0;
        for (auto* l : root->findChildren<QLabel*>()) {
            if (!l->isVisible()) {
                continue;
            }
            ++seen;
            const QString name = heard(l);
            EXPECT_FALSE(bare(name)) << where << ": a label read out as \"" << name.toStdString()
                                     << "\" (" << l->objectName().toStdString() << ")";
        }
        EXPECT_GT(seen, 0) << where << " showed no labels at all";
    }

    // Everything on offer and every sub-page in turn, so no label hides from the walk.
    void showEverything() {
        auto& s = arrange();
        s.playerCandidateWaiting = true;
        s.coachCandidateWaiting = true;
        mainWindow().refreshScreen();
    }
};

} // namespace

TEST_F(SquadPagesReading, NoMarkIsReadOutOnItsOwn) {
    showEverything();

    mainWindow().showPage(page("TabSheet1"));
    expectNoBareMarks(page("TabSheet1"), "Team, options open");
    click("btnclose");
    expectNoBareMarks(page("TabSheet1"), "Team, squad");

    mainWindow().showPage(page("TabSheet2"));
    auto* tactics = get<QTabWidget>(mainWindow(), "PageControl4");
    ASSERT_NE(tactics, nullptr);
    for (int i = 0; i < tactics->count(); ++i) {
        tactics->setCurrentIndex(i);
        expectNoBareMarks(tactics->currentWidget(), qPrintable("Tactics, " + tactics->tabText(i)));
    }

    mainWindow().showPage(page("TabSheet3"));
    expectNoBareMarks(page("TabSheet3"), "Training");
    mainWindow().showPage(page("TabSheet4"));
    expectNoBareMarks(page("TabSheet4"), "Scout");
}

TEST_F(SquadPagesReading, ValuesStillSayWhatTheyAre) {
    // Folding the marks away must not leave a value that only reads as a number.
    showEverything();
    mainWindow().showPage(page("TabSheet2"));
    auto* tactics = get<QTabWidget>(mainWindow(), "PageControl4");
    ASSERT_NE(tactics, nullptr);
    tactics->setCurrentIndex(1);
    const QString price = heard(get<QLabel>(mainWindow(), "boostprice2"));
    EXPECT_TRUE(price.startsWith("Price of a boost, position 2: ")) << price.toStdString();
    EXPECT_TRUE(price.endsWith(QString::number(state().boostPrice[2]))) << price.toStdString();

    click("btnclose");
    mainWindow().showPage(page("TabSheet1"));
    EXPECT_EQ(heard(get<QLabel>(mainWindow(), "s3")),
              "Shooting accuracy, position 3: " + QString::number(state().player[1][3].shooting));
    EXPECT_EQ(heard(get<QLabel>(mainWindow(), "sf")),
              "Your supporters favorite player: " + text("sf"));

    mainWindow().showPage(page("TabSheet4"));
    EXPECT_EQ(heard(get<QLabel>(mainWindow(), "newprice")),
              "Candidate's price: $" + QString::number(state().candidatePlayerPrice));
    EXPECT_EQ(heard(get<QLabel>(mainWindow(), "cprice")),
              "Candidate coach's price: $" + QString::number(state().candidateCoachPrice));
}

TEST_F(SquadPagesReading, PicturesAreDescribedNotNamedByTheirFiles) {
    struct Case {
        const char* page;
        const char* picture;
        const char* file;
    };
    const Case cases[] = {
        {"TabSheet1", "Image1", "options"},
        {"TabSheet1", "trophypicture", "trophy1"},
        {"TabSheet3", "trainingpicture", "training"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        mainWindow().showPage(page(c.page));
        if (std::string(c.picture) == "trophypicture") {
            click("btnclose");
        }
        const QString name = heard(get<QWidget>(mainWindow(), c.picture));
        EXPECT_NE(name, c.file);
        // A few words of what it shows.
        EXPECT_GE(name.split(' ', Qt::SkipEmptyParts).size(), 3) << name.toStdString();
    }
}

namespace {

// Every change a reader is told of while a test runs.
class SquadPagesEvents : public Recording<SquadPagesReading> {
protected:
    bool told(const char* labelName) {
        return events->count(get<QLabel>(mainWindow(), labelName), QAccessible::NameChanged) > 0;
    }
};

} // namespace

TEST_F(SquadPagesEvents, ReadersHearWhatAnActionChanged) {
    setCash(100000);
    click("btnclose");

    events->clear();
    click("boost4");
    EXPECT_TRUE(told("pagrees4")) << "the deal's answer";

    events->clear();
    const auto pool = state().trainingPointPool;
    click("buytp");
    ASSERT_GT(state().trainingPointPool, pool);
    EXPECT_TRUE(told("tpnumber")) << "the pool after a purchase";

    events->clear();
    click("playersearch");
    EXPECT_TRUE(told("newname")) << "the candidate the scout found";
    EXPECT_TRUE(told("newprice"));

    arrange().player[1][1].marker = 2;
    arrange().player[1][2].marker = 5;
    mainWindow().refreshScreen();
    events->clear();
    click("dxButton15"); // markers 1-2
    EXPECT_TRUE(told("m1") && told("m2")) << "the swapped markers";

    // A label that did not change says nothing.
    events->clear();
    mainWindow().paint();
    EXPECT_FALSE(told("straining"));
}
