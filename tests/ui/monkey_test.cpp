// The monkey: thousands of random player actions on the real window, from a fixed seed.
// It clicks whatever a player could click, types anything into the two edit fields, lets
// the match clock run and answers every box and dialog. After each action the game's
// invariants hold and the window shows the state it claims to show. A game that ends
// (relegated or bankrupt) is started again with a fresh set of windows.
//
// Another seed: VORNHELM_MONKEY_SEED=<number>. A failure names the seed and the action.

#include "../game/invariants.h"
#include "arith.h"
#include "objectnames.h"
#include "support.h"
#include "translation.h"
#include "widgets.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace uiTest;

namespace {

constexpr int maxActions = 10000;
// Far inside the test's timeout even on a slow machine; running out of time ends the run
// early, it is no failure.
constexpr auto timeBudget = std::chrono::seconds(150);

unsigned monkeySeed() {
    bool ok = false;
    const unsigned seed = qEnvironmentVariable("VORNHELM_MONKEY_SEED").toUInt(&ok);
    return ok ? seed : 4300u;
}

class Monkey {
public:
    explicit Monkey(unsigned start) : seed(start), dice(start) {
        answers().lenient([this] {
            const bool yes = chance(2);
            if (yes) { // both confirmations start a new game on Yes
                newGame();
            }
            return yes;
        });
        startGame();
    }
    ~Monkey() {
        answers().lenient({});
        answers().seen.clear();
    }

    // Plays until the action count or the time runs out, or an action breaks something.
    void run() {
        const auto start = std::chrono::steady_clock::now();
        while (actions < maxActions) {
            if (std::chrono::steady_clock::now() - start > timeBudget) {
                outOfTime = true;
                break;
            }
            ++actions;
            if (!step()) {
                return;
            }
        }
    }

    void summary() const {
        std::printf("monkey, seed %u: %d actions, %d matches played, %d games started (%d after "
                    "a game over), %d seasons ended%s\n",
                    seed, actions, matches, games, windowSets - 1, seasons,
                    outOfTime ? " (stopped early: out of time)" : "");
    }

private:
    MainWindow& mainWindow() { return windows->mainWindow(); }
    const game::GameState& state() { return mainWindow().state(); }
    int upTo(int n) { return static_cast<int>(dice() % static_cast<unsigned>(n)); }
    bool chance(int n) { return upTo(n) == 0; }
    template <typename T> T* any(const std::vector<T*>& v) {
        return v.empty() ? nullptr : v[static_cast<std::size_t>(upTo(static_cast<int>(v.size())))];
    }

    void startGame() {
        windows.reset();
        ++windowSets;
        newGame();
        // Reseeds within a match must draw anew, and every game of the run differently.
        windows = std::make_unique<GameWindows>(
            steppingClock(someday + 1'000'000LL * seed + 10'000LL * windowSets));
        windows->show();
    }

    bool unarmed() {
        for (int p = 1; p <= game::positions; ++p) {
            if (state().player[1][p].marker == 0) {
                return true;
            }
        }
        return false;
    }

    bool stuck() {
        const auto& s = state();
        return unarmed() && !s.matchRunning &&
               s.cash < *std::min_element(s.markerPrice.begin() + 1, s.markerPrice.end());
    }

    // Half the games get pocket money and grow rich; the others must live on what they
    // earn, and so now and then go bankrupt.
    void newGame() {
        ++games;
        patron = chance(2);
    }

    // What the player can reach on the main window: shown on the page in front, and enabled.
    template <typename W> std::vector<W*> usable() {
        std::vector<W*> out;
        for (auto* w : mainWindow().findChildren<W*>()) {
            if (w->window() == &mainWindow() && w->isVisible() && w->isEnabled()) {
                out.push_back(w);
            }
        }
        return out;
    }

    // Bits of what a player might type: numbers good and bad, signs, blanks, markup, other
    // scripts, control characters, and now and then a great deal of text.
    QString randomText() {
        static const QStringList pieces{
            "20",       "1000",        "-7",    "+300", "2147483648",
            "0",        "+",           "-",     "--20", " ",
            "<b>x</b>", "<img src=x>", "&amp;", "<br>", "<a href=\"mailto:x\">y</a>",
            "فريق",     "קבוצה",       "\t",    "\n",   "\x01",
            "\x7f",     "Foxes",       "Ωmega", "%1",   "\\",
            "'\"",      "&lt;"};
        QString out;
        for (int n = upTo(4); n > 0; --n) {
            out += pieces[upTo(static_cast<int>(pieces.size()))];
        }
        if (chance(25)) {
            out += QString(1000 + upTo(40000), QChar(u'W'));
        }
        return out;
    }
    QString randomLength() {
        // Mostly short seasons that are taken, so seasons end within the run.
        static const QStringList taken{"20", "+21", "0022", "23"};
        return chance(2) ? taken[upTo(static_cast<int>(taken.size()))] : randomText();
    }

    // One random action; returns what it was, for the failure message.
    QString act(bool& tick) {
        tick = false;
        if (state().matchRunning &&
            uiTest::get<QTimer>(mainWindow(), objects::matchTimer)->isActive() && upTo(100) < 70) {
            tick = true;
            mainWindow().tick();
            return "a tick of the match clock";
        }
        // Not every kind of action is at hand on every page: try another kind.
        for (int tries = 0; tries < 20; ++tries) {
            if (auto what = tryAction(); !what.isEmpty()) {
                // A skip plays the match's last tick too, and with it the week's accounts.
                tick = what == "button skip";
                return what;
            }
        }
        return "nothing to do";
    }

    // An action of a random kind, or "" when there is nothing of that kind to do.
    QString tryAction() {
        const int roll = upTo(100);
        if (roll < 36) {
            auto buttons = usable<QPushButton>();
            // A player between matches goes for "Start Game" whenever he sees it, and one
            // who paused the match soon lets it go on.
            for (auto* b : buttons) {
                if ((b->objectName() == objects::startButton ||
                     (b->objectName() == objects::pauseButton && b->isChecked())) &&
                    chance(2)) {
                    buttons = {b};
                }
            }
            if (auto* b = any(buttons)) {
                const QString name = b->objectName();
                b->click();
                return "button " + name;
            }
        } else if (roll < 48) {
            if (auto* r = any(usable<QRadioButton>())) {
                const QString what = r->parentWidget()->objectName() + " / " + r->text();
                r->click();
                return "radio " + what;
            }
        } else if (roll < 56) {
            if (auto* l = any(usable<ui::ClickLabel>())) {
                const QString name = l->objectName();
                QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
                return "label " + name;
            }
        } else if (roll < 72) {
            // The page tabs, or the tabs within a page (the gear shop's markers).
            auto* bar = mainWindow().pages()->tabBar();
            int tab = upTo(bar->count());
            // Between matches, or with the match paused, the player often goes to the Next
            // game page to play on, or to the gear shop when a player of his has no marker.
            const bool waiting =
                !state().matchRunning ||
                !uiTest::get<QTimer>(mainWindow(), objects::matchTimer)->isActive();
            if (waiting && chance(2)) {
                const char* page = unarmed() ? objects::pageTab[5] : objects::pageTab[9];
                tab = mainWindow().pages()->indexOf(get<QWidget>(mainWindow(), page));
            } else if (chance(3)) {
                bar = any(usable<QTabBar>());
                tab = upTo(bar->count());
            }
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
            return "tab " + bar->tabText(tab);
        } else if (roll < 78) {
            // A player who cannot arm his team any more has nothing left but a new game.
            const int item = stuck() && chance(2) ? 0 : upTo(200);
            const char* name = item == 0  ? objects::newGameAction
                               : item < 8 ? objects::aboutAction
                                          : objects::optionsAction;
            get<QAction>(mainWindow(), name)->trigger();
            return QString("menu ") + name;
        } else if (roll < 88) {
            auto* e = get<QLineEdit>(mainWindow(), objects::teamNameField);
            if (e->isVisible() && e->isEnabled()) {
                if (chance(2)) {
                    e->setText(randomText());
                } else {
                    e->end(false);
                    if (chance(3)) {
                        QTest::keyClick(e, Qt::Key_Backspace);
                    }
                    QTest::keyClicks(e, QString("ab<>&;1 ").sliced(upTo(8), 1).repeated(upTo(4)));
                }
                QTest::keyClick(e, Qt::Key_Return);
                return "team name typed";
            }
        } else if (roll < 97) {
            auto* e = get<QLineEdit>(mainWindow(), objects::seasonLengthField);
            if (e->isVisible() && e->isEnabled()) {
                e->setText(randomLength());
                QTest::keyClick(e, Qt::Key_Return);
                return "games per season " + e->text().left(20) + " entered";
            }
        } else if (patron) {
            // Pocket money of the monkey's own, so that a few thousand actions reach rich
            // clubs, high levels and every orb. It is no purchase: the cash check skips it.
            auto& cash = harness::state(mainWindow().game()).cash;
            cash = game::add32(cash, chance(40) ? 2'000'000'000 : 1000 + upTo(20000));
            mainWindow().paint(); // the window shows the new cash, as it would on its next paint
            return "pocket money";
        }
        return {};
    }

    // One action and its checks; false when the run must stop.
    bool step() {
        answers().seen.clear();
        const std::int32_t cashBefore = state().cash;
        const bool wasRunning = state().matchRunning;
        bool tick = false;
        const QString what = act(tick);
        const std::string where =
            "action " + std::to_string(actions) + " (" + what.toStdString() + ")";
        seasons += static_cast<int>(answers().seen.count(objects::seasonEndDialog));
        if (wasRunning && tick && !state().matchRunning) {
            ++matches;
        }
        if (!mainWindow().isVisible()) {
            // Only the week's accounts end a run: no cash, or the last two places.
            EXPECT_TRUE(tick && (state().cash < 0 || mainWindow().game().rowOf(1) > 8))
                << "the window closed after " << where;
            startGame();
            return !::testing::Test::HasFailure();
        }
        return check(where, tick, cashBefore);
    }

    bool check(const std::string& where, bool tick, std::int32_t cashBefore) {
        const auto& s = state();
        const std::string broken = gameTest::brokenInvariant(mainWindow().game());
        EXPECT_EQ(broken, "") << "after " << where;
        // Only a week's accounts, run by the tick that ends the match, take the cash below 0.
        if (!tick && s.cash < 0 && s.cash < cashBefore) {
            ADD_FAILURE() << where << " took the cash from " << cashBefore << " to " << s.cash;
        }
        const std::pair<const char*, std::int32_t> values[] = {
            {objects::cashLabel, s.cash},
            {objects::weekLabel, s.week},
            {objects::seasonLabel, s.season},
            {objects::poolPoints, s.trainingPointPool}};
        for (const auto& [name, value] : values) {
            EXPECT_EQ(text(mainWindow(), name).toStdString(), std::to_string(value))
                << name << " after " << where;
        }
        // An unnamed team is shown by the rules' name for it, in the language in use; a typed
        // one as typed.
        const QString teamName = ui::nameText(mainWindow().game().displayName(1));
        EXPECT_EQ(text(mainWindow(), objects::teamName), teamName) << "after " << where;
        EXPECT_EQ(mainWindow().size(), QSize(999, 710)) << "after " << where;
        // The clock runs exactly while a match runs and is not paused, and "Start Game"
        // shows exactly between matches.
        const bool paused = get<QPushButton>(mainWindow(), objects::pauseButton)->isChecked();
        EXPECT_EQ(uiTest::get<QTimer>(mainWindow(), objects::matchTimer)->isActive(),
                  s.matchRunning && !paused)
            << "after " << where;
        EXPECT_EQ(shown(get<QPushButton>(mainWindow(), objects::startButton)), !s.matchRunning)
            << "after " << where;
        EXPECT_EQ(get<QLineEdit>(mainWindow(), objects::teamNameField)->text(), teamName)
            << "after " << where;
        // Whatever was typed, no label reads its text as markup.
        for (auto* l : mainWindow().findChildren<QLabel*>()) {
            if (l->textFormat() != Qt::PlainText) {
                ADD_FAILURE() << "label " << l->objectName().toStdString()
                              << " is not plain text after " << where;
                break;
            }
        }
        return !::testing::Test::HasFailure();
    }

    const unsigned seed;
    std::mt19937 dice;
    std::unique_ptr<GameWindows> windows;
    int actions = 0;
    int matches = 0;
    int windowSets = 0;
    int games = 0;
    bool patron = false;
    int seasons = 0;
    bool outOfTime = false;
};

} // namespace

TEST(Monkey, ThousandsOfRandomActionsKeepTheGameSound) {
    const unsigned seed = monkeySeed();
    SCOPED_TRACE("VORNHELM_MONKEY_SEED=" + std::to_string(seed));
    Monkey monkey(seed);
    monkey.run();
    monkey.summary();
}
