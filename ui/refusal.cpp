#include "refusal.h"

#include "controls.h"

#include <QCoreApplication>

namespace ui {

namespace {

// Why the rules refused an action, in the game's own words (untranslated); null where the
// refusal needs no word (a choice the game does not have, a field still being typed, which
// says so itself) or names a price.
const char* refusalSource(game::Refusal refusal) {
    using game::Refusal;
    switch (refusal) {
    case Refusal::matchRunning:
        return QT_TRANSLATE_NOOP("ui::refusalText", "Not while the match is under way");
    case Refusal::noMarker:
        return QT_TRANSLATE_NOOP("ui::refusalText", "At least one of your players got no marker");
    case Refusal::markerInSlot:
        return QT_TRANSLATE_NOOP("ui::refusalText",
                                 "The selected player has a marker: sell it first");
    case Refusal::saleClosed:
        return QT_TRANSLATE_NOOP("ui::refusalText", "Select a player first to sell his marker");
    case Refusal::nothingToSell:
        return QT_TRANSLATE_NOOP("ui::refusalText",
                                 "The selected player has no marker worth selling");
    case Refusal::orbOwned:
        return QT_TRANSLATE_NOOP("ui::refusalText", "Each orb is sold once a game");
    case Refusal::dealMade:
        return QT_TRANSLATE_NOOP("ui::refusalText",
                                 "This position has its deal until the next match is over");
    case Refusal::searchClosed:
        return QT_TRANSLATE_NOOP("ui::refusalText", "The search is used up for this week");
    case Refusal::noCandidate:
        return QT_TRANSLATE_NOOP("ui::refusalText", "Nobody is waiting to be hired");
    case Refusal::sponsorSigned:
        return QT_TRANSLATE_NOOP("ui::refusalText",
                                 "A sponsor has signed, so no other may be asked");
    case Refusal::sponsorAsked:
        return QT_TRANSLATE_NOOP("ui::refusalText", "A sponsor has been asked already");
    case Refusal::notYourSponsor:
        return QT_TRANSLATE_NOOP("ui::refusalText", "Only the sponsor who signed can be dumped");
    case Refusal::optionsLocked:
        return QT_TRANSLATE_NOOP("ui::refusalText",
                                 "The options are settled once a match has ended");
    case Refusal::tooLittleCash:
    case Refusal::none:
    case Refusal::noSuchChoice:
    case Refusal::notANumber:
    case Refusal::offLimits:
        return nullptr;
    }
    return nullptr;
}

} // namespace

QString refusalText(const game::ActionReport& report, const QString& what) {
    if (report.refusal == game::Refusal::tooLittleCash) {
        //: %1 is what the player tried to buy ("The Basic gun"), %2 its price, %3 the cash.
        return QCoreApplication::translate("ui::refusalText", "%1 costs %2; you have %3")
            .arg(what.isEmpty() ? QCoreApplication::translate("ui::refusalText", "This") : what,
                 money(report.price), money(report.cash));
    }
    const char* source = refusalSource(report.refusal);
    return source != nullptr ? QCoreApplication::translate("ui::refusalText", source) : QString();
}

} // namespace ui
