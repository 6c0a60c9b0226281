#pragma once

#include <string>
#include <sys/types.h>
#include <system_error>

// One file in the freedesktop.org trash: the file under the trash's `files` folder, its
// record under `info`, and the identity the file had when it was trashed, so that exactly
// this file is put back and never another one trashed from the same place.
struct TrashEntry
{
    std::string file;
    std::string info;
    dev_t device = 0;
    ino_t inode = 0;

    bool known() const { return !file.empty(); }
};

// Moves a file to the freedesktop.org trash: the home trash under $XDG_DATA_HOME, or the trash
// of the mount the file lives on. The file is never deleted instead.
// On failure `error` holds the kind and `detail` the trash implementation's own words. On
// success `entry` (when given) names the item the file became; it stays unknown in the rare
// case that the item cannot be found again.
bool moveToTrash(const std::string& path, std::error_code& error, std::string& detail,
                 TrashEntry* entry = nullptr);

// Puts the trashed file `entry` back at `original`, never replacing a file there. False with
// `error` set when the item is no longer in the trash, or is another file now
// (no_such_file_or_directory), the place is taken (file_exists), or the move failed.
bool restoreFromTrash(const TrashEntry& entry, const std::string& original, std::error_code& error);

// Removes the trash's records of files from `original` whose file never reached the trash
// (the trash writes its record first, then moves the file: a run stopped between the two
// leaves the record alone). Records of other places, and whole items, stay.
void removeRecordsWithoutFile(const std::string& original);
