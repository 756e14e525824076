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

const QStringList levelsuffixes{"none", "basic", "regular", "advanced"};

const std::array<QString, 4> leveltips{
    "No training: nobody improves, and nothing to pay.",
    "A little practice after every match, at a small weekly price.",
    "Proper practice after every match: a fair chance to improve.",
    "The hardest drill your coach knows: the best chance to improve, at the top price."};

} // namespace

TrainingPage::TrainingPage(TForm1& window) : Page(window, "TabSheet3") {
    auto* lay = pagecolumn(this);

    // How training works, beside the picture; the coach and the three things to buy below.
    auto* top = new QHBoxLayout;
    top->setSpacing(style::gap);
    auto* hint = panel(this, "traininghint");
    auto* hl = panelcolumn(hint, 4);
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
    auto* picture = picturelabel(this, "trainingpicture", "training", QSize(210, 153));
    top->addWidget(picture, 0, Qt::AlignTop);
    lay->addLayout(top);

    auto* coachpanel = panel(this, "Panel20");
    auto* cg = panelgrid(coachpanel, 28, 8);
    cg->addWidget(heading(coachpanel, "Coach"), 0, 0);
    cg->addWidget(heading(coachpanel, "Shooting training"), 0, 1, Qt::AlignRight);
    cg->addWidget(heading(coachpanel, "Tactics training"), 0, 2, Qt::AlignRight);
    cg->addWidget(heading(coachpanel, "Training bill a week"), 0, 4, Qt::AlignRight);
    coachname = valuelabel(coachpanel, "coachname", "Coach");
    setfont(coachname, 1.15, true);
    coachshooting = numberlabel(coachpanel, "straining", "Coach's shooting training");
    coachtactics = numberlabel(coachpanel, "ttraining", "Coach's tactics training");
    coachname->setMinimumWidth(170);
    cg->addWidget(coachname, 1, 0);
    cg->addWidget(coachshooting, 1, 1);
    cg->addWidget(coachtactics, 1, 2);
    weeklybill = numberlabel(coachpanel, QString(), "Training bill a week");
    setfont(weeklybill, 1.0, true);
    cg->addLayout(dollars(coachpanel, weeklybill, Qt::AlignRight), 1, 4);
    cg->setColumnStretch(3, 1);
    lay->addWidget(coachpanel);

    auto* panels = new QHBoxLayout;
    panels->setSpacing(style::gap);

    // The two standing orders side by side, then the pool.
    const auto levelpanel = [this, panels](const QString& panelname, const QString& what,
                                           const QString& groupname, const QStringList& items,
                                           const QString& prefix, std::array<QLabel*, 4>& prices) {
        auto* card = panel(this, panelname);
        auto* column = panelcolumn(card);
        column->addWidget(title(card, what + " training"));
        auto* group = levelgroup(card, groupname, what, items, prefix, prices);
        group->setToolTip(QString("How hard your coach drills the players' %1 after every match. "
                                  "A higher level gives a better chance to improve, and costs "
                                  "more every week.")
                              .arg(what.toLower()));
        column->addWidget(group);
        column->addStretch(1);
        panels->addWidget(card, 1);
        return group;
    };
    shootinggroup = levelpanel("Panel21", "Shooting", "shooting",
                               {"None", "Basic", "Regular", "Advanced "}, "s", shootingprices);
    tacticsgroup = levelpanel("Panel22", "Tactics", "tactics",
                              {"None", "Basic", "Regular", "Advanced"}, "t", tacticsprices);

    const QString bundle = num(game::rules::trainingpointsbundle);
    auto* pointspanel = panel(this, "Panel69");
    auto* pg = panelgrid(pointspanel, 8, 12);
    pg->addWidget(title(pointspanel, "Training points"), 0, 0, 1, 3);
    // The two values name themselves in full for a screen reader.
    pg->addWidget(joiner(pointspanel, "pool"), 1, 0);
    poolpoints = numberlabel(pointspanel, "tpnumber", "Training points in the pool");
    setfont(poolpoints, 1.15, true);
    pg->addWidget(poolpoints, 1, 2);
    pg->addWidget(joiner(pointspanel, "Price of " + bundle + " points"), 2, 0);
    pg->addWidget(joiner(pointspanel, "$"), 2, 1);
    pointsprice = numberlabel(pointspanel, "tpprice", "Price of " + bundle + " training points");
    pointsprice->setMinimumWidth(44);
    pg->addWidget(pointsprice, 2, 2);
    buypoints = button(pointspanel, "buytp", "Buy");
    buypoints->setAccessibleName("Buy " + bundle + " training points");
    buypoints->setToolTip(bundle + " more points for the pool. Each improvement your coach gets "
                                   "out of a player uses up points.");
    buypoints->setMinimumWidth(90);
    connect(buypoints, &QPushButton::clicked, this, &TrainingPage::buypointsClick);
    pg->addWidget(buypoints, 3, 0, 1, 3, Qt::AlignLeft);
    pg->setColumnStretch(0, 1);
    pg->setRowStretch(4, 1);
    panels->addWidget(pointspanel, 1);

    lay->addLayout(panels, 1);

    const auto connectlevels = [this](QGroupBox* group, void (TrainingPage::*chosen)(int)) {
        const auto items = radioitems(group);
        for (int i = 0; i < items.size(); ++i) {
            connect(items[i], &QRadioButton::clicked, this,
                    [this, chosen, i] { (this->*chosen)(i); });
        }
    };
    connectlevels(shootinggroup, &TrainingPage::shootinglevelClick);
    connectlevels(tacticsgroup, &TrainingPage::tacticslevelClick);
}

// The group holds its four items; each item's weekly price stands on the same line, after "$".
QGroupBox* TrainingPage::levelgroup(QWidget* parent, const QString& name, const QString& what,
                                    const QStringList& items, const QString& prefix,
                                    std::array<QLabel*, 4>& prices) {
    auto* group = radiogroup(parent, name, QString(), items);
    delete group->layout();
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(20);
    const auto radios = radioitems(group);
    for (int i = 0; i < radios.size(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        radios[i]->setAccessibleName(what + " training: " + radios[i]->text().trimmed());
        radios[i]->setToolTip(leveltips[k]);
        grid->addWidget(radios[i], i, 0);
        grid->addWidget(joiner(group, "$"), i, 1);
        prices[k] = numberlabel(group, prefix + levelsuffixes[i],
                                what + " training price a week: " + radios[i]->text().trimmed());
        prices[k]->setMinimumWidth(36);
        grid->addWidget(prices[k], i, 2);
    }
    grid->setColumnStretch(0, 1);
    return group;
}

void TrainingPage::paint() {
    const auto& s = state();
    settext(coachname, qs(s.coachname));
    settext(coachshooting, num(s.coachshooting));
    settext(coachtactics, num(s.coachtactics));
    // No training costs nothing.
    settext(shootingprices[0], num(0));
    settext(tacticsprices[0], num(0));
    for (int l = 1; l <= game::traininglevels; ++l) {
        settext(shootingprices[static_cast<std::size_t>(l)], num(s.shootprice[l]));
        settext(tacticsprices[static_cast<std::size_t>(l)], num(s.tacticsprice[l]));
    }
    checkitem(shootinggroup, s.shootinglevel);
    checkitem(tacticsgroup, s.tacticslevel);
    settext(poolpoints, num(s.tppool));
    settext(pointsprice, num(s.tpprice));
    paintbill();
}

void TrainingPage::behinddialog(const game::OnScreen& shown) {
    // The pool the last screen refresh showed: the week's training is not on it yet.
    settext(poolpoints, num(shown.tppool));
}

void TrainingPage::buypointsClick() {
    if (game().buytrainingpoints()) {
        form.paint();
    }
}

void TrainingPage::shootinglevelClick(int level) {
    game().setshootinglevel(level);
    checkitem(shootinggroup, state().shootinglevel);
    paintbill();
}

void TrainingPage::tacticslevelClick(int level) {
    game().settacticslevel(level);
    checkitem(tacticsgroup, state().tacticslevel);
    paintbill();
}

void TrainingPage::paintbill() {
    settext(weeklybill, num(game().trainingcost()));
}

} // namespace ui
