// The file operations where a user's file was once lost: a link renamed onto its own file, a
// move from a read-only volume onto an existing file, names holding "?" or "*", a file where a
// folder should be, links moved away from their folder, files the trash refuses. Every case
// checks that every byte of every file is where it was, and that the result says what
// happened. Mounts (a second file system, a read-only volume, a folder seen twice) live in a
// mount namespace of this program's own, which takes root, as CI has; without it those cases
// are skipped with the reason.

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "appearing_file.h"
#include "file_entry.h"
#include "file_journal.h"
#include "killed_child.h"
#include "private_home.h"
#include "private_mounts.h"
#include "shell_file_operation.h"
#include "temp_dir.h"
#include "trash.h"
#include "undo_history.h"

namespace fs = std::filesystem;

namespace {

// Set up by main, before any thread runs: folders on file systems of this program's own.
struct Mounts
{
    // Filled by main with the reason from the first mount step that failed, or "unknown" when a
    // step failed without giving one. Tests that need every mount skip through REQUIRE_MOUNTS,
    // while tests that can run partly without mounts read it directly.
    std::string why;         // empty when the mounts below are there
    // Files moved from here into the test's TempDir cross a file system boundary, so a move has to
    // copy the data and then remove the source.
    fs::path other;          // another file system
    // main binds `readOnlySource` here and then makes this view read-only. Tests create files
    // through `readOnlySource` and work on them through this path.
    fs::path readOnly;       // a read-only view of `readOnlySource`
    fs::path readOnlySource; // on the same file system as the test's files
    // A bind of `mirrored`, so one file is reached under two paths and neither path is a link.
    fs::path mirror;         // `mirrored` seen a second time
    fs::path mirrored;
};
// Points at a local in main that lives for the whole of RUN_ALL_TESTS. The tests dereference it
// without a null check, so they run only under this file's main.
Mounts* g_mounts = nullptr;

// A bare `if` without braces. GTEST_SKIP returns from the test body, so the macro belongs as a
// statement at the top level of a test, before any file is made.
#define REQUIRE_MOUNTS()                                                                           \
    if (!g_mounts->why.empty())                                                                    \
    GTEST_SKIP() << "no mounts of the test's own: " << g_mounts->why

// Keeps every reported error in order. Tests that count errors clear the list between cases, and
// others read the last entry.
class RecordingReporter : public FileErrorReporter
{
public:
    void report(const FileError& error) override { errors.push_back(error); }
    std::vector<FileError> errors;
};

// Every entry below a folder (links as links) with its content, or "->target" for a link.
std::map<std::string, std::string> snapshot(const fs::path& folder)
{
    // A std::map keeps the names sorted, so comparing two snapshots compares both the set of names
    // and each entry's content.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        // The link test comes first because is_regular_file follows the link. Without that order,
        // a link to a file would be recorded with the file's bytes and a retargeted link would go
        // unnoticed. Anything neither a link nor a regular file, such as a folder, is recorded as
        // "/".
        if (entry.is_symlink())
            files[name] = "->" + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file())
            files[name] = TempDir::read(entry.path());
        else
            files[name] = "/";
    }
    // The folder itself is not an entry, so an empty folder gives an empty map.
    return files;
}

// Each test gets a fresh TempDir and a fresh reporter, so files and errors from one test never
// reach the next.
class FileFaultTest : public ::testing::Test
{
protected:
    // Sets only the reporter and leaves every other field of the context at its default.
    FileOperationContext context() { return {.reporter = &m_reporter}; }
    // The user confirmed replacing the file at the destination.
    FileOperationContext confirmed() { return {.reporter = &m_reporter, .replaceExisting = true}; }
    // Gives a string path under the test's folder. Callers that mean "into this folder" sometimes
    // append "/" to it.
    std::string path(const fs::path& relative) const { return (m_dir / relative).string(); }

    TempDir m_dir;
    RecordingReporter m_reporter;
};

TEST_F(FileFaultTest, RenameOntoTheSameFileUnderAnotherNameIsRefused)
{
    struct Case
    {
        const char* what;
        // Creates a second name in the same folder as `file` and returns that name. The test then
        // renames the second name onto the first.
        std::function<fs::path(const fs::path& file)> secondName; // made beside `file`
    };
    const Case cases[] = {
        {"a link to it",
         [](const fs::path& file) {
             // The relative target is just the file name, so the link resolves beside the file.
             fs::create_symlink(file.filename(), file.parent_path() / "sym.jpg");
             return file.parent_path() / "sym.jpg";
         }},
        {"a link to it by its full path",
         [](const fs::path& file) {
             // The absolute target reaches the same file through its full path rather than a name
             // relative to the link.
             fs::create_symlink(file, file.parent_path() / "abs.jpg");
             return file.parent_path() / "abs.jpg";
         }},
        {"a hard link",
         [](const fs::path& file) {
             // A hard link is a second name for the same file with no link to read. The test still
             // expects the rename to be refused here.
             fs::create_hard_link(file, file.parent_path() / "hard.jpg");
             return file.parent_path() / "hard.jpg";
         }},
    };
    // The running number gives each case its own folder ("0/", "1/", "2/"), so names left by one
    // case never enter the next case's snapshot.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = m_dir.write(std::to_string(n++) + "/x.jpg", "the only copy");
        const fs::path other = c.secondName(file);
        const auto before = snapshot(file.parent_path());
        // The source is the second name and the destination is the original file. A rename that
        // went ahead would leave one name for the only copy, or none.
        CFileEntry entry;
        entry.SetPath(other.string());
        EXPECT_FALSE(entry.RenameTo(file.string(), context()));
        EXPECT_EQ(snapshot(file.parent_path()), before);
        // Errors add up across cases, so back() is this case's refusal.
        ASSERT_FALSE(m_reporter.errors.empty());
        EXPECT_EQ(m_reporter.errors.back().detail, "source and destination are the same file");
    }
}

TEST_F(FileFaultTest, RenameIntoTheSameFolderSeenThroughABindMountIsRefused)
{
    REQUIRE_MOUNTS();
    // `mirrored/x.jpg` and `mirror/x.jpg` are one file under two paths, and neither path is a
    // link.
    const fs::path file = g_mounts->mirrored / "x.jpg";
    std::ofstream(file) << "the only copy";
    CFileEntry entry;
    entry.SetPath(file.string());
    EXPECT_FALSE(entry.RenameTo((g_mounts->mirror / "x.jpg").string(), context()));
    EXPECT_EQ(TempDir::read(file), "the only copy");
    EXPECT_FALSE(m_reporter.errors.empty());
    // The file lives in main's mounted folders, not in the TempDir, so the test removes it itself.
    fs::remove(file);
}

TEST_F(FileFaultTest, FailedMoveFromAReadOnlyVolumeLeavesBothPlacesAsTheyWere)
{
    REQUIRE_MOUNTS();
    // The files are written through the writable source, because the read-only view refuses
    // writes.
    std::ofstream(g_mounts->readOnlySource / "a.jpg") << "on the card";
    std::ofstream(g_mounts->readOnlySource / "b.jpg") << "also on the card";
    // The link's relative target resolves inside the card, so the third case moves a link that
    // points at `a.jpg`.
    fs::create_symlink("a.jpg", g_mounts->readOnlySource / "link.jpg");
    const std::string card = g_mounts->readOnly.string();
    struct Case
    {
        const char* what;
        const char* name;
        bool destinationExists;
    };
    const Case cases[] = {
        {"onto an existing file", "a.jpg", true},
        {"to a free name", "b.jpg", false},
        {"a link onto an existing file", "link.jpg", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The destination is rebuilt for each case: with an old file of the same name when
        // `destinationExists`, otherwise as an empty folder.
        fs::remove_all(m_dir / "dst");
        if (c.destinationExists)
            m_dir.write(fs::path("dst") / c.name, "the old one");
        else
            fs::create_directories(m_dir / "dst");
        const auto cardBefore = snapshot(card);
        const auto destinationBefore = snapshot(m_dir / "dst");
        // Errors are cleared per case so the count below covers this move alone.
        m_reporter.errors.clear();

        CFileEntry entry;
        entry.SetPath(card + "/" + c.name);
        // The trailing "/" makes the destination a folder. confirmed() permits replacing, so the
        // move is stopped by the read-only source alone, and it can neither remove the original
        // nor leave a copy behind.
        EXPECT_FALSE(entry.MoveTo(path("dst") + "/", confirmed()));
        EXPECT_EQ(snapshot(card), cardBefore);
        EXPECT_EQ(snapshot(m_dir / "dst"), destinationBefore); // nothing added, nothing lost
        // Exactly one error per case, and it carries the read-only code rather than a generic
        // failure.
        ASSERT_EQ(m_reporter.errors.size(), 1u);
        EXPECT_EQ(m_reporter.errors[0].code, std::errc::read_only_file_system);
    }
    // Cleanup goes through the writable source, since the read-only view cannot remove anything.
    for (const char* name : {"a.jpg", "b.jpg", "link.jpg"})
        fs::remove(g_mounts->readOnlySource / name);
}

TEST_F(FileFaultTest, MoveToAnotherFileSystemReplacesAndLeavesNothingBehind)
{
    REQUIRE_MOUNTS();
    const fs::path source = g_mounts->other / "a.jpg";
    std::ofstream(source) << "new picture";
    m_dir.write("dst/a.jpg", "old picture");
    CFileEntry entry;
    entry.SetPath(source.string());
    // No trailing "/" is given here. The expected snapshot puts the file inside the existing
    // folder, replacing the old one that confirmed() allowed.
    EXPECT_TRUE(entry.MoveTo(path("dst"), confirmed()));
    EXPECT_FALSE(fs::exists(source));
    // A single entry with the new bytes means the old file was replaced and no temporary name was
    // left beside it.
    EXPECT_EQ(snapshot(m_dir / "dst"),
              (std::map<std::string, std::string>{{"a.jpg", "new picture"}}));
    EXPECT_TRUE(m_reporter.errors.empty());
}

TEST_F(FileFaultTest, AFileThatAppearsAfterTheNameCheckIsNeverReplaced)
{
    struct Case
    {
        const char* what;
        bool otherFileSystem;
        bool duringTheCopy; // otherwise the file is there before the request runs
        FileOp op;
    };
    const Case cases[] = {
        {"a move on one file system", false, false, FileOp::Move},
        {"a copy, there before", false, false, FileOp::Copy},
        {"a copy, appearing while it runs", false, true, FileOp::Copy},
        {"a move to another file system, there before", true, false, FileOp::Move},
        {"a move to another file system, appearing while it copies", true, true, FileOp::Move},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // `continue` rather than a skip, so the same-file-system cases still run when no mounts
        // exist.
        if (c.otherFileSystem && !g_mounts->why.empty())
            continue; // no second file system here
        const fs::path from = c.otherFileSystem ? g_mounts->other / "from" : m_dir / "from";
        fs::remove_all(from);
        fs::remove_all(m_dir / "dst");
        // `.keep` both makes the folder and gives the snapshot a fixed neighbour. Any leftover
        // temporary name would show up as a third entry.
        m_dir.write("dst/.keep", "");
        fs::create_directories(from);
        std::ofstream(from / "a.jpg") << "the picture";
        // In the cases that happen during the copy, this object is passed as the request's writer.
        // In the cases where the file is there before, the other program's file is written right
        // here instead.
        AppearingFile appearing(m_dir / "dst/a.jpg");
        if (!c.duringTheCopy)
            std::ofstream(m_dir / "dst/a.jpg") << "another program's file";
        m_reporter.errors.clear();

        FileOperationContext request = context();
        if (c.duringTheCopy)
            request.writer = &appearing;
        // `replaceExisting` stays at context()'s default, so the existing file at the destination
        // must end the request with a file_exists error.
        ShellFileOperation(c.op, (from / "a.jpg").string(), path("dst"), false, request);

        EXPECT_EQ(TempDir::read(m_dir / "dst/a.jpg"), "another program's file");
        EXPECT_EQ(TempDir::read(from / "a.jpg"), "the picture");
        EXPECT_EQ(snapshot(m_dir / "dst"), (std::map<std::string, std::string>{
                                               {".keep", ""}, {"a.jpg", "another program's file"}}))
            << "no temporary copy is left";
        ASSERT_EQ(m_reporter.errors.size(), 1u);
        // Each of the five cases reports exactly one error, with the code for an existing file.
        EXPECT_EQ(m_reporter.errors[0].code, std::errc::file_exists);
        fs::remove_all(from);
    }
}

TEST_F(FileFaultTest, UndoAcrossFileSystemsNeverReplacesAFileThatAppearsWhileItCopies)
{
    REQUIRE_MOUNTS();
    const fs::path from = g_mounts->other / "undo";
    fs::create_directories(from);
    std::ofstream(from / "a.jpg") << "the picture";
    fs::create_directories(m_dir / "dst");
    // A real cross-file-system move first, so the undo below has to copy back across the boundary.
    ShellFileOperation(FileOp::Move, (from / "a.jpg").string(), path("dst"), false, context());
    ASSERT_EQ(TempDir::read(m_dir / "dst/a.jpg"), "the picture");
    UndoHistory history;
    history.record(undoStepOf(UndoKind::Move, (from / "a.jpg").string(), path("dst/a.jpg")));

    // The writer is installed globally for the undo only, then reset at once, so later tests write
    // through the default writer.
    AppearingFile appearing(from / "a.jpg");
    setDefaultFileWriter(&appearing);
    const UndoOutcome outcome = history.undo();
    setDefaultFileWriter(nullptr);

    // The undo is not done: the other program's file keeps the original place and the picture
    // stays where the move put it.
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(TempDir::read(from / "a.jpg"), "another program's file");
    EXPECT_EQ(TempDir::read(m_dir / "dst/a.jpg"), "the picture");
    // One entry means only `a.jpg` is in the folder, with no temporary copy beside it.
    EXPECT_EQ(snapshot(from).size(), 1u) << "no temporary copy is left";
    fs::remove_all(from);
}

TEST_F(FileFaultTest, AMoveAcrossFileSystemsKilledAtEachStepIsFinishedOrRolledBackAtTheNextStart)
{
    REQUIRE_MOUNTS();
    struct Case
    {
        const char* step;
        bool replacing; // an old file the user chose to replace is at the destination
        std::map<std::string, std::string> source, destination; // after the next start
    };
    const Case cases[] = {
        {"temporary-written", false, {{"a.jpg", "the picture"}}, {}},
        {"temporary-written", true, {{"a.jpg", "the picture"}}, {{"a.jpg", "the old one"}}},
        {"move-copied", false, {}, {{"a.jpg", "the picture"}}},
        {"move-copied", true, {}, {{"a.jpg", "the picture"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << (c.replacing ? ", replacing" : ""));
        const fs::path from = g_mounts->other / "killed";
        fs::remove_all(from);
        fs::remove_all(m_dir / "dst");
        fs::remove_all(m_dir / "journal");
        fs::create_directories(from);
        fs::create_directories(m_dir / "dst");
        std::ofstream(from / "a.jpg") << "the picture";
        if (c.replacing)
            m_dir.write("dst/a.jpg", "the old one");
        // The journal sits in the test's folder and is installed before the run, so the
        // interrupted move records its steps there and recovery reads the same file.
        FileJournal journal(path("journal"));
        setFileJournal(&journal);
        // killedAt must report success for the named step. Otherwise the state checked below would
        // not be the one this case describes.
        ASSERT_TRUE(killedAt(c.step, [&] {
            ShellFileOperation(FileOp::Move, (from / "a.jpg").string(), path("dst"), false,
                               {.replaceExisting = c.replacing});
        }));
        // More than one entry across both folders shows the run stopped midway. For example,
        // "temporary-written" without replacing leaves `a.jpg` in the source plus a temporary copy
        // in the destination, which makes two.
        EXPECT_GT(snapshot(m_dir / "dst").size() + snapshot(from).size(), 1u)
            << "the killed run left debris";

        // Recovery runs with removeRecordsWithoutFile and is expected to return nothing left
        // unresolved. The journal is uninstalled before the checks.
        EXPECT_TRUE(journal.recover(&removeRecordsWithoutFile).empty());
        setFileJournal(nullptr);
        EXPECT_EQ(snapshot(from), c.source);
        EXPECT_EQ(snapshot(m_dir / "dst"), c.destination);
        // Recovery empties the journal, so a next start finds nothing to redo.
        EXPECT_TRUE(journal.entries().empty());
        fs::remove_all(from);
    }
}

TEST_F(FileFaultTest, ATrashRecordWhoseFileNeverArrivedGoesAtTheNextStart)
{
    // The test needs XDG_DATA_HOME to be set. The trash folder is built beneath it.
    const fs::path trash = fs::path(std::getenv("XDG_DATA_HOME")) / "Trash";
    m_dir.write("pics/a.jpg", "still here");
    const std::string original = path("pics/a.jpg");
    fs::create_directories(trash / "info");
    // As the trash leaves it when stopped between its record and the move: a record only.
    std::ofstream(trash / "info/a.jpg.trashinfo")
        << ("[Trash Info]\nPath=" + original + "\nDeletionDate=2026-12-13T07:00:00\n");
    ASSERT_TRUE(fs::exists(trash / "info/a.jpg.trashinfo"));
    // The `files` folder exists but holds no `a.jpg`, so `a.jpg` has a record and no file.
    fs::create_directories(trash / "files");
    // Another item of the trash, whole, stays.
    std::ofstream(trash / "info/b.jpg.trashinfo")
        << ("[Trash Info]\nPath=" + path("pics/b.jpg") + "\nDeletionDate=2026-12-13T07:00:00\n");
    // `b.jpg` has both its record and its file, so recovery has to tell a whole item from a half
    // one.
    std::ofstream(trash / "files/b.jpg") << "trashed whole";
    FileJournal journal(path("journal"));
    // An unfinished trash entry for the original path is what tells recovery to look at this
    // record.
    journal.begin({FileJournal::Kind::Trash, original, {}, {}});

    // Recovery removes only the record without a file, keeps the whole item, and leaves the user's
    // file in place.
    journal.recover(&removeRecordsWithoutFile);
    EXPECT_FALSE(fs::exists(trash / "info/a.jpg.trashinfo"));
    EXPECT_TRUE(fs::exists(trash / "info/b.jpg.trashinfo"));
    EXPECT_EQ(TempDir::read(original), "still here");
    // The trash is removed so later tests start with an empty one.
    fs::remove_all(trash);
}

TEST_F(FileFaultTest, UndoAcrossFileSystemsOnAFullDiskSaysSo)
{
    REQUIRE_MOUNTS();
    const fs::path from = g_mounts->other / "full";
    fs::create_directories(from);
    std::ofstream(from / "a.jpg") << "the picture";
    fs::create_directories(m_dir / "dst");
    // A real move across file systems, recorded below as an undo step, so the undo has to copy
    // back onto the full file system.
    ShellFileOperation(FileOp::Move, (from / "a.jpg").string(), path("dst"), false, context());
    UndoHistory history;
    history.record(undoStepOf(UndoKind::Move, (from / "a.jpg").string(), path("dst/a.jpg")));

    // A disk that takes nothing more.
    class FullDisk : public FileWriter
    {
    public:
        // Every write takes zero bytes, as a full disk does, so the copy back cannot make
        // progress.
        ssize_t write(int, const void*, std::size_t) override { return 0; }
    } full;
    setDefaultFileWriter(&full);
    const UndoOutcome outcome = history.undo();
    setDefaultFileWriter(nullptr);

    EXPECT_FALSE(outcome.done);
    // The message carries the system's text for a full disk, so the user learns why the undo did
    // not happen.
    EXPECT_NE(outcome.message.find("No space left on device"), std::string::npos)
        << outcome.message;
    EXPECT_EQ(TempDir::read(m_dir / "dst/a.jpg"), "the picture");
    // The failed copy left nothing in the source folder, and the picture is still in the
    // destination.
    EXPECT_TRUE(fs::is_empty(from)) << "no temporary copy is left";
    // Once there is room again, the same step goes through.
    EXPECT_FALSE(outcome.dropped);
    EXPECT_TRUE(history.undo().done);
    EXPECT_EQ(TempDir::read(from / "a.jpg"), "the picture");
    fs::remove_all(from);
}

TEST_F(FileFaultTest, LinksMovedAwayStillLeadToTheirFile)
{
    m_dir.write("pics/x.jpg", "the picture");
    // One link names its file directly. The other climbs out of its folder and back in, so a move
    // has to keep both leading to `pics/x.jpg`.
    fs::create_symlink("x.jpg", m_dir / "pics/relative.jpg");
    fs::create_symlink("../pics/x.jpg", m_dir / "pics/up-and-back.jpg");
    // One destination is deeper on the same file system. When mounts exist, a folder on the other
    // file system is added.
    std::vector<fs::path> destinations = {m_dir / "elsewhere/deeper"};
    if (g_mounts->why.empty())
        destinations.push_back(g_mounts->other / "links");
    for (const fs::path& destination : destinations) {
        SCOPED_TRACE(destination.string());
        fs::create_directories(destination);
        for (const char* name : {"relative.jpg", "up-and-back.jpg"}) {
            SCOPED_TRACE(name);
            const fs::path link = m_dir / "pics" / name;
            // The first destination's pass moved the link away, so it is remade with the same
            // target before the second pass.
            if (!fs::is_symlink(link))
                fs::create_symlink(name == std::string("relative.jpg") ? "x.jpg" : "../pics/x.jpg",
                                   link);
            CFileEntry entry;
            entry.SetPath(link.string());
            EXPECT_TRUE(entry.MoveTo(destination.string() + "/", context()));
            EXPECT_FALSE(fs::is_symlink(link));
            EXPECT_TRUE(fs::is_symlink(destination / name));
            // TempDir::read follows the link, so reading the picture's bytes proves the moved link
            // still reaches the file.
            EXPECT_EQ(TempDir::read(destination / name), "the picture");
            EXPECT_EQ(TempDir::read(m_dir / "pics/x.jpg"), "the picture");
        }
    }
    EXPECT_TRUE(m_reporter.errors.empty());
}

TEST_F(FileFaultTest, DeletingOneFileWhoseNameHoldsAPatternDeletesThatFileOnly)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> neighbours;
    };
    // The neighbours include names the pattern would match as a wildcard: "qa.jpg" and "qb.jpg"
    // for "q?.jpg", and "sa.jpg", "s.jpg" and "sbb.jpg" for "s*.jpg". A delete that expanded the
    // name would take these with it.
    const Case cases[] = {
        {"q?.jpg", {"qa.jpg", "qb.jpg", "q.jpg"}},
        {"s*.jpg", {"sa.jpg", "s.jpg", "sbb.jpg"}},
    };
    // Each name is deleted both for good and into the trash, and the folder is rebuilt for every
    // run.
    for (const bool toTrash : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (toTrash ? " to the trash" : " for good"));
            fs::remove_all(m_dir / "f");
            m_dir.write(fs::path("f") / c.name, "this one");
            std::map<std::string, std::string> kept;
            for (const std::string& other : c.neighbours) {
                m_dir.write(fs::path("f") / other, "keep " + other);
                kept[other] = "keep " + other;
            }
            CFileEntry entry;
            entry.SetPath(path(fs::path("f") / c.name));
            EXPECT_TRUE(entry.Delete(toTrash, context()));
            // The snapshot must be exactly the neighbours, so the named file is gone and every
            // other file is kept with its content.
            EXPECT_EQ(snapshot(m_dir / "f"), kept);
        }
    }
    EXPECT_TRUE(m_reporter.errors.empty());
}

TEST_F(FileFaultTest, AFileWhereAFolderShouldBeStopsTheChain)
{
    // `sub` is a regular file, so no folder can be made below it.
    m_dir.write("d/sub", "a file, not a folder");
    // Both a folder path and a file path below `sub` must fail, and the file must keep its
    // content.
    for (const char* below : {"d/sub/x", "d/sub/x/y.jpg"}) {
        SCOPED_TRACE(below);
        CFileEntry entry;
        entry.SetPath(path(below));
        EXPECT_FALSE(entry.CreateDirectoryChain());
        EXPECT_EQ(TempDir::read(m_dir / "d/sub"), "a file, not a folder");
    }
    CFileEntry entry;

    // The last name is taken as a file: the chain makes `d/new/x`, and the test checks that
    // folder.
    entry.SetPath(path("d/new/x/y.jpg"));
    EXPECT_TRUE(entry.CreateDirectoryChain());
    EXPECT_TRUE(fs::is_directory(m_dir / "d/new/x"));
}

TEST_F(FileFaultTest, AFileTheTrashRefusesIsDeletedOnlyWhenTheUserSaysSo)
{
    // A name the trash cannot keep: its record would need a name longer than a file system
    // allows.
    const std::string name = std::string(250, 'n') + ".jpg";
    // The same refusal is answered No and then Yes.
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "Yes" : "No");
        const fs::path file = m_dir.write(name, "refused by the trash");
        std::vector<FileError> asked;
        FileOperationContext withQuestion = context();
        // The callback records each refusal it is shown and returns the scripted answer.
        withQuestion.confirmPermanentDelete = [&](const FileError& refusal) {
            asked.push_back(refusal);
            return answer;
        };
        // A delete to the trash with no destination.
        ShellFileOperation(FileOp::Delete, file.string(), {}, true, withQuestion);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_TRUE(asked[0].toTrash);
        // The refusal carries either a detail text or an error code, so the question can say why.
        EXPECT_FALSE(asked[0].detail.empty() && !asked[0].code);
        // The file is gone only after Yes.
        EXPECT_EQ(fs::exists(file), !answer);
        // When the question was asked, nothing goes to the reporter.
        EXPECT_TRUE(m_reporter.errors.empty()); // the question said it all
    }
    // Without anybody to ask, the refusal is reported and the file stays.
    const fs::path file = m_dir.write(name, "refused by the trash");
    // context() sets no confirmPermanentDelete, so the refusal is reported and the file stays.
    ShellFileOperation(FileOp::Delete, file.string(), {}, true, context());
    EXPECT_TRUE(fs::exists(file));
    ASSERT_EQ(m_reporter.errors.size(), 1u);
    EXPECT_TRUE(m_reporter.errors[0].toTrash);
}

} // namespace

int main(int argc, char** argv)
{
    // The private home is made before anything else and lasts for the whole run.
    const PrivateHome home;
    // Holds the mount points and their sources. None of them are under any test's own TempDir.
    TempDir root;
    Mounts mounts;
    mounts.other = root / "other";
    mounts.readOnly = root / "card";
    mounts.readOnlySource = root / "card-source";
    mounts.mirror = root / "mirror";
    mounts.mirrored = root / "mirrored";
    // Every mount point and source must exist before anything is mounted on it.
    for (const fs::path& folder :
         {mounts.other, mounts.readOnly, mounts.readOnlySource, mounts.mirror, mounts.mirrored})
        fs::create_directories(folder);
    // `&&` stops at the first failing step, and that step writes its reason into `why`. The
    // namespace is entered first so the mounts are this program's own, and the read-only bind is
    // made before it is turned read-only.
    const bool mounted =
        private_mounts::enter(mounts.why) &&
        private_mounts::mountScratch(mounts.other.string(), mounts.why) &&
        private_mounts::bind(mounts.readOnlySource.string(), mounts.readOnly.string(),
                             mounts.why) &&
        private_mounts::makeReadOnly(mounts.readOnly.string(), mounts.why) &&
        private_mounts::bind(mounts.mirrored.string(), mounts.mirror.string(), mounts.why);
    // Success clears any text a step left. A failure without a reason becomes "unknown", so
    // REQUIRE_MOUNTS still skips.
    if (mounted)
        mounts.why.clear();
    else if (mounts.why.empty())
        mounts.why = "unknown";
    // Set before the tests are initialised, since every test reads it.
    g_mounts = &mounts;
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Only the three mount points are unmounted. The two source folders were never mounted.
    for (const fs::path& folder : {mounts.other, mounts.readOnly, mounts.mirror})
        private_mounts::unmount(folder.string());
    return result;
}
