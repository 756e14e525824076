// The Training page: the coach, the standing training orders and the points pool.

#include "objectnames.h"
#include "support.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

using uiTest::get;

// Checks what the Training page shows and charges against the game state: the coach, the level
// prices, the points pool and the two groups of training levels. Each group has one radio button a
// level, and the button's index is the level stored in the state. Points are bought from the cash
// at once, while a level is an order that stands through a refresh until a new game puts it back
// to 0.
class Training : public uiTest::WindowTest {
protected:
    QList<QRadioButton*> items(const QString& group) {
        return get<QGroupBox>(mainWindow(), group)
            ->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
    }
};

// The page's fixed texts are in the page-texts table; here the coach and the prices.
TEST_F(Training, PricesAndCoach) {
    // Four buttons are levels 0 to 3; the counts are asserted first because the indexing below
    // relies on them.
    ASSERT_EQ(items(objects::shootingGroup).size(), 4);
    ASSERT_EQ(items(objects::tacticsGroup).size(), 4);
    EXPECT_TRUE(items(objects::shootingGroup)[0]->isChecked());
    EXPECT_TRUE(items(objects::tacticsGroup)[0]->isChecked());

    EXPECT_EQ(text(objects::trainingCoachName), QString::fromStdString(state().coachName));
    EXPECT_EQ(text(objects::trainingCoachShooting), QString::number(state().coachShooting));
    EXPECT_EQ(text(objects::trainingCoachTactics), QString::number(state().coachTactics));
    EXPECT_EQ(text(objects::shootingNone), "0");
    EXPECT_EQ(text(objects::tacticsNone), "0");
    const QStringList levels{"basic", "regular", "advanced"};
    for (int l = 1; l <= 3; ++l) {
        // The label names are put together from a prefix and the level: level 1 is read from
        // "sbasic" and "tbasic", level 3 from "sadvanced" and "tadvanced".
        EXPECT_EQ(text("s" + levels[l - 1]), QString::number(state().shootingPrice[l]));
        EXPECT_EQ(text("t" + levels[l - 1]), QString::number(state().tacticsPrice[l]));
    }
    EXPECT_EQ(text(objects::poolPoints), "30");
    EXPECT_EQ(text(objects::pointsPrice), QString::number(state().trainingPointPrice));
}

// Without a refresh between them, every purchase costs the price on show.
TEST_F(Training, PointsAtThePriceAndOneShort) {
    const std::int32_t price = state().trainingPointPrice;
    setCash(price - 1);
    click(objects::buyPoints);
    EXPECT_EQ(text(objects::poolPoints), "30");
    EXPECT_EQ(text(objects::cashLabel), QString::number(price - 1));

    setCash(3 * price);
    // At a price of 400 the cash runs 1200, 800, 400, 0 while the pool goes 30, 40, 50, 60: ten
    // points a purchase.
    for (int i = 1; i <= 3; ++i) {
        click(objects::buyPoints);
        EXPECT_EQ(text(objects::poolPoints), QString::number(30 + 10 * i));
        EXPECT_EQ(text(objects::cashLabel), QString::number((3 - i) * price));
        EXPECT_EQ(text(objects::pointsPrice), QString::number(price));
    }
}

TEST_F(Training, LevelsAreStandingOrdersUntilANewGame) {
    items(objects::shootingGroup)[3]->click();
    items(objects::tacticsGroup)[2]->click();
    EXPECT_EQ(state().shootingLevel, 3);
    EXPECT_EQ(state().tacticsLevel, 2);
    click(objects::positionSwap12); // a refresh leaves the orders alone
    EXPECT_TRUE(items(objects::shootingGroup)[3]->isChecked());
    EXPECT_TRUE(items(objects::tacticsGroup)[2]->isChecked());

    // The pool starts at 30, so it is emptied here; the 30 expected at the end can then only come
    // from the new game.
    arrange().trainingPointPool = 0;
    uiTest::answers().box("Are you sure?", QMessageBox::Yes);
    trigger(objects::newGameAction);
    EXPECT_TRUE(items(objects::shootingGroup)[0]->isChecked());
    EXPECT_TRUE(items(objects::tacticsGroup)[0]->isChecked());
    EXPECT_EQ(state().shootingLevel, 0);
    EXPECT_EQ(text(objects::poolPoints), "30");
}

} // namespace
