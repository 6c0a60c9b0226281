#pragma once

#include <cstdint>
#include <functional>
#include <string>

class FileErrorReporter;
class MatchList;

// The two sides of the comparison.
enum class Side
{
    Left,
    Right,
};

// The comparison dialog's buttons, by their control numbers.
enum class ComparisonButton
{
    ReturnToList = 2,
    NextFile = 3,
    DeleteMeLeft = 1321,
    DeleteMeRight = 1322,
    ThatToThisLeft = 1323,
    ThatToThisRight = 1324,
    RenameMeLeft = 1325,
    RenameMeRight = 1326,
    PreviousMatch = 1332,
    NextMatch = 1333,
    PreviousFile = 1337,
};

// What the picture control tells of a picture it opened.
struct PictureFacts
{
    int type = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    int bitsPerPixel = 0;
};

// The five texts of one side.
struct PaneTexts
{
    std::string name;
    std::string directory;
    std::string size;
    std::string type;
    std::string info;
};

// The comparison of two files side by side, without a window: what each label says, which
// button can be pressed, and what each button does to the files. In list mode it walks a
// match list entry's matches and the list's entries; in conflict mode it shows a picture and
// the file of the same name at its destination, and hands the user's choice back.
class ComparisonModel
{
public:
    // What the model needs from the window that shows it.
    struct Services
    {
        // Opens the picture in the side's picture control and says what the control read.
        std::function<PictureFacts(Side, const std::string& path)> showPicture;
        // Empties the side's picture control.
        std::function<void(Side)> clearPicture;
        // The Rename File dialog for a file name: the name typed, empty for Cancel.
        std::function<std::string(const std::string& fileName)> askNewName;
        // List mode: how many lines the scan dialog's list has now.
        std::function<int()> listLines;
        // Where a failed file request is reported.
        FileErrorReporter* errors = nullptr;
    };

    // Conflict mode results.
    enum Action
    {
        kNoAction = 0,
        kDeletePicture = 1,
        kMovePicture = 2,
        kCopyPicture = 3,
        kRenamePicture = 4,
    };

    // List mode, on the entry at `entry` of `list`.
    ComparisonModel(const MatchList& list, int entry, bool moveFiles, bool useRecyclingBin,
                    Services services);
    // Conflict mode: `left` (the picture) is to be moved (`move`) or copied onto `right`.
    ComparisonModel(std::string left, std::string right, bool move, Services services);

    void showMatch(int match);
    // Carries out a button's command. The dialog closes when `closed()` says so afterwards.
    void press(ComparisonButton button);

    bool conflictMode() const { return m_list == nullptr; }
    bool closed() const { return m_closed; }
    int matchNumber() const { return m_match; }
    // List mode: the Index of the entry shown last.
    int entryIndex() const { return m_entry; }
    const std::string& leftPath() const { return m_leftPath; }
    const std::string& rightPath() const { return m_rightPath; }

    const std::string& header() const { return m_header; }
    // "Contents identical" or "Contents differ" under the header, when both files are there
    // with equal sizes (and not too large to read); empty otherwise.
    const std::string& contents() const { return m_contents; }
    const PaneTexts& pane(Side side) const { return side == Side::Left ? m_left : m_right; }
    std::string caption(ComparisonButton button) const;
    bool enabled(ComparisonButton button) const;
    // The button the user presses next: Next File in List while it can be pressed.
    ComparisonButton focus() const;

    // The label colour rule: equal name, directory and size texts on both sides.
    bool sameNames() const { return m_left.name == m_right.name; }
    bool sameDirectories() const { return m_left.directory == m_right.directory; }
    bool sameSizes() const { return m_left.size == m_right.size; }

    Action action() const { return m_action; }
    bool reload() const { return m_reload; }
    const std::string& newName() const { return m_newName; }

    // Files larger than this are not read to compare their contents.
    static constexpr std::int64_t kContentsLimit = 512LL << 20;

private:
    void reset();
    void fillPane(Side side, const std::string& path);
    int matchCount() const;
    void advance();
    void nextMatchOrAdvance();
    // Runs a file request; false (the request's own message shown) when it failed.
    bool request(const std::function<void(class FileErrorReporter*)>& run);
    void deleteSide(Side side);
    void putOtherInPlaceOf(Side side);
    void renameSide(Side side);
    std::string renamedPath(const std::string& path, const std::string& name) const;

    const MatchList* m_list = nullptr;
    int m_entry = 0;
    int m_match = 0;
    int m_listLines = 0; // when the dialog was opened
    bool m_moveFiles = false;
    bool m_useRecyclingBin = false;
    Services m_services;

    std::string m_leftPath;
    std::string m_rightPath;
    bool m_leftReadOnly = false;
    bool m_rightReadOnly = false;
    bool m_oneFile = false; // both sides are names of one file
    std::string m_header;
    std::string m_contents;
    PaneTexts m_left;
    PaneTexts m_right;

    Action m_action = kNoAction;
    bool m_reload = false;
    std::string m_newName;
    bool m_closed = false;
};
