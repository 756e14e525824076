#include "training.h"

#include "mainwindow.h"
#include "pictures.h"
#include "style.h"
#include "widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui {

namespace {

const QStringList levelSuffixes{"none", "basic", "regular", "advanced"};

const std::array<QString, game::trainingLevels + 1> levelTips{
    "No training: nobody improves, and nothing to pay.",
    "A little practice after every match, at a small weekly price.",
    "Proper practice after every match: a fair chance to improve.",
    "The hardest drill your coach knows: the best chance to improve, at the top price."};

} // namespace

// How training works, beside the picture; the coach and the three things to buy below.
TrainingPage::TrainingPage(MainWindow& window) : Page(window, "TabSheet3") {
    auto* lay = pageColumn(this);
    lay->addLayout(buildIntroduction());
    lay->addWidget(buildCoach());
    lay->addLayout(buildOrders(), 1);

    const auto connectLevels = [this](QGroupBox* group, void (TrainingPage::*chosen)(int)) {
        const auto items = radioItems(group);
        for (int i = 0; i < items.size(); ++i) {
            connect(items[i], &QRadioButton::clicked, this,
                    [this, chosen, i] { (this->*chosen)(i); });
        }
    };
    connectLevels(shootingGroup, &TrainingPage::chooseShootingLevel);
    connectLevels(tacticsGroup, &TrainingPage::chooseTacticsLevel);
}

QHBoxLayout* TrainingPage::buildIntroduction() {
    auto* top = new QHBoxLayout;
    top->setSpacing(style::gap);
    auto* hint = panel(this, "traininghint");
    auto* hl = panelColumn(hint, 4);
    hl->addWidget(title(hint, "How training works"));
    for (const char* line :
         {"Training improves your players shooting accuracy and tactics.",
          "Payments for training are deducted every week",
          "The better coach you got the more money you pay for training. ",
          "Your coach is able to improve the players by using training points from the pool. ",
          "When there are no points in the pool, your players are not improving, so you don't "
          "wanna run outa these points",
          "Price of training points changes depending on how good your coach is and random "
          "factors."}) {
        hl->addWidget(caption(hint, line));
    }
    hl->addStretch(1);
    top->addWidget(hint, 1);
    auto* picture = pictureLabel(this, "trainingpicture", "training", QSize(210, 153));
    top->addWidget(picture, 0, Qt::AlignTop);
    return top;
}

QFrame* TrainingPage::buildCoach() {
    auto* coachPanel = panel(this, "Panel20");
    auto* cg = panelGrid(coachPanel, 28, 8);
    cg->addWidget(heading(coachPanel, "Coach"), 0, 0);
    cg->addWidget(heading(coachPanel, "Shooting training"), 0, 1, Qt::AlignRight);
    cg->addWidget(heading(coachPanel, "Tactics training"), 0, 2, Qt::AlignRight);
    cg->addWidget(heading(coachPanel, "Training bill a week"), 0, 4, Qt::AlignRight);
    coachName = valueLabel(coachPanel, "coachname", "Coach");
    scaleFont(coachName, 1.15, true);
    coachShooting = numberLabel(coachPanel, "straining", "Coach's shooting training");
    coachTactics = numberLabel(coachPanel, "ttraining", "Coach's tactics training");
    coachName->setMinimumWidth(170);
    cg->addWidget(coachName, 1, 0);
    cg->addWidget(coachShooting, 1, 1);
    cg->addWidget(coachTactics, 1, 2);
    weeklyBill = numberLabel(coachPanel, QString(), "Training bill a week");
    scaleFont(weeklyBill, 1.0, true);
    cg->addLayout(dollars(coachPanel, weeklyBill, Qt::AlignRight), 1, 4);
    cg->setColumnStretch(3, 1);
    return coachPanel;
}

QHBoxLayout* TrainingPage::buildOrders() {
    auto* panels = new QHBoxLayout;
    panels->setSpacing(style::gap);

    // The two standing orders side by side, then the pool.
    const auto levelPanel = [this, panels](const QString& panelName, const QString& what,
                                           const QString& groupName, const QStringList& items,
                                           const QString& prefix,
                                           std::array<QLabel*, game::trainingLevels + 1>& prices) {
        auto* card = panel(this, panelName);
        auto* column = panelColumn(card);
        column->addWidget(title(card, what + " training"));
        auto* group = levelGroup(card, groupName, what, items, prefix, prices);
        group->setToolTip(QString("How hard your coach drills the players' %1 after every match. "
                                  "A higher level gives a better chance to improve, and costs "
                                  "more every week.")
                              .arg(what.toLower()));
        column->addWidget(group);
        column->addStretch(1);
        panels->addWidget(card, 1);
        return group;
    };
    shootingGroup = levelPanel("Panel21", "Shooting", "shooting",
                               {"None", "Basic", "Regular", "Advanced "}, "s", shootingPrices);
    tacticsGroup = levelPanel("Panel22", "Tactics", "tactics",
                              {"None", "Basic", "Regular", "Advanced"}, "t", tacticsPrices);
    panels->addWidget(buildPointsPool(), 1);
    return panels;
}

QFrame* TrainingPage::buildPointsPool() {
    const QString bundle = num(game::rules::trainingPointsBundle);
    auto* pointsPanel = panel(this, "Panel69");
    auto* pg = panelGrid(pointsPanel, 8, 12);
    pg->addWidget(title(pointsPanel, "Training points"), 0, 0, 1, 3);
    // The two values name themselves in full for a screen reader.
    pg->addWidget(joiner(pointsPanel, "pool"), 1, 0);
    poolPoints = numberLabel(pointsPanel, "tpnumber", "Training points in the pool");
    scaleFont(poolPoints, 1.15, true);
    pg->addWidget(poolPoints, 1, 2);
    pg->addWidget(joiner(pointsPanel, "Price of " + bundle + " points"), 2, 0);
    pg->addWidget(joiner(pointsPanel, "$"), 2, 1);
    pointsPrice = numberLabel(pointsPanel, "tpprice", "Price of " + bundle + " training points");
    pointsPrice->setMinimumWidth(44);
    pg->addWidget(pointsPrice, 2, 2);
    buyPoints = button(pointsPanel, "buytp", "Buy");
    buyPoints->setAccessibleName("Buy " + bundle + " training points");
    buyPoints->setToolTip(bundle + " more points for the pool. Each improvement your coach gets "
                                   "out of a player uses up points.");
    buyPoints->setMinimumWidth(90);
    connect(buyPoints, &QPushButton::clicked, this, &TrainingPage::buyTrainingPoints);
    pg->addWidget(buyPoints, 3, 0, 1, 3, Qt::AlignLeft);
    pg->setColumnStretch(0, 1);
    pg->setRowStretch(4, 1);
    return pointsPanel;
}

// The group holds its four items; each item's weekly price stands on the same line, after "$".
QGroupBox* TrainingPage::levelGroup(QWidget* parent, const QString& name, const QString& what,
                                    const QStringList& items, const QString& prefix,
                                    std::array<QLabel*, game::trainingLevels + 1>& prices) {
    auto* group = radioGroup(parent, name, QString(), items);
    delete group->layout();
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(20);
    const auto radios = radioItems(group);
    for (int i = 0; i < radios.size(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        radios[i]->setAccessibleName(what + " training: " + radios[i]->text().trimmed());
        radios[i]->setToolTip(levelTips[k]);
        grid->addWidget(radios[i], i, 0);
        grid->addWidget(joiner(group, "$"), i, 1);
        prices[k] = numberLabel(group, prefix + levelSuffixes[i],
                                what + " training price a week: " + radios[i]->text().trimmed());
        prices[k]->setMinimumWidth(36);
        grid->addWidget(prices[k], i, 2);
    }
    grid->setColumnStretch(0, 1);
    return group;
}

void TrainingPage::paint() {
    const auto& s = state();
    setTextAndTellReaders(coachName, toQString(s.coachName));
    setTextAndTellReaders(coachShooting, num(s.coachShooting));
    setTextAndTellReaders(coachTactics, num(s.coachTactics));
    // No training costs nothing.
    setTextAndTellReaders(shootingPrices[0], num(0));
    setTextAndTellReaders(tacticsPrices[0], num(0));
    for (int l = 1; l <= game::trainingLevels; ++l) {
        setTextAndTellReaders(shootingPrices[static_cast<std::size_t>(l)], num(s.shootingPrice[l]));
        setTextAndTellReaders(tacticsPrices[static_cast<std::size_t>(l)], num(s.tacticsPrice[l]));
    }
    checkItem(shootingGroup, s.shootingLevel);
    checkItem(tacticsGroup, s.tacticsLevel);
    setTextAndTellReaders(poolPoints, num(s.trainingPointPool));
    setTextAndTellReaders(pointsPrice, num(s.trainingPointPrice));
    paintBill();
}

void TrainingPage::behindDialog(const game::OnScreen& shown) {
    // The pool the last screen refresh showed: the week's training is not on it yet.
    setTextAndTellReaders(poolPoints, num(shown.trainingPointPool));
}

void TrainingPage::buyTrainingPoints() {
    form.afterAction(game().buyTrainingPoints());
}

// The paint checks the level taken and shows the new weekly bill.
void TrainingPage::chooseShootingLevel(int level) {
    form.afterAction(game().setShootingLevel(level));
}

void TrainingPage::chooseTacticsLevel(int level) {
    form.afterAction(game().setTacticsLevel(level));
}

void TrainingPage::paintBill() {
    setTextAndTellReaders(weeklyBill, num(game().trainingCost()));
}

} // namespace ui
