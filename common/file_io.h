#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <system_error>

// The program's one set of file-system primitives. Everything that writes a user's file goes
// through `writeFileAtomically` or `copyFileSafely`: the data goes to a temporary name in the
// target's folder, is flushed, and only a complete file is renamed into place.

// The low-level writes, replaceable so that tests can make them fail.
class FileWriter
{
public:
    virtual ~FileWriter() = default;
    virtual ssize_t write(int fd, const void* data, std::size_t size);
};

// The writer used where a caller gives none: the plain system call, unless a test put its
// own in place (null puts the plain one back).
FileWriter& defaultFileWriter();
void setDefaultFileWriter(FileWriter* writer);

// The status of a path, of what a link leads to or of the link itself; nothing when it
// cannot be read.
std::optional<struct stat> fileStatus(const std::string& path, bool followLinks = true);
// A folder, or a link to one.
bool isFolder(const std::string& path);
// Anything at all under that name, a dangling link included.
bool pathExists(const std::string& path);
// Two statuses of one file (hard links, links, a path written two ways).
bool sameFile(const struct stat& a, const struct stat& b);
// A status's modification time in nanoseconds since the epoch.
std::int64_t modificationTimeNs(const struct stat& status);

// The last system error as an error code.
std::error_code lastError();
// A copy given up because its source changed meanwhile.
std::error_code fileChangedError();
// A path that was to be read as a file is something else (a pipe, a device).
std::error_code notRegularFileError();

// Opens a regular file for reading without ever waiting on it: a pipe or device named like a
// picture is refused at once ("not a regular file"), a folder with "Is a directory". The
// descriptor, or -1 with `error` set.
int openRegularFile(const std::string& path, std::error_code& error);

// Reads a whole regular file. A folder, pipe or device is refused at once, without waiting
// for a writer that may never come. A missing file is "No such file or directory".
bool readWholeFile(const std::string& path, std::string& contents, std::error_code& error);

// Writes all of `data`, retrying short writes; a write that makes no progress counts as a full
// disk.
bool writeAll(int fd, std::string_view data, std::error_code& error, FileWriter* writer = nullptr);

// Makes `folder` and every missing folder above it, each new one with `mode`. True when it is
// a folder at the end (made meanwhile by someone else counts).
bool makeFolderChain(const std::string& folder, mode_t mode, std::error_code& error);

// Flushes a folder, so that names created or removed in it survive a power cut.
bool syncFolder(const std::string& folder, std::error_code& error);

// Replaces (or creates) `path` with `contents`, with the permission bits `mode`. On failure
// the old file is untouched and no temporary file is left.
bool writeFileAtomically(const std::string& path, std::string_view contents, mode_t mode,
                         std::error_code& error, FileWriter* writer = nullptr);

// Copies the regular file `from` to `to`, keeping its permission bits and times; an existing
// `to` is replaced only by the complete copy. The source's size and mode are taken from the
// opened file itself; when it changes while it is copied the copy is given up. On success
// `source` (when given) holds the status of the file that was copied.
struct CopyOptions
{
    // When false, an entry at `to` (even one that appears while the copy runs) is never
    // replaced: the copy then fails with "File exists".
    bool replaceExisting = true;
    FileWriter* writer = nullptr; // the plain system call when null
};
bool copyFileSafely(const std::string& from, const std::string& to, std::error_code& error,
                    struct stat* source = nullptr, const CopyOptions& options = {});

// Whether two files hold the same bytes, read in blocks up to the first difference; nothing
// when either cannot be read.
std::optional<bool> sameContents(const std::string& a, const std::string& b);

// Renames without ever replacing an entry at `to` (one that appeared since it was checked
// stays): the error is then "File exists".
bool renameNoReplace(const std::string& from, const std::string& to, std::error_code& error);
