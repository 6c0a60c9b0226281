#pragma once

#include <cstdint>
#include <string>

// A whole Windows bitmap of one 24-bit pixel, told apart from others by `tag` after its pixel
// data (a bitmap may be longer than its pixels; the game reads what the header says).
inline std::string bitmapTagged(const std::string& tag)
{
    const auto le32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF),
                           static_cast<char>(v >> 16 & 0xFF), static_cast<char>(v >> 24 & 0xFF)};
    };
    const auto le16 = [](std::uint16_t v) {
        return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)};
    };
    const std::uint32_t size = 14 + 40 + 4 + static_cast<std::uint32_t>(tag.size());
    std::string b = "BM" + le32(size) + le32(0) + le32(54);
    b += le32(40) + le32(1) + le32(1) + le16(1) + le16(24) + le32(0) + le32(4) + le32(2835) +
         le32(2835) + le32(0) + le32(0);
    b += std::string("\x10\x20\x30\x00", 4);
    return b + tag;
}
