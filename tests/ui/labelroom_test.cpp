// The game's labels of one line measure themselves once per text and font; they must ask
// for exactly the room the toolkit's own label would, for every way a label is set up and for
// every label of the windows, in the desktop's font and in larger ones.

#include "controls.h"
#include "support.h"

#include <QApplication>
#include <QStyle>
#include <vector>

using namespace uiTest;

namespace {

// What the label asks for, and what the toolkit's label would ask for in its place.
struct Room {
    QSize hint;
    QSize least;
};
// Its own measure, not that of a kind of label that asks for other room on purpose (a name
// that shortens itself).
Room ownRoom(const ui::TextLabel& l) {
    return {l.TextLabel::sizeHint(), l.TextLabel::minimumSizeHint()};
}
// Measured afresh: the toolkit's label keeps what it measured through a change of its least
// size, which its layout makes up for.
Room toolkitRoom(ui::TextLabel& l) {
    QEvent fontChange(QEvent::FontChange);
    QCoreApplication::sendEvent(&l, &fontChange);
    return {l.QLabel::sizeHint(), l.QLabel::minimumSizeHint()};
}

// Every label of the game's windows that measures itself, and where it differs.
QStringList differing(QWidget& root) {
    QStringList out;
    for (QLabel* l : root.findChildren<QLabel*>()) {
        auto* own = dynamic_cast<ui::TextLabel*>(l);
        if (!own) {
            continue;
        }
        const Room mine = ownRoom(*own);
        const Room theirs = toolkitRoom(*own);
        if (mine.hint != theirs.hint || mine.least != theirs.least) {
            out << QString("%1 \"%2\": %3 x %4 / %5 x %6, the toolkit's %7 x %8 / %9 x %10")
                       .arg(l->objectName(), l->text())
                       .arg(mine.hint.width())
                       .arg(mine.hint.height())
                       .arg(mine.least.width())
                       .arg(mine.least.height())
                       .arg(theirs.hint.width())
                       .arg(theirs.hint.height())
                       .arg(theirs.least.width())
                       .arg(theirs.least.height());
        }
    }
    return out;
}

// One way of setting up a label, applied to a fresh one.
struct Arrangement {
    const char* what;
    void (*apply)(QLabel&);
};

const std::vector<Arrangement>& arrangements() {
    static const std::vector<Arrangement> all{
        {"plain", [](QLabel&) {}},
        {"right", [](QLabel& l) { l.setAlignment(Qt::AlignRight | Qt::AlignVCenter); }},
        {"centred", [](QLabel& l) { l.setAlignment(Qt::AlignCenter); }},
        {"bottom right", [](QLabel& l) { l.setAlignment(Qt::AlignRight | Qt::AlignBottom); }},
        {"top", [](QLabel& l) { l.setAlignment(Qt::AlignLeft | Qt::AlignTop); }},
        {"margin", [](QLabel& l) { l.setMargin(3); }},
        {"indent", [](QLabel& l) { l.setIndent(7); }},
        {"indent, top",
         [](QLabel& l) {
             l.setIndent(5);
             l.setAlignment(Qt::AlignTop | Qt::AlignHCenter);
         }},
        {"framed", [](QLabel& l) { l.setFrameShape(QFrame::Box); }},
        {"framed, margin",
         [](QLabel& l) {
             l.setFrameShape(QFrame::Panel);
             l.setMargin(2);
         }},
        {"contents margins", [](QLabel& l) { l.setContentsMargins(3, 1, 4, 2); }},
        {"least width", [](QLabel& l) { l.setMinimumWidth(180); }},
        {"least size", [](QLabel& l) { l.setMinimumSize(30, 40); }},
        {"bold, larger", [](QLabel& l) { ui::scaleFont(&l, 1.6, true, true); }},
        {"underlined",
         [](QLabel& l) {
             QFont f = l.font();
             f.setUnderline(true);
             l.setFont(f);
         }},
        // The toolkit's own measure, which the label hands these to.
        {"wrapped", [](QLabel& l) { l.setWordWrap(true); }},
        {"rich", [](QLabel& l) { l.setTextFormat(Qt::RichText); }},
        {"selectable", [](QLabel& l) { l.setTextInteractionFlags(Qt::TextSelectableByMouse); }},
        {"mnemonic", [](QLabel& l) { l.setBuddy(l.parentWidget()); }},
    };
    return all;
}

const QStringList& texts() {
    static const QStringList all{
        "",
        "$",
        "vs",
        "1500",
        "Shooting accuracy",
        "for Dale Ferrow",
        "a\tb\tc",
        "&Save the team",
        "<b>bold</b> & more",
        "שלום עולם",
        "مرحبا بالعالم",
        "one line that goes on and on and on well past the width of the window it is in"};
    return all;
}

} // namespace

TEST(TextLabel, AsksForTheToolkitsRoomHoweverItIsSetUp) {
    QWidget parent;
    for (const Arrangement& a : arrangements()) {
        for (const QString& text : texts()) {
            ui::TextLabel l(&parent);
            l.setTextFormat(Qt::PlainText);
            l.setText(text);
            a.apply(l);
            const Room mine = ownRoom(l);
            const Room theirs = toolkitRoom(l);
            EXPECT_EQ(mine.hint, theirs.hint) << a.what << ": " << text.toStdString();
            EXPECT_EQ(mine.least, theirs.least) << a.what << ": " << text.toStdString();
        }
    }
}

TEST(TextLabel, MeasuresAgainWhenWhatItShowsChanges) {
    QWidget parent;
    ui::TextLabel l(&parent);
    l.setTextFormat(Qt::PlainText);
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"text", [&l] { l.setText("Shooting accuracy"); }},
        {"shorter text", [&l] { l.setText("$"); }},
        {"font", [&l] { ui::scaleFont(&l, 2.0, true); }},
        {"alignment", [&l] { l.setAlignment(Qt::AlignRight | Qt::AlignBottom); }},
        {"margin", [&l] { l.setMargin(6); }},
        {"indent", [&l] { l.setIndent(9); }},
        {"frame", [&l] { l.setFrameShape(QFrame::Box); }},
        {"contents margins", [&l] { l.setContentsMargins(5, 5, 5, 5); }},
        {"least size", [&l] { l.setMinimumSize(200, 60); }},
        {"wrapped", [&l] { l.setWordWrap(true); }},
        {"unwrapped", [&l] { l.setWordWrap(false); }},
        {"empty", [&l] { l.setText({}); }},
    };
    for (const auto& [what, change] : changes) {
        (void)l.sizeHint(); // measured before the change
        change();
        const Room mine = ownRoom(l);
        const Room theirs = toolkitRoom(l);
        EXPECT_EQ(mine.hint, theirs.hint) << what;
        EXPECT_EQ(mine.least, theirs.least) << what;
    }
}

// The windows in the desktop's font and in larger ones, in English and in German, as the game
// starts.
struct Desktop {
    int points; // 0: the desktop's own
    const char* language;
};

class WindowLabels : public ::testing::TestWithParam<Desktop> {};

TEST_P(WindowLabels, AskForTheToolkitsRoom) {
    const ApplicationFont font(GetParam().points);
    const ApplicationLanguage language(GetParam().language);
    Windows windows{steppingClock()};
    windows.show();
    QCoreApplication::processEvents();
    QStringList found = differing(windows.mainWindow());
    for (QDialog* d : windows.mainWindow().findChildren<QDialog*>()) {
        found << differing(*d);
    }
    EXPECT_TRUE(found.isEmpty()) << found.join("\n").toStdString();
}

TEST_F(WindowTest, LabelsAskForTheToolkitsRoomDuringAMatch) {
    form().show();
    // Whatever the ticks bring, the week's dialogs are answered.
    answers().lenient([] { return false; });
    click("Start");
    uiTest::get<QTimer>(form(), "Timer1")->stop();
    for (int tick = 0; tick < 4 && state().matchRunning; ++tick) {
        form().tick();
    }
    const QStringList found = differing(form());
    EXPECT_TRUE(found.isEmpty()) << found.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Desktops, WindowLabels,
                         ::testing::Values(Desktop{0, "en"}, Desktop{12, "en"}, Desktop{14, "en"},
                                           Desktop{0, "de"}, Desktop{14, "de"}),
                         [](const ::testing::TestParamInfo<Desktop>& d) {
                             const std::string points =
                                 d.param.points ? std::to_string(d.param.points) + "pt" : "desktop";
                             return points + "_" + d.param.language;
                         });
