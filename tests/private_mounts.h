#pragma once

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <string>
#include <sys/mount.h>

// Mounts for tests that need a second file system or a read-only one. They live in a mount
// namespace of the test process's own, so nothing outside it sees them; that takes root (as
// CI runs). Call `enter` before the process starts any thread.
namespace private_mounts {

inline bool fail(std::string& why, const char* what)
{
    why = std::string(what) + ": " + std::strerror(errno);
    return false;
}

// False, with the reason, where a private mount namespace cannot be had.
inline bool enter(std::string& why)
{
    if (::unshare(CLONE_NEWNS) != 0)
        return fail(why, "unshare");
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return fail(why, "making mounts private");
    return true;
}

// An empty file system of its own at `folder` (which must exist). A RAM file system, as a
// memory card would be a disk: not one of the kinds desktops take for system-internal (tmpfs
// is), so the trash treats it as a volume of the user's.
inline bool mountScratch(const std::string& folder, std::string& why)
{
    return ::mount("tessaline-test", folder.c_str(), "ramfs", 0, nullptr) == 0 ||
           fail(why, "mounting a RAM file system");
}

// `folder` again, read-only, as a camera card or a read-only share is mounted.
inline bool makeReadOnly(const std::string& folder, std::string& why)
{
    if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0)
        return fail(why, "bind mount");
    return ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) ==
               0 ||
           fail(why, "read-only remount");
}

// `folder` shown a second time at `mirror` (which must exist).
inline bool bind(const std::string& folder, const std::string& mirror, std::string& why)
{
    return ::mount(folder.c_str(), mirror.c_str(), nullptr, MS_BIND, nullptr) == 0 ||
           fail(why, "bind mount");
}

inline void unmount(const std::string& folder)
{
    ::umount2(folder.c_str(), MNT_DETACH);
}

} // namespace private_mounts
