/*
 * Tests UndoHistory, the stack of UndoSteps that records moves, copies, renames and deletions and
 * takes the newest back with undo(). Each test does real file work in a TempDir through
 * ShellFileOperation or moveToTrash. It records the step either with undoStepOf or through a
 * DeletionRecord listener, then checks the outcome's done, dropped, restored and message, the menu
 * text and the files on disk. Undo goes newest first. A step refused for now stays on the stack,
 * while one that can never be taken back is reported once and dropped, which uncovers the older
 * ones.
 */
#include "undo_history.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>

#include <gtest/gtest.h>

#include "shell_file_operation.h"
#include "temp_dir.h"

// These tests run in the private home of the trash tests' program (see trash_test.cpp's main).

namespace fs = std::filesystem;

namespace {

// Each test leaves the made-up home's data folder as it found it: missing.
class UndoHistoryTest : public ::testing::Test
{
protected:
    // Removing the whole data folder empties the trash, so names trashed by one test cannot
    // collide with the next test's.
    void TearDown() override { fs::remove_all(std::getenv("XDG_DATA_HOME")); }
};

// Deletes by the file layer, recording the step as the file list does.
UndoStep deleteRecorded(const std::string& path, bool toTrash, bool pattern = false)
{
    // The pattern flag goes to both the record and the context, so a wildcard deletion is recorded
    // as one step covering every match, as the pattern cases expect.
    DeletionRecord deletion(pattern);
    FileOperationContext context;
    context.expandWildcards = pattern;
    context.deleted = deletion.listener();
    ShellFileOperation(FileOp::Delete, path, {}, toTrash, context);
    // steps() is called on an rvalue, which hands over the collected steps. Only the first is
    // returned, or an empty UndoStep when nothing was deleted.
    std::vector<UndoStep> steps = std::move(deletion).steps();
    return steps.empty() ? UndoStep{} : std::move(steps.front());
}

TEST_F(UndoHistoryTest, EachKindOfStepIsTakenBack)
{
    struct Case
    {
        const char* name;
        const char* menu;
        // Acts on the files of `t` and returns the step as the list records it.
        std::function<UndoStep(const TempDir& t)> act;
        std::vector<std::string> restored; // files back at their place, with their bytes
        std::vector<std::string> gone;     // files no longer there after the undo
    };
    // Every case starts from in/a.jpg, in/b.jpg, in/keep.png and an empty out. restored lists
    // files that must hold "bytes of" plus their letter after the undo, and gone lists files that
    // must have vanished.
    const Case cases[] = {
        {"move",
         "&Undo Move of a.jpg",
         [](const TempDir& t) {
             ShellFileOperation(FileOp::Move, (t / "in/a.jpg").string(), (t / "out").string(),
                                false);
             // undoStepOf builds the step from the original and the current path, as the file list
             // records it after a successful move.
             return undoStepOf(UndoKind::Move, (t / "in/a.jpg").string(),
                               (t / "out/a.jpg").string());
         },
         {"in/a.jpg"},
         {"out/a.jpg"}},
        {"copy",
         "&Undo Copy of a.jpg",
         [](const TempDir& t) {
             ShellFileOperation(FileOp::Copy, (t / "in/a.jpg").string(), (t / "out").string(),
                                false);
             return undoStepOf(UndoKind::Copy, (t / "in/a.jpg").string(),
                               (t / "out/a.jpg").string());
         },
         {"in/a.jpg"},
         {"out/a.jpg"}},
        {"deletion to the trash",
         "&Undo Deletion of a.jpg",
         [](const TempDir& t) { return deleteRecorded((t / "in/a.jpg").string(), true); },
         {"in/a.jpg"},
         {}},
        {"rename",
         "&Undo Rename of a.jpg",
         [](const TempDir& t) {
             ShellFileOperation(FileOp::Rename, (t / "in/a.jpg").string(),
                                (t / "in/renamed.jpg").string(), false);
             return undoStepOf(UndoKind::Rename, (t / "in/a.jpg").string(),
                               (t / "in/renamed.jpg").string());
         },
         {"in/a.jpg"},
         {"in/renamed.jpg"}},
        {"pattern deletion",
         "&Undo Deletion of 2 Files",
         [](const TempDir& t) { return deleteRecorded((t / "in/*.jpg").string(), true, true); },
         {"in/a.jpg", "in/b.jpg"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir t;
        t.write("in/a.jpg", "bytes of a");
        t.write("in/b.jpg", "bytes of b");
        t.write("in/keep.png", "not matched");
        fs::create_directories(t / "out");
        UndoHistory history;
        history.record(c.act(t));
        ASSERT_TRUE(history.canUndo());
        EXPECT_EQ(history.menuText(), c.menu);

        const UndoOutcome outcome = history.undo();
        EXPECT_TRUE(outcome.done);
        EXPECT_EQ(outcome.message, "");
        // outcome.restored names a single file. In the pattern case either match may be the one
        // named, so any listed file is accepted.
        EXPECT_TRUE(std::any_of(c.restored.begin(), c.restored.end(), [&](const std::string& f) {
            return outcome.restored == (t / f).string();
        })) << outcome.restored;
        for (const std::string& file : c.restored)
            EXPECT_EQ(TempDir::read(t / file), "bytes of " + file.substr(3, 1)) << file;
        for (const std::string& file : c.gone)
            EXPECT_FALSE(fs::exists(t / file)) << file;
        // keep.png matches no *.jpg pattern, so the pattern deletion must leave it untouched.
        EXPECT_EQ(TempDir::read(t / "in/keep.png"), "not matched");
        EXPECT_FALSE(history.canUndo());
        // With the stack empty, the menu shows the bare label.
        EXPECT_EQ(history.menuText(), "&Undo");
    }
}

TEST_F(UndoHistoryTest, ACopyChangedSinceIsLeftAndSaysWhy)
{
    TempDir t;
    t.write("in/a.jpg", "original");
    fs::create_directories(t / "out");
    ShellFileOperation(FileOp::Copy, (t / "in/a.jpg").string(), (t / "out").string(), false);
    UndoHistory history;
    history.record(
        undoStepOf(UndoKind::Copy, (t / "in/a.jpg").string(), (t / "out/a.jpg").string()));
    // Rewriting the copy changes both its content and its size, so undo cannot recognise it as the
    // file it made and must not delete it.
    t.write("out/a.jpg", "edited since the copy, and longer");

    const UndoOutcome outcome = history.undo();
    EXPECT_FALSE(outcome.done);
    EXPECT_NE(outcome.message.find("was changed after it was made"), std::string::npos)
        << outcome.message;
    EXPECT_EQ(TempDir::read(t / "out/a.jpg"), "edited since the copy, and longer");
    // Said once: the step can never be taken back, and it no longer blocks older ones.
    EXPECT_TRUE(outcome.dropped);
    EXPECT_FALSE(history.canUndo());
}

TEST_F(UndoHistoryTest, ATakenPlaceIsNeverOverwritten)
{
    TempDir t;
    t.write("in/a.jpg", "moved");
    t.write("in/b.jpg", "trashed");
    fs::create_directories(t / "out");
    UndoHistory history;
    // The older step trashes b and the newer one moves a into out. Then new files fill both
    // original places.
    history.record(deleteRecorded((t / "in/b.jpg").string(), true));
    ShellFileOperation(FileOp::Move, (t / "in/a.jpg").string(), (t / "out").string(), false);
    history.record(
        undoStepOf(UndoKind::Move, (t / "in/a.jpg").string(), (t / "out/a.jpg").string()));
    t.write("in/a.jpg", "a new file at the old place");
    t.write("in/b.jpg", "another new file");

    // The newest step, the move, is tried first and refused because in/a.jpg exists. It stays on
    // the stack, as the next undo shows by going through once the place is freed.
    UndoOutcome outcome = history.undo();
    EXPECT_FALSE(outcome.done);
    EXPECT_NE(outcome.message.find("is taken"), std::string::npos) << outcome.message;
    EXPECT_EQ(TempDir::read(t / "in/a.jpg"), "a new file at the old place");
    EXPECT_EQ(TempDir::read(t / "out/a.jpg"), "moved");

    // Once the place is free the same step goes through; then the trashed one is refused too.
    fs::remove(t / "in/a.jpg");
    outcome = history.undo();
    EXPECT_TRUE(outcome.done);
    EXPECT_EQ(TempDir::read(t / "in/a.jpg"), "moved");
    // Only now is the trash step reached. It too is refused while in/b.jpg is taken, and succeeds
    // after that file is removed.
    outcome = history.undo();
    EXPECT_FALSE(outcome.done);
    EXPECT_NE(outcome.message.find("stays in the trash"), std::string::npos) << outcome.message;
    EXPECT_EQ(TempDir::read(t / "in/b.jpg"), "another new file");
    fs::remove(t / "in/b.jpg");
    EXPECT_TRUE(history.undo().done);
    EXPECT_EQ(TempDir::read(t / "in/b.jpg"), "trashed");
}

TEST_F(UndoHistoryTest, AStepThatCanNeverBeTakenBackIsToldOnceAndTheOlderOnesStillCan)
{
    struct Case
    {
        const char* name;
        // Makes the newest step, which can then never be taken back.
        std::function<UndoStep(const TempDir& t)> act;
        const char* says;
    };
    // Each case makes the newest step impossible to take back in a different way: a permanent
    // delete, the moved file removed, the trashed file taken out of the trash, or the whole trash
    // removed.
    const Case cases[] = {
        {"deleted for good",
         [](const TempDir& t) { return deleteRecorded((t / "in/b.jpg").string(), false); },
         "deleted for good"},
        {"its file deleted by another program",
         [](const TempDir& t) {
             ShellFileOperation(FileOp::Move, (t / "in/b.jpg").string(), (t / "out").string(),
                                false);
             fs::remove(t / "out/b.jpg");
             return undoStepOf(UndoKind::Move, (t / "in/b.jpg").string(),
                               (t / "out/b.jpg").string());
         },
         "no longer at"},
        {"taken out of the trash by another program",
         [](const TempDir& t) {
             UndoStep step = deleteRecorded((t / "in/b.jpg").string(), true);
             // trashed.file is where the deletion put b. Renaming it away leaves its info record
             // behind but no file.
             fs::rename(step.items.at(0).trashed.file, t / "elsewhere.jpg");
             return step;
         },
         "not in the trash any more"},
        {"the trash emptied",
         [](const TempDir& t) {
             UndoStep step = deleteRecorded((t / "in/b.jpg").string(), true);
             // Removes the home trash, its files and its info records alike.
             fs::remove_all(fs::path(std::getenv("XDG_DATA_HOME")) / "Trash");
             return step;
         },
         "not in the trash any more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir t;
        t.write("in/a.jpg", "a");
        t.write("in/b.jpg", "b");
        fs::create_directories(t / "out");
        UndoHistory history;
        ShellFileOperation(FileOp::Move, (t / "in/a.jpg").string(), (t / "out").string(), false);
        history.record(
            undoStepOf(UndoKind::Move, (t / "in/a.jpg").string(), (t / "out/a.jpg").string()));
        history.record(c.act(t));
        // Both steps are recorded, including the one that can already never be undone.
        ASSERT_EQ(history.steps().size(), 2u);
        ASSERT_TRUE(history.canUndo());

        const UndoOutcome outcome = history.undo();
        EXPECT_FALSE(outcome.done);
        // dropped means the step was removed rather than kept for later, so the stack shrinks to
        // the older move, which then undoes normally.
        EXPECT_TRUE(outcome.dropped);
        EXPECT_NE(outcome.message.find(c.says), std::string::npos) << outcome.message;
        ASSERT_EQ(history.steps().size(), 1u);
        EXPECT_EQ(history.menuText(), "&Undo Move of a.jpg");
        EXPECT_TRUE(history.undo().done);
        EXPECT_EQ(TempDir::read(t / "in/a.jpg"), "a");
        // Every case trashes into the same data folder, so it is cleared before the next case.
        fs::remove_all(std::getenv("XDG_DATA_HOME"));
    }
}

TEST_F(UndoHistoryTest, ADeletionForGoodIsNamedInTheMenu)
{
    TempDir t;
    t.write("in/b.jpg", "b");
    UndoHistory history;
    history.record(deleteRecorded((t / "in/b.jpg").string(), false));
    // A permanent deletion shows why it cannot be undone in place of an Undo label. Undoing it
    // only drops it, leaving the history empty.
    EXPECT_EQ(history.menuText(), "Can't Undo: b.jpg Was Deleted for Good");
    EXPECT_TRUE(history.undo().dropped);
    EXPECT_TRUE(history.empty());
}

TEST_F(UndoHistoryTest, OurTrashedFileComesBackNotAnotherProgramsOfTheSamePath)
{
    TempDir t;
    t.write("in/a.jpg", "ours");
    UndoHistory history;
    history.record(deleteRecorded((t / "in/a.jpg").string(), true));
    // Within the same second, another program trashes a new file of the same path.
    t.write("in/a.jpg", "another program's");
    std::error_code error;
    std::string detail;
    // This trashes a file without a TrashEntry. Both trash entries now come from the same original
    // path, so undo must pick its own by what its step recorded, not by the path.
    ASSERT_TRUE(moveToTrash((t / "in/a.jpg").string(), error, detail)) << detail;

    ASSERT_TRUE(history.undo().done);
    EXPECT_EQ(TempDir::read(t / "in/a.jpg"), "ours");
    // The other program's file is still in the trash, with its record.
    const fs::path trash = fs::path(std::getenv("XDG_DATA_HOME")) / "Trash";
    int others = 0;
    // Exactly one file must remain in Trash/files, the other one, still paired with its info
    // record.
    for (const auto& entry : fs::directory_iterator(trash / "files")) {
        EXPECT_EQ(TempDir::read(entry.path()), "another program's");
        EXPECT_TRUE(fs::exists(trash / "info" / (entry.path().filename().string() + ".trashinfo")));
        ++others;
    }
    EXPECT_EQ(others, 1);
}

TEST_F(UndoHistoryTest, AFileReplacedByAMoveComesBackFromTheTrash)
{
    TempDir t;
    t.write("in/a.jpg", "the picture");
    t.write("out/a.jpg", "the file it replaced");
    // The step is built by hand. The file in out is trashed first, with its entry kept in
    // item.replaced, and then a is moved into the freed place.
    UndoStep step;
    step.kind = UndoKind::Move;
    UndoItem item;
    item.original = (t / "in/a.jpg").string();
    item.current = (t / "out/a.jpg").string();
    std::error_code error;
    std::string detail;
    ASSERT_TRUE(moveToTrash(item.current, error, detail, &item.replaced)) << detail;
    ASSERT_TRUE(item.replaced.known());
    ShellFileOperation(FileOp::Move, item.original, (t / "out").string(), false);
    step.items.push_back(item);
    UndoHistory history;
    history.record(step);

    // A single undo both returns a to in and brings the replaced file back from the trash to
    // out/a.jpg.
    ASSERT_TRUE(history.undo().done);
    EXPECT_EQ(TempDir::read(t / "in/a.jpg"), "the picture");
    EXPECT_EQ(TempDir::read(t / "out/a.jpg"), "the file it replaced");
}

TEST_F(UndoHistoryTest, SeveralStepsInARow)
{
    TempDir t;
    t.write("in/a.jpg", "a");
    t.write("in/b.jpg", "b");
    t.write("in/c.jpg", "c");
    fs::create_directories(t / "out");
    UndoHistory history;
    ShellFileOperation(FileOp::Move, (t / "in/a.jpg").string(), (t / "out").string(), false);
    history.record(
        undoStepOf(UndoKind::Move, (t / "in/a.jpg").string(), (t / "out/a.jpg").string()));
    history.record(deleteRecorded((t / "in/b.jpg").string(), true));
    ShellFileOperation(FileOp::Rename, (t / "in/c.jpg").string(), (t / "in/d.jpg").string(), false);
    history.record(
        undoStepOf(UndoKind::Rename, (t / "in/c.jpg").string(), (t / "in/d.jpg").string()));

    std::vector<std::string> menus;
    // Undoes until the stack is empty, noting each menu label first, so the labels show that steps
    // come back newest first.
    while (history.canUndo()) {
        menus.push_back(history.menuText());
        ASSERT_TRUE(history.undo().done) << menus.back();
    }
    EXPECT_EQ(menus, (std::vector<std::string>{"&Undo Rename of c.jpg", "&Undo Deletion of b.jpg",
                                               "&Undo Move of a.jpg"}));
    EXPECT_EQ(TempDir::read(t / "in/a.jpg"), "a");
    EXPECT_EQ(TempDir::read(t / "in/b.jpg"), "b");
    EXPECT_EQ(TempDir::read(t / "in/c.jpg"), "c");
    // Only the move of a ever put anything into out, so once it is undone out is empty again.
    EXPECT_TRUE(fs::is_empty(t / "out"));
}

} // namespace
