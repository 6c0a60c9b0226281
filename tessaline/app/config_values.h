#pragma once

#include <string>
#include <vector>

class ProfileFile;

// The main window's outer rectangle in screen coordinates.
struct WindowRect
{
    int left = 16;
    int top = 16;
    int right = 784;
    int bottom = 574;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const WindowRect&) const = default;
};

// File-type bits of the file list's filter.
enum FilterBits : int
{
    kFilterJpg = 1,
    kFilterGif = 2,
    kFilterBmp = 4,
    kFilterPng = 8,
    kFilterAllFiles = 16,
};

// The program's options and the main window rectangle, section "Config" of the profile.
class ConfigValues
{
public:
    void load(const ProfileFile& profile);
    // Writes the options and then `currentRect`, which becomes the kept window rectangle.
    void save(ProfileFile& profile, const WindowRect& currentRect);

    int minimizeOnScan() const { return m_minimizeOnScan; }
    void setMinimizeOnScan(int on) { m_minimizeOnScan = on; }
    int scanFileSizes() const { return m_scanFileSizes; }
    void setScanFileSizes(int on) { m_scanFileSizes = on; }
    int centerPic() const { return m_centerPic; }
    void setCenterPic(int on) { m_centerPic = on; }
    int useRecyclingBin() const { return m_useRecyclingBin; }
    void setUseRecyclingBin(int on) { m_useRecyclingBin = on; }
    int moveFiles() const { return m_moveFiles; }
    void setMoveFiles(int on) { m_moveFiles = on; }
    int fitPicToWindow() const { return m_fitPicToWindow; }
    void setFitPicToWindow(int on) { m_fitPicToWindow = on; }

    int filterFlags() const { return m_filterFlags; }
    void addFilter(int mask) { m_filterFlags |= mask; }
    bool testFilter(int mask) const { return (m_filterFlags & mask) != 0; }
    void clearFilter() { m_filterFlags = 0; }
    // The extensions the file list accepts; empty means every file.
    std::vector<std::string> extensionList() const;

    const WindowRect& windowRect() const { return m_windowRect; }

private:
    int m_minimizeOnScan = 0;
    int m_scanFileSizes = 1;
    int m_centerPic = 0;
    int m_filterFlags = kFilterJpg | kFilterGif | kFilterBmp | kFilterPng;
    int m_useRecyclingBin = 1;
    int m_moveFiles = 1;
    int m_fitPicToWindow = 0;
    WindowRect m_windowRect;
};
