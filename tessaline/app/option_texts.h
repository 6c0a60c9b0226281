/*
 * Holds the fixed captions, labels and messages of the three option dialogs as compile-time string
 * views, grouped by dialog, with two parallel tables that give each picture type number its
 * extension and its description.
 */
#pragma once

#include <string_view>

// The option dialogs' texts.
namespace option_text {
inline constexpr std::string_view kOk = "OK";
inline constexpr std::string_view kCancel = "Cancel";

// Edit Destination Directories.
inline constexpr std::string_view kTargetsTitle = "Edit Destination Directories";
inline constexpr std::string_view kHomeLabel = "Home:";
inline constexpr std::string_view kHomeName = "Home";
// The template has no space before %1, so button 3 reads "Button3:".
inline constexpr std::string_view kButtonLabel = "Button%1:"; // %1 from 1 to 20
inline constexpr std::string_view kBrowse = "Browse...";
// Filled in the same way, so the second set's button reads "Button Group 2".
inline constexpr std::string_view kButtonGroup = "Button Group %1"; // %1 from 1 to 5
inline constexpr std::string_view kFolderMissing =
    "This folder does not exist yet; it is created when a picture is sent there";

// Program Configuration.
inline constexpr std::string_view kConfigTitle = "Program Configuration";
inline constexpr std::string_view kDefaultBehaviour = "Default Left Button Behavior:";
inline constexpr std::string_view kMoveFile = "Move File";
inline constexpr std::string_view kCopyFile = "Copy File";
inline constexpr std::string_view kViewBehaviour = "View Control Behavior:";
inline constexpr std::string_view kResize = "Resize Picture to fit View Area";
inline constexpr std::string_view kCenter = "Center Picture in Viewing Area";
inline constexpr std::string_view kDeletionBehaviour = "Deletion Behavior:";
inline constexpr std::string_view kRecycle = "Send deleted items to Recycling Bin";

// File Types Available.
inline constexpr std::string_view kTypesTitle = "File Types Available";
inline constexpr std::string_view kFormatsSupported = "Image Formats Supported:";
inline constexpr std::string_view kAllFiles = "*.* (All Files)";
// Extension strings 600 + t and description strings 500 + t, by type number t.
inline constexpr std::string_view kTypeExtensions[] = {"BMP", "JPG", "GIF", "XPM", "PNG"};
// Parallel to kTypeExtensions: both hold five entries, so one index t picks a matching pair, for
// example t = 1 gives "JPG" and "JFIF Compliant".
inline constexpr std::string_view kTypeDescriptions[] = {"Windows Bitmap", "JFIF Compliant",
                                                         "CompuServe GIF", "Highly Experimental",
                                                         "Portable Network Graphics"};
} // namespace option_text
