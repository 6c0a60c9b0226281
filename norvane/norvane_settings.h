#pragma once

#include <string>

// What Norvane keeps between runs and where it keeps its backups while it runs.

// The window placement stored as "WindowPos" at exit (nothing reads it back).
struct WindowPlacement
{
    unsigned flags = 0;                           // 2 when the window is maximised at exit
    unsigned showCmd = 1;                         // 1 normal, 2 minimised, 3 maximised
    int minX = -1, minY = -1;                     // the minimised position
    int maxX = -1, maxY = -1;                     // the maximised position
    int left = 0, top = 0, right = 0, bottom = 0; // the normal rectangle, in screen pixels
};

// Ten numbers separated by commas, no spaces.
std::string formatWindowPos(const WindowPlacement& placement);

// The folder the program was started in, with one "/" at its end.
std::string startFolderFrom(const std::string& workingFolder);

// The backups of replaced game bitmaps live in "tmp/" under the start folder, unless that
// folder is "/" or others may write to it or to its "tmp/" (as to /tmp): anyone could then
// place a file there for Norvane to copy into the game, so they live in `privateFolder`.
std::string backupFolderOf(const std::string& startFolder, const std::string& privateFolder);
// $XDG_STATE_HOME/norvane/backups/ ($HOME/.local/state when it is not set).
std::string privateBackupFolder();
