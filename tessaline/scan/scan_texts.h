/*
 * Holds the fixed texts of the duplicate finder: its status messages, the scan dialog's labels and
 * choices, the comparison dialog's headings and buttons, and the Rename File dialog. Most are
 * string_view constants. The first three are C strings, so they end in a null character and can go
 * where one is needed. Texts with %1, %2 or %3 have numbered places for a caller to fill, and
 * labels that end in a space or ": " are meant to have a value appended.
 */
#pragma once

#include <string_view>

// The duplicate finder's texts.
namespace scan_text {
// Ends in a colon and a space, so a value can be appended straight after it.
inline constexpr const char* kInvalidDirectory = "Invalid Directory: ";
inline constexpr const char* kFillingList = "Filling List, Please Wait . . .";
// A sound file name with no folder; if it is given to playSoundToEnd, the name is looked for in
// the current folder.
inline constexpr const char* kEndSound = "ZUDuduZI.WAV";

// The scan dialog.
inline constexpr std::string_view kScanTitle = "Disk Scan Comparison";
inline constexpr std::string_view kReady = "Ready";
// Two wordings of one warning: this one names both folders, the next one only the archives.
inline constexpr std::string_view kWarningBoth =
    "WARNING: Scans with large source or archive directories may take 15+ minutes";
inline constexpr std::string_view kWarningArchives =
    "WARNING: Scans with large archive directories can take 15+ minutes";
inline constexpr std::string_view kSourceLabel = "Source:";
inline constexpr std::string_view kArchivesLabel = "Archives:";
inline constexpr std::string_view kBrowse = "Browse";
inline constexpr std::string_view kIncludeSubdirectories = "Include Subdirectories";
inline constexpr std::string_view kModeCompare = "Compare Source to Destination";
inline constexpr std::string_view kModeWeedSource =
    "Weed Duplicates from Source Directory (non-recursive)";
inline constexpr std::string_view kModeWeedArchives =
    "Weed Duplicates from Archives Directory (recursive)";
inline constexpr std::string_view kIncludeSizes = "Include File Size in Match Criteria";
inline constexpr std::string_view kMinimize = "Minimize Program During Comparison Scan";
inline constexpr std::string_view kScan = "Scan";
// The Scan button while a scan runs, and the status line after it was stopped.
inline constexpr std::string_view kStop = "Stop";
// Ends in a colon and a space, ready for more text after it.
inline constexpr std::string_view kStopped = "Scan stopped: ";
// Deleting lines: %1 how many lines were kept.
inline constexpr std::string_view kLinesKept =
    "%1 kept: no file that matched is there any more as it was";
inline constexpr std::string_view kClose = "Close";
inline constexpr std::string_view kSelectAll = "Select All";
inline constexpr std::string_view kDelete = "Delete";
inline constexpr std::string_view kListCaption =
    "Possible Matches (Double-Click entry to bring up comparison dialog):";
inline constexpr std::string_view kConfirmTitle = "Confirm";
inline constexpr std::string_view kReallyDelete = "Really delete these items?";
inline constexpr std::string_view kProblemDeleting = "Problem deleting file: ";

// The comparison dialog.
inline constexpr std::string_view kComparisonTitle = "Comparison Dialog";
inline constexpr std::string_view kConflictHeader = "The following files are a potential match:";
// %1 the number of matches, %2 the line, %3 the number of lines.
inline constexpr std::string_view kListHeader =
    "This source potentially matches %1 files (#%2 of %3)";
// The header without the "#%2 of %3" part; only %1 is to be filled.
inline constexpr std::string_view kListHeaderNoLines = "This source potentially matches %1 files";
// Holds a literal x rather than a %1 place, so no number is put into it.
inline constexpr std::string_view kTemplateHeader = "This source potentially matches x files:";
inline constexpr std::string_view kContentsIdentical = "Contents identical";
inline constexpr std::string_view kContentsDiffer = "Contents differ";
inline constexpr std::string_view kOneFile = "Both sides are the same file";
// These labels end in a space, so the value can follow on the same line.
inline constexpr std::string_view kFileName = "Filename: ";
inline constexpr std::string_view kDirectory = "Directory: ";
inline constexpr std::string_view kFileSize = "File Size: ";
inline constexpr std::string_view kFileType = "File Type: ";
inline constexpr std::string_view kAdditionalInfo = "Additional Info:";
// Unlike kDirectory, the path goes on a line of its own after a line break and two spaces of
// indent.
inline constexpr std::string_view kDirectoryLead = "Directory:\n  ";
// Starts with a space, so it can follow a number directly.
inline constexpr std::string_view kBytes = " bytes";
// A complete line with no value to append: it has kFileSize's words with the value already in
// place.
inline constexpr std::string_view kNotAvailable = "File Size: NOT AVAILABLE";
inline constexpr std::string_view kUnavailable = "Unavailable";
// kAdditionalInfo and kUnavailable joined, with the latter on a new line after a tab.
inline constexpr std::string_view kInfoUnavailable = "Additional Info:\n\tUnavailable";
// Starts with a space, so it can follow a number directly.
inline constexpr std::string_view kBitsPerPixel = " bits per pixel";
inline constexpr std::string_view kDeleteMe = "Delete Me";
inline constexpr std::string_view kRenameMe = "Rename Me";
// The left and right variants differ only in where the arrows stand and which way they point.
inline constexpr std::string_view kMoveLeft = "Move That to This  <<<";
inline constexpr std::string_view kMoveRight = ">>>  Move That to This";
inline constexpr std::string_view kCopyLeft = "Copy That to This  <<<";
inline constexpr std::string_view kCopyRight = ">>>  Copy That to This";
inline constexpr std::string_view kPreviousMatch = "<<< See Previous Match";
inline constexpr std::string_view kNextMatch = "See Next Match >>>";
inline constexpr std::string_view kPreviousFile = "<<< Previous File in List";
inline constexpr std::string_view kReturnToList = "Return to File List";
inline constexpr std::string_view kNextFile = "Next File in List >>>";
// Picture type names by the picture control's type code.
inline constexpr std::string_view kTypeNames[] = {"Windows Bitmap", "JFIF Compliant",
                                                  "CompuServe GIF", "Highly Experimental",
                                                  "Portable Network Graphics"};

// The Rename File dialog.
inline constexpr std::string_view kRenameTitle = "Rename File";
// %1 is to be filled with the name of the file being renamed.
inline constexpr std::string_view kRenamePrompt = "Rename %1 to:";
inline constexpr std::string_view kRename = "Rename";
inline constexpr std::string_view kCancel = "Cancel";
} // namespace scan_text
