/*
 * Tests the helpers behind folder browsing: natural ordering of names, the caseless extension
 * filter, listing a folder's visible files or subfolders, and finding a visible subfolder. It also
 * covers picking a child name from typed text, turning typed paths into absolute ones, and reading
 * user mount points from mount-table text. Folder tests build real entries, symbolic links and
 * broken links in a temporary folder; the rest work on strings alone.
 */
#include "folder_reader.h"
#include "paths.h"
#include "user_folders.h"

#include <gtest/gtest.h>

#include "natural_order.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

TEST(NaturalOrderTest, OrdersPairs)
{
    struct Case
    {
        const char* before;
        const char* after;
    };
    // Digit runs compare by value (2 before 10) and letters compare without case first. Names
    // equal on that basis are then ordered by case (A before a) or by leading zeros (01 before 1).
    // A digit sorts before a letter and a prefix before a longer name. A 20-digit number, too big
    // for 64 bits, still compares by value, and bytes above ASCII sort after Z.
    const Case cases[] = {
        {"IMG_2.jpg", "IMG_10.jpg"},
        {"img_2.jpg", "IMG_10.jpg"},
        {"a", "B"},
        {"B", "c"},
        {"file", "file1"},
        {"file9", "file10"},
        {"x1y2", "x1y10"},
        {"A", "a"},
        {"01", "1"},
        {"01", "1a"},
        {"a1", "ab"},
        {"", "a"},
        {"99999999999999999998", "99999999999999999999"},
        {"Z", "\xC3\xA4"},
    };
    for (const Case& c : cases) {
        EXPECT_LT(naturalCompare(c.before, c.after), 0) << c.before << " < " << c.after;
        // Reversing each pair checks that the sign flips too.
        EXPECT_GT(naturalCompare(c.after, c.before), 0) << c.after << " > " << c.before;
    }
    EXPECT_EQ(naturalCompare("same", "same"), 0);
}

TEST(NaturalOrderTest, IsATotalOrderOverMixedNames)
{
    std::vector<std::string> names = {"b10", "B2",   "b2", "a",  "A", "a01",
                                      "a1",  "a001", "",   "10", "9"};
    // Checking every neighbour after the sort shows each adjacent pair strictly ordered, so no two
    // of these names tie, not even those equal but for case or leading zeros.
    std::sort(names.begin(), names.end(), naturalLess);
    for (std::size_t i = 0; i + 1 < names.size(); ++i)
        EXPECT_LT(naturalCompare(names[i], names[i + 1]), 0) << names[i] << " / " << names[i + 1];
}

TEST(FolderReaderTest, FilterAcceptsEndingsInAnyCase)
{
    const std::vector<std::string> jpeg = {".JPG", ".JPEG"};
    struct Case
    {
        const char* path;
        bool accepted;
    };
    // The dot is part of each ending and only the last ending counts, so c.jpg.txt is refused; a
    // bare name equal to the ending without its dot is refused too.
    const Case cases[] = {
        {"/p/a.jpg", true},   {"/p/b.JPEG", true}, {"/p/c.jpg.txt", false},
        {"/p/readme", false}, {"/p/x.Jpg", true},  {"/p/jpg", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesExtension(c.path, jpeg), c.accepted) << c.path;
    // An empty list of endings accepts nothing.
    EXPECT_FALSE(matchesExtension("/p/a.jpg", {}));
}

TEST(FolderReaderTest, ListsVisibleEntriesInNaturalOrder)
{
    TempDir dir;
    for (const char* name :
         {"IMG_10.jpg", "IMG_2.jpg", "b.JPEG", "c.jpg.txt", "readme", ".hidden.jpg", "caf\xE9.jpg"})
        dir.write(name, "x");
    fs::create_directories(dir / "sub.jpg");
    fs::create_directories(dir / ".secret");
    fs::create_directories(dir / "real");
    fs::create_directory_symlink(dir / "real", dir / "linked");
    fs::create_symlink(dir / "readme", dir / "readme-link");
    fs::create_symlink(dir / "gone.jpg", dir / "broken.jpg"); // leads nowhere: not listed
    fs::create_directory_symlink(dir / "gone", dir / "broken-folder");

    // Judging by the results, the first option asks for files, the second for folders, and the
    // list filters by ending. Hidden names and links that lead nowhere are dropped, while working
    // links are listed.
    const auto files = listFolder(dir.path().string(), {true, false, {".JPG", ".JPEG"}});
    ASSERT_TRUE(files);
    std::vector<std::string> names;
    for (const FolderEntry& e : *files)
        names.push_back(e.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"b.JPEG", "caf\xE9.jpg", "IMG_2.jpg", "IMG_10.jpg"}));

    const auto all = listFolder(dir.path().string(), {true, false, {}});
    ASSERT_TRUE(all);
    // Six regular files plus the link to readme; c.jpg.txt and readme now count because no ending
    // filter is given.
    EXPECT_EQ(all->size(), 7u); // every visible file, the file link too, no broken link

    const auto folders = listFolder(dir.path().string(), {false, true, {}});
    ASSERT_TRUE(folders);
    names.clear();
    for (const FolderEntry& e : *folders) {
        names.push_back(e.name);
        EXPECT_TRUE(e.isFolder);
    }
    // A folder link counts as a folder, the hidden folder and the broken folder link do not, and
    // sub.jpg appears here though it was no file above.
    EXPECT_EQ(names, (std::vector<std::string>{"linked", "real", "sub.jpg"}));

    // An unreadable folder gives a result that tests false, not an empty list.
    EXPECT_FALSE(listFolder((dir / "missing").string(), {}));
}

TEST(FolderReaderTest, HasSubfolderLooksForVisibleFolders)
{
    TempDir dir;
    dir.write("a/file", "x");
    fs::create_directories(dir / "a/.hidden");
    // Only a hidden folder and a file: no visible subfolder yet.
    EXPECT_FALSE(hasSubfolder((dir / "a").string()));
    fs::create_directories(dir / "a/shown");
    EXPECT_TRUE(hasSubfolder((dir / "a").string()));
    fs::create_directories(dir / "b");
    // A symbolic link to a folder counts as a subfolder.
    fs::create_directory_symlink(dir / "a", dir / "b/link");
    EXPECT_TRUE(hasSubfolder((dir / "b").string()));
    EXPECT_FALSE(hasSubfolder((dir / "missing").string()));
}

TEST(FolderReaderTest, ChooseChildPrefersExactThenCaselessThenContaining)
{
    // Names are in display order. An exact match wins, then the first caseless match, then the
    // first name containing the text; the containment test ignores case, since pic is found in My
    // Pics.
    const std::vector<std::string> names = {"My Pics", "PICS", "pics", "pics-old"};
    EXPECT_EQ(chooseChild(names, "pics"), 2);
    EXPECT_EQ(chooseChild(names, "PICS"), 1);
    EXPECT_EQ(chooseChild(names, "Pics"), 1); // equal but for case: the first such
    EXPECT_EQ(chooseChild(names, "old"), 3);
    EXPECT_EQ(chooseChild(names, "pic"), 0); // containment: first in display order
    EXPECT_EQ(chooseChild(names, "none"), -1);
    EXPECT_EQ(chooseChild({}, "a"), -1);
}

TEST(FolderReaderTest, ResolvesWhatAPersonTypes)
{
    // Arguments are the typed text, the home folder and the working folder. Absolute paths pass
    // through, ~ alone or with / is expanded, other relative paths join the working folder, and
    // ~ann is treated as relative.
    EXPECT_EQ(resolveUserPath("/a/b", "/home/ann", "/work"), "/a/b");
    EXPECT_EQ(resolveUserPath("~", "/home/ann", "/work"), "/home/ann");
    EXPECT_EQ(resolveUserPath("~/Pictures", "/home/ann", "/work"), "/home/ann/Pictures");
    EXPECT_EQ(resolveUserPath("pics/2024", "/home/ann", "/work"), "/work/pics/2024");
    EXPECT_EQ(resolveUserPath("~ann", "/home/ann", "/work"), "/work/~ann");
}

TEST(FolderReaderTest, UserMountPointsFromTheMountTable)
{
    // Only mounts below /media, below /run/media, and /mnt with what lies below it are kept, with
    // the \040 escape turned back into a space. The root, /proc and /media itself are left out,
    // the repeated /mnt/backup line is listed once, and the last line has no trailing newline.
    const char* table = "/dev/vda / ext4 rw 0 0\n"
                        "proc /proc proc rw 0 0\n"
                        "/dev/sdb1 /media/ann/USB\\040STICK vfat rw 0 0\n"
                        "/dev/sdc1 /run/media/ann/CAMERA exfat rw 0 0\n"
                        "/dev/sdd1 /mnt ext4 rw 0 0\n"
                        "/dev/sde1 /mnt/backup ext4 rw 0 0\n"
                        "/dev/sde1 /mnt/backup ext4 rw 0 0\n"
                        "tmpfs /media tmpfs rw 0 0";
    EXPECT_EQ(userMountPoints(table),
              (std::vector<std::string>{"/media/ann/USB STICK", "/run/media/ann/CAMERA", "/mnt",
                                        "/mnt/backup"}));
}

} // namespace
