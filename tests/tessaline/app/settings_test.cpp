/*
 * Checks the two halves of the program's stored settings: ConfigValues for the option and window
 * entries of the [Config] section, and TargetSetTable for the selection, source and archive
 * entries and the per-set folders. Each test fills a ProfileFile (empty, parsed from text or set
 * entry by entry), then loads, edits or saves through these classes and inspects the profile's
 * text or entries. The last tests check enterHome against the process working directory and where
 * profilePath puts the file.
 */
#include <gtest/gtest.h>

#include "config_values.h"
#include "profile_file.h"
#include "program_settings.h"
#include "target_set_table.h"
#include "temp_dir.h"

namespace {

TEST(SettingsTest, FirstRunGivesTheDefaults)
{
    // An empty profile stands for a first run, so both loaders must fall back to their defaults
    // for every entry.
    const ProfileFile empty;
    ConfigValues config;
    config.load(empty);
    TargetSetTable table;
    table.load(empty);

    EXPECT_EQ(config.minimizeOnScan(), 0);
    EXPECT_EQ(config.scanFileSizes(), 1);
    EXPECT_EQ(config.centerPic(), 0);
    EXPECT_EQ(config.filterFlags(), 15);
    EXPECT_EQ(config.useRecyclingBin(), 1);
    EXPECT_EQ(config.moveFiles(), 1);
    EXPECT_EQ(config.fitPicToWindow(), 0);
    EXPECT_EQ(config.windowRect(), (WindowRect{16, 16, 784, 574}));
    // Width and height are right minus left and bottom minus top: 784 - 16 = 768 and 574 - 16 =
    // 558.
    EXPECT_EQ(config.windowRect().width(), 768);
    EXPECT_EQ(config.windowRect().height(), 558);

    EXPECT_EQ(table.selectionSet(), 0);
    EXPECT_EQ(table.sourceDir(), "");
    EXPECT_EQ(table.archiveDir(), "");
    for (int k = 0; k < kTargetSetCount; ++k) {
        const TargetSet& set = table.set(k);
        EXPECT_EQ(set.home, "");
        for (int i = 0; i < kTargetCount; ++i) {
            SCOPED_TRACE("set " + std::to_string(k) + " target " + std::to_string(i));
            // Unused targets read as the placeholder name, not as an empty string.
            EXPECT_EQ(set.names[static_cast<std::size_t>(i)], "< None >");
            EXPECT_EQ(set.dirs[static_cast<std::size_t>(i)], "");
        }
    }
}

TEST(SettingsTest, ExitAfterFirstRunWritesEverySectionAndEntryInOrder)
{
    ProfileFile profile;
    ConfigValues config;
    config.load(profile);
    TargetSetTable table;
    table.load(profile);
    // save takes the rectangle to store as a separate argument; passing the loaded one writes the
    // defaults back.
    config.save(profile, config.windowRect());
    // An empty result means no entry was refused.
    EXPECT_TRUE(table.save(profile).empty());

    // The exact text fixes the key order within [Config], which differs from the order of the
    // getters above, and places the table's SelectionSet, SourceDir and ArchiveDir in [Config]
    // after the window entries.
    std::string expected = "[Config]\n"
                           "FilterFlags=15\nFitPicToWindow=0\nCenterPic=0\nMoveFiles=1\n"
                           "UseRecyclingBin=1\nScanFileSizes=1\nMinimizeOnScan=0\n"
                           "WindowX1=16\nWindowY1=16\nWindowX2=784\nWindowY2=574\n"
                           "SelectionSet=0\nSourceDir=\nArchiveDir=\n";
    char line[64];
    // Five set sections of twenty targets each follow, numbered from 01 with two digits, so the
    // whole profile is compared byte for byte.
    for (int k = 1; k <= 5; ++k) {
        std::snprintf(line, sizeof line, "[TargetSet%02d]\nHomeDirectory=\n", k);
        expected += line;
        for (int j = 1; j <= 20; ++j) {
            std::snprintf(line, sizeof line, "Target%02dName=< None >\nTarget%02dDir=\n", j, j);
            expected += line;
        }
    }
    EXPECT_EQ(profile.text(), expected);
}

TEST(SettingsTest, ActiveSetAndTargetIndexAddressTheirEntries)
{
    TargetSetTable table;
    // Indexes are zero-based while the profile keys count from one: set 4 is [TargetSet05] and
    // target 19 is Target20.
    table.setSelectionSet(4);
    table.setHome("/pics");
    table.setTargetName(19, "Cats");
    table.setTargetDir(19, "/pics/cats/");
    ProfileFile profile;
    table.save(profile);
    EXPECT_EQ(profile.getString("TargetSet05", "HomeDirectory", ""), "/pics");
    EXPECT_EQ(profile.getString("TargetSet05", "Target20Name", ""), "Cats");
    EXPECT_EQ(profile.getString("TargetSet05", "Target20Dir", ""), "/pics/cats/");
    EXPECT_EQ(profile.getInt("Config", "SelectionSet", -1), 4);
    // The setters wrote into the active set only, so the first set keeps its placeholder.
    EXPECT_EQ(profile.getString("TargetSet01", "Target20Name", ""), "< None >");

    TargetSetTable back;
    back.load(profile);
    EXPECT_EQ(back.selectionSet(), 4);
    EXPECT_EQ(back.targetName(19), "Cats");
    EXPECT_EQ(back.targetDir(19), "/pics/cats/");
    // Switching the active set changes what the per-set getters return; set 0 still holds the
    // placeholder.
    back.setSelectionSet(0);
    EXPECT_EQ(back.targetName(19), "< None >");
}

TEST(SettingsTest, SelectionSetOutsideTheFiveSetsReadsAsZero)
{
    // 5 and 1000 are past the last set, -1 is negative and x is not a number; each must read as
    // set 0.
    for (const char* stored : {"5", "-1", "1000", "x"}) {
        ProfileFile profile;
        profile.parse(std::string("[Config]\nSelectionSet=") + stored + "\n");
        TargetSetTable table;
        table.load(profile);
        EXPECT_EQ(table.selectionSet(), 0) << stored;
        // home() follows the active set, now set 0, which has no home in this profile.
        EXPECT_EQ(table.home(), "");
    }
}

TEST(SettingsTest, FolderWithALineBreakIsReportedNotWritten)
{
    ProfileFile profile;
    TargetSetTable table;
    // A folder containing LF, or CR as below, is skipped by save and returned as section/key;
    // target 2 of set 0 is named TargetSet01/Target03Dir.
    table.setTargetDir(2, "/pics/two\nlines");
    table.setSourceDir("/src\r");
    const auto refused = table.save(profile);
    // The expected vector lists the target entry before the Config entry.
    EXPECT_EQ(refused, (std::vector<std::string>{"TargetSet01/Target03Dir", "Config/SourceDir"}));
    TargetSetTable back;
    back.load(profile);
    EXPECT_EQ(back.targetDir(2), "");
    EXPECT_EQ(back.set(1).home, ""); // nothing spilled into other entries
}

TEST(SettingsTest, OptionsRoundTripAndToggledValuesAreZeroOrOne)
{
    ProfileFile profile;
    profile.parse("[Config]\nFitPicToWindow=7\nMoveFiles=0\n");
    ConfigValues config;
    config.load(profile);
    EXPECT_NE(config.fitPicToWindow(), 0); // any non-zero value counts as set
    // Toggling writes 0 or 1, so the stored 7 becomes 0 and CenterPic's default 0 becomes 1.
    config.setFitPicToWindow(config.fitPicToWindow() ? 0 : 1);
    config.setCenterPic(config.centerPic() ? 0 : 1);
    // save stores the given rectangle and also makes it the object's own windowRect, as the check
    // below shows.
    config.save(profile, {10, 20, 110, 220});
    EXPECT_EQ(profile.getString("Config", "FitPicToWindow", ""), "0");
    EXPECT_EQ(profile.getString("Config", "CenterPic", ""), "1");
    EXPECT_EQ(config.windowRect(), (WindowRect{10, 20, 110, 220}));

    ConfigValues back;
    back.load(profile);
    EXPECT_EQ(back.windowRect(), (WindowRect{10, 20, 110, 220}));
    // MoveFiles came from the parsed text rather than the default 1 and survives the save.
    EXPECT_EQ(back.moveFiles(), 0);
}

TEST(SettingsTest, FilterFlagsGiveTheExtensionList)
{
    struct Case
    {
        int flags;
        std::vector<std::string> extensions;
    };
    // 15 gives all five extensions, 1 gives .JPG with .JPEG and 10 gives .GIF with .PNG; 16, 31
    // and 0 give an empty list, so a set bit of value 16 empties it even with all four others set.
    const Case cases[] = {
        {15, {".JPG", ".JPEG", ".GIF", ".BMP", ".PNG"}},
        {1, {".JPG", ".JPEG"}},
        {10, {".GIF", ".PNG"}},
        {16, {}},
        {31, {}},
        {0, {}},
    };
    for (const Case& c : cases) {
        ConfigValues config;
        // Cleared first so the case's flags are the only ones, not added to the default 15.
        config.clearFilter();
        config.addFilter(c.flags);
        EXPECT_EQ(config.extensionList(), c.extensions) << c.flags;
    }
}

TEST(SettingsTest, LoadingLeavesTheFolderAndEnterHomeChangesItOnlyWhenItExists)
{
    TempDir dir;
    const auto before = std::filesystem::current_path();
    ProfileFile profile;
    // The active set will be 1, the second set, and its home names a folder that does not exist.
    profile.setString("TargetSet02", "HomeDirectory", (dir / "missing").string());
    profile.setInt("Config", "SelectionSet", 1);
    TargetSetTable table;
    table.load(profile);
    // enterHome reports failure and leaves the working directory as it was.
    EXPECT_FALSE(table.enterHome());
    EXPECT_EQ(std::filesystem::current_path(), before);

    profile.setString("TargetSet02", "HomeDirectory", dir.path().string());
    table.load(profile);
    EXPECT_EQ(std::filesystem::current_path(), before); // loading alone moves nothing
    EXPECT_TRUE(table.enterHome());
    // canonical resolves any links in the temporary folder's path, since the working directory is
    // reported in resolved form.
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(dir.path()));
    // Restores the working directory so later tests do not run inside the temporary folder.
    std::filesystem::current_path(before);
}

TEST(SettingsTest, ProfileLivesInTheXdgConfigFolder)
{
    {
        // An absolute XDG_CONFIG_HOME is used as it is, with the program name plus .ini.
        ScopedEnv config("XDG_CONFIG_HOME", "/tmp/cfg");
        EXPECT_EQ(profilePath("tessaline"), std::filesystem::path("/tmp/cfg/tessaline.ini"));
    }
    ScopedEnv home("HOME", "/home/ann");
    // An empty or relative XDG_CONFIG_HOME is ignored and the file goes into .config under HOME.
    for (const char* unusable : {"", "relative/path"}) {
        ScopedEnv config("XDG_CONFIG_HOME", unusable);
        EXPECT_EQ(profilePath("tessaline"),
                  std::filesystem::path("/home/ann/.config/tessaline.ini"));
    }
}

} // namespace
