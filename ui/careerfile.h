#pragma once
// The career's file, on the window's side: the menu that saves and opens it, the file dialogs,
// a write that never costs the file saved before, the player's words for a file the game
// refuses, and the question before unsaved changes would be lost. What a file holds and every
// check of it belong to the rules (career.h); here the window only picks, writes and tells.

#include "career.h"
#include "game.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

class MainWindow;
class QAction;
class QCheckBox;
class QFrame;
class QKeyEvent;
class QMenuBar;
class QWidget;

namespace ui {

// The ending a career's file is given, and found by.
inline constexpr QLatin1String careerSuffix{".vornhelm"};

// What the player picks a file for.
enum class FileChoice { save, open };
// Asks the player for a file to save to or to open, starting at `start` (a folder, or the
// file to suggest); empty when the player thought better of it.
using FileChooser =
    std::function<QString(QWidget* parent, FileChoice choice, const QString& start)>;
// The desktop's own file dialogs, where it has them.
QString chooseWithDialog(QWidget* parent, FileChoice choice, const QString& start);

// Writes `bytes` as the whole of `path`: into a new file beside it, flushed and checked, which
// only then takes the old one's place. Empty when it is written, else the system's reason;
// any file saved there before is then exactly as it was.
QString writeWhole(const QString& path, const QByteArray& bytes);

// A career read from a file: the game, or the message that says why not.
struct OpenedCareer {
    std::optional<game::Game> game;
    QString refusal;
};
// Refuses a file larger than any career before reading it whole.
OpenedCareer readCareer(const QString& path, game::Clock clock);
// Why `path` holds no career the game can open, in the player's words.
QString refusalMessage(const QString& path, const game::CareerRefusal& refusal);

// The options' card with the choice to save after every week ("saveeveryweek"), off at start
// and kept nowhere: the game keeps no settings.
QFrame* weeklySaveCard(QWidget* parent);

// The file of the career in the window: which it is, whether the game has changed since it
// was last written, and the player's ways to save and open one.
class CareerFile : public QObject {
    Q_OBJECT
public:
    CareerFile(MainWindow& window, game::Clock clock);

    // The Career menu: Open..., Save and Save as..., after the menu bar's first item.
    void buildMenu(QMenuBar* bar);
    // Tests pick their files through this instead of a dialog.
    void setFileChooser(FileChooser chooser) { choose = std::move(chooser); }

    QString path() const { return filePath; }
    bool changed() const { return unsaved; }

    // Something in the game has changed: a file that holds the career is behind it now.
    void gameChanged();
    // The menu's new game is a new career, which has no file yet.
    void newCareer();
    // Kept at kick-off: while the match runs, a save writes the career as it was then.
    void kickOff();
    // The match has started or ended: saving and opening wait while it runs.
    void followMatch(bool running);
    // A week has been settled and its dialogs closed: saved, if the player asked for that.
    void weekSettled();

    // Before the game in the window is replaced or the window closes: when it has a file and
    // unsaved changes, the player is asked whether to save them first.
    enum class Leave {
        unasked, // nothing to save: the usual questions follow
        agreed,  // saved or discarded as the player said: go on without more questions
        stop,    // the player cancelled, or the save failed
    };
    Leave askBeforeLeaving();

    // A key of the menu, tried while the menu waits for the match: the news line says why.
    bool keyRefused(const QKeyEvent* event);

public slots:
    // Each true when it was done; false when refused, cancelled or failed (the player has
    // been told).
    bool save();
    bool saveAs();
    bool open();
    // Opens `file` without asking first (the file named on the command line).
    bool openFile(const QString& file);

private:
    bool mayUseFiles();
    bool writeTo(const QString& target);
    // The file the player chose to save to, with the career's ending; empty when the player
    // would not replace another file of that name.
    QString withSuffix(const QString& chosen);
    QString suggestedFile() const;
    void retitle();
    bool weekly() const;

    MainWindow& window;
    game::Clock clock;
    FileChooser choose;
    QString filePath;
    bool unsaved = false;
    std::string atKickOff;
    QAction* openItem = nullptr;
    QAction* saveItem = nullptr;
    QAction* saveAsItem = nullptr;
};

} // namespace ui
