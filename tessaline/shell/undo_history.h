#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the sorting view did to the user's files in this run, last first, and how each step is
// taken back: a move or rename is moved back, a copy goes to the trash while it is unchanged,
// a deletion to the trash is put back from the trash. Undoing never replaces a file.

enum class UndoKind
{
    Move,
    Copy,
    Trash,         // one file, or every file of a pattern, sent to the trash
    DeleteForGood, // cannot be taken back
    Rename,
};

struct UndoItem
{
    std::string original; // where the file was
    std::string current;  // where it is now (the trash: empty)
    // A copy: its size and modification time right after it was made.
    std::int64_t size = -1;
    std::int64_t mtimeNs = 0;
    // A deletion: when it happened, to the second, from..to.
    long long deletedFrom = 0;
    long long deletedTo = 0;
};

struct UndoStep
{
    UndoKind kind = UndoKind::Move;
    std::vector<UndoItem> items;
    bool pattern = false; // a deletion by a file pattern: one step for all its files
};

// The result of taking a step back.
struct UndoOutcome
{
    bool done = false;    // the step was taken back (wholly, or as far as it could be)
    std::string message;  // why not, or what could not be; empty when all went well
    std::string restored; // a file now at its old place, to be shown
};

class UndoHistory
{
public:
    // Records a step. A deletion for good ends the history before it: nothing older can be
    // taken back past it.
    void record(UndoStep step);
    bool canUndo() const
    {
        return !m_steps.empty() && m_steps.back().kind != UndoKind::DeleteForGood;
    }
    bool empty() const { return m_steps.empty(); }
    const std::vector<UndoStep>& steps() const { return m_steps; }
    // The Edit menu's text for the last step ("&Undo Move of IMG_0042.jpg").
    std::string menuText() const;
    // Takes the last step back; it leaves the history when that worked.
    UndoOutcome undo();

private:
    std::vector<UndoStep> m_steps;
};

// A file's size and modification time, as a copy's item records them; size -1 when missing.
void recordIdentity(UndoItem& item, const std::string& path);

// A step of one file that went from `original` to `current`.
UndoStep undoStepOf(UndoKind kind, const std::string& original, const std::string& current);
// A file deleted between the times `from` and `to`.
UndoItem deletedItem(const std::string& path, long long from, long long to);

// The files one deletion removes, as the file request tells of them (its `deleted`
// listener): those sent to the trash and those deleted for good, each with the span of time
// the deletion took.
class DeletionRecord
{
public:
    // `pattern`: the deletion of a file pattern, taken back as one step.
    explicit DeletionRecord(bool pattern = false);

    // For the file request's context; valid while this record lives.
    std::function<void(const std::string& path, bool trashed)> listener();
    // The steps to record, the files deleted for good first; empty ones left out.
    std::vector<UndoStep> steps() &&;

private:
    long long m_started;
    UndoStep m_trashed;
    UndoStep m_gone;
};
