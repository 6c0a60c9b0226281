#include "image_info.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "file_io.h"

namespace {

bool isRegularFile(const std::filesystem::path& file)
{
    const auto st = fileStatus(file.string());
    return st && S_ISREG(st->st_mode);
}

} // namespace

namespace {

// Bounds-checked reading of little- and big-endian fields.
class Bytes
{
public:
    explicit Bytes(std::span<const std::byte> data) : m_data(data) {}

    std::size_t size() const { return m_data.size(); }
    bool has(std::size_t offset, std::size_t count) const
    {
        return offset <= m_data.size() && count <= m_data.size() - offset;
    }
    unsigned u8(std::size_t at) const { return std::to_integer<unsigned>(m_data[at]); }
    unsigned le16(std::size_t at) const { return u8(at) | u8(at + 1) << 8; }
    unsigned be16(std::size_t at) const { return u8(at) << 8 | u8(at + 1); }
    std::uint32_t le32(std::size_t at) const
    {
        return le16(at) | std::uint32_t{le16(at + 2)} << 16;
    }
    std::uint32_t be32(std::size_t at) const
    {
        return std::uint32_t{be16(at)} << 16 | be16(at + 2);
    }
    std::string_view text(std::size_t at, std::size_t count) const
    {
        return {reinterpret_cast<const char*>(m_data.data()) + at, count};
    }

private:
    std::span<const std::byte> m_data;
};

ImageInfo readBmp(const Bytes& b)
{
    if (!b.has(14, 4))
        return {};
    const std::uint32_t headerSize = b.le32(14);
    ImageInfo info{kImageBmp};
    if (headerSize == 12) { // OS/2 core header
        if (!b.has(18, 8))
            return {};
        info.width = b.le16(18);
        info.height = b.le16(20);
        info.bitsPerPixel = static_cast<int>(b.le16(24));
    } else {
        if (headerSize < 16 || !b.has(18, 12))
            return {};
        info.width = static_cast<std::int32_t>(b.le32(18));
        const auto height = static_cast<std::int32_t>(b.le32(22));
        info.height = height < 0 ? -static_cast<std::int64_t>(height) : height; // top-down
        info.bitsPerPixel = static_cast<int>(b.le16(28));
    }
    return info;
}

ImageInfo readPng(const Bytes& b)
{
    if (!b.has(12, 14) || b.text(12, 4) != "IHDR")
        return {};
    ImageInfo info{kImagePng, b.be32(16), b.be32(20)};
    const int depth = static_cast<int>(b.u8(24));
    int channels = 0;
    switch (b.u8(25)) {
    case 0:
        channels = 1;
        break; // grayscale
    case 2:
        channels = 3;
        break; // RGB
    case 3:
        channels = 1;
        break; // palette
    case 4:
        channels = 2;
        break; // grayscale and alpha
    case 6:
        channels = 4;
        break; // RGBA
    default:
        return {};
    }
    info.bitsPerPixel = depth * channels;
    return info;
}

// The colour table size of the screen, or of the first image where the screen has none.
int gifDepth(const Bytes& b)
{
    const unsigned screenFlags = b.u8(10);
    if (screenFlags & 0x80)
        return static_cast<int>((screenFlags & 7) + 1);
    std::size_t at = 13;
    while (b.has(at, 1)) {
        const unsigned tag = b.u8(at);
        if (tag == 0x2C) { // image descriptor
            if (!b.has(at, 10))
                break;
            const unsigned flags = b.u8(at + 9);
            return (flags & 0x80) ? static_cast<int>((flags & 7) + 1) : 8;
        }
        if (tag != 0x21 || !b.has(at, 2)) // only extensions may come before the first image
            break;
        at += 2;
        while (b.has(at, 1) && b.u8(at) != 0)
            at += b.u8(at) + 1;
        ++at;
    }
    return 8;
}

ImageInfo readGif(const Bytes& b)
{
    if (!b.has(0, 13))
        return {};
    return {kImageGif, b.le16(6), b.le16(8), gifDepth(b)};
}

ImageInfo readJpeg(const Bytes& b)
{
    std::size_t at = 2;
    while (b.has(at, 4)) {
        if (b.u8(at) != 0xFF) { // stray bytes between segments: skipped, as libjpeg does
            ++at;
            continue;
        }
        const unsigned marker = b.u8(at + 1);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x00) { // a stuffed zero is no marker: skipped like stray bytes
            at += 2;
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        const unsigned length = b.be16(at + 2);
        const bool isFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            if (!b.has(at + 4, 6))
                return {};
            const int precision = static_cast<int>(b.u8(at + 4));
            const int components = static_cast<int>(b.u8(at + 9));
            return {kImageJpeg, b.be16(at + 7), b.be16(at + 5), precision * components};
        }
        if (marker == 0xD9 || marker == 0xDA || length < 2)
            return {};
        at += 2 + length;
    }
    return {};
}

ImageInfo readXpm(const Bytes& b)
{
    // The first string after the "/* XPM */" comment is "<width> <height> <colours> <chars>".
    const std::string_view text = b.text(0, b.size());
    const auto open = text.find('"');
    if (open == std::string_view::npos)
        return {};
    const auto close = text.find('"', open + 1);
    if (close == std::string_view::npos)
        return {};
    long long width = 0, height = 0, colours = 0;
    const std::string values(text.substr(open + 1, close - open - 1));
    if (std::sscanf(values.c_str(), "%lld %lld %lld", &width, &height, &colours) != 3 ||
        colours <= 0)
        return {};
    int depth = 1;
    while (depth < 24 && (1LL << depth) < colours)
        depth = depth < 8 ? depth * 2 : 24; // 1, 2, 4, 8, then true colour
    return {kImageXpm, width, height, depth};
}

} // namespace

ImageInfo readImageInfo(std::span<const std::byte> head)
{
    const Bytes b(head);
    auto startsWith = [&](std::string_view magic) {
        return b.has(0, magic.size()) && b.text(0, magic.size()) == magic;
    };
    ImageInfo info;
    if (startsWith("BM"))
        info = readBmp(b);
    else if (startsWith("\x89PNG\r\n\x1A\n"))
        info = readPng(b);
    else if (startsWith("GIF87a") || startsWith("GIF89a"))
        info = readGif(b);
    else if (startsWith("\xFF\xD8"))
        info = readJpeg(b);
    else if (startsWith("/* XPM */"))
        info = readXpm(b);
    return info.valid() ? info : ImageInfo{};
}

ImageInfo readImageInfo(const std::filesystem::path& file)
{
    if (!isRegularFile(file))
        return {}; // a pipe would keep the reader waiting
    // Most headers sit in the first bytes; a JPEG may carry large metadata blocks (EXIF
    // thumbnails, colour profiles) before its frame header, so it gets a longer look.
    constexpr std::size_t kFirstLook = 64 * 1024;
    constexpr std::size_t kJpegLook = 1024 * 1024;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {};
    std::vector<std::byte> head;
    auto readUpTo = [&](std::size_t limit) {
        const std::size_t had = head.size();
        head.resize(limit);
        in.read(reinterpret_cast<char*>(head.data() + had),
                static_cast<std::streamsize>(limit - had));
        head.resize(had + static_cast<std::size_t>(in.gcount()));
        return head.size() == limit;
    };
    const bool more = readUpTo(kFirstLook);
    ImageInfo info = readImageInfo(head);
    if (!info.valid() && more && head[0] == std::byte{0xFF} && head[1] == std::byte{0xD8}) {
        readUpTo(kJpegLook);
        info = readImageInfo(head);
    }
    return info;
}

namespace {

// The bytes an uncompressed BMP needs: the pixel offset plus every row, each padded to four
// bytes. Nothing when the header's numbers overflow 64 bits: no file holds that much.
std::optional<std::uint64_t> bmpBytesNeeded(std::uint32_t pixelOffset, const ImageInfo& info)
{
    const auto width = static_cast<std::uint64_t>(info.width);
    const auto height = static_cast<std::uint64_t>(info.height);
    const auto bits = static_cast<std::uint64_t>(info.bitsPerPixel);
    std::uint64_t rowBits = 0, pixelBytes = 0, needed = 0;
    if (__builtin_mul_overflow(width, bits, &rowBits) ||
        __builtin_add_overflow(rowBits, std::uint64_t{31}, &rowBits) ||
        __builtin_mul_overflow(rowBits / 32 * 4, height, &pixelBytes) ||
        __builtin_add_overflow(pixelBytes, std::uint64_t{pixelOffset}, &needed))
        return std::nullopt;
    return needed;
}

bool bmpIsComplete(const std::filesystem::path& file)
{
    if (!isRegularFile(file))
        return false;
    std::ifstream in(file, std::ios::binary);
    std::vector<std::byte> head(54);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    const Bytes b(head);
    const ImageInfo info = readBmp(b);
    if (!info.valid() || !b.has(10, 4))
        return false; // not even the header is there
    // The core header (12 bytes) knows no compression; the others say it at offset 30.
    const std::uint32_t headerSize = b.le32(14);
    const std::uint32_t compression = headerSize >= 20 && b.has(30, 4) ? b.le32(30) : 0;
    if (compression != 0 && compression != 3)
        return true; // run-length data has no fixed size
    const auto needed = bmpBytesNeeded(b.le32(10), info);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return !error && needed && size >= *needed;
}

bool jpegIsComplete(const std::filesystem::path& file)
{
    if (!isRegularFile(file))
        return false;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    // Nearly every file simply ends with the marker.
    char tail[2];
    if (in.seekg(-2, std::ios::end) && in.read(tail, 2) && tail[0] == '\xFF' && tail[1] == '\xD9')
        return true;
    in.clear();
    in.seekg(0);
    // Walk the marker segments to the first scan: an embedded thumbnail carries an end marker
    // of its own inside its segment.
    unsigned char marker[4];
    if (!in.read(reinterpret_cast<char*>(marker), 2) || marker[0] != 0xFF || marker[1] != 0xD8)
        return false;
    for (;;) {
        if (!in.read(reinterpret_cast<char*>(marker), 2))
            return false;
        if (marker[0] != 0xFF || marker[1] == 0xFF) {
            // A stray byte before the marker, or a fill byte: look again one byte on.
            in.seekg(-1, std::ios::cur);
            continue;
        }
        if (marker[1] == 0x00)
            continue; // a stuffed zero between segments is stray too
        if (marker[1] == 0xD9)
            return true;
        if (!in.read(reinterpret_cast<char*>(marker + 2), 2))
            return false;
        const int length = marker[2] << 8 | marker[3];
        if (length < 2)
            return false;
        in.seekg(length - 2, std::ios::cur);
        if (marker[1] == 0xDA)
            break;
    }
    // Inside scan data a 0xFF byte is always followed by 0x00, a restart marker or a marker
    // that ends the scan, so the end-of-image marker cannot appear by accident.
    std::vector<char> chunk(64 * 1024);
    bool lastWasFF = false;
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
        const auto n = static_cast<std::size_t>(in.gcount());
        for (std::size_t i = 0; i < n; ++i) {
            const auto byte = static_cast<unsigned char>(chunk[i]);
            if (lastWasFF && byte == 0xD9)
                return true;
            lastWasFF = byte == 0xFF;
        }
    }
    return false;
}

} // namespace

bool pictureIsComplete(const std::filesystem::path& file, ImageType type)
{
    switch (type) {
    case kImageJpeg:
        return jpegIsComplete(file);
    case kImageBmp:
        return bmpIsComplete(file);
    default:
        return true;
    }
}
