#pragma once

#include <string>

// What to do when a picture is to be moved or copied into a folder that already holds a file
// of its name.
enum class ConflictAction
{
    None = 0,          // nothing was chosen: neither file is touched
    DeleteCurrent = 1, // the picture goes to the trash
    MoveOver = 2,      // the picture replaces the file there, moved
    CopyOver = 3,      // the picture replaces the file there, copied
    RenameCurrent = 4, // the picture gets `newName` in its own folder
};

struct ConflictResolution
{
    ConflictAction action = ConflictAction::None;
    std::string newName; // UTF-8, as the user typed it; for RenameCurrent
    bool reload = false; // one of the two files changed: show the current picture again
};

// Asked by the picture list when a destination already holds a file of the current file's
// name. The view answers it with the comparison dialog; tests answer it themselves.
class ConflictResolver
{
public:
    virtual ~ConflictResolver() = default;
    // `current` is to be moved (`move`) or copied onto `existing`.
    virtual ConflictResolution resolveConflict(const std::string& current,
                                               const std::string& existing, bool move) = 0;
};
