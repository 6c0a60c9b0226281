#pragma once

#include <string_view>

// The sorting view's control numbers and texts.
namespace view_id {
inline constexpr int kTree = 1000;
inline constexpr int kList = 1001;
inline constexpr int kPicture = 1002;
inline constexpr int kDeleteButton = 1003;
inline constexpr int kTabs = 1005;
inline constexpr int kFirstTarget = 2000; // through 2019
inline constexpr int kHome = 2020;
inline constexpr int kHomeIndex = 20; // the Home button's index among the 21
} // namespace view_id

namespace view_text {
inline constexpr std::string_view kDelete = "Delete";
inline constexpr std::string_view kHome = "Home";
inline constexpr std::string_view kNone = "< None >";
inline constexpr std::string_view kAutoOn = "Auto ON";
// Pane 1: %1 the current file's number, %2 the number of files.
inline constexpr std::string_view kFileOfFiles = "#%1 of %2 files";
inline constexpr std::string_view kFiles = "%1 files";
// A destination button's tool tip: %1 its key.
inline constexpr std::string_view kKeyTip = "Key: %1 (with Shift: the other of move and copy)";
// A destination's tool tip: %1 its folder, then the key's line.
inline constexpr std::string_view kFolderTip = "%1\n%2";
// The title of what Undo has to say.
inline constexpr std::string_view kUndoTitle = "Undo";

// The Delete Files dialog.
inline constexpr std::string_view kDeleteFilesTitle = "Delete Files";
inline constexpr std::string_view kDeleteFilesPrompt = "Enter Filespec to Delete:";
inline constexpr std::string_view kDeleteFilesDelete = "Delete";
inline constexpr std::string_view kDeleteFilesCancel = "Cancel";
} // namespace view_text
