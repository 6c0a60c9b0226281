#pragma once

#include <string>
#include <system_error>

// Moves a file to the freedesktop.org trash: the home trash under $XDG_DATA_HOME, or the trash
// of the mount the file lives on. The file is never deleted instead.
// On failure `error` holds the kind and `detail` the trash implementation's own words.
bool moveToTrash(const std::string& path, std::error_code& error, std::string& detail);

// Puts back the file that was moved to the trash from `original` between the times
// `deletedFrom` and `deletedTo` (seconds since the epoch), looking in the home trash and the
// trash of the mount `original` lives on, as the trash records them (freedesktop.org trash
// format). Never replaces a file at `original`. False with `error` set when no such item is
// there (no_such_file_or_directory), the place is taken (file_exists), or the move failed.
bool restoreFromTrash(const std::string& original, long long deletedFrom, long long deletedTo,
                      std::error_code& error);
