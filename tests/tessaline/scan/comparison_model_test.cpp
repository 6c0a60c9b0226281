/*
 * Tests ComparisonModel without widgets: the fixture's Services stand in for the picture controls,
 * the rename prompt and the scan dialog's line count, and record what each of them was asked. Each
 * test writes small files into a temporary folder, often a BMP header of known size and
 * dimensions, and builds a MatchList. It then constructs the model in list mode (list, entry, move
 * flag, trash flag, services) or conflict mode (two paths, move flag, services), presses buttons,
 * and checks pane texts, button states, position and the files left on disk and in the trash. main
 * sets up a PrivateHome and, where it can, a read-only bind mount before any test runs.
 */
#include "comparison_model.h"

#include <deque>
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "file_entry.h"
#include "image_info.h"
#include "match_list.h"
#include "private_home.h"
#include "private_mounts.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

// A folder on a read-only mount of this program's own, or empty with the reason why not.
std::string g_readOnlyFolder;
// The folder bound onto the read-only mount; a file written here appears, read-only, under
// g_readOnlyFolder.
std::string g_readOnlySource;
// Set by whichever private_mounts call in main fails, and shown in the skip message.
std::string g_noMountReason;

// The header of a 24-bit BMP of the given size, followed by `extra` bytes: enough for the
// picture facts, and sizes told apart by `extra`.
std::string bmp(int width, int height, std::size_t extra = 0)
{
    std::string b = "BM";
    auto le = [&](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            b += static_cast<char>(v >> (8 * i) & 0xFF);
    };
    // le writes each field little-endian, low byte first. The 2-byte signature, four 4-byte
    // fields, width and height, two 2-byte fields and 24 zero bytes make 54 bytes, so bmp(7, 5) is
    // a 54-byte file and bmp(640, 480, 100) is 154 bytes.
    le(0, 4), le(0, 4), le(54, 4), le(40, 4);
    le(static_cast<std::uint32_t>(width), 4), le(static_cast<std::uint32_t>(height), 4);
    // The second 2-byte field is the bit count, which shows up as 24 bits per pixel in the info
    // texts.
    le(1, 2), le(24, 2);
    b += std::string(24, '\0');
    // The padding changes only the file size, so two pictures of equal dimensions can still differ
    // in size.
    return b + std::string(extra, 'p');
}

class RecordingReporter : public FileErrorReporter
{
public:
    void report(const FileError& error) override { errors.push_back(error); }
    std::vector<FileError> errors;
};

class ComparisonTest : public ::testing::Test
{
protected:
    ComparisonModel::Services services()
    {
        ComparisonModel::Services s;
        // Records which file each side shows and returns that file's facts as read from disk.
        s.showPicture = [this](Side side, const std::string& path) {
            shown[side] = path;
            const ImageInfo info = readImageInfo(fs::path(path));
            // As the picture control: nothing read, no type.
            if (!info.valid())
                return PictureFacts{-1, 0, 0, 0};
            return PictureFacts{info.type, info.width, info.height, info.bitsPerPixel};
        };
        // Clearing forgets the side, so a side missing from `shown` means an empty picture.
        s.clearPicture = [this](Side side) { shown.erase(side); };
        // Answers with the next queued name; an empty queue answers with an empty string, which
        // the model treats as Cancel.
        s.askNewName = [this](const std::string& fileName) {
            asked.push_back(fileName);
            if (typed.empty())
                return std::string();
            std::string name = typed.front();
            typed.pop_front();
            return name;
        };
        // Returns the current value of `lines` on each call, so a test can shrink the list while
        // the model is open.
        s.listLines = [this] { return lines; };
        s.errors = &reporter;
        return s;
    }
    std::string path(const fs::path& relative) const { return (m_dir / relative).string(); }

    // A match list of `entries` entries, each a source with its matches (relative paths).
    void makeList(const std::vector<std::pair<std::string, std::vector<std::string>>>& entries)
    {
        for (const auto& [source, matches] : entries)
            for (const std::string& match : matches)
                list.addPair(path(source), path(match));
        // count() gives lines, one per source, not pairs.
        lines = list.count();
    }

    TempDir m_dir;
    MatchList list;
    int lines = 0;
    std::map<Side, std::string> shown;
    std::vector<std::string> asked;
    std::deque<std::string> typed;
    RecordingReporter reporter;
};

TEST_F(ComparisonTest, TheLabelsSayWhatEachSideHolds)
{
    m_dir.write("src/a.bmp", bmp(640, 480, 100));
    m_dir.write("arc/a.bmp", bmp(7, 5));
    m_dir.write("arc/notes.txt", "not a picture");
    makeList({{"src/a.bmp", {"arc/a.bmp", "arc/gone.bmp", "arc/notes.txt"}}});
    ComparisonModel model(list, 0, true, true, services());

    // Three matches under one source, with a single line in all.
    EXPECT_EQ(model.header(), "This source potentially matches 3 files (#1 of 1)");
    const PaneTexts& left = model.pane(Side::Left);
    EXPECT_EQ(left.name, "Filename: a.bmp");
    EXPECT_EQ(left.directory, "Directory:\n  " + path("src") + "/");
    // 154 is the 54-byte header plus 100 bytes of padding; the right file has no padding, hence
    // 54.
    EXPECT_EQ(left.size, "File Size: 154 bytes");
    EXPECT_EQ(left.type, "File Type: Windows Bitmap");
    EXPECT_EQ(left.info, "Additional Info:\n\t640x480\n\t24 bits per pixel");
    EXPECT_EQ(model.pane(Side::Right).size, "File Size: 54 bytes");
    EXPECT_EQ(shown[Side::Right], path("arc/a.bmp"));

    model.press(ComparisonButton::NextMatch); // a file that has vanished
    const PaneTexts& gone = model.pane(Side::Right);
    EXPECT_EQ(gone.name, "Filename: gone.bmp");
    EXPECT_EQ(gone.directory, "Directory:\n  " + path("arc") + "/");
    EXPECT_EQ(gone.size, "File Size: NOT AVAILABLE");
    EXPECT_EQ(gone.type, "Unavailable");
    EXPECT_EQ(gone.info, "Additional Info:\n\tUnavailable");
    EXPECT_FALSE(shown.contains(Side::Right)); // its picture is empty
    EXPECT_EQ(shown[Side::Left], path("src/a.bmp"));

    model.press(ComparisonButton::NextMatch); // no picture at all
    // The file exists but is not a picture: showPicture answers type -1 with zero facts, so the
    // type is blank and the info reads 0x0 and 0 bits.
    EXPECT_EQ(model.pane(Side::Right).type, "File Type: ");
    EXPECT_EQ(model.pane(Side::Right).info, "Additional Info:\n\t0x0\n\t0 bits per pixel");
}

TEST_F(ComparisonTest, SizesAndDimensionsBeyond32Bits)
{
    m_dir.write("src/big.bmp", bmp(70000, 40000));
    const fs::path huge = m_dir.write("arc/big.bmp", "");
    // (5 << 30) + 3 = 5368709123 bytes, past 32 bits; resize_file extends the file without writing
    // data.
    fs::resize_file(huge, (5LL << 30) + 3); // sparse
    makeList({{"src/big.bmp", {"arc/big.bmp"}}});
    ComparisonModel model(list, 0, true, true, services());
    // The dimensions come from the header alone, so no pixel data is needed.
    EXPECT_EQ(model.pane(Side::Left).info, "Additional Info:\n\t70000x40000\n\t24 bits per pixel");
    EXPECT_EQ(model.pane(Side::Right).size, "File Size: 5368709123 bytes");
}

TEST_F(ComparisonTest, TheColourRuleComparesTheTexts)
{
    m_dir.write("one/x.bmp", bmp(2, 2));
    m_dir.write("two/x.bmp", bmp(2, 2));
    // Nine bytes of padding make y.bmp 63 bytes, against 54 for x.bmp.
    m_dir.write("two/y.bmp", bmp(2, 2, 9));
    makeList({{"one/x.bmp", {"two/x.bmp", "two/y.bmp"}}});
    ComparisonModel model(list, 0, true, true, services());
    EXPECT_TRUE(model.sameNames());        // red
    EXPECT_FALSE(model.sameDirectories()); // black
    EXPECT_TRUE(model.sameSizes());        // blue
    model.press(ComparisonButton::NextMatch);
    EXPECT_FALSE(model.sameNames());
    EXPECT_FALSE(model.sameSizes());

    // Blank panes (no entry to show) never count as equal.
    ComparisonModel blank(list, 7, true, true, services());
    EXPECT_FALSE(blank.sameNames());
    EXPECT_FALSE(blank.sameDirectories());
    EXPECT_FALSE(blank.sameSizes());
}

TEST_F(ComparisonTest, WhatTheContentsLineSays)
{
    struct Case
    {
        const char* what;
        std::string left, right;
        std::string expected;
    };
    // The bytes are compared only when the sizes match; files of other sizes leave the line empty.
    const Case cases[] = {
        {"equal", "same bytes", "same bytes", "Contents identical"},
        {"equal size, other bytes", "same bytes", "sane bytes", "Contents differ"},
        {"other sizes", "short", "much longer", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MatchList pair;
        // Each case gets its own folder named after it, so files from earlier cases do not clash.
        const auto left = m_dir.write(fs::path(c.what) / "l/p.jpg", c.left);
        const auto right = m_dir.write(fs::path(c.what) / "r/p.jpg", c.right);
        pair.addPair(left.string(), right.string());
        // lines must match the new one-line list, because listLines reads this field.
        lines = 1;
        EXPECT_EQ(ComparisonModel(pair, 0, true, true, services()).contents(), c.expected);
    }
}

TEST_F(ComparisonTest, NavigationOverMatchesAndLines)
{
    for (const char* name : {"s0.jpg", "s1.jpg", "s2.jpg", "m0.jpg", "m1.jpg", "m2.jpg"})
        m_dir.write(name, name);
    // m0 and m1 appear under two sources each; there are three lines, the first with three
    // matches.
    makeList({{"s0.jpg", {"m0.jpg", "m1.jpg", "m2.jpg"}},
              {"s1.jpg", {"m0.jpg"}},
              {"s2.jpg", {"m1.jpg"}}});
    ASSERT_EQ(lines, 3);
    ComparisonModel model(list, 0, true, true, services());
    struct Expected
    {
        bool previousMatch, nextMatch, previousFile, nextFile;
    };
    auto state = [&] {
        return Expected{model.enabled(ComparisonButton::PreviousMatch),
                        model.enabled(ComparisonButton::NextMatch),
                        model.enabled(ComparisonButton::PreviousFile),
                        model.enabled(ComparisonButton::NextFile)};
    };
    auto expect = [&](const char* where, Expected e) {
        SCOPED_TRACE(where);
        const Expected s = state();
        EXPECT_EQ(s.previousMatch, e.previousMatch);
        EXPECT_EQ(s.nextMatch, e.nextMatch);
        EXPECT_EQ(s.previousFile, e.previousFile);
        EXPECT_EQ(s.nextFile, e.nextFile);
    };
    expect("first line, match 0 of 3", {false, true, false, true});
    // Focus starts on Next File in List while a next line exists.
    EXPECT_EQ(model.focus(), ComparisonButton::NextFile);
    model.press(ComparisonButton::NextMatch);
    expect("match 1 of 3", {true, true, false, true});
    model.press(ComparisonButton::NextMatch);
    expect("match 2 of 3", {true, false, false, true});
    model.press(ComparisonButton::NextMatch); // disabled: nothing happens
    EXPECT_EQ(model.matchNumber(), 2);
    model.press(ComparisonButton::NextFile);
    // The middle line has one match, so both match buttons are off.
    expect("middle line", {false, false, true, true});
    EXPECT_EQ(model.header(), "This source potentially matches 1 files (#2 of 3)");
    model.press(ComparisonButton::NextFile);
    expect("last line", {false, false, true, false});
    // On the last line Next File is off, so focus moves to Return to File List.
    EXPECT_EQ(model.focus(), ComparisonButton::ReturnToList);
    model.press(ComparisonButton::PreviousFile);
    EXPECT_EQ(model.entryIndex(), 1);

    // The scan dialog's list shrank meanwhile: Next File in List follows it.
    lines = 2;
    // The states follow the new count with no button pressed: entry 1 is now the last line.
    expect("middle line of a shorter list", {false, false, true, false});
}

TEST_F(ComparisonTest, AdvanceAfterDeletingTheSource)
{
    for (const char* name : {"s0.jpg", "s1.jpg", "m0.jpg", "m1.jpg"})
        m_dir.write(name, name);
    makeList({{"s0.jpg", {"m0.jpg"}}, {"s1.jpg", {"m1.jpg"}}});
    // From the last line: back to the previous one.
    ComparisonModel model(list, 1, true, false, services());
    // With the trash flag off, the source s1.jpg is removed for good.
    model.press(ComparisonButton::DeleteMeLeft);
    EXPECT_FALSE(fs::exists(m_dir / "s1.jpg"));
    EXPECT_FALSE(model.closed());
    EXPECT_EQ(model.entryIndex(), 0);
    // From the first of two: on to the next, whose file is gone now, shown as not available.
    model.press(ComparisonButton::DeleteMeLeft);
    EXPECT_EQ(model.entryIndex(), 1);
    EXPECT_EQ(model.pane(Side::Left).size, "File Size: NOT AVAILABLE");

    // The only line: the dialog closes.
    MatchList one;
    const auto a = m_dir.write("only/a.jpg", "a");
    const auto b = m_dir.write("only/b.jpg", "b");
    one.addPair(a.string(), b.string());
    lines = 1;
    ComparisonModel alone(one, 0, true, false, services());
    alone.press(ComparisonButton::DeleteMeLeft);
    // Deleting the source of the only line leaves nothing to show, so the model closes.
    EXPECT_TRUE(alone.closed());
}

TEST_F(ComparisonTest, ListModeActionsOnRealFiles)
{
    struct Case
    {
        const char* what;
        ComparisonButton button;
        bool moveFiles;
        std::map<std::string, std::string> after; // file -> content; others gone
    };
    // A move removes the file it took from, a copy keeps both, and a delete removes only its own
    // side; o/y.jpg must survive every case.
    const Case cases[] = {
        {"delete left",
         ComparisonButton::DeleteMeLeft,
         true,
         {{"r/x.jpg", "RIGHT"}, {"o/y.jpg", "Y"}}},
        {"delete right",
         ComparisonButton::DeleteMeRight,
         true,
         {{"l/x.jpg", "LEFT"}, {"o/y.jpg", "Y"}}},
        {"move right over left",
         ComparisonButton::ThatToThisLeft,
         true,
         {{"l/x.jpg", "RIGHT"}, {"o/y.jpg", "Y"}}},
        {"copy right over left",
         ComparisonButton::ThatToThisLeft,
         false,
         {{"l/x.jpg", "RIGHT"}, {"r/x.jpg", "RIGHT"}, {"o/y.jpg", "Y"}}},
        {"move left over right",
         ComparisonButton::ThatToThisRight,
         true,
         {{"r/x.jpg", "LEFT"}, {"o/y.jpg", "Y"}}},
        {"copy left over right",
         ComparisonButton::ThatToThisRight,
         false,
         {{"l/x.jpg", "LEFT"}, {"r/x.jpg", "LEFT"}, {"o/y.jpg", "Y"}}},
    };
    for (const bool toTrash : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (toTrash ? ", trash" : ", for good"));
            // Clears the three folders so that each case starts from the same three files.
            fs::remove_all(m_dir.path() / "l");
            fs::remove_all(m_dir.path() / "r");
            fs::remove_all(m_dir.path() / "o");
            m_dir.write("l/x.jpg", "LEFT");
            m_dir.write("r/x.jpg", "RIGHT");
            m_dir.write("o/y.jpg", "Y");
            MatchList pair;
            pair.addPair(path("l/x.jpg"), path("r/x.jpg"));
            pair.addPair(path("o/y.jpg"), path("l/x.jpg"));
            lines = 2;
            ComparisonModel model(pair, 0, c.moveFiles, toTrash, services());
            model.press(c.button);
            std::map<std::string, std::string> files;
            // Gathers every regular file under the temporary folder with its content; any file
            // missing from `after` must be gone.
            for (const auto& entry : fs::recursive_directory_iterator(m_dir.path())) {
                if (entry.is_regular_file())
                    files[fs::relative(entry.path(), m_dir.path()).string()] =
                        TempDir::read(entry.path());
            }
            EXPECT_EQ(files, c.after);
            EXPECT_TRUE(reporter.errors.empty());
        }
    }
}

TEST_F(ComparisonTest, TheFileThatToThisReplacesGoesToTheTrashFirst)
{
    // The trash lies under XDG_DATA_HOME, where a replaced x.jpg lands as Trash/files/x.jpg.
    const fs::path trash = fs::path(std::getenv("XDG_DATA_HOME")) / "Trash/files/x.jpg";
    struct Case
    {
        ComparisonButton button;
        bool moveFiles;
        const char* replaced; // what the trash holds afterwards
    };
    // Whichever side is replaced, its old content goes to the trash when trashing is on, for a
    // move and for a copy alike.
    const Case cases[] = {
        {ComparisonButton::ThatToThisLeft, true, "LEFT"},
        {ComparisonButton::ThatToThisLeft, false, "LEFT"},
        {ComparisonButton::ThatToThisRight, true, "RIGHT"},
        {ComparisonButton::ThatToThisRight, false, "RIGHT"},
    };
    for (const bool toTrash : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(c.button) << " move " << c.moveFiles
                                            << " trash " << toTrash);
            // Removes the whole Trash folder so that each case's file lands under its plain name.
            fs::remove_all(trash.parent_path().parent_path());
            // Rewrites both files, since the previous case moved or replaced one of them.
            m_dir.write("l/x.jpg", "LEFT");
            m_dir.write("r/x.jpg", "RIGHT");
            MatchList pair;
            pair.addPair(path("l/x.jpg"), path("r/x.jpg"));
            lines = 1;
            ComparisonModel model(pair, 0, c.moveFiles, toTrash, services());
            model.press(c.button);
            if (toTrash)
                EXPECT_EQ(TempDir::read(trash), c.replaced);
            else
                EXPECT_FALSE(fs::exists(trash));
            EXPECT_TRUE(reporter.errors.empty());
        }
    }
}

TEST_F(ComparisonTest, TwoNamesOfOneFileAreNeverDeletedOrReplaced)
{
    m_dir.write("l/x.jpg", "ONE FILE");
    fs::create_directories(m_dir / "r");
    // A hard link gives two paths to one file.
    fs::create_hard_link(m_dir / "l/x.jpg", m_dir / "r/x.jpg");
    MatchList pair;
    pair.addPair(path("l/x.jpg"), path("r/x.jpg"));
    lines = 1;
    ComparisonModel model(pair, 0, true, false, services());
    EXPECT_EQ(model.contents(), "Both sides are the same file");
    for (const ComparisonButton button :
         {ComparisonButton::DeleteMeLeft, ComparisonButton::DeleteMeRight,
          ComparisonButton::ThatToThisLeft, ComparisonButton::ThatToThisRight,
          ComparisonButton::RenameMeLeft, ComparisonButton::RenameMeRight}) {
        // Every button that deletes, replaces or renames is off, and pressing it anyway changes
        // nothing.
        EXPECT_FALSE(model.enabled(button));
        model.press(button);
    }
    EXPECT_EQ(TempDir::read(m_dir / "l/x.jpg"), "ONE FILE");
    // Conflict mode too: the picture and "the file there" as one file.
    ComparisonModel conflict(path("l/x.jpg"), path("r/x.jpg"), true, services());
    EXPECT_FALSE(conflict.enabled(ComparisonButton::DeleteMeRight));
    EXPECT_FALSE(conflict.enabled(ComparisonButton::ThatToThisRight));
    conflict.press(ComparisonButton::DeleteMeRight);
    EXPECT_EQ(TempDir::read(m_dir / "r/x.jpg"), "ONE FILE");
}

TEST_F(ComparisonTest, AReadOnlySideIsCopiedNeverMovedAndItsButtonsAreOff)
{
    // Skips when main could not set up the mount; the reason says why.
    if (g_readOnlyFolder.empty())
        GTEST_SKIP() << "no read-only mount of the test's own: " << g_noMountReason;
    // Written through the writable source so that the file appears on the read-only mount.
    std::ofstream(g_readOnlySource + "/x.jpg") << "ON THE CARD";
    m_dir.write("l/x.jpg", "LEFT");
    MatchList pair;
    pair.addPair(path("l/x.jpg"), g_readOnlyFolder + "/x.jpg");
    lines = 1;
    ComparisonModel model(pair, 0, true, false, services());
    for (const ComparisonButton b :
         {ComparisonButton::DeleteMeRight, ComparisonButton::ThatToThisRight,
          ComparisonButton::RenameMeRight})
        EXPECT_FALSE(model.enabled(b)) << static_cast<int>(b);
    // Copying from the read-only side over the left side stays possible.
    EXPECT_TRUE(model.enabled(ComparisonButton::ThatToThisLeft));
    model.press(ComparisonButton::ThatToThisLeft); // moving is asked for: it is copied
    EXPECT_EQ(TempDir::read(m_dir / "l/x.jpg"), "ON THE CARD");
    EXPECT_EQ(TempDir::read(g_readOnlyFolder + "/x.jpg"), "ON THE CARD");
    EXPECT_TRUE(reporter.errors.empty());
    // Removed through the source, since the mount itself is read-only.
    fs::remove(g_readOnlySource + "/x.jpg");
}

TEST_F(ComparisonTest, RenameInItsFolderOrToAPath)
{
    for (const char* name : {"l/x.jpg", "r/x.jpg", "l/y.jpg", "r/y.jpg"})
        m_dir.write(name, name);
    makeList({{"l/x.jpg", {"r/x.jpg"}}, {"l/y.jpg", {"r/y.jpg"}}});
    ComparisonModel model(list, 0, true, true, services());

    typed = {"new.jpg"};
    // The prompt is offered the old name x.jpg; a bare name renames the file within its own
    // folder.
    model.press(ComparisonButton::RenameMeRight);
    EXPECT_EQ(asked, std::vector<std::string>{"x.jpg"});
    EXPECT_EQ(TempDir::read(m_dir / "r/new.jpg"), "r/x.jpg");
    EXPECT_EQ(model.entryIndex(), 1); // the last match dealt with: the next line

    fs::create_directories(m_dir / "elsewhere");
    // A full path moves the file to that path instead of renaming it in place.
    typed = {path("elsewhere/moved.jpg")};
    model.press(ComparisonButton::RenameMeLeft);
    EXPECT_EQ(TempDir::read(m_dir / "elsewhere/moved.jpg"), "l/y.jpg");
    EXPECT_FALSE(fs::exists(m_dir / "l/y.jpg"));

    // Cancel renames nothing; a failed rename stays on the same pair with its message.
    ComparisonModel again(list, 0, true, true, services());
    // With an empty queue the prompt answers as Cancel.
    typed.clear();
    again.press(ComparisonButton::RenameMeLeft);
    EXPECT_TRUE(fs::exists(m_dir / "l/x.jpg"));
    typed = {path("no-such-folder/z.jpg")};
    again.press(ComparisonButton::RenameMeLeft);
    EXPECT_TRUE(fs::exists(m_dir / "l/x.jpg"));
    EXPECT_EQ(again.entryIndex(), 0);
    // Only the failed rename is reported, not the cancelled one.
    EXPECT_EQ(reporter.errors.size(), 1u);
}

TEST_F(ComparisonTest, AFailedRequestStaysOnThePair)
{
    m_dir.write("l/x.jpg", "LEFT");
    m_dir.write("o/y.jpg", "Y");
    MatchList pair;
    pair.addPair(path("l/x.jpg"), path("r/x.jpg")); // the right file is not there
    pair.addPair(path("o/y.jpg"), path("l/x.jpg"));
    lines = 2;
    ComparisonModel model(pair, 0, true, false, services());
    model.press(ComparisonButton::DeleteMeRight);
    EXPECT_EQ(model.entryIndex(), 0);
    EXPECT_FALSE(model.closed());
    model.press(ComparisonButton::ThatToThisLeft); // nothing to put there
    EXPECT_EQ(TempDir::read(m_dir / "l/x.jpg"), "LEFT");
    // One error each for the failed delete and the failed replace.
    EXPECT_EQ(reporter.errors.size(), 2u);
}

TEST_F(ComparisonTest, ConflictModeHandsTheChoiceBack)
{
    struct Case
    {
        const char* what;
        bool move;
        ComparisonButton button;
        std::vector<std::string> typed;
        ComparisonModel::Action action;
        bool reload;
        std::string newName;
        bool leftThere, rightThere;
    };
    // Per case: the move flag, the button, the names the prompt answers with, the recorded action,
    // whether the caller must reload, the new name handed back and which files remain.
    const Case cases[] = {
        {"delete the picture",
         true,
         ComparisonButton::DeleteMeLeft,
         {},
         ComparisonModel::kDeletePicture,
         false,
         "",
         true,
         true},
        {"move over",
         true,
         ComparisonButton::ThatToThisRight,
         {},
         ComparisonModel::kMovePicture,
         false,
         "",
         true,
         true},
        {"copy over",
         false,
         ComparisonButton::ThatToThisRight,
         {},
         ComparisonModel::kCopyPicture,
         false,
         "",
         true,
         true},
        {"rename the picture",
         true,
         ComparisonButton::RenameMeLeft,
         {"other name.jpg"},
         ComparisonModel::kRenamePicture,
         true,
         "other name.jpg",
         true,
         true},
        {"rename the file there",
         true,
         ComparisonButton::RenameMeRight,
         {"old.jpg"},
         ComparisonModel::kNoAction,
         true,
         "",
         true,
         false},
        {"delete the file there",
         true,
         ComparisonButton::DeleteMeRight,
         {},
         ComparisonModel::kNoAction,
         true,
         "",
         true,
         false},
        {"return",
         true,
         ComparisonButton::ReturnToList,
         {},
         ComparisonModel::kNoAction,
         false,
         "",
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case in its own folder named after it, holding a picture and the file already at
        // its destination.
        const auto left = m_dir.write(fs::path(c.what) / "pics/p.jpg", "the picture");
        const auto right = m_dir.write(fs::path(c.what) / "dest/p.jpg", "already there");
        typed.assign(c.typed.begin(), c.typed.end());
        ComparisonModel model(left.string(), right.string(), c.move, services());
        EXPECT_EQ(model.header(), "The following files are a potential match:");
        model.press(c.button);
        EXPECT_TRUE(model.closed());
        EXPECT_EQ(model.action(), c.action);
        // reload is expected only for the three cases that rename the picture or rename or delete
        // the file there.
        EXPECT_EQ(model.reload(), c.reload);
        EXPECT_EQ(model.newName(), c.newName);
        EXPECT_EQ(fs::exists(left), c.leftThere); // the picture is never touched here
        EXPECT_EQ(fs::exists(right), c.rightThere);
    }
    // The file there deleted from the dialog went to the trash.
    const fs::path trash = fs::path(std::getenv("XDG_DATA_HOME")) / "Trash/files/p.jpg";
    // Only the delete case put a p.jpg into the trash, so this content comes from it.
    EXPECT_EQ(TempDir::read(trash), "already there");
}

TEST_F(ComparisonTest, ConflictModeButtons)
{
    const auto left = m_dir.write("pics/p.jpg", "a");
    const auto right = m_dir.write("dest/p.jpg", "b");
    for (const bool move : {true, false}) {
        SCOPED_TRACE(move ? "move" : "copy");
        ComparisonModel model(left.string(), right.string(), move, services());
        // In conflict mode the caption follows the move flag.
        EXPECT_EQ(model.caption(ComparisonButton::ThatToThisLeft),
                  move ? "Move That to This  <<<" : "Copy That to This  <<<");
        EXPECT_EQ(model.caption(ComparisonButton::ThatToThisRight),
                  move ? ">>>  Move That to This" : ">>>  Copy That to This");
        for (const ComparisonButton b :
             {ComparisonButton::PreviousMatch, ComparisonButton::NextMatch,
              ComparisonButton::PreviousFile, ComparisonButton::NextFile,
              ComparisonButton::ThatToThisLeft})
            EXPECT_FALSE(model.enabled(b)) << static_cast<int>(b);
        // With navigation and the left replace off, focus rests on Return to File List.
        EXPECT_EQ(model.focus(), ComparisonButton::ReturnToList);
        model.press(ComparisonButton::ThatToThisLeft); // off: nothing happens
        EXPECT_FALSE(model.closed());
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Constructed before any test and kept until main returns.
    const PrivateHome home;
    TempDir mounts;
    const fs::path source = mounts / "card-source";
    const fs::path card = mounts / "card";
    fs::create_directories(source);
    fs::create_directories(card);
    // Each step runs only if the one before succeeded; any failure leaves g_readOnlyFolder empty
    // and its reason in g_noMountReason, and the read-only test then skips.
    if (private_mounts::enter(g_noMountReason) &&
        private_mounts::bind(source.string(), card.string(), g_noMountReason) &&
        private_mounts::makeReadOnly(card.string(), g_noMountReason)) {
        g_readOnlyFolder = card.string();
        g_readOnlySource = source.string();
    }
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Unmounts only what was mounted, before `mounts` and `home` go out of scope at the end of
    // main.
    if (!g_readOnlyFolder.empty())
        private_mounts::unmount(g_readOnlyFolder);
    return result;
}
