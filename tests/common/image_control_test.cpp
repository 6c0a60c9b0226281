/*
 * Exercises CImageControl, a Qt widget that opens a picture file, reports its type, size and
 * colour depth, and paints it. Test pictures are made in memory: most by saving Qt images, the
 * variants Qt cannot write (4-bit BMP, core-header BMP, GIF) by hand, and damaged ones by cutting
 * or patching valid bytes. The tests check the values read from each file and that a failed open
 * also clears an earlier picture. They also check that a window-fitted picture is decoded at a
 * reduced scale and decoded again only once resizing stops, where the picture is painted, and the
 * mouse-down signal.
 */
#include "image_control.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "temp_dir.h"

namespace {

// Encodes the image into memory in the named Qt format; quality -1 leaves Qt's default. A failed
// save is recorded as a test failure.
std::string bytesOf(const QImage& image, const char* format, int quality = -1)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format, quality)) << format;
    return data.toStdString();
}

QImage gradient(int width, int height, QImage::Format format)
{
    // Drawn in ARGB32 and converted last, so every format gets the same pattern. Red rises with x
    // and green with y, blue stays at 128, and alpha runs from 128 to 255, never fully
    // transparent.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           qRgba(x * 255 / width, y * 255 / height, 128, 128 + (x + y) % 128));
    return image.convertToFormat(format);
}

QImage paletted(int width, int height)
{
    QImage image(width, height, QImage::Format_Indexed8);
    // 200 colours is more than 128, so indices need a full 8 bits, the depth the fixtures expect
    // from this picture.
    image.setColorCount(200);
    for (int i = 0; i < 200; ++i)
        image.setColor(i, qRgb(i, 255 - i, i / 2));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, static_cast<uint>((x + y) % 200));
    return image;
}

// A 4-bit BMP of 3 × 2 pixels, written by hand: Qt does not write this depth.
std::string fourBitBmp()
{
    // Fields follow in order: file size, reserved, and pixel offset. Then come the 40-byte info
    // header with width 3, height 2, one plane, 4 bits and no compression, then 8 bytes of pixels,
    // the resolution, and 16 colours used.
    std::string b = "BM";
    auto le32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b += static_cast<char>(v >> (8 * i) & 0xFF);
    };
    auto le16 = [&](unsigned v) {
        b += static_cast<char>(v & 0xFF);
        b += static_cast<char>(v >> 8 & 0xFF);
    };
    // 14-byte file header, 40-byte info header and 16 four-byte palette entries: pixels start at
    // 118, and the whole file is 126 bytes with its 8 pixel bytes.
    const std::uint32_t pixelOffset = 14 + 40 + 16 * 4;
    le32(pixelOffset + 8);
    le32(0);
    le32(pixelOffset);
    le32(40);
    le32(3);
    le32(2);
    le16(1);
    le16(4);
    le32(0);
    le32(8);
    le32(2835);
    le32(2835);
    le32(16);
    le32(0);
    for (int i = 0; i < 16; ++i)
        le32(static_cast<std::uint32_t>(i * 0x111111));
    b += std::string("\x12\x30\x00\x00\x45\x60\x00\x00", 8); // two rows, padded to 4 bytes
    return b;
}

// A 2 × 1 GIF with a four-colour table, written by hand: Qt reads GIF but does not write it.
const std::string kGif("GIF89a\x02\x00\x01\x00\x81\x00\x00"
                       "\x00\x00\x00\xff\xff\xff\xff\x00\x00\x00\xff\x00"
                       ",\x00\x00\x00\x00\x02\x00\x01\x00\x00\x02\x02\x44\x0a\x00;",
                       6 + 7 + 12 + 10 + 6 + 1);

// Bitwise CRC-32 with the reflected polynomial PNG uses, started at all ones and inverted at the
// end. The mask 0u - (crc & 1) is all ones only when the low bit is set, so the polynomial is
// applied without a branch.
std::uint32_t crc32(std::string_view data)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (char c : data) {
        crc ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A valid small PNG whose header claims the given size: decoding it in full would need
// gigabytes.
std::string pngClaiming(std::uint32_t width, std::uint32_t height)
{
    // PNG layout: an 8-byte signature and a 4-byte chunk length, then IHDR at 12 with big-endian
    // width at 16 and height at 20.
    std::string png = bytesOf(gradient(4, 4, QImage::Format_RGB32), "PNG");
    for (int i = 0; i < 4; ++i) {
        png[static_cast<std::size_t>(16 + i)] = static_cast<char>(width >> (24 - 8 * i) & 0xFF);
        png[static_cast<std::size_t>(20 + i)] = static_cast<char>(height >> (24 - 8 * i) & 0xFF);
    }
    // The IHDR checksum covers its 4-byte type and 13 data bytes, 17 bytes from offset 12, and
    // sits right after them at 29. Recomputing it means a decoder meets the huge size rather than
    // a bad checksum.
    const std::uint32_t crc = crc32(std::string_view(png).substr(12, 17));
    for (int i = 0; i < 4; ++i)
        png[static_cast<std::size_t>(29 + i)] = static_cast<char>(crc >> (24 - 8 * i) & 0xFF);
    return png;
}

// Where the segment that starts at `at` ends (marker, two length bytes, content).
std::size_t segmentEnd(const std::string& jpeg, std::size_t at)
{
    // at is the marker; the big-endian length after it counts its own two bytes but not the
    // marker. Example: a segment at 2 with length 16 ends at 20.
    return at + 2 +
           (static_cast<std::size_t>(static_cast<unsigned char>(jpeg[at + 2])) << 8 |
            static_cast<unsigned char>(jpeg[at + 3]));
}

// A JPEG with stray bytes between its first two segments, which decoders skip with a warning.
std::string jpegWithStrayBytes(const std::string& jpeg)
{
    std::string bytes = jpeg;
    // Offset 2 is the first segment after the 2-byte start-of-image marker, so the three bytes
    // land right after that segment.
    bytes.insert(segmentEnd(bytes, 2), std::string("\x00\x12\x34", 3));
    return bytes;
}

std::string jpegWithStrayBytes()
{
    return jpegWithStrayBytes(bytesOf(gradient(16, 9, QImage::Format_RGB32), "JPEG"));
}

// A JPEG carrying a small JPEG of its own (as a camera's thumbnail) in a metadata segment: the
// thumbnail's end marker comes long before the picture's.
std::string jpegWithThumbnail(const std::string& jpeg)
{
    const std::string thumbnail = bytesOf(gradient(8, 8, QImage::Format_RGB32), "JPEG");
    std::string segment = "\xFF\xE1";
    // The length counts its own 2 bytes, the 6-byte Exif tag and the thumbnail; only two bytes
    // hold it, so the thumbnail must stay small, as an 8 × 8 JPEG does.
    const std::size_t length = 2 + 6 + thumbnail.size();
    segment += static_cast<char>(length >> 8);
    segment += static_cast<char>(length & 0xFF);
    segment += std::string("Exif\0\0", 6) + thumbnail;
    std::string bytes = jpeg;
    bytes.insert(segmentEnd(bytes, 2), segment);
    return bytes;
}

// A BMP with the old 12-byte core header, 24 bits per pixel: Qt writes only newer headers.
std::string coreBmp(int width, int height)
{
    // Rows are padded to whole 4-byte words: width 6 gives 18 bytes padded to 20, while width 64
    // gives exactly 192.
    const int stride = (width * 3 + 3) / 4 * 4;
    std::string b = "BM";
    auto le = [&](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            b += static_cast<char>(v >> (8 * i) & 0xFF);
    };
    // File size, reserved, and pixel offset 26 (14-byte file header plus 12-byte core header) are
    // followed by header size 12, 16-bit width and height, one plane and 24 bits.
    le(static_cast<std::uint32_t>(26 + stride * height), 4);
    le(0, 4);
    le(26, 4);
    le(12, 4);
    le(static_cast<std::uint32_t>(width), 2);
    le(static_cast<std::uint32_t>(height), 2);
    le(1, 2);
    le(24, 2);
    // Only the number of pixel bytes matters to the tests, not their values.
    for (int i = 0; i < stride * height; ++i)
        b += static_cast<char>(i * 7);
    return b;
}

// One expected outcome per file: its name, its bytes, and the type, size and bits per pixel the
// control must report. Expected types are 0 for BMP, 1 JPEG, 2 GIF, 3 XPM, 4 PNG and 5 PPM or PGM,
// and also 0 for an empty control.
struct Fixture
{
    const char* name;
    std::string content;
    int type;
    qint64 width;
    qint64 height;
    int bitsPerPixel;
};

TEST(ImageControlTest, DescribesEachFormatFromItsFile)
{
    TempDir dir;
    // The type comes from content, not name: png-named.jpg must come out as PNG. A mono XPM
    // reports 1 bit and a greyscale JPEG 8, while a PNG reports 32 bits only when it has alpha.
    const Fixture fixtures[] = {
        {"rgb.bmp", bytesOf(gradient(7, 5, QImage::Format_RGB32), "BMP"), 0, 7, 5, 24},
        {"indexed.bmp", bytesOf(paletted(6, 4), "BMP"), 0, 6, 4, 8},
        {"four.bmp", fourBitBmp(), 0, 3, 2, 4},
        {"colour.jpg", bytesOf(gradient(16, 9, QImage::Format_RGB32), "JPEG"), 1, 16, 9, 24},
        {"grey.jpeg", bytesOf(gradient(8, 8, QImage::Format_Grayscale8), "JPEG"), 1, 8, 8, 8},
        {"two.gif", kGif, 2, 2, 1, 2},
        {"mono.xpm", bytesOf(gradient(5, 3, QImage::Format_Mono), "XPM"), 3, 5, 3, 1},
        {"rgba.png", bytesOf(gradient(9, 4, QImage::Format_ARGB32), "PNG"), 4, 9, 4, 32},
        {"rgb.png", bytesOf(gradient(9, 4, QImage::Format_RGB32), "PNG"), 4, 9, 4, 24},
        {"palette.png", bytesOf(paletted(10, 10), "PNG"), 4, 10, 10, 8},
        {"png-named.jpg", bytesOf(gradient(3, 3, QImage::Format_RGB32), "PNG"), 4, 3, 3, 24},
        {"wide.png", bytesOf(gradient(40000, 2, QImage::Format_RGB32), "PNG"), 4, 40000, 2, 24},
        {"other.ppm", bytesOf(gradient(4, 3, QImage::Format_RGB32), "PPM"), 5, 4, 3, 24},
        {"grey.pgm", bytesOf(gradient(4, 3, QImage::Format_Grayscale8), "PGM"), 5, 4, 3, 8},
        {"stray-bytes.jpg", jpegWithStrayBytes(), 1, 16, 9, 24},
        {"thumbnail.jpg", jpegWithThumbnail(bytesOf(gradient(16, 9, QImage::Format_RGB32), "JPEG")),
         1, 16, 9, 24},
        {"core.bmp", coreBmp(6, 4), 0, 6, 4, 24},
    };
    for (const Fixture& f : fixtures) {
        // A fresh control per file, so nothing carries over between fixtures.
        CImageControl control;
        EXPECT_TRUE(control.OpenImageFile(dir.write(f.name, f.content))) << f.name;
        EXPECT_EQ(control.GetImageType(), f.type) << f.name;
        EXPECT_EQ(control.GetImageWidth(), f.width) << f.name;
        EXPECT_EQ(control.GetImageHeight(), f.height) << f.name;
        EXPECT_EQ(control.GetBitsPerPixel(), f.bitsPerPixel) << f.name;
    }
}

TEST(ImageControlTest, BadFilesLeaveTheControlEmpty)
{
    TempDir dir;
    const std::string jpeg = bytesOf(gradient(64, 64, QImage::Format_RGB32), "JPEG");
    const std::string png = bytesOf(gradient(64, 64, QImage::Format_RGB32), "PNG");
    const std::string bmp = bytesOf(gradient(64, 64, QImage::Format_RGB32), "BMP");
    // Every file here must be refused: empty or non-picture bytes, truncations of each format
    // including the hand-made and patched ones, and a PNG whose claimed size is far too large to
    // decode.
    const Fixture fixtures[] = {
        {"empty.jpg", "", 0, 0, 0, 0},
        {"text.png", "this is not a picture", 0, 0, 0, 0},
        {"cut.png", png.substr(0, png.size() / 2), 0, 0, 0, 0},
        {"header-only.jpg", jpeg.substr(0, 200), 0, 0, 0, 0},
        {"cut.jpg", jpeg.substr(0, jpeg.size() * 2 / 3), 0, 0, 0, 0},
        {"cut.bmp", bmp.substr(0, bmp.size() / 2), 0, 0, 0, 0},
        {"bomb.png", pngClaiming(100000, 100000), 0, 0, 0, 0},
        {"cut-core.bmp", coreBmp(64, 64).substr(0, 26 + 64 * 3 * 32), 0, 0, 0, 0},
        {"cut-stray-bytes.jpg",
         jpegWithStrayBytes(jpeg).substr(0, jpegWithStrayBytes(jpeg).size() * 2 / 3), 0, 0, 0, 0},
        {"cut-with-thumbnail.jpg",
         jpegWithThumbnail(jpeg).substr(0, jpegWithThumbnail(jpeg).size() - jpeg.size() / 3), 0, 0,
         0, 0},
    };
    for (const Fixture& f : fixtures) {
        CImageControl control;
        control.resize(300, 200);
        // A good picture is loaded first, so the checks below show that a failed open also clears
        // what was shown before.
        control.OpenImageFile(dir.write("good.png", png));
        EXPECT_TRUE(control.hasImage());
        EXPECT_FALSE(control.OpenImageFile(dir.write(f.name, f.content))) << f.name;
        EXPECT_FALSE(control.hasImage()) << f.name;
        EXPECT_EQ(control.GetImageType(), 0) << f.name;
        EXPECT_EQ(control.GetImageWidth(), 0) << f.name;
        EXPECT_EQ(control.GetImageHeight(), 0) << f.name;
        EXPECT_EQ(control.GetBitsPerPixel(), 0) << f.name;
        control.grab(); // painting an empty control is fine
    }
    CImageControl control;
    // A missing file and an empty path are refused as well.
    EXPECT_FALSE(control.OpenImageFile((dir / "missing.jpg").string()));
    EXPECT_FALSE(control.OpenImageFile(""));
}

TEST(ImageControlTest, FittedPictureIsDecodedAtTheSizeShownAndShrinksFromTheKeptPicture)
{
    TempDir dir;
    const auto file =
        dir.write("big.jpg", bytesOf(gradient(2000, 1000, QImage::Format_RGB32), "JPEG"));
    CImageControl control;
    control.resize(400, 400);
    // Fitted and centred before opening, so the first decode already knows the area it must cover.
    control.FitToWindow(true);
    control.CenterImage(true);
    ASSERT_TRUE(control.OpenImageFile(file.string()));
    // The reported width stays the file's own even though fewer pixels are kept.
    EXPECT_EQ(control.GetImageWidth(), 2000);
    // Decoded at the smallest eighth of its size that still covers the area: 2/8.
    EXPECT_EQ(control.keptImage().size(), QSize(500, 250));

    // Deleting the file first shows the smaller area is served by shrinking the kept 500 × 250
    // picture, with nothing read again.
    std::filesystem::remove(file);
    control.resize(300, 300);
    // At 300 × 300 the 2:1 picture is drawn 300 × 150 starting at y 75, so y 10 is background and
    // the centre is picture.
    const QImage shown = control.grab().toImage();
    EXPECT_TRUE(control.hasImage());
    // Centred: blank above and below the picture, picture in the middle.
    EXPECT_EQ(shown.pixel(150, 10), control.palette().color(QPalette::Base).rgb());
    EXPECT_NE(shown.pixel(150, 150), control.palette().color(QPalette::Base).rgb());
}

TEST(ImageControlTest, GrownAreaDecodesThePictureAgainOnceResizingSettles)
{
    TempDir dir;
    const auto file =
        dir.write("big.jpg", bytesOf(gradient(2000, 1000, QImage::Format_RGB32), "JPEG"));
    CImageControl control;
    control.resize(200, 200);
    control.show(); // a hidden widget hears of its size only when shown
    control.FitToWindow(true);
    ASSERT_TRUE(control.OpenImageFile(file.string()));
    EXPECT_EQ(control.keptImage().size(), QSize(250, 125)); // 1/8 covers 200 wide

    // A window dragged larger: many resize events, one decode after the last.
    QSignalSpy redecoded(&control, &CImageControl::pictureRedecoded);
    // Five resizes, from 300 to 1100 in steps of 200, in quick succession.
    for (int width = 300; width <= 1100; width += 200)
        control.resize(width, width);
    EXPECT_EQ(redecoded.count(), 0); // not while resizing
    // wait runs the event loop, which lets the delayed decode happen; it must arrive within two
    // seconds.
    ASSERT_TRUE(redecoded.wait(2000));
    EXPECT_EQ(control.keptImage().size(), QSize(1250, 625)); // 5/8 covers 1100 wide
    // No second decode follows within 400 ms.
    EXPECT_FALSE(redecoded.wait(400));
    EXPECT_EQ(redecoded.count(), 1);

    // Shrinking again keeps the larger decode; growing within it reads nothing.
    control.resize(400, 400);
    // At 1000 × 1000 the picture is shown 1000 × 500, within the kept 1250 × 625, so no new decode
    // is needed.
    control.resize(1000, 1000);
    EXPECT_FALSE(redecoded.wait(400));
    EXPECT_EQ(control.keptImage().size(), QSize(1250, 625));

    // A file gone meanwhile keeps what is shown.
    control.resize(1200, 1200);
    std::filesystem::remove(file);
    EXPECT_FALSE(redecoded.wait(400));
    EXPECT_TRUE(control.hasImage());
}

TEST(ImageControlTest, UnfittedPictureIsShownAtItsOwnSizeTopLeft)
{
    TempDir dir;
    // A solid colour turns every pixel check into a check of placement.
    QImage red(50, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    CImageControl control;
    control.resize(200, 200);
    ASSERT_TRUE(control.OpenImageFile(dir.write("red.png", bytesOf(red, "PNG")).string()));
    QImage shown = control.grab().toImage();
    EXPECT_EQ(shown.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(49, 39), qRgb(255, 0, 0));
    // Past the picture's 50-pixel width, so background.
    EXPECT_NE(shown.pixel(60, 10), qRgb(255, 0, 0));

    control.FitToWindow(true); // scaled up to the area
    shown = control.grab().toImage();
    // Fitted into 200 × 200 with its 5:4 shape it spans 200 × 160, so (190, 150) falls inside.
    EXPECT_EQ(shown.pixel(190, 150), qRgb(255, 0, 0));

    // After ClearImage the control looks the same as after a failed open: no picture and zero
    // size.
    control.ClearImage();
    EXPECT_FALSE(control.hasImage());
    EXPECT_EQ(control.GetImageWidth(), 0);
}

TEST(ImageControlTest, NameThatIsNotUtf8Loads)
{
    TempDir dir;
    // The name holds a lone byte above ASCII that is not valid UTF-8, and the file must still be
    // found under it.
    const auto file =
        dir.write("caf\xE9.png", bytesOf(gradient(5, 5, QImage::Format_RGB32), "PNG"));
    CImageControl control;
    EXPECT_TRUE(control.OpenImageFile(file.string()));
    EXPECT_EQ(control.GetImageWidth(), 5);
}

TEST(ImageControlTest, MouseDownReportsButtonAndKeys)
{
    CImageControl control;
    control.resize(100, 100);
    QSignalSpy spy(&control, &CImageControl::MouseDown);
    QTest::mousePress(&control, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier,
                      QPoint(10, 20));
    ASSERT_EQ(spy.size(), 1);
    // Arguments in order are button, keys, x and y: the right button comes out as 2, Shift with
    // Control as 3, and the position is the press point within the widget.
    EXPECT_EQ(spy[0][0].toInt(), 2);
    EXPECT_EQ(spy[0][1].toInt(), 3);
    EXPECT_EQ(spy[0][2].toInt(), 10);
    EXPECT_EQ(spy[0][3].toInt(), 20);
}

} // namespace
