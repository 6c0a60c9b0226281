#pragma once

#include <string>
#include <string_view>
#include <vector>

class NameOrder;

// One line of the folder chooser's list: the current folder's ancestors from the root down,
// the current folder (open), then its sub-folders, each indented one step below its parent.
struct ChooserEntry
{
    std::string label; // the folder's name as bytes; "/" for the root
    std::string path;
    int indent = 0;
    bool open = false; // the current folder or one of its ancestors
};

// The list for `current`, an absolute folder. Sub-folders are the visible ones, in natural
// order; a folder that cannot be read has none.
std::vector<ChooserEntry> chooserEntries(const std::string& current,
                                         const NameOrder* order = nullptr);

// `folder` when it is a folder, else the nearest of its parents that is ("/" at the last).
std::string nearestExistingFolder(std::string folder);

// The drive list: the file system root, the home folder, then the user's mounted volumes.
std::vector<std::string> chooserDrives(const std::string& home,
                                       const std::vector<std::string>& mountPoints);
