// A career's file from the window: saving and opening through the Career menu, the title's
// mark for unsaved changes, the questions before they are lost, the saves that fail and the
// files the game refuses, the weekly save and the file named at the start.

#include "career.h"
#include "careerfile.h"
#include "commandline.h"
#include "objectnames.h"
#include "support.h"
#include "version.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace uiTest;
using ui::FileChoice;

namespace {

// The name in the question is fixed, so a test that expects it must first have saved its career as
// "hawks"; changedCareer() does that.
const QString changesQuestion = "Save the changes to hawks.vornhelm?";
// Asked on closing a game that has no file; a career with a file gets the question about its
// changes instead.
const QString leaveQuestion = "Leave the league? Every season you played is lost.";
// The same sentence serves twice: as the tooltip of the disabled menu entries and on the news line
// when a key or a slot is refused.
const QString waiting = "Saving and opening wait until the match is over";

// Drives saving and opening as the player does, through the Career menu, with real files in a
// folder of the test's own. The tests queue their answers before they trigger an action:
// chooseFile() for the file dialog, answers() for message boxes, with an empty choice standing for
// a cancelled dialog. They then compare the file's bytes, the game's state, the title and the news
// line. An answer queued after the trigger would come too late.
class Career : public WindowTest {
protected:
    // googletest builds the fixture anew for every test and the folder is deleted with it, so no
    // test finds another's files.
    QTemporaryDir folder;

    QString file(const QString& name) const { return folder.filePath(name); }
    // A file that is missing or cannot be read gives the same empty array as an empty file.
    // Comparing before and after therefore also works for a target that never came into being.
    static QByteArray bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Returns void because the ASSERT macros need it; a failed one leaves this helper, not the
    // test that called it.
    static void write(const QString& path, const QByteArray& content) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(content), content.size());
    }
    // Saved through Save as… to `name` (the ending added by the game).
    void saveAs(const QString& name) {
        // `name` goes in as the player would type it: "hawks" ends up as hawks.vornhelm in the
        // test's folder.
        chooseFile(FileChoice::save, file(name));
        trigger(objects::saveCareerAsAction);
    }
    // A change the file does not have yet: the team renamed.
    void change() { type(objects::teamNameField, QString("Hawks %1").arg(++renamed)); }
    QString title() { return mainWindow().windowTitle(); }
    QString news() { return text(objects::newsLine); }
    // The career in hawks.vornhelm with a change since.
    void changedCareer() {
        // Saved first, changed after: 777 is then in the window but not in the file, and the tests
        // tell by it whether this game was kept or replaced.
        saveAs("hawks");
        setCash(777);
        change();
        ASSERT_TRUE(mainWindow().isWindowModified());
    }

private:
    // Counts up so that a second change() in a test types a new name ("Hawks 1", then "Hawks 2")
    // and really differs from what was saved after the first.
    int renamed = 0;
};

TEST_F(Career, SaveWithoutAFileAsksWhereThenKeepsToTheFile) {
    type(objects::teamNameField, "Hawks");
    chooseFile(FileChoice::save, file("hawks"));
    trigger(objects::saveCareerAction);
    // The dialog started in the documents folder, on the team's name.
    ASSERT_EQ(fileDialogStarts.size(), 1);
    // Compared by its ending, as the documents folder differs from machine to machine.
    EXPECT_TRUE(fileDialogStarts[0].endsWith("/Hawks.vornhelm"))
        << fileDialogStarts[0].toStdString();
    const QString saved = file("hawks.vornhelm");
    EXPECT_FALSE(bytes(saved).isEmpty()) << "the ending is added";
    EXPECT_EQ(mainWindow().career().path(), saved);
    // "[*]" is Qt's placeholder for the mark of unsaved changes. windowTitle() returns it
    // unreplaced, so the text is the same with and without changes, and isWindowModified() has to
    // be asked as well.
    EXPECT_EQ(title(), QString("hawks.vornhelm[*] — %1").arg(ui::versionedName));
    EXPECT_FALSE(mainWindow().isWindowModified());
    EXPECT_EQ(news(), "Saved to hawks.vornhelm");

    // Once it has a file, Save writes there without a dialog.
    const QByteArray before = bytes(saved);
    // Without a change the second save could write the same bytes, and the comparison below would
    // not show that it wrote at all.
    change();
    EXPECT_TRUE(mainWindow().isWindowModified());
    trigger(objects::saveCareerAction);
    EXPECT_NE(bytes(saved), before);
    EXPECT_FALSE(mainWindow().isWindowModified());
    // Save as… starts on the file it has.
    chooseFile(FileChoice::save, {});
    trigger(objects::saveCareerAsAction);
    // Index 1 is the second dialog of the test, which also shows that the plain Save in between
    // opened none. value() gives an empty string, not a crash, if there was no second dialog.
    EXPECT_EQ(fileDialogStarts.value(1), saved);
}

TEST_F(Career, AGameWithoutAFileKeepsTheGamesCaption) {
    change();
    EXPECT_EQ(title(), QString(ui::versionedName));
    // The mark compares the game with its file; with no file there is nothing to mark, even though
    // the team was just renamed.
    EXPECT_FALSE(mainWindow().isWindowModified());
    // A cancelled dialog saves nothing.
    chooseFile(FileChoice::save, {});
    trigger(objects::saveCareerAction);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_EQ(title(), QString(ui::versionedName));
}

TEST_F(Career, SaveAsAsksBeforeReplacingTheFileItsEndingNames) {
    saveAs("hawks");
    const QByteArray first = bytes(file("hawks.vornhelm"));
    change();
    // The name typed was "hawks", which does not exist; the file to be replaced appears only once
    // the ending is added. So the game has to ask here itself.
    answers().box(QString("“%1” already exists. Replace it?")
                      .arg(QDir::toNativeSeparators(file("hawks.vornhelm"))),
                  QMessageBox::No);
    saveAs("hawks");
    EXPECT_EQ(bytes(file("hawks.vornhelm")), first);
    // A refused replacement counts as no save: the change is still unsaved.
    EXPECT_TRUE(mainWindow().isWindowModified());
    answers().box(QString("“%1” already exists. Replace it?")
                      .arg(QDir::toNativeSeparators(file("hawks.vornhelm"))),
                  QMessageBox::Yes);
    saveAs("hawks");
    EXPECT_NE(bytes(file("hawks.vornhelm")), first);
    // A name the player gives its ending to was asked about by the dialog itself.
    saveAs("hawks.vornhelm");
}

TEST_F(Career, OpeningShowsTheGameAsItWasSaved) {
    type(objects::teamNameField, "Hawks");
    answers().dialog(objects::resultDialog);
    click(objects::startButton);
    playToEnd();
    saveAs("hawks");
    // A copy, so that the week played next leaves it as it was at the save.
    const game::Game saved = mainWindow().game();
    // Another week, another name, other options typed: all of it goes with the opened file.
    answers().dialog(objects::resultDialog);
    click(objects::startButton);
    playToEnd();
    type(objects::teamNameField, "Falcons");
    // Put into the field without being entered, so the game's season length does not change;
    // opening must still overwrite the field.
    get<QLineEdit>(mainWindow(), objects::seasonLengthField)->setText("33");
    // If the second week had left the state equal, the comparisons after opening would prove
    // nothing.
    ASSERT_NE(state(), saved.state());

    // Discard, because Save would write the second week over the very file that is about to be
    // opened.
    answers().box(changesQuestion, QMessageBox::Discard);
    chooseFile(FileChoice::open, file("hawks.vornhelm"));
    trigger(objects::openCareerAction);
    // Started where the file is.
    EXPECT_EQ(fileDialogStarts.value(1), folder.path());
    // Not a price drawn anew: the state is the saved one to the last price.
    EXPECT_EQ(state(), saved.state());
    // The past weeks are compared on their own, next to the state.
    EXPECT_EQ(mainWindow().game().history().weeks(), saved.history().weeks());
    // Drawing moves the dice on and `saved` is const, so a copy does the rolling.
    game::Game savedDice = saved;
    for (int i = 0; i < 20; ++i) {
        // Twenty equal draws in step show that the opened game goes on in the random sequence
        // where the saved one stood, so the weeks to come are the same too.
        EXPECT_EQ(harness::dice(mainWindow().game())(1000), harness::dice(savedDice)(1000)) << i;
    }
    EXPECT_EQ(text(objects::cashLabel), QString::number(saved.state().cash));
    EXPECT_EQ(text(objects::weekLabel), QString::number(saved.state().week));
    EXPECT_EQ(get<QLineEdit>(mainWindow(), objects::teamNameField)->text(), "Hawks");
    EXPECT_EQ(get<QLineEdit>(mainWindow(), objects::seasonLengthField)->text(),
              QString::number(saved.state().seasonLength));
    EXPECT_TRUE(isShown(objects::startButton));
    EXPECT_EQ(title(), QString("hawks.vornhelm[*] — %1").arg(ui::versionedName));
    EXPECT_FALSE(mainWindow().isWindowModified());
    EXPECT_EQ(news(), "Opened hawks.vornhelm");
}

TEST_F(Career, WhileAMatchRunsTheMenuWaitsAndSaysWhy) {
    saveAs("hawks");
    auto* save = get<QAction>(mainWindow(), objects::saveCareerAction);
    EXPECT_TRUE(save->isEnabled());
    click(objects::startButton);
    ASSERT_TRUE(state().matchRunning);
    for (const char* name :
         {objects::saveCareerAction, objects::saveCareerAsAction, objects::openCareerAction}) {
        auto* a = get<QAction>(mainWindow(), name);
        EXPECT_FALSE(a->isEnabled()) << name;
        EXPECT_EQ(a->toolTip(), waiting) << name;
    }
    // By key: the news line says why.
    ASSERT_TRUE(activate());
    for (const QKeyCombination key : {QKeyCombination(Qt::ControlModifier, Qt::Key_S),
                                      QKeyCombination(Qt::ControlModifier, Qt::Key_O),
                                      Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_S}) {
        // Cleared before each key, or the sentence left by the key before would pass for this
        // one's answer.
        mainWindow().tellNews({});
        // Qt does not trigger a disabled action by its shortcut, so the explanation has to reach
        // the news line some other way than through the action.
        QTest::keyClick(keyTarget(), key.key(), key.keyboardModifiers());
        EXPECT_EQ(news(), waiting) << QKeySequence(key).toString().toStdString();
    }
    // And the slots themselves refuse, without a dialog.
    mainWindow().tellNews({});
    // Called directly, past the disabled menu entries. No file choice is queued, as none may be
    // asked for.
    EXPECT_FALSE(mainWindow().career().save());
    EXPECT_FALSE(mainWindow().career().open());
    EXPECT_EQ(news(), waiting);
    answers().dialog(objects::resultDialog);
    playToEnd();
    EXPECT_TRUE(save->isEnabled());
    EXPECT_NE(save->toolTip(), waiting);
}

// The question before unsaved changes are lost, each way, for each way of losing them.
enum class Leaving { newGame, open, close };
// `name` becomes the last part of the test's name, where googletest takes letters, digits and
// underscores but no blanks.
struct QuestionCase {
    const char* name;
    Leaving leaving;
    QMessageBox::StandardButton answer;
};

class ChangesQuestion : public Career, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(ChangesQuestion, ComesFirstAndIsFollowed) {
    const QuestionCase c = GetParam();
    // The other career must be saved first: Save as makes its target the current file, and the
    // question has to name hawks.vornhelm.
    type(objects::teamNameField, "Others");
    saveAs("others");
    changedCareer();
    const QByteArray before = bytes(file("hawks.vornhelm"));
    // Save and Discard both carry on with what the player asked for; Cancel alone stops it.
    const bool goesOn = c.answer != QMessageBox::Cancel;
    answers().box(changesQuestion, c.answer);
    switch (c.leaving) {
    case Leaving::newGame:
        trigger(objects::newGameAction); // no "Are you sure?" after the answer
        // Both sides must agree: after Save or Discard the cash is that of a new game, after
        // Cancel it is still the 777 of changedCareer().
        EXPECT_EQ(state().cash == game::rules::startCash, goesOn);
        break;
    case Leaving::open:
        // After Cancel no file dialog may open, so no choice is left waiting for one.
        if (goesOn) {
            chooseFile(FileChoice::open, file("others.vornhelm"));
        }
        trigger(objects::openCareerAction);
        EXPECT_EQ(state().yourTeamName == "Others", goesOn);
        break;
    case Leaving::close:
        // close() returns false when the window declines to close, which is what Cancel has to
        // bring about.
        EXPECT_EQ(mainWindow().close(), goesOn);
        EXPECT_EQ(mainWindow().isVisible(), !goesOn);
        break;
    }
    // With Discard, for instance, both sides are false: the bytes are unchanged and the answer was
    // not Save.
    EXPECT_EQ(bytes(file("hawks.vornhelm")) != before, c.answer == QMessageBox::Save)
        << "written only on Save";
    if (!goesOn) {
        EXPECT_EQ(state().cash, 777);
        EXPECT_TRUE(mainWindow().isWindowModified());
    }
    // One question in all, so "Are you sure?" does not follow a new game's answer.
    EXPECT_EQ(answers().seen, QStringList{changesQuestion});
}

// Three ways of losing the changes times three answers, nine cases; a new way of leaving needs a
// line for each answer.
INSTANTIATE_TEST_SUITE_P(
    EachWay, ChangesQuestion,
    ::testing::Values(QuestionCase{"NewGameSave", Leaving::newGame, QMessageBox::Save},
                      QuestionCase{"NewGameDiscard", Leaving::newGame, QMessageBox::Discard},
                      QuestionCase{"NewGameCancel", Leaving::newGame, QMessageBox::Cancel},
                      QuestionCase{"OpenSave", Leaving::open, QMessageBox::Save},
                      QuestionCase{"OpenDiscard", Leaving::open, QMessageBox::Discard},
                      QuestionCase{"OpenCancel", Leaving::open, QMessageBox::Cancel},
                      QuestionCase{"CloseSave", Leaving::close, QMessageBox::Save},
                      QuestionCase{"CloseDiscard", Leaving::close, QMessageBox::Discard},
                      QuestionCase{"CloseCancel", Leaving::close, QMessageBox::Cancel}),
    [](const ::testing::TestParamInfo<QuestionCase>& named) { return named.param.name; });

TEST_F(Career, EscIsCancelAndANewGameHasNoFile) {
    changedCareer();
    // Escape must count as Cancel, not as Discard: the game with its 777 stays.
    answers().keyBox(changesQuestion, Qt::Key_Escape);
    trigger(objects::newGameAction);
    EXPECT_EQ(state().cash, 777);
    answers().box(changesQuestion, QMessageBox::Discard);
    trigger(objects::newGameAction);
    EXPECT_EQ(title(), QString(ui::versionedName));
    // The path has to go with the old game, or the next Save would write the new game over the old
    // career.
    EXPECT_TRUE(mainWindow().career().path().isEmpty());
}

TEST_F(Career, AGameWithoutAFileIsAskedAsBefore) {
    change();
    answers().box("Are you sure?", QMessageBox::No);
    trigger(objects::newGameAction);
    chooseFile(FileChoice::open, {}); // the dialog at once
    trigger(objects::openCareerAction);
    answers().box(leaveQuestion, QMessageBox::No);
    EXPECT_FALSE(mainWindow().close());
    // Two questions for three actions: opening went straight to its dialog.
    EXPECT_EQ(answers().seen, QStringList({"Are you sure?", leaveQuestion}));
}

TEST_F(Career, ASavedUnchangedGameAsksNoMoreThanBefore) {
    change();
    saveAs("hawks");
    answers().box("Are you sure?", QMessageBox::No);
    trigger(objects::newGameAction);
    chooseFile(FileChoice::open, {});
    trigger(objects::openCareerAction);
    // Its file holds all of it: closing loses nothing.
    EXPECT_TRUE(mainWindow().close());
    // A new game still asks its usual question, while opening and closing add none once the file
    // is up to date.
    EXPECT_EQ(answers().seen, QStringList{"Are you sure?"});
}

TEST_F(Career, ClosingInAMatchSavesTheCareerAsAtKickOff) {
    saveAs("hawks");
    // Taken before the whistle; the saved file is held against this, not against the match five
    // ticks in.
    const game::GameState atKickOff = state();
    click(objects::startButton);
    // Stopped so that exactly the five ticks below are played, however slow the machine is.
    get<QTimer>(mainWindow(), objects::matchTimer)->stop();
    for (int i = 0; i < 5; ++i) {
        mainWindow().tick();
    }
    // Nothing but the running match differs from the file, and that is enough for the question to
    // come.
    answers().box(changesQuestion, QMessageBox::Save);
    EXPECT_TRUE(mainWindow().close());
    const ui::OpenedCareer opened = ui::readCareer(file("hawks.vornhelm"), fixedClock());
    ASSERT_TRUE(opened.game.has_value()) << opened.refusal.toStdString();
    EXPECT_EQ(opened.game->state(), atKickOff);
}

// A save that fails says so with the file and the system's reason, and leaves the file saved
// before, the game and the title as they were.
class FailedSave : public Career {
protected:
    // `target` is the full path the save aims at. `chosen` is the name given in Save as…, or empty
    // to use plain Save on the file the career already has.
    void expectRefused(const QString& target, const QString& chosen) {
        const QByteArray before = bytes(target);
        const game::GameState game = state();
        const QString titled = title();
        // Goes as far as the colon, since the system's reason after it varies.
        const QString start = QString("The career could not be saved to “%1”: ")
                                  .arg(QDir::toNativeSeparators(target));
        answers().boxStarting(start);
        if (chosen.isEmpty()) {
            trigger(objects::saveCareerAction);
        } else {
            saveAs(chosen);
        }
        ASSERT_FALSE(answers().seen.isEmpty());
        const QString said = answers().seen.last();
        // The reason is the system's, and it is there.
        EXPECT_GT(said.size(),
                  start.size() + QString(".\nAny file saved there before is as it was.").size())
            << said.toStdString();
        EXPECT_EQ(bytes(target), before);
        EXPECT_EQ(state(), game);
        EXPECT_EQ(title(), titled);
        EXPECT_EQ(news(), QFileInfo(target).fileName() + " was not saved");
    }
};

// Lowers the limit on the size of any file the process writes, for as long as it lives. With
// the signal ignored, a write past it fails as on a full disk, also for root.
class FileSizeLimit {
public:
    // Lowers the soft limit and leaves the hard one alone, since a process without privileges may
    // raise the soft limit again but not the hard one. SIGXFSZ would by default end the process at
    // the first write past the limit; ignored, the write returns an error that the save can
    // report.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit lower = before;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
        handler = std::signal(SIGXFSZ, SIG_IGN);
    }
    // Not copyable: a copy's end would lift the limit while the first object still counts on it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // Whatever handler was set before, as std::signal returned it, to be put back at the end.
    void (*handler)(int) = nullptr;
};

TEST_F(FailedSave, AFullDiskKeepsTheFileSavedBefore) {
    saveAs("hawks");
    change();
    const auto size = static_cast<rlim_t>(game::encodeCareer(mainWindow().game()).size());
    // Half of what the career needs, so the write starts and breaks off midway: a career of 10,000
    // bytes would stop at 5,000. The limit holds to the end of the test.
    const FileSizeLimit full(size / 2);
    expectRefused(file("hawks.vornhelm"), {});
    EXPECT_TRUE(mainWindow().isWindowModified());
}

TEST_F(FailedSave, AFolderWithoutPermissionKeepsTheFileSavedBefore) {
    // Root is not bound by the folder's permissions, so the save would succeed.
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into any folder";
    }
    saveAs("hawks");
    change();
    // Read and enter, but not write: bytes() can still read the old file, while no new file can be
    // created in the folder. Writing straight over the old file would need no permission on the
    // folder.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    expectRefused(file("hawks.vornhelm"), {});
    // Given back so that the temporary folder can be emptied. This runs even when an ASSERT in
    // expectRefused() fails, as that leaves the helper alone.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(FailedSave, AFolderThatIsAFileIsNamed) {
    // A plain file stands where the path needs a folder, so the target can be neither created nor
    // read, and its bytes are empty before and after.
    write(file("notafolder"), "a file");
    expectRefused(file("notafolder/hawks.vornhelm"), "notafolder/hawks");
    // The refused path is not taken over as the career's file.
    EXPECT_EQ(title(), QString(ui::versionedName));
}

// Files the game refuses: named, with the fault in the player's words, and the game in the
// window as it was.
struct BadFile {
    // Used in the bad file's name as well as in the test's.
    const char* name;
    std::function<void(const QString& path)> make;
    // The start of what the box says, for the file's path.
    std::function<QString(const QString& path)> said;
};

// The fault's place is left empty, so this fits refusals that name no field.
QString problemSaid(const QString& path, game::CareerProblem problem) {
    return ui::refusalMessage(path, {problem, {}});
}

class RefusedFile : public Career, public ::testing::WithParamInterface<BadFile> {};

TEST_P(RefusedFile, LeavesTheGameAsItWas) {
    saveAs("hawks");
    change();
    const QString path = file(QString("bad-%1.vornhelm").arg(GetParam().name));
    GetParam().make(path);
    const QString native = QDir::toNativeSeparators(path);
    const game::GameState before = state();
    // Two boxes in this order: first the question about the changes, then the refusal of the file.
    answers().box(changesQuestion, QMessageBox::Discard);
    answers().boxStarting(GetParam().said(native));
    chooseFile(FileChoice::open, path);
    trigger(objects::openCareerAction);
    EXPECT_EQ(state(), before);
    // Discard gives the changes up for the sake of the opened file. As none was opened, the old
    // career keeps its file, its changes and its mark.
    EXPECT_EQ(mainWindow().career().path(), file("hawks.vornhelm"));
    EXPECT_TRUE(mainWindow().isWindowModified());
    EXPECT_EQ(news(), QFileInfo(path).fileName() + " was not opened");
}

// Makes a function that writes `content` when the test runs. It holds its own copy, since the
// argument is gone by then.
const auto writing = [](const QByteArray& content) {
    return [content](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(content), content.size());
    };
};
const auto problem = [](game::CareerProblem p) {
    return [p](const QString& path) { return problemSaid(path, p); };
};

INSTANTIATE_TEST_SUITE_P(
    EachFault, RefusedFile,
    ::testing::Values(
        BadFile{"Empty", writing({}), problem(game::CareerProblem::empty)},
        BadFile{"Garbled", writing("PK\x03\x04 not a career at all"),
                problem(game::CareerProblem::notJson)},
        BadFile{"Newer", writing(R"({"format": "Vornhelm career", "version": 999999})"),
                problem(game::CareerProblem::newerVersion)},
        // Sparse: as large as it says without taking the room.
        BadFile{"TooLarge",
                [](const QString& path) {
                    QFile f(path);
                    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                    // One byte past the limit.
                    ASSERT_TRUE(f.resize(static_cast<qint64>(game::careerSizeLimit) + 1));
                },
                problem(game::CareerProblem::tooLarge)},
        BadFile{"Missing", [](const QString&) {},
                [](const QString& path) { return QString("“%1” could not be read: ").arg(path); }},
        BadFile{"Folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); },
                [](const QString& path) {
                    return QString("“%1” is a folder, not a career.").arg(path);
                }}),
    [](const ::testing::TestParamInfo<BadFile>& named) { return named.param.name; });

// Needs no window: the sentences are made from the path and the problem alone.
TEST(CareerRefusal, EveryProblemHasItsOwnSentenceNamingTheFile) {
    using game::CareerProblem;
    QStringList sentences;
    // Listed by hand, so a problem added to the enum is covered once it is added here too.
    for (const CareerProblem p :
         {CareerProblem::empty, CareerProblem::tooLarge, CareerProblem::notJson,
          CareerProblem::notACareer, CareerProblem::newerVersion, CareerProblem::missingField,
          CareerProblem::wrongType, CareerProblem::outOfRange, CareerProblem::tooLong,
          CareerProblem::inconsistent}) {
        const QString said = ui::refusalMessage("/home/a/hawks.vornhelm", {p, {}});
        EXPECT_TRUE(said.startsWith("“/home/a/hawks.vornhelm” ")) << said.toStdString();
        EXPECT_TRUE(said.endsWith('.')) << said.toStdString();
        // Two problems sharing a sentence would leave the player unable to tell which it was.
        EXPECT_FALSE(sentences.contains(said)) << said.toStdString();
        sentences << said;
    }
    // Where the file is at fault, when the check knows it.
    EXPECT_TRUE(ui::refusalMessage("hawks.vornhelm", {CareerProblem::outOfRange, "state.cash"})
                    .endsWith(" The fault is at “state.cash”."));
}

TEST_F(Career, SaveAfterEveryWeekWritesEachSettledWeek) {
    auto* weekly = get<QCheckBox>(mainWindow(), objects::saveEveryWeek);
    ASSERT_NE(weekly, nullptr);
    EXPECT_FALSE(weekly->isChecked()) << "off at start";
    // Without a file it has nowhere to write: no dialog.
    weekly->setChecked(true);
    // This week is settled with the box ticked but no file: the folder stays empty, and no choice
    // is queued for a dialog.
    answers().dialog(objects::resultDialog);
    click(objects::startButton);
    playToEnd();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    saveAs("hawks");
    // The counter-check: with a file but without the tick, a settled week leaves the file alone
    // and the title marked.
    weekly->setChecked(false);
    const QByteArray before = bytes(file("hawks.vornhelm"));
    answers().dialog(objects::resultDialog);
    click(objects::startButton);
    playToEnd();
    EXPECT_EQ(bytes(file("hawks.vornhelm")), before);
    EXPECT_TRUE(mainWindow().isWindowModified());

    weekly->setChecked(true);
    answers().dialog(objects::resultDialog);
    click(objects::startButton);
    playToEnd();
    EXPECT_NE(bytes(file("hawks.vornhelm")), before);
    EXPECT_FALSE(mainWindow().isWindowModified());
    EXPECT_EQ(news(), "Saved to hawks.vornhelm");
    const ui::OpenedCareer opened = ui::readCareer(file("hawks.vornhelm"), fixedClock());
    ASSERT_TRUE(opened.game.has_value()) << opened.refusal.toStdString();
    // Read back and compared with the game now, after the week was settled: a save made before the
    // settling would hold the old week.
    EXPECT_EQ(opened.game->state(), state());
}

TEST_F(Career, TheFileNamedAtTheStartOpensOrIsRefusedOverANewGame) {
    QString named;
    EXPECT_EQ(ui::checkArguments({"vornhelm", "hawks.vornhelm"}, &named), std::nullopt);
    EXPECT_EQ(named, "hawks.vornhelm");
    // One file at most; a second is an error in usage, told by the exit code.
    EXPECT_EQ(ui::checkArguments({"vornhelm", "a.vornhelm", "b.vornhelm"}, &named), ui::exitUsage);

    type(objects::teamNameField, "Hawks");
    saveAs("hawks");
    // A second set of windows stands for the next start of the game, with a new game in it until
    // the file is opened.
    GameWindows next(fixedClock());
    next.show();
    EXPECT_TRUE(next.mainWindow().career().openFile(file("hawks.vornhelm")));
    EXPECT_EQ(next.mainWindow().state(), state());

    GameWindows refused(fixedClock());
    refused.show();
    // Kept to show that a refused file leaves the new game exactly as it was.
    const game::GameState fresh = refused.mainWindow().state();
    write(file("bad.vornhelm"), "garbage");
    answers().boxStarting(
        problemSaid(QDir::toNativeSeparators(file("bad.vornhelm")), game::CareerProblem::notJson));
    EXPECT_FALSE(refused.mainWindow().career().openFile(file("bad.vornhelm")));
    EXPECT_EQ(refused.mainWindow().state(), fresh);
    // The plain caption shows that the refused file did not become the career's file.
    EXPECT_EQ(refused.mainWindow().windowTitle(), QString(ui::versionedName));
}

} // namespace
