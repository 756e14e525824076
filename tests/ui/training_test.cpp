// The Training page: the coach, the standing training orders and the points pool.

#include "support.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

using uiTest::get;

class Training : public uiTest::WindowTest {
protected:
    QList<QRadioButton*> items(const QString& group) {
        return get<QGroupBox>(mainWindow(), group)
            ->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
    }
};

// The page's fixed texts are in the page-texts table; here the coach and the prices.
TEST_F(Training, PricesAndCoach) {
    ASSERT_EQ(items("shooting").size(), 4);
    ASSERT_EQ(items("tactics").size(), 4);
    EXPECT_TRUE(items("shooting")[0]->isChecked());
    EXPECT_TRUE(items("tactics")[0]->isChecked());

    EXPECT_EQ(text("coachname"), QString::fromStdString(state().coachName));
    EXPECT_EQ(text("straining"), QString::number(state().coachShooting));
    EXPECT_EQ(text("ttraining"), QString::number(state().coachTactics));
    EXPECT_EQ(text("snone"), "0");
    EXPECT_EQ(text("tnone"), "0");
    const QStringList levels{"basic", "regular", "advanced"};
    for (int l = 1; l <= 3; ++l) {
        EXPECT_EQ(text("s" + levels[l - 1]), QString::number(state().shootingPrice[l]));
        EXPECT_EQ(text("t" + levels[l - 1]), QString::number(state().tacticsPrice[l]));
    }
    EXPECT_EQ(text("tpnumber"), "30");
    EXPECT_EQ(text("tpprice"), QString::number(state().trainingPointPrice));
}

// Without a refresh between them, every purchase costs the price on show.
TEST_F(Training, PointsAtThePriceAndOneShort) {
    const std::int32_t price = state().trainingPointPrice;
    setCash(price - 1);
    click("buytp");
    EXPECT_EQ(text("tpnumber"), "30");
    EXPECT_EQ(text("lblcash"), QString::number(price - 1));

    setCash(3 * price);
    for (int i = 1; i <= 3; ++i) {
        click("buytp");
        EXPECT_EQ(text("tpnumber"), QString::number(30 + 10 * i));
        EXPECT_EQ(text("lblcash"), QString::number((3 - i) * price));
        EXPECT_EQ(text("tpprice"), QString::number(price));
    }
}

TEST_F(Training, LevelsAreStandingOrdersUntilANewGame) {
    items("shooting")[3]->click();
    items("tactics")[2]->click();
    EXPECT_EQ(state().shootingLevel, 3);
    EXPECT_EQ(state().tacticsLevel, 2);
    click("dxButton8"); // a refresh leaves the orders alone
    EXPECT_TRUE(items("shooting")[3]->isChecked());
    EXPECT_TRUE(items("tactics")[2]->isChecked());

    arrange().trainingPointPool = 0;
    uiTest::answers().box("Are you sure?", QMessageBox::Yes);
    trigger("Newgame1");
    EXPECT_TRUE(items("shooting")[0]->isChecked());
    EXPECT_TRUE(items("tactics")[0]->isChecked());
    EXPECT_EQ(state().shootingLevel, 0);
    EXPECT_EQ(text("tpnumber"), "30");
}

} // namespace
