// The fixed texts each page shows: captions, button captions, the tabs of its sub-pages and
// the items of its choices, one table row per page and one for the header above them. The
// behaviour tests of each page leave the texts to this table and check what the game changes.

#include "objectnames.h"
#include "support.h"
#include "widgets.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <ostream>

using namespace uiTest;

namespace {

// Lines that some label below `where` shows. `where` names a widget, or a tab widget and
// the index of one of its sub-pages ("PageControl2:3").
struct Captions {
    QString where;
    // Each line must equal the whole text of one label, since the test looks it up in a list of
    // label texts. A part of a longer text doesn't count, nor does different case or spacing.
    // Order and further labels are not checked, and a line that several labels show needs to be
    // listed only once.
    QStringList lines;
};
// The test finds the button as a QAbstractButton, so a radio button such as normalButton can stand
// here as well as a push button.
struct Caption {
    QString name; // a push button's object name
    QString text;
};
// Count and order both matter: a tab too many or too few fails before any text is compared.
struct Tabs {
    QString widget;
    QStringList texts; // in order
};
// The items are compared as one whole list, so a missing, extra or reordered item fails, and so
// does a stray space: "Advanced " ends in one under Training's shooting group and has none under
// its tactics group.
struct Choice {
    QString group;
    QStringList items; // in order
};

// One test parameter. An empty list means that its loop in the test runs zero times, so the row
// makes no claim about that kind of widget.
struct Page {
    // Becomes the end of the test's name as well, so two rows must not share it. The rows fill it
    // with string literals, which outlive every copy of the row.
    const char* name; // the page's tab, or "Header"
    QList<Captions> captions;
    QList<Caption> buttons;
    QList<Tabs> tabs;
    QList<Choice> choices;
};

// GoogleTest finds this through the namespace of Page and uses it to print the parameter;
// otherwise a failure would show the raw bytes of the struct.
void PrintTo(const Page& p, std::ostream* os) {
    *os << p.name;
}

// The buttons `pattern` with numbers first..last, all with one caption.
QList<Caption> numbered(const QString& pattern, int first, int last, const QString& text) {
    QList<Caption> out;
    // Both ends are included: "boost%1" with 1 and 5 gives boost1 to boost5. A first above last
    // gives an empty list.
    for (int i = first; i <= last; ++i) {
        out.push_back({pattern.arg(i), text});
    }
    return out;
}

// The row's place is the index of the orb's sub-page, counted from 0. Each string is the full text
// of one label, so a description that wraps over three labels has three strings, split exactly
// where the window splits them.
const QStringList orbDescriptions[] = {
    {"Orb of Accuracy is believed to increase", "the accuracy of a team that uses it"},
    {"Orb of Wisdom is an ancient artifact", "that is supposed to positively affect",
     "tactics of a team that owns it"},
    {"Orb of Lore is an unbelievable artifact", "that helps your players improve"},
    {"Orb of Chaos is one of a kind artifact", "that makes it easier for your team",
     "to win. Don't expect no miracles though"},
    {"Orb of Kravon increases the income", "from Kravon production by 30% or more"},
    {"Orb of Training pool adds 10 points to", "the training pool each week at no cost",
     "whatsoever"},
};

// The Paintball Gear page's captions: the artifacts' head and each orb's description.
QList<Captions> gearCaptions() {
    QList<Captions> captions{{objects::ownedOrbCard, {"Your artifacts:"}}};
    // The bound is the number of rows in orbDescriptions. Another orb needs a row there, a higher
    // bound here, and in the Paintball Gear row of pages() a further orb tab and "buya" button.
    for (int k = 0; k < 6; ++k) {
        // For k = 3 this is "PageControl2:3" with the Orb of Chaos lines. Only that sub-page is
        // searched, so a description that sits on the wrong tab fails.
        captions.push_back({QString("PageControl2:%1").arg(k), orbDescriptions[k]});
    }
    return captions;
}

// The Team page's buttons: trophy room, the options' two, and the five marker swaps.
QList<Caption> teamButtons() {
    const QStringList swaps{"1-2", "2-3", "3-4", "4-5", "5-1"};
    QList<Caption> buttons{{objects::trophyRoomButton, "Trophy room"},
                           {objects::seasonLengthEnter, "Enter"},
                           {objects::closeOptionsButton, "Close"}};
    // The object names are counted from 1 and the captions from 0: a = 5 pairs teamMarkerSwaps[5]
    // with swaps[4], "5-1".
    for (int a = 1; a <= 5; ++a) {
        buttons.push_back({objects::teamMarkerSwaps[a], swaps[a - 1]});
    }
    return buttons;
}

// Each row gives name, captions, buttons, tabs and choices in that order, with {} where there is
// nothing to check. Where a fixed list is joined with numbered(), it has to be spelled
// QList<Caption>{...}, because a bare brace list can't be an operand of +. Some tab texts are
// constants from objects, such as dealPage, which serve here as the visible text.
QList<Page> pages() {
    return {
        {"Header", {{objects::statusPanel, {"Cash:", "$", "Week:", "Season:"}}}, {}, {}, {}},
        {"Team",
         {{objects::pageTab[1],
           {"Shooting accuracy", "Tactics", "Marker", "tags", "flags taken", "flags hung",
            "Swap markers", "Your supporters favorite player", "-", "Difficulty level",
            "Games per season", "Your team's name"}}},
         teamButtons(),
         {},
         {{objects::difficultyGroup,
           {"Easy", "Amateur league", "Pro league", "Major league", "Impossible"}}}},
        {"Tactics",
         {{objects::pageTab[2],
           {"Your player is more likely to", "engage the opponent in a similar",
            "position. Keep this in mind when", "repositioning your players...",
            "Players will do their best in the next game if you pay them a certain amount of "
            "cash...",
            "Price",
            "Tell your players if you want them to focus on grabbing the flag or just waste the "
            "opponents"}}},
         QList<Caption>{{objects::positionSwap12, "1-2"},
                        {objects::positionSwap23, "2-3"},
                        {objects::positionSwap34, "3-4"},
                        {objects::positionSwap45, "4-5"}} +
             numbered("boost%1", 1, 5, "Deal"),
         {{objects::subPages,
           {objects::positionsPage, objects::dealPage, "Run for the flag priority"}}},
         {{objects::priorityGroup[1], {"high", "regular", "low"}},
          {objects::priorityGroup[2], {"high", "regular", "low"}},
          {objects::priorityGroup[3], {"high", "regular", "low"}},
          {objects::priorityGroup[4], {"high", "regular", "low"}},
          {objects::priorityGroup[5], {"high", "regular", "low"}}}},
        {"Training",
         {{objects::pageTab[3],
           {"Training improves your players shooting accuracy and tactics.",
            "Payments for training are deducted every week",
            "The better coach you got the more money you pay for training. ",
            "Your coach is able to improve the players by using training points from the pool. ",
            "When there are no points in the pool, your players are not improving, so you don't "
            "wanna run outa these points",
            "Price of training points changes depending on how good your coach is and random "
            "factors.",
            "Coach", "Shooting training", "Tactics training", "Training points", "pool",
            "Price of 10 points"}}},
         {{objects::buyPoints, "Buy"}},
         {},
         {{objects::shootingGroup, {"None", "Basic", "Regular", "Advanced "}},
          {objects::tacticsGroup, {"None", "Basic", "Regular", "Advanced"}}}},
        {"Scout",
         {{objects::pageTab[4],
           {"Shooting accuracy", "Tactics", "Marker", "Price", "Shooting training",
            "Tactics training", "$"}}},
         QList<Caption>{{objects::playerSearchButton, "Search for a player ( $100 )"},
                        {objects::coachSearchButton, "Search for a coach ( $150 )"},
                        {objects::hireCoachButton, "Replace your coach"}} +
             numbered("replace%1", 1, 5, "replace"),
         {},
         {}},
        {"Paintball Gear",
         gearCaptions(),
         numbered("buy%1", 1, 11, "Buy") + numbered("buya%1", 1, 6, "Buy") +
             QList<Caption>{{objects::sellButton, "Sell marker"},
                            {objects::gearMarkerSwap12, "1-2"},
                            {objects::gearMarkerSwap23, "2-3"},
                            {objects::gearMarkerSwap34, "3-4"},
                            {objects::gearMarkerSwap45, "4-5"},
                            {objects::gearMarkerSwap51, "5-1"}},
         {{objects::markerTabs,
           {"Basic gun", "MB gun", "SniperMark", "Neotron tech", "Cheetah action", "Piranha gun",
            "Diamond pro", "Viper Epump", "Lightening", "Hell Furlong", "Tech demon"}},
          {objects::orbTabs, {"1", "2", "3", "4", "5", "6"}}},
         {}},
        {"Finances",
         {{objects::pageTab[6],
           {"You can raise money by making Kravon, getting sponsor's support and growing peyote "
            "cactuses",
            "Upgrade Lab security to lower the likelihood of theft.",
            "Before you apply for sponsorship be sure your team is performing well. ",
            "Lab level:", "Security level:", "average income a week:", "Chemist", "Degree",
            "Experience", "Knowledge of chemistry",
            "Your sponsor:", "Production level:", "Income a week:", "Price", "$"}}},
         {{objects::labUpgradeButton, "Lab upgrade"},
          {objects::securityUpgradeButton, "Security upgrade"},
          {objects::plantationUpgradeButton, "upgrade"},
          {objects::chemistSearchButton, "Search for a chemist ($100)"},
          {objects::hireChemistButton, "replace your chemist"},
          {objects::applyButton[1], "Apply for sponsorship ($300)"},
          {objects::applyButton[2], "Apply for sponsorship ($500)"},
          {objects::applyButton[3], "Apply for sponsorship ($1000)"},
          {objects::applyButton[4], "Apply for sponsorship ($1500)"},
          {objects::dumpButton[1], "Dump the sponsor ($400)"},
          {objects::dumpButton[2], "Dump the sponsor ($300)"},
          {objects::dumpButton[3], "Dump the sponsor ($200)"},
          {objects::dumpButton[4], "Dump the sponsor ($100)"}},
         {{objects::financesTabs,
           {"Kravon laboratory", objects::sponsorsPage, "Peyote production", "Chemist search"}}},
         {}},
        {"League table",
         {{objects::pageTab[7], {"Team", "Points", "Shooting", "Tactics"}}},
         {},
         {},
         {}},
        {"Schedule",
         {{objects::pageTab[8], {"Next round", "Favorites to win:", "vs"}}},
         {},
         {},
         {}},
        {"Next game",
         {{objects::pageTab[9], {"vs", "Time:"}}},
         {{objects::startButton, "Start Game"},
          {objects::pauseButton, "Pause"},
          {objects::fastButton, "Fast"},
          {objects::normalButton, "Normal"},
          {objects::slowButton, "Slow"}},
         {},
         {}},
    };
}

// WindowTest is already a test fixture, so the parameter comes in through WithParamInterface
// rather than TestWithParam. Each row runs with a fixture of its own.
class PageTexts : public WindowTest, public ::testing::WithParamInterface<Page> {
protected:
    QWidget* where(const QString& place) {
        // Without a colon the whole string is an object name; with one, "PageControl2:3" splits
        // into the tab widget's name and the index 3. An object name used here therefore can't
        // contain a colon itself.
        const auto parts = place.split(':');
        if (parts.size() == 1) {
            return get<QWidget>(mainWindow(), place);
        }
        auto* tabs = get<QTabWidget>(mainWindow(), parts[0]);
        // QTabWidget::widget() gives null for an index out of range, which the caller's assertion
        // reports. Text that is no number turns into 0 and would pick the first sub-page.
        return tabs ? tabs->widget(parts[1].toInt()) : nullptr;
    }
};

TEST_P(PageTexts, AreTheGamesOwn) {
    const Page& page = GetParam();
    for (const auto& c : page.captions) {
        QWidget* root = where(c.where);
        // A failed ASSERT leaves the test at once, so the rest of this page goes unchecked, but
        // the null pointer is never used.
        ASSERT_NE(root, nullptr) << c.where.toStdString();
        QStringList shown;
        // The search goes through all levels below root and takes hidden labels too, so texts on
        // sub-pages that are not in front are found without switching tabs.
        for (auto* l : root->findChildren<QLabel*>()) {
            shown << l->text();
        }
        for (const auto& line : c.lines) {
            // EXPECT rather than ASSERT, so that one run lists every missing line of the page.
            EXPECT_TRUE(shown.contains(line))
                << c.where.toStdString() << ": " << line.toStdString();
        }
    }
    for (const auto& b : page.buttons) {
        auto* button = get<QAbstractButton>(mainWindow(), b.name);
        ASSERT_NE(button, nullptr);
        // text() returns the caption as it was set, so an "&" that marks a shortcut would count as
        // part of it.
        EXPECT_EQ(button->text(), b.text) << b.name.toStdString();
    }
    for (const auto& t : page.tabs) {
        auto* tabs = get<QTabWidget>(mainWindow(), t.widget);
        ASSERT_NE(tabs, nullptr);
        // This has to stop the test on a mismatch: the loop below runs to the widget's count and
        // would otherwise read past the end of t.texts.
        ASSERT_EQ(tabs->count(), t.texts.size()) << t.widget.toStdString();
        for (int i = 0; i < tabs->count(); ++i) {
            EXPECT_EQ(tabs->tabText(i), t.texts[i]) << t.widget.toStdString();
        }
    }
    for (const auto& c : page.choices) {
        auto* group = get<QGroupBox>(mainWindow(), c.group);
        ASSERT_NE(group, nullptr);
        QStringList items;
        // The order compared is the one in which ui::radioItems returns the buttons.
        for (auto* item : ui::radioItems(group)) {
            items << item->text();
        }
        EXPECT_EQ(items, c.items) << c.group.toStdString();
    }
}

// The last argument builds each test's name from its row. GoogleTest accepts only letters, digits
// and underscores there, so the spaces have to go.
INSTANTIATE_TEST_SUITE_P(EveryPage, PageTexts, ::testing::ValuesIn(pages()), [](const auto& row) {
    QString name;
    for (const auto& word : QString(row.param.name).split(' ')) {
        // Only the first letter of a word is raised and the rest is kept: "League table" becomes
        // "LeagueTable", and "Header" stays as it is.
        name += word.left(1).toUpper() + word.mid(1);
    }
    return name.toStdString();
});

} // namespace
