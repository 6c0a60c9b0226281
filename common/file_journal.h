#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A record of the file operations of several steps that are under way, kept in a folder of
// the program's own ($XDG_STATE_HOME/PROGRAM/journal/): each names the temporary and final
// paths it uses and is removed when the operation is over. A run killed in the middle leaves
// its records behind, and the next start finishes or rolls back what they name, and nothing
// else.
class FileJournal
{
public:
    enum class Kind
    {
        // A file written under a temporary name beside its target, then renamed into place:
        // `first` the temporary file. Recovery removes the temporary file.
        Write,
        // A move across file systems: `first` the source, `second` the target, `third` where an
        // old target the user chose to replace waits meanwhile (empty when none). Recovery
        // deletes the source when the target is a byte-identical copy, puts the old target
        // back when the copy never arrived, and otherwise keeps both.
        Move,
        // A file sent to the trash: `first` its path. Recovery removes records of the trash for
        // that path whose file never arrived there.
        Trash,
    };

    struct Entry
    {
        Kind kind = Kind::Write;
        std::string first;
        std::string second;
        std::string third;
    };

    // `folder` is made when the first record is written.
    explicit FileJournal(std::string folder);

    // Records an operation before its first step; its id, empty when it could not be recorded
    // (the operation goes ahead all the same).
    std::string begin(const Entry& entry);
    // Changes what a running operation's record says (a path known only after a step).
    void update(const std::string& id, const Entry& entry);
    // The operation is over: its record goes.
    void end(const std::string& id);

    // What is recorded now, by id.
    std::vector<std::pair<std::string, Entry>> entries() const;

    // Finishes or rolls back what the records of killed runs name, and removes the records.
    // `trashRecords` removes the trash's records of a path whose file never reached the trash.
    // What the user should hear of (both files of a move kept) comes back in words.
    std::vector<std::string>
    recover(const std::function<void(const std::string& path)>& trashRecords = nullptr);

    const std::string& folder() const { return m_folder; }

private:
    std::string m_folder;
};

// The journal the file layer records in; none (nothing recorded) until a program sets one.
FileJournal* fileJournal();
void setFileJournal(FileJournal* journal);

// A record kept for one operation: begun when made, ended when it goes out of scope.
class JournalRecord
{
public:
    explicit JournalRecord(const FileJournal::Entry& entry);
    ~JournalRecord();
    JournalRecord(const JournalRecord&) = delete;
    JournalRecord& operator=(const JournalRecord&) = delete;
    void update(const FileJournal::Entry& entry);

private:
    FileJournal* m_journal;
    std::string m_id;
};

// Tests stop a child process at a named step of an operation: called at each step.
void setFileStepHook(std::function<void(std::string_view step)> hook);
void fileStep(std::string_view step);

// $XDG_STATE_HOME/PROGRAM/journal/ ($HOME/.local/state when it is not set).
std::string journalFolderOf(std::string_view program);
