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

using uitest::WindowTest;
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
        doc.setHtml(ui::guidehtml(form().game()));
        // One line of words, as the sentences run.
        return doc.toPlainText().simplified();
    }
    void expectquotes(const QString& text, const QString& fragment) {
        EXPECT_TRUE(text.contains(fragment))
            << "the guide does not say: " << fragment.toStdString();
    }
};

TEST_F(GuideTest, QuotesTheFeesResultsPrizesAndUpgradeSeries) {
    const QString g = guide();
    const std::vector<QString> fragments{
        "starts with " + money(rules::startcash),
        "A player search costs " + money(game::rules::playersearchfee),
        "A coach search costs " + money(game::rules::coachsearchfee),
        "A chemist search costs " + money(rules::chemistsearchfee),
        "A win brings " + QString::number(rules::winpoints) + " league points and " +
            between(rules::winmoney.lowest(), rules::winmoney.highest()),
        "a tie " + QString::number(rules::tiepoints) + " point and " +
            between(rules::tiemoney.lowest(), rules::tiemoney.highest()),
        "a loss nothing in the table and " +
            between(rules::lossmoney.lowest(), rules::lossmoney.highest()),
        "first " + between(rules::prizes[1].lowest(), rules::prizes[1].highest()),
        "second " + between(rules::prizes[2].lowest(), rules::prizes[2].highest()),
        "third " + between(rules::prizes[3].lowest(), rules::prizes[3].highest()),
        "The first upgrade costs " + money(rules::labfirstcost) + ", then " +
            money(rules::labcostafter(1)) + ", " + money(rules::labcostafter(2)) + ", " +
            money(rules::labcostafter(3)) + ", " + money(rules::labcostafter(4)),
        "Security costs " + money(rules::securityfirstcost) + ", then " +
            money(rules::securitycostafter(1)) + ", " + money(rules::securitycostafter(2)) + ", " +
            money(rules::securitycostafter(3)),
        "without security one breaks in " + QString::number(rules::breakinpercent(0)) +
            " weeks in 100",
        "adds " + money(rules::kravonbonus) + " on every full " + money(rules::kravonper),
        "adds " + QString::number(rules::orbpoolpoints) + " training points to the pool",
        "bought " + QString::number(game::rules::trainingpointsbundle) + " at a time",
        "Each field of peyote adds " + money(rules::peyotestep) + " a week",
        "in place " + QString::number(rules::relegationplace) + " or " +
            QString::number(game::teams),
        QString::number(rules::trainingpricefactor) + " times the level",
        "plus up to " + money(rules::trainingpricerange - 1),
        "A match lasts at most " + QString::number(game::rules::matchminutes) + " minutes",
        // A whole match at each speed: every tick of every minute at the timer's interval.
        QString::number(game::rules::slowinterval * game::rules::matchminutes *
                        game::rules::ticksperminute / 1000.0) +
            " seconds at Slow",
        QString::number(game::rules::normalinterval * game::rules::matchminutes *
                        game::rules::ticksperminute / 1000.0) +
            " seconds at Normal",
        QString::number(game::rules::fastinterval * game::rules::matchminutes *
                        game::rules::ticksperminute / 1000.0) +
            " seconds at Fast",
        "from " + QString::number(game::rules::shortestseason) + " to " +
            QString::number(game::rules::longestseason) + " weeks",
        "buys the player at a position " + QString::number(game::rules::dealboostleast) + " to " +
            QString::number(game::rules::dealboostmost) + " more shooting",
        "he says yes only " + QString::number(rules::sponsorgoodmoods()) + " times in " +
            QString::number(rules::sponsormoods),
    };
    for (const auto& f : fragments) {
        expectquotes(g, f);
    }
}

TEST_F(GuideTest, QuotesEveryPriceAndSponsorOfTheTables) {
    const QString g = guide();
    for (int k = 1; k <= game::markerkinds; ++k) {
        const auto& r = tables::weeklymarkerprices[static_cast<std::size_t>(k)];
        expectquotes(g, sv(tables::markernames[static_cast<std::size_t>(k)]) + ": " +
                            between(r.base, r.base + r.range - 1));
    }
    for (int k = 1; k <= game::orbs; ++k) {
        const auto& r = tables::orbprices[static_cast<std::size_t>(k)];
        expectquotes(g, sv(tables::orbnames[static_cast<std::size_t>(k)]) + " (" +
                            between(r.base, r.base + r.range - 1) + ")");
    }
    for (int k = 1; k <= game::sponsors; ++k) {
        const auto& terms = tables::sponsorterms[static_cast<std::size_t>(k)];
        const auto pay = form().game().donationrange(k);
        expectquotes(g, qs(state().sponsornames[k]) + " pays " + between(pay.lowest, pay.highest) +
                            " a match; applying costs " + money(terms.applyfee) + ", dropping " +
                            money(terms.dumpfee) + "; he wants more than " +
                            QString::number(terms.runthreshold) +
                            (terms.runthreshold == 1 ? " match" : " matches") + " unbeaten and " +
                            QString::number(terms.pointsperweek));
    }
}

TEST_F(GuideTest, FollowsTheStateWhereTheRulesDo) {
    auto& s = arrange();
    s.seasonlength = 37;
    s.peyotecost = 777;
    s.tpprice = 321;
    s.chemistdegree = 4;
    const QString g = guide();
    expectquotes(g, "A season of 37 weeks holds " + QString::number(rules::matchesinseason(37)) +
                        " matches");
    expectquotes(g, "the next costs $777, then " + money(rules::nextpeyotecost(777)) + " and " +
                        money(rules::nextpeyotecost(rules::nextpeyotecost(777))));
    expectquotes(g, "now for $321");
    expectquotes(g, "about " + money(form().game().labincomeat(1)) + " a week at level 1, " +
                        money(form().game().labincomeat(2)) + " at level 2 and " +
                        money(form().game().labincomeat(3)) + " at level 3");
    for (int l = 1; l <= game::traininglevels; ++l) {
        expectquotes(g, "shooting " + money(s.shootprice[l]) + ", tactics " +
                            money(s.tacticsprice[l]));
    }
}

TEST_F(GuideTest, TheTeamNameIsShownAsTyped) {
    arrange().yourteamname = "<b>Red & Blue</b>";
    const QString html = ui::guidehtml(form().game());
    EXPECT_TRUE(html.contains("&lt;b&gt;Red &amp; Blue&lt;/b&gt;"));
    expectquotes(guide(), "You run <b>Red & Blue</b>,");
}

TEST_F(GuideTest, OpensFromTheMenuAndF1) {
    auto* item = uitest::get<QAction>(form(), "Howtoplay1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F1));
    QString shown;
    uitest::answers().dialog("ui::HowToPlay", [&shown](QDialog& d) {
        shown = uitest::get<QTextBrowser>(d, "guidetext")->toPlainText();
    });
    trigger("Howtoplay1");
    EXPECT_TRUE(shown.contains("How to play"));
    EXPECT_TRUE(shown.contains("Relegation and bankruptcy"));
}

} // namespace
