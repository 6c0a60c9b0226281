/*
 * Drives ShellFileOperation through move, copy, rename and delete on real files in a TempDir, then
 * checks both the FileErrors that RecordingReporter collected and what is left on disk. Each call
 * gets a FileOperationContext carrying the reporter and, per test, whether an existing destination
 * may be replaced, whether the source is a wildcard pattern, and an optional FileWriter such as
 * FullDiskWriter that makes writes fail. Separate tests cover matchesWildcard on its own and the
 * sentences describeFileError builds from a report.
 */
#include "shell_file_operation.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "failing_writers.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Keeps each reported FileError in order, so tests can check how many reports a call made and read
// their code, op and source.
class RecordingReporter : public FileErrorReporter
{
public:
    void report(const FileError& error) override { errors.push_back(error); }
    std::vector<FileError> errors;
};

// Returns the entry names of one folder level, sorted so that comparisons against an expected list
// do not depend on directory order.
std::vector<std::string> names(const fs::path& folder)
{
    std::vector<std::string> list;
    for (const auto& entry : fs::directory_iterator(folder))
        list.push_back(entry.path().filename().string());
    std::sort(list.begin(), list.end());
    return list;
}

class ShellFileOperationTest : public ::testing::Test
{
protected:
    // Both contexts point at m_reporter; members not named keep the defaults from
    // FileOperationContext's declaration.
    FileOperationContext context() { return {.reporter = &m_reporter}; }
    FileOperationContext patternContext()
    {
        // expandWildcards makes the last part of the source path a pattern rather than a literal
        // name, as WildcardDeleteTakesMatchingFilesOnly shows.
        return {.reporter = &m_reporter, .expandWildcards = true};
    }

    TempDir m_dir;
    RecordingReporter m_reporter;
};

TEST_F(ShellFileOperationTest, MoveCopyAndRenameWithAndWithoutAnExistingDestination)
{
    struct Case
    {
        FileOp op;
        bool destinationExists;
        bool intoFolder;
    };
    // Rename only gets a full destination path here, never a folder to move into.
    const Case cases[] = {
        {FileOp::Move, false, false},  {FileOp::Move, true, false},  {FileOp::Move, false, true},
        {FileOp::Move, true, true},    {FileOp::Copy, false, false}, {FileOp::Copy, true, false},
        {FileOp::Copy, false, true},   {FileOp::Copy, true, true},   {FileOp::Rename, false, false},
        {FileOp::Rename, true, false},
    };
    // n numbers the runs 0 to 19, ten cases for each confirmation value, and gives every run a
    // fresh root folder so no run sees another's files.
    int n = 0;
    // A file at the destination is replaced only when the user confirmed it.
    for (const bool confirmed : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << n << (confirmed ? " confirmed" : " unconfirmed"));
            m_reporter.errors.clear();
            const fs::path root = m_dir / std::to_string(n++);
            const auto source = m_dir.write(root / "src/a.jpg", "new picture");
            fs::create_directories(root / "dst");
            if (c.destinationExists)
                m_dir.write(root / "dst/a.jpg", "old");
            const std::string destination =
                c.intoFolder ? (root / "dst").string() : (root / "dst/a.jpg").string();
            FileOperationContext request = context();
            request.replaceExisting = confirmed;

            ShellFileOperation(c.op, source, destination, false, request);

            // For example Move with destinationExists true and confirmed false must keep "old" at
            // the destination and keep the source.
            const bool refused = c.destinationExists && !confirmed;
            if (refused) {
                ASSERT_EQ(m_reporter.errors.size(), 1u);
                EXPECT_EQ(m_reporter.errors[0].code, std::errc::file_exists);
            } else {
                EXPECT_TRUE(m_reporter.errors.empty());
            }
            EXPECT_EQ(TempDir::read(root / "dst/a.jpg"), refused ? "old" : "new picture");
            // The source stays when the operation was refused or was a copy; a completed move or
            // rename removes it.
            EXPECT_EQ(fs::exists(source), refused || c.op == FileOp::Copy);
            EXPECT_EQ(names(root / "dst"), std::vector<std::string>{"a.jpg"}); // no leftovers
        }
    }
}

TEST_F(ShellFileOperationTest, RenameWithoutConfirmedReplacementNeverReplaces)
{
    // The name was free when the user chose it; a file that took it meanwhile stays.
    const auto source = m_dir.write("a.jpg", "renamed");
    const auto taken = m_dir.write("b.jpg", "appeared meanwhile");
    ShellFileOperation(FileOp::Rename, source.string(), taken.string(), false,
                       {.reporter = &m_reporter, .replaceExisting = false});
    EXPECT_EQ(TempDir::read(source), "renamed");
    EXPECT_EQ(TempDir::read(taken), "appeared meanwhile");
    ASSERT_EQ(m_reporter.errors.size(), 1u);
    EXPECT_EQ(m_reporter.errors[0].code, std::errc::file_exists);

    // With a free name the same request succeeds and adds no report, so the count stays at the one
    // from the first attempt.
    ShellFileOperation(FileOp::Rename, source.string(), (m_dir / "c.jpg").string(), false,
                       {.reporter = &m_reporter, .replaceExisting = false});
    EXPECT_FALSE(fs::exists(source));
    EXPECT_EQ(TempDir::read(m_dir / "c.jpg"), "renamed");
    EXPECT_EQ(m_reporter.errors.size(), 1u);
}

TEST_F(ShellFileOperationTest, NamesOfTheLongestLengthCopy)
{
    const std::string name = std::string(251, 'n') + ".jpg"; // 255 bytes, the most a name holds
    const auto source = m_dir.write(fs::path("src") / name, "long");
    fs::create_directories(m_dir / "dst");
    // Copying into a folder joins the folder with the source's file name, so the full 255-byte
    // name has to come through unchanged.
    ShellFileOperation(FileOp::Copy, source, (m_dir / "dst").string(), false, context());
    EXPECT_TRUE(m_reporter.errors.empty());
    EXPECT_EQ(TempDir::read(m_dir / "dst" / name), "long");
}

TEST_F(ShellFileOperationTest, CopyKeepsPermissionsAndModificationTime)
{
    const auto source = m_dir.write("a.jpg", "data");
    ::chmod(source.c_str(), 0640);
    // The time lies 48 hours back, so a copy stamped with the time of copying would fail the
    // comparison below.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(48);
    fs::last_write_time(source, old);
    ShellFileOperation(FileOp::Copy, source, (m_dir / "b.jpg").string(), false, context());
    // Mode 0640 must reach the copy, not the mode a new file would get by default.
    EXPECT_EQ(fs::status(m_dir / "b.jpg").permissions(), fs::status(source).permissions());
    EXPECT_EQ(fs::last_write_time(m_dir / "b.jpg"), old);
}

TEST_F(ShellFileOperationTest, SameFileIsRefusedInEachForm)
{
    const auto file = m_dir.write("pics/a.jpg", "keep me");
    fs::create_hard_link(file, m_dir / "pics/hard.jpg");
    fs::create_symlink(file, m_dir / "pics/soft.jpg");
    // Each entry resolves to a.jpg itself: dot and doubled slash segments, its own folder (which
    // would put the copy at pics/a.jpg), a hard link and a symlink.
    const std::string same[] = {
        file.string(),
        (m_dir / "pics/./a.jpg").string(),
        (m_dir / "pics//a.jpg").string(),
        (m_dir / "pics").string(), // into its own folder
        (m_dir / "pics/hard.jpg").string(),
        (m_dir / "pics/soft.jpg").string(),
    };
    for (FileOp op : {FileOp::Move, FileOp::Copy}) {
        for (const std::string& destination : same) {
            m_reporter.errors.clear();
            ShellFileOperation(op, file, destination, false, context());
            EXPECT_EQ(TempDir::read(file), "keep me") << destination;
            EXPECT_EQ(m_reporter.errors.size(), 1u) << destination;
        }
    }
    // Renaming one name of a file over another would "succeed" and change nothing.
    m_reporter.errors.clear();
    ShellFileOperation(FileOp::Rename, file, (m_dir / "pics/hard.jpg").string(), false, context());
    EXPECT_TRUE(fs::exists(file));
    EXPECT_TRUE(fs::exists(m_dir / "pics/hard.jpg"));
    EXPECT_EQ(m_reporter.errors.size(), 1u);
    // No name was removed, so the hard link was not renamed over as if it were a separate file.
    EXPECT_EQ(names(m_dir / "pics"), (std::vector<std::string>{"a.jpg", "hard.jpg", "soft.jpg"}));
}

TEST_F(ShellFileOperationTest, FailedCopyLeavesSourceAndOldDestinationIntact)
{
    const std::string content(3 << 20, 'x'); // more than one buffer
    const auto source = m_dir.write("src/a.jpg", content);
    const auto old = m_dir.write("dst/a.jpg", "old");
    // The folder clash/a.jpg holds the name a copy into clash would get, so that copy must fail
    // rather than write into it.
    fs::create_directories(m_dir / "clash/a.jpg"); // a folder where the copy would go

    struct Case
    {
        const char* what;
        FileOp op;
        std::string destination;
        FileWriter* writer;
    };
    // fullHalfway is built with 1 << 20, 1048576 bytes, a third of the 3145728 bytes being copied;
    // both disk-full cases target the existing dst/a.jpg, so a failed overwrite must keep "old".
    FullDiskWriter fullAtOnce(0), fullHalfway(1 << 20);
    const Case cases[] = {
        {"missing folder", FileOp::Copy, (m_dir / "nowhere/a.jpg").string(), nullptr},
        {"destination is a folder", FileOp::Copy, (m_dir / "clash").string(), nullptr},
        {"disk full at once", FileOp::Copy, old.string(), &fullAtOnce},
        {"disk full halfway", FileOp::Copy, old.string(), &fullHalfway},
        {"move, missing folder", FileOp::Move, (m_dir / "nowhere/").string(), nullptr},
        {"move onto a folder", FileOp::Move, (m_dir / "clash/").string(), nullptr},
    };
    for (const Case& c : cases) {
        m_reporter.errors.clear();
        ShellFileOperation(c.op, source, c.destination, false,
                           {.reporter = &m_reporter, .writer = c.writer});
        EXPECT_EQ(m_reporter.errors.size(), 1u) << c.what;
        EXPECT_TRUE(TempDir::read(source) == content) << c.what; // 3 MiB: not printed
        EXPECT_EQ(TempDir::read(old), "old") << c.what;
        // Neither the destination folder nor the source folder may gain a partial or temporary
        // file from a failed attempt.
        EXPECT_EQ(names(m_dir / "dst"), std::vector<std::string>{"a.jpg"}) << c.what;
        EXPECT_TRUE(fs::is_empty(m_dir / "clash/a.jpg")) << c.what;
        EXPECT_EQ(names(m_dir / "src"), std::vector<std::string>{"a.jpg"}) << c.what;
    }
    // The report keeps the source as the full path passed in; describeFileError, tested below, is
    // where the text shows just the file name.
    EXPECT_EQ(m_reporter.errors.back().source, source.string());
}

TEST_F(ShellFileOperationTest, MoveAcrossFileSystemsCopiesThenRemoves)
{
    const fs::path other = "/dev/shm";
    struct stat a = {}, b = {};
    // Moving between devices needs two folders whose st_dev differ; when stat fails or /dev/shm
    // shares the test folder's device the test is skipped.
    if (::stat(m_dir.path().c_str(), &a) != 0 || ::stat(other.c_str(), &b) != 0 ||
        a.st_dev == b.st_dev) {
        GTEST_SKIP() << "no second file system at /dev/shm to move to";
    }
    char pattern[] = "/dev/shm/tessaline-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path target = pattern;

    const auto source = m_dir.write("a.jpg", std::string(100000, 'p'));
    ::chmod(source.c_str(), 0604);
    const auto when = fs::file_time_type::clock::now() - std::chrono::hours(5);
    fs::last_write_time(source, when);
    // A rename cannot cross file systems, so the move has to copy the data and then remove the
    // source, keeping mode and time as a copy does.
    ShellFileOperation(FileOp::Move, source, target.string(), false, context());

    EXPECT_TRUE(m_reporter.errors.empty());
    EXPECT_FALSE(fs::exists(source));
    EXPECT_EQ(fs::file_size(target / "a.jpg"), 100000u);
    // The expected set is mode 0604 from the chmod above.
    EXPECT_EQ(fs::status(target / "a.jpg").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    EXPECT_EQ(fs::last_write_time(target / "a.jpg"), when);
    EXPECT_EQ(names(target), std::vector<std::string>{"a.jpg"});

    // And back again by rename.
    ShellFileOperation(FileOp::Rename, (target / "a.jpg").string(), source.string(), false,
                       context());
    EXPECT_TRUE(fs::exists(source));
    EXPECT_TRUE(fs::is_empty(target));
    fs::remove_all(target);
}

// Matching is case-sensitive; only * and ? are special, so brackets match themselves, and "*a*b"
// fails on "ab_ba" because the name must end in b.
TEST(WildcardTest, MatchesStarAndQuestionMarkOnly)
{
    struct Case
    {
        const char* pattern;
        const char* name;
        bool matches;
    };
    const Case cases[] = {
        {"*.jpg", "a.jpg", true},
        {"*.jpg", "a.JPG", false},
        {"*.jpg", ".jpg", true},
        {"*.jpg", "a.jpg.png", false},
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"photo[1].jpg", "photo[1].jpg", true},
        {"photo[1].jpg", "photo1.jpg", false},
        {"*", "anything", true},
        {"*a*b*", "xxaxxbxx", true},
        {"*a*b", "ab_ba", false},
        {"my pic*", "my pic 2.jpg", true},
        {"", "", true},
        {"", "a", false},
        {"\xE9*", "\xE9t\xE9", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesWildcard(c.pattern, c.name), c.matches) << c.pattern << " ~ " << c.name;
}

TEST_F(ShellFileOperationTest, WildcardDeleteTakesMatchingFilesOnly)
{
    for (const char* name : {"photo[1].jpg", "photo1.jpg", "my pic.jpg", "keep.png", "A.JPG"})
        m_dir.write(name, "x");
    fs::create_directory(m_dir / "folder.jpg");

    // Brackets are plain characters, so this pattern removes only photo[1].jpg and leaves
    // photo1.jpg.
    ShellFileOperation(FileOp::Delete, (m_dir / "photo[1].jpg").string(), {}, false,
                       patternContext());
    EXPECT_EQ(names(m_dir.path()), (std::vector<std::string>{"A.JPG", "folder.jpg", "keep.png",
                                                             "my pic.jpg", "photo1.jpg"}));

    // *.jpg takes my pic.jpg and photo1.jpg but neither the folder folder.jpg nor A.JPG, whose
    // ending differs in case.
    ShellFileOperation(FileOp::Delete, (m_dir / "*.jpg").string(), {}, false, patternContext());
    EXPECT_EQ(names(m_dir.path()), (std::vector<std::string>{"A.JPG", "folder.jpg", "keep.png"}));

    // A pattern that matches nothing is not an error.
    ShellFileOperation(FileOp::Delete, (m_dir / "*.gif").string(), {}, false, patternContext());
    EXPECT_EQ(names(m_dir.path()).size(), 3u);
    EXPECT_TRUE(m_reporter.errors.empty());

    // Without a folder part the pattern means the current folder.
    const auto before = fs::current_path();
    // The working folder is changed only around the call and restored right after, so it does not
    // outlive this test.
    fs::current_path(m_dir.path());
    ShellFileOperation(FileOp::Delete, "?.JPG", {}, false, patternContext());
    fs::current_path(before);
    EXPECT_EQ(names(m_dir.path()), (std::vector<std::string>{"folder.jpg", "keep.png"}));
}

// An empty source, or an empty destination for move, copy and rename, makes the call return
// without touching files or reporting.
TEST_F(ShellFileOperationTest, IncompleteRequestsDoNothing)
{
    const auto file = m_dir.write("a.jpg", "x");
    ShellFileOperation(FileOp::Move, file, "", false, context());
    ShellFileOperation(FileOp::Copy, "", (m_dir / "b.jpg").string(), false, context());
    ShellFileOperation(FileOp::Rename, file, "", false, context());
    ShellFileOperation(FileOp::Delete, "", "", false, context());
    EXPECT_EQ(names(m_dir.path()), std::vector<std::string>{"a.jpg"});
    EXPECT_TRUE(m_reporter.errors.empty());
}

// Both delete and move report a source that does not exist, each under its own op.
TEST_F(ShellFileOperationTest, MissingSourceIsReported)
{
    ShellFileOperation(FileOp::Delete, (m_dir / "gone.jpg").string(), {}, false, context());
    ShellFileOperation(FileOp::Move, (m_dir / "gone.jpg").string(), m_dir.path().string(), false,
                       context());
    ASSERT_EQ(m_reporter.errors.size(), 2u);
    EXPECT_EQ(m_reporter.errors[0].code, std::errc::no_such_file_or_directory);
    EXPECT_EQ(m_reporter.errors[1].op, FileOp::Move);
}

} // namespace

namespace {

// The sentence uses the op's verb, quotes the source by file name only and the destination as
// given, then the message or, when that is empty, the code's system text.
TEST(DescribeFileErrorTest, PutsTheReportIntoWords)
{
    const auto noSpace = std::make_error_code(std::errc::no_space_on_device);
    struct Case
    {
        FileError error;
        std::string text;
    };
    // The final bool turns a delete into the trash form; without it, is_a_directory yields the
    // plain delete sentence with the system text.
    const Case cases[] = {
        {{FileOp::Move, "/in/a.jpg", "/pics/x/", noSpace, "", false},
         "Cannot move \u201Ca.jpg\u201D to \u201C/pics/x/\u201D: No space left on device."},
        {{FileOp::Copy, "b.png", "/pics/b.png", noSpace, "", false},
         "Cannot copy \u201Cb.png\u201D to \u201C/pics/b.png\u201D: No space left on device."},
        {{FileOp::Rename, "/in/a.jpg", "/in/b.jpg", std::make_error_code(std::errc::file_exists),
          "source and destination are the same file", false},
         "Cannot rename \u201Ca.jpg\u201D to \u201C/in/b.jpg\u201D: source and destination are the "
         "same file."},
        {{FileOp::Delete, "/in/a.jpg", "", std::make_error_code(std::errc::io_error),
          "Unable to find or create trash directory.", true},
         "Cannot move \u201Ca.jpg\u201D to the trash: Unable to find or create trash directory."},
        {{FileOp::Delete, "/in/a.jpg", "", std::make_error_code(std::errc::is_a_directory), "",
          false},
         "Cannot delete \u201Ca.jpg\u201D: Is a directory."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describeFileError(c.error), c.text);
}

} // namespace
