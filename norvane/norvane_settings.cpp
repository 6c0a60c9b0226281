/*
 * Formats the stored window placement and picks the start and backup folders. The backups go to
 * "tmp/" under the start folder unless that folder or its "tmp" is shared, in which case they go
 * to the per-user state folder.
 */
#include "norvane_settings.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "file_io.h"
#include "paths.h"
#include "user_folders.h"

std::string formatWindowPos(const WindowPlacement& p)
{
    char text[160];
    // Ten numbers of at most 11 characters each, plus nine commas, make 119 characters, so 160
    // bytes never cut the text; the defaults, for example, give "0,1,-1,-1,-1,-1,0,0,0,0".
    std::snprintf(text, sizeof text, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", p.flags, p.showCmd, p.minX,
                  p.minY, p.maxX, p.maxY, p.left, p.top, p.right, p.bottom);
    return text;
}

std::string startFolderFrom(const std::string& workingFolder)
{
    return workingFolder.ends_with('/') ? workingFolder : workingFolder + "/";
}

namespace {

// Others than the owner may write to it, or it belongs to someone else.
bool sharedWithOthers(const std::string& folder)
{
    const auto st = fileStatus(folder, false);
    if (!st)
        return false; // not there (yet): made as ours
    // A symbolic link, a group or world write bit, or an owner other than the running user each
    // counts as shared.
    return S_ISLNK(st->st_mode) || (st->st_mode & (S_IWOTH | S_IWGRP)) != 0 ||
           st->st_uid != ::getuid();
}

} // namespace

std::string backupFolderOf(const std::string& startFolder, const std::string& privateFolder)
{
    const std::string backups = startFolder + "tmp/";
    // Both folders are checked, so a private start folder whose "tmp" is world-writable still
    // sends the backups to the private folder.
    if (startFolder == "/" || sharedWithOthers(startFolder) ||
        sharedWithOthers(startFolder + "tmp"))
        return privateFolder;
    return backups;
}

std::string privateBackupFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    // A value that does not start with "/" is ignored, whether it is empty or relative, and the
    // home folder's ".local/state" is used instead.
    const std::string base =
        state && *state == '/' ? std::string(state) : joinPath(homeFolder(), ".local/state");
    return joinPath(base, "norvane/backups/");
}
