/*
 * Runs a duplicate scan in two directory walks: the first folder's files go into the source index,
 * then each file of the second folder is looked up there and every hit is added as a pair to the
 * match list. runScan fixes the order: controls disabled, folders checked, index and list cleared,
 * first walk, indexes built, second walk, sort, buttons back, list refilled. The status text lives
 * in m_status, is rebuilt in place for each file and is pushed to the window through ScanUi. A
 * stop request is seen by the walk before each folder and each entry.
 */
#include "scan_engine.h"

#include <charconv>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "match_list.h"

namespace {

struct DirCloser
{
    // unique_ptr calls its deleter only for a non-null pointer, so a failed opendir is never
    // closed.
    void operator()(DIR* dir) const { ::closedir(dir); }
};

// The status texts are written for every file: built in place, without printf, into one
// reused string.
void appendNumber(std::string& text, int number)
{
    char digits[16];
    // to_chars writes no terminator; its returned ptr marks the end, and 16 chars hold any int
    // with its sign.
    text.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

} // namespace

ScanEngine::ScanEngine(SourceIndex& index, MatchList& matches, ScanUi& ui)
    : m_index(index), m_matches(matches), m_ui(ui)
{}

std::string ScanEngine::listLine(const CFileEntry& entry)
{
    // Zero matches would read "matches to 0 files".
    if (entry.Matches.size() == 1)
        return entry.FullPath + " matches to " + entry.Matches.front();
    return entry.FullPath + " matches to " + std::to_string(entry.Matches.size()) + " files";
}

void ScanEngine::walkDirectory(const std::string& folder, bool recurse, const FileAction& action,
                               Detail detail, const bool* stop)
{
    if (stop && *stop)
        return;
    // The folder's entries are read first, and the folder is closed before a sub-folder is
    // walked: however deep the tree, the walk holds one folder open at a time.
    struct Entry
    {
        std::string name;
        unsigned char type;
        ino_t inode;
    };
    std::vector<Entry> entries;
    std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir)
        return;
    struct stat folderStatus = {};
    // In NoSizes mode the folder's device stands in for every plain file's device, so a folder
    // whose fstat fails is skipped whole.
    if (detail == Detail::NoSizes && ::fstat(::dirfd(dir.get()), &folderStatus) != 0)
        return;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        // Without skipping "." and "..", a recursive walk would never end.
        if (name != "." && name != "..")
            entries.push_back({entry->d_name, entry->d_type, entry->d_ino});
    }

    // Entries are looked at relative to the folder while it is open; after a sub-folder's
    // walk it is opened again (by its path, as the walk reached it).
    int folderFd = ::dirfd(dir.get());
    // Closing before recursing is what keeps one folder open at a time; folderFd -1 marks it
    // closed, and it is reopened lazily below.
    auto descend = [&](const std::string& subfolder) {
        dir.reset();
        folderFd = -1;
        // The sub-folder path gets its "/" so the callee can append names directly, and recursion
        // stays on at every level below.
        walkDirectory(subfolder + "/", true, action, detail, stop);
    };
    std::string path = folder; // the folder, then each entry's name behind it
    const std::size_t folderLength = path.size();
    for (const Entry& entry : entries) {
        if (stop && *stop)
            return;
        // Cutting back to the folder's length reuses one string for every entry's path.
        path.resize(folderLength);
        path += entry.name;
        if (entry.type == DT_DIR) {
            if (recurse)
                descend(path);
            continue;
        }
        // The walk trusts the listing's type and inode here and records size 0; DT_UNKNOWN and
        // DT_LNK entries fall through to fstatat.
        if (detail == Detail::NoSizes && entry.type == DT_REG) {
            // A plain file: the listing says all that is needed.
            action({path,
                    0,
                    {static_cast<std::uint64_t>(folderStatus.st_dev),
                     static_cast<std::uint64_t>(entry.inode), true},
                    false});
            continue;
        }
        // Reopened only after a descend closed it; if reopening fails, the full path is resolved
        // against the current directory instead.
        if (!dir && folderFd < 0) {
            dir.reset(::opendir(folder.c_str()));
            folderFd = dir ? ::dirfd(dir.get()) : -1;
        }
        const int at = folderFd >= 0 ? folderFd : AT_FDCWD;
        const char* name = folderFd >= 0 ? entry.name.c_str() : path.c_str();
        struct stat st = {};
        // The entry itself first: a link to a folder is not followed.
        if (::fstatat(at, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) { // a file system that does not report entry types
            if (recurse)
                descend(path);
            continue;
        }
        // A link is stat'ed again through to its target; a link to a folder then fails the
        // regular-file test and is skipped.
        if (S_ISLNK(st.st_mode) && ::fstatat(at, name, &st, 0) != 0)
            continue; // a dangling link
        if (!S_ISREG(st.st_mode))
            continue; // folders behind links, devices, pipes
        // For a link, st now describes the target, so its device and inode are the target's.
        action(
            {path,
             st.st_size,
             {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino), true},
             true});
    }
}

bool ScanEngine::folderIsValid(const std::string& text) const
{
    if (text.empty())
        return false; // never the root of everything
    CFileEntry scratch;
    scratch.SetPath(text + "/", 0);
    return scratch.DirectoryExists();
}

void ScanEngine::showStatus()
{
    m_ui.setStatus(m_status);
}

void ScanEngine::load(const ScannedFile& file)
{
    // Each loaded file redraws the status, for example "Loading Source Information: 12 files
    // loaded".
    m_index.add(file);
    m_status.assign("Loading Source Information: ");
    appendNumber(m_status, m_index.count());
    m_status += " files loaded";
    showStatus();
}

void ScanEngine::compare(const ScannedFile& file)
{
    ++m_filesScanned;
    // m_positions is overwritten by each lookup, not appended to, so it is reused without
    // clearing.
    m_index.lookup(file, m_positions);
    if (!m_positions.empty()) {
        if (m_matchObserver)
            m_matchObserver(file);
        const std::string match(file.path);
        for (int position : m_positions) {
            const CFileEntry& source = *m_index.entryAt(position);
            // Without sizes the walk recorded 0 for every file, so no size goes with the pair.
            m_matches.addPair(source.FullPath, match,
                              m_sizesRead ? std::optional(source.Size) : std::nullopt);
        }
    }
    m_status.assign("Comparing Files: ");
    appendNumber(m_status, m_matches.count());
    m_status += " matches found of ";
    appendNumber(m_status, m_filesScanned);
    m_status += " files scanned";
    showStatus();
}

void ScanEngine::finish(bool minimized)
{
    m_ui.setScanEnabled(true);
    m_ui.setCloseEnabled(true);
    m_scanning = false;
    // When minimized the busy cursor was never set, so it is not cleared.
    if (!minimized)
        m_ui.setBusy(false);
}

bool ScanEngine::runScan(const ScanSettings& settings)
{
    if (settings.minimize)
        m_ui.hideToTrayWith();
    else
        m_ui.setBusy(true);
    m_scanning = true;
    m_stopRequested = false;
    m_status = settings.status;
    m_ui.setScanEnabled(false);
    m_ui.setCloseEnabled(false);
    m_ui.setDeleteEnabled(false);

    const bool weedArchives = settings.mode == ScanMode::WeedArchives;
    const bool weedSource = settings.mode == ScanMode::WeedSource;
    // Compare reads source then archives, WeedSource reads source twice, and WeedArchives reads
    // archives twice.
    const std::string& first = weedArchives ? settings.archiveDir : settings.sourceDir;
    const bool firstRecurses = weedArchives ? settings.archiveSubdirs : settings.sourceSubdirs;
    const std::string& second = weedSource ? settings.sourceDir : settings.archiveDir;
    const bool secondRecurses = weedSource ? settings.sourceSubdirs : settings.archiveSubdirs;

    const std::string* rejected = nullptr;
    // Only the first invalid folder is reported; on rejection the previous index and matches stay
    // untouched.
    for (const std::string* folder : {&first, &second}) {
        if (!rejected && !folderIsValid(*folder))
            rejected = folder;
    }
    if (rejected) {
        m_ui.reportInvalidDirectory(scan_text::kInvalidDirectory + *rejected);
        finish(settings.minimize);
        return false;
    }

    m_sizesRead = settings.includeSizes;
    const Detail detail = m_sizesRead ? Detail::Sizes : Detail::NoSizes;
    m_index.clear();
    m_index.setIncludeSizes(settings.includeSizes);
    m_matches.clear();
    m_matches.setSeparatePairs(settings.mode != ScanMode::CompareSourceToDestination);

    walkDirectory(
        first + "/", firstRecurses, [this](const ScannedFile& file) { load(file); }, detail,
        &m_stopRequested);
    // Counted only during the second walk; load never touches it.
    m_filesScanned = 0;
    if (!m_stopRequested) {
        m_index.setProgressLabel([this](const std::string& text) {
            m_status = text;
            showStatus();
        });
        m_index.buildIndexes();
        walkDirectory(
            second + "/", secondRecurses, [this](const ScannedFile& file) { compare(file); },
            detail, &m_stopRequested);
    }
    // Also sorted after a stop, so a partial list is ordered too.
    m_matches.sortByPath();
    if (m_stopRequested) {
        m_status.assign(scan_text::kStopped);
        appendNumber(m_status, m_matches.count());
        // For example, "… 1 line found so far" or "… 3 lines found so far".
        m_status += m_matches.count() == 1 ? " line" : " lines";
        m_status += " found so far";
        showStatus();
    }
    finish(true); // the busy cursor stays while the list fills

    // Saved first because the "filling" text overwrites the line; m_status still holds the last
    // text shown, which comes back afterwards.
    const std::string shown = m_status;
    m_ui.setStatus(scan_text::kFillingList);
    m_ui.refillList();
    m_ui.setStatus(shown);

    if (settings.minimize)
        m_ui.playSound(scan_text::kEndSound);
    else
        m_ui.setBusy(false);
    return true;
}
