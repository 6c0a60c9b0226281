#include "shell_file_operation.h"

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "paths.h"
#include "trash.h"

namespace {

// A destination that is a folder means the file goes into it under its own name.
std::string resolveTarget(const std::string& source, const std::string& destination)
{
    if (destination.ends_with('/') || isFolder(destination))
        return joinPath(destination, fileNameOf(source));
    return destination;
}

class Request
{
public:
    Request(FileOp op, std::string source, std::string destination,
            const FileOperationContext& context)
        : m_op(op), m_source(std::move(source)), m_destination(std::move(destination)),
          m_context(context)
    {}

    bool fail(std::error_code code, const std::string& source, std::string detail = {},
              bool toTrash = false)
    {
        if (m_context.reporter)
            m_context.reporter->report(
                {m_op, source, m_destination, code, std::move(detail), toTrash});
        return false;
    }
    bool fail(std::error_code code) { return fail(code, m_source); }
    bool failSameFile()
    {
        return fail(std::make_error_code(std::errc::file_exists), m_source,
                    "source and destination are the same file");
    }

    void remove(bool allowUndo);
    void transfer();
    void rename();

private:
    bool deleteOne(const std::string& path, bool allowUndo);
    // An existing target that is the source itself, or a folder, is refused and reported.
    bool targetAcceptable(const struct stat& source, const std::string& target, bool followLinks);
    // Copies through a temporary name; `copied` receives the status of the copied source.
    bool copyFile(const std::string& from, const std::string& to, struct stat* copied);

    FileOp m_op;
    std::string m_source;
    std::string m_destination;
    const FileOperationContext& m_context;
};

bool Request::deleteOne(const std::string& path, bool allowUndo)
{
    const auto st = fileStatus(path, false);
    if (!st)
        return fail(lastError(), path, {}, allowUndo);
    if (S_ISDIR(st->st_mode))
        return fail(std::make_error_code(std::errc::is_a_directory), path, {}, allowUndo);
    if (allowUndo) {
        std::error_code error;
        std::string detail;
        return moveToTrash(path, error, detail) || fail(error, path, std::move(detail), true);
    }
    return ::unlink(path.c_str()) == 0 || fail(lastError(), path);
}

void Request::remove(bool allowUndo)
{
    const std::string pattern(fileNameOf(m_source));
    if (pattern.find_first_of("*?") == std::string::npos) {
        deleteOne(m_source, allowUndo);
        return;
    }
    // Read the folder first, then delete from it.
    const std::string folder = parentFolder(m_source);
    const std::string prefix =
        m_source.find('/') == std::string::npos ? "" : folder + (folder == "/" ? "" : "/");
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        fail(lastError());
        return;
    }
    std::vector<std::string> matches;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || !matchesWildcard(pattern, name))
            continue;
        bool isFile = entry->d_type != DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            const auto st = fileStatus(prefix + name, false);
            isFile = st && !S_ISDIR(st->st_mode);
        }
        if (isFile)
            matches.push_back(prefix + name);
    }
    ::closedir(dir);
    for (const std::string& path : matches)
        deleteOne(path, allowUndo);
}

bool Request::copyFile(const std::string& from, const std::string& to, struct stat* copied)
{
    std::error_code error;
    return copyFileSafely(from, to, error, copied, {m_context.replaceExisting, m_context.writer}) ||
           fail(error, from);
}

bool Request::targetAcceptable(const struct stat& source, const std::string& target,
                               bool followLinks)
{
    const auto existing = fileStatus(target, followLinks);
    if (!existing)
        return true; // nothing there yet
    // Two names of one file: replacing one by the other would lose the file.
    if (sameFile(source, *existing))
        return failSameFile();
    if (S_ISDIR(existing->st_mode))
        return fail(std::make_error_code(std::errc::is_a_directory));
    return true;
}

void Request::transfer()
{
    const auto source = fileStatus(m_source);
    if (!source) {
        fail(lastError());
        return;
    }
    if (!S_ISREG(source->st_mode)) {
        fail(std::make_error_code(std::errc::is_a_directory));
        return;
    }
    const std::string target = resolveTarget(m_source, m_destination);
    if (!targetAcceptable(*source, target, true))
        return;
    if (m_op == FileOp::Copy) {
        copyFile(m_source, target, nullptr);
        return;
    }
    if (::rename(m_source.c_str(), target.c_str()) == 0)
        return;
    if (errno != EXDEV) {
        fail(lastError());
        return;
    }
    // Another file system: copy, check, and only then remove the source.
    struct stat copied = {};
    if (!copyFile(m_source, target, &copied))
        return;
    const auto landed = fileStatus(target);
    if (!landed || landed->st_size != copied.st_size) {
        fail(landed ? std::make_error_code(std::errc::io_error) : lastError(), target);
        return;
    }
    if (::unlink(m_source.c_str()) != 0)
        fail(lastError());
}

void Request::rename()
{
    const auto source = fileStatus(m_source, false);
    if (!source) {
        fail(lastError());
        return;
    }
    if (!targetAcceptable(*source, m_destination, false))
        return;
    std::error_code error;
    if (m_context.replaceExisting) {
        if (::rename(m_source.c_str(), m_destination.c_str()) == 0)
            return;
        error = lastError();
    } else if (renameNoReplace(m_source, m_destination, error)) {
        return;
    }
    if (error == std::errc::cross_device_link && S_ISREG(source->st_mode)) {
        transfer();
        return;
    }
    fail(error);
}

} // namespace

bool matchesWildcard(std::string_view pattern, std::string_view name)
{
    // Greedy matching with one backtrack point for the last "*".
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

void ShellFileOperation(FileOp op, const std::string& source, const std::string& destination,
                        bool allowUndo, const FileOperationContext& context)
{
    const bool needsDestination = op == FileOp::Move || op == FileOp::Copy || op == FileOp::Rename;
    if (source.empty() || (needsDestination && destination.empty()))
        return; // an incomplete request does nothing
    Request request(op, source, destination, context);
    switch (op) {
    case FileOp::Delete:
        request.remove(allowUndo);
        break;
    case FileOp::Move:
    case FileOp::Copy:
        request.transfer();
        break;
    case FileOp::Rename:
        request.rename();
        break;
    }
}

std::string describeFileError(const FileError& error)
{
    const std::string name = "\u201C" + std::string(fileNameOf(error.source)) + "\u201D";
    const std::string destination = "\u201C" + error.destination + "\u201D";
    std::string text;
    switch (error.op) {
    case FileOp::Move:
        text = "Cannot move " + name + " to " + destination;
        break;
    case FileOp::Copy:
        text = "Cannot copy " + name + " to " + destination;
        break;
    case FileOp::Rename:
        text = "Cannot rename " + name + " to " + destination;
        break;
    case FileOp::Delete:
        text = error.toTrash ? "Cannot move " + name + " to the trash" : "Cannot delete " + name;
        break;
    }
    std::string reason = error.code.message();
    if (!error.detail.empty())
        reason = error.detail;
    return text + ": " + reason + (reason.ends_with('.') ? "" : ".");
}
