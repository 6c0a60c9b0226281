#pragma once

#include <cstdint>
#include <string>

// What the picture list says of its current file.
struct PictureStatus
{
    bool isPicture = false;
    std::string path;
    std::int64_t width = 0;
    std::int64_t height = 0;
    int bitsPerPixel = 0;
    std::int64_t fileSize = 0;
    int type = 0;
};
// Pane 0: "PATH - WxHxB bpp,  S bytes,  FORMAT" (the path in upper case), or "Ready". A
// format without a description of its own is named by the file's ending ("WEBP").
std::string pictureStatusText(const PictureStatus& status);
// The caption's document title: " NAME", or " Quillmoor" for no picture.
std::string pictureTitleText(const PictureStatus& status);
// Whether the file at `path` counts as a picture: its extension in upper case occurs in the
// picture extensions.
bool isPictureFile(const std::string& path);
