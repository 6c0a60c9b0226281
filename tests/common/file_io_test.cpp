/*
 * Tests the file layer's atomic write, safe copy, no-replace rename and status helpers on real
 * files in a temporary folder. Failures are provoked through the optional FileWriter argument:
 * FullDiskWriter, or RewritingSource here, whose write the copy or write calls with its data. Each
 * test checks the result and the error code. It also checks that the destination keeps its old
 * content and, through namesIn, that no temporary file is left behind.
 */
#include "file_io.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "failing_writers.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

// A writer that changes the source file while the copy runs.
class RewritingSource : public FileWriter
{
public:
    explicit RewritingSource(fs::path source) : m_source(std::move(source)) {}
    // Every write first rewrites the source, so the data being copied no longer matches the file.
    // The copy must notice this and fail with fileChangedError.
    ssize_t write(int fd, const void* data, std::size_t size) override
    {
        TempDir::overwrite(m_source, "DIFFERENT");
        return FileWriter::write(fd, data, size);
    }

private:
    fs::path m_source;
};

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Sorted because directory_iterator yields entries in no fixed order, so the result can be
    // compared with a literal list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileIoTest, AtomicWriteReplacesWholeOrNotAtAll)
{
    TempDir dir;
    const auto file = dir.write("settings.ini", "old");
    std::error_code error;
    // 0600 is the mode the replaced file must end with, checked below as owner read and write
    // only.
    ASSERT_TRUE(writeFileAtomically(file.string(), "new content", 0600, error)) << error.message();
    EXPECT_EQ(TempDir::read(file), "new content");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // With this writer the write fails with no_space_on_device. The file still reads "new
    // content", and the folder holds only settings.ini, so the temporary file was removed.
    FullDiskWriter full(4);
    EXPECT_FALSE(writeFileAtomically(file.string(), "a longer text", 0600, error, &full));
    EXPECT_EQ(error, std::errc::no_space_on_device);
    EXPECT_EQ(TempDir::read(file), "new content");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"settings.ini"}); // no leftovers

    // A missing parent folder makes the write fail with no_such_file_or_directory.
    EXPECT_FALSE(writeFileAtomically((dir / "missing/x.ini").string(), "x", 0644, error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
}

TEST(FileIoTest, CopyKeepsModeAndTimesAndReportsWhatItCopied)
{
    TempDir dir;
    const auto source = dir.write("a.jpg", std::string(3 << 20, 'p')); // larger than a buffer
    fs::permissions(source, fs::perms::owner_read | fs::perms::group_read);
    // Access time, then modification time, each as seconds and nanoseconds. The nanoseconds check
    // that the copy keeps the modification time to sub-second precision.
    const timespec times[2] = {{1000000000, 5}, {1200000000, 123456789}};
    ASSERT_EQ(::utimensat(AT_FDCWD, source.c_str(), times, 0), 0);

    std::error_code error;
    struct stat copied = {};
    ASSERT_TRUE(copyFileSafely(source.string(), (dir / "b.jpg").string(), error, &copied));
    EXPECT_EQ(TempDir::read(dir / "b.jpg"), TempDir::read(source));
    EXPECT_EQ(copied.st_size, 3 << 20);
    const auto made = fileStatus((dir / "b.jpg").string());
    ASSERT_TRUE(made);
    // 0440 is the owner_read | group_read set on the source above: the copy keeps the source's
    // mode bits.
    EXPECT_EQ(made->st_mode & 07777, 0440u);
    EXPECT_EQ(made->st_mtim.tv_sec, 1200000000);
    EXPECT_EQ(made->st_mtim.tv_nsec, 123456789);
}

TEST(FileIoTest, FailedCopyLeavesTheOldDestinationAndNoTemporaryFile)
{
    TempDir dir;
    const auto source = dir.write("a.jpg", std::string(100000, 'n'));
    const auto target = dir.write("b.jpg", "the old b");
    struct Case
    {
        const char* what;
        FileWriter* writer;
        std::error_code expected;
    };
    // Both cases copy over b.jpg with replacing on ({true, writer}). Each must fail with its own
    // error, keep "the old b" and leave only the two original names.
    FullDiskWriter full(50000);
    RewritingSource rewriting(source);
    const Case cases[] = {
        {"disk full halfway", &full, std::make_error_code(std::errc::no_space_on_device)},
        {"source rewritten meanwhile", &rewriting, fileChangedError()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code error;
        EXPECT_FALSE(
            copyFileSafely(source.string(), target.string(), error, nullptr, {true, c.writer}));
        EXPECT_EQ(error, c.expected);
        EXPECT_EQ(TempDir::read(target), "the old b");
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.jpg", "b.jpg"}));
    }
}

TEST(FileIoTest, CopyWithoutReplacingLeavesAnExistingFile)
{
    TempDir dir;
    const auto source = dir.write("a.jpg", "new");
    const auto target = dir.write("b.jpg", "there first");
    std::error_code error;
    // {false} turns replacing off, so an existing target is an error rather than overwritten.
    EXPECT_FALSE(copyFileSafely(source.string(), target.string(), error, nullptr, {false}));
    EXPECT_EQ(error, std::errc::file_exists);
    EXPECT_EQ(TempDir::read(target), "there first");
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.jpg", "b.jpg"}));
}

TEST(FileIoTest, CopyRefusesWhatIsNotAFile)
{
    TempDir dir;
    fs::create_directories(dir / "folder");
    std::error_code error;
    // A folder as source is refused with is_a_directory, and a missing source with
    // no_such_file_or_directory. Neither case creates x.
    EXPECT_FALSE(copyFileSafely((dir / "folder").string(), (dir / "x").string(), error));
    EXPECT_EQ(error, std::errc::is_a_directory);
    EXPECT_FALSE(copyFileSafely((dir / "none").string(), (dir / "x").string(), error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(fs::exists(dir / "x"));
}

TEST(FileIoTest, RenameNoReplaceNeverTakesAnExistingName)
{
    TempDir dir;
    const auto a = dir.write("a.jpg", "a");
    const auto b = dir.write("b.jpg", "b");
    std::error_code error;
    EXPECT_FALSE(renameNoReplace(a.string(), b.string(), error));
    EXPECT_EQ(error, std::errc::file_exists);
    EXPECT_EQ(TempDir::read(a), "a");
    EXPECT_EQ(TempDir::read(b), "b");

    // A dangling symlink still counts as a taken name: the rename fails and the link stays in
    // place.
    fs::create_symlink("nowhere", dir / "dangling");
    EXPECT_FALSE(renameNoReplace(a.string(), (dir / "dangling").string(), error));
    EXPECT_TRUE(fs::is_symlink(dir / "dangling"));

    EXPECT_TRUE(renameNoReplace(a.string(), (dir / "c.jpg").string(), error));
    EXPECT_FALSE(fs::exists(a));
    EXPECT_EQ(TempDir::read(dir / "c.jpg"), "a");
}

TEST(FileIoTest, StatusHelpers)
{
    TempDir dir;
    const auto file = dir.write("f", "1");
    fs::create_directories(dir / "d");
    fs::create_directory_symlink(dir / "d", dir / "link-to-d");
    fs::create_symlink(dir / "none", dir / "dangling");
    EXPECT_TRUE(isFolder((dir / "d").string()));
    EXPECT_TRUE(isFolder((dir / "link-to-d").string()));
    EXPECT_FALSE(isFolder(file.string()));
    // pathExists sees the link itself, while fileStatus follows it and finds nothing.
    EXPECT_TRUE(pathExists((dir / "dangling").string()));
    EXPECT_FALSE(fileStatus((dir / "dangling").string()).has_value());
    EXPECT_FALSE(pathExists((dir / "none").string()));
    const auto viaLink = fileStatus((dir / "link-to-d").string());
    const auto direct = fileStatus((dir / "d").string());
    ASSERT_TRUE(viaLink && direct);
    EXPECT_TRUE(sameFile(*viaLink, *direct));
    // With false as the second argument, the status of link-to-d no longer matches the folder's.
    EXPECT_FALSE(sameFile(*fileStatus((dir / "link-to-d").string(), false), *direct));
}

} // namespace
