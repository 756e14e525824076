// What a screen reader meets on the Paintball Gear, Finances, League and Schedule pages: the
// shops and their tabs by name, pictures as graphics that say what they show, a price heard
// once with what it is the price of, and no "$", "vs" or bare row number on its own between
// the values it belongs to.

#include "accessibility.h"
#include "objectnames.h"
#include "support.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <functional>

namespace {

using uiTest::accessible;
using uiTest::accessibleName;
using uiTest::get;

class PageReadout : public uiTest::WindowTest {};

TEST_F(PageReadout, TheShopsAndTheOrbTabsAreNamedByWhatTheySell) {
    auto* markers = get<QTabWidget>(mainWindow(), objects::markerTabs);
    auto* orbs = get<QTabWidget>(mainWindow(), objects::orbTabs);
    ASSERT_TRUE(markers != nullptr && orbs != nullptr);
    EXPECT_EQ(accessibleName(markers), "Markers");
    EXPECT_EQ(accessibleName(orbs), "Orbs");

    for (int k = 1; k <= game::orbs; ++k) {
        const QString orb = toQString(state().orbName[k]);
        orbs->setCurrentIndex(k - 1);
        // The tab list is heard by the tab in front, and each tab by its orb.
        auto* list = accessible(orbs->tabBar());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->text(QAccessible::Name), orb);
        ASSERT_GE(list->childCount(), game::orbs); // and the two scroll buttons
        QAccessibleInterface* tab = list->child(k - 1);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->text(QAccessible::Name), orb);
        EXPECT_EQ(orbs->tabToolTip(k - 1), orb);
    }
    for (int k = 1; k <= game::markerKinds; ++k) {
        markers->setCurrentIndex(k - 1);
        EXPECT_EQ(accessibleName(markers->tabBar()), toQString(state().markerNames[k]));
    }
}

TEST_F(PageReadout, PicturesAreGraphicsThatSayWhatTheyShow) {
    QStringList pictures{objects::labPicture, objects::plantationPicture};
    for (int k = 1; k <= game::markerKinds; ++k) {
        pictures << objects::markerPicture[k];
    }
    for (int k = 1; k <= game::orbs; ++k) {
        pictures << objects::orbPicture[k];
    }
    QStringList said;
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.toStdString());
        auto* i = accessible(get<QWidget>(mainWindow(), picture));
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->role(), QAccessible::Graphic);
        const QString description = i->text(QAccessible::Name);
        // A few words, and not the picture's file name ("marker3", "orb6").
        EXPECT_GE(description.split(' ').size(), 3) << description.toStdString();
        EXPECT_FALSE(description.contains(QRegularExpression("^(marker|orb)\\d+$")));
        ASSERT_NE(i->imageInterface(), nullptr);
        EXPECT_EQ(i->imageInterface()->imageDescription(), description);
        said << description;
    }
    said.removeDuplicates();
    EXPECT_EQ(said.size(), pictures.size()) << "each picture is told apart from the others";
    EXPECT_TRUE(accessibleName(get<QWidget>(mainWindow(), objects::labPicture))
                    .contains("Kravon laboratory"));
    EXPECT_TRUE(
        accessibleName(get<QWidget>(mainWindow(), objects::plantationPicture)).contains("peyote"));
}

TEST_F(PageReadout, APriceIsHeardOnceWithWhatItIsThePriceOf) {
    const auto once = [](const QString& heardName, const QString& what) {
        EXPECT_EQ(heardName.count("Price"), 1) << heardName.toStdString();
        EXPECT_TRUE(heardName.startsWith(what)) << heardName.toStdString();
    };
    for (int k = 1; k <= game::markerKinds; ++k) {
        const QString heardName =
            accessibleName(get<QWidget>(mainWindow(), objects::markerPrice[k]));
        once(heardName, toQString(state().markerNames[k]));
        EXPECT_TRUE(heardName.endsWith("$" + QString::number(state().markerPrice[k])));
    }
    for (int k = 1; k <= game::orbs; ++k) {
        const QString heardName = accessibleName(get<QWidget>(mainWindow(), objects::orbPrice[k]));
        once(heardName, toQString(state().orbName[k]));
        EXPECT_TRUE(heardName.endsWith("$" + QString::number(state().orbPrice[k])));
    }
    // An amount shown after its own "$" is heard with it.
    EXPECT_EQ(accessibleName(get<QWidget>(mainWindow(), objects::labPrice)),
              "Price of the next lab level: $" + QString::number(state().labCost));
    EXPECT_EQ(accessibleName(get<QWidget>(mainWindow(), objects::plantationPrice)),
              "Price of the next upgrade: $" + QString::number(state().peyoteCost));
}

TEST_F(PageReadout, NothingStandsAloneBetweenTheValuesItJoins) {
    for (const char* sheet :
         {objects::pageTab[5], objects::pageTab[6], objects::pageTab[7], objects::pageTab[8]}) {
        SCOPED_TRACE(sheet);
        int heardNodes = 0;
        auto* page = get<QWidget>(mainWindow(), sheet);
        ASSERT_NE(page, nullptr);
        eachView(page, [&](const QString&) {
            uiTest::eachAccessible(accessible(page), [&](QAccessibleInterface* node) {
                if (node->state().invisible) {
                    return;
                }
                ++heardNodes;
                const QString n = node->text(QAccessible::Name);
                EXPECT_FALSE(uiTest::bare(n))
                    << "\"" << n.toStdString() << "\" ("
                    << (node->object() ? node->object()->metaObject()->className() : "?") << ")";
            });
        });
        EXPECT_GT(heardNodes, 0) << "the page is in front and read";
    }
    // What the unspoken labels said is in their neighbours' names.
    EXPECT_EQ(accessibleName(get<QWidget>(mainWindow(), objects::tableName[3])),
              "Team in place 3: " +
                  toQString(mainWindow().game().displayName(state().tableTeam[3]).text));
    EXPECT_TRUE(accessibleName(get<QWidget>(mainWindow(), objects::pairingTeam[2]))
                    .startsWith("Away team, pairing 1"));
}

// What the reader is told as the player buys, applies and searches: every label the action
// changed on these pages says so.
TEST_F(PageReadout, WhatAnActionChangesIsAnnounced) {
    struct Row {
        const char* name;
        QString control; // the button, or the name label, the player clicks
        QStringList changed;
    };
    const std::vector<Row> rows{
        {"an orb bought", objects::buyOrbButton[2], {objects::ownedOrb[2]}},
        {"a marker sold", objects::sellButton, {objects::squadMarker[1], objects::salePrice}},
        {"a sponsor asked", objects::applyButton[1], {objects::sponsorAnswer[1]}},
        {"a chemist searched",
         objects::chemistSearchButton,
         {objects::candidateChemistName, objects::candidateChemistExperience,
          objects::candidateChemistKnowledge, objects::candidateChemistPrice}},
        {"the plantation upgraded",
         objects::plantationUpgradeButton,
         {objects::plantationLevel, objects::plantationPrice, objects::plantationIncome}},
        {"a team picked in the table",
         objects::tableName[4],
         {objects::rosterTeam, objects::rosterName[1], objects::rosterShooting[1]}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        setCash(100'000);
        const uiTest::AccessibilityEvents events;
        if (mainWindow().findChild<QPushButton*>(r.control) != nullptr) {
            click(r.control);
        } else {
            clickLabel(r.control);
        }
        const QStringList told = events.objectNames(QAccessible::NameChanged);
        for (const auto& label : r.changed) {
            EXPECT_TRUE(told.contains(label))
                << label.toStdString() << " not among " << told.join(" ").toStdString();
        }
    }
}

// The squad's names say which player the shop works for, as the ">" shows it.
TEST_F(PageReadout, TheSelectedPlayerIsHeardAsSelected) {
    const auto selected = [this] {
        int found = 0;
        for (int p = 1; p <= game::positions; ++p) {
            if (accessibleName(get<QWidget>(mainWindow(), objects::gearSquadName[p]))
                    .startsWith("Selected")) {
                found = found == 0 ? p : -1;
            }
        }
        return found;
    };
    EXPECT_EQ(selected(), 1);
    clickLabel(objects::gearSquadName[4]);
    EXPECT_EQ(selected(), 4);
    EXPECT_TRUE(isShown(objects::selectionMark4));
}

} // namespace
