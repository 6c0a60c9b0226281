#pragma once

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
