/*
 * Builds the page where the player sets two standing training orders and buys training points,
 * with the coach and the weekly bill beside them. The constructor lays out the widgets once;
 * paint() then fills in the numbers from the game's state, while the fixed words are set in
 * translateTexts callbacks. Choices travel the other way: a radio button or the buy button calls
 * the game, and the outcome leaves through the acted signal. The painting flag keeps the two
 * directions apart. Both orders go through the same building code and differ only in their Order
 * records.
 */
#include "training.h"

#include "pictures.h"
#include "style.h"
#include "textlines.h"
#include "translation.h"
#include "widgets.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Indexed by level, like the tables below, so the order must match theirs. Joined to an order's
// price prefix it gives the label's name: "s" and level 1 make "sbasic".
const QStringList levelSuffixes{u"none"_s, u"basic"_s, u"regular"_s, u"advanced"_s};

// The levels of a standing order, None first. The shooting group writes its
// last level with a blank after it.
const std::array<const char*, game::trainingLevels + 1> shootingLevels{
    QT_TRANSLATE_NOOP("ui::TrainingPage", "None"), QT_TRANSLATE_NOOP("ui::TrainingPage", "Basic"),
    QT_TRANSLATE_NOOP("ui::TrainingPage", "Regular"),
    QT_TRANSLATE_NOOP("ui::TrainingPage", "Advanced ")};
const std::array<const char*, game::trainingLevels + 1> tacticsLevels{
    QT_TRANSLATE_NOOP("ui::TrainingPage", "None"), QT_TRANSLATE_NOOP("ui::TrainingPage", "Basic"),
    QT_TRANSLATE_NOOP("ui::TrainingPage", "Regular"),
    QT_TRANSLATE_NOOP("ui::TrainingPage", "Advanced")};

// One set of tips serves both orders, indexed by level with None at 0.
const std::array<const char*, game::trainingLevels + 1> levelTips{
    QT_TRANSLATE_NOOP("ui::TrainingPage", "No training: nobody improves, and nothing to pay."),
    QT_TRANSLATE_NOOP("ui::TrainingPage",
                      "A little practice after every match, at a small weekly price."),
    QT_TRANSLATE_NOOP("ui::TrainingPage",
                      "Proper practice after every match: a fair chance to improve."),
    QT_TRANSLATE_NOOP("ui::TrainingPage", "The hardest drill your coach knows: the best chance to "
                                          "improve, at the top price.")};

// One standing order: its panel, its group, and the texts that tell the two orders apart.
struct Order {
    const char* panelName;
    const char* groupName;
    const char* pricePrefix; // of its weekly price labels: "snone", "tbasic", ...
    // A reference, not a copy: the table has to outlive the record, as the two constant tables
    // above do.
    const std::array<const char*, game::trainingLevels + 1>& levels;
    const char* title;
    const char* tip;
    const char* spokenLevel; // %1 is the level
    const char* spokenPrice; // %1 is the level
};

// The texts are only marked for translation here and stay in English; translated() looks them up
// each time they are shown. The translation callbacks hold this record by reference, so it must
// remain a constant of the namespace and not become a local.
const Order shootingOrder{
    "Panel21", "shooting", "s", shootingLevels,
    QT_TRANSLATE_NOOP("ui::TrainingPage", "Shooting training"),
    QT_TRANSLATE_NOOP("ui::TrainingPage",
                      "How hard your coach drills the players' shooting after every match. A "
                      "higher level gives a better chance to improve, and costs more every week."),
    //: %1 is the level, e.g. "Basic"
    QT_TRANSLATE_NOOP("ui::TrainingPage", "Shooting training: %1"),
    //: %1 is the level, e.g. "Basic"
    QT_TRANSLATE_NOOP("ui::TrainingPage", "Shooting training price a week: %1")};

const Order tacticsOrder{
    "Panel22", "tactics", "t", tacticsLevels,
    QT_TRANSLATE_NOOP("ui::TrainingPage", "Tactics training"),
    QT_TRANSLATE_NOOP("ui::TrainingPage",
                      "How hard your coach drills the players' tactics after every match. A "
                      "higher level gives a better chance to improve, and costs more every week."),
    //: %1 is the level, e.g. "Basic"
    QT_TRANSLATE_NOOP("ui::TrainingPage", "Tactics training: %1"),
    //: %1 is the level, e.g. "Basic"
    QT_TRANSLATE_NOOP("ui::TrainingPage", "Tactics training price a week: %1")};

// The context has to be the same as in the QT_TRANSLATE_NOOP marks. With another one the lookup
// finds nothing and the English source text comes back.
QString translated(const char* text) {
    return QCoreApplication::translate("ui::TrainingPage", text);
}

// The order's group holds its four items; each item's weekly price stands on the same line,
// after "$".
QGroupBox* levelGroup(QWidget* parent, const Order& order,
                      std::array<QLabel*, game::trainingLevels + 1>& prices) {
    // Only the number of strings counts here, one for each level; the words are set by the
    // callback below.
    auto* group = radioGroup(parent, QLatin1String(order.groupName), QString(),
                             QStringList(static_cast<qsizetype>(order.levels.size()), QString()));
    // A widget holds one layout at a time, so the group's old one must go before the grid can be
    // installed. Deleting a layout leaves its widgets alone: the radio buttons remain children of
    // the group and are placed again below.
    delete group->layout();
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(20);
    // The position in this list is the level: item 0 is None, and row, price slot and name suffix
    // all follow the same index.
    const auto radios = radioItems(group);
    for (int i = 0; i < radios.size(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        grid->addWidget(radios[i], i, 0);
        // The label is stored in the caller's array, through which paint() later writes the price.
        prices[k] = numberLabel(group, QLatin1String(order.pricePrefix) + levelSuffixes[i], {});
        grid->addLayout(moneyRow(group, prices[k], Qt::AlignRight), i, 1, 1, 2);
    }
    grid->setColumnStretch(0, 1);
    // The radio buttons and price labels are captured as copies of their pointers, so this must
    // come after the loop that fills prices. The order is captured by reference, which holds
    // because both records last as long as the program.
    translateTexts(group, [group, radios, prices, &order] {
        group->setToolTip(translated(order.tip));
        for (std::size_t k = 0; k < prices.size(); ++k) {
            QRadioButton* r = radios[static_cast<qsizetype>(k)];
            r->setText(translated(order.levels[k]));
            // The last shooting level ends in a blank. It stays on the button but is cut here, so
            // that it does not end up in the spoken names.
            const QString level = r->text().trimmed();
            r->setAccessibleName(translated(order.spokenLevel).arg(level));
            r->setToolTip(translated(levelTips[k]));
            prices[k]->setAccessibleName(translated(order.spokenPrice).arg(level));
        }
    });
    return group;
}

} // namespace

// How training works, beside the picture; the coach and the three things to buy below.
TrainingPage::TrainingPage(game::Game& rules, PageHost& pageHost, QWidget* window)
    : Page(rules, pageHost, window, u"TabSheet3"_s) {
    auto* lay = pageColumn(this);
    lay->addLayout(buildIntroduction());
    lay->addWidget(buildCoach());
    lay->addLayout(buildOrders(), 1);

    // Takes the handler as a member pointer so that both groups share the wiring. The item's index
    // is captured as the level handed to that handler.
    const auto connectLevels = [this](QGroupBox* group, void (TrainingPage::*chosen)(int)) {
        const auto items = radioItems(group);
        for (int i = 0; i < items.size(); ++i) {
            // However it was checked (a click, a key, a screen reader's own action); the
            // paint checking the level in force is no choice.
            connect(items[i], &QRadioButton::toggled, this, [this, chosen, i](bool on) {
                // A switch from Basic to Regular emits toggled twice, with false from the button
                // left and true from the one taken. Only the second is passed on, so the game
                // hears of one choice.
                if (on && !painting) {
                    (this->*chosen)(i);
                }
            });
        }
    };
    // The groups are set by buildOrders(), so the wiring can only follow it.
    connectLevels(shootingGroup, &TrainingPage::chooseShootingLevel);
    connectLevels(tacticsGroup, &TrainingPage::chooseTacticsLevel);
}

// The layout returned has no parent yet; the constructor's addLayout() gives it to the page's
// column. The same goes for buildOrders().
QHBoxLayout* TrainingPage::buildIntroduction() {
    auto* top = new QHBoxLayout;
    top->setSpacing(style::gap);
    auto* hint = panel(this, u"traininghint"_s);
    auto* hl = panelColumn(hint, 4);
    auto* head = title(hint, {});
    translateTexts(head, [head] { head->setText(tr("How training works")); });
    hl->addWidget(head);
    // Only "\n" starts a new caption. Neighbouring literals are joined by the compiler, so the ten
    // pieces here make six lines.
    addTextLines(hint, hl, [] {
        //: One caption a line, as the game writes them (blanks at line ends
        //: included); break the lines where they fit the card
        return tr("Training improves your players shooting accuracy and tactics.\n"
                  "Payments for training are deducted every week\n"
                  "The better coach you got the more money you pay for training. \n"
                  "Your coach is able to improve the players by using training points from the "
                  "pool. \n"
                  "When there are no points in the pool, your players are not improving, so you "
                  "don't wanna run outa these points\n"
                  "Price of training points changes depending on how good your coach is and "
                  "random factors.");
    });
    // The stretch has to come after the captions: when a translation needs more lines they are
    // inserted right behind the earlier ones, and so still stand above the spare room.
    hl->addStretch(1);
    top->addWidget(hint, 1);
    auto* picture = pictureLabel(this, u"trainingpicture"_s, u"training"_s, QSize(210, 153));
    top->addWidget(picture, 0, Qt::AlignTop);
    return top;
}

// Headings stand in row 0 and their values in row 1 of the same column.
QFrame* TrainingPage::buildCoach() {
    auto* coachPanel = panel(this, u"Panel20"_s);
    auto* cg = panelGrid(coachPanel, 28, 8);
    // Kept in an array so that the translation callback can copy all four pointers in one capture.
    const std::array<QLabel*, 4> heads{heading(coachPanel, {}), heading(coachPanel, {}),
                                       heading(coachPanel, {}), heading(coachPanel, {})};
    cg->addWidget(heads[0], 0, 0);
    cg->addWidget(heads[1], 0, 1, Qt::AlignRight);
    cg->addWidget(heads[2], 0, 2, Qt::AlignRight);
    cg->addWidget(heads[3], 0, 4, Qt::AlignRight);
    coachName = valueLabel(coachPanel, u"coachname"_s, {});
    scaleFont(coachName, 1.15, true);
    coachShooting = numberLabel(coachPanel, u"straining"_s, {});
    coachTactics = numberLabel(coachPanel, u"ttraining"_s, {});
    coachName->setMinimumWidth(170);
    cg->addWidget(coachName, 1, 0);
    cg->addWidget(coachShooting, 1, 1);
    cg->addWidget(coachTactics, 1, 2);
    weeklyBill = numberLabel(coachPanel, QString(), {});
    translateTexts(coachPanel, [this, heads] {
        heads[0]->setText(tr("Coach"));
        heads[1]->setText(tr("Shooting training"));
        heads[2]->setText(tr("Tactics training"));
        heads[3]->setText(tr("Training bill a week"));
        coachName->setAccessibleName(tr("Coach"));
        coachShooting->setAccessibleName(tr("Coach's shooting training"));
        coachTactics->setAccessibleName(tr("Coach's tactics training"));
        weeklyBill->setAccessibleName(tr("Training bill a week"));
    });
    scaleFont(weeklyBill, 1.0, true);
    cg->addLayout(moneyRow(coachPanel, weeklyBill, Qt::AlignRight), 1, 4);
    // Column 3 is left empty and takes the spare width, which pushes the bill in column 4 to the
    // right edge.
    cg->setColumnStretch(3, 1);
    return coachPanel;
}

// Sets the two groups and fills their price arrays, which both the constructor's wiring and
// paint() rely on.
QHBoxLayout* TrainingPage::buildOrders() {
    auto* panels = new QHBoxLayout;
    panels->setSpacing(style::gap);

    // The two standing orders side by side, then the pool.
    const auto levelPanel = [this, panels](const Order& order,
                                           std::array<QLabel*, game::trainingLevels + 1>& prices) {
        auto* card = panel(this, QLatin1String(order.panelName));
        auto* column = panelColumn(card);
        auto* head = title(card, {});
        // This callback outlives the call, yet its reference is good: it leads to the namespace
        // constant passed in, not to anything local.
        translateTexts(head, [head, &order] { head->setText(translated(order.title)); });
        column->addWidget(head);
        auto* group = levelGroup(card, order, prices);
        column->addWidget(group);
        column->addStretch(1);
        // Equal stretch on the two orders and the pool shares out the width evenly among the three
        // cards.
        panels->addWidget(card, 1);
        return group;
    };
    shootingGroup = levelPanel(shootingOrder, shootingPrices);
    tacticsGroup = levelPanel(tacticsOrder, tacticsPrices);
    panels->addWidget(buildPointsPool(), 1);
    return panels;
}

// The bundle's size is turned into text once and copied into the callback, so caption, spoken name
// and tip all quote the same number.
QFrame* TrainingPage::buildPointsPool() {
    const QString bundle = numberText(game::rules::trainingPointsBundle);
    auto* pointsPanel = panel(this, u"Panel69"_s);
    auto* pg = panelGrid(pointsPanel, 8, 12);
    auto* head = title(pointsPanel, {});
    pg->addWidget(head, 0, 0, 1, 3);
    // The two values name themselves in full for a screen reader.
    auto* poolCaption = unspokenLabel(pointsPanel, {});
    pg->addWidget(poolCaption, 1, 0);
    poolPoints = numberLabel(pointsPanel, u"tpnumber"_s, {});
    scaleFont(poolPoints, 1.15, true);
    pg->addWidget(poolPoints, 1, 2);
    auto* priceCaption = unspokenLabel(pointsPanel, {});
    pg->addWidget(priceCaption, 2, 0);
    pointsPrice = numberLabel(pointsPanel, u"tpprice"_s, {});
    pg->addLayout(moneyRow(pointsPanel, pointsPrice, Qt::AlignRight), 2, 1, 1, 2);
    buyPoints = button(pointsPanel, u"buytp"_s, {});
    translateTexts(pointsPanel, [this, bundle, head, poolCaption, priceCaption] {
        head->setText(tr("Training points"));
        //: The training points in the pool, beside their number
        poolCaption->setText(tr("pool"));
        poolPoints->setAccessibleName(tr("Training points in the pool"));
        //: %1 is the number of training points a purchase brings
        priceCaption->setText(tr("Price of %1 points").arg(bundle));
        pointsPrice->setAccessibleName(tr("Price of %1 training points").arg(bundle));
        // Only the visible word is set here. The button's spoken name quotes the current price, so
        // paint() writes it.
        buyPoints->setText(tr("Buy"));
        buyPoints->setToolTip(tr("%1 more points for the pool. Each improvement your coach gets "
                                 "out of a player uses up points.")
                                  .arg(bundle));
    });
    buyPoints->setMinimumWidth(90);
    connect(buyPoints, &QPushButton::clicked, this, &TrainingPage::buyTrainingPoints);
    pg->addWidget(buyPoints, 3, 0, 1, 3, Qt::AlignLeft);
    pg->setColumnStretch(0, 1);
    // Row 4 is empty and takes the spare height, keeping the pool's rows together at the top.
    pg->setRowStretch(4, 1);
    return pointsPanel;
}

// Copies the game's state into the widgets and changes nothing in the game, so it may run as often
// as needed.
void TrainingPage::paint() {
    const auto& s = state();
    setTextAndTellReaders(coachName, nameText(s.coachName));
    setTextAndTellReaders(coachShooting, numberText(s.coachShooting));
    setTextAndTellReaders(coachTactics, numberText(s.coachTactics));
    // No training costs nothing.
    setTextAndTellReaders(shootingPrices[0], numberText(0));
    setTextAndTellReaders(tacticsPrices[0], numberText(0));
    // Starts at 1 because slot 0, None, was written just above. The arrays have one slot more than
    // there are levels, so the last index is still inside them.
    for (int l = 1; l <= game::trainingLevels; ++l) {
        setTextAndTellReaders(shootingPrices[static_cast<std::size_t>(l)],
                              numberText(s.shootingPrice[l]));
        setTextAndTellReaders(tacticsPrices[static_cast<std::size_t>(l)],
                              numberText(s.tacticsPrice[l]));
    }
    // Checking an item emits toggled at once, inside checkItem(). If the shooting level in force
    // went from 1 to 2, item 2 would report true and, without the flag, chooseShootingLevel(2)
    // would send it back to the game as a new choice.
    painting = true;
    checkItem(shootingGroup, s.shootingLevel);
    checkItem(tacticsGroup, s.tacticsLevel);
    // Cleared only after both groups are set; left on, it would make the page ignore the player's
    // own clicks.
    painting = false;
    setTextAndTellReaders(poolPoints, numberText(s.trainingPointPool));
    setTextAndTellReaders(pointsPrice, numberText(s.trainingPointPrice));
    //: %1 is the number of points a purchase brings, %2 their price ("$120")
    nameForReaders(buyPoints, tr("Buy %1 training points for %2")
                                  .arg(numberText(game::rules::trainingPointsBundle),
                                       money(s.trainingPointPrice)));
    paintBill();
}

// Overwrites the pool's number alone and leaves the other labels as the last paint() wrote them.
// The next paint() puts the pool's current number back.
void TrainingPage::behindDialog(const game::OnScreen& shown) {
    // The pool the last screen refresh showed: the week's training is not on it yet.
    setTextAndTellReaders(poolPoints, numberText(shown.trainingPointPool));
}

void TrainingPage::buyTrainingPoints() {
    // The purchase stands in a statement of its own because the arguments of a call have no fixed
    // order: the cash quoted below must be read after the game has taken the money.
    const game::ActionReport bought = game().buyTrainingPoints();
    //: %1 is the cash left ("$1500")
    emit acted(bought, tr("Training points bought; cash %1").arg(money(state().cash)),
               //: What costs too much, in "%1 costs $120; you have $80"
               tr("Training points", "what costs too much"));
}

// The paint checks the level taken and shows the new weekly bill.
void TrainingPage::chooseShootingLevel(int level) {
    // The level is the item's index in the group, with 0 for None.
    emit acted(game().setShootingLevel(level));
}

// Follows the same path as the shooting choice, and leaves the other order as it is.
void TrainingPage::chooseTacticsLevel(int level) {
    emit acted(game().setTacticsLevel(level));
}

// The amount is asked of the game, not added up from the price labels, so it does not depend on
// which labels have been written already.
void TrainingPage::paintBill() {
    setTextAndTellReaders(weeklyBill, numberText(game().trainingCost()));
}

} // namespace ui
