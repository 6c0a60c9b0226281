#pragma once

// Tessaline's fixed numbers and texts: command identifiers, string texts, profile names.
// Behaviour depends on these; handlers refer to them by name only.

#include <array>
#include <string_view>

#include "command_ids.h"

namespace text {
inline constexpr std::string_view kProgramTitle = "Tessaline"; // string 57344
inline constexpr std::string_view kReady = "Ready";            // string 57345
inline constexpr std::string_view kNewDocumentTitle = "Quillmoor";
inline constexpr std::string_view kTitleSeparator = " - ";
inline constexpr std::string_view kTrayTip = "Redisplay Tessal";
inline constexpr std::string_view kInitialFileCount = "0 Files";
inline constexpr std::string_view kAutoOn = "Auto ON";
inline constexpr std::string_view kAboutCaption = "About Tessaline";
inline constexpr std::string_view kAboutVersionPrefix = "Tessaline Version ";
inline constexpr std::string_view kAboutSecondLine = "Sorts pictures into folders with one click.";
inline constexpr std::string_view kOk = "OK";
inline constexpr std::string_view kSplashLine = "one click sorts every picture";
inline constexpr std::string_view kSplashVersionPrefix = "Version ";
// A folder or picture named on the command line that is not there (%1 the path, %2 why).
inline constexpr std::string_view kCannotOpenPath = "Cannot open \u201c%1\u201d: %2";
// Settings that could not be read or written (%1 the profile's path, %2 the reason).
inline constexpr std::string_view kProfileNotRead =
    "The settings file %1 could not be read: %2. The defaults are used and the file is left as "
    "it is.";
inline constexpr std::string_view kProfileNotSaved = "The settings could not be saved to %1: %2";
inline constexpr std::string_view kProfileLeftAlone =
    "it could not be read at start (%1), so it was left as it is";
// %1 the profile's path, %2 the entries.
inline constexpr std::string_view kProfileEntriesNotSaved =
    "The settings were saved to %1, except these entries, which hold a line break: %2";
} // namespace text

// The desktop entry (tessaline.desktop) the window belongs to, and the name of the profile.
inline constexpr std::string_view kDesktopFileName = "tessaline";
inline constexpr std::string_view kProfileName = "tessaline";

inline constexpr int kTrayTipLimit = 63; // characters
inline constexpr int kSplashMilliseconds = 750;

// The status bar's panes, left to right.
enum class Pane
{
    Status,    // "Ready", menu prompts and the current picture's description
    FileCount, // "0 Files"
    Auto,      // "Auto ON" while pictures are fitted to the window
};
inline constexpr int kPaneCount = 3;
inline constexpr int kPaneStatusMinWidth = 60;
inline constexpr int kPaneFileCountWidth = 100;
inline constexpr int kPaneAutoWidth = 50;

// A command's status prompt and tool tip, the two halves of its string.
struct CommandText
{
    int id;
    std::string_view prompt;
    std::string_view tip;
};

inline constexpr std::array kCommandTexts = {
    CommandText{cmd::kGoHome, "Return to the Home Directory", "Go To Home"},
    CommandText{cmd::kRefresh, "Refresh the file list", "Refresh Files"},
    CommandText{cmd::kScanDirectory, "Scan Directories for Duplicates", "Scan Directories"},
    CommandText{cmd::kProgramConfig, "Edit the main program configuration", "Edit Program Config"},
    CommandText{cmd::kTargetDirectories, "Change the target Destination Directories",
                "Edit Destinations"},
    CommandText{cmd::kFileTypes, "Edit the image types available in the file list",
                "Edit File Types"},
    CommandText{cmd::kClearPicture, "Hides the current picture on screen", "Hides the Current Pic"},
    CommandText{cmd::kToggleResize, "Toggle automatic picture resizing", "Toggle Resize"},
    CommandText{cmd::kToggleCenter, "Toggle automatic picture centering", "Toggle Center"},
    CommandText{cmd::kDeletePicture, "Delete the current picture onscreen",
                "Delete the Current Pic"},
    CommandText{cmd::kDeleteFilespec, "Delete multiple files from the directory",
                "Delete Multiple Files"},
    CommandText{cmd::kPreviousImage, "Retreat to the previous available image", "Previous Image"},
    CommandText{cmd::kNextImage, "Advance to the next available image", "Next Image"},
    CommandText{cmd::kAppAbout, "Display program information, version number and copyright",
                "About"},
    CommandText{cmd::kAppExit, "Quit the application", "Exit"},
    CommandText{cmd::kViewToolbar, "Show or hide the toolbar", "Toggle ToolBar"},
    CommandText{cmd::kViewStatusBar, "Show or hide the status bar", "Toggle StatusBar"},
};

// Toolbar 128 from left to right; kSeparator stands for a gap.
inline constexpr std::array kToolbarLayout = {
    cmd::kGoHome,        cmd::kRefresh,           cmd::kScanDirectory, cmd::kSeparator,
    cmd::kProgramConfig, cmd::kTargetDirectories, cmd::kFileTypes,     cmd::kSeparator,
    cmd::kClearPicture,  cmd::kToggleResize,      cmd::kToggleCenter,  cmd::kSeparator,
    cmd::kDeletePicture, cmd::kDeleteFilespec,    cmd::kPreviousImage, cmd::kNextImage,
    cmd::kSeparator,     cmd::kAppAbout,
};

// Menu 128: a menu title is an entry with id kSeparator and a text; a separator has neither.
struct MenuEntry
{
    int id;
    std::string_view text;
    bool opensMenu = false;
};

inline constexpr std::array kMenuLayout = {
    MenuEntry{0, "&File", true},
    MenuEntry{cmd::kAppExit, "E&xit"},
    MenuEntry{0, "&Edit", true},
    MenuEntry{cmd::kEditUndo, "&Undo\tCtrl+Z"},
    MenuEntry{cmd::kSeparator, ""},
    MenuEntry{cmd::kClearPicture, "C&lear Picture\tEsc"},
    MenuEntry{cmd::kDeletePicture, "Delete Picture\tDel"},
    MenuEntry{cmd::kDeleteFilespec, "Delete Filespec\tCtrl + D"},
    MenuEntry{cmd::kSeparator, ""},
    MenuEntry{cmd::kProgramConfig, "Program &Config"},
    MenuEntry{cmd::kTargetDirectories, "&Target Directories"},
    MenuEntry{cmd::kFileTypes, "File &Types"},
    MenuEntry{0, "&Tools", true},
    MenuEntry{cmd::kScanDirectory, "&Scan Directory"},
    MenuEntry{0, "&View", true},
    MenuEntry{cmd::kViewToolbar, "&Toolbar"},
    MenuEntry{cmd::kViewStatusBar, "&Status Bar"},
    MenuEntry{0, "&Help", true},
    MenuEntry{cmd::kAppAbout, "&About Tessal..."},
};

// Accelerator table 128. Keys are written in the portable key-sequence notation.
struct Accelerator
{
    std::string_view key;
    int id;
};

inline constexpr std::array kAccelerators = {
    Accelerator{"Alt+1", cmd::kSelectSet1},      Accelerator{"Alt+2", cmd::kSelectSet1 + 1},
    Accelerator{"Alt+3", cmd::kSelectSet1 + 2},  Accelerator{"Alt+4", cmd::kSelectSet1 + 3},
    Accelerator{"Alt+5", cmd::kSelectSet5},      Accelerator{"Ctrl+C", cmd::kEditCopy},
    Accelerator{"Ctrl+D", cmd::kDeleteFilespec}, Accelerator{"Ctrl+H", cmd::kGoHome},
    Accelerator{"Del", cmd::kDeletePicture},     Accelerator{"Down", cmd::kNextImage},
    Accelerator{"Esc", cmd::kClearPicture},      Accelerator{"F5", cmd::kRefresh},
    Accelerator{"Shift+Home", cmd::kGoHome},     Accelerator{"Space", cmd::kToggleResize},
    Accelerator{"Up", cmd::kPreviousImage},      Accelerator{"Ctrl+W", cmd::kScanDirectory},
    Accelerator{"Ctrl+Z", cmd::kEditUndo},
};

namespace profile_names {
inline constexpr const char* kConfig = "Config";
inline constexpr const char* kMinimizeOnScan = "MinimizeOnScan";
inline constexpr const char* kScanFileSizes = "ScanFileSizes";
inline constexpr const char* kCenterPic = "CenterPic";
inline constexpr const char* kFilterFlags = "FilterFlags";
inline constexpr const char* kUseRecyclingBin = "UseRecyclingBin";
inline constexpr const char* kMoveFiles = "MoveFiles";
inline constexpr const char* kFitPicToWindow = "FitPicToWindow";
inline constexpr const char* kWindowX1 = "WindowX1";
inline constexpr const char* kWindowY1 = "WindowY1";
inline constexpr const char* kWindowX2 = "WindowX2";
inline constexpr const char* kWindowY2 = "WindowY2";
inline constexpr const char* kSelectionSet = "SelectionSet";
inline constexpr const char* kSourceDir = "SourceDir";
inline constexpr const char* kArchiveDir = "ArchiveDir";
inline constexpr const char* kHomeDirectory = "HomeDirectory";
inline constexpr const char* kToolbars = "Toolbars";
inline constexpr const char* kBarState = "State";
inline constexpr const char* kStatusBarVisible = "StatusBar";
} // namespace profile_names
