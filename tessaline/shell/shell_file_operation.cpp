#include "shell_file_operation.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "trash.h"

ssize_t FileWriter::write(int fd, const void* data, std::size_t size)
{
    return ::write(fd, data, size);
}

namespace {

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isFolder(const std::string& path)
{
    struct stat st = {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A destination that is a folder means the file goes into it under its own name.
std::string resolveTarget(const std::string& source, const std::string& destination)
{
    if (destination.ends_with('/') || isFolder(destination))
        return destination + (destination.ends_with('/') ? "" : "/") + nameOf(source);
    return destination;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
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
    bool copyFile(const std::string& from, const struct stat& st, const std::string& to);
    bool writeAll(int fd, const char* data, std::size_t size, std::error_code& error);

    FileOp m_op;
    std::string m_source;
    std::string m_destination;
    const FileOperationContext& m_context;
};

bool Request::deleteOne(const std::string& path, bool allowUndo)
{
    struct stat st = {};
    if (::lstat(path.c_str(), &st) != 0)
        return fail(lastError(), path, {}, allowUndo);
    if (S_ISDIR(st.st_mode))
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
    const std::string pattern = nameOf(m_source);
    if (pattern.find_first_of("*?") == std::string::npos) {
        deleteOne(m_source, allowUndo);
        return;
    }
    // Read the folder first, then delete from it.
    const std::string folder = folderOf(m_source);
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
            struct stat st = {};
            isFile = ::lstat((prefix + name).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
        }
        if (isFile)
            matches.push_back(prefix + name);
    }
    ::closedir(dir);
    for (const std::string& path : matches)
        deleteOne(path, allowUndo);
}

bool Request::writeAll(int fd, const char* data, std::size_t size, std::error_code& error)
{
    FileWriter plain;
    FileWriter& writer = m_context.writer ? *m_context.writer : plain;
    while (size > 0) {
        const ssize_t n = writer.write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? lastError() : std::make_error_code(std::errc::no_space_on_device);
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Copies through a temporary name in the destination folder; the old destination is replaced
// only by the final rename, and only by a complete copy.
bool Request::copyFile(const std::string& from, const struct stat& st, const std::string& to)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return fail(lastError(), from);
    // A hidden name beside the target; long names are cut so the temporary one still fits.
    constexpr std::size_t kNameRoom = 200;
    std::string temp = folderOf(to) + "/." + nameOf(to).substr(0, kNameRoom) + ".XXXXXX";
    const int out = ::mkostemp(temp.data(), O_CLOEXEC);
    if (out < 0) {
        const auto error = lastError();
        ::close(in);
        return fail(error, from);
    }

    std::error_code error;
    std::vector<char> buffer(1 << 20);
    off_t copied = 0;
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = lastError();
            break;
        }
        if (n == 0)
            break;
        if (!writeAll(out, buffer.data(), static_cast<std::size_t>(n), error))
            break;
        copied += n;
    }
    if (!error && copied != st.st_size)
        error = std::make_error_code(std::errc::io_error); // the source changed under us
    if (!error && ::fchmod(out, st.st_mode & 07777) != 0)
        error = lastError();
    const timespec times[2] = {st.st_atim, st.st_mtim};
    if (!error && ::futimens(out, times) != 0)
        error = lastError();
    if (!error && ::fsync(out) != 0)
        error = lastError();
    if (::close(out) != 0 && !error)
        error = lastError();
    ::close(in);
    if (!error && ::rename(temp.c_str(), to.c_str()) != 0)
        error = lastError();
    if (error) {
        ::unlink(temp.c_str());
        return fail(error, from);
    }
    return true;
}

bool Request::targetAcceptable(const struct stat& source, const std::string& target,
                               bool followLinks)
{
    struct stat existing = {};
    const int found =
        followLinks ? ::stat(target.c_str(), &existing) : ::lstat(target.c_str(), &existing);
    if (found != 0)
        return true; // nothing there yet
    // Two names of one file: replacing one by the other would lose the file.
    if (sameFile(source, existing))
        return failSameFile();
    if (S_ISDIR(existing.st_mode))
        return fail(std::make_error_code(std::errc::is_a_directory));
    return true;
}

void Request::transfer()
{
    struct stat source = {};
    if (::stat(m_source.c_str(), &source) != 0) {
        fail(lastError());
        return;
    }
    if (!S_ISREG(source.st_mode)) {
        fail(std::make_error_code(std::errc::is_a_directory));
        return;
    }
    const std::string target = resolveTarget(m_source, m_destination);
    if (!targetAcceptable(source, target, true))
        return;
    if (m_op == FileOp::Copy) {
        copyFile(m_source, source, target);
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
    if (copyFile(m_source, source, target) && ::stat(target.c_str(), &copied) == 0 &&
        copied.st_size == source.st_size) {
        if (::unlink(m_source.c_str()) != 0)
            fail(lastError());
    }
}

void Request::rename()
{
    struct stat source = {};
    if (::lstat(m_source.c_str(), &source) != 0) {
        fail(lastError());
        return;
    }
    if (!targetAcceptable(source, m_destination, false))
        return;
    if (::rename(m_source.c_str(), m_destination.c_str()) == 0)
        return;
    if (errno == EXDEV && S_ISREG(source.st_mode)) {
        transfer();
        return;
    }
    fail(lastError());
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
    const auto slash = error.source.rfind('/');
    const std::string name =
        "\u201C" + (slash == std::string::npos ? error.source : error.source.substr(slash + 1)) +
        "\u201D";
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
