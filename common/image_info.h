#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

// Picture type codes, in the numbering the format tables use.
enum ImageType : int
{
    kImageBmp = 0,
    kImageJpeg = 1,
    kImageGif = 2,
    kImageXpm = 3,
    kImagePng = 4,
    kImageOther = 5, // another format the decoder reads
    kImageUnknown = -1,
};

// What a picture file's header says of it: format, size and the file's own colour depth.
struct ImageInfo
{
    ImageType type = kImageUnknown;
    std::int64_t width = 0;
    std::int64_t height = 0;
    int bitsPerPixel = 0;

    bool valid() const { return type != kImageUnknown && width > 0 && height > 0; }
};

// Reads the header of a BMP, JPEG, GIF, XPM or PNG picture. Anything else, or a header that is
// cut short or malformed, gives an invalid ImageInfo.
ImageInfo readImageInfo(std::span<const std::byte> head);
ImageInfo readImageInfo(const std::filesystem::path& file);

// Whether a picture file holds all the data its header announces. Decoders paint what they
// got of a cut-off JPEG or BMP and fill the rest, so this is checked on its own: a JPEG must
// reach its end-of-image marker, an uncompressed BMP must hold every row. Other formats pass.
bool pictureIsComplete(const std::filesystem::path& file, ImageType type);
