#include "team.h"

#include "paintball.h"
#include "pictures.h"
#include "style.h"
#include "widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

// RadioGroup1's items in order, and the difficulty each stands for (there is no 3).
constexpr std::array<std::int32_t, 5> difficultyofitem{2, 4, 5, 6, 7};

int itemofdifficulty(std::int32_t difficulty) {
    for (std::size_t i = 0; i < difficultyofitem.size(); ++i) {
        if (difficultyofitem[i] == difficulty) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QLabel* heading(QWidget* parent, const QString& text) {
    auto* l = caption(parent, text);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

TeamPage::TeamPage(TForm1& form) : Page(form, "TabSheet1") {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);

    // The roster.
    Panel1 = panel(this, "Panel1");
    auto* rl = new QGridLayout(Panel1);
    rl->setContentsMargins(14, 10, 14, 12);
    rl->setHorizontalSpacing(18);
    rl->setVerticalSpacing(8);
    const QStringList heads{"Shooting accuracy", "Tactics",   "Marker", "tags",
                            "flags taken",       "flags hung"};
    for (int c = 0; c < heads.size(); ++c) {
        rl->addWidget(heading(Panel1, heads[c]), 0, c + 1);
    }
    for (int p = 1; p <= game::positions; ++p) {
        playername[p] = elidelabel(Panel1, QString("playername%1").arg(p), 150);
        s[p] = label(Panel1, QString("s%1").arg(p));
        shoot[p] = label(Panel1, QString("shoot%1").arg(p));
        m[p] = label(Panel1, QString("m%1").arg(p));
        ot[p] = label(Panel1, QString("ot%1").arg(p));
        ft[p] = label(Panel1, QString("ft%1").arg(p));
        fh[p] = label(Panel1, QString("fh%1").arg(p));
        const std::array<QLabel*, 7> row{playername[p], s[p], shoot[p], m[p], ot[p], ft[p], fh[p]};
        for (std::size_t c = 0; c < row.size(); ++c) {
            rl->addWidget(row[c], p, static_cast<int>(c));
        }
    }
    rl->setColumnStretch(0, 3);
    rl->setColumnStretch(3, 2);
    rl->setColumnStretch(6, 1);
    rl->setColumnMinimumWidth(3, 120);
    grid->addWidget(Panel1, 0, 0, 1, 3);

    // Swapping markers between neighbours: 1-2, 2-3, 3-4, 4-5, 5-1.
    Panel56 = panel(this, "Panel56");
    auto* sl = new QVBoxLayout(Panel56);
    sl->setContentsMargins(10, 8, 10, 10);
    sl->addWidget(heading(Panel56, "Swap markers"));
    auto* buttons = new QHBoxLayout;
    for (int a = 1; a <= game::positions; ++a) {
        auto* b = button(Panel56, QString("dxButton%1").arg(14 + a),
                         QString("%1-%2").arg(a).arg(a % game::positions + 1));
        b->setMinimumWidth(48);
        connect(b, &QPushButton::clicked, this, [this, a] { swapClick(a); });
        buttons->addWidget(b);
    }
    sl->addLayout(buttons);
    grid->addWidget(Panel56, 1, 0, Qt::AlignTop);

    Panel58 = panel(this, "Panel58");
    auto* fl = new QVBoxLayout(Panel58);
    fl->setContentsMargins(10, 8, 10, 10);
    fl->addWidget(heading(Panel58, "Your supporters favorite player"));
    auto* fav = new QHBoxLayout;
    fav->addWidget(caption(Panel58, "-"));
    sf = elidelabel(Panel58, "sf", 150);
    fav->addWidget(sf, 1);
    fl->addLayout(fav);
    grid->addWidget(Panel58, 1, 1, Qt::AlignTop);

    Button1 = button(this, "Button1", "Trophy room");
    Button1->setMinimumWidth(120);
    connect(Button1, &QPushButton::clicked, &form, &TForm1::Button1Click);
    grid->addWidget(Button1, 1, 2, Qt::AlignRight | Qt::AlignTop);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);

    // The options, over the rest of the page.
    optionspanel = panel(this, "optionspanel");
    optionspanel->setAutoFillBackground(true);
    QPalette pal = optionspanel->palette();
    pal.setColor(QPalette::Window, style::optionsbackground);
    optionspanel->setPalette(pal);
    auto* ol = new QGridLayout(optionspanel);
    ol->setContentsMargins(16, 14, 16, 14);
    ol->setHorizontalSpacing(16);
    ol->setVerticalSpacing(12);

    Panel59 = panel(optionspanel, "Panel59");
    auto* dl = new QVBoxLayout(Panel59);
    dl->setContentsMargins(10, 8, 10, 10);
    dl->addWidget(heading(Panel59, "Difficulty level"));
    RadioGroup1 =
        radiogroup(Panel59, "RadioGroup1", QString(),
                   {"Easy", "Amateur league", "Pro league", "Major league", "Impossible"});
    const auto radios =
        RadioGroup1->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < radios.size(); ++i) {
        connect(radios[i], &QRadioButton::clicked, this, [this, i] { levelchange(i); });
    }
    dl->addWidget(RadioGroup1);
    dl->addStretch(1);
    ol->addWidget(Panel59, 0, 0, 3, 1);

    Panel61 = panel(optionspanel, "Panel61");
    auto* gl = new QVBoxLayout(Panel61);
    gl->setContentsMargins(10, 8, 10, 10);
    gl->addWidget(heading(Panel61, "Games per season"));
    auto* entry = new QHBoxLayout;
    deadline = new QLineEdit("20", Panel61);
    deadline->setObjectName("deadline");
    deadline->setMaximumWidth(90);
    entry->addWidget(deadline);
    auto* denter = button(Panel61, "denter", "Enter");
    connect(denter, &QPushButton::clicked, this, &TeamPage::denterClick);
    connect(deadline, &QLineEdit::returnPressed, this, &TeamPage::denterClick);
    entry->addWidget(denter);
    entry->addStretch(1);
    gl->addLayout(entry);
    ol->addWidget(Panel61, 0, 1);

    Panel62 = panel(optionspanel, "Panel62");
    auto* nl = new QVBoxLayout(Panel62);
    nl->setContentsMargins(10, 8, 10, 10);
    nl->addWidget(heading(Panel62, "Your team's name"));
    text = new QLineEdit("Your team", Panel62);
    text->setObjectName("text");
    text->setMinimumWidth(220);
    // Every keystroke renames the team everywhere at once.
    connect(text, &QLineEdit::textChanged, this, &TeamPage::doneClick);
    nl->addWidget(text);
    ol->addWidget(Panel62, 1, 1);

    ol->addWidget(picturelabel(optionspanel, "Image1", "options", QSize(180, 150)), 0, 2, 2, 1,
                  Qt::AlignCenter);
    auto* btnclose = button(optionspanel, "btnclose", "Close");
    btnclose->setMinimumWidth(100);
    connect(btnclose, &QPushButton::clicked, this, &TeamPage::btncloseClick);
    ol->addWidget(btnclose, 2, 2, Qt::AlignRight | Qt::AlignBottom);
    ol->setRowStretch(2, 1);
    ol->setColumnStretch(1, 1);
    grid->addWidget(optionspanel, 0, 0, 3, 3, Qt::AlignTop);

    // A new player meets the options first.
    showoptions(true);
}

void TeamPage::paint() {
    // Difficulty and season length only until the first match of a game has ended.
    Panel59->setEnabled(state().optionsenabled);
    Panel61->setEnabled(state().optionsenabled);
    // The level in force, also after the player clicked another one and said No.
    checkitem(RadioGroup1, itemofdifficulty(state().difficulty));
}

void TeamPage::refreshed() {
    const auto& st = state();
    for (int p = 1; p <= game::positions; ++p) {
        const auto& pl = st.player[1][p];
        playername[p]->setText(qs(st.roster[1][p]));
        s[p]->setText(num(pl.shooting));
        shoot[p]->setText(num(pl.tactics));
        const bool known = pl.marker >= 0 && pl.marker <= game::markerkinds;
        m[p]->setText(known ? qs(st.markernames[static_cast<std::size_t>(pl.marker)]) : QString());
        ot[p]->setText(num(pl.tags));
        ft[p]->setText(num(pl.flagstaken));
        fh[p]->setText(num(pl.flagshung));
    }
    sf->setText(qs(st.roster[1][game().favouriteplayer()]));
}

bool TeamPage::optionsshown() const {
    return !optionspanel->isHidden();
}

void TeamPage::showoptions(bool on) {
    optionspanel->setVisible(on);
    Panel1->setVisible(!on);
    Panel56->setVisible(!on);
    Panel58->setVisible(!on);
    Button1->setVisible(!on);
    if (on) {
        optionspanel->raise();
    }
}

void TeamPage::OptionsClick() {
    if (optionsshown()) {
        showoptions(false);
        return;
    }
    showoptions(true);
    form.showpage(this);
}

void TeamPage::btncloseClick() {
    showoptions(false);
}

void TeamPage::OptionsClose() {
    showoptions(false);
}

void TeamPage::levelchange(int item) {
    if (item == itemofdifficulty(state().difficulty)) {
        return; // the level in force picked again: nothing to change
    }
    if (form.ask("Warning", "This will start a new game. Go ahead?")) {
        game().setdifficultyitem(item);
        form.afternewgame();
    } else {
        paint();
    }
}

void TeamPage::denterClick() {
    switch (game().enterseasonlength(deadline->text().toStdString())) {
    case game::SeasonLengthEntry::invalid:
        form.tell("Vornhelm 4.3", "Invalid value");
        break;
    case game::SeasonLengthEntry::offlimits:
        form.tell("Vornhelm 4.3", "the value is off limits");
        break;
    case game::SeasonLengthEntry::ok:
        form.tell("Vornhelm 4.3", "ok");
        break;
    }
}

void TeamPage::doneClick() {
    game().setteamname(text->text().toStdString());
    form.refreshscreen();
}

void TeamPage::swapClick(int a) {
    game().swapmarkers(a);
    form.refreshscreen();
}

} // namespace ui
