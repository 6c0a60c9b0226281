/*
 * Tests ReplacerModel without widgets: paging through a category's four slots, the texts the slots
 * show, how WinPlan and source folder texts are taken, scrolling the six-position candidate strip,
 * and replacing and restoring game bitmaps in temporary folders with backups. A model is built
 * with a backup folder path and an optional CategoryLookup that stands in for the catalogue's
 * category lists, which lets tests make categories of sizes the catalogue lacks. A replacement is
 * either startDrag on a strip position followed by drop on a slot, or dropFile with a path. It is
 * refused, with replaceError saying why, when no backup can be made or the file is not a whole
 * bitmap. The last test covers the settings helpers: choosing the start and backup folders, and
 * the WindowPos text.
 */
#include "replacer_model.h"

#include <algorithm>
#include <dirent.h>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bitmap_catalogue.h"
#include "norvane_settings.h"
#include "temp_dir.h"
#include "test_bitmaps.h"

namespace {

namespace fs = std::filesystem;

// The first `n` bitmaps of "Miscellaneous Bitmaps" (7 entries) as a category of its own:
// the catalogue has no category of 3 or 4 entries.
ReplacerModel::CategoryLookup firstOfMiscellaneous(std::size_t n)
{
    // Category 0 gets the first n entries of catalogue category 15; every other category comes
    // back empty.
    return [n](int category) {
        std::vector<int> list = categoryList(15);
        list.resize(category == 0 ? n : 0);
        return list;
    };
}

TEST(ReplacerPagingTest, PagesOfEachCategorySize)
{
    // An empty lookup ({}) means the model uses the catalogue itself.
    struct Case
    {
        const char* name;
        ReplacerModel::CategoryLookup lookup;
        int category;
        std::vector<int> starts; // every page Next reaches, in order
        bool lastSlotFilled;     // slot 4 on the last page
    };
    // The cases fit a rule where Next is allowed only while start + 4 is less than the count. For
    // 17 entries, from 12 the sum is 16 < 17, so 14 is reached; from 14 it is 18, so Next stops.
    // For 22 entries, the last start is 18, since 18 + 4 = 22 is not less than 22.
    const Case cases[] = {
        {"17 entries", {}, 1, {0, 2, 4, 6, 8, 10, 12, 14}, false},
        {"22 entries", {}, 0, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18}, true},
        {"3 entries", firstOfMiscellaneous(3), 0, {0}, false},
        {"4 entries", firstOfMiscellaneous(4), 0, {0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A backup folder that does not exist is enough, because paging never touches the disk.
        ReplacerModel model("/nonexistent/tmp/", c.lookup);
        // Before any select, pageStart is −1 and neither direction is possible.
        EXPECT_EQ(model.pageStart(), -1);
        EXPECT_FALSE(model.canGoNext());
        EXPECT_FALSE(model.canGoPrevious());
        model.select(c.category);

        std::vector<int> starts{model.pageStart()};
        while (model.canGoNext()) {
            model.next();
            starts.push_back(model.pageStart());
        }
        EXPECT_EQ(starts, c.starts);
        // Next at the end leaves the page where it was.
        model.next(); // refused at the end
        EXPECT_EQ(model.pageStart(), c.starts.back());
        // Previous is possible on the last page only if that page is not page 0.
        EXPECT_EQ(model.canGoPrevious(), c.starts.back() >= 2);

        const std::vector<int>& list = model.categoryList();
        // Every last page in these cases fills slots 0–2, because each category has at least three
        // entries.
        for (int k = 0; k < 3; ++k) {
            const int number = list[static_cast<std::size_t>(model.pageStart() + k)];
            EXPECT_EQ(model.slot(k).fileName, bitmapFileName(number)) << "slot " << k;
            EXPECT_EQ(model.slot(k).description, describeBitmap(number)) << "slot " << k;
        }
        const ReplacerModel::Slot last = model.slot(3);
        EXPECT_EQ(!last.fileName.empty(), c.lastSlotFilled);
        // An empty slot shows "Description" without a colon and has no game file; "Description:"
        // appears only before any select.
        if (!c.lastSlotFilled) {
            EXPECT_EQ(last.description, "Description");
            EXPECT_TRUE(model.gameFileOf(3).empty());
        }

        while (model.canGoPrevious())
            model.previous();
        EXPECT_EQ(model.pageStart(), 0);
        // Previous on page 0 stays at 0.
        model.previous();
        EXPECT_EQ(model.pageStart(), 0);
    }
}

TEST(ReplacerPagingTest, SlotTextsBeforeAnyCategoryAndWithNoSelection)
{
    ReplacerModel model("/nonexistent/tmp/");
    for (int k = 0; k < ReplacerModel::kSlots; ++k) {
        EXPECT_EQ(model.slot(k).description, "Description:");
        EXPECT_TRUE(model.slot(k).fileName.empty());
    }
    // Selecting −1 after a real category clears every slot, including its restorable flag.
    model.select(3);
    model.select(-1); // no selection clears the slots
    for (int k = 0; k < ReplacerModel::kSlots; ++k) {
        EXPECT_EQ(model.slot(k).description, "Description");
        EXPECT_TRUE(model.slot(k).fileName.empty());
        EXPECT_FALSE(model.slot(k).restorable);
    }
    EXPECT_FALSE(model.canGoNext());
}

TEST(ReplacerPagingTest, WinPlanDirText)
{
    ReplacerModel model("/nonexistent/tmp/");
    // A text of fewer than two characters is ignored, so "/" alone leaves both values empty.
    model.applyWinPlanDir("/");
    EXPECT_EQ(model.bitmapFolder(), "");
    EXPECT_EQ(model.winPlanDir(), "");

    // The bitmap folder is the text with "/" added when it is missing, then "bmp/"; winPlanDir
    // keeps the text as typed.
    model.applyWinPlanDir("/games/winplan");
    EXPECT_EQ(model.bitmapFolder(), "/games/winplan/bmp/");
    EXPECT_EQ(model.winPlanDir(), "/games/winplan");
    model.applyWinPlanDir("/games/winplan/");
    EXPECT_EQ(model.bitmapFolder(), "/games/winplan/bmp/");
    EXPECT_EQ(model.winPlanDir(), "/games/winplan/"); // stored as typed

    // Emptying the field one key at a time keeps the last text of two or more characters.
    model.applyWinPlanDir("/g");
    model.applyWinPlanDir("/");
    model.applyWinPlanDir("");
    EXPECT_EQ(model.bitmapFolder(), "/g/bmp/");
    EXPECT_EQ(model.winPlanDir(), "/g");

    // A change while a category is shown goes back to its first page.
    model.select(0);
    model.next();
    model.next();
    model.applyWinPlanDir("/games/other");
    EXPECT_EQ(model.pageStart(), 0);
    model.next();
    model.applyWinPlanDir("x"); // too short: nothing changes
    EXPECT_EQ(model.pageStart(), 2);
}

TEST(ReplacerPagingTest, WithoutAWinPlanDirGameFilesAreRelative)
{
    ReplacerModel model("/nonexistent/tmp/");
    // With no WinPlan folder the game file is the bare file name, relative to the working folder.
    model.select(15);
    EXPECT_EQ(model.gameFileOf(0), bitmapFileName(categoryList(15)[0]));
}

// ---- the strip ----

class StripTest : public ::testing::Test
{
protected:
    // A source folder of `count` bitmaps named 00.bmp, 01.bmp, ...
    std::string sourceOf(int count)
    {
        // Names below 10 get a leading "0", so 00 … 19 list in numeric order by name. The content
        // is only "BM", since listing candidates reads names and not file contents.
        for (int i = 0; i < count; ++i)
            m_temp.write(fs::path("src") /
                             (std::string(i < 10 ? "0" : "") + std::to_string(i) + ".bmp"),
                         "BM");
        // Made after the writes so that sourceOf(0) still gives an existing folder.
        fs::create_directories(m_temp / "src");
        return (m_temp / "src").string();
    }

    TempDir m_temp;
    ReplacerModel m_model{"/nonexistent/tmp/"};
};

TEST_F(StripTest, CandidatesInTheReverseOfTheListingOrder)
{
    // Any letter case of ".bmp" counts. "notes.txt", a file named "bmp" with no dot, and a folder
    // named "folder.bmp" do not.
    m_temp.write("src/b.bmp", "BM");
    m_temp.write("src/A.BMP", "BM");
    m_temp.write("src/c.Bmp", "BM");
    m_temp.write("src/notes.txt", "x");
    m_temp.write("src/bmp", "x");
    m_temp.write("src/.bmp", "x"); // hidden, but still a name ending in ".bmp"
    fs::create_directories(m_temp / "src/folder.bmp");
    const std::string folder = (m_temp / "src/").string();

    // The expected order is built from readdir's own order, reversed, because the directory
    // listing order is not sorted.
    std::vector<std::string> listing;
    DIR* dir = ::opendir(folder.c_str());
    ASSERT_NE(dir, nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "b.bmp" || name == "A.BMP" || name == "c.Bmp" || name == ".bmp")
            listing.push_back(folder + name);
    }
    ::closedir(dir);
    std::reverse(listing.begin(), listing.end());

    // applySourceFolder returns the text the field should show; this folder already ends in "/",
    // so it comes back unchanged.
    EXPECT_EQ(m_model.applySourceFolder(folder), folder);
    EXPECT_EQ(m_model.candidates(), listing);
    // Four candidates fit in six positions, so no scrollbar is needed.
    EXPECT_FALSE(m_model.scrollbarEnabled());
}

TEST_F(StripTest, TheSourceTextGetsItsSeparatorAtTheSecondCharacter)
{
    const std::string folder = sourceOf(2);
    // A single "/" is returned as it is, loads nothing and is not stored.
    EXPECT_EQ(m_model.applySourceFolder("/"), "/");
    EXPECT_TRUE(m_model.candidates().empty());
    EXPECT_EQ(m_model.lastBitmapPath(), "");

    // At two characters the "/" is added, and the path is stored even though "/t" does not exist.
    EXPECT_EQ(m_model.applySourceFolder("/t"), "/t/");
    EXPECT_EQ(m_model.lastBitmapPath(), "/t/");
    EXPECT_EQ(m_model.applySourceFolder(folder), folder + "/");
    EXPECT_EQ(m_model.candidates().size(), 2u);
    // Candidates are full paths inside the folder. Position 2 is past the two candidates, so it is
    // empty.
    EXPECT_EQ(m_model.stripCandidate(0).substr(0, folder.size() + 1), folder + "/");
    EXPECT_EQ(m_model.stripCandidate(2), "");

    // A folder that cannot be read, or holds no bitmaps, leaves the strip empty.
    EXPECT_EQ(m_model.applySourceFolder(folder + "/missing"), folder + "/missing/");
    EXPECT_TRUE(m_model.candidates().empty());
    EXPECT_FALSE(m_model.scrollbarEnabled());
    EXPECT_FALSE(m_model.scroll(ReplacerModel::Scroll::StepRight));
    EXPECT_EQ(m_model.stripStart(), 0);
    EXPECT_EQ(m_model.thumb(), 1);
}

TEST_F(StripTest, SevenCandidatesAndSixOrFewer)
{
    // With 0, 1 or 6 candidates everything fits, so there is no scrollbar and PageRight leaves the
    // start at 0.
    for (int count : {0, 1, 6}) {
        ReplacerModel model("/nonexistent/tmp/");
        TempDir temp;
        for (int i = 0; i < count; ++i)
            temp.write("src/" + std::to_string(i) + ".bmp", "BM");
        fs::create_directories(temp / "src");
        model.applySourceFolder((temp / "src").string());
        EXPECT_FALSE(model.scrollbarEnabled()) << count;
        model.scroll(ReplacerModel::Scroll::PageRight);
        EXPECT_EQ(model.stripStart(), 0) << count;
    }

    // Seven candidates allow starts 0 and 1, so the thumb runs from 1 to 2.
    m_model.applySourceFolder(sourceOf(7));
    EXPECT_TRUE(m_model.scrollbarEnabled());
    EXPECT_EQ(m_model.scrollbarMaximum(), 2); // thumb positions 1 and 2
    EXPECT_EQ(m_model.thumb(), 1);
    EXPECT_TRUE(m_model.scroll(ReplacerModel::Scroll::PageRight));
    EXPECT_EQ(m_model.stripStart(), 1);
    EXPECT_EQ(m_model.thumb(), 2);
    // Start 1 puts candidate 6 at the last position, 5.
    EXPECT_EQ(m_model.stripCandidate(5), m_model.candidates()[6]);
}

TEST_F(StripTest, EveryScrollRequest)
{
    using Scroll = ReplacerModel::Scroll;
    // 20 candidates minus 6 positions gives starts 0 to 14 and a scrollbar maximum of 15.
    m_model.applySourceFolder(sourceOf(20)); // StripStart runs from 0 to 14
    struct Case
    {
        int from;
        Scroll request;
        int position;
        int to;
        bool refill;
    };
    // Steps move by 1 and pages by 6, clamped to 0–14 (10 − 6 = 4; 12 + 6 becomes 14).
    // ThumbReleased takes the thumb position, so the start is position − 1 (9 → 8, 15 → 14).
    // ThumbMoving changes nothing and returns false, while every other request returns true even
    // when clamping leaves the start unchanged.
    const Case cases[] = {
        {5, Scroll::StepLeft, 0, 4, true},      {0, Scroll::StepLeft, 0, 0, true},
        {5, Scroll::StepRight, 0, 6, true},     {14, Scroll::StepRight, 0, 14, true},
        {10, Scroll::PageLeft, 0, 4, true},     {3, Scroll::PageLeft, 0, 0, true},
        {0, Scroll::PageRight, 0, 6, true},     {12, Scroll::PageRight, 0, 14, true},
        {0, Scroll::ThumbReleased, 9, 8, true}, {0, Scroll::ThumbReleased, 15, 14, true},
        {7, Scroll::ThumbMoving, 3, 7, false},  {9, Scroll::ToStart, 0, 0, true},
        {2, Scroll::ToEnd, 0, 14, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "request " << static_cast<int>(c.request) << " from " << c.from);
        // Each case sets its starting point through ThumbReleased at from + 1, since the thumb is
        // start + 1.
        m_model.scroll(Scroll::ThumbReleased, c.from + 1);
        ASSERT_EQ(m_model.stripStart(), c.from);
        EXPECT_EQ(m_model.scroll(c.request, c.position), c.refill);
        EXPECT_EQ(m_model.stripStart(), c.to);
        EXPECT_EQ(m_model.thumb(), c.to + 1);
    }
    EXPECT_EQ(m_model.scrollbarMaximum(), 15);
}

// ---- replacing and restoring on real folders ----

class ReplaceTest : public ::testing::Test
{
protected:
    // The game originals are plain text, since only dropped candidates are checked as bitmaps; the
    // candidate is a whole bitmap from bitmapTagged. Category 0 comes from
    // firstOfMiscellaneous(4), so slots 0 and 1 stand for m_names[0] and m_names[1].
    ReplaceTest()
    {
        m_temp.write("game/bmp/" + m_names[0], "ORIGINAL 0");
        m_temp.write("game/bmp/" + m_names[1], "ORIGINAL 1");
        m_temp.write("src/first.bmp", bitmapTagged("FIRST"));
        fs::create_directories(m_temp / "tmp");
        m_model.applyWinPlanDir((m_temp / "game").string());
        m_model.select(0);
        m_model.applySourceFolder((m_temp / "src").string());
    }

    std::string game(int k) const
    {
        return (m_temp / "game/bmp" / m_names[static_cast<std::size_t>(k)]).string();
    }
    std::string backup(int k) const
    {
        return (m_temp / "tmp" / m_names[static_cast<std::size_t>(k)]).string();
    }

    TempDir m_temp;
    std::vector<std::string> m_names{bitmapFileName(categoryList(15)[0]),
                                     bitmapFileName(categoryList(15)[1])};
    // Built after m_temp and m_names; its backup folder is the "tmp" that the constructor creates.
    ReplacerModel m_model{(m_temp / "tmp/").string(), firstOfMiscellaneous(4)};
};

TEST_F(ReplaceTest, FirstDropKeepsTheOriginalSecondKeepsThatBackupRestoreBringsItBack)
{
    // present means the slot's game file exists, and no backup is recorded yet.
    ASSERT_TRUE(m_model.slot(0).present);
    EXPECT_FALSE(m_model.slot(0).restorable);

    // The first drop saves the original into the backup folder, then copies the candidate over it.
    ASSERT_TRUE(m_model.startDrag(0));
    EXPECT_TRUE(m_model.dragging());
    EXPECT_TRUE(m_model.drop(0));
    EXPECT_FALSE(m_model.dragging());
    EXPECT_EQ(TempDir::read(game(0)), bitmapTagged("FIRST"));
    EXPECT_EQ(TempDir::read(backup(0)), "ORIGINAL 0");
    EXPECT_TRUE(m_model.slot(0).restorable);

    // The folder is read again so that the new file becomes a candidate; its index is looked up
    // because candidate order follows the directory listing.
    m_temp.write("src/second.bmp", bitmapTagged("SECOND"));
    m_model.applySourceFolder((m_temp / "src/").string());
    const auto& candidates = m_model.candidates();
    const int second = static_cast<int>(
        std::find(candidates.begin(), candidates.end(), (m_temp / "src/second.bmp").string()) -
        candidates.begin());
    ASSERT_TRUE(m_model.startDrag(second));
    // A second drop onto a slot that is already replaced keeps the first backup, the true
    // original, instead of backing up FIRST.
    EXPECT_TRUE(m_model.drop(0));
    EXPECT_EQ(TempDir::read(game(0)), bitmapTagged("SECOND"));
    EXPECT_EQ(TempDir::read(backup(0)), "ORIGINAL 0");

    // After a restore the backup is deleted and the slot is no longer restorable, so a second
    // restore has nothing to do and returns false.
    EXPECT_TRUE(m_model.restore(0));
    EXPECT_EQ(TempDir::read(game(0)), "ORIGINAL 0");
    EXPECT_FALSE(fs::exists(backup(0)));
    EXPECT_FALSE(m_model.slot(0).restorable);
    EXPECT_FALSE(m_model.restore(0)); // nothing left to restore
    EXPECT_EQ(TempDir::read(game(0)), "ORIGINAL 0");
}

TEST_F(ReplaceTest, DropsThatCopyNothing)
{
    // A release outside every slot ends the drag.
    ASSERT_TRUE(m_model.startDrag(0));
    // drop(−1), a release outside every slot, copies nothing but ends the drag.
    EXPECT_FALSE(m_model.drop(-1));
    EXPECT_FALSE(m_model.dragging());
    // A release without a drag, and a press on a position that shows no candidate.
    EXPECT_FALSE(m_model.drop(1));
    EXPECT_FALSE(m_model.startDrag(1));
    EXPECT_FALSE(m_model.dragging());
    EXPECT_FALSE(m_model.drop(1));

    EXPECT_EQ(TempDir::read(game(0)), "ORIGINAL 0");
    EXPECT_EQ(TempDir::read(game(1)), "ORIGINAL 1");
    // The backup folder stayed empty: none of these made a copy.
    EXPECT_TRUE(fs::is_empty(m_temp / "tmp"));
}

TEST_F(ReplaceTest, NoReplacementWithoutABackup)
{
    // fs::remove deletes the empty backup folder, so no backup can be made.
    fs::remove(m_temp / "tmp");
    ASSERT_TRUE(m_model.startDrag(0));
    EXPECT_FALSE(m_model.drop(1));
    EXPECT_EQ(TempDir::read(game(1)), "ORIGINAL 1");
    EXPECT_FALSE(m_model.slot(1).restorable);
    // The error names the full path of the game file that could not be backed up.
    EXPECT_NE(m_model.replaceError().find("No backup of " + game(1)), std::string::npos)
        << m_model.replaceError();

    // A game file that is not there needs no backup: the slot takes the candidate.
    fs::remove(game(1));
    ASSERT_TRUE(m_model.startDrag(0));
    // A successful drop also clears the earlier error.
    EXPECT_TRUE(m_model.drop(1));
    EXPECT_EQ(TempDir::read(game(1)), bitmapTagged("FIRST"));
    EXPECT_EQ(m_model.replaceError(), "");
}

TEST_F(ReplaceTest, AFailedRestoreKeepsTheBackup)
{
    ASSERT_TRUE(m_model.startDrag(0));
    ASSERT_TRUE(m_model.drop(0));
    // The game folder became a file: the copy back cannot be made.
    fs::remove_all(m_temp / "game");
    m_temp.write("game", "not a folder");
    // The copy back fails, so restore returns false and keeps both the backup and the restorable
    // flag.
    EXPECT_FALSE(m_model.restore(0));
    EXPECT_EQ(TempDir::read(backup(0)), "ORIGINAL 0");
    EXPECT_TRUE(m_model.slot(0).restorable);
}

TEST_F(ReplaceTest, ABitmapFromOutsideTakesTheSamePath)
{
    const auto outside = m_temp.write("desktop/mine.bmp", bitmapTagged("MINE"));
    // dropFile takes the path directly and follows the same backup-then-copy steps as a drag.
    EXPECT_TRUE(m_model.dropFile(1, outside.string()));
    EXPECT_EQ(TempDir::read(game(1)), bitmapTagged("MINE"));
    EXPECT_EQ(TempDir::read(backup(1)), "ORIGINAL 1");
    // Only slots 0–3 exist, so 4 and −1 are refused.
    EXPECT_FALSE(m_model.dropFile(4, outside.string()));
    EXPECT_FALSE(m_model.dropFile(-1, outside.string()));
}

TEST_F(ReplaceTest, EachGameKeepsItsOwnOriginals)
{
    // The backup records are kept per game folder; a file with the same name in another game is
    // not covered by the first game's record.
    ASSERT_TRUE(m_model.startDrag(0));
    ASSERT_TRUE(m_model.drop(0));
    // Another game with a bitmap of the same name: nothing of it was replaced yet.
    m_temp.write("other/bmp/" + m_names[0], "OTHER GAME");
    m_model.applyWinPlanDir((m_temp / "other").string());
    EXPECT_FALSE(m_model.slot(0).restorable);
    EXPECT_FALSE(m_model.restore(0));
    EXPECT_EQ(TempDir::read(m_temp / "other/bmp" / m_names[0]), "OTHER GAME");

    // A drop there keeps that game's own original, beside the first game's.
    ASSERT_TRUE(m_model.startDrag(0));
    // The other game's original is stored apart, because backup(0) still holds the first game's
    // original afterwards.
    ASSERT_TRUE(m_model.drop(0));
    EXPECT_TRUE(m_model.slot(0).restorable);
    EXPECT_EQ(TempDir::read(backup(0)), "ORIGINAL 0");
    EXPECT_TRUE(m_model.restore(0));
    EXPECT_EQ(TempDir::read(m_temp / "other/bmp" / m_names[0]), "OTHER GAME");

    // Back in the first game, its original is still there to restore.
    m_model.applyWinPlanDir((m_temp / "game").string());
    // Switching back finds the first game's record again, so the slot is restorable once more.
    EXPECT_TRUE(m_model.slot(0).restorable);
    EXPECT_TRUE(m_model.restore(0));
    EXPECT_EQ(TempDir::read(game(0)), "ORIGINAL 0");
}

TEST_F(ReplaceTest, AFileInTheBackupFolderIsABackupOnlyWhenTheRecordNamesIt)
{
    // Left by a run that was killed before it wrote its record, or placed by anyone.
    m_temp.write("tmp/" + m_names[0], "STALE");
    // The stale file has no record, so the slot is not restorable and the drop makes its own
    // backup elsewhere.
    EXPECT_FALSE(m_model.slot(0).restorable);
    ASSERT_TRUE(m_model.startDrag(0));
    ASSERT_TRUE(m_model.drop(0));
    EXPECT_EQ(TempDir::read(game(0)), bitmapTagged("FIRST"));
    EXPECT_EQ(TempDir::read(backup(0)), "STALE"); // never overwritten
    EXPECT_TRUE(m_model.restore(0));
    EXPECT_EQ(TempDir::read(game(0)), "ORIGINAL 0"); // the fresh backup, not the stale file
    EXPECT_EQ(TempDir::read(backup(0)), "STALE");    // never deleted

    // A record of a backup that was replaced since (its size differs) counts for nothing.
    ASSERT_TRUE(m_model.startDrag(0));
    // This drop on slot 1 makes a backup and records it for the next run.
    ASSERT_TRUE(m_model.drop(1));
    // A second model on the same backup folder plays the part of the next run.
    ReplacerModel again((m_temp / "tmp/").string(), firstOfMiscellaneous(4));
    again.applyWinPlanDir((m_temp / "game").string());
    again.select(0);
    const std::string kept = again.backupOf(1);
    ASSERT_FALSE(kept.empty()) << "the record is read by the next run";
    EXPECT_EQ(TempDir::read(kept), "ORIGINAL 1");
    // write() takes a path relative to m_temp. Content of a different size makes the record no
    // longer match the file.
    m_temp.write(fs::path(kept).lexically_relative(m_temp.path()), "SOMETHING ELSE, LONGER");
    EXPECT_FALSE(again.slot(1).restorable);
}

TEST_F(ReplaceTest, OnlyAWholeWindowsBitmapReplacesAGameBitmap)
{
    // "cut" loses its last two bytes.
    std::string cut = bitmapTagged("");
    cut.resize(cut.size() - 2);
    std::string lying = bitmapTagged("");
    lying[2] = '\x7F'; // declares more bytes than there are
    struct Case
    {
        const char* name;
        std::string bytes;
        const char* why;
    };
    const Case cases[] = {
        {"empty.bmp", "", "the file is empty"},
        {"png.bmp", "\x89PNG\r\n\x1a\n plus the rest of a PNG", "it is not a Windows bitmap"},
        {"text.bmp", "BM but nothing else", "it is not a Windows bitmap"},
        {"cut.bmp", cut, "the bitmap is cut short"},
        {"lying.bmp", lying, "the bitmap is cut short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = m_temp.write(fs::path("bad") / c.name, c.bytes);
        EXPECT_FALSE(m_model.dropFile(0, file.string()));
        // The message puts the file name in typographic quotes, then gives the reason and a full
        // stop.
        EXPECT_EQ(m_model.replaceError(), "\u201C" + std::string(c.name) +
                                              "\u201D cannot replace a game bitmap: " + c.why +
                                              ".");
        EXPECT_EQ(TempDir::read(game(0)), "ORIGINAL 0");
        // No backup is made when the replacement is refused.
        EXPECT_FALSE(m_model.slot(0).restorable); // no backup made for nothing
    }
    // A whole bitmap, even with an empty tag, is accepted, so the cases above fail on their
    // content and not on their names.
    EXPECT_TRUE(m_model.dropFile(0, m_temp.write("good.bmp", bitmapTagged("")).string()));
}

TEST_F(ReplaceTest, FoldersAndFilesInOtherLetterCases)
{
    TempDir other;
    // The game file exists only in lower case, inside a "BMP" folder.
    std::string lower = m_names[0];
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    other.write("WinPlan/BMP/" + lower, "LOWER");
    m_model.applyWinPlanDir((other / "WinPlan").string());
    // The slot's game file is the path that actually exists, found despite the different letter
    // case.
    const ReplacerModel::Slot slot = m_model.slot(0);
    EXPECT_EQ(slot.gameFile, (other / "WinPlan/BMP" / lower).string());
    EXPECT_TRUE(slot.present);

    ASSERT_TRUE(m_model.startDrag(0));
    EXPECT_TRUE(m_model.drop(0));
    EXPECT_EQ(TempDir::read(other / "WinPlan/BMP" / lower), bitmapTagged("FIRST"));
    // The drop writes to that existing file; it creates neither a "bmp" folder nor a file in the
    // catalogue's letter case.
    EXPECT_FALSE(fs::exists(other / "WinPlan/bmp"));
    EXPECT_FALSE(fs::exists(other / "WinPlan/BMP" / m_names[0]));

    // Nothing in any case: the exact path.
    EXPECT_EQ(findIgnoringCase("/nonexistent/bmp/", "X.BMP"), "/nonexistent/bmp/X.BMP");
}

TEST_F(ReplaceTest, ExitRemovesOnlyThisRunsBackups)
{
    // One of these files belongs to the user; the other has a backup's name but no record from
    // this run.
    m_temp.write("tmp/holiday.bmp", "USER'S OWN");
    m_temp.write("tmp/" + m_names[1], "LEFT FROM AN EARLIER RUN");
    ASSERT_TRUE(m_model.startDrag(0));
    ASSERT_TRUE(m_model.drop(0));
    ASSERT_TRUE(m_model.startDrag(0));
    ASSERT_TRUE(m_model.drop(1)); // a file of its name is no backup: one is made beside it
    // The backup made for slot 1 has a different path from the same-named file already in the
    // folder.
    const std::string made = m_model.backupOf(1);
    EXPECT_NE(made, backup(1));
    EXPECT_EQ(TempDir::read(made), "ORIGINAL 1");
    EXPECT_EQ(TempDir::read(backup(1)), "LEFT FROM AN EARLIER RUN");

    // Only the backups this run recorded are deleted; the other files and the folder itself stay.
    m_model.removeBackups();
    EXPECT_FALSE(fs::exists(backup(0)));
    EXPECT_FALSE(fs::exists(made));
    EXPECT_EQ(TempDir::read(m_temp / "tmp/holiday.bmp"), "USER'S OWN");
    EXPECT_EQ(TempDir::read(backup(1)), "LEFT FROM AN EARLIER RUN");
    EXPECT_TRUE(fs::is_directory(m_temp / "tmp"));
}

} // namespace

namespace {

TEST(NorvaneSettingsTest, StartFolderBackupFolderAndWindowPos)
{
    // The folders cover the cases below: a private "tmp", a sticky folder open to all, a private
    // folder whose "tmp" is open to all, and a "tmp" that is a symbolic link.
    TempDir t;
    fs::create_directories(t / "own/tmp");
    fs::create_directories(t / "shared");
    fs::permissions(t / "shared", fs::perms::all | fs::perms::sticky_bit);
    fs::create_directories(t / "own-but-shared-tmp/tmp");
    fs::permissions(t / "own-but-shared-tmp/tmp", fs::perms::all);
    fs::create_directories(t / "tmp-is-a-link");
    fs::create_directory_symlink(t / "shared", t / "tmp-is-a-link/tmp");
    // The private folder the backups fall back to; it is never created here.
    const std::string mine = (t / "private/").string();
    struct Case
    {
        std::string working;
        std::string start;
        std::string backup;
    };
    // The start folder is the working folder with a "/" added when it is missing. Its "tmp/"
    // becomes the backup folder even when it does not exist yet, as with "new/".
    const Case cases[] = {
        {(t / "own").string(), (t / "own/").string(), (t / "own/tmp/").string()},
        {(t / "new/").string(), (t / "new/").string(), (t / "new/tmp/").string()},
        // The root, and folders others may write to: the backups go to the private folder.
        {"/", "/", mine},
        {(t / "shared").string(), (t / "shared/").string(), mine},
        {(t / "own-but-shared-tmp").string(), (t / "own-but-shared-tmp/").string(), mine},
        {(t / "tmp-is-a-link").string(), (t / "tmp-is-a-link/").string(), mine},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(startFolderFrom(c.working), c.start) << c.working;
        // backupFolderOf is given the result of startFolderFrom, as when the two are called in
        // sequence.
        EXPECT_EQ(backupFolderOf(startFolderFrom(c.working), mine), c.backup) << c.working;
    }

    WindowPlacement placement;
    placement.left = 16;
    placement.top = -4;
    placement.right = 764;
    placement.bottom = 616;
    // Fields left at their defaults print 0, 1 and four −1s before the four rectangle values.
    EXPECT_EQ(formatWindowPos(placement), "0,1,-1,-1,-1,-1,16,-4,764,616");
    placement.flags = 2;
    placement.showCmd = 3;
    // flags and showCmd fill the first two fields, in that order.
    EXPECT_EQ(formatWindowPos(placement), "2,3,-1,-1,-1,-1,16,-4,764,616");
}

} // namespace
