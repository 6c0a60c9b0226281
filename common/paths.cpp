/*
 * Pure string helpers for byte paths that never touch the disk. They join, split into folder and
 * name, make a typed folder absolute, and pick a child name from typed text.
 */
#include "paths.h"

#include <algorithm>

#include "ascii_case.h"

std::string joinPath(std::string_view folder, std::string_view name)
{
    std::string path(folder);
    // An empty folder still gets the slash, so joinPath("", "x") gives "/x". A folder "a/" joined
    // with "b" gives "a/b" with no doubled slash.
    if (path.empty() || path.back() != '/')
        path += '/';
    path += name;
    return path;
}

std::string parentFolder(std::string_view path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return ".";
    // A slash at index 0 keeps the root as "/" rather than returning an empty string.
    return slash == 0 ? std::string("/") : std::string(path.substr(0, slash));
}

std::string_view fileNameOf(std::string_view path)
{
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string resolveUserPath(std::string_view path, const std::string& home,
                            const std::string& current)
{
    if (path == "~")
        return home;
    // Only "~" alone or a "~/" prefix is expanded. "~other" is treated as a relative name and
    // joined to the current folder.
    if (path.starts_with("~/"))
        return joinPath(home, path.substr(2));
    if (path.starts_with('/'))
        return std::string(path);
    return joinPath(current, path);
}

int chooseChild(const std::vector<std::string>& names, std::string_view text)
{
    const auto index = [&](auto it) { return static_cast<int>(it - names.begin()); };
    if (const auto exact = std::find(names.begin(), names.end(), text); exact != names.end())
        return index(exact);
    if (const auto caseless =
            std::find_if(names.begin(), names.end(),
                         [&](const std::string& n) { return equalsIgnoringAsciiCase(n, text); });
        caseless != names.end())
        return index(caseless);
    // The third pass lower-cases the text once and each name on every comparison. If no name
    // equals an empty text in any case, the first name is chosen, because every string contains
    // the empty one.
    const std::string wanted = toAsciiLower(text);
    const auto containing = std::find_if(names.begin(), names.end(), [&](const std::string& n) {
        return toAsciiLower(n).find(wanted) != std::string::npos;
    });
    return containing == names.end() ? -1 : index(containing);
}
