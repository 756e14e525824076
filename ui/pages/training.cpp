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
    top->addWidget(picturelabel(this, "trainingpicture", "training", QSize(210, 153)), 0,
                   Qt::AlignTop);
    lay->addLayout(top);

    auto* p20 = panel(this, "Panel20");
    auto* g20 = panelgrid(p20, 28, 8);
    g20->addWidget(heading(p20, "Coach"), 0, 0);
    g20->addWidget(heading(p20, "Shooting training"), 0, 1, Qt::AlignRight);
    g20->addWidget(heading(p20, "Tactics training"), 0, 2, Qt::AlignRight);
    g20->addWidget(heading(p20, "Training bill a week"), 0, 4, Qt::AlignRight);
    coachname = valuelabel(p20, "coachname", "Coach");
    setfont(coachname, 1.15, true);
    straining = numberlabel(p20, "straining", "Coach's shooting training");
    ttraining = numberlabel(p20, "ttraining", "Coach's tactics training");
    coachname->setMinimumWidth(170);
    g20->addWidget(coachname, 1, 0);
    g20->addWidget(straining, 1, 1);
    g20->addWidget(ttraining, 1, 2);
    weeklybill = numberlabel(p20, QString(), "Training bill a week");
    setfont(weeklybill, 1.0, true);
    auto* bill = dollars(p20, weeklybill, Qt::AlignRight);
    g20->addLayout(bill, 1, 4);
    g20->setColumnStretch(3, 1);
    lay->addWidget(p20);

    auto* panels = new QHBoxLayout;
    panels->setSpacing(style::gap);

    auto* p21 = panel(this, "Panel21");
    auto* l21 = panelcolumn(p21);
    l21->addWidget(title(p21, "Shooting training"));
    shooting = levelgroup(p21, "shooting", {"None", "Basic", "Regular", "Advanced "}, "s", sprice);
    shooting->setToolTip("How hard your coach drills the players' shooting after every match. "
                         "A higher level gives a better chance to improve, and costs more every "
                         "week.");
    l21->addWidget(shooting);
    l21->addStretch(1);
    panels->addWidget(p21, 1);

    auto* p22 = panel(this, "Panel22");
    auto* l22 = panelcolumn(p22);
    l22->addWidget(title(p22, "Tactics training"));
    tactics = levelgroup(p22, "tactics", {"None", "Basic", "Regular", "Advanced"}, "t", tprice);
    tactics->setToolTip("How hard your coach drills the players' tactics after every match. "
                        "A higher level gives a better chance to improve, and costs more every "
                        "week.");
    l22->addWidget(tactics);
    l22->addStretch(1);
    panels->addWidget(p22, 1);

    auto* p69 = panel(this, "Panel69");
    auto* g69 = panelgrid(p69, 8, 12);
    g69->addWidget(title(p69, "Training points"), 0, 0, 1, 3);
    g69->addWidget(caption(p69, "pool"), 1, 0);
    tpnumber = numberlabel(p69, "tpnumber", "Training points in the pool");
    setfont(tpnumber, 1.15, true);
    g69->addWidget(tpnumber, 1, 2);
    g69->addWidget(caption(p69, "Price of 10 points"), 2, 0);
    g69->addWidget(caption(p69, "$"), 2, 1);
    tpprice = numberlabel(p69, "tpprice", "Price of 10 training points");
    tpprice->setMinimumWidth(44);
    g69->addWidget(tpprice, 2, 2);
    buytp = button(p69, "buytp", "Buy");
    buytp->setAccessibleName("Buy 10 training points");
    buytp->setToolTip("Ten more points for the pool. Each improvement your coach gets out of a "
                      "player uses up points.");
    buytp->setMinimumWidth(90);
    connect(buytp, &QPushButton::clicked, this, &TrainingPage::buytpClick);
    g69->addWidget(buytp, 3, 0, 1, 3, Qt::AlignLeft);
    g69->setColumnStretch(0, 1);
    g69->setRowStretch(4, 1);
    panels->addWidget(p69, 1);

    lay->addLayout(panels, 1);

    const auto connectlevels = [this](QGroupBox* group, void (TrainingPage::*chosen)(int)) {
        const auto items = radioitems(group);
        for (int i = 0; i < items.size(); ++i) {
            connect(items[i], &QRadioButton::clicked, this,
                    [this, chosen, i] { (this->*chosen)(i); });
        }
    };
    connectlevels(shooting, &TrainingPage::shootingClick);
    connectlevels(tactics, &TrainingPage::tacticsClick);
}

// The group holds its four items; each item's weekly price stands on the same line, after "$".
QGroupBox* TrainingPage::levelgroup(QWidget* parent, const QString& name, const QStringList& items,
                                    const QString& prefix, std::array<QLabel*, 4>& prices) {
    auto* group = radiogroup(parent, name, QString(), items);
    delete group->layout();
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(20);
    const QString what = prefix == "s" ? "Shooting" : "Tactics";
    const auto radios = radioitems(group);
    for (int i = 0; i < radios.size(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        radios[i]->setAccessibleName(what + " training: " + radios[i]->text().trimmed());
        radios[i]->setToolTip(leveltips[k]);
        grid->addWidget(radios[i], i, 0);
        grid->addWidget(caption(group, "$"), i, 1);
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
    coachname->setText(qs(s.coachname));
    straining->setText(num(s.coachshooting));
    ttraining->setText(num(s.coachtactics));
    sprice[0]->setText("0");
    tprice[0]->setText("0");
    for (int l = 1; l <= game::traininglevels; ++l) {
        sprice[static_cast<std::size_t>(l)]->setText(num(s.shootprice[l]));
        tprice[static_cast<std::size_t>(l)]->setText(num(s.tacticsprice[l]));
    }
    checkitem(shooting, s.shootinglevel);
    checkitem(tactics, s.tacticslevel);
    tpnumber->setText(num(s.tppool));
    tpprice->setText(num(s.tpprice));
    paintbill();
}

void TrainingPage::behinddialog(const game::OnScreen& shown) {
    // The pool the last screen refresh showed: the week's training is not on it yet.
    settext(tpnumber, num(shown.tppool));
}

void TrainingPage::buytpClick() {
    if (game().buytrainingpoints()) {
        form.paint();
    }
}

void TrainingPage::shootingClick(int level) {
    game().setshootinglevel(level);
    checkitem(shooting, state().shootinglevel);
    paintbill();
}

void TrainingPage::tacticsClick(int level) {
    game().settacticslevel(level);
    checkitem(tactics, state().tacticslevel);
    paintbill();
}

void TrainingPage::paintbill() {
    weeklybill->setText(num(game().trainingcost()));
}

} // namespace ui
