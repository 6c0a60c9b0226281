#include "undo_history.h"

#include <ctime>
#include <sys/stat.h>

#include "file_io.h"
#include "paths.h"
#include "shell_file_operation.h"
#include "trash.h"

namespace {

std::string quoted(const std::string& path)
{
    return "\u201c" + std::string(fileNameOf(path)) + "\u201d";
}

std::string nameOfStep(const UndoStep& step)
{
    if (step.pattern && step.items.size() != 1)
        return std::to_string(step.items.size()) + " Files";
    return step.items.empty() ? std::string()
                              : std::string(fileNameOf(step.items.front().original));
}

// Moves a file back where it was, never over another one.
bool moveBack(const UndoItem& item, std::string& message)
{
    if (!fileStatus(item.current, false)) {
        message = quoted(item.original) + " is no longer at " + item.current + ".";
        return false;
    }
    if (fileStatus(item.original, false)) {
        message = "The place of " + quoted(item.original) + " is taken: " + item.original +
                  ". Both files are left as they are.";
        return false;
    }
    std::error_code error;
    if (renameNoReplace(item.current, item.original, error))
        return true;
    if (error == std::errc::cross_device_link) {
        // Another file system: the file operation copies it whole, then removes the source.
        ShellFileOperation(FileOp::Move, item.current, item.original, false);
        if (fileStatus(item.original, false) && !fileStatus(item.current, false))
            return true;
        error = std::make_error_code(std::errc::io_error);
    }
    message = "Cannot move " + quoted(item.current) + " back to " + parentFolder(item.original) +
              ": " + error.message() + ".";
    return false;
}

// Sends a copy to the trash, only while it is the copy that was made.
bool removeCopy(const UndoItem& item, std::string& message)
{
    UndoItem now;
    recordIdentity(now, item.current);
    if (now.size < 0) {
        message = "The copy " + item.current + " is gone already.";
        return false;
    }
    if (now.size != item.size || now.mtimeNs != item.mtimeNs) {
        message =
            "The copy " + item.current + " was changed after it was made, so it is left as it is.";
        return false;
    }
    std::error_code error;
    std::string detail;
    if (moveToTrash(item.current, error, detail))
        return true;
    message = "Cannot move the copy " + item.current +
              " to the trash: " + (detail.empty() ? error.message() : detail);
    return false;
}

bool putBack(const UndoItem& item, std::string& message)
{
    std::error_code error;
    if (restoreFromTrash(item.original, item.deletedFrom, item.deletedTo, error))
        return true;
    if (error == std::errc::no_such_file_or_directory)
        message = quoted(item.original) + " is not in the trash any more.";
    else if (error == std::errc::file_exists)
        message = "The place of " + quoted(item.original) + " is taken: " + item.original +
                  ". The file stays in the trash.";
    else
        message = "Cannot put " + quoted(item.original) + " back: " + error.message() + ".";
    return false;
}

} // namespace

void recordIdentity(UndoItem& item, const std::string& path)
{
    const auto st = fileStatus(path, false);
    item.size = st ? static_cast<std::int64_t>(st->st_size) : -1;
    item.mtimeNs = st ? modificationTimeNs(*st) : 0;
}

UndoStep undoStepOf(UndoKind kind, const std::string& original, const std::string& current)
{
    UndoStep step;
    step.kind = kind;
    UndoItem item;
    item.original = original;
    item.current = current;
    if (kind == UndoKind::Copy)
        recordIdentity(item, current);
    step.items.push_back(std::move(item));
    return step;
}

UndoItem deletedItem(const std::string& path, long long from, long long to)
{
    UndoItem item;
    item.original = path;
    item.deletedFrom = from;
    item.deletedTo = to;
    return item;
}

DeletionRecord::DeletionRecord(bool pattern) : m_started(std::time(nullptr))
{
    m_trashed.kind = UndoKind::Trash;
    m_trashed.pattern = pattern;
    m_gone.kind = UndoKind::DeleteForGood;
    m_gone.pattern = pattern;
}

std::function<void(const std::string&, bool)> DeletionRecord::listener()
{
    return [this](const std::string& path, bool trashed) {
        (trashed ? m_trashed : m_gone)
            .items.push_back(deletedItem(path, m_started, std::time(nullptr)));
    };
}

std::vector<UndoStep> DeletionRecord::steps() &&
{
    std::vector<UndoStep> steps;
    for (UndoStep* step : {&m_gone, &m_trashed}) {
        if (!step->items.empty())
            steps.push_back(std::move(*step));
    }
    return steps;
}

void UndoHistory::record(UndoStep step)
{
    if (step.items.empty())
        return;
    if (step.kind == UndoKind::DeleteForGood)
        m_steps.clear();
    m_steps.push_back(std::move(step));
}

std::string UndoHistory::menuText() const
{
    if (m_steps.empty())
        return "&Undo";
    const UndoStep& step = m_steps.back();
    const std::string name = nameOfStep(step);
    switch (step.kind) {
    case UndoKind::Move:
        return "&Undo Move of " + name;
    case UndoKind::Copy:
        return "&Undo Copy of " + name;
    case UndoKind::Trash:
        return "&Undo Deletion of " + name;
    case UndoKind::Rename:
        return "&Undo Rename of " + name;
    case UndoKind::DeleteForGood:
        return "Can't Undo: " + name + " Was Deleted for Good";
    }
    return "&Undo";
}

UndoOutcome UndoHistory::undo()
{
    UndoOutcome outcome;
    if (!canUndo())
        return outcome;
    const UndoStep& step = m_steps.back();
    std::vector<std::string> problems;
    for (const UndoItem& item : step.items) {
        std::string message;
        bool ok = false;
        switch (step.kind) {
        case UndoKind::Move:
        case UndoKind::Rename:
            ok = moveBack(item, message);
            break;
        case UndoKind::Copy:
            ok = removeCopy(item, message);
            break;
        case UndoKind::Trash:
            ok = putBack(item, message);
            break;
        case UndoKind::DeleteForGood:
            break;
        }
        if (ok && outcome.restored.empty())
            outcome.restored = item.original;
        if (!ok)
            problems.push_back(message);
    }
    for (const std::string& problem : problems)
        outcome.message += (outcome.message.empty() ? "" : "\n") + problem;
    // A pattern's files come back as far as they can; a single file's step stays until it can
    // be taken back.
    outcome.done = problems.empty() || (step.pattern && problems.size() < step.items.size());
    if (outcome.done)
        m_steps.pop_back();
    return outcome;
}
