#include "norvane_settings.h"

#include <cstdio>

std::string formatWindowPos(const WindowPlacement& p)
{
    char text[160];
    std::snprintf(text, sizeof text, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", p.flags, p.showCmd, p.minX,
                  p.minY, p.maxX, p.maxY, p.left, p.top, p.right, p.bottom);
    return text;
}

std::string startFolderFrom(const std::string& workingFolder)
{
    return workingFolder.ends_with('/') ? workingFolder : workingFolder + "/";
}

std::string backupFolderOf(const std::string& startFolder)
{
    return startFolder + "tmp/";
}
