#include "trophyroom.h"

#include "pictures.h"
#include "style.h"
#include "widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace ui;

TForm4::TForm4(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm4");
    applydialoglook(this, {394, 294}, "Trophy room");

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(12, 12, 12, 12);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    const QStringList heads{"1 place trophy", "2 place trophy", "3 place trophy"};
    QFont count = font();
    count.setPointSizeF(count.pointSizeF() * 1.5);
    count.setBold(true);
    std::array<QLabel**, 3> counters{&ft, &st, &tt};
    const QStringList names{"ft", "st", "tt"};
    for (int i = 0; i < 3; ++i) {
        auto* head = caption(this, heads[i]);
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, 0, i);
        grid->addWidget(picturelabel(this, QString("Image%1").arg(i + 1),
                                     QString("trophy%1").arg(i + 1), QSize(96, 150)),
                        1, i, Qt::AlignCenter);
        auto* c = valuelabel(this, names[i], heads[i]);
        c->setText("0");
        c->setFont(count);
        c->setAlignment(Qt::AlignCenter);
        grid->addWidget(c, 2, i);
        *counters[static_cast<std::size_t>(i)] = c;
    }
    lay->addLayout(grid);
    lay->addStretch(1);

    lay->addLayout(ui::okrow(this, "ok", true));
}

void TForm4::fill(const game::Table<std::int32_t, 3>& trophies) {
    ft->setText(num(trophies[1]));
    st->setText(num(trophies[2]));
    tt->setText(num(trophies[3]));
}
