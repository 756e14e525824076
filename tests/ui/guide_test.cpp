// The how-to-play guide quotes the rules' own numbers: each number in it is the one the
// rules' table or function gives, and follows the state where the rule does.

#include "guide.h"
#include "rules.h"
#include "support.h"
#include "tables.h"

#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

using uiTest::WindowTest;
namespace rules = game::rules;
namespace tables = game::tables;

QString money(std::int64_t v) {
    return "$" + QString::number(v);
}
QString between(std::int64_t lo, std::int64_t hi) {
    return money(lo) + QChar(0x2013) + money(hi);
}
QString sv(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

class GuideTest : public WindowTest {
protected:
    // The guide as the player reads it.
    QString guide() {
        QTextDocument doc;
        doc.setHtml(ui::guideHtml(form().game()));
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
        "starts with " + money(rules::startCash),
        "A player search costs " + money(game::rules::playerSearchFee),
        "A coach search costs " + money(game::rules::coachSearchFee),
        "A chemist search costs " + money(rules::chemistSearchFee),
        "A win brings " + QString::number(rules::winPoints) + " league points and " +
            between(rules::winMoney.lowest(), rules::winMoney.highest()),
        "a tie " + QString::number(rules::tiePoints) + " point and " +
            between(rules::tieMoney.lowest(), rules::tieMoney.highest()),
        "a loss nothing in the table and " +
            between(rules::lossMoney.lowest(), rules::lossMoney.highest()),
        "first " + between(rules::prizes[1].lowest(), rules::prizes[1].highest()),
        "second " + between(rules::prizes[2].lowest(), rules::prizes[2].highest()),
        "third " + between(rules::prizes[3].lowest(), rules::prizes[3].highest()),
        "The first upgrade costs " + money(rules::labFirstCost) + ", then " +
            money(rules::labCostAfter(1)) + ", " + money(rules::labCostAfter(2)) + ", " +
            money(rules::labCostAfter(3)) + ", " + money(rules::labCostAfter(4)),
        "Security costs " + money(rules::securityFirstCost) + ", then " +
            money(rules::securityCostAfter(1)) + ", " + money(rules::securityCostAfter(2)) + ", " +
            money(rules::securityCostAfter(3)),
        "without security one breaks in " + QString::number(rules::breakInPercent(0)) +
            " weeks in 100",
        "adds " + money(rules::kravonBonus) + " on every full " + money(rules::kravonPer),
        "adds " + QString::number(rules::orbPoolPoints) + " training points to the pool",
        "bought " + QString::number(game::rules::trainingPointsBundle) + " at a time",
        "Each field of peyote adds " + money(rules::peyoteStep) + " a week",
        "in place " + QString::number(rules::relegationPlace) + " or " +
            QString::number(game::teams),
        QString::number(rules::trainingPriceFactor) + " times the level",
        "plus up to " + money(rules::trainingPriceRange - 1),
        "A match lasts at most " + QString::number(game::rules::matchMinutes) + " minutes",
        // A whole match at each speed: every tick of every minute at the timer's interval.
        QString::number(game::rules::slowInterval * game::rules::matchMinutes *
                        game::rules::ticksPerMinute / 1000.0) +
            " seconds at Slow",
        QString::number(game::rules::normalInterval * game::rules::matchMinutes *
                        game::rules::ticksPerMinute / 1000.0) +
            " seconds at Normal",
        QString::number(game::rules::fastInterval * game::rules::matchMinutes *
                        game::rules::ticksPerMinute / 1000.0) +
            " seconds at Fast",
        "from " + QString::number(game::rules::shortestSeason) + " to " +
            QString::number(game::rules::longestSeason) + " weeks",
        "buys the player at a position " + QString::number(game::rules::dealBoostLeast) + " to " +
            QString::number(game::rules::dealBoostMost) + " more shooting",
        "he says yes only " + QString::number(rules::sponsorGoodMoods()) + " times in " +
            QString::number(rules::sponsorMoods),
    };
    for (const auto& f : fragments) {
        expectQuotes(g, f);
    }
}

TEST_F(GuideTest, QuotesEveryPriceAndSponsorOfTheTables) {
    const QString g = guide();
    for (int k = 1; k <= game::markerKinds; ++k) {
        const auto& r = tables::weeklyMarkerPrices[static_cast<std::size_t>(k)];
        expectQuotes(g, sv(tables::markerNames[static_cast<std::size_t>(k)]) + ": " +
                            between(r.base, r.base + r.range - 1));
    }
    for (int k = 1; k <= game::orbs; ++k) {
        const auto& r = tables::orbPrices[static_cast<std::size_t>(k)];
        expectQuotes(g, sv(tables::orbNames[static_cast<std::size_t>(k)]) + " (" +
                            between(r.base, r.base + r.range - 1) + ")");
    }
    for (int k = 1; k <= game::sponsors; ++k) {
        const auto& terms = tables::sponsorTerms[static_cast<std::size_t>(k)];
        const auto pay = form().game().donationRange(k);
        expectQuotes(g, toQString(state().sponsorNames[k]) + " pays " +
                            between(pay.lowest, pay.highest) + " a match; applying costs " +
                            money(terms.applyFee) + ", dropping " + money(terms.dumpFee) +
                            "; he wants more than " + QString::number(terms.runThreshold) +
                            (terms.runThreshold == 1 ? " match" : " matches") + " unbeaten and " +
                            QString::number(terms.pointsPerWeek));
    }
}

TEST_F(GuideTest, FollowsTheStateWhereTheRulesDo) {
    auto& s = arrange();
    s.seasonLength = 37;
    s.peyoteCost = 777;
    s.trainingPointPrice = 321;
    s.chemistDegree = 4;
    const QString g = guide();
    expectQuotes(g, "A season of 37 weeks holds " + QString::number(rules::matchesInSeason(37)) +
                        " matches");
    expectQuotes(g, "the next costs $777, then " + money(rules::nextPeyoteCost(777)) + " and " +
                        money(rules::nextPeyoteCost(rules::nextPeyoteCost(777))));
    expectQuotes(g, "now for $321");
    expectQuotes(g, "about " + money(form().game().labIncomeAt(1)) + " a week at level 1, " +
                        money(form().game().labIncomeAt(2)) + " at level 2 and " +
                        money(form().game().labIncomeAt(3)) + " at level 3");
    for (int l = 1; l <= game::trainingLevels; ++l) {
        expectQuotes(g, "shooting " + money(s.shootingPrice[l]) + ", tactics " +
                            money(s.tacticsPrice[l]));
    }
}

TEST_F(GuideTest, TheTeamNameIsShownAsTyped) {
    arrange().yourTeamName = "<b>Red & Blue</b>";
    const QString html = ui::guideHtml(form().game());
    EXPECT_TRUE(html.contains("&lt;b&gt;Red &amp; Blue&lt;/b&gt;"));
    expectQuotes(guide(), "You run <b>Red & Blue</b>,");
}

TEST_F(GuideTest, OpensFromTheMenuAndF1) {
    auto* item = uiTest::get<QAction>(form(), "Howtoplay1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F1));
    QString shown;
    uiTest::answers().dialog("HowToPlay", [&shown](QDialog& d) {
        shown = uiTest::get<QTextBrowser>(d, "guidetext")->toPlainText();
    });
    trigger("Howtoplay1");
    EXPECT_TRUE(shown.contains("How to play"));
    EXPECT_TRUE(shown.contains("Relegation and bankruptcy"));
}

} // namespace
