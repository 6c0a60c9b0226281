#include "trash.h"

#include <algorithm>
#include <dirent.h>
#include <memory>
#include <optional>
#include <string_view>
#include <unistd.h>
#include <vector>

#include <gio/gio.h>

#include "file_io.h"
#include "paths.h"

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

// The item of `trash` whose file is the file `device`/`inode`. The trash names an item after
// the file's name, with a number added when the name is taken, so only names that begin as
// the file's did are looked at.
std::optional<TrashEntry> findItem(const TrashFolder& trash, std::string_view name, dev_t device,
                                   ino_t inode)
{
    const std::string filesFolder = joinPath(trash.folder, "files");
    const std::string_view stem = name.substr(0, name.find('.', 1));
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(filesFolder.c_str()), &::closedir);
    if (!dir)
        return std::nullopt;
    while (const dirent* found = ::readdir(dir.get())) {
        const std::string_view entryName = found->d_name;
        if (found->d_ino != inode && !entryName.starts_with(stem))
            continue;
        const std::string file = joinPath(filesFolder, entryName);
        const auto st = fileStatus(file, false);
        if (!st || st->st_dev != device || st->st_ino != inode)
            continue;
        const std::string info =
            joinPath(joinPath(trash.folder, "info"), std::string(entryName) + ".trashinfo");
        if (!pathExists(info))
            continue;
        return TrashEntry{file, info, device, inode};
    }
    return std::nullopt;
}

} // namespace

bool moveToTrash(const std::string& path, std::error_code& error, std::string& detail,
                 TrashEntry* entry)
{
    const auto before = fileStatus(path, false);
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
    if (ok && entry) {
        *entry = {};
        // The trash moves the file by renaming it, so it keeps its identity there.
        for (const TrashFolder& trash :
             before ? trashFoldersFor(path) : std::vector<TrashFolder>{}) {
            if (auto found = findItem(trash, fileNameOf(path), before->st_dev, before->st_ino)) {
                *entry = std::move(*found);
                break;
            }
        }
    }
    return ok;
}

bool restoreFromTrash(const TrashEntry& entry, const std::string& original, std::error_code& error)
{
    error.clear();
    const auto there = entry.known() ? fileStatus(entry.file, false) : std::nullopt;
    if (!there || there->st_dev != entry.device || there->st_ino != entry.inode) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
        return false;
    }
    if (fileStatus(original, false)) {
        error = std::make_error_code(std::errc::file_exists);
        return false;
    }
    if (!renameNoReplace(entry.file, original, error)) {
        if (error != std::errc::cross_device_link)
            return false;
        // The trash of another file system than the place it came from: copy it back whole,
        // then let the trashed copy go.
        error.clear();
        if (!copyFileSafely(entry.file, original, error, nullptr, {.replaceExisting = false}))
            return false;
        ::unlink(entry.file.c_str());
    }
    ::unlink(entry.info.c_str());
    return true;
}

void removeRecordsWithoutFile(const std::string& original)
{
    constexpr std::string_view kInfoEnding = ".trashinfo";
    for (const TrashFolder& trash : trashFoldersFor(original)) {
        const std::string infoFolder = joinPath(trash.folder, "info");
        std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(infoFolder.c_str()), &::closedir);
        if (!dir)
            continue;
        std::vector<std::string> orphans;
        while (const dirent* found = ::readdir(dir.get())) {
            const std::string_view name = found->d_name;
            if (!name.ends_with(kInfoEnding))
                continue;
            const std::string item(name.substr(0, name.size() - kInfoEnding.size()));
            if (pathExists(joinPath(joinPath(trash.folder, "files"), item)))
                continue;
            std::string text;
            std::error_code ignored;
            if (!readWholeFile(joinPath(infoFolder, name), text, ignored))
                continue;
            const std::size_t at = text.find("\nPath=");
            if (at == std::string::npos)
                continue;
            const std::size_t end = std::min(text.find('\n', at + 1), text.size());
            gchar* bytes =
                g_uri_unescape_string(text.substr(at + 6, end - at - 6).c_str(), nullptr);
            std::string path = bytes ? bytes : "";
            g_free(bytes);
            if (!path.empty() && !path.starts_with('/') && !trash.top.empty())
                path = joinPath(trash.top, path);
            if (path == original)
                orphans.push_back(joinPath(infoFolder, name));
        }
        for (const std::string& info : orphans)
            ::unlink(info.c_str());
    }
}
