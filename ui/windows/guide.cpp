#include "guide.h"

#include "rules.h"
#include "style.h"
#include "tables.h"
#include "translation.h"
#include "widgets.h"

#include <QCoreApplication>
#include <QLocale>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

namespace rules = game::rules;
namespace tables = game::tables;

QString between(std::int64_t lo, std::int64_t hi) {
    return lo == hi ? money(lo) : money(lo) + u"&ndash;"_s + money(hi);
}

QString between(const game::rules::MoneyRule& r) {
    return between(r.lowest(), r.highest());
}

QString sv(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toHtmlEscaped();
}

// An orb's name as the player's language has it.
QString orbName(std::string_view s) {
    return nameText(std::string(s)).toHtmlEscaped();
}

QString count(std::int64_t n) {
    return QString::number(n);
}

// A number with a fraction as the language writes it: "22.5", "22,5".
QString decimal(double v) {
    return QLocale(languageInUse()).toString(v, 'g', 6);
}

// How long a whole match runs at a tick of `interval` ms: "22.5 seconds".
QString seconds(std::int32_t interval) {
    const std::int64_t ms = static_cast<std::int64_t>(interval) * game::rules::matchMinutes *
                            game::rules::ticksPerMinute;
    //: %1 is a number of seconds with a fraction: "22.5"
    return GuideDialog::tr("%1 seconds").arg(decimal(static_cast<double>(ms) / 1000.0));
}

QString section(const QString& heading, const QString& body) {
    return u"<h3>"_s + heading + u"</h3>"_s + body;
}

QString paragraph(const QString& text) {
    return u"<p>"_s + text + u"</p>"_s;
}

QString introduction(const game::Game& game) {
    return u"<h2>"_s + GuideDialog::tr("How to play") + u"</h2>"_s +
           paragraph(
               //: %1 is the player's team name, %2 the money a new club starts with
               GuideDialog::tr("You run <b>%1</b>, one of ten paintball teams in the Vornhelm "
                               "league. A new club starts with %2. Keep your players sharp, your "
                               "markers good and your books in the black, and finish the season "
                               "high in the table.")
                   .arg(nameText(game.displayName(1)).toHtmlEscaped(), money(rules::startCash)));
}

QString weekSection(const game::GameState& s) {
    return section(
        GuideDialog::tr("The week"),
        paragraph(GuideDialog::tr(
            "Every week the ten teams are drawn into five matches at random. Between matches "
            "you run the club: nothing you do on the pages costs time. When you are ready, press "
            "<i>Start Game</i> on the Next game page (or the S key there). After the match the "
            "week is settled: league points, the money for the result, training, your bills and "
            "your incomes, and a report of it all.")) +
            paragraph(
                //: %1 weeks in this season, %2 matches in it, %3 and %4 the shortest and
                //: longest season the options allow
                GuideDialog::tr("A season of %1 weeks holds %2 matches; the length, from %3 to %4 "
                                "weeks, can be set in the Options until the first match is "
                                "played.")
                    .arg(count(s.seasonLength), count(rules::matchesInSeason(s.seasonLength)),
                         count(game::rules::shortestSeason), count(game::rules::longestSeason))));
}

QString matchSection() {
    return section(
        GuideDialog::tr("The match and its speeds"),
        paragraph(GuideDialog::tr(
            "A match is played minute by minute: each minute one of your players meets one of "
            "theirs, and the commentary tells what happens. A tag scores, taking the enemy flag "
            "scores more, and hanging it scores most and ends the match at once; so does tagging "
            "the last of the other side's five. Shooting and the marker decide who tags whom, "
            "tactics decide who gets away, runs for the flag and hangs it.")) +
            paragraph(
                //: %1 is the minutes of a match; %2, %3 and %4 how long a full match takes
                //: at each speed ("36 seconds")
                GuideDialog::tr("A match lasts at most %1 minutes. Choose its speed under Game "
                                "speed, even in the middle of a match: a full match takes %2 at "
                                "<i>Slow</i>, %3 at <i>Normal</i> and %4 at <i>Fast</i>; <i>Skip "
                                "to the end</i> plays the rest at once. Every player needs a "
                                "marker, or the match will not start.")
                    .arg(count(game::rules::matchMinutes), seconds(game::rules::slowInterval),
                         seconds(game::rules::normalInterval),
                         seconds(game::rules::fastInterval))));
}

QString pointsSection() {
    return section(
        GuideDialog::tr("What wins points and money"),
        paragraph(
            //: %1 and %3 are league points, %2, %4 and %5 the money ranges ("$300–$449")
            GuideDialog::tr("A win brings %1 league points and %2, a tie %3 point and %4, a loss "
                            "nothing in the table and %5. The other four matches of the week are "
                            "decided by the teams' strength (shooting plus tactics of the five) "
                            "and some luck.")
                .arg(count(rules::winPoints), between(rules::winMoney), count(rules::tiePoints),
                     between(rules::tieMoney), between(rules::lossMoney))));
}

QString trainingSection(const game::GameState& s) {
    //: %1 is a factor ("2"), %2 the most money added, %3 the coach's name
    QString training = paragraph(
        GuideDialog::tr("Choose a level for shooting and for tactics on the Training page: None, "
                        "Basic, Regular or Advanced. The coach asks each week, for level 1 to 3, "
                        "%1 times the level times his value (his shooting value for shooting, his "
                        "tactics value for tactics), plus up to %2. With %3 that is, this week:")
            .arg(count(rules::trainingPriceFactor), money(rules::trainingPriceRange - 1),
                 nameText(s.coachName).toHtmlEscaped()));
    training += u"<ul>"_s;
    static const char* const names[] = {"", QT_TRANSLATE_NOOP("ui::GuideDialog", "Basic"),
                                        QT_TRANSLATE_NOOP("ui::GuideDialog", "Regular"),
                                        QT_TRANSLATE_NOOP("ui::GuideDialog", "Advanced")};
    for (int l = 1; l <= game::trainingLevels; ++l) {
        //: %1 is a training level ("Basic"), %2 and %3 its prices this week
        training += u"<li>"_s +
                    GuideDialog::tr("%1: shooting %2, tactics %3")
                        .arg(GuideDialog::tr(names[l]), money(s.shootingPrice[l]),
                             money(s.tacticsPrice[l])) +
                    u"</li>"_s;
    }
    training +=
        u"</ul>"_s +
        paragraph(
            //: %1 is how many training points are bought at once, %2 their price
            GuideDialog::tr("Every player trains after every match: the higher the level and the "
                            "better the coach, the more often he improves, by one point or now and "
                            "then by three. Each point he gains uses a training point from the "
                            "pool, and an empty pool trains nobody. Training points are bought %1 "
                            "at a time, now for %2; the price follows the coach and changes as you "
                            "go.")
                .arg(count(game::rules::trainingPointsBundle), money(s.trainingPointPrice)));
    return section(GuideDialog::tr("Training and the pool"), training);
}

QString scoutingSection() {
    return section(
        GuideDialog::tr("Scouting"),
        //: %1 is the fee of a player search
        paragraph(GuideDialog::tr("A player search costs %1. The candidate's values are drawn "
                                  "around your squad's average, so a better squad finds better "
                                  "players, and his price follows his values and his marker. Hire "
                                  "him into any position: the man there leaves, and so does a "
                                  "boost bought for him.")
                      .arg(money(game::rules::playerSearchFee))) +
            //: %1 is the fee of a coach search
            paragraph(GuideDialog::tr("A coach search costs %1, once a week. A good coach makes a "
                                      "better one findable; a new coach sets new training prices.")
                          .arg(money(game::rules::coachSearchFee))));
}

// What each orb does, with the numbers of the two that pay.
QString orbWork(int k) {
    static const char* const works[] = {
        "",
        QT_TRANSLATE_NOOP("ui::GuideDialog", "steadies your players' aim in every match"),
        QT_TRANSLATE_NOOP("ui::GuideDialog", "sharpens their tactics in every match"),
        QT_TRANSLATE_NOOP("ui::GuideDialog", "helps every training session"),
        QT_TRANSLATE_NOOP("ui::GuideDialog",
                          "makes your players unpredictable: a little more aim and tactics"),
        "", // the two that pay are told with their numbers below
        "",
    };
    if (k == game::orbKravon) {
        //: %1 is the money added, %2 the lab's earnings it is added for
        return GuideDialog::tr("adds %1 on every full %2 the laboratory earns")
            .arg(money(rules::kravonBonus), money(rules::kravonPer));
    }
    if (k == game::orbTrainingPool) {
        //: %1 is a number of training points
        return GuideDialog::tr("adds %1 training points to the pool every week")
            .arg(count(rules::orbPoolPoints));
    }
    return GuideDialog::tr(works[k]);
}

QString gearSection() {
    //: %1/%2 is the share of the shop's price a marker sells for ("1/2")
    QString gear = paragraph(
        GuideDialog::tr("Markers are bought for the player selected on the Paintball Gear page, "
                        "who must not carry one: sell his first. A marker sells for %1/%2 of its "
                        "price in the shop that week. Prices change after every match; from the "
                        "first match on they lie in these ranges:")
            .arg(count(rules::saleNumerator), count(rules::saleDenominator)));
    gear += u"<ul>"_s;
    for (int k = 1; k <= game::markerKinds; ++k) {
        gear += u"<li>"_s + sv(tables::markerNames[static_cast<std::size_t>(k)]) + u": "_s +
                between(tables::weeklyMarkerPrices[static_cast<std::size_t>(k)]) + u"</li>"_s;
    }
    gear += u"</ul>"_s +
            paragraph(GuideDialog::tr("The six orbs are one of a kind and last the whole "
                                      "game:")) +
            u"<ul>"_s;
    for (int k = 1; k <= game::orbs; ++k) {
        //: %1 is an orb's name, %2 its price range, %3 what it does ("helps every training
        //: session")
        gear += u"<li>"_s +
                GuideDialog::tr("%1 (%2) %3")
                    .arg(orbName(tables::orbNames[static_cast<std::size_t>(k)]),
                         between(tables::orbPrices[static_cast<std::size_t>(k)]), orbWork(k)) +
                u"</li>"_s;
    }
    gear += u"</ul>"_s +
            paragraph(
                //: %1 to %2 is the range of the boost a deal buys
                GuideDialog::tr("On the Tactics page's <i>Boost</i> tab, <i>Deal</i> buys the "
                                "player at a position %1 to %2 more shooting and %1 to %2 more "
                                "tactics for the next match; its price follows his values. The "
                                "flag-run priority trades a player's aim for more runs at the "
                                "flag, or the reverse.")
                    .arg(count(game::rules::dealBoostLeast), count(game::rules::dealBoostMost)));
    return section(GuideDialog::tr("Markers, orbs and boosts"), gear);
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

QString labIncomeParagraph(const game::Game& game) {
    const auto& s = game.state();
    //: %1 is the chemist's name; %2, %3 and %4 the lab's income at levels 1 to 3; %5 the
    //: fee of a chemist search
    return paragraph(
        GuideDialog::tr(
            "Hire a chemist and upgrade the laboratory, and it brings Kravon money every week, "
            "give or take a fifth. With %1 it would bring about %2 a week at level 1, %3 at "
            "level 2 and %4 at level 3; a chemist's degree, experience and knowledge all count. "
            "A chemist search costs %5. The candidate does not wait: the next match sends him "
            "away, and so does hiring a player or a coach, buying, selling or swapping a "
            "marker, swapping positions or a new team name. Hire him at once or he is gone.")
            .arg(nameText(s.chemistName).toHtmlEscaped(), money(game.labIncomeAt(1)),
                 money(game.labIncomeAt(2)), money(game.labIncomeAt(3)),
                 money(rules::chemistSearchFee)));
}

QString laboratorySection(const game::Game& game) {
    const auto [safeFrom, safeTo] = safeSecurityLevels();
    //: %1 to %5 are the costs of the first lab upgrades, %6 the weeks in 100 a thief gets
    //: in without security
    QString lab =
        GuideDialog::tr("The first upgrade costs %1, then %2, %3, %4, %5 and so on. Thieves like "
                        "a lab: without security one breaks in %6 weeks in 100 and takes the "
                        "week's Kravon.")
            .arg(money(rules::labFirstCost), money(rules::labCostAfter(1)),
                 money(rules::labCostAfter(2)), money(rules::labCostAfter(3)),
                 money(rules::labCostAfter(4)), count(rules::breakInPercent(0)));
    const QString costs[] = {money(rules::securityFirstCost),    money(rules::securityCostAfter(1)),
                             money(rules::securityCostAfter(2)), money(rules::securityCostAfter(3)),
                             count(rules::breakInPercent(1)),    count(rules::breakInPercent(5))};
    if (safeFrom >= 0) {
        //: %1 to %4 are the costs of the first security levels; %5 and %6 the weeks in 100
        //: a thief gets in at levels 1 and 5; %7 to %8 the levels no thief gets past
        lab += u" "_s + GuideDialog::tr("Security costs %1, then %2, %3, %4 and so on; each level "
                                        "keeps more of them out (%5 in 100 at level 1, %6 at level "
                                        "5), and levels %7 to %8 keep every one of them out.")
                            .arg(costs[0], costs[1], costs[2], costs[3], costs[4], costs[5],
                                 count(safeFrom), count(safeTo));
    } else {
        //: %1 to %4 are the costs of the first security levels; %5 and %6 the weeks in 100
        //: a thief gets in at levels 1 and 5
        lab += u" "_s + GuideDialog::tr("Security costs %1, then %2, %3, %4 and so on; each level "
                                        "keeps more of them out (%5 in 100 at level 1, %6 at level "
                                        "5).")
                            .arg(costs[0], costs[1], costs[2], costs[3], costs[4], costs[5]);
    }
    return section(GuideDialog::tr("The laboratory and security"),
                   labIncomeParagraph(game) + paragraph(lab));
}

QString sponsorLine(const game::Game& game, int k) {
    const auto& terms = tables::sponsorTerms[static_cast<std::size_t>(k)];
    const auto pay = game.donationRange(k);
    //: How long an unbeaten run a sponsor wants to see beaten: "more than 2 matches"
    const QString run = GuideDialog::tr("%n match(es)", "", terms.runThreshold);
    //: The league points a week a sponsor wants
    const QString points = GuideDialog::tr("%n point(s)", "", terms.pointsPerWeek);
    //: %1 is the sponsor's name, %2 his pay a match, %3 the fee to apply, %4 the fee to drop
    //: him, %5 the unbeaten run ("2 matches"), %6 the points a week ("1 point")
    return u"<li>"_s +
           GuideDialog::tr("<b>%1</b> pays %2 a match; applying costs %3, dropping %4; he wants "
                           "more than %5 unbeaten and %6 a week")
               .arg(nameText(game.state().sponsorNames[k]).toHtmlEscaped(),
                    between(pay.lowest, pay.highest), money(terms.applyFee), money(terms.dumpFee),
                    run, points) +
           u"</li>"_s;
}

QString sponsorsSection(const game::Game& game) {
    //: %1 of %2 moods say yes
    QString sponsors = paragraph(
        GuideDialog::tr("A sponsor pays after every match. Ask one at a time: each application "
                        "costs a fee, and while no sponsor has signed you may ask one a week. A "
                        "sponsor wants an unbeaten run longer than his figure (at exactly his "
                        "figure it is a coin toss) and enough league points a week on average, "
                        "and even then he says yes only %1 times in %2. Dropping him costs a fee "
                        "too.")
            .arg(count(rules::sponsorGoodMoods()), count(rules::sponsorMoods)));
    sponsors += u"<ul>"_s;
    for (int k = 1; k <= game::sponsors; ++k) {
        sponsors += sponsorLine(game, k);
    }
    sponsors += u"</ul>"_s;
    return section(GuideDialog::tr("Sponsors"), sponsors);
}

QString plantationSection(const game::GameState& s) {
    const std::int32_t next = s.peyoteCost;
    return section(
        GuideDialog::tr("The plantation"),
        //: %1 is the weekly income of a field, %2 the factor each field costs more ("1.7"),
        //: %3, %4 and %5 the costs of the next three fields
        paragraph(GuideDialog::tr("Each field of peyote adds %1 a week to the club's income, for "
                                  "good. Each field costs %2 times the one before: the next costs "
                                  "%3, then %4 and %5.")
                      .arg(money(rules::peyoteStep), decimal(rules::peyoteGrowthTenths / 10.0),
                           money(next), money(rules::nextPeyoteCost(next)),
                           money(rules::nextPeyoteCost(rules::nextPeyoteCost(next))))));
}

QString seasonEndSection() {
    static_assert(rules::prizePlaces == 3, "the guide tells three prize places");
    return section(
        GuideDialog::tr("The season end and prizes"),
        //: %1 is the number of prize places; %2, %3 and %4 the prize money of the first, second
        //: and third place
        paragraph(GuideDialog::tr("When the season's last match is played, the table is final. "
                                  "The first %1 places win a trophy and prize money: first %2, "
                                  "second %3 and third %4. Then every team starts the new season "
                                  "on 0 points, and rivals who fell far behind your squad get a "
                                  "lift.")
                      .arg(count(rules::prizePlaces), between(rules::prizes[1]),
                           between(rules::prizes[2]), between(rules::prizes[3]))));
}

QString relegationSection() {
    return section(
        GuideDialog::tr("Relegation and bankruptcy"),
        //: %1 or %2 are the places that are relegated, %3 the cash the club must not fall below
        paragraph(GuideDialog::tr("Finish a season in place %1 or %2 and your team is thrown out "
                                  "of the league: the game is over. So it is when a week's "
                                  "accounts leave your cash below %3, except in a week when "
                                  "thieves robbed your lab: that week the club is let off. A new "
                                  "game can be started at any time from the menu.")
                      .arg(count(rules::relegationPlace), count(game::teams), money(0))));
}

QString historySection() {
    return section(GuideDialog::tr("Looking back"),
                   paragraph(GuideDialog::tr("The Season history (from the menu, or the League "
                                             "table page) shows every result of this run, with "
                                             "the cash and the league place after each week.")));
}

} // namespace

QString guideHtml(const game::Game& game) {
    const auto& s = game.state();
    return introduction(game) + weekSection(s) + matchSection() + pointsSection() +
           trainingSection(s) + scoutingSection() + gearSection() + laboratorySection(game) +
           sponsorsSection(game) + plantationSection(s) + seasonEndSection() + relegationSection() +
           historySection();
}

GuideDialog::GuideDialog(const game::Game& game, QWidget* parent) : QDialog(parent) {
    setObjectName("HowToPlay");
    applyDialogLook(this, {640, 600}, {});
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(style::pageMargin, style::pageMargin, style::pageMargin, 12);
    lay->setSpacing(style::gap);
    auto* card = panel(this, u"guidepanel"_s, true);
    auto* cl = panelColumn(card, 0);
    cl->setContentsMargins(2, 2, 2, 2);
    auto* text = new QTextBrowser(card);
    text->setObjectName("guidetext");
    text->setFrameShape(QFrame::NoFrame);
    text->setOpenLinks(false);
    // A caret the arrow keys move, line by line, so a screen reader reads the guide as the
    // player walks through it.
    text->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    text->document()->setDocumentMargin(12);
    text->document()->setDefaultStyleSheet(
        u"h2 { color: "_s + colour(style::titleColour).name() + u"; } h3 { color: "_s +
        colour(style::titleColour).name() + u"; margin-top: 10px; }"_s);
    translateTexts(this, [this, text, &game] {
        setWindowTitle(tr("How to play"));
        text->setAccessibleName(tr("How to play"));
        // The player keeps his place in the guide when the language changes.
        const int scrolled = text->verticalScrollBar()->value();
        text->setHtml(guideHtml(game));
        text->verticalScrollBar()->setValue(scrolled);
    });
    cl->addWidget(text);
    lay->addWidget(card, 1);
    lay->addLayout(okRow(this, u"ok"_s, false));
    text->setFocus();
}

} // namespace ui
