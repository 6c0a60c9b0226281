#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "command_target.h"

class SortSettings;

// What the sorting view's commands depend on at one moment.
struct SortViewState
{
    bool hasCurrent = false; // the list's current path is not empty
    int currentIndex = -1;
    int itemCount = 0;
};

// Enabled and checked states of the view's commands; nothing for a command that is not the
// view's.
std::optional<CommandState> sortCommandState(int id, const SortViewState& state,
                                             const SortSettings& settings);

// Whether the destination button `index` (0..19, 20 for Home) can be pressed.
bool destinationEnabled(int index, const SortSettings& settings);

// Where a click on destination button `index` sends the picture, and how.
struct SendDecision
{
    std::string folder; // ends with "/"
    bool move = true;
};
// `reversed` is Shift held at release. A folder written "~" or "~/…" is under `home`.
SendDecision sendToTarget(int index, bool reversed, const SortSettings& settings,
                          const std::string& home);

// The file list's endings for a FilterFlags value; empty means every file.
std::vector<std::string> extensionsFor(int filterFlags);

// Status pane 1: "#n of m files" with a current picture, else "m files".
std::string fileCountText(const SortViewState& state);
// Status pane 2.
std::string autoText(int fitPicToWindow);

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
// Pane 0: "PATH - WxHxB bpp,  S bytes,  FORMAT" (the path in upper case), or "Ready".
std::string pictureStatusText(const PictureStatus& status);
// The caption's document title: " NAME", or " Quillmoor" for no picture.
std::string pictureTitleText(const PictureStatus& status);
// Whether the file at `path` counts as a picture: its extension in upper case occurs in the
// picture extensions.
bool isPictureFile(const std::string& path);
