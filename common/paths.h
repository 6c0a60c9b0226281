#pragma once

#include <string>
#include <string_view>
#include <vector>

// Byte paths taken apart and put together, without touching the disk.

// Joins a folder and a name with exactly one "/".
std::string joinPath(std::string_view folder, std::string_view name);

// The folder part of a path, without a trailing "/": "/a" for "/a/b.jpg", "/" for "/b.jpg",
// "." for a bare name.
std::string parentFolder(std::string_view path);

// The last part of a path: "b.jpg" for "/a/b.jpg"; the whole text when it has no "/".
std::string_view fileNameOf(std::string_view path);

// Makes a folder typed by a person absolute: "~" and "~/x" against the home folder, a relative
// one against the current folder.
std::string resolveUserPath(std::string_view path, const std::string& home,
                            const std::string& current);

// Which of `names` the text picks: a byte-equal name first, then one equal but for letter
// case, then the first that contains the text in any case. -1 when none.
int chooseChild(const std::vector<std::string>& names, std::string_view text);
