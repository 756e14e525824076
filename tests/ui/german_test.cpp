// The game in German: no text a page, a sub-page, a dialog or the commentary shows, and none
// a screen reader hears, is still its English original. A text counts as left in English
// when it is one of the English texts that the German translation changes, whole or with its
// blanks filled (a name, a number); names, numbers and "$" alone never count.

#include "objectnames.h"
#include "support.h"
#include "translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QXmlStreamReader>

using namespace uiTest;

namespace {

// The English texts the German file translates differently, each as a pattern in which a
// blank ("%1", "%n") stands for any text.
class EnglishOriginals {
public:
    EnglishOriginals() {
        QFile file(VORNHELM_GERMAN);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << VORNHELM_GERMAN;
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            if (!xml.readNextStartElement()) {
                continue;
            }
            if (xml.name() == u"source") {
                source = xml.readElementText();
            } else if (xml.name() == u"translation" || xml.name() == u"numerusform") {
                const QString german = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (german != source) {
                    add(source);
                }
            }
        }
    }

    // The English original `text` still is, or empty. The window shows the same texts
    // over and over as the walk goes on: each is looked up once.
    QString originalOf(const QString& text) const {
        if (const auto known = verdicts.constFind(text); known != verdicts.cend()) {
            return *known;
        }
        QString original;
        for (const QString& line : text.split('\n')) {
            if (whole.contains(line)) {
                original = line;
            }
        }
        for (auto p = patterns.cbegin(); original.isEmpty() && p != patterns.cend(); ++p) {
            if (p->second.match(text).hasMatch()) {
                original = p->first;
            }
        }
        verdicts.insert(text, original);
        return original;
    }

private:
    void add(const QString& source) {
        static const QRegularExpression blank("%(\\d|n)");
        // A source of blanks and a few letters ("%1th") would match any name.
        QString words = source;
        words.remove(blank);
        if (words.count(QRegularExpression("[A-Za-z]")) < 4) {
            return;
        }
        if (words == source) {
            whole.insert(source);
            return;
        }
        QString pattern;
        qsizetype from = 0;
        for (auto m = blank.globalMatch(source); m.hasNext();) {
            const auto hit = m.next();
            pattern += QRegularExpression::escape(source.mid(from, hit.capturedStart() - from));
            pattern += "(.+)";
            from = hit.capturedEnd();
        }
        pattern += QRegularExpression::escape(source.mid(from));
        // A source may be the whole text or one of its lines.
        patterns.emplace_back(
            source, QRegularExpression("^" + pattern + "$", QRegularExpression::MultilineOption));
    }

    QSet<QString> whole; // the originals without blanks
    std::vector<std::pair<QString, QRegularExpression>> patterns;
    mutable QHash<QString, QString> verdicts;
};

const EnglishOriginals& originals() {
    static const EnglishOriginals found;
    return found;
}

// Every text of `w` a player reads or hears.
QStringList textsOf(const QWidget* w) {
    QStringList out{w->toolTip(), w->accessibleName(), w->accessibleDescription(),
                    w->isWindow() ? w->windowTitle() : QString()};
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        out << l->text();
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        out << b->text();
    } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        out << g->title();
    } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        out << e->placeholderText();
    } else if (const auto* bar = qobject_cast<const QTabBar*>(w)) {
        for (int i = 0; i < bar->count(); ++i) {
            out << bar->tabText(i) << bar->tabToolTip(i);
        }
    } else if (const auto* list = qobject_cast<const QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i) {
            out << list->item(i)->text();
        }
    } else if (const auto* table = qobject_cast<const QTableWidget*>(w)) {
        for (int c = 0; c < table->columnCount(); ++c) {
            if (const auto* head = table->horizontalHeaderItem(c)) {
                out << head->text();
            }
            for (int r = 0; r < table->rowCount(); ++r) {
                if (const auto* cell = table->item(r, c)) {
                    out << cell->text();
                }
            }
        }
    } else if (const auto* edit = qobject_cast<const QTextEdit*>(w)) {
        out << edit->toPlainText().split('\n');
    }
    for (const QAction* a : w->actions()) {
        out << QString(a->text()).remove('&') << a->toolTip();
    }
    return out;
}

// What is still in English below `root`: each control's name and text, with its original.
QStringList leftInEnglish(const QWidget& root) {
    QStringList out;
    QList<const QWidget*> widgets{&root};
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        widgets << w;
    }
    for (const QWidget* w : widgets) {
        if (w->parentWidget() && w->parentWidget()->objectName() == objects::languageGroup) {
            continue; // each language is called by its own name
        }
        for (const QString& text : textsOf(w)) {
            if (text.isEmpty()) {
                continue;
            }
            const QString original = originals().originalOf(QString(text).remove('&'));
            if (!original.isEmpty()) {
                const QString name =
                    w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
                out << QString("%1: \"%2\" (from \"%3\")").arg(name, text, original);
            }
        }
    }
    return out;
}

// How German reaches the window: chosen before it is built (the desktop's locale), or
// picked in the options while it is open.
enum class Arrival { atStart, whilePlaying };

// The language before the window is built, for the start-up in German.
struct LanguageBeforeBuild {
    explicit LanguageBeforeBuild(Arrival arrival) {
        if (arrival == Arrival::atStart) {
            ui::useLanguage("de");
        }
    }
};

// The window at three moments of a first week, each handed to `look` by its name: at
// start-up, with a player, a coach and a chemist found, and with a match under way.
class FirstWeek : public WindowTest {
protected:
    void throughFirstWeek(const std::function<void(const QString& when)>& look) {
        mainWindow().show();
        look("start-up");
        click(objects::playerSearchButton);
        click(objects::coachSearchButton);
        click(objects::chemistSearchButton);
        look("candidates");
        click(objects::startButton);
        uiTest::get<QTimer>(mainWindow(), objects::matchTimer)
            ->stop(); // the ticks come from the test
        for (int tick = 0; tick < 20 && state().matchRunning; ++tick) {
            mainWindow().tick();
        }
        look("match");
    }
};

class GermanWindow : public ::testing::WithParamInterface<Arrival>,
                     private LanguageBeforeBuild,
                     public FirstWeek {
protected:
    GermanWindow() : LanguageBeforeBuild(GetParam()) {
        if (GetParam() == Arrival::whilePlaying) {
            ui::useLanguage("de");
        }
    }
    // Every page and sub-page in front once; each finding once, where it was first seen.
    void walk(const QString& when) {
        eachView([&](QWidget*, const QString& where) { note(mainWindow(), when + " " + where); });
    }
    void note(const QWidget& root, const QString& view) {
        for (const QString& left : leftInEnglish(root)) {
            if (!seen.contains(left)) {
                seen.insert(left);
                found << view + ", " + left;
            }
        }
    }
    QSet<QString> seen;
    QStringList found;
};

// Every text of every page and sub-page, by where it stands: the view, the control and the
// text's place among the control's texts.
using Readout = QHash<QString, QString>;

// The words of the names in the game: the teams', the players', the coaches', the chemists',
// the markers' and the sponsors'. They read the same in every language.
QSet<QString> nameWords(const game::GameState& s) {
    std::vector<std::string> names{s.coachName, s.chemistName, s.candidatePlayerName,
                                   s.candidateCoachName, s.sponsorName};
    names.insert(names.end(), s.teamNames.begin(), s.teamNames.end());
    names.insert(names.end(), s.playerPool.begin(), s.playerPool.end());
    names.insert(names.end(), s.chemistPool.begin(), s.chemistPool.end());
    names.insert(names.end(), s.markerNames.begin(), s.markerNames.end());
    names.insert(names.end(), s.sponsorNames.begin(), s.sponsorNames.end());
    for (const auto& team : s.roster) {
        names.insert(names.end(), team.begin(), team.end());
    }
    QSet<QString> words{"Vornhelm", "Kravon"};
    static const QRegularExpression letters("[A-Za-z]+");
    for (const std::string& name : names) {
        for (auto m = letters.globalMatch(QString::fromStdString(name)); m.hasNext();) {
            words.insert(m.next().captured());
        }
    }
    return words;
}

// A text that reads the same in German as in English and still has a word that is neither
// a name nor one German shares.
bool stillEnglish(const QString& text, const QSet<QString>& names) {
    // Words German writes as English does.
    static const QSet<QString> shared{"Team",   "Training", "Sponsor", "OK",
                                      "Status", "Peyote",   "Pause",   "Normal"};
    if (text.contains('@')) {
        return false; // a mail address
    }
    static const QRegularExpression letters("[A-Za-z]{2,}");
    for (auto m = letters.globalMatch(text); m.hasNext();) {
        const QString word = m.next().captured();
        if (!names.contains(word) && !shared.contains(word)) {
            return true;
        }
    }
    return false;
}

class LanguageSwitch : public FirstWeek {
protected:
    Readout read(const QString& when) {
        Readout out;
        eachView([&](QWidget*, const QString&) {
            const QString view = when + " " + mainWindow().pages()->currentWidget()->objectName();
            for (const QWidget* w : mainWindow().findChildren<QWidget*>()) {
                if (w->parentWidget() &&
                    w->parentWidget()->objectName() == objects::languageGroup) {
                    continue;
                }
                const QString name =
                    w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
                const QStringList texts = textsOf(w);
                for (qsizetype i = 0; i < texts.size(); ++i) {
                    const QString key = QString("%1, %2 #%3 %4")
                                            .arg(view, name)
                                            .arg(i)
                                            .arg(reinterpret_cast<quintptr>(w));
                    out.insert(key, texts[i]);
                }
            }
        });
        return out;
    }
    // The window read in English and then in German, where the player is: what reads the same.
    void compare(const QString& when) {
        const Readout english = read(when);
        ui::useLanguage("de");
        const Readout german = read(when);
        const QSet<QString> names = nameWords(state());
        for (auto e = english.cbegin(); e != english.cend(); ++e) {
            if (german.value(e.key()) == e.value() && stillEnglish(e.value(), names)) {
                const QString line = e.key().section(" #", 0, 0) + ": \"" + e.value() + "\"";
                if (!found.contains(line)) {
                    found << line;
                }
            }
        }
        ui::useLanguage("en");
    }
    QStringList found;
};

} // namespace

// A text the German file lacks, or one the switch forgets to set again, still reads in
// English after the switch.
TEST_F(LanguageSwitch, EveryTextOfEveryPageChangesToGerman) {
    throughFirstWeek([this](const QString& when) { compare(when); });
    EXPECT_TRUE(found.isEmpty()) << found.join("\n").toStdString();
}

TEST_P(GermanWindow, NoPageSubPageOrCommentaryLineIsLeftInEnglish) {
    throughFirstWeek([this](const QString& when) { walk(when); });
    EXPECT_TRUE(found.isEmpty()) << found.join("\n").toStdString();
}

TEST_P(GermanWindow, NoDialogIsLeftInEnglish) {
    mainWindow().show();
    everyDialog([this](QDialog& d) { note(d, d.objectName()); });
    EXPECT_TRUE(found.isEmpty()) << found.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(German, GermanWindow,
                         ::testing::Values(Arrival::atStart, Arrival::whilePlaying),
                         [](const ::testing::TestParamInfo<Arrival>& arrival) {
                             return arrival.param == Arrival::atStart ? "AtStart"
                                                                      : "PickedWhilePlaying";
                         });
