/*
 * Moves ConfigValues between memory and the profile's Config section, and turns the filter bits
 * into the extension list the file list uses. load reads every key with the default-constructed
 * object's value as its fallback, so an absent key keeps the built-in default. save writes the
 * options and then the window rectangle it is given.
 */
#include "config_values.h"

#include "profile_file.h"
#include "resource.h"

void ConfigValues::load(const ProfileFile& profile)
{
    using namespace profile_names;
    // A fresh object carries the member initialisers, which makes it the single source of every
    // key's default.
    const ConfigValues defaults;
    m_filterFlags = profile.getInt(kConfig, kFilterFlags, defaults.m_filterFlags);
    m_fitPicToWindow = profile.getInt(kConfig, kFitPicToWindow, defaults.m_fitPicToWindow);
    m_centerPic = profile.getInt(kConfig, kCenterPic, defaults.m_centerPic);
    m_moveFiles = profile.getInt(kConfig, kMoveFiles, defaults.m_moveFiles);
    m_useRecyclingBin = profile.getInt(kConfig, kUseRecyclingBin, defaults.m_useRecyclingBin);
    m_scanFileSizes = profile.getInt(kConfig, kScanFileSizes, defaults.m_scanFileSizes);
    m_minimizeOnScan = profile.getInt(kConfig, kMinimizeOnScan, defaults.m_minimizeOnScan);
    const WindowRect d = defaults.m_windowRect;
    m_windowRect.bottom = profile.getInt(kConfig, kWindowY2, d.bottom);
    m_windowRect.right = profile.getInt(kConfig, kWindowX2, d.right);
    m_windowRect.top = profile.getInt(kConfig, kWindowY1, d.top);
    m_windowRect.left = profile.getInt(kConfig, kWindowX1, d.left);
}

void ConfigValues::save(ProfileFile& profile, const WindowRect& currentRect)
{
    using namespace profile_names;
    profile.setInt(kConfig, kFilterFlags, m_filterFlags);
    profile.setInt(kConfig, kFitPicToWindow, m_fitPicToWindow);
    profile.setInt(kConfig, kCenterPic, m_centerPic);
    profile.setInt(kConfig, kMoveFiles, m_moveFiles);
    profile.setInt(kConfig, kUseRecyclingBin, m_useRecyclingBin);
    profile.setInt(kConfig, kScanFileSizes, m_scanFileSizes);
    profile.setInt(kConfig, kMinimizeOnScan, m_minimizeOnScan);
    // The passed rectangle replaces the stored one before it is written, so windowRect()
    // afterwards returns what was saved.
    m_windowRect = currentRect;
    profile.setInt(kConfig, kWindowX1, m_windowRect.left);
    profile.setInt(kConfig, kWindowY1, m_windowRect.top);
    profile.setInt(kConfig, kWindowX2, m_windowRect.right);
    profile.setInt(kConfig, kWindowY2, m_windowRect.bottom);
}

std::vector<std::string> ConfigValues::extensionList() const
{
    // The all-files bit overrides any type bits set with it.
    if (testFilter(kFilterAllFiles))
        return {};
    std::vector<std::string> list;
    // JPG yields two extensions. With the default flags the list is .JPG .JPEG .GIF .BMP .PNG,
    // always upper case.
    if (testFilter(kFilterJpg)) {
        list.emplace_back(".JPG");
        list.emplace_back(".JPEG");
    }
    if (testFilter(kFilterGif))
        list.emplace_back(".GIF");
    if (testFilter(kFilterBmp))
        list.emplace_back(".BMP");
    if (testFilter(kFilterPng))
        list.emplace_back(".PNG");
    return list;
}
