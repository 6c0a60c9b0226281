#include "scan_engine.h"

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "match_list.h"

namespace {

struct DirCloser
{
    void operator()(DIR* dir) const { ::closedir(dir); }
};

// The status texts are written for every file: built in place, without printf, into one
// reused string.
class StatusText
{
public:
    StatusText& add(std::string_view text)
    {
        std::memcpy(m_end, text.data(), text.size());
        m_end += text.size();
        return *this;
    }
    StatusText& add(int number)
    {
        char digits[12];
        char* d = digits;
        unsigned value =
            number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
        do {
            *d++ = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        if (number < 0)
            *m_end++ = '-';
        while (d != digits)
            *m_end++ = *--d;
        return *this;
    }
    const std::string& into(std::string& buffer) const
    {
        buffer.assign(m_text, static_cast<std::size_t>(m_end - m_text));
        return buffer;
    }

private:
    char m_text[128];
    char* m_end = m_text;
};

} // namespace

ScanEngine::ScanEngine(SourceIndex& index, MatchList& matches, ScanUi& ui)
    : m_index(index), m_matches(matches), m_ui(ui)
{}

std::string ScanEngine::listLine(const CFileEntry& entry)
{
    if (entry.Matches.size() == 1)
        return entry.FullPath + " matches to " + entry.Matches.front();
    return entry.FullPath + " matches to " + std::to_string(entry.Matches.size()) + " files";
}

void ScanEngine::walkDirectory(const std::string& folder, bool recurse, const FileAction& action)
{
    std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir)
        return;
    const int fd = ::dirfd(dir.get());
    std::string path = folder; // the folder, then each entry's name behind it
    const std::size_t folderLength = path.size();
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat st = {};
        // The entry itself first: a link to a folder is not followed.
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        path.resize(folderLength);
        path += name;
        if (S_ISDIR(st.st_mode)) {
            if (recurse)
                walkDirectory(path + "/", true, action);
            continue;
        }
        if (S_ISLNK(st.st_mode) && ::fstatat(fd, entry->d_name, &st, 0) != 0)
            continue; // a dangling link
        if (!S_ISREG(st.st_mode))
            continue; // folders behind links, devices, pipes
        action(
            {path,
             st.st_size,
             {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino), true}});
    }
}

bool ScanEngine::folderIsValid(const std::string& text) const
{
    CFileEntry scratch;
    scratch.SetPath(text + "/", 0);
    return scratch.DirectoryExists();
}

void ScanEngine::load(const ScannedFile& file)
{
    m_index.add(file);
    m_ui.setStatus(StatusText()
                       .add("Loading Source Information: ")
                       .add(m_index.count())
                       .add(" files loaded")
                       .into(m_statusText));
}

void ScanEngine::compare(const ScannedFile& file)
{
    ++m_filesScanned;
    m_index.lookup(file, m_positions);
    if (!m_positions.empty()) {
        const std::string match(file.path);
        for (int position : m_positions)
            m_matches.addPair(m_index.entryAt(position)->FullPath, match);
    }
    m_ui.setStatus(StatusText()
                       .add("Comparing Files: ")
                       .add(m_matches.count())
                       .add(" matches found of ")
                       .add(m_filesScanned)
                       .add(" files scanned")
                       .into(m_statusText));
}

bool ScanEngine::runScan(const ScanSettings& settings)
{
    if (settings.minimize)
        m_ui.hideToTrayWith();
    else
        m_ui.setBusy(true);
    m_scanning = true;
    m_ui.setScanEnabled(false);
    m_ui.setCloseEnabled(false);
    m_ui.setDeleteEnabled(false);

    const bool weedArchives = settings.mode == ScanMode::WeedArchives;
    const bool weedSource = settings.mode == ScanMode::WeedSource;
    const std::string& first = weedArchives ? settings.archiveDir : settings.sourceDir;
    const bool firstRecurses = weedArchives ? settings.archiveSubdirs : settings.sourceSubdirs;
    const std::string& second = weedSource ? settings.sourceDir : settings.archiveDir;
    const bool secondRecurses = weedSource ? settings.sourceSubdirs : settings.archiveSubdirs;

    for (const std::string* folder : {&first, &second}) {
        if (!folderIsValid(*folder)) {
            m_ui.reportInvalidDirectory(scan_text::kInvalidDirectory + *folder);
            m_ui.setScanEnabled(true);
            m_ui.setCloseEnabled(true);
            m_scanning = false;
            if (!settings.minimize)
                m_ui.setBusy(false);
            return false;
        }
    }

    m_index.clear();
    m_index.setIncludeSizes(settings.includeSizes);
    m_matches.clear();
    m_matches.setSeparatePairs(settings.mode != ScanMode::CompareSourceToDestination);

    walkDirectory(first + "/", firstRecurses, [this](const ScannedFile& file) { load(file); });
    m_index.setProgressLabel([this](const std::string& text) { m_ui.setStatus(text); });
    m_index.buildIndexes();

    m_filesScanned = 0;
    walkDirectory(second + "/", secondRecurses, [this](const ScannedFile& file) { compare(file); });
    m_matches.sortByPath();

    m_ui.setScanEnabled(true);
    m_ui.setCloseEnabled(true);
    m_scanning = false;

    const std::string shown = m_ui.status();
    m_ui.setStatus(scan_text::kFillingList);
    m_ui.refillList();
    m_ui.setStatus(shown);

    if (settings.minimize)
        m_ui.playSound(scan_text::kEndSound);
    else
        m_ui.setBusy(false);
    return true;
}
