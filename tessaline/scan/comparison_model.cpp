/*
 * Holds the state and rules behind the comparison dialog: which two paths are shown, each pane's
 * texts, which buttons are live, and what each press does to the files. The list constructor walks
 * entry m_entry of a MatchList and its matches. The constructor without a list pairs a picture on
 * the left with the file already at its destination on the right. showMatch rebuilds the panes
 * from the two paths after every step, including failed ones, so they describe the files as they
 * are now. File work goes through request, which notes failures while passing reports on.
 * Successful deletes and renames move to another match or entry. In conflict mode they set
 * m_closed, m_reload or m_action for the caller instead.
 */
#include "comparison_model.h"

#include <charconv>

#include "file_entry.h"
#include "file_io.h"
#include "match_list.h"
#include "scan_texts.h"
#include "trash.h"

namespace {

std::string number(std::int64_t value)
{
    // A 24-character buffer holds any 64-bit value with its sign, so to_chars cannot run out of
    // room.
    char digits[24];
    return {digits, std::to_chars(digits, digits + sizeof digits, value).ptr};
}

// "%1", "%2", "%3" of a text filled in.
std::string fill(std::string_view text, std::initializer_list<std::string> values)
{
    // Only the first occurrence of each mark is replaced, and a mark missing from the text is
    // skipped. For example, fill("%1 of %2", {"3", "7"}) gives "3 of 7".
    std::string out(text);
    int n = 1;
    for (const std::string& value : values) {
        const std::string mark = "%" + std::to_string(n++);
        if (const auto at = out.find(mark); at != std::string::npos)
            out.replace(at, mark.size(), value);
    }
    return out;
}

std::string typeName(int type)
{
    // Types out of range, such as the -1 of a file the picture control cannot show, give an empty
    // name.
    constexpr int count = static_cast<int>(std::size(scan_text::kTypeNames));
    return type >= 0 && type < count ? std::string(scan_text::kTypeNames[type]) : std::string();
}

// Hands a request's failure on to the real reporter and remembers that there was one.
class NoticingReporter : public FileErrorReporter
{
public:
    explicit NoticingReporter(FileErrorReporter* next) : m_next(next) {}
    void report(const FileError& error) override
    {
        // failed is set before forwarding, so a failure counts even when there is no reporter to
        // show it.
        failed = true;
        if (m_next)
            m_next->report(error);
    }
    bool failed = false;

private:
    FileErrorReporter* m_next;
};

} // namespace

ComparisonModel::ComparisonModel(const MatchList& list, int entry, bool moveFiles,
                                 bool useRecyclingBin, Services services)
    : m_list(&list), m_entry(entry), m_moveFiles(moveFiles), m_useRecyclingBin(useRecyclingBin),
      m_services(std::move(services))
{
    // Counted once here for the header. enabled and advance call listLines afresh each time.
    m_listLines = m_services.listLines ? m_services.listLines() : 0;
    showMatch(0);
}

// m_list is not set here, so showMatch takes its branch without a list and shows the conflict
// header.
ComparisonModel::ComparisonModel(std::string left, std::string right, bool move, Services services)
    : m_moveFiles(move), m_services(std::move(services)), m_leftPath(std::move(left)),
      m_rightPath(std::move(right))
{
    showMatch(0);
}

int ComparisonModel::matchCount() const
{
    // Zero when there is no list or the entry index lies outside it.
    const CFileEntry* entry = m_list ? m_list->entryAt(m_entry) : nullptr;
    return entry ? static_cast<int>(entry->Matches.size()) : 0;
}

// Runs at the start of every showMatch. It puts both panes back to their blank captions and clears
// the contents line and both pictures.
void ComparisonModel::reset()
{
    using namespace scan_text;
    // Two spaces on the left, one on the right: blank panes never look equal.
    m_left = {std::string(kFileName) + " ", std::string(kDirectory) + " ",
              std::string(kFileSize) + " ", std::string(kFileType), std::string(kAdditionalInfo)};
    m_right = {std::string(kFileName), std::string(kDirectory), std::string(kFileSize),
               std::string(kFileType), std::string(kAdditionalInfo)};
    m_contents.clear();
    for (const Side side : {Side::Left, Side::Right}) {
        if (m_services.clearPicture)
            m_services.clearPicture(side);
    }
}

void ComparisonModel::fillPane(Side side, const std::string& path)
{
    using namespace scan_text;
    // Name and directory come from SetPath even for a missing or empty path. Size, type and
    // picture are filled only when the file exists.
    CFileEntry file;
    file.SetPath(path);
    PaneTexts& texts = side == Side::Left ? m_left : m_right;
    texts.name = std::string(kFileName) + file.FileName;
    texts.directory = std::string(kDirectoryLead) + file.Directory;
    if (file.Exists()) {
        const PictureFacts facts =
            m_services.showPicture ? m_services.showPicture(side, file.FullPath) : PictureFacts{};
        texts.size = std::string(kFileSize) + number(file.Size) + std::string(kBytes);
        texts.type = std::string(kFileType) + typeName(facts.type);
        // For example, a 1024 by 768 picture at 24 bits gives the info label followed by
        // tab-indented lines "1024x768" and "24" with the bits-per-pixel text.
        texts.info = std::string(kAdditionalInfo) + "\n\t" + number(facts.width) + "x" +
                     number(facts.height) + "\n\t" + number(facts.bitsPerPixel) +
                     std::string(kBitsPerPixel);
    } else {
        if (m_services.clearPicture)
            m_services.clearPicture(side);
        texts.size = kNotAvailable;
        texts.type = kUnavailable;
        texts.info = kInfoUnavailable;
    }
    (side == Side::Left ? m_leftReadOnly : m_rightReadOnly) = file.IsReadOnly();
}

// An out-of-range match, such as -1 or one past the last, leaves the right path empty, so the
// right pane shows the unavailable texts. If the entry is gone from the list, only blank panes
// remain and m_match keeps its old value.
void ComparisonModel::showMatch(int match)
{
    reset();
    if (m_list) {
        const CFileEntry* entry = m_list->entryAt(m_entry);
        if (!entry)
            return;
        m_leftPath = entry->FullPath;
        m_rightPath = match >= 0 && match < matchCount()
                          ? entry->Matches[static_cast<std::size_t>(match)]
                          : std::string();
        const std::string matches = number(matchCount());
        // For example, with 2 matches, m_entry 2 and 12 list lines, the marks are filled with 2, 3
        // and 12. When the line count is 0, the shorter header shows only the match count.
        m_header = m_listLines != 0 ? fill(scan_text::kListHeader,
                                           {matches, number(m_entry + 1), number(m_listLines)})
                                    : fill(scan_text::kListHeaderNoLines, {matches});
    } else {
        m_header = scan_text::kConflictHeader;
    }
    m_match = match;
    fillPane(Side::Left, m_leftPath);
    fillPane(Side::Right, m_rightPath);
    // Two names of one file: deleting or replacing either side would lose it.
    const auto leftStatus = fileStatus(m_leftPath);
    const auto rightStatus = fileStatus(m_rightPath);
    // Both statuses must be known, so a missing file never counts as the same file.
    m_oneFile = leftStatus && rightStatus && sameFile(*leftStatus, *rightStatus);
    if (m_oneFile)
        m_contents = scan_text::kOneFile;

    // Are the two the same file's worth of bytes? Only asked of equal sizes, and not of huge
    // files.
    CFileEntry left, right;
    left.SetPath(m_leftPath);
    right.SetPath(m_rightPath);
    // When sameContents gives no answer, the contents line stays empty.
    if (!m_oneFile && left.Exists() && right.Exists() && left.Size == right.Size &&
        left.Size <= kContentsLimit) {
        if (const auto same = sameContents(m_leftPath, m_rightPath))
            m_contents = *same ? scan_text::kContentsIdentical : scan_text::kContentsDiffer;
    }
}

std::string ComparisonModel::caption(ComparisonButton button) const
{
    using namespace scan_text;
    // Every enumerator returns from inside the switch. The empty string after it is reached only
    // for a value outside the enum.
    switch (button) {
    case ComparisonButton::ThatToThisLeft:
        return std::string(m_moveFiles ? kMoveLeft : kCopyLeft);
    case ComparisonButton::ThatToThisRight:
        return std::string(m_moveFiles ? kMoveRight : kCopyRight);
    case ComparisonButton::DeleteMeLeft:
    case ComparisonButton::DeleteMeRight:
        return std::string(kDeleteMe);
    case ComparisonButton::RenameMeLeft:
    case ComparisonButton::RenameMeRight:
        return std::string(kRenameMe);
    case ComparisonButton::PreviousMatch:
        return std::string(kPreviousMatch);
    case ComparisonButton::NextMatch:
        return std::string(kNextMatch);
    case ComparisonButton::PreviousFile:
        return std::string(kPreviousFile);
    case ComparisonButton::ReturnToList:
        return std::string(kReturnToList);
    case ComparisonButton::NextFile:
        return std::string(kNextFile);
    }
    return {};
}

bool ComparisonModel::enabled(ComparisonButton button) const
{
    switch (button) {
    case ComparisonButton::DeleteMeLeft:
    case ComparisonButton::RenameMeLeft:
        // A read-only file, or two names of one file, disables that side's delete and rename.
        return !m_leftReadOnly && !m_oneFile;
    case ComparisonButton::ThatToThisLeft:
        // In conflict mode the existing file is never put in the picture's place: the
        // button would have nothing to do.
        return !m_leftReadOnly && !conflictMode() && !m_oneFile;
    case ComparisonButton::DeleteMeRight:
    case ComparisonButton::ThatToThisRight:
    case ComparisonButton::RenameMeRight:
        return !m_rightReadOnly && !m_oneFile;
    case ComparisonButton::PreviousMatch:
        return !conflictMode() && m_match != 0;
    case ComparisonButton::NextMatch:
        return !conflictMode() && m_match + 1 < matchCount();
    case ComparisonButton::PreviousFile:
        return !conflictMode() && m_entry != 0;
    case ComparisonButton::NextFile:
        // listLines is asked afresh, so a list that has shrunk disables Next File at once.
        return !conflictMode() && m_services.listLines && m_entry + 1 < m_services.listLines();
    case ComparisonButton::ReturnToList:
        return true;
    }
    return false;
}

ComparisonButton ComparisonModel::focus() const
{
    return enabled(ComparisonButton::NextFile) ? ComparisonButton::NextFile
                                               : ComparisonButton::ReturnToList;
}

// Prefers the next entry. At the last entry it steps back one. With a single entry nothing is left
// to show, and the model closes. For example, with 5 lines at entry 4 it moves to entry 3.
void ComparisonModel::advance()
{
    const int lines = m_services.listLines ? m_services.listLines() : 0;
    if (m_entry + 1 < lines) {
        ++m_entry;
        showMatch(0);
    } else if (m_entry > 0) {
        --m_entry;
        showMatch(0);
    } else {
        m_closed = true;
    }
}

void ComparisonModel::nextMatchOrAdvance()
{
    if (m_match + 1 < matchCount())
        showMatch(m_match + 1);
    else
        advance();
}

// Runs one file request with a fresh NoticingReporter. It returns true only when nothing was
// reported.
bool ComparisonModel::request(const std::function<void(FileErrorReporter*)>& run)
{
    NoticingReporter reporter(m_services.errors);
    run(&reporter);
    return !reporter.failed;
}

std::string ComparisonModel::renamedPath(const std::string& path, const std::string& name) const
{
    // A name with a "/" is a path of its own; otherwise the file stays in its folder.
    if (name.find('/') != std::string::npos)
        return name;
    CFileEntry file;
    file.SetPath(path, 0);
    return file.Directory + name;
}

void ComparisonModel::deleteSide(Side side)
{
    CFileEntry file;
    file.SetPath(side == Side::Left ? m_leftPath : m_rightPath);
    // Conflict mode always uses the trash, whatever the setting.
    const bool toTrash = conflictMode() || m_useRecyclingBin;
    bool deleted = false;
    const bool quiet = request(
        [&](FileErrorReporter* errors) { deleted = file.Delete(toTrash, {.reporter = errors}); });
    // A report counts as failure even when Delete returned true. Either way, the same pair is
    // redrawn and nothing advances.
    if (!quiet || !deleted) {
        showMatch(m_match); // the same pair, as it is now
        return;
    }
    if (conflictMode()) {
        // The file already at the destination went to the trash: the place is free for the
        // picture, which the caller now moves or copies there.
        m_reload = true;
        m_closed = true;
    } else if (side == Side::Left) {
        advance();
    } else {
        nextMatchOrAdvance();
    }
}

void ComparisonModel::putOtherInPlaceOf(Side side)
{
    const std::string& target = side == Side::Left ? m_leftPath : m_rightPath;
    CFileEntry other;
    other.SetPath(side == Side::Left ? m_rightPath : m_leftPath);
    const bool move = m_moveFiles && !other.IsReadOnly(); // a read-only file is copied
    // The file that is replaced goes to the trash first, as every deletion does by setting.
    const bool toTrash = conflictMode() || m_useRecyclingBin;
    // The whole replacement is one request: the target goes to the trash first, then the other
    // file is moved or copied there. A failed trash reports a Delete error and stops before the
    // source is touched. Without the trash, the move or copy itself must replace the existing
    // target.
    const bool done = request([&](FileErrorReporter* errors) {
        TrashEntry replaced;
        std::error_code error;
        std::string detail;
        if (toTrash && pathExists(target) && !moveToTrash(target, error, detail, &replaced)) {
            errors->report({FileOp::Delete, target, {}, error, std::move(detail), true});
            return;
        }
        const FileOperationContext context{.reporter = errors, .replaceExisting = !toTrash};
        const bool placed = move ? other.MoveTo(target, context) : other.CopyTo(target, context);
        // replaced is known only when the target went to the trash, so only then is there anything
        // to restore.
        if (!placed && replaced.known())
            restoreFromTrash(replaced, target, error); // the place stays as it was
    });
    // Replacing the left file shows the pair again. Replacing the right file moves to another
    // entry through advance. A failure always shows the pair as it is now.
    if (side == Side::Left || !done)
        showMatch(m_match);
    else
        advance();
}

void ComparisonModel::renameSide(Side side)
{
    const std::string& path = side == Side::Left ? m_leftPath : m_rightPath;
    CFileEntry file;
    file.SetPath(path);
    // An empty answer, or no askNewName service, counts as cancel, and nothing changes.
    const std::string name = m_services.askNewName ? m_services.askNewName(file.FileName) : "";
    if (name.empty())
        return;
    // Renaming the picture in conflict mode is only recorded: m_action and m_newName carry the
    // request out of the model.
    if (conflictMode() && side == Side::Left) {
        m_action = kRenamePicture;
        m_newName = name; // as typed: the caller renames the picture
        m_reload = true;
        m_closed = true;
        return;
    }
    bool renamed = false;
    const bool quiet = request([&](FileErrorReporter* errors) {
        // A plain name keeps the file in its own folder, while a name containing "/" is used as
        // the whole new path.
        renamed = file.RenameTo(renamedPath(path, name), {.reporter = errors});
    });
    if (!quiet || !renamed) {
        showMatch(m_match);
        return;
    }
    // In conflict mode a renamed existing file frees the destination, so the model closes and asks
    // for a reload.
    if (conflictMode()) {
        m_reload = true;
        m_closed = true;
    } else if (side == Side::Left) {
        advance();
    } else {
        nextMatchOrAdvance();
    }
}

void ComparisonModel::press(ComparisonButton button)
{
    // Presses of disabled buttons, and any press after closing, do nothing. The steps below can
    // therefore rely on enabled's rules; for example, PreviousFile runs only when m_entry is above
    // 0.
    if (m_closed || !enabled(button))
        return;
    switch (button) {
    case ComparisonButton::NextMatch:
        showMatch(m_match + 1);
        break;
    case ComparisonButton::PreviousMatch:
        showMatch(m_match - 1);
        break;
    case ComparisonButton::NextFile:
        ++m_entry;
        showMatch(0);
        break;
    case ComparisonButton::PreviousFile:
        --m_entry;
        showMatch(0);
        break;
    case ComparisonButton::ReturnToList:
        m_closed = true;
        break;
    case ComparisonButton::DeleteMeLeft:
        // In conflict mode the left side is the picture itself, so its deletion is only recorded
        // in m_action for the caller.
        if (conflictMode()) {
            m_action = kDeletePicture;
            m_closed = true;
        } else {
            deleteSide(Side::Left);
        }
        break;
    case ComparisonButton::DeleteMeRight:
        deleteSide(Side::Right);
        break;
    case ComparisonButton::ThatToThisLeft:
        putOtherInPlaceOf(Side::Left);
        break;
    case ComparisonButton::ThatToThisRight:
        if (conflictMode()) {
            // Conflict mode leaves moving or copying the picture to the caller and records only
            // which of the two.
            m_action = m_moveFiles ? kMovePicture : kCopyPicture;
            m_closed = true;
        } else {
            putOtherInPlaceOf(Side::Right);
        }
        break;
    case ComparisonButton::RenameMeLeft:
        renameSide(Side::Left);
        break;
    case ComparisonButton::RenameMeRight:
        renameSide(Side::Right);
        break;
    }
}
