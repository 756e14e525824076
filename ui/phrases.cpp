/*
 * Looks up the rules' English wording in the installed translations, falling back to the English
 * itself, and fills in any arguments.
 */
#include "phrases.h"

#include "translation.h"

#include <QCoreApplication>
#include <string>

namespace ui {

QString phraseText(const game::Phrase& phrase) {
    if (phrase.empty()) {
        return {};
    }
    const game::EnglishText& text = game::phraseText(phrase.id);
    QString source = QCoreApplication::translate(text.context, text.source, text.comment);
    const auto arg = [&phrase](std::size_t i) {
        return i < phrase.args.size() ? nameText(phrase.args[i]) : QString();
    };
    static_assert(game::maxPhraseArgs == 3, "every count of arguments is filled below");
    // Chaining one-argument arg() calls would rescan inserted names: a first name holding "%2"
    // would take the second argument.
    switch (phrase.args.size()) {
    case 0:
        return source;
    case 1:
        return source.arg(arg(0));
    case 2:
        return source.arg(arg(0), arg(1));
    default:
        return source.arg(arg(0), arg(1), arg(2));
    }
}

// A view need not end in a null, which translate() relies on, so the wording is copied into a
// string that outlives the call.
QString degreeName(std::string_view wording) {
    // The tables mark the degrees in this context, with no comment.
    return QCoreApplication::translate("game::Degrees", std::string(wording).c_str());
}

} // namespace ui
