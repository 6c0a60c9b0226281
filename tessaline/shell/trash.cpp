#include "trash.h"

#include <algorithm>
#include <ctime>
#include <dirent.h>
#include <memory>
#include <optional>
#include <string_view>
#include <unistd.h>
#include <vector>

#include <gio/gio.h>

#include "file_io.h"
#include "paths.h"

bool moveToTrash(const std::string& path, std::error_code& error, std::string& detail)
{
    GFile* file = g_file_new_for_path(path.c_str()); // byte path: any name works
    GError* failure = nullptr;
    const bool ok = g_file_trash(file, nullptr, &failure);
    if (!ok) {
        const bool notSupported =
            failure && failure->domain == G_IO_ERROR && failure->code == G_IO_ERROR_NOT_SUPPORTED;
        const bool missing =
            failure && failure->domain == G_IO_ERROR && failure->code == G_IO_ERROR_NOT_FOUND;
        error = std::make_error_code(missing        ? std::errc::no_such_file_or_directory
                                     : notSupported ? std::errc::operation_not_supported
                                                    : std::errc::io_error);
        detail = failure ? failure->message : "";
        g_clear_error(&failure);
    }
    g_object_unref(file);
    return ok;
}

namespace {

// A trash folder, and the folder its relative paths start from (the top of its mount).
struct TrashFolder
{
    std::string folder;
    std::string top; // empty for the home trash, which records whole paths
};

// The trash folders a file from `original` may have gone to: the home trash, then the two
// trash folders of the top of its mount.
std::vector<TrashFolder> trashFoldersFor(const std::string& original)
{
    std::vector<TrashFolder> folders{{joinPath(g_get_user_data_dir(), "Trash"), {}}};
    std::string top = parentFolder(original);
    const auto here = fileStatus(top);
    if (!here)
        return folders;
    while (top != "/") {
        const std::string up = parentFolder(top);
        const auto above = fileStatus(up);
        if (!above || above->st_dev != here->st_dev)
            break;
        top = up;
    }
    const std::string uid = std::to_string(::getuid());
    folders.push_back({joinPath(joinPath(top, ".Trash"), uid), top});
    folders.push_back({joinPath(top, ".Trash-" + uid), top});
    return folders;
}

// A trash info's Path= value as bytes; empty when it is not a well-formed escaped path.
std::string unescapedPath(std::string_view escaped)
{
    gchar* bytes = g_uri_unescape_string(std::string(escaped).c_str(), nullptr);
    if (!bytes)
        return {};
    std::string path(bytes);
    g_free(bytes);
    return path;
}

// The deletion time of a trash info text ("YYYY-MM-DDThh:mm:ss", local time); -1 when none.
long long deletionTimeOf(std::string_view value)
{
    std::tm parts{};
    if (!::strptime(std::string(value).c_str(), "%Y-%m-%dT%H:%M:%S", &parts))
        return -1;
    parts.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&parts));
}

struct TrashItem
{
    std::string info; // the .trashinfo file
    std::string file; // the trashed file
    long long deleted = -1;
};

// The item of the trash `trash` that came from `original` within the time span, the latest
// if there are several.
std::optional<TrashItem> findItem(const TrashFolder& trash, const std::string& original,
                                  long long from, long long to)
{
    constexpr std::string_view kInfoEnding = ".trashinfo";
    const std::string infoFolder = joinPath(trash.folder, "info");
    std::optional<TrashItem> best;
    // Every name, hidden ones too: a file named ".x.jpg" has the info ".x.jpg.trashinfo".
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(infoFolder.c_str()), &::closedir);
    if (!dir)
        return best;
    while (const dirent* found = ::readdir(dir.get())) {
        const std::string_view entryName = found->d_name;
        if (!entryName.ends_with(kInfoEnding))
            continue;
        const std::string info = joinPath(infoFolder, entryName);
        std::string text;
        std::error_code ignored;
        if (!readWholeFile(info, text, ignored))
            continue;
        std::string path;
        long long deleted = -1;
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            const std::string_view line(text.data() + at, end - at);
            if (line.starts_with("Path="))
                path = unescapedPath(line.substr(5));
            else if (line.starts_with("DeletionDate="))
                deleted = deletionTimeOf(line.substr(13));
            at = end + 1;
        }
        // A mount's trash may record the path relative to the top of the mount.
        if (!path.empty() && !path.starts_with('/') && !trash.top.empty())
            path = joinPath(trash.top, path);
        const bool fromThere = path == original;
        // Times are recorded to the second, in local time: a second of slack either way.
        if (!fromThere || deleted < from - 1 || deleted > to + 1)
            continue;
        if (best && best->deleted > deleted)
            continue;
        const std::string_view name = entryName.substr(0, entryName.size() - kInfoEnding.size());
        best = TrashItem{info, joinPath(joinPath(trash.folder, "files"), name), deleted};
    }
    return best;
}

} // namespace

bool restoreFromTrash(const std::string& original, long long deletedFrom, long long deletedTo,
                      std::error_code& error)
{
    std::optional<TrashItem> item;
    for (const TrashFolder& trash : trashFoldersFor(original)) {
        item = findItem(trash, original, deletedFrom, deletedTo);
        if (item)
            break;
    }
    if (!item || !fileStatus(item->file, false)) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
        return false;
    }
    if (fileStatus(original, false)) {
        error = std::make_error_code(std::errc::file_exists);
        return false;
    }
    if (!renameNoReplace(item->file, original, error)) {
        if (error != std::errc::cross_device_link)
            return false;
        // The trash of another file system than the place it came from: copy it back whole,
        // then let the trashed copy go.
        error.clear();
        if (!copyFileSafely(item->file, original, error, nullptr, {.replaceExisting = false}))
            return false;
        ::unlink(item->file.c_str());
    }
    ::unlink(item->info.c_str());
    return true;
}
