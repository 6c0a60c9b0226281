/*
 * Builds the rows of a folder chooser: the root, each folder on the way down to `current` with one
 * more step of indent each, then the sub-folders of `current` one step deeper. It also finds the
 * nearest folder that exists and the list of starting points without repeats.
 */
#include "chooser_entries.h"

#include <algorithm>

#include "file_io.h"
#include "folder_reader.h"
#include "paths.h"

std::vector<ChooserEntry> chooserEntries(const std::string& current, const NameOrder* order)
{
    // For "/a//b": "/" at indent 0, "a" (path "/a") at 1 and "b" (path "/a/b") at 2. Children go
    // at indent 3. The check `end > start` skips the empty piece between doubled slashes.
    std::vector<ChooserEntry> entries{{"/", "/", 0, true}};
    std::string path;
    for (std::size_t start = 1; start < current.size();) {
        const auto slash = current.find('/', start);
        const std::size_t end = slash == std::string::npos ? current.size() : slash;
        if (end > start) {
            const std::string name = current.substr(start, end - start);
            path += "/" + name;
            entries.push_back({name, path, static_cast<int>(entries.size()), true});
        }
        start = end + 1;
    }
    const int childIndent = static_cast<int>(entries.size());
    // When the folder cannot be listed, only the root and ancestor rows are returned.
    if (const auto children = listFolder(current, {false, true, {}, order})) {
        for (const FolderEntry& child : *children)
            entries.push_back({child.name, joinPath(current, child.name), childIndent, false});
    }
    return entries;
}

std::string nearestExistingFolder(std::string folder)
{
    // Climbs one parent at a time until a folder exists, and stops at a one-character path.
    while (folder.size() > 1 && !isFolder(folder))
        folder = parentFolder(folder);
    // A relative path can run out as "" or ".", and both fall back to the root.
    return folder.empty() || folder == "." ? std::string("/") : folder;
}

std::vector<std::string> chooserDrives(const std::string& home,
                                       const std::vector<std::string>& mountPoints)
{
    std::vector<std::string> drives{"/"};
    if (!home.empty() && home != "/")
        drives.push_back(home);
    for (const std::string& point : mountPoints) {
        // Drops a mount point already in the list, such as "/" or home, and keeps the first-seen
        // order.
        if (std::find(drives.begin(), drives.end(), point) == drives.end())
            drives.push_back(point);
    }
    return drives;
}
