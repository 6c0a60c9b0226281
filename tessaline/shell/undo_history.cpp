#include "undo_history.h"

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

// How far one file of a step was taken back.
enum class Result
{
    Done,
    Retry, // the old place is taken: the step can go through once it is free
    Never, // the file is gone, changed or deleted for good: the step can never go through
};

Result failed(Result result, std::string& message, std::string text)
{
    message = std::move(text);
    return result;
}

// Moves a file back where it was, never over another one.
Result moveBack(const UndoItem& item, std::string& message)
{
    if (!fileStatus(item.current, false))
        return failed(Result::Never, message,
                      quoted(item.original) + " is no longer at " + item.current + ".");
    if (fileStatus(item.original, false))
        return failed(Result::Retry, message,
                      "The place of " + quoted(item.original) + " is taken: " + item.original +
                          ". Both files are left as they are.");
    std::error_code error;
    if (renameNoReplace(item.current, item.original, error))
        return Result::Done;
    if (error == std::errc::cross_device_link) {
        // Another file system: the file request copies it whole, never over a file that
        // appeared meanwhile, then removes the source. Its own error is the one told (a full
        // disk says so).
        class FirstError : public FileErrorReporter
        {
        public:
            void report(const FileError& failure) override
            {
                if (!code)
                    code = failure.code;
            }
            std::error_code code;
        } reporter;
        ShellFileOperation(FileOp::Move, item.current, item.original, false,
                           {.reporter = &reporter, .replaceExisting = false});
        if (fileStatus(item.original, false) && !fileStatus(item.current, false))
            return Result::Done;
        error = reporter.code ? reporter.code : std::make_error_code(std::errc::io_error);
    }
    // A taken place or a full disk can be freed: the step stays to be tried again.
    const bool passing = error == std::errc::file_exists || error == std::errc::no_space_on_device;
    return failed(passing ? Result::Retry : Result::Never, message,
                  "Cannot move " + quoted(item.current) + " back to " +
                      parentFolder(item.original) + ": " + error.message() + ".");
}

// Sends a copy to the trash, only while it is the copy that was made.
Result removeCopy(const UndoItem& item, std::string& message)
{
    UndoItem now;
    recordIdentity(now, item.current);
    if (now.size < 0)
        return failed(Result::Never, message, "The copy " + item.current + " is gone already.");
    if (now.size != item.size || now.mtimeNs != item.mtimeNs)
        return failed(Result::Never, message,
                      "The copy " + item.current +
                          " was changed after it was made, so it is left as it is.");
    std::error_code error;
    std::string detail;
    if (moveToTrash(item.current, error, detail))
        return Result::Done;
    return failed(Result::Never, message,
                  "Cannot move the copy " + item.current +
                      " to the trash: " + (detail.empty() ? error.message() : detail));
}

Result putBack(const TrashEntry& entry, const std::string& original, std::string& message)
{
    std::error_code error;
    if (restoreFromTrash(entry, original, error))
        return Result::Done;
    if (error == std::errc::no_such_file_or_directory)
        return failed(Result::Never, message, quoted(original) + " is not in the trash any more.");
    if (error == std::errc::file_exists)
        return failed(Result::Retry, message,
                      "The place of " + quoted(original) + " is taken: " + original +
                          ". The file stays in the trash.");
    return failed(Result::Never, message,
                  "Cannot put " + quoted(original) + " back: " + error.message() + ".");
}

// Takes one file of a step back: the file itself, then the file it replaced.
Result takeBack(UndoKind kind, const UndoItem& item, std::string& message)
{
    Result result = Result::Never;
    switch (kind) {
    case UndoKind::Move:
    case UndoKind::Rename:
        result = moveBack(item, message);
        break;
    case UndoKind::Copy:
        result = removeCopy(item, message);
        break;
    case UndoKind::Trash:
        result = putBack(item.trashed, item.original, message);
        break;
    case UndoKind::DeleteForGood:
        return failed(Result::Never, message,
                      quoted(item.original) + " was deleted for good and cannot be brought back.");
    }
    if (result == Result::Done && item.replaced.known())
        return putBack(item.replaced, item.current, message);
    return result;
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

UndoItem deletedItem(const std::string& path, const TrashEntry& trashed)
{
    UndoItem item;
    item.original = path;
    item.trashed = trashed;
    return item;
}

DeletionRecord::DeletionRecord(bool pattern)
{
    m_trashed.kind = UndoKind::Trash;
    m_trashed.pattern = pattern;
    m_gone.kind = UndoKind::DeleteForGood;
    m_gone.pattern = pattern;
}

std::function<void(const std::string&, const TrashEntry*)> DeletionRecord::listener()
{
    return [this](const std::string& path, const TrashEntry* trashed) {
        (trashed ? m_trashed : m_gone)
            .items.push_back(deletedItem(path, trashed ? *trashed : TrashEntry{}));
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
    if (!step.items.empty())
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
    bool retry = false;
    for (const UndoItem& item : step.items) {
        std::string message;
        const Result result = takeBack(step.kind, item, message);
        if (result == Result::Done && outcome.restored.empty())
            outcome.restored = item.original;
        if (result != Result::Done)
            problems.push_back(message);
        retry = retry || result == Result::Retry;
    }
    for (const std::string& problem : problems)
        outcome.message += (outcome.message.empty() ? "" : "\n") + problem;
    // A pattern's files come back as far as they can. A single file's step whose old place
    // is taken stays until it can be taken back; one that can never be is dropped, so the
    // older steps can still be taken back.
    const bool partly = step.pattern && problems.size() < step.items.size();
    outcome.done = problems.empty() || partly;
    outcome.dropped = !outcome.done && !retry;
    if (outcome.dropped)
        outcome.message += " This step cannot be undone; the steps before it still can.";
    if (outcome.done || outcome.dropped)
        m_steps.pop_back();
    return outcome;
}
