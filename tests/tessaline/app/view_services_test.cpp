/*
 * Checks that ProgramSortSettings and ProgramScanSettings are views onto one ProgramSettings:
 * values set on program.config and program.targets show through their getters, and their setters
 * change the program's own values. Per-set values follow whichever set is selected at the time of
 * each call.
 */
#include "view_services.h"

#include <gtest/gtest.h>

#include "program_settings.h"

namespace {

// The sorting view and the duplicate finder read and write the program's settings through
// these two mappings: each of their values is the entry of the profile it names, the active
// set's where a set is meant.
TEST(ViewServicesTest, TheViewsSettingsAreTheProgramsEntries)
{
    ProgramSettings program;
    program.config.setFitPicToWindow(1);
    program.config.setCenterPic(0);
    program.config.setMoveFiles(0);
    program.config.setUseRecyclingBin(1);
    program.config.setScanFileSizes(0);
    program.config.setMinimizeOnScan(1);
    // Index 2 is the third set, so the home set next belongs to set 3.
    program.targets.setSelectionSet(2);
    program.targets.setHome("/home of set 3");
    program.targets.setTargetName(4, "Cats");
    program.targets.setTargetDir(4, "/cats");
    program.targets.setSourceDir("/source");
    program.targets.setArchiveDir("/archives");

    ProgramSortSettings sort(program);
    EXPECT_EQ(sort.fitPicToWindow(), 1);
    EXPECT_EQ(sort.centerPic(), 0);
    EXPECT_EQ(sort.moveFiles(), 0);
    EXPECT_EQ(sort.useRecyclingBin(), 1);
    EXPECT_EQ(sort.filterFlags(), program.config.filterFlags());
    EXPECT_EQ(sort.selectionSet(), 2);
    EXPECT_EQ(sort.home(), "/home of set 3");
    EXPECT_EQ(sort.targetName(4), "Cats");
    EXPECT_EQ(sort.targetDir(4), "/cats");
    sort.setFitPicToWindow(0);
    sort.setCenterPic(1);
    // Changing the selection through the view moves home and targetName over to set 4, whose
    // entries were never set here.
    sort.setSelectionSet(4);
    EXPECT_EQ(program.config.fitPicToWindow(), 0);
    EXPECT_EQ(program.config.centerPic(), 1);
    EXPECT_EQ(program.targets.selectionSet(), 4);
    EXPECT_EQ(sort.home(), program.targets.set(4).home); // now the fifth set's
    EXPECT_EQ(sort.targetName(4), program.targets.set(4).names[4]);

    ProgramScanSettings scan(program);
    EXPECT_EQ(scan.sourceDir(), "/source");
    EXPECT_EQ(scan.archiveDir(), "/archives");
    // The scan view hands the stored 0 or 1 values out as bools.
    EXPECT_FALSE(scan.scanFileSizes());
    EXPECT_TRUE(scan.minimizeOnScan());
    EXPECT_FALSE(scan.moveFiles());
    EXPECT_TRUE(scan.useRecyclingBin());
    scan.setSourceDir("/new source");
    scan.setArchiveDir("/new archives");
    scan.setScanFileSizes(true);
    scan.setMinimizeOnScan(false);
    EXPECT_EQ(program.targets.sourceDir(), "/new source");
    EXPECT_EQ(program.targets.archiveDir(), "/new archives");
    EXPECT_EQ(program.config.scanFileSizes(), 1);
    EXPECT_EQ(program.config.minimizeOnScan(), 0);
}

} // namespace
