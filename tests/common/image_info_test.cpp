/*
 * Tests readImageInfo, which finds a picture's type, width, height and bits per pixel from its
 * leading bytes alone. It also tests pictureIsComplete, which judges from a BMP header whether the
 * file holds all the pixel data it declares. Headers are assembled byte by byte with little-endian
 * helpers and a JPEG builder, so each field can be set exactly. Truncated or malformed headers
 * must give an invalid result.
 */
#include "image_info.h"

#include <string>

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace {

ImageInfo infoOf(const std::string& bytes)
{
    // Views the string's bytes as std::byte without copying them.
    return readImageInfo(std::span(reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()));
}

std::string le(std::uint32_t v, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += static_cast<char>(i < 4 ? v >> (8 * i) & 0xFF : 0);
    return s;
}

std::string bmpHeader(std::int32_t width, std::int32_t height, int bits)
{
    // 54 bytes: 12 zero bytes for file size, reserved and pixel offset, then info header size 40,
    // width, height, one plane and the depth. 24 zero bytes cover compression through the colour
    // counts.
    return "BM" + le(0, 12) + le(40, 4) + le(static_cast<std::uint32_t>(width), 4) +
           le(static_cast<std::uint32_t>(height), 4) + le(1, 2) +
           le(static_cast<std::uint32_t>(bits), 2) + le(0, 24);
}

std::string jpegFrame(unsigned marker, int width, int height, int precision, int components)
{
    // Start-of-image, a 6-byte APP1 segment and fill bytes come first. Then a frame header of
    // length 17: precision, height, width, component count and 9 zero bytes of component data.
    std::string s = "\xFF\xD8";
    s += std::string("\xFF\xE1\x00\x06", 4) + "Exif"; // a metadata segment first
    s += "\xFF\xFF";                                  // a fill byte
    s += static_cast<char>(0xFF);
    s += static_cast<char>(marker);
    s += std::string("\x00\x11", 2);
    s += static_cast<char>(precision);
    s += static_cast<char>(height >> 8);
    s += static_cast<char>(height & 0xFF);
    s += static_cast<char>(width >> 8);
    s += static_cast<char>(width & 0xFF);
    s += static_cast<char>(components);
    return s + std::string(9, '\0');
}

TEST(ImageInfoTest, ReadsTheFileHeader)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        ImageInfo expected;
    };
    // For JPEG the depth is precision times components, and a negative BMP height means top-down
    // and is reported positive. The stray bytes go in at offset 12, between the fill bytes and the
    // frame marker. In GIF a colour-table size field n gives 2^(n+1) colours: 7 gives 256, so 8
    // bits, and 3 gives 16, so 4 bits. 300 XPM colours count as 24 bits, and the PNG is 16-bit
    // RGBA, 64 bits.
    const Case cases[] = {
        {"bottom-up BMP", bmpHeader(640, 480, 24), {kImageBmp, 640, 480, 24}},
        {"top-down BMP", bmpHeader(50000, -20, 32), {kImageBmp, 50000, 20, 32}},
        {"core BMP",
         "BM" + le(0, 12) + le(12, 4) + le(33, 2) + le(7, 2) + le(1, 2) + le(1, 2),
         {kImageBmp, 33, 7, 1}},
        {"baseline JPEG", jpegFrame(0xC0, 6000, 4000, 8, 3), {kImageJpeg, 6000, 4000, 24}},
        {"JPEG with stray bytes before a marker",
         jpegFrame(0xC0, 30, 20, 8, 3).insert(12, std::string("\x00\x7F\x01", 3)),
         {kImageJpeg, 30, 20, 24}},
        {"progressive grey JPEG", jpegFrame(0xC2, 65535, 2, 8, 1), {kImageJpeg, 65535, 2, 8}},
        {"CMYK JPEG", jpegFrame(0xC1, 10, 10, 8, 4), {kImageJpeg, 10, 10, 32}},
        {"GIF with global table",
         "GIF87a" + le(300, 2) + le(200, 2) + "\xF7" + le(0, 2),
         {kImageGif, 300, 200, 8}},
        {"GIF with local table only",
         "GIF89a" + le(4, 2) + le(4, 2) + std::string(3, '\0') + "!\xF9\x04" + le(0, 4) +
             std::string(1, '\0') + "," + le(0, 8) + "\x83",
         {kImageGif, 4, 4, 4}},
        {"XPM", "/* XPM */\nstatic char* x[] = {\n\"48 32 16 1\",", {kImageXpm, 48, 32, 4}},
        {"true-colour XPM", "/* XPM */\n\"8 8 300 2\"", {kImageXpm, 8, 8, 24}},
        {"16-bit RGBA PNG",
         std::string("\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR", 16) +
             std::string("\x00\x01\x00\x00", 4) + std::string("\x00\x00\x80\x00", 4) + "\x10\x06",
         {kImagePng, 65536, 32768, 64}},
    };
    for (const Case& c : cases) {
        const ImageInfo info = infoOf(c.bytes);
        EXPECT_EQ(info.type, c.expected.type) << c.what;
        EXPECT_EQ(info.width, c.expected.width) << c.what;
        EXPECT_EQ(info.height, c.expected.height) << c.what;
        EXPECT_EQ(info.bitsPerPixel, c.expected.bitsPerPixel) << c.what;
    }
}

TEST(ImageInfoTest, BmpCompletenessTakesTheHeaderAtItsWord)
{
    TempDir dir;
    struct Case
    {
        const char* what;
        std::string bytes;
        bool complete;
    };
    const std::string rows(2 * 8, 'x'); // 2 × 2 pixels at 24 bits: two rows of 8 bytes
    // The core-header cases already carry pixel offset 26 at byte 10. In the absurd case the
    // declared pixels come to about 2^78 bits, far beyond any file, and must be judged incomplete.
    const Case cases[] = {
        {"whole", bmpHeader(2, 2, 24) + rows, true},
        {"one row short", bmpHeader(2, 2, 24) + rows.substr(0, 8), false},
        {"core header, whole",
         "BM" + le(0, 8) + le(26, 4) + le(12, 4) + le(2, 2) + le(2, 2) + le(1, 2) + le(24, 2) +
             rows,
         true},
        {"core header, cut",
         "BM" + le(0, 8) + le(26, 4) + le(12, 4) + le(2, 2) + le(2, 2) + le(1, 2) + le(24, 2) +
             rows.substr(0, 3),
         false},
        {"absurd size and depth", bmpHeader(0x7FFFFFFF, 0x7FFFFFFF, 0xFFFF) + rows, false},
        {"header cut short", bmpHeader(2, 2, 24).substr(0, 20), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = c.bytes;
        // The pixel offset of the full header: 54 bytes.
        if (bytes.size() >= 14 && bytes.compare(14, 4, le(40, 4)) == 0)
            bytes.replace(10, 4, le(54, 4));
        // Every case rewrites the same file.
        EXPECT_EQ(pictureIsComplete(dir.write("p.bmp", bytes), kImageBmp), c.complete);
    }
}

TEST(ImageInfoTest, ShortOrMalformedHeadersAreInvalid)
{
    // Each case is cut before a required field, declares zero width, has scan data before any
    // frame, or matches no known format; XPM also needs numbers in its first string.
    const std::string cases[] = {
        "",
        "BM",
        bmpHeader(10, 10, 24).substr(0, 25),
        bmpHeader(0, 10, 24),
        "\xFF\xD8",
        jpegFrame(0xC0, 10, 10, 8, 3).substr(0, 16),
        std::string("\xFF\xD8\xFF\xDA\x00\x02", 6), // scan data before any frame header
        "GIF89a\x01",
        std::string("\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR", 16),
        "/* XPM */ no strings",
        "/* XPM */ \"12 x 2 1\"",
        "plain text",
    };
    for (const std::string& bytes : cases)
        EXPECT_FALSE(infoOf(bytes).valid()) << bytes.size() << " bytes";
}

} // namespace
