/*
 * Checks the status-line and title texts built from a PictureStatus, and which paths isPictureFile
 * accepts.
 */
#include "picture_status.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureStatusTest, StatusAndTitleTexts)
{
    // The status text upper-cases the whole path and adds width x height x depth and the byte
    // count; the title keeps only the file name in its own case.
    PictureStatus jpeg{true, "/pics/Cat.jpg", 640, 480, 24, 123456, 1};
    EXPECT_EQ(pictureStatusText(jpeg),
              "/PICS/CAT.JPG - 640x480x24 bpp,  123456 bytes,  JFIF Compliant");
    EXPECT_EQ(pictureTitleText(jpeg), " Cat.jpg");
    PictureStatus huge = jpeg;
    // 5LL << 30 is 5368709120, beyond 32 bits, and must appear in full.
    huge.fileSize = 5LL << 30;
    huge.type = 9; // no description: the file's ending names the format
    EXPECT_EQ(pictureStatusText(huge), "/PICS/CAT.JPG - 640x480x24 bpp,  5368709120 bytes,  JPG");
    PictureStatus webp{true, "/pics/leaf.webp", 16, 16, 32, 900, 5 + 1};
    EXPECT_EQ(pictureStatusText(webp), "/PICS/LEAF.WEBP - 16x16x32 bpp,  900 bytes,  WEBP");
    // The dot in pics.d is not taken as an ending, so nothing follows the byte count.
    PictureStatus bare{true, "/pics.d/picture", 1, 1, 8, 10, 9}; // no ending at all
    EXPECT_EQ(pictureStatusText(bare), "/PICS.D/PICTURE - 1x1x8 bpp,  10 bytes");
    const PictureStatus none;
    EXPECT_EQ(pictureStatusText(none), "Ready");
    EXPECT_EQ(pictureTitleText(none), " Quillmoor");
}

TEST(PictureStatusTest, WhatCountsAsAPicture)
{
    struct Case
    {
        const char* path;
        bool picture;
    };
    const Case cases[] = {
        {"/p/a.jpg", true},   {"/p/a.JPEG", true},    {"/p/a.peg", true}, // substring of "JPEG"
        {"/p/a.if", true},    {"/p/a.png", true},     {"/p/a.txt", false},
        {"/p/readme", false}, {"/p.d/readme", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isPictureFile(c.path), c.picture) << c.path;
}

} // namespace
