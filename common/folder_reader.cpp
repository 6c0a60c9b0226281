#include "folder_reader.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "natural_order.h"

namespace {

struct DirCloser
{
    void operator()(DIR* dir) const { ::closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// Folder or not, from the entry type where the file system gives one. A link to a folder
// counts as a folder.
bool entryIsFolder(const std::string& folder, const dirent& entry)
{
    if (entry.d_type == DT_DIR)
        return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    struct stat st = {};
    return ::stat(joinPath(folder, entry.d_name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

char upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowered(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), lower);
    return out;
}

} // namespace

std::string joinPath(std::string_view folder, std::string_view name)
{
    std::string path(folder);
    if (path.empty() || path.back() != '/')
        path += '/';
    path += name;
    return path;
}

std::optional<std::vector<FolderEntry>> listFolder(const std::string& folder,
                                                   const ListOptions& options)
{
    DirHandle dir(::opendir(folder.c_str()));
    if (!dir)
        return std::nullopt;
    std::vector<FolderEntry> entries;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (entry->d_name[0] == '.')
            continue; // hidden, and "." and ".."
        const bool isFolder = entryIsFolder(folder, *entry);
        if (isFolder ? !options.includeFolders : !options.includeFiles)
            continue;
        if (!isFolder && !options.extensions.empty() &&
            !matchesExtension(joinPath(folder, entry->d_name), options.extensions))
            continue;
        entries.push_back({entry->d_name, isFolder});
    }
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
        return naturalLess(a.name, b.name);
    });
    return entries;
}

bool hasSubfolder(const std::string& folder)
{
    DirHandle dir(::opendir(folder.c_str()));
    if (!dir)
        return false;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (entry->d_name[0] != '.' && entryIsFolder(folder, *entry))
            return true;
    }
    return false;
}

bool matchesExtension(std::string_view path, const std::vector<std::string>& extensions)
{
    for (const std::string& ending : extensions) {
        std::size_t i = path.size(), j = ending.size();
        bool same = true;
        while (same && i > 0 && j > 0)
            same = upper(path[--i]) == upper(ending[--j]);
        if (same)
            return true;
    }
    return false;
}

std::string resolveUserPath(std::string_view path, const std::string& home,
                            const std::string& current)
{
    if (path == "~")
        return home;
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
    const std::string wanted = lowered(text);
    if (const auto caseless = std::find_if(
            names.begin(), names.end(), [&](const std::string& n) { return lowered(n) == wanted; });
        caseless != names.end())
        return index(caseless);
    const auto containing = std::find_if(names.begin(), names.end(), [&](const std::string& n) {
        return lowered(n).find(wanted) != std::string::npos;
    });
    return containing == names.end() ? -1 : index(containing);
}

std::vector<std::string> userMountPoints(std::string_view mountTable)
{
    // Each line: device, mount point (spaces written as \040), type, options, ...
    auto unescape = [](std::string_view field) {
        std::string out;
        for (std::size_t i = 0; i < field.size(); ++i) {
            if (field[i] == '\\' && i + 3 < field.size()) {
                const std::string_view octal = field.substr(i + 1, 3);
                if (octal.size() == 3 && std::all_of(octal.begin(), octal.end(),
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
    };
    std::vector<std::string> points;
    while (!mountTable.empty()) {
        const auto end = mountTable.find('\n');
        std::string_view line = mountTable.substr(0, end);
        mountTable.remove_prefix(end == std::string_view::npos ? mountTable.size() : end + 1);
        const auto first = line.find(' ');
        if (first == std::string_view::npos)
            continue;
        line.remove_prefix(first + 1);
        const std::string point = unescape(line.substr(0, line.find(' ')));
        for (std::string_view root : {"/media/", "/run/media/", "/mnt/"}) {
            if (point.starts_with(root) && point.size() > root.size() &&
                std::find(points.begin(), points.end(), point) == points.end())
                points.push_back(point);
        }
        if (point == "/mnt" && std::find(points.begin(), points.end(), point) == points.end())
            points.push_back(point);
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
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "/";
}

std::string currentFolder()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::current_path(error);
    return error ? std::string("/") : path.native();
}
