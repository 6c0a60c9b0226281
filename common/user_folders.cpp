/*
 * Finds the starting points a folder chooser offers: mount points below /media, /run/media and
 * /mnt taken from the process's mount table, the user's home folder and the process's current
 * folder. Each falls back instead of failing. An unreadable table gives no mount points, a missing
 * HOME uses the password entry, and an unreadable current folder gives "/".
 */
#include "user_folders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pwd.h>
#include <unistd.h>

namespace {

// A mount table writes spaces and other special bytes as \ and three octal digits.
std::string unescapeMountField(std::string_view field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // For example, "/media/my\040disk" becomes "/media/my disk", since octal 040 is 32, a
        // space. A backslash not followed by three octal digits is copied as it is.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string_view octal = field.substr(i + 1, 3);
            if (std::all_of(octal.begin(), octal.end(),
                            [](char c) { return c >= '0' && c <= '7'; })) {
                out += static_cast<char>((octal[0] - '0') * 64 + (octal[1] - '0') * 8 +
                                         (octal[2] - '0'));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

} // namespace

std::vector<std::string> userMountPoints(std::string_view mountTable)
{
    // Each line: device, mount point, type, options, ...
    std::vector<std::string> points;
    // Duplicates are skipped and the table's order is kept, so a point mounted twice is listed
    // once.
    auto keep = [&points](const std::string& point) {
        if (std::find(points.begin(), points.end(), point) == points.end())
            points.push_back(point);
    };
    while (!mountTable.empty()) {
        const auto end = mountTable.find('\n');
        std::string_view line = mountTable.substr(0, end);
        // The rest is cut past the newline, or cut off completely for a last line without one, so
        // the loop always ends.
        mountTable.remove_prefix(end == std::string_view::npos ? mountTable.size() : end + 1);
        const auto first = line.find(' ');
        if (first == std::string_view::npos)
            continue;
        line.remove_prefix(first + 1);
        const std::string point = unescapeMountField(line.substr(0, line.find(' ')));
        for (std::string_view root : {"/media/", "/run/media/", "/mnt/"}) {
            // Only folders below these roots count, not the roots themselves. Of the roots, only
            // "/mnt" is kept, by the check below.
            if (point.starts_with(root) && point.size() > root.size())
                keep(point);
        }
        if (point == "/mnt")
            keep(point);
    }
    return points;
}

std::vector<std::string> userMountPoints()
{
    std::ifstream mounts("/proc/self/mounts");
    const std::string table((std::istreambuf_iterator<char>(mounts)),
                            std::istreambuf_iterator<char>());
    return userMountPoints(table);
}

std::string homeFolder()
{
    // An empty HOME counts as unset.
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    const passwd* entry = ::getpwuid(::getuid());
    // Without a password entry or its home folder, the root folder is used.
    return entry && entry->pw_dir ? entry->pw_dir : "/";
}

std::string currentFolder()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::current_path(error);
    return error ? std::string("/") : path.native();
}
