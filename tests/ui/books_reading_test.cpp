// The windows that look back and look up, as a screen reader reads them: the season
// history's cells each with their column's name, the guide line by line under the caret,
// every text of these windows reachable in the reader's tree; and a language switch while
// the history is open changes its words at once and leaves it where the player had it.

#include "about.h"
#include "accessibility.h"
#include "guide.h"
#include "objectnames.h"
#include "seasonhistory.h"
#include "support.h"
#include "translation.h"
#include "trophyroom.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using ui::SeasonHistory;
using uiTest::accessible;
using uiTest::WindowTest;

class BooksReading : public WindowTest {
protected:
    void TearDown() override {
        // The reader leaves with the test; the tests after it run without one.
        uiTest::switchOffAccessibility();
        WindowTest::TearDown();
    }
    // Season 1 of three weeks; season 2 two weeks in, its first a win of 15 to 5.
    void twoSeasons() {
        arrange().cash = 50'000;
        arrange().seasonLength = 4;
        for (const auto& [own, opp] : {std::pair{30, 0}, {10, 10}, {25, 5}, {15, 5}, {0, 40}}) {
            settleWeek(own, opp);
        }
    }
    // The list's cell at `row`, `column` as the reader's table hands it out.
    static QAccessibleInterface* cell(QTreeWidget* list, int row, int column) {
        QAccessibleInterface* table = accessible(list);
        EXPECT_NE(table, nullptr);
        EXPECT_NE(table ? table->tableInterface() : nullptr, nullptr) << "not read as a table";
        return table && table->tableInterface() ? table->tableInterface()->cellAt(row, column)
                                                : nullptr;
    }
};

TEST_F(BooksReading, EachCellOfAWeekIsHeardWithItsColumnsName) {
    uiTest::switchOnAccessibility();
    twoSeasons();
    SeasonHistory w(mainWindow().game());
    w.setModal(false);
    w.show();
    ASSERT_TRUE(activate(w));
    auto* list = uiTest::get<QTreeWidget>(w, objects::historyList);
    ASSERT_NE(list, nullptr);
    const auto& week = mainWindow().game().history().season(2).front();
    const QString opponent = toQString(mainWindow().game().displayName(week.opponent).text);
    const struct {
        int column;
        QString heard;
    } cells[] = {
        {0, "Week 1"},
        {1, "Opponent: " + opponent},
        {3, "Score: 15 : 5"},
        {4, "Result: Won"},
        {5, "Points: 3"},
        {12, "Place: " + QString::number(week.place)},
        {11, "Cash: $" + QString::number(week.cash)},
    };
    for (const auto& c : cells) {
        QAccessibleInterface* heard = cell(list, 0, c.column);
        ASSERT_NE(heard, nullptr) << c.column;
        EXPECT_EQ(heard->text(QAccessible::Name), c.heard);
        // The table tells the cell's column head too, for a reader that asks for it.
        ASSERT_NE(heard->tableCellInterface(), nullptr);
        const auto heads = heard->tableCellInterface()->columnHeaderCells();
        ASSERT_EQ(heads.size(), 1);
        EXPECT_EQ(heads[0]->text(QAccessible::Name), SeasonHistory::columns()[c.column]);
        // Qt hands the head cells to the asker, who lets the cache delete them.
        for (QAccessibleInterface* head : heads) {
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(head));
        }
    }
    // Right and Left walk along the week's row, cell by cell; the whole week stays picked.
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(0), 0);
    QStringList walked;
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}) {
        QTest::keyClick(list, key);
        walked << cell(list, 0, list->currentIndex().column())->text(QAccessible::Name);
        EXPECT_EQ(list->selectedItems(), QList<QTreeWidgetItem*>{list->topLevelItem(0)});
    }
    EXPECT_EQ(walked, (QStringList{
                          "Opponent: " + opponent, "Where: " + QString(week.home ? "Home" : "Away"),
                          "Score: 15 : 5", "Where: " + QString(week.home ? "Home" : "Away")}));
    w.hide();
}

TEST_F(BooksReading, TheGuideIsReadLineByLineUnderTheCaret) {
    uiTest::switchOnAccessibility();
    ui::GuideDialog guide(mainWindow().game());
    guide.setModal(false);
    guide.show();
    ASSERT_TRUE(activate(guide));
    auto* text = uiTest::get<QTextBrowser>(guide, objects::guideText);
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), text) << "the guide does not open with the focus";
    QAccessibleInterface* reader = accessible(text);
    ASSERT_NE(reader, nullptr);
    QAccessibleTextInterface* lines = reader->textInterface();
    ASSERT_NE(lines, nullptr) << "the guide's text is not readable";
    // Down moves the caret a line at a time; the line under it is what a reader speaks.
    QStringList heard;
    for (int i = 0; i < 12; ++i) {
        int start = 0;
        int end = 0;
        heard << lines
                     ->textAtOffset(lines->cursorPosition(), QAccessible::LineBoundary, &start,
                                    &end)
                     .trimmed();
        QTest::keyClick(text, Qt::Key_Down);
    }
    EXPECT_EQ(heard.front(), "How to play");
    EXPECT_EQ(heard.removeDuplicates(), 0)
        << "the caret stood still: " << heard.join(" / ").toStdString();
    EXPECT_TRUE(heard.join(QChar(0x20)).contains("The week")) << heard.join(" / ").toStdString();
    EXPECT_TRUE(heard.join(' ').simplified().contains("Every week the ten teams are drawn into"))
        << heard.join(" / ").toStdString();
    guide.hide();
}

TEST_F(BooksReading, EveryTextOfTheseWindowsIsInTheReadersTree) {
    uiTest::switchOnAccessibility();
    twoSeasons();
    SeasonHistory history(mainWindow().game());
    ui::GuideDialog guide(mainWindow().game());
    AboutDialog about;
    TrophyRoom trophies;
    trophies.fill({0, 2, 0, 1});
    for (QDialog* window : std::initializer_list<QDialog*>{&history, &guide, &about, &trophies}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->setModal(false);
        window->show();
        // All the reader's tree says, as flat review reads it.
        QString said;
        uiTest::eachAccessible(accessible(window), [&said](QAccessibleInterface* node) {
            said += node->text(QAccessible::Name) + '\n' + node->text(QAccessible::Value) + '\n';
            if (auto* t = node->textInterface()) {
                said += t->text(0, t->characterCount()) + '\n';
            }
        });
        QStringList shown;
        for (const auto* l : window->findChildren<QLabel*>()) {
            if (l->isVisible() && !l->text().isEmpty()) {
                shown << l->text();
            }
        }
        if (auto* list = window->findChild<QTreeWidget*>()) {
            shown << SeasonHistory::columns() << list->topLevelItem(0)->text(1);
        }
        if (auto* text = window->findChild<QTextBrowser*>()) {
            shown << text->toPlainText().split('\n').mid(0, 5);
        }
        for (const QString& s : shown) {
            EXPECT_TRUE(said.contains(s)) << "not in the reader's tree: " << s.toStdString();
        }
        window->hide();
    }
}

TEST_F(BooksReading, ALanguageSwitchChangesTheOpenHistoryAtOnceAndKeepsItsPlace) {
    twoSeasons();
    SeasonHistory w(mainWindow().game());
    auto* list = uiTest::get<QTreeWidget>(w, objects::historyList);
    auto* choice = uiTest::get<QComboBox>(w, objects::seasonChoice);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(choice, nullptr);
    choice->setCurrentIndex(0);
    list->setCurrentItem(list->topLevelItem(2));
    const auto words = [&] {
        return QStringList{
            w.windowTitle(), list->headerItem()->text(4), list->topLevelItem(0)->text(4),
            list->topLevelItem(0)->data(1, Qt::AccessibleTextRole).toString().section(':', 0, 0),
            // Heard in full where the head is cut short.
            list->topLevelItem(0)->data(5, Qt::AccessibleTextRole).toString(),
            choice->currentText(), uiTest::text(w, objects::seasonOutcome).section(' ', 0, 0),
            uiTest::text(w, objects::cashReadout).section(' ', 0, 0)};
    };
    const QStringList english{"Season history", "Result",   "Won",      "Opponent",
                              "Points: 3",      "Season 1", "Finished", "Week"};
    ASSERT_EQ(words(), english);
    ui::useLanguage("de");
    EXPECT_EQ(words(), (QStringList{"Saisonverlauf", "Ergebnis", "Sieg", "Gegner", "Punkte: 3",
                                    "Saison 1", "Beendet", "Woche"}));
    // The same season, week and rows as before.
    EXPECT_EQ(w.season(), 1);
    EXPECT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->indexOfTopLevelItem(list->currentItem()), 2);
    ui::useLanguage("en");
    EXPECT_EQ(words(), english);
}

} // namespace
