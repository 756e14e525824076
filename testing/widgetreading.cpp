#include "widgetreading.h"

#include "widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace harness {

int checkedItem(const QGroupBox* group) {
    const auto radios = ui::radioItems(group);
    for (int i = 0; i < radios.size(); ++i) {
        if (radios[i]->isChecked()) {
            return i;
        }
    }
    return -1;
}

bool elides(const QLabel* l) {
    if (qobject_cast<const ui::ElideLabel*>(l)) {
        return true;
    }
    // A name link made to shorten its name never asks its layout for more room than it has.
    const auto* link = qobject_cast<const ui::ClickLabel*>(l);
    return link && link->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored;
}

} // namespace harness
