/*
 * Keeps the list of which game file each backup in a folder holds, plus a helper that makes a path
 * absolute. The constructor reads the record file into m_records. backupOf and freePathFor check
 * the folder against that list. add and forget change the list, rewrite the whole file, and put
 * the old list back if the write fails, so memory and disk stay in step. A backup is stored as a
 * bare name and is joined to m_folder whenever a path is needed.
 */
#include "backup_manifest.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <sys/stat.h>

#include "file_io.h"
#include "line_text.h"
#include "paths.h"

namespace {

// True only when the whole text is a decimal integer, so "12x" and "" fail. A partial parse such
// as "12x" can still have written 12 into number.
bool readNumber(std::string_view text, std::int64_t& number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

std::string absolutePathOf(const std::string& path)
{
    // Empty and already absolute paths come back unchanged. If the current folder cannot be read,
    // a relative path also comes back as given, so the result can still be relative.
    if (path.empty() || path.starts_with('/'))
        return path;
    std::error_code error;
    const auto here = std::filesystem::current_path(error);
    return error ? path : joinPath(here.string(), path);
}

BackupManifest::BackupManifest(std::string folder) : m_folder(std::move(folder))
{
    read();
}

void BackupManifest::read()
{
    // Clearing first means a missing or unreadable file reads as an empty list.
    m_records.clear();
    std::string text;
    std::error_code error;
    if (!readWholeFile(m_folder + kFileName, text, error))
        return;
    Record record;
    bool open = false;
    // A section is kept only if it opened with a header and names both files. A backup name
    // containing '/', or equal to "." or "..", is dropped, which keeps m_folder + backup a direct
    // entry of the folder: "File=sub/a.bmp" is discarded.
    auto close = [&] {
        const bool complete = !record.backup.empty() && !record.game.empty() &&
                              record.backup.find('/') == std::string::npos &&
                              record.backup != "." && record.backup != "..";
        if (open && complete)
            m_records.push_back(record);
        record = {};
        open = false;
    };
    std::size_t at = 0;
    while (at < text.size()) {
        // If no newline follows, find gives npos and min clamps it to the text size, so a last
        // line without a newline is still read.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line(text.data() + at, end - at);
        at = end + 1;
        if (line == "[Backup]") {
            close();
            open = true;
            continue;
        }
        const std::size_t equals = line.find('=');
        // Lines before the first header are skipped, including the leading '#' line that write
        // produces, and so are lines without '='. Keys must match exactly, so "File =" is ignored.
        // A repeated key overwrites the earlier value.
        if (!open || equals == std::string_view::npos)
            continue;
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        if (key == "File")
            record.backup = unescapeLine(value);
        else if (key == "Game")
            record.game = unescapeLine(value);
        else if (key == "GameSize")
            readNumber(value, record.gameSize);
        else if (key == "GameModified")
            readNumber(value, record.gameModifiedNs);
        else if (key == "BackupSize" && !readNumber(value, record.backupSize))
            record.backupSize = -1; // never matches a file
    }
    // Closes the last section, which has no following header to close it.
    close();
}

bool BackupManifest::write(std::error_code& error) const
{
    std::string text =
        "# Norvane's backups of replaced game bitmaps: which game file each holds.\n";
    for (const Record& r : m_records) {
        text += "[Backup]\nFile=" + escapeLine(r.backup) + "\nGame=" + escapeLine(r.game) +
                "\nGameSize=" + std::to_string(r.gameSize) +
                "\nGameModified=" + std::to_string(r.gameModifiedNs) +
                "\nBackupSize=" + std::to_string(r.backupSize) + "\n";
    }
    // The file is written with mode 0600, which gives read and write to the owner only.
    return writeFileAtomically(m_folder + kFileName, text, 0600, error);
}

std::string BackupManifest::backupOf(const std::string& game) const
{
    for (const Record& r : m_records) {
        // Records are tried in order, and a later record for the same game can still match. The
        // game path is compared as an exact string.
        if (r.game != game)
            continue;
        const std::string path = m_folder + r.backup;
        const auto st = fileStatus(path, false);
        // The file must be a regular file whose size equals the recorded size, otherwise the
        // record is skipped.
        if (st && S_ISREG(st->st_mode) && st->st_size == r.backupSize)
            return path;
    }
    return {};
}

std::string BackupManifest::freePathFor(const std::string& name) const
{
    // A name counts as taken if the file exists or a record names it, even when that record's file
    // is gone.
    const auto taken = [this](const std::string& candidate) {
        return pathExists(m_folder + candidate) ||
               std::any_of(m_records.begin(), m_records.end(),
                           [&](const Record& r) { return r.backup == candidate; });
    };
    if (!taken(name))
        return m_folder + name;
    const std::size_t dot = name.rfind('.');
    // A name with no dot, or only a leading dot, gets its number at the end: ".cfg" becomes
    // ".cfg-2", while "VPL5.BMP" becomes "VPL5-2.BMP", then "VPL5-3.BMP", and so on.
    const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    const std::string ending = stem.size() == name.size() ? "" : name.substr(dot);
    for (int n = 2;; ++n) {
        const std::string candidate = stem + "-" + std::to_string(n) + ending;
        if (!taken(candidate))
            return m_folder + candidate;
    }
}

bool BackupManifest::add(Record record, std::error_code& error)
{
    const std::vector<Record> before = m_records;
    m_records.push_back(std::move(record));
    if (write(error))
        return true;
    m_records = before;
    return false;
}

bool BackupManifest::forget(const std::string& backupPath, std::error_code& error)
{
    const std::vector<Record> before = m_records;
    // Every record whose joined path equals backupPath is removed. If none matches, nothing is
    // written.
    std::erase_if(m_records, [&](const Record& r) { return m_folder + r.backup == backupPath; });
    if (m_records.size() == before.size() || write(error))
        return true;
    m_records = before;
    return false;
}
