#pragma once
// The player's language. English is the source: every text is written in English and goes
// through Qt's translation, which the desktop's locale or the player's choice in the options
// picks. A language is one Qt Linguist file, translations/vornhelm_<code>.ts, compiled into
// the program; dropping in another file adds a language to the options.

#include <QList>
#include <QString>
#include <functional>
#include <string>

class QFrame;
class QObject;
class QWidget;

namespace game {
struct TeamName;
}

namespace ui {

// Sets texts that are written once, not repainted with the state: runs `setTexts` now and
// again each time the language changes, for as long as `owner` lives. One call may set many
// texts; they come back in the new language at once, in every window.
void translateTexts(QObject* owner, std::function<void()> setTexts);

// A name the rules fill in from their tables, as the player reads it: the rules' own names
// ("None", the orbs) are translated, every marker's, person's and firm's name shows as it is.
// Never for the name a player may type for his team: that one comes as a TeamName, which
// says where it came from.
QString nameText(const std::string& name);
// A team's name: the rules' own ("Your team") in the player's language, a typed one as typed.
QString nameText(const game::TeamName& name);

struct Language {
    QString code; // "en", "de": the translation file's suffix
    QString name; // in the language itself: "English", "Deutsch"
};
// The languages the game brings, English first.
QList<Language> languages();

// Puts the game in `code`'s language, or, with an empty code, in the desktop's (the first of
// its languages the game has, else English). Qt's own texts, such as the standard buttons of
// a message box, follow. Every window changes at once; nothing is written to disk.
void useLanguage(const QString& code);
// The player's choice: a language's code, or empty for the desktop's.
QString chosenLanguage();
// The language the texts are in now.
QString languageInUse();

// The player's choice of language in the options: a card holding the radio group
// "languagegroup" (as the desktop, then every language the game has).
QFrame* languageChooser(QWidget* parent);

} // namespace ui
