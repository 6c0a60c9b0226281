#pragma once

#include <filesystem>
#include <string_view>

#include <QImage>
#include <QSize>

#include "image_info.h"

// A decoded picture and what its file says of itself.
struct LoadedPicture
{
    QImage image;
    ImageInfo info;
    bool reduced = false; // decoded smaller than the file's own size

    bool isNull() const { return image.isNull(); }
};

// Decodes picture files safely: within a memory limit, at a reduced size when the picture is
// only to be shown fitted into an area, and never on the strength of a broken file.
class PictureLoader
{
public:
    // Pictures needing more memory than this to decode are refused.
    static constexpr int kAllocationLimitMb = 1024;
    // Decoder quality for pictures decoded reduced: below 50 the JPEG decoder runs fast.
    static constexpr int kReducedQuality = 49;

    // Reads `file`. With a valid `fitInto` the picture is decoded no larger than needed to show
    // it fitted into that area (aspect ratio kept); otherwise at full size.
    static LoadedPicture load(const std::filesystem::path& file, QSize fitInto = {});

    // Whether the file's ending names a format an installed image plugin reads (WebP, TIFF
    // and the like, besides the formats the program knows by name). Letter case is ignored.
    static bool readsEnding(std::string_view path);

    // The size of `picture` scaled to fit `area` with its aspect ratio kept.
    static QSize fittedSize(QSize picture, QSize area);
};
