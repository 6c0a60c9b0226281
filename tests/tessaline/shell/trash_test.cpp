#include "trash.h"

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "file_entry.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The trash implementation reads HOME and XDG_DATA_HOME once per process, so the whole test
// program runs in one made-up home whose data folder does not exist yet.
TempDir* g_root = nullptr;

fs::path home()
{
    return *g_root / "home";
}

fs::path dataHome()
{
    return home() / ".local/share";
}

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
    void TearDown() override
    {
        fs::remove_all(dataHome());
        fs::remove_all(*g_root / "files");
    }
};

TEST_F(TrashTest, FileAndItsInfoLandInTheHomeTrash)
{
    ASSERT_FALSE(fs::exists(dataHome()));
    const auto file = g_root->write("files/my pic.jpg", "picture");
    CFileEntry entry;
    entry.SetPath(file.string());
    ASSERT_TRUE(entry.Delete(true));

    EXPECT_EQ(TempDir::read(dataHome() / "Trash/files/my pic.jpg"), "picture");
    const std::string info = TempDir::read(dataHome() / "Trash/info/my pic.jpg.trashinfo");
    EXPECT_TRUE(info.starts_with("[Trash Info]\n")) << info;
    EXPECT_NE(info.find("Path=" + (*g_root / "files/my%20pic.jpg").string() + "\n"),
              std::string::npos)
        << info;
    EXPECT_NE(info.find("DeletionDate="), std::string::npos) << info;
    // Nothing anywhere else: the fixture holds only the home and the emptied folder.
    EXPECT_EQ(everythingUnder(g_root->path()),
              (std::vector<fs::path>{"files", "home", "home/.local", "home/.local/share",
                                     "home/.local/share/Trash", "home/.local/share/Trash/files",
                                     "home/.local/share/Trash/files/my pic.jpg",
                                     "home/.local/share/Trash/info",
                                     "home/.local/share/Trash/info/my pic.jpg.trashinfo"}));
}

TEST_F(TrashTest, NamesAreMadeUniqueOnACollision)
{
    const auto first = g_root->write("files/one/a.jpg", "first");
    const auto second = g_root->write("files/two/a.jpg", "second");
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
    ShellFileOperation(FileOp::Delete, (*g_root / "files/*.jpg").string(), {}, true);
    EXPECT_EQ(everythingUnder(*g_root / "files"), std::vector<fs::path>{"c.png"});
    EXPECT_EQ(everythingUnder(dataHome() / "Trash/files"),
              (std::vector<fs::path>{"a.jpg", "b.jpg"}));
}

TEST_F(TrashTest, FileOnAnotherMountGoesToThatMountsTrashOrStays)
{
    struct stat a = {}, b = {};
    if (::stat(g_root->path().c_str(), &a) != 0 || ::stat("/dev/shm", &b) != 0 ||
        a.st_dev == b.st_dev) {
        GTEST_SKIP() << "no second file system at /dev/shm";
    }
    char pattern[] = "/dev/shm/tessaline-trash-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path file = fs::path(pattern) / "a.jpg";
    std::ofstream(file) << "on another mount";

    std::error_code error;
    std::string detail;
    const bool trashed = moveToTrash(file.string(), error, detail);
    const fs::path mountTrash = "/dev/shm/.Trash-" + std::to_string(::getuid());
    if (trashed) {
        EXPECT_FALSE(fs::exists(file));
        EXPECT_FALSE(fs::exists(dataHome() / "Trash/files/a.jpg")); // not copied home
        EXPECT_TRUE(
            fs::exists(mountTrash / "files/a.jpg") ||
            fs::exists(fs::path("/dev/shm/.Trash") / std::to_string(::getuid()) / "files/a.jpg"));
    } else {
        // A trash that cannot be had never turns into a deletion.
        EXPECT_TRUE(fs::exists(file)) << detail;
        EXPECT_FALSE(detail.empty());
    }
    fs::remove_all(pattern);
    fs::remove(mountTrash / "files/a.jpg");
    fs::remove(mountTrash / "info/a.jpg.trashinfo");
}

TEST_F(TrashTest, MissingFileIsReportedAndNothingIsTrashed)
{
    std::error_code error;
    std::string detail;
    EXPECT_FALSE(moveToTrash((*g_root / "files/none.jpg").string(), error, detail));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
}

} // namespace

int main(int argc, char** argv)
{
    TempDir root;
    g_root = &root;
    fs::create_directories(root / "home");
    ::setenv("HOME", (root / "home").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root / "home/.local/share").c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
