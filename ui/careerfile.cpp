/*
 * Saves a career to a file and opens one again, from the menu, from the shortcut keys and after a
 * settled week. Opening runs from the chosen path through the size checks and the decoder to a
 * finished game, and only then replaces the one in the window; saving encodes the game and puts
 * the file in place in one step. The file's path and the unsaved mark are shared state: they
 * decide what is asked, what is written and what the window's title shows. During a match the menu
 * is shut, and the text encoded at kick-off stands in for the half-played game.
 */
#include "careerfile.h"

#include "mainwindow.h"
#include "style.h"
#include "translation.h"
#include "version.h"
#include "widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <string_view>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Looks a text up under the context "ui::CareerFile". The QT_TRANSLATE_NOOP marks in this file
// name the same context; a text marked under another would be collected but not found here.
QString say(const char* text) {
    return QCoreApplication::translate("ui::CareerFile", text);
}

// A file as the boxes name it: the whole path, so a folder that is wrong shows too.
QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString fileName(const QString& path) {
    return QFileInfo(path).fileName();
}

// A team's name as a file name: what no desktop allows in one becomes a dash.
QString asFileName(const QString& name) {
    QString safe;
    for (const QChar c : name.trimmed()) {
        // Works character by character, so the length stays the same: "AC/DC: B" becomes "AC-DC-
        // B". Control characters are not printable and turn into dashes too.
        safe += c.isPrint() && !QStringLiteral("/\\:*?\"<>|").contains(c) ? c : QChar(u'-');
    }
    // A leading dot would make the file hidden on Unix desktops, so ".Rovers" falls back to
    // "career", as does a name of nothing but spaces.
    return safe.isEmpty() || safe.startsWith(u'.') ? QStringLiteral("career") : safe;
}

// Returns the untranslated pattern with its %1 still open; refusalMessage() translates it and
// fills in the path. The switch has no default, so a compiler can warn when a new problem gets no
// text.
const char* problemText(game::CareerProblem problem) {
    using game::CareerProblem;
    switch (problem) {
    case CareerProblem::empty:
        return QT_TRANSLATE_NOOP("ui::CareerFile", "“%1” is empty: it holds no career.");
    case CareerProblem::tooLarge:
        return QT_TRANSLATE_NOOP("ui::CareerFile",
                                 "“%1” is far larger than any career could be, so it is not one.");
    case CareerProblem::notJson:
        return QT_TRANSLATE_NOOP("ui::CareerFile",
                                 "“%1” is damaged or cut short: it cannot be read as a career.");
    case CareerProblem::notACareer:
        return QT_TRANSLATE_NOOP("ui::CareerFile", "“%1” is not a Vornhelm career.");
    case CareerProblem::newerVersion:
        return QT_TRANSLATE_NOOP("ui::CareerFile",
                                 "“%1” was saved by a newer Vornhelm, which this one cannot open.");
    case CareerProblem::missingField:
        return QT_TRANSLATE_NOOP("ui::CareerFile",
                                 "“%1” is damaged: a part of the career is missing.");
    case CareerProblem::wrongType:
        return QT_TRANSLATE_NOOP("ui::CareerFile",
                                 "“%1” is damaged: a part of the career holds the wrong kind of "
                                 "value.");
    case CareerProblem::outOfRange:
        return QT_TRANSLATE_NOOP("ui::CareerFile",
                                 "“%1” is damaged: a number in it lies outside what the league's "
                                 "rules allow.");
    case CareerProblem::tooLong:
        return QT_TRANSLATE_NOOP("ui::CareerFile",
                                 "“%1” is damaged: a name or a list in it is longer than the "
                                 "league's rules allow.");
    case CareerProblem::inconsistent:
        return QT_TRANSLATE_NOOP("ui::CareerFile",
                                 "“%1” is damaged: parts of the career that belong together "
                                 "disagree.");
    case CareerProblem::none:
        break;
    }
    // Reached for none, which readCareer() can pass on when the decoder hands back no game and
    // names no problem.
    return QT_TRANSLATE_NOOP("ui::CareerFile", "“%1” could not be opened.");
}

QString waitingText() {
    return say(
        QT_TRANSLATE_NOOP("ui::CareerFile", "Saving and opening wait until the match is over"));
}

// Whether the key pressed is the one `item` answers to.
bool keyOf(const QAction* item, const QKeyEvent* event) {
    // An item without a shortcut answers to no key, so an empty sequence is ruled out before the
    // two are compared.
    return !item->shortcut().isEmpty() && item->shortcut() == QKeySequence(event->keyCombination());
}

} // namespace

// Returns an empty string when the player cancels; saveAs() and open() take that as the end of the
// matter.
QString chooseWithDialog(QWidget* parent, FileChoice choice, const QString& start) {
    const QString filter =
        say(QT_TRANSLATE_NOOP("ui::CareerFile", "Vornhelm careers (*.vornhelm)"));
    if (choice == FileChoice::save) {
        return QFileDialog::getSaveFileName(
            parent, say(QT_TRANSLATE_NOOP("ui::CareerFile", "Save the career")), start, filter);
    }
    return QFileDialog::getOpenFileName(
        parent, say(QT_TRANSLATE_NOOP("ui::CareerFile", "Open a career")), start, filter);
}

// Returns an empty string on success and the system's reason on failure. QSaveFile writes to a
// temporary file and renames it over the target at commit, so a failure on the way leaves an older
// file untouched.
QString writeWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    // The file keeps the last bytes it was given until it is committed, and a commit whose
    // last write fails could still put the cut file in the old one's place: every byte is
    // written out and checked first.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // The reason is copied before the writing is cancelled, so that it is still the one for
        // the failed write.
        QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

QString refusalMessage(const QString& path, const game::CareerRefusal& refusal) {
    // The path goes into its own sentence before the field's sentence is built and joined on. A
    // path that itself contains "%1" is therefore not filled in with the field.
    QString text = say(problemText(refusal.problem)).arg(shownPath(path));
    if (!refusal.field.empty()) {
        //: %1 is where in the file the fault is, as the file names it ("state.cash")
        text += u' ' + say(QT_TRANSLATE_NOOP("ui::CareerFile", "The fault is at “%1”."))
                           .arg(QString::fromStdString(refusal.field));
    }
    return text;
}

// Gives back either a game with an empty refusal or no game with a text ready to show. The checks
// run from cheap to costly: kind of file, opening, size, reading, decoding. The game in the window
// is not touched here.
OpenedCareer readCareer(const QString& path, game::Clock clock) {
    const auto refused = [](QString why) { return OpenedCareer{std::nullopt, std::move(why)}; };
    const QFileInfo info(path);
    if (info.isDir()) {
        return refused(say(QT_TRANSLATE_NOOP("ui::CareerFile", "“%1” is a folder, not a career."))
                           .arg(shownPath(path)));
    }
    // A path that does not exist passes this test on purpose: opening it below then fails with the
    // system's own reason. Pipes and devices stop here, since opening or reading one could block.
    if (info.exists() && !info.isFile()) {
        return refused(say(QT_TRANSLATE_NOOP("ui::CareerFile", "“%1” is not a file but a device."))
                           .arg(shownPath(path)));
    }
    QFile file(path);
    //: %1 is the file, %2 the system's reason ("No such file or directory")
    const char* unreadable = QT_TRANSLATE_NOOP("ui::CareerFile", "“%1” could not be read: %2.");
    if (!file.open(QIODevice::ReadOnly)) {
        // Both values go in with one call to arg, so a "%2" inside the path is left alone rather
        // than replaced by the reason.
        return refused(say(unreadable).arg(shownPath(path), file.errorString()));
    }
    constexpr auto limit = static_cast<qint64>(game::careerSizeLimit);
    // Refuses by the reported size first, before memory is spent on the contents.
    if (file.size() > limit) {
        return refused(refusalMessage(path, {game::CareerProblem::tooLarge, {}}));
    }
    // One byte more than a career may have: a file that grew since it was measured is still
    // never read whole.
    const QByteArray bytes = file.read(limit + 1);
    // A failed read can still return some bytes or none; without this check they would go to the
    // decoder and be reported as a damaged or empty career.
    if (file.error() != QFileDevice::NoError) {
        return refused(say(unreadable).arg(shownPath(path), file.errorString()));
    }
    // A file of exactly the limit passes; the one extra byte asked for above is what shows that
    // there is more.
    if (bytes.size() > limit) {
        return refused(refusalMessage(path, {game::CareerProblem::tooLarge, {}}));
    }
    game::CareerReading reading = game::decodeCareer(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
        std::move(clock));
    // A game counts only if the decoder also reports no problem; either sign of trouble refuses
    // the file.
    if (!reading.game || reading.refusal.problem != game::CareerProblem::none) {
        return refused(refusalMessage(path, reading.refusal));
    }
    return {std::move(reading.game), {}};
}

// The check box keeps no link to CareerFile: weekly() finds it by its object name, so the name
// here and the one there must stay the same, and the card must sit somewhere below the main
// window.
QFrame* weeklySaveCard(QWidget* parent) {
    const OptionsCard options = optionsCard(parent, u"careerpanel"_s);
    QFrame* card = options.card;
    QVBoxLayout* lay = options.column;
    QLabel* head = options.head;
    auto* weekly = new QCheckBox(card);
    weekly->setObjectName("saveeveryweek");
    lay->addWidget(weekly);
    translateTexts(card, [head, weekly] {
        head->setText(say(QT_TRANSLATE_NOOP("ui::CareerFile", "Career file")));
        weekly->setText(say(QT_TRANSLATE_NOOP("ui::CareerFile", "Save after every week")));
        weekly->setAccessibleName(weekly->text());
        weekly->setToolTip(say(QT_TRANSLATE_NOOP(
            "ui::CareerFile", "Once the career has a file, every settled week is saved to it: a "
                              "crash or a power cut costs at most the week being played.")));
    });
    return card;
}

// As a child of the main window it must not outlive it, since it keeps a reference to it. The
// clock is kept because openFile() passes one to each game it reads.
CareerFile::CareerFile(MainWindow& mainWindow, game::Clock gameClock)
    : QObject(&mainWindow), window(mainWindow), clock(std::move(gameClock)),
      choose(chooseWithDialog) {}

// Until this has run the three items are null, and followMatch() and keyRefused() return early on
// that. The items are made before the texts are set, because the text function uses all three.
void CareerFile::buildMenu(QMenuBar* bar) {
    auto* menu = new QMenu(bar);
    menu->setObjectName("Careermenu");
    // A disabled item says why it waits.
    menu->setToolTipsVisible(true);
    const auto item = [this, menu](const QString& name, const QKeySequence& key,
                                   bool (CareerFile::*f)()) {
        QAction* a = menu->addAction(QString());
        a->setObjectName(name);
        a->setShortcut(key);
        // The bool that open(), save() and saveAs() return is dropped here; they tell the player
        // of failures themselves. Naming this object as the context ends the connection when it is
        // destroyed.
        connect(a, &QAction::triggered, this, [this, f] { (this->*f)(); });
        return a;
    };
    openItem = item(u"Opengame1"_s, QKeySequence(Qt::CTRL | Qt::Key_O), &CareerFile::open);
    menu->addSeparator();
    saveItem = item(u"Savegame1"_s, QKeySequence(Qt::CTRL | Qt::Key_S), &CareerFile::save);
    saveAsItem =
        item(u"Savegameas1"_s, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &CareerFile::saveAs);
    bar->addMenu(menu);
    translateTexts(menu, [this, menu] {
        menu->setTitle(say(QT_TRANSLATE_NOOP("ui::CareerFile", "&Career")));
        openItem->setText(say(QT_TRANSLATE_NOOP("ui::CareerFile", "&Open…")));
        saveItem->setText(say(QT_TRANSLATE_NOOP("ui::CareerFile", "&Save")));
        saveAsItem->setText(say(QT_TRANSLATE_NOOP("ui::CareerFile", "Save &as…")));
        // Tool tips and the window title hold translated words as well, so they are set again
        // together with the menu's texts.
        followMatch(window.state().matchRunning);
        retitle();
    });
}

// Takes the match state from the caller and sets both the items' enabling and their tool tips, so
// it must be called at the start and at the end of a match.
void CareerFile::followMatch(bool running) {
    if (!openItem) {
        return;
    }
    for (QAction* a : {openItem, saveItem, saveAsItem}) {
        a->setEnabled(!running);
    }
    if (running) {
        for (QAction* a : {openItem, saveItem, saveAsItem}) {
            a->setToolTip(waitingText());
        }
        return;
    }
    openItem->setToolTip(say(QT_TRANSLATE_NOOP("ui::CareerFile", "Opens a career saved before.")));
    saveItem->setToolTip(say(QT_TRANSLATE_NOOP(
        "ui::CareerFile", "Saves the career to its file; the first time, asks where.")));
    saveAsItem->setToolTip(
        say(QT_TRANSLATE_NOOP("ui::CareerFile", "Saves the career to a file of another name.")));
}

// A disabled action does not answer its shortcut, so during a match Ctrl+S would do nothing and
// say nothing. This recognises the three keys, tells the player why they wait, and returns true
// when the key was one of them.
bool CareerFile::keyRefused(const QKeyEvent* event) {
    if (!openItem || !window.state().matchRunning) {
        return false;
    }
    for (const QAction* a : {openItem, saveItem, saveAsItem}) {
        if (keyOf(a, event)) {
            window.tellNews(waitingText());
            return true;
        }
    }
    return false;
}

// Guards save(), saveAs() and open() themselves, however they are called. writeTo() has no such
// guard, because askBeforeLeaving() must be able to save during a match.
bool CareerFile::mayUseFiles() {
    if (window.state().matchRunning) {
        window.tellNews(waitingText());
        return false;
    }
    return true;
}

void CareerFile::gameChanged() {
    // Only the first change after a save needs a new title; later ones find the mark already set.
    if (!unsaved) {
        unsaved = true;
        retitle();
    }
}

// With the path cleared, the next save() asks for a place instead of overwriting the previous
// career's file.
void CareerFile::newCareer() {
    filePath.clear();
    unsaved = false;
    retitle();
}

// Must run before the match changes the game, because this text is what writeTo() stores while the
// match lasts. Without a file there is nothing to keep: save() and saveAs() are refused during a
// match, and askBeforeLeaving() does not ask.
void CareerFile::kickOff() {
    if (!filePath.isEmpty()) {
        atKickOff = game::encodeCareer(window.game());
    }
}

void CareerFile::retitle() {
    if (filePath.isEmpty()) {
        window.setWindowTitle(versionedName);
        window.setWindowModified(false);
        return;
    }
    // A "[*]" in the name itself is no mark: doubled, the title shows it as it is.
    const QString name = fileName(filePath).replace(u"[*]"_s, u"[*][*]"_s);
    //: The window's title for a career saved in a file: %1 is the file's name, [*] is where a
    //: mark shows changes not yet saved, %2 is the game's name and release
    window.setWindowTitle(say(QT_TRANSLATE_NOOP("ui::CareerFile", "%1[*] — %2"))
                              .arg(name, QString::fromUtf8(versionedName)));
    // Comes after the title is set, because Qt shows the mark at the title's "[*]" and warns when
    // a modified window has none.
    window.setWindowModified(unsaved);
}

bool CareerFile::weekly() const {
    const auto* box = window.findChild<QCheckBox*>(u"saveeveryweek"_s);
    // If the box does not exist, weekly saving counts as off.
    return box && box->isChecked();
}

// Call it once the match is no longer marked as running, or writeTo() would store the text from
// kick-off instead of the settled week. If the write fails, the unsaved mark stays and the next
// settled week tries again.
void CareerFile::weekSettled() {
    if (weekly() && !filePath.isEmpty() && unsaved) {
        writeTo(filePath);
    }
}

// The answer unasked means that no question was put, either because the career has no file or
// because nothing has changed since the last save; agreed means the player chose to go on, and
// stop that the caller must give up leaving.
CareerFile::Leave CareerFile::askBeforeLeaving() {
    if (filePath.isEmpty() || !unsaved) {
        return Leave::unasked;
    }
    QMessageBox box(
        QMessageBox::Question, versionedName,
        say(QT_TRANSLATE_NOOP("ui::CareerFile", "Save the changes to %1?")).arg(fileName(filePath)),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &window);
    box.setTextFormat(Qt::PlainText);
    if (window.state().matchRunning) {
        box.setInformativeText(say(QT_TRANSLATE_NOOP(
            "ui::CareerFile",
            "The match under way is not saved: the career is saved as it was at kick-off.")));
    }
    applyLook(&box);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        // A save that fails stops the leaving, so the changes are still there to be saved
        // elsewhere.
        return writeTo(filePath) ? Leave::agreed : Leave::stop;
    case QMessageBox::Discard:
        return Leave::agreed;
    default:
        return Leave::stop;
    }
}

bool CareerFile::save() {
    if (!mayUseFiles()) {
        return false;
    }
    return filePath.isEmpty() ? saveAs() : writeTo(filePath);
}

// A cancelled dialog and a declined replacement both arrive here as an empty target, and nothing
// is written.
bool CareerFile::saveAs() {
    if (!mayUseFiles()) {
        return false;
    }
    const QString target = withSuffix(choose(&window, FileChoice::save, suggestedFile()));
    return !target.isEmpty() && writeTo(target);
}

bool CareerFile::open() {
    // The question about changes comes before the file dialog. Choosing Discard there throws
    // nothing away yet: if the dialog is then cancelled, the career stays loaded and still marked
    // as unsaved.
    if (!mayUseFiles() || askBeforeLeaving() == Leave::stop) {
        return false;
    }
    const QString start = filePath.isEmpty()
                              ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                              : QFileInfo(filePath).absolutePath();
    const QString chosen = choose(&window, FileChoice::open, start);
    return !chosen.isEmpty() && openFile(chosen);
}

// Checks neither for a running match nor for unsaved changes; open() does both first, and other
// callers have to see to that themselves. When reading fails, the present game, path and mark stay
// as they were.
bool CareerFile::openFile(const QString& file) {
    const QString full = QFileInfo(file).absoluteFilePath();
    OpenedCareer opened = readCareer(full, clock);
    if (!opened.game) {
        tell(&window, say(QT_TRANSLATE_NOOP("ui::CareerFile", "Career not opened")), opened.refusal,
             QMessageBox::Warning);
        //: %1 is the file's name
        window.tellNews(
            say(QT_TRANSLATE_NOOP("ui::CareerFile", "%1 was not opened")).arg(fileName(full)));
        return false;
    }
    window.showOpenedGame(std::move(*opened.game));
    filePath = full;
    // Cleared after the window has taken the game over, so a change reported while it is being
    // shown does not leave a fresh career marked as unsaved.
    unsaved = false;
    retitle();
    //: %1 is the file's name
    window.tellNews(say(QT_TRANSLATE_NOOP("ui::CareerFile", "Opened %1")).arg(fileName(full)));
    return true;
}

// Offers the current file if there is one, else a name made from a team's name in the documents
// folder: "AC/DC" leads to "AC-DC" plus the suffix.
QString CareerFile::suggestedFile() const {
    if (!filePath.isEmpty()) {
        return filePath;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder).filePath(asFileName(nameText(window.game().displayName(1))) + careerSuffix);
}

// The suffix is compared without regard to case, so a name that ends in it in capitals is not
// given a second one. Returns an empty string if the player will not replace an existing file.
QString CareerFile::withSuffix(const QString& chosen) {
    if (chosen.isEmpty() || chosen.endsWith(careerSuffix, Qt::CaseInsensitive)) {
        return chosen;
    }
    // The dialog asked about replacing the name the player typed, not this one.
    QString full = chosen + careerSuffix;
    if (QFileInfo::exists(full) &&
        !window.ask(versionedName,
                    say(QT_TRANSLATE_NOOP("ui::CareerFile", "“%1” already exists. Replace it?"))
                        .arg(shownPath(full)))) {
        return {};
    }
    return full;
}

// The common end of saving by hand, weekly saving and saving before leaving. It reports success
// and failure to the player itself, so callers need only the result.
bool CareerFile::writeTo(const QString& target) {
    const bool inMatch = window.state().matchRunning;
    // A running match is never encoded half-played. If no text was taken at kick-off, the empty
    // string leads to a refusal below instead of an empty file over a good one.
    const std::string text = inMatch ? atKickOff : game::encodeCareer(window.game());
    const QString why =
        text.empty()
            ? say(QT_TRANSLATE_NOOP("ui::CareerFile", "the match under way cannot be saved"))
            : writeWhole(target, QByteArray::fromStdString(text));
    if (!why.isEmpty()) {
        //: %1 is the file, %2 the system's reason ("No space left on device")
        const QString message =
            say(QT_TRANSLATE_NOOP("ui::CareerFile", "The career could not be saved to “%1”: "
                                                    "%2.\nAny file saved there before is as "
                                                    "it was."))
                .arg(shownPath(target), why);
        tell(&window, say(QT_TRANSLATE_NOOP("ui::CareerFile", "Career not saved")), message,
             QMessageBox::Warning);
        //: %1 is the file's name
        window.tellNews(
            say(QT_TRANSLATE_NOOP("ui::CareerFile", "%1 was not saved")).arg(fileName(target)));
        return false;
    }
    // The path changes only after a successful write, so a failed "Save as" leaves the career tied
    // to its earlier file. It is made absolute so that a later change of working directory cannot
    // redirect it.
    filePath = QFileInfo(target).absoluteFilePath();
    unsaved = inMatch; // what the match has changed so far is not in the file
    retitle();
    //: %1 is the file's name
    window.tellNews(say(QT_TRANSLATE_NOOP("ui::CareerFile", "Saved to %1")).arg(fileName(target)));
    return true;
}

} // namespace ui
