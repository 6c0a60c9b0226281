#pragma once

// Norvane's fixed texts, sizes and settings names; handlers refer to them by name only.

#include <array>
#include <string_view>

namespace norvane_text {
inline constexpr std::string_view kTitle = "Norvane";
inline constexpr std::string_view kFileMenu = "&File";
inline constexpr std::string_view kExitItem = "E&xit";
inline constexpr std::string_view kHelpMenu = "&Help";
inline constexpr std::string_view kAboutItem = "&About Norvane...";
inline constexpr std::string_view kExitCommand = "Exit!";
inline constexpr std::string_view kAboutCaption = "About Norvane";
inline constexpr std::string_view kAboutVersion = "Norvanet Version 1.0";
inline constexpr std::string_view kOk = "OK";

inline constexpr std::string_view kFilename = "Filename:";
inline constexpr std::string_view kDescription = "Description:";
inline constexpr std::string_view kRestoreOriginal = "Restore Original";
inline constexpr std::string_view kWinPlanDir = "WinPlan Dir:";
inline constexpr std::string_view kBmpSource = "BMP Source:";
inline constexpr std::string_view kBrowse = "Browse";
inline constexpr std::string_view kPreviousBitmaps = "Previous Bitmaps";
inline constexpr std::string_view kNextBitmaps = "Next Bitmaps";
inline constexpr std::string_view kSelection = "Selection:";
// Accessible names of controls that show no text of their own.
inline constexpr std::string_view kSlotPicture = "Game bitmap %1";
inline constexpr std::string_view kStripPicture = "Candidate %1";
inline constexpr std::string_view kStripScrollbar = "Candidates";
} // namespace norvane_text

namespace norvane_settings {
inline constexpr std::string_view kCompany = "Quillmoor";
inline constexpr std::string_view kApplication = "Norvane";
inline constexpr std::string_view kSection = "Settings";
inline constexpr std::string_view kWinPlanDir = "WinPlanDir";
inline constexpr std::string_view kLastBitmapPath = "LastBitmapPath";
inline constexpr std::string_view kWindowPos = "WindowPos";
} // namespace norvane_settings

// The desktop entry (norvane.desktop) the window belongs to.
inline constexpr std::string_view kNorvaneDesktopFileName = "norvane";

// The main window's size in pixels and the view's form in dialog units.
inline constexpr int kWindowWidth = 748;
inline constexpr int kWindowHeight = 612;
inline constexpr int kFormWidthUnits = 493;
inline constexpr int kFormHeightUnits = 347;

// The form's rectangles in dialog units: x, y, width, height.
struct FormRect
{
    int x, y, w, h;
};
// Per slot 1-4: picture, file name, description, "Restore Original". Slots 1 and 2 form the
// left column, 3 and 4 the right one.
struct SlotRects
{
    FormRect picture, fileName, description, restore;
};
inline constexpr std::array<SlotRects, 4> kSlotRects{{
    {{7, 7, 79, 61}, {90, 7, 146, 8}, {90, 17, 146, 87}, {7, 68, 79, 14}},
    {{7, 113, 79, 61}, {90, 113, 146, 8}, {90, 123, 146, 87}, {7, 175, 79, 14}},
    {{257, 7, 79, 61}, {340, 7, 146, 8}, {340, 17, 146, 87}, {257, 68, 79, 14}},
    {{257, 113, 79, 61}, {340, 113, 146, 8}, {340, 123, 146, 87}, {257, 175, 79, 14}},
}};
inline constexpr FormRect kWinPlanLabelRect{7, 222, 40, 8};
inline constexpr FormRect kWinPlanEditRect{56, 219, 128, 14};
inline constexpr FormRect kWinPlanBrowseRect{191, 219, 50, 14};
inline constexpr FormRect kSourceLabelRect{7, 242, 43, 8};
inline constexpr FormRect kSourceEditRect{56, 239, 128, 14};
inline constexpr FormRect kSourceBrowseRect{191, 239, 50, 14};
inline constexpr FormRect kPreviousRect{289, 219, 81, 14};
inline constexpr FormRect kNextRect{374, 219, 81, 14};
inline constexpr FormRect kSelectionLabelRect{255, 242, 32, 8};
inline constexpr FormRect kSelectionRect{290, 239, 165, 14}; // the closed list
inline constexpr std::array<int, 6> kStripX{7, 87, 167, 247, 327, 407};
inline constexpr int kStripLabelY = 258;
inline constexpr int kStripLabelHeight = 8;
inline constexpr int kStripPictureY = 267;
inline constexpr int kStripWidth = 79;
inline constexpr int kStripPictureHeight = 61;
inline constexpr FormRect kScrollbarRect{7, 329, 479, 11};

// The drag cursor: 32 x 32, its hot spot at (20, 13).
inline constexpr int kDragCursorHotX = 20;
inline constexpr int kDragCursorHotY = 13;
