#include "training.h"

#include "paintball.h"
#include "pictures.h"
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

QLabel* heading(QWidget* parent, const QString& text) {
    auto* l = caption(parent, text);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

const QStringList levelsuffixes{"none", "basic", "regular", "advanced"};

} // namespace

TrainingPage::TrainingPage(TForm1& form) : Page(form, "TabSheet3") {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 16, 16, 16);
    lay->setSpacing(16);

    // The hint and the coach on the left of the picture; the three things to buy below.
    auto* top = new QHBoxLayout;
    top->setSpacing(24);
    auto* left = new QVBoxLayout;
    left->setSpacing(14);
    auto* hint = new QVBoxLayout;
    hint->setSpacing(4);
    for (const char* line :
         {"Training improves your players shooting accuracy and tactics.",
          "Payments for training are deducted every week",
          "The better coach you got the more money you pay for training. ",
          "Your coach is able to improve the players by using training points from the pool. ",
          "When there are no points in the pool, your players are not improving, so you don't "
          "wanna run outa these points",
          "Price of training points changes depending on how good your coach is and random "
          "factors."}) {
        hint->addWidget(caption(this, line));
    }
    left->addLayout(hint);

    auto* p20 = panel(this, "Panel20");
    auto* g20 = new QGridLayout(p20);
    g20->setContentsMargins(12, 10, 12, 10);
    g20->setHorizontalSpacing(24);
    g20->setVerticalSpacing(8);
    g20->addWidget(heading(p20, "Coach"), 0, 0);
    g20->addWidget(heading(p20, "Shooting training"), 0, 1);
    g20->addWidget(heading(p20, "Tactics training"), 0, 2);
    coachname = label(p20, "coachname");
    straining = label(p20, "straining");
    ttraining = label(p20, "ttraining");
    coachname->setMinimumWidth(150);
    g20->addWidget(coachname, 1, 0);
    g20->addWidget(straining, 1, 1);
    g20->addWidget(ttraining, 1, 2);
    g20->setColumnStretch(3, 1);
    left->addWidget(p20, 0, Qt::AlignLeft);
    top->addLayout(left, 1);
    top->addWidget(picturelabel(this, "trainingpicture", "training", QSize(220, 160)), 0,
                   Qt::AlignTop);
    lay->addLayout(top);

    auto* panels = new QHBoxLayout;
    panels->setSpacing(12);

    auto* p21 = panel(this, "Panel21");
    auto* l21 = new QVBoxLayout(p21);
    l21->setContentsMargins(12, 10, 12, 10);
    l21->addWidget(heading(p21, "Shooting training"));
    shooting = levelgroup(p21, "shooting", {"None", "Basic", "Regular", "Advanced "}, "s", sprice);
    l21->addWidget(shooting);
    panels->addWidget(p21, 0, Qt::AlignTop);

    auto* p22 = panel(this, "Panel22");
    auto* l22 = new QVBoxLayout(p22);
    l22->setContentsMargins(12, 10, 12, 10);
    l22->addWidget(heading(p22, "Tactics training"));
    tactics = levelgroup(p22, "tactics", {"None", "Basic", "Regular", "Advanced"}, "t", tprice);
    l22->addWidget(tactics);
    panels->addWidget(p22, 0, Qt::AlignTop);

    auto* p69 = panel(this, "Panel69");
    auto* g69 = new QGridLayout(p69);
    g69->setContentsMargins(12, 10, 12, 10);
    g69->setHorizontalSpacing(8);
    g69->setVerticalSpacing(8);
    g69->addWidget(heading(p69, "Training points"), 0, 0, 1, 3);
    g69->addWidget(caption(p69, "pool"), 1, 0);
    tpnumber = label(p69, "tpnumber");
    g69->addWidget(tpnumber, 1, 2);
    g69->addWidget(caption(p69, "Price of 10 points"), 2, 0);
    g69->addWidget(caption(p69, "$"), 2, 1);
    tpprice = label(p69, "tpprice");
    tpprice->setMinimumWidth(40);
    g69->addWidget(tpprice, 2, 2);
    buytp = button(p69, "buytp", "Buy");
    connect(buytp, &QPushButton::clicked, this, &TrainingPage::buytpClick);
    g69->addWidget(buytp, 3, 0, 1, 3, Qt::AlignLeft);
    panels->addWidget(p69, 0, Qt::AlignTop);
    panels->addStretch();

    lay->addLayout(panels);
    lay->addStretch();

    const auto connectlevels = [this](QGroupBox* group, void (TrainingPage::*chosen)(int)) {
        const auto items =
            group->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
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
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    const auto radios = group->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < radios.size(); ++i) {
        grid->addWidget(radios[i], i, 0);
        grid->addWidget(caption(group, "$"), i, 1);
        prices[static_cast<std::size_t>(i)] = label(group, prefix + levelsuffixes[i]);
        prices[static_cast<std::size_t>(i)]->setMinimumWidth(36);
        grid->addWidget(prices[static_cast<std::size_t>(i)], i, 2);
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
}

void TrainingPage::buytpClick() {
    if (game().buytrainingpoints()) {
        form.paint();
    }
}

void TrainingPage::shootingClick(int level) {
    game().setshootinglevel(level);
    checkitem(shooting, state().shootinglevel);
}

void TrainingPage::tacticsClick(int level) {
    game().settacticslevel(level);
    checkitem(tactics, state().tacticslevel);
}

} // namespace ui
