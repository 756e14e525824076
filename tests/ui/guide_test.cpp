// The how-to-play guide quotes the rules' numbers: each fee, range and series in it is the
// one the game charges and pays, worked out here by hand, and follows the state where the
// rule does.

#include "guide.h"
#include "objectnames.h"
#include "support.h"

#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

using uiTest::WindowTest;

QString money(std::int64_t v) {
    return "$" + QString::number(v);
}
QString between(std::int64_t lo, std::int64_t hi) {
    return money(lo) + QChar(0x2013) + money(hi);
}

class GuideTest : public WindowTest {
protected:
    // The guide as the player reads it.
    QString guide() {
        QTextDocument doc;
        doc.setHtml(ui::guideHtml(mainWindow().game()));
        // One line of words, as the sentences run.
        return doc.toPlainText().simplified();
    }
    void expectQuotes(const QString& text, const QString& fragment) {
        EXPECT_TRUE(text.contains(fragment))
            << "the guide does not say: " << fragment.toStdString();
    }
};

TEST_F(GuideTest, QuotesTheFeesResultsPrizesAndUpgradeSeries) {
    const QString g = guide();
    const std::vector<QString> fragments{
        "starts with $2000",
        "A player search costs $100",
        "A coach search costs $150",
        "A chemist search costs $100",
        // Gate money is a draw of 150 from 300, of 100 from 100, of 50 from 0.
        "A win brings 3 league points and " + between(300, 449),
        "a tie 1 point and " + between(100, 199),
        "a loss nothing in the table and " + between(0, 49),
        // Each prize is a draw of 200 on top of its base.
        "first " + between(3000, 3199),
        "second " + between(1500, 1699),
        "third " + between(900, 1099),
        // After level l the lab costs 490 x l - 1 and security 150 x l.
        "The first upgrade costs $500, then $489, $979, $1469, $1959",
        "Security costs $100, then $150, $300, $450",
        // Without security the thief draws 0..99 and gets in on 51..99.
        "without security one breaks in 49 weeks in 100",
        "adds $30 on every full $100",
        "adds 10 training points to the pool",
        "bought 10 at a time",
        "Each field of peyote adds $50 a week",
        "in place 9 or 10",
        "2 times the level",
        "plus up to $9",
        "A match lasts at most 15 minutes",
        // Forty-five ticks (fifteen minutes of three) at 800, 500 and 300 ms.
        "36 seconds at Slow",
        "22.5 seconds at Normal",
        "13.5 seconds at Fast",
        "from 20 to 1000 weeks",
        "buys the player at a position 5 to 14 more shooting",
        // His mood is a draw of 0..49 that must come out above 10.
        "he says yes only 39 times in 50",
    };
    for (const auto& f : fragments) {
        expectQuotes(g, f);
    }
}

TEST_F(GuideTest, QuotesEveryPriceAndSponsorOfTheTables) {
    const QString g = guide();
    // The week's prices, as every week after the first draws them.
    const struct {
        const char* name;
        std::int64_t lowest, highest;
    } markers[] =
        {
            {"Basic gun", 90, 109},       {"MB gun", 190, 239},         {"SniperMark", 350, 449},
            {"Neotron tech", 700, 899},   {"Cheetah action", 900, 999}, {"Piranha gun", 1300, 1399},
            {"Diamond pro", 1700, 1899},  {"Viper Epump", 2500, 2999},  {"Lightening", 4000, 4199},
            {"Hell Furlong", 8000, 8199}, {"Tech demon", 15000, 16999},
        },
      orbs[] = {
          {"Orb of Accuracy", 800, 1099}, {"Orb of Wisdom", 700, 999},
          {"Orb of Lore", 2000, 2499},    {"Orb of Chaos", 4000, 5999},
          {"Orb of Kravon", 4500, 7499},  {"Orb of Training pool", 2000, 3499},
      };
    for (const auto& m : markers) {
        expectQuotes(g, QString(m.name) + ": " + between(m.lowest, m.highest));
    }
    for (const auto& o : orbs) {
        expectQuotes(g, QString(o.name) + " (" + between(o.lowest, o.highest) + ")");
    }
    // Each sponsor pays his base plus a draw of a fifth of it.
    const struct {
        std::int64_t lowest, highest, applyFee, dumpFee;
        const char* run;
        int points;
    } sponsors[] = {
        {},
        {150, 179, 300, 400, "1 match", 1},
        {200, 239, 500, 300, "2 matches", 1},
        {300, 359, 1000, 200, "2 matches", 2},
        {400, 479, 1500, 100, "3 matches", 2},
    };
    for (int k = 1; k <= game::sponsors; ++k) {
        const auto& want = sponsors[k];
        expectQuotes(g, toQString(state().sponsorNames[k]) + " pays " +
                            between(want.lowest, want.highest) + " a match; applying costs " +
                            money(want.applyFee) + ", dropping " + money(want.dumpFee) +
                            "; he wants more than " + want.run + " unbeaten and " +
                            QString::number(want.points));
    }
}

TEST_F(GuideTest, FollowsTheStateWhereTheRulesDo) {
    auto& s = arrange();
    s.seasonLength = 37;
    s.peyoteCost = 777;
    s.trainingPointPrice = 321;
    s.chemistDegree = 4;
    s.chemistExperience = 15;
    s.chemistKnowledge = 50;
    const QString g = guide();
    expectQuotes(g, "A season of 37 weeks holds 36 matches");
    // 1.7 times, a hair short: 777 x 1.7 = 1320.9, and 1320 x 1.7 = 2244 comes out 2243.
    expectQuotes(g, "the next costs $777, then $1320 and $2243");
    expectQuotes(g, "now for $321");
    // (4 x 1.7 + 15 x 2.5 + 50) = 94.3 a level and a half: 141.45, 282.9 and 424.35.
    expectQuotes(g, "about $141 a week at level 1, $282 at level 2 and $424 at level 3");
    for (int l = 1; l <= game::trainingLevels; ++l) {
        expectQuotes(g, "shooting " + money(s.shootingPrice[l]) + ", tactics " +
                            money(s.tacticsPrice[l]));
    }
}

TEST_F(GuideTest, TheTeamNameIsShownAsTyped) {
    arrange().yourTeamName = "<b>Red & Blue</b>";
    const QString html = ui::guideHtml(mainWindow().game());
    EXPECT_TRUE(html.contains("&lt;b&gt;Red &amp; Blue&lt;/b&gt;"));
    expectQuotes(guide(), "You run <b>Red & Blue</b>,");
}

TEST_F(GuideTest, OpensFromTheMenuAndF1) {
    auto* item = uiTest::get<QAction>(mainWindow(), objects::guideAction);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F1));
    QString shown;
    uiTest::answers().dialog(objects::guideDialog, [&shown](QDialog& d) {
        shown = uiTest::get<QTextBrowser>(d, objects::guideText)->toPlainText();
    });
    trigger(objects::guideAction);
    EXPECT_TRUE(shown.contains("How to play"));
    EXPECT_TRUE(shown.contains("Relegation and bankruptcy"));
}

} // namespace
