#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "backup_manifest.h"

// Norvane's working area without a window: the WinPlan folder, the category paged through
// four slots at a time, the strip of candidate bitmaps, the drag of a candidate onto a slot
// (backup first), restoring, and the backups to remove at exit.
class ReplacerModel
{
public:
    static constexpr int kSlots = 4;
    static constexpr int kStripPositions = 6;

    // The bitmap numbers of a category; the catalogue's lists unless a test supplies others.
    using CategoryLookup = std::function<std::vector<int>(int)>;

    // `backupFolder` ends with "/"; the record of its backups is read from it.
    explicit ReplacerModel(std::string backupFolder, CategoryLookup lookup = {});

    // The two texts as the settings held them at start, until the fields change them.
    void setStoredTexts(std::string winPlanDir, std::string lastBitmapPath)
    {
        m_winPlanDir = std::move(winPlanDir);
        m_lastBitmapPath = std::move(lastBitmapPath);
    }

    // ---- the game folder and the slots ----
    // The "WinPlan Dir:" text changed. A text of fewer than two characters changes nothing.
    void applyWinPlanDir(const std::string& text);
    const std::string& winPlanDir() const { return m_winPlanDir; } // as stored at exit
    const std::string& bitmapFolder() const { return m_bitmapFolder; }

    // A category chosen in "Selection:" (-1: none).
    void select(int category);
    int selection() const { return m_selection; }
    int pageStart() const { return m_pageStart; }
    const std::vector<int>& categoryList() const { return m_categoryList; }
    bool canGoNext() const;
    bool canGoPrevious() const;
    void next();
    void previous();

    struct Slot
    {
        std::string fileName;    // empty: the slot shows no bitmap
        std::string description; // "Description:" before any category, "Description" when empty
        std::string gameFile;    // the game's file, found in any letter case; empty: none
        bool present = false;    // the game file is there and not empty
        bool restorable = false; // "Restore Original" enabled
    };
    // Slot k (0..3), as it is now.
    Slot slot(int k) const;
    // No category was chosen yet: the slots still show the form's own texts.
    bool slotsAsFormStarts() const { return m_pageStart < 0 && !m_cleared; }
    // The game's file of a slot, and its backup: the file the backup record names for that
    // game file, empty when there is none.
    std::string gameFileOf(int k) const;
    std::string backupOf(int k) const;

    // Copies the slot's backup back over the game file; the backup and its record go when
    // that worked.
    bool restore(int k);

    // ---- the candidates ----
    // The "BMP Source:" text changed; the text the field shows afterwards (with a "/" once it
    // is accepted).
    std::string applySourceFolder(const std::string& text);
    const std::string& lastBitmapPath() const { return m_lastBitmapPath; } // as stored at exit
    const std::vector<std::string>& candidates() const { return m_candidates; }
    int stripStart() const { return m_stripStart; }
    // The candidate shown at strip position k (0..5); empty when none.
    std::string stripCandidate(int k) const;
    bool scrollbarEnabled() const;
    int scrollbarMaximum() const; // the range runs from 1
    int thumb() const { return m_stripStart + 1; }

    enum class Scroll
    {
        StepLeft,
        StepRight,
        PageLeft,
        PageRight,
        ThumbReleased,
        ThumbMoving,
        ToStart,
        ToEnd,
    };
    // A request of the strip's scrollbar; true when the strip is to be refilled.
    bool scroll(Scroll request, int position = 0);

    // ---- the drag ----
    // A press on strip position k (0..5): true when a drag starts.
    bool startDrag(int k);
    bool dragging() const { return m_dragging; }
    // The left button released over slot `slot` (0..3, -1 for none): the candidate replaces
    // the slot's game file, the original kept as backup first. False when nothing was copied.
    bool drop(int slot);
    // A bitmap file dropped from outside onto a slot: the same path as a candidate.
    bool dropFile(int slot, const std::string& file);
    // Why the last replacement that was tried copied nothing (empty when it worked).
    const std::string& replaceError() const { return m_replaceError; }

    // ---- exit ----
    // Removes the backups this run made and that are still there; nothing else.
    void removeBackups();

private:
    void listCandidates();
    bool replace(int slot, const std::string& file);
    // Copies the game file to a new backup and records it.
    bool makeBackup(const std::string& game, std::error_code& error);

    std::string m_backupFolder;
    BackupManifest m_manifest;
    CategoryLookup m_lookup;
    std::string m_winPlanDir;
    std::string m_bitmapFolder;
    int m_selection = -1;
    std::vector<int> m_categoryList;
    int m_pageStart = -1;
    bool m_cleared = false; // the slots were cleared once (their texts no longer the form's)
    std::string m_sourceFolder;
    std::string m_lastBitmapPath;
    std::vector<std::string> m_candidates;
    int m_stripStart = 0;
    int m_dragNumber = 0;
    bool m_dragging = false;
    std::set<std::string> m_backupsMade;
    std::string m_replaceError;
};

// Why a file cannot replace a game bitmap (the game reads only whole Windows bitmaps); empty
// when it can.
std::string bitmapProblem(const std::string& path);

// Whether a name ends in ".bmp" in any letter case.
bool isBitmapFileName(std::string_view name);

// The file `name` in `folder` ("/" at its end), or one whose folder and file names differ
// only in letter case (a game installed under a Windows compatibility layer); the exact path
// when nothing matches.
std::string findIgnoringCase(const std::string& folder, const std::string& name);
