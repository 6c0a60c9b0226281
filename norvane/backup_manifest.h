#pragma once

#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

// The record, kept beside the backups, of which game file each backup holds. A file in the
// backup folder is a backup only when this record names it: a file left there by anyone else,
// or by a run that was killed before it wrote the record, is never taken for one, never copied
// into the game and never deleted.
class BackupManifest
{
public:
    static constexpr const char* kFileName = "norvane-backups.ini";

    struct Record
    {
        std::string backup; // the backup's name in the folder
        std::string game;   // the game file it holds the original of (an absolute path)
        // The game file when the backup was taken, and the backup as it was written.
        std::int64_t gameSize = 0;
        std::int64_t gameModifiedNs = 0;
        std::int64_t backupSize = 0;
    };

    // `folder` ends with "/". The record is read from it at once; a missing or unreadable one
    // reads as empty, a line that makes no sense is left out.
    explicit BackupManifest(std::string folder);

    const std::string& folder() const { return m_folder; }
    const std::vector<Record>& records() const { return m_records; }

    // The backup of `game` (its whole path) when a record names one and the file is there as
    // it was written; empty otherwise.
    std::string backupOf(const std::string& game) const;
    // A path in the folder for a new backup of a file called `name`: the name itself when no
    // file has it, else the name with a number before its ending.
    std::string freePathFor(const std::string& name) const;

    // Adds or forgets a record and writes the record file; false (nothing changed on disk)
    // when it cannot be written.
    bool add(Record record, std::error_code& error);
    bool forget(const std::string& backupPath, std::error_code& error);

private:
    void read();
    bool write(std::error_code& error) const;

    std::string m_folder;
    std::vector<Record> m_records;
};

// The absolute form of a path, without following links: the current folder before a
// relative one.
std::string absolutePathOf(const std::string& path);
