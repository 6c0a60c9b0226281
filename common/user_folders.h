#pragma once

#include <string>
#include <string_view>
#include <vector>

// The user's places: the home folder, the current folder and the mounted volumes.

// The user's home folder: $HOME, else the account's, else "/".
std::string homeFolder();
// The process's current folder; "/" when it cannot be read.
std::string currentFolder();

// Mount points of removable and other user volumes, read from a mount table in the format of
// /proc/self/mounts: those under /media, /run/media and /mnt.
std::vector<std::string> userMountPoints(std::string_view mountTable);
// The same for the volumes mounted now.
std::vector<std::string> userMountPoints();
