/*
 * Exercises the background picture cache end to end. preload queues files with a target area, and
 * a worker decodes them, sending `decoded` for each file and `idle` when nothing is left. find and
 * holds hand entries back only for the same path and area, and only while the file on disk is
 * unchanged. Tests wait for `idle` before checking and set modification times explicitly so that a
 * rewrite is always seen. They cover the image control reading through the cache, failed decodes,
 * the byte budget with its request-order priority, and dropping entries when the wanted area
 * changes.
 */
#include "picture_cache.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QImage>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "image_control.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

// A PNG of one colour; `width` × `height` pixels decode to 4 bytes each.
fs::path writePicture(const TempDir& temp, const std::string& name, QColor colour,
                      QSize size = {64, 48})
{
    // Format_RGB32 stores 4 bytes per pixel, which the budget test's byte counts rely on.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const fs::path file = temp / name;
    // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in functions
    // returning void.
    EXPECT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
    return file;
}

// Waits until the cache's worker has nothing left to do.
void waitUntilIdle(PictureCache& cache)
{
    // The spy is made before isIdle is asked, so an idle signal sent between the two calls is
    // still caught; when the worker is already idle nothing is awaited.
    QSignalSpy idle(&cache, &PictureCache::idle);
    if (!cache.isIdle()) {
        // Waits up to 10 seconds; a fatal failure here returns from this helper only, not from the
        // calling test.
        ASSERT_TRUE(idle.wait(10000));
    }
}

// Sets a file's modification time, so a change shows even within one clock tick.
void touch(const fs::path& file, long seconds)
{
    // Both entries, access and modification time, are set to `seconds` after the epoch; a value
    // far from the real write time makes the stored time differ from the one seen at decode.
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

TEST(PictureCacheTest, PreloadsInTheBackgroundAndHandsOutOnlyUnchangedFiles)
{
    TempDir temp;
    const std::string next = writePicture(temp, "next.png", Qt::red).string();
    const std::string previous = writePicture(temp, "previous.png", Qt::blue).string();
    PictureCache cache;
    QSignalSpy decoded(&cache, &PictureCache::decoded);
    // Paths are given in order of want, `next` first, so it is decoded first; the 32 × 24 area is
    // exactly half of each 64 × 48 picture.
    cache.preload({next, previous}, QSize(32, 24));
    waitUntilIdle(cache);
    ASSERT_EQ(decoded.size(), 2);
    EXPECT_EQ(decoded[0][0].value<std::string>(), next); // the next one first
    // Entries are keyed by path and area: an empty QSize asks for the full-size decode, which was
    // never made here.
    ASSERT_TRUE(cache.find(next, QSize(32, 24)).has_value());
    EXPECT_EQ(cache.find(next, QSize(32, 24))->image.size(), QSize(32, 24)); // at the area's size
    EXPECT_FALSE(cache.find(next, QSize(64, 48)).has_value());               // not another's
    EXPECT_FALSE(cache.find(next, QSize()).has_value());

    // Replaced on disk after it was decoded: not handed out.
    writePicture(temp, "next.png", Qt::green);
    // The stored modification time now differs from the one recorded at decode, so find refuses
    // the entry.
    touch(next, 1000);
    EXPECT_FALSE(cache.find(next, QSize(32, 24)).has_value());
    EXPECT_TRUE(cache.find(previous, QSize(32, 24)).has_value());
    // A file that no longer exists fails the same check.
    fs::remove(previous);
    EXPECT_FALSE(cache.find(previous, QSize(32, 24)).has_value());
}

TEST(PictureCacheTest, TheControlShowsTheNewContentOfAFileReplacedAfterItsPreload)
{
    TempDir temp;
    const std::string file = writePicture(temp, "a.png", Qt::red).string();
    PictureCache cache;
    CImageControl control;
    control.resize(64, 48);
    control.setPictureCache(&cache);
    control.FitToWindow(true);
    // The preload uses the control's own decode area, so the entry matches what OpenImageFile
    // looks up.
    cache.preload({file}, control.decodeArea());
    waitUntilIdle(cache);
    ASSERT_TRUE(cache.holds(file, control.decodeArea()));

    writePicture(temp, "a.png", Qt::green);
    touch(file, 2000);
    // The file changed after its preload, so the control must show the green picture rather than
    // the cached red one.
    ASSERT_TRUE(control.OpenImageFile(file));
    EXPECT_EQ(control.keptImage().pixelColor(0, 0), QColor(Qt::green));

    // Unchanged: the kept picture is the one handed out (no decode of its own).
    cache.preload({file}, control.decodeArea());
    waitUntilIdle(cache);
    const std::optional<LoadedPicture> kept = cache.find(file, control.decodeArea());
    ASSERT_TRUE(kept.has_value());
    control.ClearImage();
    ASSERT_TRUE(control.OpenImageFile(file));
    // Equal pixel pointers show that the control keeps the cache's QImage, sharing its data,
    // instead of decoding the file again.
    EXPECT_EQ(control.keptImage().constBits(), kept->image.constBits());
}

TEST(PictureCacheTest, AFailedBackgroundDecodeShowsAsBefore)
{
    TempDir temp;
    // The file's contents do not decode as a picture.
    const std::string broken = temp.write("broken.png", "\x89PNG\r\n\x1a\n not really").string();
    PictureCache cache;
    QSignalSpy decoded(&cache, &PictureCache::decoded);
    cache.preload({broken}, QSize(32, 24));
    waitUntilIdle(cache);
    ASSERT_EQ(decoded.size(), 1);
    // The first argument of `decoded` is the path, the second whether the decode succeeded.
    EXPECT_FALSE(decoded[0][1].toBool());
    EXPECT_FALSE(cache.find(broken, QSize(32, 24)).has_value());

    CImageControl control;
    control.resize(32, 24);
    control.setPictureCache(&cache);
    control.FitToWindow(true);
    // The control's own attempt fails too, leaving it empty with image type 0.
    EXPECT_FALSE(control.OpenImageFile(broken));
    EXPECT_FALSE(control.hasImage());
    EXPECT_EQ(control.GetImageType(), 0);
}

TEST(PictureCacheTest, TheBudgetIsRespected)
{
    // 64 × 48 RGB32 pictures take 12,288 bytes each when decoded at full size.
    constexpr qsizetype kOne = 64 * 48 * 4;
    struct Case
    {
        const char* name;
        qsizetype budget;
        int pictures;
        std::vector<bool> kept; // in the order asked for
    };
    // At 12,288 bytes each: with a budget of 2 × kOne and three pictures, the first two fill it
    // exactly and the third, last in the request, is left out; with kOne − 1 not even one picture
    // fits.
    const Case cases[] = {
        {"all fit", 3 * kOne, 3, {true, true, true}},
        {"the least wanted stays out", 2 * kOne, 3, {true, true, false}},
        {"exactly one", kOne, 2, {true, false}},
        {"one picture larger than the budget", kOne - 1, 1, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir temp;
        std::vector<std::string> files;
        for (int i = 0; i < c.pictures; ++i)
            files.push_back(
                writePicture(temp, "p" + std::to_string(i) + ".png", QColor(i * 40, 0, 0))
                    .string());
        PictureCache cache(nullptr, c.budget);
        // An empty area asks for full-size decodes, so each picture costs exactly kOne.
        cache.preload(files, QSize());
        waitUntilIdle(cache);
        EXPECT_LE(cache.usedBytes(), c.budget);
        for (std::size_t i = 0; i < files.size(); ++i)
            EXPECT_EQ(cache.holds(files[i], QSize()), c.kept[i]) << "picture " << i;
    }

    // A new request makes room for what it wants most: what is no longer wanted goes first.
    TempDir temp;
    const std::string a = writePicture(temp, "a.png", Qt::red).string();
    const std::string b = writePicture(temp, "b.png", Qt::green).string();
    const std::string c = writePicture(temp, "c.png", Qt::blue).string();
    PictureCache cache(nullptr, 2 * kOne);
    cache.preload({a, b}, QSize());
    waitUntilIdle(cache);
    // `a` is absent from the new request, so it is evicted to make room for `c`; `b` is still
    // wanted and stays, leaving 2 × kOne in use.
    cache.preload({c, b}, QSize());
    waitUntilIdle(cache);
    EXPECT_FALSE(cache.holds(a, QSize()));
    EXPECT_TRUE(cache.holds(b, QSize()));
    EXPECT_TRUE(cache.holds(c, QSize()));
    EXPECT_EQ(cache.usedBytes(), 2 * kOne);
}

TEST(PictureCacheTest, AnotherAreaDropsWhatNoLongerFitsEvenWhileDecoding)
{
    TempDir temp;
    std::vector<std::string> files;
    for (int i = 0; i < 4; ++i)
        files.push_back(
            writePicture(temp, "p" + std::to_string(i) + ".png", Qt::yellow, QSize(400, 300))
                .string());
    PictureCache cache;
    // 40 × 30 is a tenth of each 400 × 300 picture in both directions.
    cache.preload({files[0]}, QSize(40, 30));
    waitUntilIdle(cache);
    ASSERT_TRUE(cache.holds(files[0], QSize(40, 30)));

    // The fit is switched off while decodes for the fitted area are queued and running.
    cache.preload(files, QSize(40, 30));
    // Called before waiting, while decodes for 40 × 30 are still queued or running; their results
    // must be dropped, not stored.
    cache.keepOnly(QSize());
    waitUntilIdle(cache);
    for (const std::string& file : files)
        EXPECT_FALSE(cache.holds(file, QSize(40, 30))) << file;
    EXPECT_EQ(cache.usedBytes(), 0);

    cache.preload({files[1]}, QSize());
    waitUntilIdle(cache);
    EXPECT_TRUE(cache.holds(files[1], QSize()));
    // The full-size decode keeps all 400 × 300 pixels, 480,000 bytes at 4 per pixel.
    EXPECT_EQ(cache.find(files[1], QSize())->image.size(), QSize(400, 300));
}

} // namespace
