/*
 * Implements the model: it checks that a file is a whole Windows bitmap, finds game files whose
 * folder or name differ in letter case, pages a category's bitmap numbers through four slots in
 * steps of two, lists a source folder's bitmaps into a six-wide strip, and copies a dropped file
 * over a slot's game file after backing up the original. Slots are recomputed from m_pageStart and
 * m_categoryList on every call, so nothing shows until select has run. drop relies on startDrag
 * having set m_dragNumber. Backups made here go into both the manifest and m_backupsMade, which
 * restore and removeBackups then empty.
 */
#include "replacer_model.h"

#include <algorithm>
#include <dirent.h>
#include <memory>
#include <span>
#include <sys/stat.h>
#include <unistd.h>

#include "ascii_case.h"
#include "bitmap_catalogue.h"
#include "file_io.h"
#include "image_info.h"
#include "paths.h"

namespace {

// A file counts as present when its size can be read and is not zero.
bool present(const std::string& path)
{
    // A missing file, a folder and a zero-length file all give false, so restore refuses an empty
    // backup and replace takes no backup of an empty game file.
    const auto st = fileStatus(path);
    return st && S_ISREG(st->st_mode) && st->st_size > 0;
}

// The entry of `folder` named `name` in any letter case; empty when there is none.
std::string entryIgnoringCase(const std::string& folder, const std::string& name)
{
    // An empty folder means the current directory; the unique_ptr closes the listing on every
    // return.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "." : folder.c_str()),
                                            &::closedir);
    if (!dir)
        return {};
    while (const dirent* entry = ::readdir(dir.get())) {
        // The first match in readdir's order wins when two entries differ only in case.
        if (equalsIgnoringAsciiCase(entry->d_name, name))
            return entry->d_name;
    }
    return {};
}

bool copyOver(const std::string& from, const std::string& to)
{
    std::error_code error;
    // The error detail is dropped; callers see only false.
    return copyFileSafely(from, to, error, nullptr, {.replaceExisting = true});
}

} // namespace

std::string bitmapProblem(const std::string& path)
{
    std::error_code error;
    const int fd = openRegularFile(path, error);
    if (fd < 0)
        return error.message();
    struct stat st = {};
    unsigned char head[54] = {};
    const bool statted = ::fstat(fd, &st) == 0;
    const ssize_t got = statted ? ::read(fd, head, sizeof head) : -1;
    ::close(fd);
    if (!statted || got < 0)
        return "it cannot be read";
    // The empty check comes before the format check, so an empty file is reported as empty and not
    // as a non-bitmap.
    if (st.st_size == 0)
        return "the file is empty";
    const auto bytes = std::as_bytes(std::span(head, static_cast<std::size_t>(got)));
    const ImageInfo info = readImageInfo(bytes);
    if (got < 2 || head[0] != 'B' || head[1] != 'M' || !info.valid() || info.type != kImageBmp)
        return "it is not a Windows bitmap";
    // The size the header declares (0 where a writer left it out), and the pixel rows.
    const std::uint32_t declared = got >= 6 ? static_cast<std::uint32_t>(head[2]) |
                                                  static_cast<std::uint32_t>(head[3]) << 8 |
                                                  static_cast<std::uint32_t>(head[4]) << 16 |
                                                  static_cast<std::uint32_t>(head[5]) << 24
                                            : 0;
    // Bytes 2 to 5 are little-endian: 36 00 01 00 declares 65590 bytes, so a file of 60000 bytes
    // is cut short. A declared 0 always passes this test and leaves the decision to
    // pictureIsComplete.
    if (static_cast<std::uint64_t>(st.st_size) < declared || !pictureIsComplete(path, kImageBmp))
        return "the bitmap is cut short";
    return {};
}

bool isBitmapFileName(std::string_view name)
{
    // "x.BMP" and ".bmp" count; "bmp" is too short.
    return name.size() >= 4 && equalsIgnoringAsciiCase(name.substr(name.size() - 4), ".bmp");
}

std::string findIgnoringCase(const std::string& folder, const std::string& name)
{
    const std::string exact = folder + name;
    // An existing exact path is used as is, and an empty name gives back the folder itself.
    if (pathExists(exact) || name.empty())
        return exact;
    // The folder itself in another letter case ("BMP" for "bmp"), then the file.
    std::string place = folder;
    // Only when the folder as written is not a folder is a case variant of its last component
    // looked for in its parent; a mismatch higher up returns the exact path.
    if (!place.empty() && !isFolder(place)) {
        std::string trimmed = place;
        // Trailing slashes go so the last component is named: "/g/WinPlan/bmp/" becomes
        // "/g/WinPlan/bmp", whose parent "/g/WinPlan" is searched for "bmp", matching "BMP". A
        // lone "/" is kept.
        while (trimmed.size() > 1 && trimmed.ends_with('/'))
            trimmed.pop_back();
        const std::string parent = parentFolder(trimmed);
        const std::string found = entryIgnoringCase(parent, std::string(fileNameOf(trimmed)));
        if (found.empty())
            return exact;
        place = joinPath(parent, found) + "/";
    }
    const std::string file = entryIgnoringCase(place, name);
    // With no case match for the file, the name is kept as given inside the found folder.
    return file.empty() ? place + name : place + file;
}

// m_backupFolder is declared before m_manifest, so the copy is taken before the string is moved
// into the manifest. Without a lookup the catalogue's lists are used.
ReplacerModel::ReplacerModel(std::string backupFolder, CategoryLookup lookup)
    : m_backupFolder(backupFolder), m_manifest(std::move(backupFolder)),
      m_lookup(lookup ? std::move(lookup) : CategoryLookup(&::categoryList))
{}

// ---- the game folder and the slots ----

void ReplacerModel::applyWinPlanDir(const std::string& text)
{
    // A field cleared to one character keeps the previous game folder.
    if (text.size() < 2)
        return;
    m_bitmapFolder = joinPath(text, "bmp/");
    // Before any category the start stays -1 and the slots keep the form's texts.
    if (!m_categoryList.empty())
        m_pageStart = 0; // the slots are computed from the page start when asked for
    m_winPlanDir = text;
}

void ReplacerModel::select(int category)
{
    m_selection = category;
    m_pageStart = 0;
    m_categoryList = m_lookup(category);
    m_cleared = true; // from now on the slots no longer show the form's starting texts
}

bool ReplacerModel::canGoNext() const
{
    // Pages overlap by two. With 7 bitmaps: start 0 (3 > 0) goes to 2, then (3 > 2) to 4, where 3
    // > 4 fails; start 4 shows bitmaps 4 to 6 and an empty fourth slot.
    return m_pageStart >= 0 && static_cast<int>(m_categoryList.size()) - 4 > m_pageStart;
}

bool ReplacerModel::canGoPrevious() const
{
    // Steps are two wide, so a start of 0 cannot go back.
    return m_pageStart >= 2;
}

void ReplacerModel::next()
{
    if (canGoNext())
        m_pageStart += 2;
}

void ReplacerModel::previous()
{
    if (canGoPrevious())
        m_pageStart -= 2;
}

ReplacerModel::Slot ReplacerModel::slot(int k) const
{
    Slot s;
    if (m_pageStart < 0 && !m_cleared) {
        s.description = "Description:";
        return s; // the form as it starts
    }
    s.description = "Description";
    const int index = m_pageStart + k;
    // A slot past the list's end shows only "Description".
    if (m_pageStart < 0 || index >= static_cast<int>(m_categoryList.size()))
        return s;
    const int number = m_categoryList[static_cast<std::size_t>(index)];
    s.fileName = bitmapFileName(number);
    s.description = describeBitmap(number);
    s.gameFile = gameFileOf(k);
    s.present = present(s.gameFile);
    // This looks only at the manifest's record; whether the backup file is there is checked by
    // restore.
    s.restorable = !s.fileName.empty() && !backupOf(k).empty();
    return s;
}

std::string ReplacerModel::gameFileOf(int k) const
{
    const int index = m_pageStart + k;
    if (m_pageStart < 0 || index >= static_cast<int>(m_categoryList.size()))
        return {};
    const std::string name = bitmapFileName(m_categoryList[static_cast<std::size_t>(index)]);
    return findIgnoringCase(m_bitmapFolder, name);
}

std::string ReplacerModel::backupOf(int k) const
{
    const std::string game = gameFileOf(k);
    // The manifest is looked up by the absolute path of the game file.
    return game.empty() ? std::string() : m_manifest.backupOf(absolutePathOf(game));
}

bool ReplacerModel::restore(int k)
{
    const std::string backup = backupOf(k);
    // The copy is only tried with a backup that is present and not empty.
    if (backup.empty() || !present(backup) || !copyOver(backup, gameFileOf(k)))
        return false; // the backup stays, and so does the button
    std::error_code error;
    if (m_manifest.forget(backup, error))
        ::unlink(backup.c_str()); // a backup whose record stays is kept
    // Taken out of this run's set so removeBackups does not try it again.
    m_backupsMade.erase(backup);
    return true;
}

// ---- the candidates ----

std::string ReplacerModel::applySourceFolder(const std::string& text)
{
    // Too short a text is shown back unchanged and the candidates stay as they were.
    if (text.size() < 2)
        return text;
    // The "/" lets listCandidates append entry names directly.
    m_sourceFolder = text.ends_with('/') ? text : text + "/";
    m_stripStart = 0;
    m_candidates.clear();
    // An unreadable folder leaves the strip empty.
    listCandidates();
    m_lastBitmapPath = m_sourceFolder;
    return m_sourceFolder;
}

void ReplacerModel::listCandidates()
{
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(m_sourceFolder.c_str()), &::closedir);
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (!isBitmapFileName(entry->d_name))
            continue;
        const std::string path = m_sourceFolder + entry->d_name;
        if (isFolder(path))
            continue;
        // Each at the front: the reverse of the listing's order.
        m_candidates.insert(m_candidates.begin(), path);
    }
}

std::string ReplacerModel::stripCandidate(int k) const
{
    const int index = m_stripStart + k;
    // With 4 candidates and start 0, positions 4 and 5 are empty.
    return index < static_cast<int>(m_candidates.size())
               ? m_candidates[static_cast<std::size_t>(index)]
               : std::string();
}

bool ReplacerModel::scrollbarEnabled() const
{
    // Six fit in the strip, so the scrollbar is needed from seven.
    return m_candidates.size() >= 7;
}

int ReplacerModel::scrollbarMaximum() const
{
    // With 10 candidates the maximum is 5, matching thumb() from 1 to 5 for starts 0 to 4; with
    // six or fewer it stays 1.
    return std::max(1, static_cast<int>(m_candidates.size()) - 5);
}

bool ReplacerModel::scroll(Scroll request, int position)
{
    const int count = static_cast<int>(m_candidates.size());
    if (count == 0)
        return false;
    // The largest start that still fills all six positions: 10 candidates give 4.
    const int last = std::max(0, count - 6);
    switch (request) {
    case Scroll::StepLeft:
        if (m_stripStart > 0)
            --m_stripStart;
        // True even at the edge, so the unchanged strip is refilled.
        return true;
    case Scroll::StepRight:
        if (m_stripStart < last)
            ++m_stripStart;
        return true;
    case Scroll::PageLeft:
        m_stripStart = std::max(0, m_stripStart - 6);
        return true;
    case Scroll::PageRight:
        m_stripStart = std::min(last, m_stripStart + 6);
        return true;
    case Scroll::ThumbReleased:
        // The thumb is 1-based: with 10 candidates, position 5 gives start 4 and position 9 is
        // clamped to 4.
        m_stripStart = std::clamp(position - 1, 0, last);
        return true;
    case Scroll::ThumbMoving:
        return false;
    case Scroll::ToStart:
        m_stripStart = 0;
        return true;
    case Scroll::ToEnd:
        m_stripStart = last;
        return true;
    }
    return false;
}

// ---- the drag ----

bool ReplacerModel::startDrag(int k)
{
    // Stored 1-based so that 0 in drop means no candidate.
    m_dragNumber = m_stripStart + k + 1;
    if (m_dragNumber > static_cast<int>(m_candidates.size()))
        return false; // this position shows no candidate
    m_dragging = true;
    return true;
}

bool ReplacerModel::drop(int slot)
{
    m_replaceError.clear();
    // Every release ends the drag, also one outside the slots.
    const bool dragged = m_dragging && m_dragNumber > 0;
    m_dragging = false;
    if (!dragged || slot < 0 || slot >= kSlots)
        return false;
    return replace(slot, m_candidates[static_cast<std::size_t>(m_dragNumber - 1)]);
}

bool ReplacerModel::dropFile(int slot, const std::string& file)
{
    m_replaceError.clear();
    if (slot < 0 || slot >= kSlots)
        return false;
    return replace(slot, file);
}

bool ReplacerModel::replace(int slot, const std::string& file)
{
    // A slot showing no bitmap refuses with no error text.
    if (this->slot(slot).fileName.empty())
        return false;
    // Checked before any backup, so a rejected file leaves no backup behind.
    if (const std::string problem = bitmapProblem(file); !problem.empty()) {
        m_replaceError = "\u201C" + std::string(fileNameOf(file)) +
                         "\u201D cannot replace a game bitmap: " + problem + ".";
        return false;
    }
    const std::string game = gameFileOf(slot);
    std::error_code error;
    // An existing record keeps the first original: a second replacement of the same slot takes no
    // new backup.
    if (backupOf(slot).empty() && present(game)) {
        // Without a backup the game's own bitmap would be lost for good: no replacement.
        if (!makeBackup(game, error)) {
            m_replaceError = "No backup of " + game + " could be made in " + m_backupFolder + ": " +
                             error.message();
            return false;
        }
    }
    // The target is the path findIgnoringCase gave, so a missing game file is created there.
    if (!copyFileSafely(file, game, error, nullptr, {.replaceExisting = true})) {
        m_replaceError = file + " could not be copied to " + game + ": " + error.message();
        return false;
    }
    return true;
}

// ---- exit ----

bool ReplacerModel::makeBackup(const std::string& game, std::error_code& error)
{
    // Under a name nothing has: a file already there is someone else's, never ours to take.
    const std::string backup = m_manifest.freePathFor(std::string(fileNameOf(game)));
    struct stat taken = {};
    if (!copyFileSafely(game, backup, error, &taken, {.replaceExisting = false}))
        return false;
    const auto written = fileStatus(backup, false);
    BackupManifest::Record record{std::string(fileNameOf(backup)), absolutePathOf(game),
                                  static_cast<std::int64_t>(taken.st_size),
                                  modificationTimeNs(taken),
                                  written ? static_cast<std::int64_t>(written->st_size) : -1};
    // No record is added when the written copy's status cannot be read.
    if (!written || !m_manifest.add(std::move(record), error)) {
        // When the failing step left no error, the system's last error is reported.
        if (!error)
            error = lastError();
        ::unlink(backup.c_str()); // a backup without its record would never be found again
        return false;
    }
    // Only this run's backups are listed, so backups from earlier runs survive removeBackups.
    m_backupsMade.insert(backup);
    return true;
}

void ReplacerModel::removeBackups()
{
    for (const std::string& backup : m_backupsMade) {
        std::error_code error;
        // A backup whose record cannot be forgotten keeps its file.
        if (m_manifest.forget(backup, error))
            ::unlink(backup.c_str());
    }
    // Cleared even after failures, so a second call does nothing.
    m_backupsMade.clear();
}
