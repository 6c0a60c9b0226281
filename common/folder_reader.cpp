#include "folder_reader.h"

#include <algorithm>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

#include "ascii_case.h"
#include "file_io.h"
#include "natural_order.h"
#include "paths.h"

namespace {

struct DirCloser
{
    void operator()(DIR* dir) const { ::closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

enum class EntryKind
{
    Folder,
    File,
    Broken, // a link that leads nowhere: neither a folder to open nor a file to sort
};

// What an entry is, from the entry type where the file system gives one. A link counts as
// what it leads to.
EntryKind kindOf(const std::string& folder, const dirent& entry)
{
    if (entry.d_type == DT_DIR)
        return EntryKind::Folder;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return EntryKind::File;
    const auto st = fileStatus(joinPath(folder, entry.d_name));
    if (!st)
        return EntryKind::Broken;
    return S_ISDIR(st->st_mode) ? EntryKind::Folder : EntryKind::File;
}

bool endsWithIgnoringCase(std::string_view text, std::string_view ending)
{
    // Compared from the end; a text shorter than the ending matches as far as it goes.
    std::size_t i = text.size(), j = ending.size();
    while (i > 0 && j > 0) {
        if (asciiUpper(text[--i]) != asciiUpper(ending[--j]))
            return false;
    }
    return true;
}

} // namespace

std::optional<std::vector<FolderEntry>> listFolder(const std::string& folder,
                                                   const ListOptions& options)
{
    DirHandle dir(::opendir(folder.c_str()));
    if (!dir)
        return std::nullopt;
    std::size_t longestEnding = 0;
    for (const std::string& ending : options.extensions)
        longestEnding = std::max(longestEnding, ending.size());
    // The endings are compared against the whole path; only a name shorter than an ending
    // reaches into the folder part.
    auto accepted = [&](std::string_view name) {
        if (options.extensions.empty())
            return true;
        return name.size() >= longestEnding
                   ? matchesExtension(name, options.extensions)
                   : matchesExtension(joinPath(folder, name), options.extensions);
    };
    std::vector<FolderEntry> entries;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (entry->d_name[0] == '.')
            continue; // hidden, and "." and ".."
        const EntryKind kind = kindOf(folder, *entry);
        if (kind == EntryKind::Broken)
            continue;
        const bool isFolder = kind == EntryKind::Folder;
        if (isFolder ? !options.includeFolders : !options.includeFiles)
            continue;
        if (!isFolder && !accepted(entry->d_name))
            continue;
        entries.push_back({entry->d_name, isFolder});
    }
    const NameOrder natural;
    (options.order ? *options.order : natural).sort(entries);
    return entries;
}

void NameOrder::sort(std::vector<FolderEntry>& entries) const
{
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
        return naturalLess(a.name, b.name);
    });
}

bool hasSubfolder(const std::string& folder)
{
    DirHandle dir(::opendir(folder.c_str()));
    if (!dir)
        return false;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (entry->d_name[0] != '.' && kindOf(folder, *entry) == EntryKind::Folder)
            return true;
    }
    return false;
}

bool matchesExtension(std::string_view path, const std::vector<std::string>& extensions)
{
    return std::any_of(extensions.begin(), extensions.end(), [&](const std::string& ending) {
        return endsWithIgnoringCase(path, ending);
    });
}
