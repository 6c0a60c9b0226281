/*
 * Exercises moving files to the trash and putting them back, all inside one throwaway home. main
 * keeps a private home, a root folder and, where the system allows, a scratch file system mounted
 * for this process alive while every test runs. Each test writes files under the root's "files"
 * folder and deletes them through CFileEntry, ShellFileOperation or moveToTrash. It then checks
 * what lands in the data folder's Trash/files and Trash/info, or in the other mount's per-user
 * trash. TearDown removes the data folder and "files", so every test starts without a trash. Tests
 * that need the second mount skip when main could not mount it, printing the recorded reason.
 */
#include "trash.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "file_entry.h"
#include "private_home.h"
#include "private_mounts.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The trash implementation reads HOME and XDG_DATA_HOME once per process, so the whole test
// program runs in one made-up home whose data folder does not exist yet.
TempDir* g_root = nullptr;
// A second file system, mounted for this program alone; empty where none could be had.
std::string g_otherMount;
std::string g_noMountReason;

// Reads the data folder from the environment on every call rather than keeping a copy, so each
// test and TearDown see the same place the trash code uses.
fs::path dataHome()
{
    return std::getenv("XDG_DATA_HOME");
}

// Lists every file and folder below folder, recursively, as paths relative to it and sorted, so a
// whole tree can be compared with one literal vector. The folder must exist, because the recursive
// iterator throws on a missing path.
std::vector<fs::path> everythingUnder(const fs::path& folder)
{
    std::vector<fs::path> list;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        list.push_back(fs::relative(entry.path(), folder));
    std::sort(list.begin(), list.end());
    return list;
}

class TrashTest : public ::testing::Test
{
protected:
    // Clearing both after every test keeps leftover trashed names and files out of the next test's
    // collisions and tree listings. remove_all on a path that is already gone does nothing.
    void TearDown() override
    {
        fs::remove_all(dataHome());
        fs::remove_all(*g_root / "files");
    }
};

TEST_F(TrashTest, FileAndItsInfoLandInTheHomeTrash)
{
    // The data folder must be missing beforehand, so this also proves the trash creates Trash,
    // files and info itself.
    ASSERT_FALSE(fs::exists(dataHome()));
    const auto file = g_root->write("files/my pic.jpg", "picture");
    CFileEntry entry;
    entry.SetPath(file.string());
    ASSERT_TRUE(entry.Delete(true));

    EXPECT_EQ(TempDir::read(dataHome() / "Trash/files/my pic.jpg"), "picture");
    const std::string info = TempDir::read(dataHome() / "Trash/info/my pic.jpg.trashinfo");
    EXPECT_TRUE(info.starts_with("[Trash Info]\n")) << info;
    // The recorded Path is the original absolute path with the space written as %20.
    EXPECT_NE(info.find("Path=" + (*g_root / "files/my%20pic.jpg").string() + "\n"),
              std::string::npos)
        << info;
    EXPECT_NE(info.find("DeletionDate="), std::string::npos) << info;
    // Nothing anywhere else: the fixture holds only the emptied folder, the home its trash.
    EXPECT_EQ(everythingUnder(g_root->path()), std::vector<fs::path>{"files"});
    EXPECT_EQ(everythingUnder(dataHome()),
              (std::vector<fs::path>{"Trash", "Trash/files", "Trash/files/my pic.jpg",
                                     "Trash/info", "Trash/info/my pic.jpg.trashinfo"}));
}

TEST_F(TrashTest, NamesAreMadeUniqueOnACollision)
{
    const auto first = g_root->write("files/one/a.jpg", "first");
    const auto second = g_root->write("files/two/a.jpg", "second");
    // Both files are named a.jpg but live in different folders, so the second deletion must choose
    // another name in Trash/files. The test checks only that two entries hold both contents, not
    // which name was chosen.
    ShellFileOperation(FileOp::Delete, first.string(), {}, true);
    ShellFileOperation(FileOp::Delete, second.string(), {}, true);
    EXPECT_FALSE(fs::exists(first));
    EXPECT_FALSE(fs::exists(second));
    const auto trashed = everythingUnder(dataHome() / "Trash/files");
    ASSERT_EQ(trashed.size(), 2u);
    std::vector<std::string> contents;
    for (const auto& name : trashed)
        contents.push_back(TempDir::read(dataHome() / "Trash/files" / name));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(everythingUnder(dataHome() / "Trash/info").size(), 2u);
}

TEST_F(TrashTest, NameThatIsNotUtf8KeepsItsBytes)
{
    // The name holds a byte that is not valid UTF-8. The trashed file must keep the raw name,
    // while the info record escapes that byte as %E9.
    const auto file = g_root->write("files/caf\xE9.jpg", "x");
    ShellFileOperation(FileOp::Delete, file.string(), {}, true);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(fs::exists(dataHome() / "Trash/files/caf\xE9.jpg"));
    const std::string info = TempDir::read(dataHome() / "Trash/info/caf\xE9.jpg.trashinfo");
    EXPECT_NE(info.find("caf%E9.jpg"), std::string::npos) << info;
}

TEST_F(TrashTest, WildcardDeleteWithUndoTrashesEveryMatch)
{
    g_root->write("files/a.jpg", "1");
    g_root->write("files/b.jpg", "2");
    g_root->write("files/c.png", "3");
    // With expandWildcards the path is a pattern matched within its folder. The png stays, and the
    // trash holds exactly the two matched names, so neither was renamed.
    ShellFileOperation(FileOp::Delete, (*g_root / "files/*.jpg").string(), {}, true,
                       {.expandWildcards = true});
    EXPECT_EQ(everythingUnder(*g_root / "files"), std::vector<fs::path>{"c.png"});
    EXPECT_EQ(everythingUnder(dataHome() / "Trash/files"),
              (std::vector<fs::path>{"a.jpg", "b.jpg"}));
}

TEST_F(TrashTest, FileOnAnotherMountGoesToThatMountsTrash)
{
    if (g_otherMount.empty())
        GTEST_SKIP() << "no file system of the test's own: " << g_noMountReason;
    const fs::path file = fs::path(g_otherMount) / "a.jpg";
    std::ofstream(file) << "on another mount";

    std::error_code error;
    std::string detail;
    // moveToTrash reports failure through its return value, filling error and a readable detail
    // that is printed when the assertion fails.
    ASSERT_TRUE(moveToTrash(file.string(), error, detail)) << detail;
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(dataHome() / "Trash/files/a.jpg")); // not copied home
    // The per-user trash of another mount is a folder at the mount's top, named .Trash- followed
    // by the numeric user id.
    const fs::path mountTrash = fs::path(g_otherMount) / (".Trash-" + std::to_string(::getuid()));
    EXPECT_EQ(TempDir::read(mountTrash / "files/a.jpg"), "on another mount");
    EXPECT_TRUE(fs::exists(mountTrash / "info/a.jpg.trashinfo"));
}

TEST_F(TrashTest, AFileIsPutBackFromItsMountsTrashToExactlyWhereItWas)
{
    if (g_otherMount.empty())
        GTEST_SKIP() << "no file system of the test's own: " << g_noMountReason;
    const fs::path mount(g_otherMount);
    fs::create_directories(mount / "sub");
    std::ofstream(mount / "sub/put-back.jpg") << "deeper";
    std::error_code error;
    std::string detail;
    TrashEntry entry;
    // Passing a TrashEntry asks moveToTrash to record where the file and its info went. known()
    // confirms that it was filled, and the trashed file must lie on the same mount.
    ASSERT_TRUE(moveToTrash((mount / "sub/put-back.jpg").string(), error, detail, &entry))
        << detail;
    ASSERT_TRUE(entry.known());
    EXPECT_TRUE(fs::path(entry.file).string().starts_with(mount.string()));

    // Never over a file that took its place meanwhile.
    std::ofstream(mount / "sub/put-back.jpg") << "new";
    // While a file occupies the original path, restore is refused with file_exists. The same entry
    // still restores once that file is removed.
    EXPECT_FALSE(restoreFromTrash(entry, (mount / "sub/put-back.jpg").string(), error));
    EXPECT_EQ(error, std::errc::file_exists);
    fs::remove(mount / "sub/put-back.jpg");

    ASSERT_TRUE(restoreFromTrash(entry, (mount / "sub/put-back.jpg").string(), error))
        << error.message();
    // A successful restore also removes the info record.
    EXPECT_FALSE(fs::exists(entry.info));
    std::ifstream back(mount / "sub/put-back.jpg");
    std::string content;
    back >> content;
    EXPECT_EQ(content, "deeper");
    fs::remove_all(mount / "sub");
    fs::remove_all(mount / "other");
}

TEST_F(TrashTest, MissingFileIsReportedAndNothingIsTrashed)
{
    std::error_code error;
    std::string detail;
    // A missing source fails with no_such_file_or_directory.
    EXPECT_FALSE(moveToTrash((*g_root / "files/none.jpg").string(), error, detail));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
}

} // namespace

int main(int argc, char** argv)
{
    // The home and both TempDirs are locals of main that outlive RUN_ALL_TESTS, because g_root and
    // g_otherMount point into them.
    const PrivateHome home;
    TempDir root;
    g_root = &root;
    TempDir mountPoint;
    // Mounting is tried only after entering private mounts. If either step fails, g_otherMount
    // stays empty and g_noMountReason holds why, and the mount tests print that reason when they
    // skip.
    if (private_mounts::enter(g_noMountReason) &&
        private_mounts::mountScratch(mountPoint.path().string(), g_noMountReason))
        g_otherMount = mountPoint.path().string();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Unmounting before return means the scratch file system is gone before mountPoint's
    // destructor removes the folder.
    if (!g_otherMount.empty())
        private_mounts::unmount(g_otherMount);
    return result;
}
