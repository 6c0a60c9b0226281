/*
 * Tests the pure view logic against fixed numbers: layOutView's control rectangles for a window
 * size, and the sort commands' enabled and checked states, send-to folder and move choice,
 * extension filters and status texts. Each table-driven test loops over cases under SCOPED_TRACE,
 * so a failure names the case that broke. FakeSettings supplies the configuration, and it is
 * changed between cases only in SendToTarget.
 */
#include <gtest/gtest.h>

#include "command_ids.h"
#include "fake_settings.h"
#include "sort_commands.h"
#include "view_layout.h"

// Lets gtest print a ControlRect as (x,y wxh) in failure messages instead of raw bytes.
inline void PrintTo(const ControlRect& r, std::ostream* out)
{
    *out << '(' << r.x << ',' << r.y << ' ' << r.width << 'x' << r.height << ')';
}

namespace {

TEST(ViewLayoutTest, TheDocumentedHeight)
{
    const ViewLayout v = layOutView(1000, 489);
    EXPECT_EQ(v.buttonHeight, 20);
    EXPECT_EQ(v.bigButtonHeight, 30);
    EXPECT_EQ(v.firstDestinationTop, 53);
    EXPECT_EQ(v.deleteButton, (ControlRect{888, 23, 108, 30})); // spans 23 to 53
    EXPECT_EQ(v.destinations[0], (ControlRect{888, 53, 108, 20}));
    // The twentieth slot starts at 53 + 19 × 20 = 433.
    EXPECT_EQ(v.destinations[19], (ControlRect{888, 433, 108, 20})); // ends at 453
    EXPECT_EQ(v.home, (ControlRect{888, 455, 108, 30}));
    EXPECT_EQ(v.tabs, (ControlRect{883, 0, 117, 489}));
    EXPECT_EQ(v.tree, (ControlRect{3, 3, 203, 144})); // trunc(483 × 0.3)
    EXPECT_EQ(v.list,
              (ControlRect{3, 151, 203, 336})); // trunc(486 × 0.3) + 6, trunc(483 × 0.7) − 2
    EXPECT_EQ(v.picture, (ControlRect{211, 3, 669, 484})); // cx − 331, cy − 5
}

TEST(ViewLayoutTest, SmallHeightsAndWidths)
{
    struct Case
    {
        int cx, cy;
        int d, e, f;
    };
    // Each row gives window width and height, then the expected button height, big button height
    // and first destination top. For 489 high, (489 − 29) / 23 = 20 matches TheDocumentedHeight.
    const Case cases[] = {
        {1000, 52, 1, 1, 25}, // d = 23 / 23
        {1000, 51, 0, 0, 34}, // from 51 down to 29 the buttons have no height
        {1000, 29, 0, 0, 23},   {1000, 7, 0, 0, 12}, // (7 − 29) / 23 truncates to 0 still
        {1000, 6, -1, -1, 22},                       // below: negative, the sizes shown as 0
        {300, 489, 20, 30, 53},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cx) + " x " + std::to_string(c.cy));
        const ViewLayout v = layOutView(c.cx, c.cy);
        EXPECT_EQ(v.buttonHeight, c.d);
        EXPECT_EQ(v.bigButtonHeight, c.e);
        EXPECT_EQ(v.firstDestinationTop, c.f);
        // Even where the button height is negative, the rectangle sizes must not go below zero.
        EXPECT_GE(v.destinations[0].height, 0);
        EXPECT_GE(v.deleteButton.height, 0);
        EXPECT_GE(v.picture.width, 0); // cx − 331 below zero at 300 wide
        // The tab strip stays 117 wide against the right edge at any size, for example 1000 − 117
        // = 883.
        EXPECT_EQ(v.tabs.x, c.cx - 117);
    }
    // 300 − 331 = −31, so the picture width is held at 0.
    EXPECT_EQ(layOutView(300, 489).picture.width, 0);
}

TEST(SortCommandsTest, CommandStates)
{
    FakeSettings settings;
    // The fit setting of 1 is what makes the resize toggle come out checked further down.
    settings.fit = 1;
    settings.dirs[3] = "/pics/cats";
    struct Case
    {
        const char* what;
        SortViewState state;
        bool deletePicture, next, previous, deleteFilespec;
    };
    // Each state lists whether a picture is current, its zero-based index and the item count, in
    // the same order fileCountText reads them.
    const Case cases[] = {
        {"empty list", {false, -1, 0}, false, false, false, false},
        // Without a current picture, Down starts at the first, Up at the last.
        {"items, none current", {false, -1, 3}, false, true, true, true},
        {"first of three", {true, 0, 3}, true, true, false, true},
        {"middle", {true, 1, 3}, true, true, true, true},
        {"last", {true, 2, 3}, true, false, true, true},
        {"only", {true, 0, 1}, true, false, false, true},
    };
    // Dereferences the optional without a check, so only ids that sortCommandState handles may go
    // through this helper.
    auto enabled = [&](int id, const SortViewState& s) {
        return sortCommandState(id, s, settings)->enabled;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(enabled(cmd::kDeletePicture, c.state), c.deletePicture);
        EXPECT_EQ(enabled(cmd::kNextImage, c.state), c.next);
        EXPECT_EQ(enabled(cmd::kPreviousImage, c.state), c.previous);
        EXPECT_EQ(enabled(cmd::kDeleteFilespec, c.state), c.deleteFilespec);
        for (int always : {cmd::kGoHome, cmd::kRefresh, cmd::kToggleResize, cmd::kToggleCenter,
                           cmd::kSelectSet1, cmd::kSelectSet5, 1003})
            EXPECT_TRUE(enabled(always, c.state)) << always;
        EXPECT_TRUE(enabled(2003, c.state));
        EXPECT_FALSE(enabled(2004, c.state));
        EXPECT_FALSE(enabled(2020, c.state)); // no home folder
    }
    // Checked states are read with a default state, because they depend on the settings alone.
    const SortViewState none;
    EXPECT_TRUE(sortCommandState(cmd::kToggleResize, none, settings)->checked);
    EXPECT_FALSE(sortCommandState(cmd::kToggleCenter, none, settings)->checked);
    // Commands handled elsewhere must give an empty optional, not a disabled state.
    for (int notMine : {cmd::kClearPicture, cmd::kAppExit, cmd::kAppAbout, cmd::kEditCopy,
                        cmd::kProgramConfig, cmd::kScanDirectory})
        EXPECT_FALSE(sortCommandState(notMine, none, settings).has_value()) << notMine;
}

// The folder always gets a single trailing slash, and a leading ~ is expanded with the home path
// passed in. Index 20 sends to homeFolder.
TEST(SortCommandsTest, SendToTarget)
{
    FakeSettings settings;
    settings.dirs[0] = "/pics/cats";
    settings.dirs[1] = "/pics/dogs/";
    settings.dirs[2] = "~/Pictures/birds";
    settings.dirs[3] = "~";
    settings.homeFolder = "/pics/in";
    struct Case
    {
        int index;
        bool reversed;
        int moveFiles;
        std::string folder;
        bool move;
    };
    // The cases show that move equals MoveFiles, and that the reversed flag flips it.
    const Case cases[] = {
        {0, false, 1, "/pics/cats/", true},
        {0, true, 1, "/pics/cats/", false},
        {0, false, 0, "/pics/cats/", false},
        {0, true, 0, "/pics/cats/", true},
        {1, false, 1, "/pics/dogs/", true}, // no second separator
        {2, false, 1, "/home/ann/Pictures/birds/", true},
        {3, false, 1, "/home/ann/", true},
        {20, false, 1, "/pics/in/", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + (c.reversed ? " shift" : "") +
                     " MoveFiles=" + std::to_string(c.moveFiles));
        // Only move changes per case, and the folders stay as set above.
        settings.move = c.moveFiles;
        const SendDecision d = sendToTarget(c.index, c.reversed, settings, "/home/ann");
        EXPECT_EQ(d.folder, c.folder);
        EXPECT_EQ(d.move, c.move);
    }
}

TEST(SortCommandsTest, FilterFlags)
{
    struct Case
    {
        int flags;
        std::vector<std::string> extensions;
    };
    // Flags 3 give the first three extensions and 8 gives .PNG. The 16 bit empties the list even
    // alongside the lower bits (31), and 0 gives none.
    const Case cases[] = {
        {3, {".JPG", ".JPEG", ".GIF"}},
        {15, {".JPG", ".JPEG", ".GIF", ".BMP", ".PNG"}},
        {16, {}},
        {31, {}},
        {0, {}},
        {8, {".PNG"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(extensionsFor(c.flags), c.extensions) << c.flags;
}

TEST(SortCommandsTest, StatusTexts)
{
    // The index is zero-based, so 4 is shown as #5, and without a current picture only the count
    // is shown.
    EXPECT_EQ(fileCountText({true, 4, 12}), "#5 of 12 files");
    EXPECT_EQ(fileCountText({false, -1, 12}), "12 files");
    EXPECT_EQ(fileCountText({false, -1, 0}), "0 files");
    EXPECT_EQ(autoText(1), "Auto ON");
    EXPECT_EQ(autoText(0), "");
}

} // namespace
