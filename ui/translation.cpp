#include "translation.h"

#include "controls.h"
#include "game.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QRadioButton>
#include <QTranslator>
#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// The compiled translations, one per language, named vornhelm_<code>.qm.
const QString translationDir = QStringLiteral(":/i18n");
const QString translationPrefix = QStringLiteral("vornhelm_");
const QString sourceLanguage = QStringLiteral("en");
//: The name of this translation's language, written in it: "Deutsch" for German.
const char* const ownLanguageName = QT_TRANSLATE_NOOP("Language", "English");

// Holds the setters of one owner's written-once texts and runs them again when a language
// change reaches the owner: Qt hands it on from every widget to its children.
class TextSetters : public QObject {
public:
    explicit TextSetters(QObject* owner) : QObject(owner) { setObjectName(objectNameTag); }

    void add(std::function<void()> setTexts) {
        setTexts();
        setters.push_back(std::move(setTexts));
    }

    static inline const QString objectNameTag = QStringLiteral("translatedtexts");

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::LanguageChange) {
            for (const auto& set : setters) {
                set();
            }
            return true;
        }
        return QObject::event(e);
    }

private:
    std::vector<std::function<void()>> setters;
};

struct Translators {
    QTranslator game;
    QTranslator qt; // Qt's own texts: the message boxes' buttons
    bool installed = false;
    QString chosen;
    QString inUse = sourceLanguage;
};

Translators& translators() {
    static Translators t;
    return t;
}

// The code of the game's first translation that the desktop's languages ask for (LANGUAGE,
// LC_MESSAGES, LANG), else English.
QString desktopLanguage() {
    const auto have = languages();
    for (const QString& wanted : QLocale::system().uiLanguages()) {
        for (const Language& l : have) {
            if (wanted == l.code || wanted.startsWith(l.code + u'-')) {
                return l.code;
            }
        }
    }
    return sourceLanguage;
}

// Qt sends a language change to the application, which hands it to every window in later
// rounds of the event loop; the game wants every text changed before the player's click
// returns, so the rounds run here.
void deliverLanguageChange() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
}

} // namespace

void translateTexts(QObject* owner, std::function<void()> setTexts) {
    auto* setters =
        owner->findChild<TextSetters*>(TextSetters::objectNameTag, Qt::FindDirectChildrenOnly);
    if (setters == nullptr) {
        setters = new TextSetters(owner);
    }
    setters->add(std::move(setTexts));
}

QString nameText(const std::string& name) {
    // The rules mark their names for translation in this context.
    return QCoreApplication::translate("game::Names", name.c_str());
}

QString nameText(const game::TeamName& name) {
    return name.rulesOwn ? nameText(name.text) : QString::fromStdString(name.text);
}

QList<Language> languages() {
    QList<Language> found;
    const auto files = QDir(translationDir).entryList({translationPrefix + u"*.qm"_s}, QDir::Files);
    for (const QString& file : files) {
        const QString code = file.mid(translationPrefix.size()).chopped(3);
        QTranslator t;
        QString name;
        if (t.load(file, translationDir)) {
            name = t.translate("Language", ownLanguageName);
        }
        found.push_back({code, name.isEmpty() ? QString::fromLatin1(ownLanguageName) : name});
    }
    std::stable_partition(found.begin(), found.end(),
                          [](const Language& l) { return l.code == sourceLanguage; });
    return found;
}

void useLanguage(const QString& code) {
    auto& t = translators();
    const QString language = code.isEmpty() ? desktopLanguage() : code;
    t.chosen = code;
    if (t.installed && language == t.inUse) {
        return;
    }
    QCoreApplication::removeTranslator(&t.game);
    QCoreApplication::removeTranslator(&t.qt);
    // English has a file too: it writes the counted texts ("1 match", "2 matches").
    if (t.game.load(translationPrefix + language, translationDir) ||
        t.game.load(translationPrefix + sourceLanguage, translationDir)) {
        QCoreApplication::installTranslator(&t.game);
    }
    // English needs nothing of Qt's; a language Qt has no file for keeps Qt's English.
    if (language != sourceLanguage &&
        t.qt.load(QLocale(language), u"qtbase"_s, u"_"_s,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&t.qt);
    }
    t.installed = true;
    t.inUse = language;
    deliverLanguageChange();
}

QString chosenLanguage() {
    return translators().chosen;
}

QString languageInUse() {
    return translators().inUse;
}

QFrame* languageChooser(QWidget* parent) {
    const QList<Language> offered = languages();
    const auto chosen = std::find_if(offered.cbegin(), offered.cend(),
                                     [](const Language& l) { return l.code == chosenLanguage(); });
    const int chosenItem =
        chosen == offered.cend() ? 0 : static_cast<int>(chosen - offered.cbegin()) + 1;
    const ChoiceCard c = choiceCard(
        parent, u"languagepanel"_s, u"languagegroup"_s, static_cast<int>(offered.size()) + 1,
        chosenItem, [offered](int i) { useLanguage(i == 0 ? QString() : offered[i - 1].code); });
    const auto items = radioItems(c.group);
    // Each language by its own name, which no translation changes.
    for (qsizetype i = 0; i < offered.size(); ++i) {
        items[i + 1]->setText(offered[i].name);
    }
    translateTexts(c.card, [head = c.head, group = c.group, items] {
        head->setText(QCoreApplication::translate("Language", "Language"));
        group->setToolTip(QCoreApplication::translate(
            "Language", "The game's language: the desktop's, or one of these whatever the "
                        "desktop uses. The change is made at once, in every window."));
        items[0]->setText(QCoreApplication::translate("Language", "As the desktop"));
        for (QRadioButton* item : items) {
            item->setAccessibleName(
                QCoreApplication::translate("Language", "Language: %1").arg(item->text()));
        }
    });
    return c.card;
}

} // namespace ui
