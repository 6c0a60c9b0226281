#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One visible entry of a folder, as the folder tree and the file list show it.
struct FolderEntry
{
    std::string name; // the bytes of the name
    bool isFolder = false;
};

// How the names of a folder are put in order for the user. The natural order by default:
// letter case ignored, digits by value, bytes breaking ties.
class NameOrder
{
public:
    virtual ~NameOrder() = default;
    virtual void sort(std::vector<FolderEntry>& entries) const;
};

struct ListOptions
{
    bool includeFiles = true;
    bool includeFolders = false;
    // Accepted endings, each with its dot (".JPG"); empty means every file.
    std::vector<std::string> extensions;
    const NameOrder* order = nullptr; // the natural order when null
};

// Lists a folder's visible entries (names starting with "." are hidden) in the given order.
// Folders and files are told apart by the directory entry type; only links and file systems
// that do not report a type cost a stat. Nothing when the folder cannot be read.
std::optional<std::vector<FolderEntry>> listFolder(const std::string& folder,
                                                   const ListOptions& options);

// Whether a folder has a visible sub-folder; stops at the first one.
bool hasSubfolder(const std::string& folder);

// Whether `path` ends with one of the endings, compared from the end in upper case.
bool matchesExtension(std::string_view path, const std::vector<std::string>& extensions);
