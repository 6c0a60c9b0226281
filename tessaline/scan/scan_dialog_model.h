#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scan_engine.h"

class MatchList;

// The settings the duplicate finder reads when it opens and writes when it closes, handed in
// by the one who owns them.
class ScanSettingsStore
{
public:
    virtual ~ScanSettingsStore() = default;
    virtual std::string sourceDir() const = 0;
    virtual void setSourceDir(const std::string& folder) = 0;
    virtual std::string archiveDir() const = 0;
    virtual void setArchiveDir(const std::string& folder) = 0;
    virtual std::string home() const = 0; // the active set's home folder
    virtual bool scanFileSizes() const = 0;
    virtual void setScanFileSizes(bool on) = 0;
    virtual bool minimizeOnScan() const = 0;
    virtual void setMinimizeOnScan(bool on) = 0;
    virtual bool moveFiles() const = 0;
    virtual bool useRecyclingBin() const = 0;
};

// What the dialog's controls hold, as last taken from them.
struct ScanDialogValues
{
    std::string source;
    std::string archives;
    bool sourceSubdirs = false;
    bool archiveSubdirs = true;
    ScanMode mode = ScanMode::CompareSourceToDestination;
    bool includeSizes = true;
    bool minimize = false;
};

// The opening values: the stored folders (the active set's home folder when none is
// stored), the source's sub-folders off, the archives' on, mode 0, the two options.
ScanDialogValues openingValues(const ScanSettingsStore& store);
// Closing: the kept values back into the settings.
void storeValues(const ScanDialogValues& values, ScanSettingsStore& store);

// How a mode sets the folder controls and the status line.
struct ModeControls
{
    bool sourceEnabled; // label, edit and Browse
    bool sourceSubdirsEnabled;
    bool sourceSubdirsChecked;
    bool archivesEnabled;
    bool archiveSubdirsEnabled;
    bool archiveSubdirsChecked;
    std::string status;
};
ModeControls modeControls(ScanMode mode);

// The scan's settings from the kept values: "~" and "~/…" are under `home`; other texts as
// typed (a relative one against the current folder, as the scan takes it).
ScanSettings scanSettingsFor(const ScanDialogValues& values, const std::string& home);

// Whether Scan can run on these values: every folder the mode reads is named. An empty text
// never stands for a folder (it would be the whole file system's root).
bool scanAllowed(const ScanDialogValues& values);

// Whether a line's source file still has a duplicate at `match`: the match is there, is
// another file than the source (device and inode), and still meets the scan's criteria: the
// same name, or, when sizes are part of the criteria, the source's size.
bool matchStillHolds(const std::string& source, const std::string& match, bool includeSizes);

// Takes out of the list the matches that no longer hold (a file deleted, renamed or moved
// since the scan) and the lines left without one; how many lines went.
int dropStaleLines(MatchList& list, bool includeSizes);

// What became of the lines chosen for deletion.
struct DeletionResult
{
    int deleted = 0;
    // The lines kept because no match of theirs still holds: their positions in the list
    // afterwards, ascending.
    std::vector<int> kept;
};

// Deletes the files of the entries at `positions` (ascending), to the trash when asked;
// `failed` hears of each that could not be deleted. A line none of whose matches still holds
// is not deleted and stays; every other one leaves the list, deleted or not.
DeletionResult deleteEntries(MatchList& list, const std::vector<int>& positions, bool toTrash,
                             bool includeSizes,
                             const std::function<void(const std::string& path)>& failed,
                             FileErrorReporter* errors = nullptr);
