/*
 * Turns a picture's description into status-bar and title texts, and decides from a path's ending
 * whether it names a picture. The status text falls back to the file's upper-cased ending when the
 * format index has no name.
 */
#include "picture_status.h"

#include <charconv>
#include <iterator>
#include <string_view>

#include "ascii_case.h"
#include "paths.h"
#include "shell_texts.h"

namespace {

std::string number(std::int64_t value)
{
    // 24 characters hold any 64-bit value, 19 digits and a sign, so to_chars cannot run out of
    // room.
    char digits[24];
    return {digits, std::to_chars(digits, digits + sizeof digits, value).ptr};
}

std::string toAsciiUpper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = asciiUpper(c);
    return out;
}

} // namespace

std::string pictureStatusText(const PictureStatus& status)
{
    if (!status.isPicture)
        return std::string(shell_text::kReady);
    // An index out of range, or a format whose name is empty, leaves `format` empty.
    constexpr int formats = static_cast<int>(std::size(shell_text::kFormatNames));
    std::string format = status.type >= 0 && status.type < formats
                             ? std::string(shell_text::kFormatNames[status.type])
                             : std::string();
    if (format.empty()) {
        // A format without a description of its own (WebP, TIFF, ...): its file ending.
        const std::string_view name = fileNameOf(status.path);
        // A name with no dot, or ending in one, gives no format; photo.webp gives WEBP.
        if (const auto dot = name.rfind('.');
            dot != std::string_view::npos && dot + 1 < name.size())
            format = toAsciiUpper(std::string(name.substr(dot + 1)));
    }
    // With no named format, /p/a.webp at 640x480, 24 bpp and 9000 bytes gives "/P/A.WEBP -
    // 640x480x24 bpp,  9000 bytes,  WEBP".
    return toAsciiUpper(status.path) + " - " + number(status.width) + "x" + number(status.height) +
           "x" + number(status.bitsPerPixel) + " bpp,  " + number(status.fileSize) + " bytes" +
           (format.empty() ? "" : ",  " + format);
}

std::string pictureTitleText(const PictureStatus& status)
{
    if (!status.isPicture)
        return std::string(shell_text::kNoPictureTitle);
    return " " + std::string(fileNameOf(status.path));
}

bool isPictureFile(const std::string& path)
{
    // The extension as the file entry splits it: after the last dot of the whole path.
    const auto dot = path.rfind('.');
    // Upper-cased before the lookup, so photo.Jpg and photo.JPG test alike.
    const std::string extension =
        dot == std::string::npos ? std::string() : toAsciiUpper(path.substr(dot + 1));
    return !extension.empty() &&
           std::string_view(shell_text::kPictureExtensions).find(extension) != std::string::npos;
}
