#pragma once

#include <string_view>

// The texts of the windows both programs share.
namespace common_text {
inline constexpr std::string_view kSelectDirectoryTitle = "Select Directory";
inline constexpr std::string_view kFoldersLabel = "&Folders:";
inline constexpr std::string_view kDrivesLabel = "Dri&ves:";
inline constexpr std::string_view kOk = "OK";
inline constexpr std::string_view kCancel = "Cancel";
// %1 the folder, %2 the reason.
inline constexpr std::string_view kFolderCannotBeOpened =
    "The folder \u201C%1\u201D cannot be opened: %2.";
} // namespace common_text
