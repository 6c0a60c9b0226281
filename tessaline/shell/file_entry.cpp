/*
 * Splits a path into folder, name, ending and title, and carries out file operations on it. Each
 * operation is checked afterwards against the file system. SetPath clears every field but Index
 * first, so an entry can be reused for another path. Delete, MoveTo and RenameTo count as done
 * when nothing is left at the old path. CopyTo counts as done when the target exists afterwards
 * and sameFile does not find it equal to what was there before.
 */
#include "file_entry.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "file_io.h"

void CFileEntry::Reset()
{
    Matches.clear();
    FullPath.clear();
    Directory.clear();
    FileName.clear();
    Extension.clear();
    Title.clear();
    Size = 0;
}

void CFileEntry::SetPath(const std::string& path)
{
    const auto st = fileStatus(path);
    SetPath(path, st && S_ISREG(st->st_mode) ? st->st_size : 0);
}

void CFileEntry::SetPath(const std::string& path, std::int64_t size)
{
    Reset();
    FullPath = path;

    // For "/pics/a.jpg" this gives Directory "/pics/", FileName "a.jpg", Extension "jpg" and Title
    // "a"; a bare "a.jpg" gets Directory "./".
    const auto slash = path.rfind('/');
    if (slash != std::string::npos)
        Directory = path.substr(0, slash + 1);
    if (Directory.empty())
        Directory = "./";
    // A path such as "//x" would leave "//", so one slash is dropped to give "/".
    if (Directory.ends_with("//"))
        Directory.pop_back();

    // The ending is everything after the path's last dot; with no dot it stays empty.
    const auto dot = path.rfind('.');
    if (dot != std::string::npos)
        Extension = path.substr(dot + 1);

    if (slash != std::string::npos)
        FileName = path.substr(slash + 1);
    if (FileName.empty())
        FileName = path;

    const auto nameDot = FileName.rfind('.');
    // Only the last ending is dropped: "a.tar.gz" gives the title "a.tar".
    Title = nameDot == std::string::npos ? FileName : FileName.substr(0, nameDot);
    Size = size;
}

bool CFileEntry::Exists() const
{
    // An empty file counts as missing here, and so does a folder.
    const auto st = FullPath.empty() ? std::nullopt : fileStatus(FullPath);
    return st && S_ISREG(st->st_mode) && st->st_size != 0;
}

bool CFileEntry::IsReadOnly() const
{
    if (FullPath.empty() || !pathExists(FullPath))
        return false;
    // A lack of write access on either the file or its folder makes it read-only, since changing
    // or removing it needs both.
    return ::access(FullPath.c_str(), W_OK) != 0 || ::access(Directory.c_str(), W_OK) != 0;
}

bool CFileEntry::DirectoryExists() const
{
    if (Directory == "/")
        return true; // the root always exists
    // Appending "." asks about the folder itself, because Directory ends in "/".
    return isFolder(Directory + ".");
}

bool CFileEntry::CreateDirectoryChain() const
{
    // Each "/" ends one level. For "/a/b/", the levels "/", "/a/" and "/a/b/" are checked and made
    // in that order, parents first.
    for (std::size_t i = 0; i < Directory.size(); ++i) {
        if (Directory[i] != '/')
            continue;
        CFileEntry level;
        level.SetPath(Directory.substr(0, i + 1), 0);
        if (level.DirectoryExists())
            continue;
        // Made meanwhile by someone else counts, but only as a folder: a file in the way is not.
        if (::mkdir(level.Directory.c_str(), 0777) != 0 &&
            !(errno == EEXIST && level.DirectoryExists()))
            return false;
    }
    return true;
}

bool CFileEntry::ContainsMatch(const std::string& path) const
{
    return std::find(Matches.begin(), Matches.end(), path) != Matches.end();
}

bool CFileEntry::isGone() const
{
    return !pathExists(FullPath);
}

bool CFileEntry::Delete(bool allowUndo, const FileOperationContext& context) const
{
    if (FullPath.empty())
        return false;
    ShellFileOperation(FileOp::Delete, FullPath, {}, allowUndo, context);
    // Success is judged by the path being gone afterwards, whatever the operation reported.
    return isGone();
}

bool CFileEntry::CopyTo(const std::string& destination, const FileOperationContext& context) const
{
    if (FullPath.empty())
        return false;
    const std::string target = transferTarget(FullPath, destination);
    // The target is read before and after, so a copy that leaves only the old file in place does
    // not count as a success.
    const auto before = fileStatus(target, false);
    ShellFileOperation(FileOp::Copy, FullPath, destination, false, context);
    const auto after = fileStatus(target, false);
    return after && (!before || !sameFile(*before, *after));
}

bool CFileEntry::MoveTo(const std::string& destination, const FileOperationContext& context) const
{
    if (FullPath.empty())
        return false;
    ShellFileOperation(FileOp::Move, FullPath, destination, false, context);
    return isGone();
}

bool CFileEntry::RenameTo(const std::string& newPath, const FileOperationContext& context) const
{
    if (FullPath.empty())
        return false;
    ShellFileOperation(FileOp::Rename, FullPath, newPath, false, context);
    return isGone();
}
