// What a screen reader meets on the Team, Tactics, Training and Scout pages: no row number,
// "$", "vs" or dash read out on its own between the values, pictures described in words,
// and a change event whenever a value the player is watching changes.

#include "accessibility.h"
#include "objectnames.h"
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

    mainWindow().showPage(page(objects::pageTab[1]));
    expectNoBareMarks(page(objects::pageTab[1]), "Team, options open");
    click(objects::closeOptionsButton);
    expectNoBareMarks(page(objects::pageTab[1]), "Team, squad");

    mainWindow().showPage(page(objects::pageTab[2]));
    auto* tactics = get<QTabWidget>(mainWindow(), objects::subPages);
    ASSERT_NE(tactics, nullptr);
    for (int i = 0; i < tactics->count(); ++i) {
        tactics->setCurrentIndex(i);
        expectNoBareMarks(tactics->currentWidget(), qPrintable("Tactics, " + tactics->tabText(i)));
    }

    mainWindow().showPage(page(objects::pageTab[3]));
    expectNoBareMarks(page(objects::pageTab[3]), "Training");
    mainWindow().showPage(page(objects::pageTab[4]));
    expectNoBareMarks(page(objects::pageTab[4]), "Scout");
}

TEST_F(SquadPagesReading, ValuesStillSayWhatTheyAre) {
    // Folding the marks away must not leave a value that only reads as a number.
    showEverything();
    mainWindow().showPage(page(objects::pageTab[2]));
    auto* tactics = get<QTabWidget>(mainWindow(), objects::subPages);
    ASSERT_NE(tactics, nullptr);
    tactics->setCurrentIndex(1);
    const QString price = heard(get<QLabel>(mainWindow(), objects::dealPrice[2]));
    EXPECT_TRUE(price.startsWith("Price of a boost, position 2: ")) << price.toStdString();
    EXPECT_TRUE(price.endsWith(QString::number(state().boostPrice[2]))) << price.toStdString();

    click(objects::closeOptionsButton);
    mainWindow().showPage(page(objects::pageTab[1]));
    EXPECT_EQ(heard(get<QLabel>(mainWindow(), objects::shootingLabel[3])),
              "Shooting accuracy, position 3: " + QString::number(state().player[1][3].shooting));
    EXPECT_EQ(heard(get<QLabel>(mainWindow(), objects::favouriteName)),
              "Your supporters favorite player: " + text(objects::favouriteName));

    mainWindow().showPage(page(objects::pageTab[4]));
    EXPECT_EQ(heard(get<QLabel>(mainWindow(), objects::candidatePrice)),
              "Candidate's price: $" + QString::number(state().candidatePlayerPrice));
    EXPECT_EQ(heard(get<QLabel>(mainWindow(), objects::coachPrice)),
              "Candidate coach's price: $" + QString::number(state().candidateCoachPrice));
}

TEST_F(SquadPagesReading, PicturesAreDescribedNotNamedByTheirFiles) {
    struct Case {
        const char* page;
        const char* picture;
        const char* file;
    };
    const Case cases[] = {
        {objects::pageTab[1], objects::optionsPicture, "options"},
        {objects::pageTab[1], objects::trophyPicture, "trophy1"},
        {objects::pageTab[3], objects::trainingPicture, "training"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        mainWindow().showPage(page(c.page));
        if (std::string(c.picture) == objects::trophyPicture) {
            click(objects::closeOptionsButton);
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
    click(objects::closeOptionsButton);

    events->clear();
    click(objects::dealButton[4]);
    EXPECT_TRUE(told(objects::dealNote[4])) << "the deal's answer";

    events->clear();
    const auto pool = state().trainingPointPool;
    click(objects::buyPoints);
    ASSERT_GT(state().trainingPointPool, pool);
    EXPECT_TRUE(told(objects::poolPoints)) << "the pool after a purchase";

    events->clear();
    click(objects::playerSearchButton);
    EXPECT_TRUE(told(objects::candidateName)) << "the candidate the scout found";
    EXPECT_TRUE(told(objects::candidatePrice));

    arrange().player[1][1].marker = 2;
    arrange().player[1][2].marker = 5;
    mainWindow().refreshScreen();
    events->clear();
    click(objects::teamMarkerSwap12); // markers 1-2
    EXPECT_TRUE(told(objects::markerLabel[1]) && told(objects::markerLabel[2]))
        << "the swapped markers";

    // A label that did not change says nothing.
    events->clear();
    mainWindow().paint();
    EXPECT_FALSE(told(objects::trainingCoachShooting));
}
