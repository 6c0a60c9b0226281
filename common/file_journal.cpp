/*
 * Keeps one small file for each operation under way in the journal folder. Each is named "op-"
 * plus a unique suffix and holds four newline-ended lines: the kind, then three escaped paths.
 * begin creates and flushes a record, update swaps it by rename, and end deletes it; JournalRecord
 * ties begin and end to a scope, using the journal installed with setFileJournal. At start,
 * recover reads every record, acts on the paths each one names, and deletes it.
 */
#include "file_journal.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "file_io.h"
#include "line_text.h"
#include "paths.h"
#include "user_folders.h"

namespace {

FileJournal* g_journal = nullptr;
// Empty until a test sets it, and while it is empty fileStep does nothing.
std::function<void(std::string_view)> g_stepHook;

constexpr std::string_view kPrefix = "op-";

std::string textOf(const FileJournal::Entry& entry)
{
    const char* kind = entry.kind == FileJournal::Kind::Write  ? "write"
                       : entry.kind == FileJournal::Kind::Move ? "move"
                                                               : "trash";
    // Paths are escaped so that a newline in a name cannot change the number of lines; an empty
    // path gives an empty line.
    return std::string(kind) + "\n" + escapeLine(entry.first) + "\n" + escapeLine(entry.second) +
           "\n" + escapeLine(entry.third) + "\n";
}

bool parse(const std::string& text, FileJournal::Entry& entry)
{
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    // Every line, the last one included, must end in a newline, so a valid record has exactly four
    // newlines.
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            return false; // cut short: written by a run killed while writing it
        lines.emplace_back(text.data() + at, end - at);
        at = end + 1;
    }
    if (lines.size() != 4)
        return false;
    if (lines[0] == "write")
        entry.kind = FileJournal::Kind::Write;
    else if (lines[0] == "move")
        entry.kind = FileJournal::Kind::Move;
    else if (lines[0] == "trash")
        entry.kind = FileJournal::Kind::Trash;
    else
        return false;
    entry.first = unescapeLine(lines[1]);
    entry.second = unescapeLine(lines[2]);
    entry.third = unescapeLine(lines[3]);
    // first must be an absolute path, so a record whose first path is empty or relative is
    // refused.
    return !entry.first.empty() && entry.first.starts_with('/');
}

bool isRegular(const std::string& path)
{
    const auto st = fileStatus(path, false);
    return st && S_ISREG(st->st_mode);
}

// A temporary file of ours: a hidden name beside its target, as the file layer makes them.
bool looksTemporary(const std::string& path)
{
    const std::string_view name = fileNameOf(path);
    // The smallest name the file layer makes is "." plus ".XXXXXX" for an empty base, which is 8
    // bytes. Only a regular file qualifies; lstat keeps links out.
    return name.starts_with('.') && name.size() > 7 && isRegular(path);
}

} // namespace

FileJournal::FileJournal(std::string folder) : m_folder(std::move(folder)) {}

std::string FileJournal::begin(const Entry& entry)
{
    std::error_code error;
    if (!makeFolderChain(m_folder, 0700, error))
        return {};
    std::string id = joinPath(m_folder, std::string(kPrefix) + "XXXXXX");
    const int fd = ::mkostemp(id.data(), O_CLOEXEC);
    if (fd < 0)
        return {};
    // Both the record and the folder are flushed before the id is returned, so the record is on
    // disk before the operation's first step. A record that cannot be written whole is removed,
    // and the empty id then makes update and end do nothing.
    const bool written = writeAll(fd, textOf(entry), error) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        ::unlink(id.c_str());
        return {};
    }
    syncFolder(m_folder, error);
    return id;
}

void FileJournal::update(const std::string& id, const Entry& entry)
{
    if (id.empty())
        return;
    // A new record renamed over the old one: either is whole at any moment.
    std::string next = joinPath(m_folder, std::string(kPrefix) + "XXXXXX");
    const int fd = ::mkostemp(next.data(), O_CLOEXEC);
    if (fd < 0)
        return;
    std::error_code error;
    const bool written = writeAll(fd, textOf(entry), error) && ::fsync(fd) == 0;
    ::close(fd);
    // If the new record cannot be written or renamed, it is removed and the old record stays as it
    // was.
    if (!written || ::rename(next.c_str(), id.c_str()) != 0)
        ::unlink(next.c_str());
}

void FileJournal::end(const std::string& id)
{
    if (!id.empty())
        ::unlink(id.c_str());
}

std::vector<std::pair<std::string, FileJournal::Entry>> FileJournal::entries() const
{
    std::vector<std::pair<std::string, Entry>> found;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(m_folder.c_str()), &::closedir);
    if (!dir)
        return found;
    while (const dirent* item = ::readdir(dir.get())) {
        const std::string_view name = item->d_name;
        if (!name.starts_with(kPrefix))
            continue;
        const std::string path = joinPath(m_folder, name);
        std::string text;
        std::error_code error;
        Entry entry;
        // A record that can be read but not parsed is listed with empty paths, so recover only
        // deletes it. A record whose read failed is left out of the list and stays on disk.
        if (readWholeFile(path, text, error) && parse(text, entry))
            found.emplace_back(path, std::move(entry));
        else if (!error)
            found.emplace_back(path, Entry{Kind::Write, {}, {}, {}}); // unreadable: dropped
    }
    // Sorted by path, so the order depends only on the names present.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return found;
}

std::vector<std::string>
FileJournal::recover(const std::function<void(const std::string&)>& trashRecords)
{
    std::vector<std::string> told;
    auto entries = this->entries();
    // Temporary files first: a move's copy is judged once its half-written copy is gone.
    std::stable_partition(entries.begin(), entries.end(),
                          [](const auto& e) { return e.second.kind == Kind::Write; });
    // After the stable partition, write records come first, and each kind keeps its sorted order.
    for (const auto& [id, entry] : entries) {
        switch (entry.kind) {
        case Kind::Write:
            // Only a hidden regular file is removed, so a record that names anything else deletes
            // nothing.
            if (!entry.first.empty() && looksTemporary(entry.first))
                ::unlink(entry.first.c_str());
            break;
        case Kind::Move: {
            const std::string& source = entry.first;
            const std::string& target = entry.second;
            const std::string& aside = entry.third;
            // The source counts only when it is a regular file; the target counts as any entry, a
            // dangling link included.
            const bool sourceThere = isRegular(source);
            const bool targetThere = pathExists(target);
            std::error_code error;
            if (!sourceThere) {
                // The move was over but for its record: the old target is no longer wanted.
                if (!aside.empty() && looksTemporary(aside))
                    ::unlink(aside.c_str());
            } else if (targetThere && sameContents(source, target).value_or(false)) {
                // The copy arrived whole: the move is finished.
                ::unlink(source.c_str());
                if (!aside.empty() && looksTemporary(aside))
                    ::unlink(aside.c_str());
            } else if (!targetThere) {
                // The copy never arrived: the old target, if any, goes back to its place.
                if (!aside.empty() && looksTemporary(aside))
                    renameNoReplace(aside, target, error);
            } else {
                // When the contents differ or cannot be compared, neither file is deleted, and the
                // user is told instead.
                told.push_back("\u201C" + std::string(fileNameOf(source)) +
                               "\u201D was being moved to " + parentFolder(target) +
                               " when the program was stopped; both files differ, so both are "
                               "kept.");
                if (!aside.empty() && looksTemporary(aside))
                    told.back() += " The file it was to replace is kept as " + aside + ".";
            }
            break;
        }
        case Kind::Trash:
            if (trashRecords && !entry.first.empty())
                trashRecords(entry.first);
            break;
        }
        // Each record is deleted once its action has run, whatever the outcome, so a record is
        // acted on at most once.
        end(id);
    }
    return told;
}

FileJournal* fileJournal()
{
    return g_journal;
}

void setFileJournal(FileJournal* journal)
{
    g_journal = journal;
}

// The journal is captured here, so the record is ended in the same journal even if another one is
// set meanwhile. With no journal set, nothing is recorded.
JournalRecord::JournalRecord(const FileJournal::Entry& entry) : m_journal(g_journal)
{
    if (m_journal)
        m_id = m_journal->begin(entry);
}

JournalRecord::~JournalRecord()
{
    if (m_journal)
        m_journal->end(m_id);
}

void JournalRecord::update(const FileJournal::Entry& entry)
{
    if (m_journal)
        m_journal->update(m_id, entry);
}

void setFileStepHook(std::function<void(std::string_view)> hook)
{
    g_stepHook = std::move(hook);
}

void fileStep(std::string_view step)
{
    if (g_stepHook)
        g_stepHook(step);
}

std::string journalFolderOf(std::string_view program)
{
    const char* state = std::getenv("XDG_STATE_HOME");
    // XDG_STATE_HOME is used only when it is absolute: "/s" with program "p" gives "/s/p/journal".
    // When it is unset, empty or relative, the home folder's .local/state is used instead.
    const std::string base =
        state && *state == '/' ? std::string(state) : joinPath(homeFolder(), ".local/state");
    return joinPath(joinPath(base, program), "journal");
}
