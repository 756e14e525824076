// Whatever the player types into the two edit fields of the options: nothing crashes,
// nothing is read as markup, the window keeps its shape, and the game changes only as far
// as the options allow.

#include "objectnames.h"
#include "support.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <ostream>
#include <vector>

using namespace uiTest;

namespace {

const QString lots = QString("Foxes ").repeated(100'000 / 6 + 1).left(100'000);

class BadInput : public WindowTest {
protected:
    QLineEdit* edit(const QString& name) { return get<QLineEdit>(mainWindow(), name); }

    // Where the window's frame stands: its size, the header's status panel, and whether
    // the pages and header still fit in it.
    struct Frame {
        QSize window;
        QRect status;
        bool fits;
        bool operator==(const Frame&) const = default;
        friend void PrintTo(const Frame& f, std::ostream* os) {
            *os << f.window.width() << "x" << f.window.height() << ", status panel at "
                << f.status.x() << "," << f.status.y() << " " << f.status.width() << "x"
                << f.status.height() << (f.fits ? "" : ", contents cut off");
        }
    };
    // A page is measured when it is in front, so each is brought forward in turn.
    Frame frame() {
        auto* central = mainWindow().centralWidget();
        auto* pages = mainWindow().pages();
        QWidget* front = pages->currentWidget();
        bool fits = true;
        for (int i = 0; i < pages->count(); ++i) {
            mainWindow().showPage(pages->widget(i));
            QApplication::processEvents(); // let every layout take the new texts in
            const QSize need = central->minimumSizeHint();
            fits = fits && need.width() <= central->width() && need.height() <= central->height();
        }
        mainWindow().showPage(front);
        QApplication::processEvents();
        auto* status = get<QWidget>(mainWindow(), objects::statusPanel);
        return {mainWindow().size(),
                QRect(status->mapTo(&mainWindow(), QPoint(0, 0)), status->size()), fits};
    }

    // Every label that names team 1 by the player's name.
    std::vector<QLabel*> nameLabels() {
        const auto& s = state();
        std::vector<QLabel*> out{
            get<QLabel>(mainWindow(), objects::teamName),
            get<QLabel>(mainWindow(), objects::tableName[mainWindow().game().rowOf(1)]),
            get<QLabel>(mainWindow(), s.pairHome[s.ownPairing] == 1 ? objects::homeTeamLabel
                                                                    : objects::awayTeamLabel)};
        for (int e = 1; e <= game::pairings; ++e) {
            if (s.pairHome[e] == 1 || s.pairAway[e] == 1) {
                out.push_back(get<QLabel>(
                    mainWindow(), objects::pairingTeam[s.pairHome[e] == 1 ? 2 * e - 1 : 2 * e]));
            }
            if (mainWindow().game().favourite(e) == 1) {
                out.push_back(get<QLabel>(mainWindow(), objects::favourite[e]));
            }
        }
        return out;
    }
};

// A tooltip as the player reads it: markup rendered, or the text itself.
QString readTip(const QString& tip) {
    if (!Qt::mightBeRichText(tip)) {
        return tip;
    }
    QTextDocument doc;
    doc.setHtml(tip);
    return doc.toPlainText();
}

struct Entry {
    const char* what;
    QString text;
};

const Entry oddTexts[] = {
    {"empty", ""},
    {"blanks", "   "},
    {"plus", "+"},
    {"minus", "-"},
    {"signs and digits", "+-20"},
    {"two minus signs", "--20"},
    {"digits beyond 32 bits", "99999999999999999999999"},
    {"100 000 characters", lots},
    {"a tab", "Fox\tes"},
    {"a newline", "Fox\nes"},
    {"many newlines", QString("x\n").repeated(200)},
    {"control characters", QString("a") + QChar(0x01) + QChar(0x7f) + "b"},
    {"Arabic", "فريق النسور"},
    {"Hebrew", "הנשרים 2"},
    {"both directions", "Foxes فريق 20 הנשרים"},
    {"bold markup", "<b>x</b>"},
    {"an image tag", "<img src=x>"},
    {"an entity", "&amp;"},
    {"a link", "<a href=\"mailto:x@y\">mail</a>"},
};

} // namespace

TEST_F(BadInput, TeamNameIsShownAsTypedEverywhereAndKeepsTheFrame) {
    const Frame before = frame();
    EXPECT_TRUE(before.fits) << "the window is cut off before anything was typed";
    for (const auto& c : oddTexts) {
        SCOPED_TRACE(c.what);
        type(objects::teamNameField, c.text);
        // What the field holds is what the player typed, up to the field's length.
        const QString typed = edit(objects::teamNameField)->text();
        EXPECT_EQ(typed, c.text.left(edit(objects::teamNameField)->maxLength()));
        EXPECT_EQ(state().yourTeamName, typed.toStdString());
        EXPECT_EQ(state().teamNames[1], "Your team");
        for (auto* l : nameLabels()) {
            EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString();
            EXPECT_EQ(l->text(), typed) << l->objectName().toStdString();
            if (!l->toolTip().isEmpty()) {
                EXPECT_TRUE(readTip(l->toolTip()).contains(typed)) << l->objectName().toStdString();
            }
        }
        for (auto* l : mainWindow().findChildren<QLabel*>()) {
            EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString();
        }
        EXPECT_EQ(frame(), before);
    }

    // The result dialog of a match names the team as typed too.
    type(objects::teamNameField, "<b>x</b>");
    answers().dialog(objects::resultDialog, [](QDialog& d) {
        auto* l = get<QLabel>(d, objects::resultOwnTeam);
        EXPECT_EQ(l->textFormat(), Qt::PlainText);
        EXPECT_EQ(l->text(), "<b>x</b>");
    });
    click(objects::startButton);
    playToEnd();
}

// The rules judge the entry (their table holds every way of typing it); the window must hand
// them the field whole and as typed, answer in one box, and change nothing else: no refresh,
// no new game, no frame that moves.
TEST_F(BadInput, GamesPerSeasonEntryIsAnsweredInOneBox) {
    struct Case {
        const char* what;
        QString entry;
        const char* message;
        std::int32_t seasonLength; // after the entry
    };
    const Case cases[] = {
        {"upper bound", "1000", "ok", 1000},
        {"below the limits", "19", "the value is off limits", 1000},
        {"empty", "", "Invalid value", 1000},
        {"blanks around, not trimmed", " 25 ", "Invalid value", 1000},
        {"a field full of digits", QString(100'000, QChar(u'7')), "Invalid value", 1000},
        {"Arabic digits, not read as numbers", "\u0662\u0665", "Invalid value", 1000},
        {"markup, as text", "<b>25</b>", "Invalid value", 1000},
        {"lower bound", "20", "ok", 20},
        {"leading zeros", "000000000000000000000000025", "ok", 25},
        {"plus sign, handed on", "+300", "ok", 300},
    };
    const Frame before = frame();
    bool byEnter = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto trainingPointPrice = state().trainingPointPrice;
        const auto seen = answers().seen.size();
        type(objects::seasonLengthField, c.entry);
        answers().box(c.message);
        // Taken alike by Enter in the field and by the button.
        if ((byEnter = !byEnter)) {
            QTest::keyClick(edit(objects::seasonLengthField), Qt::Key_Return);
        } else {
            click(objects::seasonLengthEnter);
        }
        EXPECT_EQ(answers().pending(), 0);
        EXPECT_EQ(answers().seen.size(), seen + 1) << "one message, no other";
        EXPECT_EQ(state().seasonLength, c.seasonLength);
        EXPECT_EQ(edit(objects::seasonLengthField)->text(),
                  c.entry.left(edit(objects::seasonLengthField)->maxLength()))
            << "the field keeps what was typed";
        EXPECT_EQ(state().trainingPointPrice, trainingPointPrice) << "the entry refreshes nothing";
        EXPECT_EQ(state().week, 1) << "and starts no new game";
        EXPECT_EQ(frame(), before);
    }
}
