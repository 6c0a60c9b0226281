#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell_file_operation.h"

// One path split into its parts, with the file's size, a list of related paths, and the file
// operations on that path. Every operation goes through ShellFileOperation and is judged by
// the file system afterwards.
class CFileEntry
{
public:
    virtual ~CFileEntry() = default;

    std::string FullPath;
    std::string Directory;
    std::string FileName;
    std::string Extension;
    std::string Title;
    std::int64_t Size = 0;
    std::vector<std::string> Matches;
    int Index = 0;

    void SetPath(const std::string& path);
    // The same split, with a size the caller has read already.
    void SetPath(const std::string& path, std::int64_t size);
    void Reset();

    bool Exists() const;
    // Whether we cannot change the file: it, or its folder, is not writable by us.
    bool IsReadOnly() const;
    bool DirectoryExists() const;
    bool CreateDirectoryChain() const;
    bool ContainsMatch(const std::string& path) const;

    bool Delete(bool allowUndo, const FileOperationContext& context = {}) const;
    // True when a new copy is at the destination.
    bool CopyTo(const std::string& destination, const FileOperationContext& context = {}) const;
    bool MoveTo(const std::string& destination, const FileOperationContext& context = {}) const;
    bool RenameTo(const std::string& newPath, const FileOperationContext& context = {}) const;

private:
    bool isGone() const;
};
