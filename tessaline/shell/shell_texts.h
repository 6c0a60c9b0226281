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

// The picture list's status line and caption.
inline constexpr std::string_view kReady = "Ready";
inline constexpr std::string_view kNoPictureTitle = " Quillmoor";
// The picture extensions (string 129): a file whose extension occurs in it is a picture.
inline constexpr std::string_view kPictureExtensions = "JPG GIF BMP PNG JPEG";
// Format descriptions (strings 500 to 504) by picture type.
inline constexpr std::string_view kFormatNames[] = {"Windows Bitmap", "JFIF Compliant",
                                                    "CompuServe GIF", "Highly Experimental",
                                                    "Portable Network Graphics"};
// %1 the picture's name, %2 why it cannot be shown.
inline constexpr std::string_view kCannotShow = "Cannot show %1: %2";
inline constexpr std::string_view kUnreadablePicture =
    "it is damaged, or in a format this program cannot read";
// A move or copy given up because the name is taken: %1 the name, %2 the folder.
inline constexpr std::string_view kNotMoved = "Not moved: \u201C%1\u201D already exists in %2";
// A picture sent to the folder it is in: %1 its name, %2 the folder.
inline constexpr std::string_view kAlreadyThere = "\u201C%1\u201D is already in %2";
inline constexpr std::string_view kNotCopied = "Not copied: \u201C%1\u201D already exists in %2";

} // namespace shell_text
