#pragma once

#include <string_view>

// The folder tree's and the file list's texts.
namespace shell_text {
inline constexpr std::string_view kTitle = "Tessaline";
inline constexpr std::string_view kNoTree =
    "There is no CNamespaceTreeView control associated with\t\tthis control.  Unable to complete "
    "function";
inline constexpr std::string_view kListOutOfMemory = "Out of Memory Error";
inline constexpr std::string_view kTreeOutOfMemory = "Out of memory error!";

inline constexpr std::string_view kOpen = "Open";
inline constexpr std::string_view kRename = "Rename";
inline constexpr std::string_view kMoveToTrash = "Move to Trash";
inline constexpr std::string_view kDeletePermanently = "Delete Permanently\u2026";
inline constexpr std::string_view kCopyPath = "Copy Path";
inline constexpr std::string_view kOpenContainingFolder = "Open Containing Folder";
inline constexpr std::string_view kOpenInFileManager = "Open in File Manager";
inline constexpr std::string_view kNewFolder = "New Folder\u2026";

inline constexpr std::string_view kConfirmDelete =
    "Delete \u201C%1\u201D permanently? It cannot be brought back.";
inline constexpr std::string_view kConfirmReplace =
    "\u201C%1\u201D already exists in this folder. Replace it?";
inline constexpr std::string_view kNoSlash = "A file name cannot contain \u201C/\u201D.";
// %1 the file's name, %2 the trash's reason.
inline constexpr std::string_view kTrashRefused =
    "\u201C%1\u201D cannot be moved to the trash: %2. Delete it permanently?";
inline constexpr std::string_view kNewFolderLabel = "Name of the new folder:";
inline constexpr std::string_view kNewFolderFailed =
    "The folder \u201C%1\u201D could not be created.";
inline constexpr std::string_view kOpenFailed = "\u201C%1\u201D could not be opened.";
inline constexpr std::string_view kFolderGone = "The folder \u201C%1\u201D no longer exists.";
inline constexpr std::string_view kFolderExists =
    "There is already something called \u201C%1\u201D in this folder.";
inline constexpr std::string_view kHome = "Home";
} // namespace shell_text
