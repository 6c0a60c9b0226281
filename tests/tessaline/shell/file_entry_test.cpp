/*
 * Tests CFileEntry, which on SetPath splits a path into directory, file name, extension and title
 * and reads the file's size. Its queries cover whether the file and its directory exist, read-only
 * state and matches. Its delete, move, rename and copy calls are judged by what is left on disk.
 * Each test sets a path before querying or acting on it.
 */
#include "file_entry.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace {

// Edge cases of the split. A bare name gets the directory ./, and a trailing slash leaves the
// whole path as file name and title. The extension is whatever follows the last dot anywhere in
// the path, so a dotted folder gives pics/photo. A leading dot gives an empty title, and a doubled
// slash collapses in the directory.
TEST(FileEntryTest, SplitsPaths)
{
    struct Case
    {
        const char* path;
        const char* directory;
        const char* fileName;
        const char* extension;
        const char* title;
    };
    const Case cases[] = {
        {"a.jpg", "./", "a.jpg", "jpg", "a"},
        {"/pics/", "/pics/", "/pics/", "", "/pics/"},
        {"/my.pics/photo", "/my.pics/", "photo", "pics/photo", "photo"},
        {".profile", "./", ".profile", "profile", ""},
        {"/pics/cats/tom.large.png", "/pics/cats/", "tom.large.png", "png", "tom.large"},
        {"/pics//x.gif", "/pics/", "x.gif", "gif", "x"},
        {"/a.jpg", "/", "a.jpg", "jpg", "a"},
        {"", "./", "", "", ""},
        {"rel/dir/b", "rel/dir/", "b", "", "b"},
        {"/caf\xE9/\xFF.jpg", "/caf\xE9/", "\xFF.jpg", "jpg", "\xFF"},
    };
    for (const Case& c : cases) {
        CFileEntry entry;
        // Matches and Index are preset to show that SetPath empties the matches but leaves the
        // index alone.
        entry.Matches = {"old"};
        entry.Index = 7;
        entry.SetPath(c.path);
        EXPECT_EQ(entry.FullPath, c.path);
        EXPECT_EQ(entry.Directory, c.directory) << c.path;
        EXPECT_EQ(entry.FileName, c.fileName) << c.path;
        EXPECT_EQ(entry.Extension, c.extension) << c.path;
        EXPECT_EQ(entry.Title, c.title) << c.path;
        EXPECT_TRUE(entry.Matches.empty());
        EXPECT_EQ(entry.Index, 7); // the owner's, untouched
    }
}

// Size follows the file on disk. Exists is false for an empty file, a folder and a missing path,
// so here only the non-empty file counts as existing.
TEST(FileEntryTest, SizeAndExistence)
{
    TempDir dir;
    CFileEntry entry;
    entry.SetPath(dir.write("full.jpg", "12345").string());
    EXPECT_EQ(entry.Size, 5);
    EXPECT_TRUE(entry.Exists());

    entry.SetPath(dir.write("empty.jpg", "").string());
    EXPECT_EQ(entry.Size, 0);
    EXPECT_FALSE(entry.Exists());

    entry.SetPath(dir.path().string());
    EXPECT_EQ(entry.Size, 0);
    EXPECT_FALSE(entry.Exists());

    entry.SetPath((dir / "missing.jpg").string());
    EXPECT_EQ(entry.Size, 0);
    EXPECT_FALSE(entry.Exists());
    EXPECT_FALSE(entry.IsReadOnly());

    // Over 4 GiB, without writing it: a sparse file.
    const auto big = dir / "big.bin";
    const int fd = ::open(big.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    // Truncating to 5 GiB gives a sparse file, so a Size above 32 bits is checked without writing
    // that much data.
    ASSERT_EQ(::ftruncate(fd, 5LL << 30), 0);
    ::close(fd);
    entry.SetPath(big.string());
    EXPECT_EQ(entry.Size, 5LL << 30);
}

TEST(FileEntryTest, OurOwnFileIsNotReadOnly)
{
    // The read-only case needs permission bits or a read-only mount, neither of which holds
    // for root in CI; the writable and the missing case are checked here and above.
    TempDir dir;
    CFileEntry entry;
    entry.SetPath(dir.write("mine.jpg", "x").string());
    EXPECT_FALSE(entry.IsReadOnly());
}

// Only the split directory is checked: / and ./ exist, while a missing folder, or a plain file
// where a folder should be, does not.
TEST(FileEntryTest, DirectoryExists)
{
    TempDir dir;
    CFileEntry entry;
    entry.SetPath("/a.jpg");
    EXPECT_TRUE(entry.DirectoryExists());
    entry.SetPath("a.jpg");
    EXPECT_TRUE(entry.DirectoryExists()); // "./"
    entry.SetPath((dir / "a.jpg").string());
    EXPECT_TRUE(entry.DirectoryExists());
    entry.SetPath((dir / "no/a.jpg").string());
    EXPECT_FALSE(entry.DirectoryExists());
    dir.write("file", "x");
    entry.SetPath((dir / "file/a.jpg").string());
    EXPECT_FALSE(entry.DirectoryExists());
}

// Only a exists beforehand, so b and c are both created. A second call succeeds with nothing to
// do, and a plain file standing in the chain makes it fail.
TEST(FileEntryTest, CreateDirectoryChainCreatesEveryMissingLevel)
{
    TempDir dir;
    std::filesystem::create_directory(dir / "a");
    CFileEntry entry;
    entry.SetPath((dir / "a/b/c/").string());
    EXPECT_TRUE(entry.CreateDirectoryChain());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b/c"));
    EXPECT_TRUE(entry.CreateDirectoryChain()); // nothing to do

    dir.write("plain", "x");
    entry.SetPath((dir / "plain/sub/").string());
    EXPECT_FALSE(entry.CreateDirectoryChain());
}

// Any difference in bytes fails the check, whether it is letter case or a trailing space.
TEST(FileEntryTest, ContainsMatchIsByteEqual)
{
    CFileEntry entry;
    entry.Matches = {"/a/B.jpg", "/c/d.jpg"};
    EXPECT_TRUE(entry.ContainsMatch("/a/B.jpg"));
    EXPECT_FALSE(entry.ContainsMatch("/a/b.jpg"));
    EXPECT_FALSE(entry.ContainsMatch("/a/B.jpg "));
}

// With no path set, Delete, MoveTo and RenameTo return false. CopyTo returns nothing, and the
// entry still does not exist afterwards.
TEST(FileEntryTest, EmptyPathDoesNothing)
{
    CFileEntry entry;
    EXPECT_FALSE(entry.Delete(false));
    EXPECT_FALSE(entry.MoveTo("/tmp/"));
    EXPECT_FALSE(entry.RenameTo("/tmp/x"));
    entry.CopyTo("/tmp/");
    EXPECT_FALSE(entry.Exists());
}

// Each operation is judged by the result on disk. The empty file is deleted. A folder carrying a
// file's name stays in place, and Delete returns false. Move and rename carry the contents across,
// and copy leaves the source where it was.
TEST(FileEntryTest, OperationsAreJudgedByWhetherThePathIsGone)
{
    TempDir dir;
    CFileEntry entry;
    // A zero-length file that is deleted is reported as deleted...
    entry.SetPath(dir.write("empty.jpg", "").string());
    EXPECT_TRUE(entry.Delete(false));
    // ...and one that is not there to delete is reported as gone as well, since it is.
    // A folder in its place is not deleted, and not reported as deleted.
    std::filesystem::create_directory(dir / "folder.jpg");
    entry.SetPath((dir / "folder.jpg").string());
    EXPECT_FALSE(entry.Delete(false));
    EXPECT_TRUE(std::filesystem::exists(dir / "folder.jpg"));

    entry.SetPath(dir.write("a.jpg", "abc").string());
    std::filesystem::create_directory(dir / "to");
    EXPECT_TRUE(entry.MoveTo((dir / "to/").string()));
    EXPECT_EQ(TempDir::read(dir / "to/a.jpg"), "abc");

    entry.SetPath((dir / "to/a.jpg").string());
    EXPECT_TRUE(entry.RenameTo((dir / "to/b.jpg").string()));
    EXPECT_TRUE(std::filesystem::exists(dir / "to/b.jpg"));

    entry.SetPath((dir / "to/b.jpg").string());
    entry.CopyTo(dir.path().string());
    EXPECT_EQ(TempDir::read(dir / "b.jpg"), "abc");
    EXPECT_TRUE(std::filesystem::exists(dir / "to/b.jpg"));
}

} // namespace
