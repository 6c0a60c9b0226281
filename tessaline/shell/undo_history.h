#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "trash.h"

// What the sorting view did to the user's files in this run, last first, and how each step is
// taken back: a move or rename is moved back, a copy goes to the trash while it is unchanged,
// a deletion to the trash is put back from the trash, and a file a move or copy replaced
// comes back from the trash. Undoing never replaces a file. A step that can never be taken
// back (its file deleted for good, gone, or changed) is told once and dropped, and the older
// steps stay within reach.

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
    // A deletion to the trash: the item the file became there.
    TrashEntry trashed;
    // A move or copy that took the place of a file the user chose to replace: that file, when
    // it went to the trash first. Undo puts it back at `current`.
    TrashEntry replaced;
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
    bool dropped = false; // the step can never be taken back and left the history
    std::string message;  // why not, or what could not be; empty when all went well
    std::string restored; // a file now at its old place, to be shown
};

class UndoHistory
{
public:
    void record(UndoStep step);
    bool canUndo() const { return !m_steps.empty(); }
    bool empty() const { return m_steps.empty(); }
    const std::vector<UndoStep>& steps() const { return m_steps; }
    // The Edit menu's text for the last step ("&Undo Move of IMG_0042.jpg").
    std::string menuText() const;
    // Takes the last step back; it leaves the history when that worked, and also when it can
    // never work. Only a step whose old place is taken stays, to be tried again once the
    // place is free.
    UndoOutcome undo();

private:
    std::vector<UndoStep> m_steps;
};

// A file's size and modification time, as a copy's item records them; size -1 when missing.
void recordIdentity(UndoItem& item, const std::string& path);

// A step of one file that went from `original` to `current`.
UndoStep undoStepOf(UndoKind kind, const std::string& original, const std::string& current);
// A file deleted from `path`; `trashed` is its trash item, unknown when deleted for good.
UndoItem deletedItem(const std::string& path, const TrashEntry& trashed);

// The files one deletion removes, as the file request tells of them (its `deleted`
// listener): those sent to the trash, each with its trash item, and those deleted for good.
class DeletionRecord
{
public:
    // `pattern`: the deletion of a file pattern, taken back as one step.
    explicit DeletionRecord(bool pattern = false);

    // For the file request's context; valid while this record lives.
    std::function<void(const std::string& path, const TrashEntry* trashed)> listener();
    // The steps to record, the files deleted for good first; empty ones left out.
    std::vector<UndoStep> steps() &&;

private:
    UndoStep m_trashed;
    UndoStep m_gone;
};
