#pragma once

// The program's command identifiers: what menus, the toolbar, keys and the sorting view's
// buttons send. The frame and the view both route by them.
namespace cmd {
// Program commands.
inline constexpr int kProgramConfig = 32771;
inline constexpr int kTargetDirectories = 32772;
inline constexpr int kToggleCenter = 32773;
inline constexpr int kDeleteFilespec = 32774;
inline constexpr int kClearPicture = 32775;
inline constexpr int kDeletePicture = 32776;
inline constexpr int kToggleResize = 32777;
inline constexpr int kFileTypes = 32778;
inline constexpr int kGoHome = 32779;
inline constexpr int kRefresh = 32780;
inline constexpr int kSelectSet1 = 32781; // through 32785 for set 5
inline constexpr int kSelectSet5 = 32785;
inline constexpr int kPreviousImage = 32788;
inline constexpr int kNextImage = 32789;
inline constexpr int kScanDirectory = 32791;
// Standard commands.
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditUndo = 57643;
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;
inline constexpr int kSeparator = 0;
} // namespace cmd
