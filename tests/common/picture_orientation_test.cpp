#include "picture_loader.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include "temp_dir.h"

namespace {

// A JPEG of 32 × 16 pixels, blue with a red 8 × 8 block in its stored top-left corner, that
// carries the EXIF orientation `orientation` (an APP1 segment right after the start marker).
std::string orientedJpeg(int orientation)
{
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);

    // TIFF header (little-endian), one IFD with the Orientation tag (0x0112, SHORT, 1 value).
    const char tiff[] = {'I',
                         'I',
                         42,
                         0,
                         8,
                         0,
                         0,
                         0, // header, IFD at 8
                         1,
                         0, // one entry
                         0x12,
                         0x01,
                         3,
                         0,
                         1,
                         0,
                         0,
                         0, // tag, type, count
                         static_cast<char>(orientation),
                         0,
                         0,
                         0, // value
                         0,
                         0,
                         0,
                         0}; // no next IFD
    QByteArray exif("Exif\0\0", 6);
    exif.append(tiff, sizeof tiff);
    const int length = static_cast<int>(exif.size()) + 2;
    QByteArray segment;
    segment.append('\xFF').append('\xE1');
    segment.append(static_cast<char>(length >> 8)).append(static_cast<char>(length & 0xFF));
    segment.append(exif);
    jpeg.insert(2, segment);
    return jpeg.toStdString();
}

TEST(PictureOrientationTest, EachOfTheEightOrientationsIsShownUpright)
{
    enum Corner
    {
        TopLeft,
        TopRight,
        BottomRight,
        BottomLeft,
    };
    struct Case
    {
        int orientation;
        bool turned;   // width and height swap
        Corner marked; // where the stored top-left corner shows
    };
    const Case cases[] = {
        {1, false, TopLeft}, {2, false, TopRight}, {3, false, BottomRight}, {4, false, BottomLeft},
        {5, true, TopLeft},  {6, true, TopRight},  {7, true, BottomRight},  {8, true, BottomLeft},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        const auto file =
            dir.write("o" + std::to_string(c.orientation) + ".jpg", orientedJpeg(c.orientation));
        for (const QSize fitInto : {QSize(), QSize(16, 16)}) {
            SCOPED_TRACE(fitInto.isValid() ? "fitted" : "full size");
            const LoadedPicture picture = PictureLoader::load(file, fitInto);
            ASSERT_FALSE(picture.image.isNull());
            const QImage& shown = picture.image;
            const QSize upright = c.turned ? QSize(16, 32) : QSize(32, 16);
            if (!fitInto.isValid())
                EXPECT_EQ(shown.size(), upright);
            else
                EXPECT_EQ(shown.size(), upright.scaled(fitInto, Qt::KeepAspectRatio));
            // A pixel well inside each corner's block (a quarter of the short side in).
            const int inset = std::min(shown.width(), shown.height()) / 8;
            const QPoint corners[] = {
                {inset, inset},
                {shown.width() - 1 - inset, inset},
                {shown.width() - 1 - inset, shown.height() - 1 - inset},
                {inset, shown.height() - 1 - inset},
            };
            for (int corner = TopLeft; corner <= BottomLeft; ++corner) {
                const QColor colour = shown.pixelColor(corners[corner]);
                const bool red = colour.red() > 160 && colour.blue() < 100;
                EXPECT_EQ(red, corner == c.marked) << "corner " << corner << ": " << colour.red()
                                                   << "," << colour.green() << "," << colour.blue();
            }
        }
    }
}

} // namespace
