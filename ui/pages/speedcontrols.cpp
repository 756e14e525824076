#include "speedcontrols.h"

#include "game.h"
#include "matchclock.h"
#include "translation.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QRadioButton>
#include <array>

namespace ui {

namespace {

// "A match minute every 1.5 seconds: the whole match in 22.5 seconds at most": the times
// follow from the interval, three ticks a minute, fifteen minutes at most. The slow speed
// says whom it is for.
QString speedToolTip(int ms, bool forFollowers) {
    const auto seconds = [](int ticks, int interval) {
        return QString::number(ticks * interval / 1000.0);
    };
    const QString minute = seconds(game::rules::ticksPerMinute, ms);
    const QString match = seconds(game::rules::ticksPerMinute * game::rules::matchMinutes, ms);
    //: %1 and %2 are numbers of seconds
    return forFollowers ? QCoreApplication::translate(
                              "ui::SpeedControls",
                              "A match minute every %1 seconds: the whole match in %2 seconds at "
                              "most, for those who follow every shot.")
                              .arg(minute, match)
                        //: %1 and %2 are numbers of seconds
                        : QCoreApplication::translate("ui::SpeedControls",
                                                      "A match minute every %1 seconds: the whole "
                                                      "match in %2 seconds at most.")
                              .arg(minute, match);
}

} // namespace

SpeedControls::SpeedControls(QWidget* page, MatchClock& matchClock)
    : QGroupBox(page), clock(matchClock) {
    setObjectName("gamespeed");
    auto* sl = new QHBoxLayout(this);
    sl->setContentsMargins(10, 6, 10, 6);
    fastButton = new QRadioButton(this);
    fastButton->setObjectName("fastaction");
    normalButton = new QRadioButton(this);
    normalButton->setObjectName("normalaction");
    slowButton = new QRadioButton(this);
    slowButton->setObjectName("slowaction");
    // A speed chosen from code acts like a click: the interval follows the checked button.
    struct Speed {
        QRadioButton* button;
        int ms;
        bool forFollowers; // the tooltip says whom the speed is for
    };
    const std::array<Speed, 3> speeds{{
        {fastButton, game::rules::fastInterval, false},
        {normalButton, game::rules::normalInterval, false},
        {slowButton, game::rules::slowInterval, true},
    }};
    translateTexts(this, [this, speeds] {
        setTitle(tr("Game speed"));
        setToolTip(tr("How fast the match runs. You can change it at any time, even in "
                      "the middle of a match."));
        fastButton->setText(tr("Fast"));
        normalButton->setText(tr("Normal"));
        slowButton->setText(tr("Slow"));
        for (const auto& [b, ms, forFollowers] : speeds) {
            b->setToolTip(speedToolTip(ms, forFollowers));
            //: %1 is the speed's name: Fast, Normal or Slow
            b->setAccessibleName(tr("Game speed: %1").arg(b->text()));
        }
    });
    for (const auto& [b, ms, forFollowers] : speeds) {
        sl->addWidget(b);
        connect(b, &QRadioButton::toggled, this, [this, ms = ms](bool on) {
            if (on) {
                clock.setSpeed(ms);
            }
        });
    }
    normalButton->setChecked(true);
}

void SpeedControls::normalSpeed() {
    if (normalButton->isChecked()) {
        clock.setSpeed(game::rules::normalInterval);
    } else {
        normalButton->setChecked(true);
    }
}

} // namespace ui
