#pragma once

#include <string>
#include <system_error>

// Moves a file to the freedesktop.org trash: the home trash under $XDG_DATA_HOME, or the trash
// of the mount the file lives on. The file is never deleted instead.
// On failure `error` holds the kind and `detail` the trash implementation's own words.
bool moveToTrash(const std::string& path, std::error_code& error, std::string& detail);
