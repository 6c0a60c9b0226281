/*
 * Carries out the file layer's reads, writes and copies with POSIX calls. Every write of a user's
 * file passes through writeThroughTemporary, which makes a hidden temporary file beside the target
 * and notes it in the journal set by setFileJournal. A caller's function then fills it, its mode
 * and times are set, and it is flushed and renamed into place. writeFileAtomically fills it from a
 * string and copyFileSafely from an opened source. Reads go through openRegularFile, so pipes,
 * devices and folders are refused without blocking, and failures come back as std::error_code,
 * either from errno or from the small "file" category defined here.
 */
#include "file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "file_journal.h"
#include "paths.h"

ssize_t FileWriter::write(int fd, const void* data, std::size_t size)
{
    return ::write(fd, data, size);
}

namespace {

// Null means the plain writer. It is changed only through setDefaultFileWriter and is shared by
// every writeAll call that is given no writer.
FileWriter* g_defaultWriter = nullptr;

} // namespace

FileWriter& defaultFileWriter()
{
    static FileWriter plain;
    return g_defaultWriter ? *g_defaultWriter : plain;
}

void setDefaultFileWriter(FileWriter* writer)
{
    g_defaultWriter = writer;
}

namespace {

// A file descriptor closed when it goes out of scope.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    // A descriptor of -1, left by a failed open, a release or an earlier close, is not closed
    // again.
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Hands the descriptor over to the caller.
    void release() { m_fd = -1; }
    // Closes now, reporting what close says (a delayed write error shows up here).
    bool close(std::error_code& error)
    {
        // The descriptor is marked gone before it is closed, so the destructor does not close it a
        // second time even when close fails.
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) == 0)
            return true;
        error = lastError();
        return false;
    }

private:
    int m_fd;
};

bool sameContentStatus(const struct stat& a, const struct stat& b)
{
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// The one safe write: `fill` writes the data into a temporary file beside `target`, which is
// then given `mode` (and `times` when set), flushed, and renamed over `target` (or, when
// `replaceExisting` is false, to `target` only while nothing is there); the folder is flushed
// last. Whatever fails, the temporary file goes and `target` stays as it was.
bool writeThroughTemporary(const std::string& target, mode_t mode, const timespec* times,
                           const std::function<bool(int, std::error_code&)>& fill,
                           bool replaceExisting, std::error_code& error)
{
    // A hidden name beside the target; long names are cut so the temporary one still fits.
    constexpr std::size_t kNameRoom = 200;
    const std::string folder = parentFolder(target);
    // For the target "/d/photo.jpg" this gives "/d/.photo.jpg.XXXXXX", and mkostemp replaces the
    // six X's with a unique suffix; the file name is first cut to its first 200 bytes.
    std::string temp =
        joinPath(folder, "." + std::string(fileNameOf(target).substr(0, kNameRoom)) + ".XXXXXX");
    Descriptor out(::mkostemp(temp.data(), O_CLOEXEC));
    if (!out.valid()) {
        error = lastError();
        return false;
    }
    // Should the program be stopped before the end, the next start removes the temporary file.
    const JournalRecord record({FileJournal::Kind::Write, temp, target, {}});
    // The journal record already exists here, so a killed run leaves a record naming temp; the
    // record is ended only when this function returns, after the rename or the unlink.
    bool ok = fill(out.get(), error);
    // Each step runs only while every step before it succeeded; the comma form stores errno in
    // error and yields false. Only the permission, set-id and sticky bits of mode are applied.
    ok = ok && (::fchmod(out.get(), mode & 07777) == 0 || (error = lastError(), false));
    ok = ok && (!times || ::futimens(out.get(), times) == 0 || (error = lastError(), false));
    ok = ok && (::fsync(out.get()) == 0 || (error = lastError(), false));
    // close runs even after an earlier failure, so the descriptor is released before the unlink
    // below, and an error reported by close fails the write.
    ok = out.close(error) && ok;
    // Tests can stop the process here, when the temporary file is whole and flushed but the target
    // is not yet touched.
    fileStep("temporary-written");
    if (ok && replaceExisting)
        ok = ::rename(temp.c_str(), target.c_str()) == 0 || (error = lastError(), false);
    else if (ok)
        ok = renameNoReplace(temp, target, error);
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    std::error_code ignored;     // the file is in place; a folder that cannot be flushed changes
    syncFolder(folder, ignored); // nothing about that
    return true;
}

} // namespace

namespace {

enum class FileProblem
{
    // Starts at 1 because an error_code whose value is 0 means no error.
    Changed = 1,
    NotRegular,
};

const std::error_category& fileProblems()
{
    class Category : public std::error_category
    {
    public:
        const char* name() const noexcept override { return "file"; }
        std::string message(int problem) const override
        {
            switch (static_cast<FileProblem>(problem)) {
            case FileProblem::Changed:
                return "the file changed while it was being copied";
            case FileProblem::NotRegular:
                return "not a regular file";
            }
            return "unknown problem";
        }
    };
    // There is one category object for the whole program, so codes made by separate calls compare
    // equal.
    static const Category category;
    return category;
}

} // namespace

std::error_code fileChangedError()
{
    return {static_cast<int>(FileProblem::Changed), fileProblems()};
}

std::error_code notRegularFileError()
{
    return {static_cast<int>(FileProblem::NotRegular), fileProblems()};
}

int openRegularFile(const std::string& path, std::error_code& error)
{
    error.clear();
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    Descriptor in(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    // The file's kind is taken with fstat from the opened descriptor rather than from the path, so
    // the object that is checked is the one that will be read.
    struct stat st = {};
    if (!in.valid() || ::fstat(in.get(), &st) != 0) {
        error = lastError();
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                    : notRegularFileError();
        return -1;
    }
    // Once the file is known to be regular, O_NONBLOCK is cleared so that later reads are ordinary
    // blocking reads; a failing fcntl is let pass.
    const int flags = ::fcntl(in.get(), F_GETFL);
    if (flags != -1)
        ::fcntl(in.get(), F_SETFL, flags & ~O_NONBLOCK);
    const int fd = in.get();
    // release stops the destructor from closing the descriptor, which is handed to the caller to
    // close.
    in.release();
    return fd;
}

bool readWholeFile(const std::string& path, std::string& contents, std::error_code& error)
{
    error.clear();
    contents.clear();
    Descriptor in(openRegularFile(path, error));
    if (!in.valid())
        return false;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = lastError();
            return false;
        }
        if (n == 0)
            return true;
        contents.append(buffer, static_cast<std::size_t>(n));
    }
}

// Must be called right after the failing call, before anything else can change errno.
std::error_code lastError()
{
    return {errno, std::generic_category()};
}

std::optional<struct stat> fileStatus(const std::string& path, bool followLinks)
{
    struct stat st = {};
    // stat follows links while lstat describes the link itself, which is how pathExists counts a
    // dangling link.
    const int result = followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
    if (result != 0)
        return std::nullopt;
    return st;
}

bool isFolder(const std::string& path)
{
    const auto st = fileStatus(path);
    return st && S_ISDIR(st->st_mode);
}

bool pathExists(const std::string& path)
{
    return fileStatus(path, false).has_value();
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// For 2 s and 5 ns this gives 2000000005.
std::int64_t modificationTimeNs(const struct stat& status)
{
    return static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 +
           static_cast<std::int64_t>(status.st_mtim.tv_nsec);
}

bool writeAll(int fd, std::string_view data, std::error_code& error, FileWriter* writer)
{
    FileWriter& out = writer ? *writer : defaultFileWriter();
    while (!data.empty()) {
        const ssize_t n = out.write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that returns 0 while data is left is not retried; it ends the loop as a full
            // disk.
            error = n < 0 ? lastError() : std::make_error_code(std::errc::no_space_on_device);
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool makeFolderChain(const std::string& folder, mode_t mode, std::error_code& error)
{
    error.clear();
    // Each level is the prefix up to the next slash, and the search starts at 1 to skip the root's
    // slash. For "/a/b" the levels are "/a", then the whole "/a/b" once find returns npos.
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string level = folder.substr(0, end);
        // EEXIST is accepted for any kind of entry, so a file in the way is caught only by the
        // isFolder check below. An empty level, which comes from an empty folder, is skipped.
        if (!level.empty() && ::mkdir(level.c_str(), mode) != 0 && errno != EEXIST) {
            error = lastError();
            return false;
        }
        if (end == std::string::npos)
            break;
    }
    if (!isFolder(folder)) {
        error = std::make_error_code(std::errc::not_a_directory);
        return false;
    }
    return true;
}

bool syncFolder(const std::string& folder, std::error_code& error)
{
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid() || ::fsync(dir.get()) != 0) {
        error = lastError();
        return false;
    }
    return true;
}

bool writeFileAtomically(const std::string& path, std::string_view contents, mode_t mode,
                         std::error_code& error, FileWriter* writer)
{
    error.clear();
    // No times are given, so the new file keeps the current time, and an existing file at path is
    // replaced.
    return writeThroughTemporary(
        path, mode, nullptr,
        [&](int fd, std::error_code& failure) { return writeAll(fd, contents, failure, writer); },
        true, error);
}

bool copyFileSafely(const std::string& from, const std::string& to, std::error_code& error,
                    struct stat* source, const CopyOptions& options)
{
    error.clear();
    Descriptor in(openRegularFile(from, error));
    struct stat before = {};
    if (!in.valid())
        return false;
    if (::fstat(in.get(), &before) != 0) {
        error = lastError();
        return false;
    }
    // Runs inside writeThroughTemporary with the temporary file's descriptor, reading 1 MiB blocks
    // until a read returns 0.
    auto fill = [&](int out, std::error_code& failure) {
        std::vector<char> buffer(1 << 20);
        off_t copied = 0;
        for (;;) {
            const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                failure = lastError();
                return false;
            }
            if (n == 0)
                break;
            if (!writeAll(out, {buffer.data(), static_cast<std::size_t>(n)}, failure,
                          options.writer))
                return false;
            copied += n;
        }
        // A source written to while it was copied gives a copy of neither version.
        struct stat after = {};
        // copied must equal the size seen before the copy, and a second fstat must show the same
        // size and time. Otherwise the temporary file is removed and to is left untouched.
        if (copied != before.st_size || ::fstat(in.get(), &after) != 0 ||
            !sameContentStatus(before, after)) {
            failure = fileChangedError();
            return false;
        }
        return true;
    };
    // The source's access and modification times, as they were when it was opened, go to the copy
    // through futimens.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    if (!writeThroughTemporary(to, before.st_mode, times, fill, options.replaceExisting, error))
        return false;
    if (source)
        *source = before;
    return true;
}

bool renameNoReplace(const std::string& from, const std::string& to, std::error_code& error)
{
    error.clear();
    // RENAME_NOREPLACE makes the check and the rename a single step, so an entry that appears at
    // to is never overwritten.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // Only errors saying the flag is unsupported fall through to the fallback; EEXIST and every
    // other error is returned as it is.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        error = lastError();
        return false;
    }
    // A file system without the flag: a second name that cannot already exist, then the old
    // name goes.
    if (::link(from.c_str(), to.c_str()) != 0) {
        error = lastError();
        return false;
    }
    // If the old name cannot be removed, the new link is unlinked, leaving from as it was.
    if (::unlink(from.c_str()) != 0) {
        error = lastError();
        ::unlink(to.c_str());
        return false;
    }
    return true;
}

std::optional<bool> sameContents(const std::string& a, const std::string& b)
{
    // Open errors are thrown away: when either file cannot be read, the result is nothing rather
    // than a reason.
    std::error_code ignored;
    Descriptor first(openRegularFile(a, ignored));
    Descriptor second(openRegularFile(b, ignored));
    if (!first.valid() || !second.valid())
        return std::nullopt;
    // Reads exactly `size` bytes unless the file ends first; how many it got.
    auto fill = [](int fd, char* data, std::size_t size) -> ssize_t {
        std::size_t got = 0;
        while (got < size) {
            const ssize_t n = ::read(fd, data + got, size - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return -1;
            if (n == 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        return static_cast<ssize_t>(got);
    };
    // Both files are read in 1 MiB blocks that are filled completely except at end of file, so
    // each block of one file lines up with the same block of the other. For example, a file of 3
    // MiB + 10 bytes against its copy compares three full blocks, then 10 bytes each, then 0 and
    // 0, and the result is true.
    std::vector<char> one(1 << 20), two(1 << 20);
    for (;;) {
        const ssize_t n = fill(first.get(), one.data(), one.size());
        const ssize_t m = fill(second.get(), two.data(), two.size());
        if (n < 0 || m < 0)
            return std::nullopt;
        // Different counts mean the lengths differ; equal counts are compared byte by byte.
        if (n != m || !std::equal(one.begin(), one.begin() + n, two.begin()))
            return false;
        if (n == 0)
            return true;
    }
}
