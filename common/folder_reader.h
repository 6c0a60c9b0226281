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

struct ListOptions
{
    bool includeFiles = true;
    bool includeFolders = false;
    // Accepted endings, each with its dot (".JPG"); empty means every file.
    std::vector<std::string> extensions;
};

// Lists a folder's visible entries (names starting with "." are hidden) in natural order.
// Folders and files are told apart by the directory entry type; only links and file systems
// that do not report a type cost a stat. Nothing when the folder cannot be read.
std::optional<std::vector<FolderEntry>> listFolder(const std::string& folder,
                                                   const ListOptions& options);

// Whether a folder has a visible sub-folder; stops at the first one.
bool hasSubfolder(const std::string& folder);

// Whether `path` ends with one of the endings, compared from the end in upper case.
bool matchesExtension(std::string_view path, const std::vector<std::string>& extensions);

// Joins a folder and a name with exactly one "/".
std::string joinPath(std::string_view folder, std::string_view name);

// Makes a folder typed by a person absolute: "~" and "~/x" against the home folder, a relative
// one against the current folder.
std::string resolveUserPath(std::string_view path, const std::string& home,
                            const std::string& current);

// Which of `names` the text picks: a byte-equal name first, then one equal but for letter
// case, then the first that contains the text in any case. -1 when none.
int chooseChild(const std::vector<std::string>& names, std::string_view text);

// Mount points of removable and other user volumes, read from a mount table in the format of
// /proc/self/mounts: those under /media, /run/media and /mnt.
std::vector<std::string> userMountPoints(std::string_view mountTable);
// The same for the volumes mounted now.
std::vector<std::string> userMountPoints();

// The user's home folder: $HOME, else the account's, else "/".
std::string homeFolder();
// The process's current folder; "/" when it cannot be read.
std::string currentFolder();
