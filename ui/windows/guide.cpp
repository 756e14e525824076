#include "guide.h"

#include "rules.h"
#include "style.h"
#include "tables.h"
#include "widgets.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace ui {

namespace {

namespace rules = game::rules;
namespace tables = game::tables;

QString between(std::int64_t lo, std::int64_t hi) {
    return lo == hi ? money(lo) : money(lo) + "&ndash;" + money(hi);
}

QString between(const game::rules::MoneyRule& r) {
    return between(r.lowest(), r.highest());
}

QString sv(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toHtmlEscaped();
}

// How long a whole match runs at a tick of `interval` ms: "22.5 seconds".
QString seconds(std::int32_t interval) {
    const std::int64_t ms = static_cast<std::int64_t>(interval) * game::rules::matchMinutes *
                            game::rules::ticksPerMinute;
    return QString::number(static_cast<double>(ms) / 1000.0) + " seconds";
}

QString section(const QString& heading, const QString& body) {
    return "<h3>" + heading + "</h3>" + body;
}

QString introduction(const game::GameState& s) {
    return "<h2>How to play</h2>"
           "<p>You run <b>" +
           toQString(s.yourTeamName).toHtmlEscaped() +
           "</b>, one of ten paintball teams in the Vornhelm league. A new club starts with " +
           money(rules::startCash) +
           ". Keep your players sharp, your markers good and your books in the black, and "
           "finish the season high in the table.</p>";
}

QString weekSection(const game::GameState& s) {
    return section(
        "The week",
        "<p>Every week the ten teams are drawn into five matches at random. Between matches "
        "you run the club: nothing you do on the pages costs time. When you are ready, press "
        "<i>Start Game</i> on the Next game page (or the S key there). After the match the "
        "week is settled: league points, the money for the result, training, your bills and "
        "your incomes, and a report of it all.</p><p>A season of " +
            QString::number(s.seasonLength) + " weeks holds " +
            QString::number(rules::matchesInSeason(s.seasonLength)) +
            " matches; the length, from " + QString::number(game::rules::shortestSeason) + " to " +
            QString::number(game::rules::longestSeason) +
            " weeks, can be set in the Options until the first match is played.</p>");
}

QString matchSection() {
    return section(
        "The match and its speeds",
        "<p>A match is played minute by minute: each minute one of your players meets one of "
        "theirs, and the commentary tells what happens. A tag scores, taking the enemy flag "
        "scores more, and hanging it scores most and ends the match at once; so does tagging "
        "the last of the other side's five. Shooting and the marker decide who tags whom, "
        "tactics decide who gets away, runs for the flag and hangs it.</p><p>A match lasts "
        "at most " +
            QString::number(game::rules::matchMinutes) +
            " minutes. Choose its speed under Game speed, even in the middle of a match: a "
            "full match takes " +
            seconds(game::rules::slowInterval) + " at <i>Slow</i>, " +
            seconds(game::rules::normalInterval) + " at <i>Normal</i> and " +
            seconds(game::rules::fastInterval) +
            " at <i>Fast</i>; <i>Skip to the end</i> plays the rest at once. Every player needs "
            "a marker, or the match will not start.</p>");
}

QString pointsSection() {
    return section("What wins points and money",
                   "<p>A win brings " + QString::number(rules::winPoints) + " league points and " +
                       between(rules::winMoney) + ", a tie " + QString::number(rules::tiePoints) +
                       " point and " + between(rules::tieMoney) +
                       ", a loss nothing in the table and " + between(rules::lossMoney) +
                       ". The other four matches of the week are decided by the teams' strength "
                       "(shooting plus tactics of the five) and some luck.</p>");
}

QString trainingSection(const game::GameState& s) {
    QString training =
        "<p>Choose a level for shooting and for tactics on the Training page: None, Basic, "
        "Regular or Advanced. The coach asks each week, for level 1 to 3, " +
        QString::number(rules::trainingPriceFactor) +
        " times the level times his value (his shooting value for shooting, his tactics value "
        "for tactics), plus up to " +
        money(rules::trainingPriceRange - 1) + ". With " + toQString(s.coachName).toHtmlEscaped() +
        " that is, this week:</p><ul>";
    for (int l = 1; l <= game::trainingLevels; ++l) {
        static const char* const names[] = {"", "Basic", "Regular", "Advanced"};
        training += "<li>" + QString(names[l]) + ": shooting " + money(s.shootingPrice[l]) +
                    ", tactics " + money(s.tacticsPrice[l]) + "</li>";
    }
    training +=
        "</ul><p>Every player trains after every match: the higher the level and the better "
        "the coach, the more often he improves, by one point or now and then by three. Each "
        "point he gains uses a training point from the pool, and an empty pool trains nobody. "
        "Training points are bought " +
        QString::number(game::rules::trainingPointsBundle) + " at a time, now for " +
        money(s.trainingPointPrice) + "; the price follows the coach and changes as you go.</p>";
    return section("Training and the pool", training);
}

QString scoutingSection() {
    return section(
        "Scouting",
        "<p>A player search costs " + money(game::rules::playerSearchFee) +
            ". The candidate's values are drawn around your squad's average, so a better squad "
            "finds better players, and his price follows his values and his marker. Hire him "
            "into any position: the man there leaves, and so does a boost bought for him.</p><p>A "
            "coach search costs " +
            money(game::rules::coachSearchFee) +
            ", once a week. A good coach makes a better one findable; a new coach sets new "
            "training prices.</p>");
}

QString gearSection() {
    QString gear =
        "<p>Markers are bought for the player selected on the Paintball Gear page, who must "
        "not carry one: sell his first. A marker sells for " +
        QString::number(rules::saleNumerator) + "/" + QString::number(rules::saleDenominator) +
        " of its price in the shop that week. Prices change after every match; from the first "
        "match on they lie "
        "in these ranges:</p><ul>";
    for (int k = 1; k <= game::markerKinds; ++k) {
        gear += "<li>" + sv(tables::markerNames[static_cast<std::size_t>(k)]) + ": " +
                between(tables::weeklyMarkerPrices[static_cast<std::size_t>(k)]) + "</li>";
    }
    gear += "</ul><p>The six orbs are one of a kind and last the whole game:</p><ul>";
    static const char* const orbWork[] = {
        "",
        "steadies your players' aim in every match",
        "sharpens their tactics in every match",
        "helps every training session",
        "makes your players unpredictable: a little more aim and tactics",
        "", // the two that pay are told with their numbers below
        "",
    };
    for (int k = 1; k <= game::orbs; ++k) {
        QString work =
            k == game::orbKravon ? "adds " + money(rules::kravonBonus) + " on every full " +
                                       money(rules::kravonPer) + " the laboratory earns"
            : k == game::orbTrainingPool ? "adds " + QString::number(rules::orbPoolPoints) +
                                               " training points to the pool every week"
                                         : QString(orbWork[k]);
        gear += "<li>" + sv(tables::orbNames[static_cast<std::size_t>(k)]) + " (" +
                between(tables::orbPrices[static_cast<std::size_t>(k)]) + ") " + work + "</li>";
    }
    gear += "</ul><p>On the Tactics page's <i>Boost</i> tab, <i>Deal</i> buys the player at a "
            "position " +
            QString::number(game::rules::dealBoostLeast) + " to " +
            QString::number(game::rules::dealBoostMost) + " more shooting and " +
            QString::number(game::rules::dealBoostLeast) + " to " +
            QString::number(game::rules::dealBoostMost) +
            " more tactics for the next match; its price "
            "follows his values. The flag-run priority "
            "trades a player's aim for more runs at the flag, or the reverse.</p>";
    return section("Markers, orbs and boosts", gear);
}

// The levels of security at which no thief gets in: {-1, -1} for none.
std::pair<std::int32_t, std::int32_t> safeSecurityLevels() {
    std::int32_t safeFrom = -1;
    std::int32_t safeTo = -1;
    for (std::int32_t l = 0; l <= 100; ++l) {
        if (rules::breakInPercent(l) == 0) {
            if (safeFrom < 0) {
                safeFrom = l;
            }
            safeTo = l;
        } else if (safeFrom >= 0) {
            break;
        }
    }
    return {safeFrom, safeTo};
}

QString laboratorySection(const game::Game& game) {
    const auto& s = game.state();
    const auto [safeFrom, safeTo] = safeSecurityLevels();
    QString lab =
        "<p>Hire a chemist and upgrade the laboratory, and it brings Kravon money every "
        "week, give or take a fifth. With " +
        toQString(s.chemistName).toHtmlEscaped() + " it would bring about " +
        money(game.labIncomeAt(1)) + " a week at level 1, " + money(game.labIncomeAt(2)) +
        " at level 2 and " + money(game.labIncomeAt(3)) +
        " at level 3; a chemist's degree, experience and knowledge all count. A chemist "
        "search costs " +
        money(rules::chemistSearchFee) +
        ". The candidate does not wait: the next match sends him away, and so does hiring a "
        "player or a coach, buying, selling or swapping a marker, swapping positions or a new "
        "team name. Hire him at once or he is gone.</p><p>The first upgrade costs " +
        money(rules::labFirstCost) + ", then " + money(rules::labCostAfter(1)) + ", " +
        money(rules::labCostAfter(2)) + ", " + money(rules::labCostAfter(3)) + ", " +
        money(rules::labCostAfter(4)) +
        " and so on. Thieves like a lab: without security one breaks in " +
        QString::number(rules::breakInPercent(0)) +
        " weeks in 100 and takes the week's "
        "Kravon. Security costs " +
        money(rules::securityFirstCost) + ", then " + money(rules::securityCostAfter(1)) + ", " +
        money(rules::securityCostAfter(2)) + ", " + money(rules::securityCostAfter(3)) +
        " and so on; each level keeps more of them out (" +
        QString::number(rules::breakInPercent(1)) + " in 100 at level 1, " +
        QString::number(rules::breakInPercent(5)) + " at level 5)";
    if (safeFrom >= 0) {
        lab += ", and levels " + QString::number(safeFrom) + " to " + QString::number(safeTo) +
               " keep every one of them out";
    }
    lab += ".</p>";
    return section("The laboratory and security", lab);
}

QString sponsorsSection(const game::Game& game) {
    const auto& s = game.state();
    QString sponsors =
        "<p>A sponsor pays after every match. Ask one at a time: each application costs a "
        "fee, and while no sponsor has signed you may ask one a week. A sponsor wants an "
        "unbeaten run longer than his figure (at exactly his figure it is a coin toss) and "
        "enough league points a week on average, and even then he says yes only " +
        QString::number(rules::sponsorGoodMoods()) + " times in " +
        QString::number(rules::sponsorMoods) + ". Dropping him costs a fee too.</p><ul>";
    for (int k = 1; k <= game::sponsors; ++k) {
        const auto& terms = tables::sponsorTerms[static_cast<std::size_t>(k)];
        const auto pay = game.donationRange(k);
        sponsors += "<li><b>" + toQString(s.sponsorNames[k]).toHtmlEscaped() + "</b> pays " +
                    between(pay.lowest, pay.highest) + " a match; applying costs " +
                    money(terms.applyFee) + ", dropping " + money(terms.dumpFee) +
                    "; he wants more than " + QString::number(terms.runThreshold) +
                    (terms.runThreshold == 1 ? " match" : " matches") + " unbeaten and " +
                    QString::number(terms.pointsPerWeek) +
                    (terms.pointsPerWeek == 1 ? " point" : " points") + " a week</li>";
    }
    sponsors += "</ul>";
    return section("Sponsors", sponsors);
}

QString plantationSection(const game::GameState& s) {
    const std::int32_t next = s.peyoteCost;
    return section("The plantation",
                   "<p>Each field of peyote adds " + money(rules::peyoteStep) +
                       " a week to the club's income, for good. Each field costs " +
                       QString::number(rules::peyoteGrowthTenths / 10.0) +
                       " times the one before: the next costs " + money(next) + ", then " +
                       money(rules::nextPeyoteCost(next)) + " and " +
                       money(rules::nextPeyoteCost(rules::nextPeyoteCost(next))) + ".</p>");
}

QString seasonEndSection() {
    QString end = "<p>When the season's last match is played, the table is final. The first " +
                  QString::number(rules::prizePlaces) + " places win a trophy and prize money:";
    static const char* const places[] = {"", "first", "second", "third"};
    static_assert(std::size(places) == rules::prizePlaces + 1, "a word for every prize place");
    for (int p = 1; p <= rules::prizePlaces; ++p) {
        end += QString(p == 1                    ? " "
                       : p == rules::prizePlaces ? " and "
                                                 : ", ") +
               places[p] + " " + between(rules::prizes[static_cast<std::size_t>(p)]);
    }
    end += ". Then every team starts the new season on 0 points, and rivals who fell far behind "
           "your squad get a lift.</p>";
    return section("The season end and prizes", end);
}

QString relegationSection() {
    return section(
        "Relegation and bankruptcy",
        "<p>Finish a season in place " + QString::number(rules::relegationPlace) + " or " +
            QString::number(game::teams) +
            " and your team is thrown out of the league: the game is over. So it is "
            "when a week's accounts leave your cash below " +
            money(0) +
            ", except in a week when thieves robbed your lab: that week the club is let off. A "
            "new game can be started at any time from the menu.</p>");
}

QString historySection() {
    return section("Looking back",
                   "<p>The Season history (from the menu, or the League table page) shows every "
                   "result of this run, with the cash and the league place after each week.</p>");
}

} // namespace

QString guideHtml(const game::Game& game) {
    const auto& s = game.state();
    return introduction(s) + weekSection(s) + matchSection() + pointsSection() +
           trainingSection(s) + scoutingSection() + gearSection() + laboratorySection(game) +
           sponsorsSection(game) + plantationSection(s) + seasonEndSection() + relegationSection() +
           historySection();
}

HowToPlay::HowToPlay(const game::Game& game, QWidget* parent) : QDialog(parent) {
    setObjectName("HowToPlay");
    applyDialogLook(this, {640, 600}, "How to play");
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(style::pageMargin, style::pageMargin, style::pageMargin, 12);
    lay->setSpacing(style::gap);
    auto* card = panel(this, "guidepanel", true);
    auto* cl = panelColumn(card, 0);
    cl->setContentsMargins(2, 2, 2, 2);
    auto* text = new QTextBrowser(card);
    text->setObjectName("guidetext");
    text->setAccessibleName("How to play");
    text->setFrameShape(QFrame::NoFrame);
    text->setOpenLinks(false);
    text->document()->setDocumentMargin(12);
    text->document()->setDefaultStyleSheet("h2 { color: " + colour(style::titleColour).name() +
                                           "; } h3 { color: " + colour(style::titleColour).name() +
                                           "; margin-top: 10px; }");
    text->setHtml(guideHtml(game));
    cl->addWidget(text);
    lay->addWidget(card, 1);
    lay->addLayout(okRow(this, "ok", false));
    text->setFocus();
}

} // namespace ui
