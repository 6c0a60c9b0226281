#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "file_io.h"
#include "trash.h"

// The one request through which the program changes the user's files. It runs silently and
// asks nothing: a deletion is not confirmed, and an existing destination file is replaced only
// when the caller says the user confirmed it.
enum class FileOp
{
    Move = 1,
    Copy = 2,
    Delete = 3,
    Rename = 4,
};

// What went wrong with a request, for the user interface to put into words.
struct FileError
{
    FileOp op;
    std::string source;
    std::string destination;
    std::error_code code;
    std::string detail; // more words where the cause has them (the trash says why it refused)
    bool toTrash = false;
};

// The report in words for the user, e.g.
// Cannot move “a.jpg” to “/pics/x/”: No space left on device.
std::string describeFileError(const FileError& error);

class FileErrorReporter
{
public:
    virtual ~FileErrorReporter() = default;
    virtual void report(const FileError& error) = 0;
};

struct FileOperationContext
{
    FileErrorReporter* reporter = nullptr;
    FileWriter* writer = nullptr; // the plain system call when null
    // True only when the user confirmed replacing the file at the destination. Otherwise a
    // move, copy or rename never replaces a file, not even one that appears after the name
    // was checked or while a copy runs: the request then fails with "File exists".
    bool replaceExisting = false;
    // Delete: true when "*" and "?" in the source's last part are a pattern (deleting by a
    // file specification); otherwise they are characters of one file's name.
    bool expandWildcards = false;
    // Delete to the trash: asked, with what the trash said, when the trash refuses a file.
    // True deletes the file for good; without it (or on false) the file stays.
    std::function<bool(const FileError&)> confirmPermanentDelete = nullptr;
    // Delete: told of each file deleted, with its trash item when it went to the trash (null
    // when it was deleted for good).
    std::function<void(const std::string& path, const TrashEntry* trashed)> deleted = nullptr;
};

// Carries out one request. `source` may end in a "*" / "?" pattern for Delete when the context
// asks for patterns; Move and Copy into an existing folder (or a destination ending in "/")
// keep the file's name there. `allowUndo` sends deleted files to the trash. A move or rename
// that fails leaves the source and the old destination as they were; a link is moved as a
// link that still leads where it did. Callers judge the outcome by looking at the file system
// afterwards; failures are also handed to the context's reporter.
void ShellFileOperation(FileOp op, const std::string& source, const std::string& destination,
                        bool allowUndo, const FileOperationContext& context = {});

// Where a Move or Copy to `destination` puts `source`: into it under the file's own name when
// it is a folder (or ends in "/"), else `destination` itself.
std::string transferTarget(const std::string& source, const std::string& destination);

// Wildcard match of a file name: "*" and "?" are special, every other byte matches itself.
bool matchesWildcard(std::string_view pattern, std::string_view name);
