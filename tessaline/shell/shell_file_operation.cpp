#include "shell_file_operation.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "file_journal.h"
#include "paths.h"
#include "trash.h"
#include "user_folders.h"

namespace {

// What a link says it leads to; empty when it cannot be read.
std::string readLink(const std::string& path)
{
    std::string text(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), text.data(), text.size());
        if (n < 0)
            return {};
        if (static_cast<std::size_t>(n) < text.size()) {
            text.resize(static_cast<std::size_t>(n));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

// A hidden name beside `path` that nothing has: `prefix` and six random characters.
std::string freeHiddenName(const std::string& path, const char* ending, std::error_code& error)
{
    constexpr std::size_t kNameRoom = 200;
    std::string name = joinPath(parentFolder(path),
                                "." + std::string(fileNameOf(path).substr(0, kNameRoom)) + ending);
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        error = lastError();
        return {};
    }
    ::close(fd);
    return name; // a placeholder file holds the name
}

// Moves `path` out of the way to a hidden name beside it, returned in `aside`.
bool setAside(const std::string& path, std::string& aside, std::error_code& error)
{
    aside = freeHiddenName(path, ".old-XXXXXX", error);
    if (aside.empty())
        return false;
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        error = lastError();
        ::unlink(aside.c_str());
        aside.clear();
        return false;
    }
    return true;
}

// A link at `target` that leads to `leadsTo`, where nothing is.
bool makeLink(const std::string& leadsTo, const std::string& target, std::error_code& error)
{
    const std::string temp = freeHiddenName(target, ".XXXXXX", error);
    if (temp.empty())
        return false;
    ::unlink(temp.c_str()); // the placeholder gives way to the link
    if (::symlink(leadsTo.c_str(), temp.c_str()) != 0) {
        error = lastError();
        return false;
    }
    if (!renameNoReplace(temp, target, error)) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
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
    // A move that cannot be a rename: `place` puts the new file at `target`, then the source
    // goes. The old destination waits under a hidden name until then; when anything fails the
    // new file goes and the old one is put back.
    bool moveByPlacing(const std::string& target,
                       const std::function<bool(std::error_code&)>& place,
                       const std::function<bool(std::error_code&)>& sourceUnchanged,
                       bool journaled);
    void moveAcrossFileSystems(const std::string& target);
    void moveLink(const std::string& target);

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
        TrashEntry entry;
        std::optional<JournalRecord> record;
        record.emplace(FileJournal::Entry{FileJournal::Kind::Trash, path, {}, {}});
        const bool trashed = moveToTrash(path, error, detail, &entry);
        record.reset();
        if (trashed) {
            if (m_context.deleted)
                m_context.deleted(path, &entry);
            return true;
        }
        const FileError refusal{m_op, path, m_destination, error, std::move(detail), true};
        const bool stillThere = error != std::errc::no_such_file_or_directory;
        if (!stillThere || !m_context.confirmPermanentDelete)
            return fail(refusal.code, path, refusal.detail, true);
        if (!m_context.confirmPermanentDelete(refusal))
            return false; // the user keeps the file
    }
    if (::unlink(path.c_str()) != 0)
        return fail(lastError(), path);
    if (m_context.deleted)
        m_context.deleted(path, nullptr);
    return true;
}

void Request::remove(bool allowUndo)
{
    const std::string pattern(fileNameOf(m_source));
    if (!m_context.expandWildcards || pattern.find_first_of("*?") == std::string::npos) {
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
    const auto entry = fileStatus(m_source, false);
    const auto source = fileStatus(m_source);
    if (!entry || !source) { // missing, or a link that leads nowhere
        fail(lastError());
        return;
    }
    if (S_ISDIR(source->st_mode)) {
        fail(std::make_error_code(std::errc::is_a_directory));
        return;
    }
    const std::string target = transferTarget(m_source, m_destination);
    if (!S_ISREG(source->st_mode)) {
        // A pipe or device: never opened (that could wait for good), only renamed.
        std::error_code error;
        if (!targetAcceptable(*source, target, true))
            return;
        if (m_op == FileOp::Move && renameNoReplace(m_source, target, error))
            return;
        fail(m_op == FileOp::Copy || error == std::errc::cross_device_link ? notRegularFileError()
                                                                           : error);
        return;
    }
    if (!targetAcceptable(*source, target, true))
        return;
    if (m_op == FileOp::Copy) {
        copyFile(m_source, target, nullptr);
        return;
    }
    if (S_ISLNK(entry->st_mode)) {
        moveLink(target);
        return;
    }
    std::error_code error;
    if (m_context.replaceExisting) {
        if (::rename(m_source.c_str(), target.c_str()) == 0)
            return;
        error = lastError();
    } else if (renameNoReplace(m_source, target, error)) {
        return;
    }
    if (error != std::errc::cross_device_link) {
        fail(error);
        return;
    }
    moveAcrossFileSystems(target);
}

bool Request::moveByPlacing(const std::string& target,
                            const std::function<bool(std::error_code&)>& place,
                            const std::function<bool(std::error_code&)>& sourceUnchanged,
                            bool journaled)
{
    std::error_code error;
    std::string backup;
    // Should the program be stopped in the middle, the next start finishes the move or rolls
    // it back (see FileJournal::Kind::Move).
    std::optional<JournalRecord> record;
    if (journaled)
        record.emplace(FileJournal::Entry{FileJournal::Kind::Move, m_source, target, {}});
    // The record goes before a failure is reported: the files are as they were by then.
    auto failed = [&](std::error_code code, const std::string& path) {
        record.reset();
        return fail(code, path);
    };
    if (pathExists(target)) {
        if (!m_context.replaceExisting)
            return failed(std::make_error_code(std::errc::file_exists), m_source);
        if (!setAside(target, backup, error))
            return failed(error, target);
        if (record)
            record->update({FileJournal::Kind::Move, m_source, target, backup});
    }
    const bool placed = place(error);
    fileStep("move-copied");
    const bool moved = placed && sourceUnchanged(error) &&
                       (::unlink(m_source.c_str()) == 0 || (error = lastError(), false));
    if (!moved) {
        if (placed)
            ::unlink(target.c_str());
        // Put back, never over a file that appeared meanwhile (the old one then keeps its
        // hidden name beside it).
        std::error_code ignored;
        if (!backup.empty())
            renameNoReplace(backup, target, ignored);
        return failed(error, m_source);
    }
    if (!backup.empty())
        ::unlink(backup.c_str());
    return true;
}

void Request::moveAcrossFileSystems(const std::string& target)
{
    struct stat copied = {};
    moveByPlacing(
        target,
        [&](std::error_code& error) {
            // The place is free now (a confirmed file was set aside): whatever appears there
            // while the copy runs is never replaced.
            if (!copyFileSafely(m_source, target, error, &copied, {false, m_context.writer}))
                return false;
            // Judged by the file system: the copy is there, whole.
            const auto landed = fileStatus(target);
            if (landed && landed->st_size == copied.st_size)
                return true;
            error = landed ? std::make_error_code(std::errc::io_error) : lastError();
            return false;
        },
        [&](std::error_code& error) {
            // The source is still the file that was copied: not replaced or written since.
            const auto now = fileStatus(m_source, false);
            if (now && sameFile(*now, copied) && now->st_size == copied.st_size &&
                now->st_mtim.tv_sec == copied.st_mtim.tv_sec &&
                now->st_mtim.tv_nsec == copied.st_mtim.tv_nsec)
                return true;
            error = fileChangedError();
            return false;
        },
        true);
}

void Request::moveLink(const std::string& target)
{
    std::string leadsTo = readLink(m_source);
    if (leadsTo.empty()) {
        fail(lastError());
        return;
    }
    // A relative link would lead elsewhere from its new folder: it is made absolute.
    if (!leadsTo.starts_with('/')) {
        const std::string folder = parentFolder(m_source);
        leadsTo =
            joinPath(folder.starts_with('/') ? folder : joinPath(currentFolder(), folder), leadsTo);
    }
    moveByPlacing(
        target, [&](std::error_code& error) { return makeLink(leadsTo, target, error); },
        [](std::error_code&) { return true; }, false);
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
    // A link renamed onto the file it leads to would leave that file without a name.
    if (const auto followed = fileStatus(m_source);
        followed && !targetAcceptable(*followed, m_destination, true))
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

std::string transferTarget(const std::string& source, const std::string& destination)
{
    if (destination.ends_with('/') || isFolder(destination))
        return joinPath(destination, fileNameOf(source));
    return destination;
}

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
