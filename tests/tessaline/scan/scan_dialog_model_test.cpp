/*
 * Tests the dialog's logic without widgets. It covers the per-mode control table, when a scan may
 * start, how values pass through a FakeScanStore between openings, and the rechecking of found
 * matches on disk before anything is deleted. The tests call free functions with plain values or
 * with real files in a TempDir, so these rules are checked apart from the Qt dialog that uses
 * them.
 */
#include "scan_dialog_model.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "fake_scan_store.h"
#include "match_list.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

TEST(ScanDialogModelTest, TheModeTable)
{
    struct Case
    {
        ScanMode mode;
        bool source, sourceSubdirsEnabled, sourceSubdirsChecked;
        bool archives, archiveSubdirsEnabled, archiveSubdirsChecked;
        std::string_view status;
    };
    // Comparing reads both folders, and both subdirectory boxes stay usable. Weeding the source
    // disables the archive side and the source's subdirectory box. Weeding archives disables the
    // source side. Every mode leaves source subdirectories unchecked and archive subdirectories
    // checked. Only WeedSource shows the ready text.
    const Case cases[] = {
        {ScanMode::CompareSourceToDestination, true, true, false, true, true, true,
         scan_text::kWarningBoth},
        {ScanMode::WeedSource, true, false, false, false, false, true, scan_text::kReady},
        {ScanMode::WeedArchives, false, false, false, true, false, true,
         scan_text::kWarningArchives},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const ModeControls m = modeControls(c.mode);
        EXPECT_EQ(m.sourceEnabled, c.source);
        EXPECT_EQ(m.sourceSubdirsEnabled, c.sourceSubdirsEnabled);
        EXPECT_EQ(m.sourceSubdirsChecked, c.sourceSubdirsChecked);
        EXPECT_EQ(m.archivesEnabled, c.archives);
        EXPECT_EQ(m.archiveSubdirsEnabled, c.archiveSubdirsEnabled);
        EXPECT_EQ(m.archiveSubdirsChecked, c.archiveSubdirsChecked);
        EXPECT_EQ(m.status, c.status);
    }
}

TEST(ScanDialogModelTest, ScanNeedsEveryFolderTheModeReads)
{
    struct Case
    {
        ScanMode mode;
        const char* source;
        const char* archives;
        bool allowed;
    };
    // A mode needs non-empty text only for the folders it reads, and text in the folder it ignores
    // does not make up for an empty one.
    const Case cases[] = {
        {ScanMode::CompareSourceToDestination, "/s", "/a", true},
        {ScanMode::CompareSourceToDestination, "", "/a", false},
        {ScanMode::CompareSourceToDestination, "/s", "", false},
        {ScanMode::WeedSource, "/s", "", true},
        {ScanMode::WeedSource, "", "/a", false},
        {ScanMode::WeedArchives, "", "/a", true},
        {ScanMode::WeedArchives, "/s", "", false},
    };
    for (const Case& c : cases) {
        ScanDialogValues values;
        values.mode = c.mode;
        values.source = c.source;
        values.archives = c.archives;
        EXPECT_EQ(scanAllowed(values), c.allowed)
            << static_cast<int>(c.mode) << " '" << c.source << "' '" << c.archives << "'";
    }
}

TEST(ScanDialogModelTest, OpeningAndClosingKeepTheValues)
{
    FakeScanStore store;
    store.homeFolder = "/home/ann/Pictures";
    // With nothing stored, both folder fields fall back to homeFolder and the other values take
    // their defaults.
    ScanDialogValues opened = openingValues(store);
    EXPECT_EQ(opened.source, "/home/ann/Pictures"); // nothing stored: the home folder
    EXPECT_EQ(opened.archives, "/home/ann/Pictures");
    EXPECT_FALSE(opened.sourceSubdirs);
    EXPECT_TRUE(opened.archiveSubdirs);
    EXPECT_EQ(opened.mode, ScanMode::CompareSourceToDestination);
    EXPECT_TRUE(opened.includeSizes);
    EXPECT_FALSE(opened.minimize);

    opened.source = "/new/source";
    opened.archives = "~/Archive";
    opened.includeSizes = false;
    opened.minimize = true;
    opened.sourceSubdirs = true; // not kept: every opening starts without
    // storeValues keeps the folders, sizes and minimize. sourceSubdirs is reset on every
    // openingValues whatever was stored.
    storeValues(opened, store);
    const ScanDialogValues again = openingValues(store);
    EXPECT_EQ(again.source, "/new/source");
    EXPECT_EQ(again.archives, "~/Archive");
    EXPECT_FALSE(again.includeSizes);
    EXPECT_TRUE(again.minimize);
    EXPECT_FALSE(again.sourceSubdirs);

    // A leading ~ in the archive text is replaced by the home folder passed here, so ~/Archive
    // turns into Archive under that folder. The source text, with no ~, is taken as it is.
    const ScanSettings settings = scanSettingsFor(again, "/home/ann");
    EXPECT_EQ(settings.sourceDir, "/new/source");
    EXPECT_EQ(settings.archiveDir, "/home/ann/Archive");
    EXPECT_FALSE(settings.includeSizes);
}

TEST(ScanDialogModelTest, WhichMatchesStillHold)
{
    TempDir t;
    t.write("src/a.jpg", "aaaa");
    t.write("src/b.jpg", "bbbb");
    t.write("arc/a.jpg", "AAAAAAAA");   // same name, another size
    t.write("arc/other.jpg", "BBBB");   // same size, another name
    t.write("arc/grown.jpg", "BBBBBB"); // was the size of b.jpg once
    // A hard link shares the source's file, so under another name it is still the source itself.
    fs::create_hard_link(t / "src/a.jpg", t / "arc/link.jpg");
    const auto p = [&](const char* relative) { return (t / relative).string(); };
    struct Case
    {
        const char* source;
        const char* match;
        bool sizes;
        bool holds;
    };
    // A match holds only while its file exists and is not the source file, and either shares the
    // source's name or, with sizes counting, still has the source's size. grown.jpg fails because
    // its size no longer equals b.jpg's.
    const Case cases[] = {
        {"src/a.jpg", "arc/a.jpg", true, true},     // a name match holds whatever the size
        {"src/b.jpg", "arc/other.jpg", true, true}, // a size match while sizes count
        {"src/b.jpg", "arc/other.jpg", false, false},
        {"src/b.jpg", "arc/grown.jpg", true, false}, // the size changed since
        {"src/b.jpg", "arc/gone.jpg", true, false},
        {"src/a.jpg", "arc/link.jpg", true, false}, // the source itself
        {"src/gone.jpg", "arc/a.jpg", true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchStillHolds(p(c.source), p(c.match), c.sizes), c.holds)
            << c.source << " ~ " << c.match << (c.sizes ? " with sizes" : "");

    // The two pairs for src/a.jpg share one line with two matches, and src/b.jpg has a line of its
    // own.
    MatchList list;
    list.addPair(p("src/a.jpg"), p("arc/a.jpg"));
    list.addPair(p("src/a.jpg"), p("arc/link.jpg"));
    list.addPair(p("src/b.jpg"), p("arc/grown.jpg"));
    // The link leaves a.jpg's matches while arc/a.jpg stays. b.jpg's only match has grown, so its
    // whole line goes.
    EXPECT_EQ(dropStaleLines(list, true), 1);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.entryAt(0)->FullPath, p("src/a.jpg"));
    EXPECT_EQ(list.entryAt(0)->Matches, std::vector<std::string>{p("arc/a.jpg")});
}

} // namespace
