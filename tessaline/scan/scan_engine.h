#pragma once

#include <functional>
#include <string>

#include "scan_texts.h"
#include "source_index.h"

class MatchList;

// What a scan asks of the window that runs it.
class ScanUi
{
public:
    virtual ~ScanUi() = default;
    virtual void setStatus(const std::string& text) = 0;
    virtual void setScanEnabled(bool enabled) = 0;
    virtual void setCloseEnabled(bool enabled) = 0;
    virtual void setDeleteEnabled(bool enabled) = 0;
    // Hides the scan window and the main window behind the notification-area icon.
    virtual void hideToTrayWith() = 0;
    // Shows the busy cursor, or takes it away again.
    virtual void setBusy(bool busy) = 0;
    virtual void refillList() = 0;
    virtual void reportInvalidDirectory(const std::string& message) = 0;
    // Plays a sound file to its end; a missing file plays nothing.
    virtual void playSound(const std::string& file) = 0;
};

// A scan without a window: it needs nothing of one.
class WindowlessScanUi : public ScanUi
{
public:
    void setStatus(const std::string&) override {}
    void setScanEnabled(bool) override {}
    void setCloseEnabled(bool) override {}
    void setDeleteEnabled(bool) override {}
    void hideToTrayWith() override {}
    void setBusy(bool) override {}
    void refillList() override {}
    void reportInvalidDirectory(const std::string&) override {}
    void playSound(const std::string&) override {}
};

enum class ScanMode
{
    CompareSourceToDestination = 0,
    WeedSource = 1,
    WeedArchives = 2,
};

// The scan dialog's values as the scan reads them.
struct ScanSettings
{
    ScanMode mode = ScanMode::CompareSourceToDestination;
    std::string sourceDir;
    std::string archiveDir;
    bool sourceSubdirs = false;
    bool archiveSubdirs = true;
    bool includeSizes = true;
    bool minimize = false;
    // What the status line says when the scan starts; it says so again after a scan that
    // wrote nothing there.
    std::string status;
};

// One duplicate scan: the first folder's files into the source index, every file of the second
// folder looked up there, each match recorded in the match list.
class ScanEngine
{
public:
    using FileAction = std::function<void(const ScannedFile&)>;
    // What to read of each file besides its path and identity.
    enum class Detail
    {
        Sizes,  // one stat per entry
        NoSizes // the folder listing's entry types suffice; sizes are left unknown
    };

    ScanEngine(SourceIndex& index, MatchList& matches, ScanUi& ui);

    // False when a folder was rejected.
    bool runScan(const ScanSettings& settings);
    // Called for every file of the second folder that matched something, before its pairs are
    // recorded.
    void setMatchObserver(FileAction observer) { m_matchObserver = std::move(observer); }

    // Calls `action` for every file below `folder` (which ends with "/"), in listing order,
    // depth first when `recurse` is set. Symlinked folders are not followed; folders that
    // cannot be listed are skipped.
    // The walk ends early once `*stop` is set.
    static void walkDirectory(const std::string& folder, bool recurse, const FileAction& action,
                              Detail detail = Detail::Sizes, const bool* stop = nullptr);

    int filesScanned() const { return m_filesScanned; }
    bool scanning() const { return m_scanning; }
    // Ends the running scan at its next file (asked from within the scan's own calls to the
    // window); the matches found so far are kept.
    void requestStop() { m_stopRequested = m_scanning; }
    // Whether the last scan was stopped before its end.
    bool stopped() const { return m_stopRequested; }

    // The list line of a match list entry.
    static std::string listLine(const CFileEntry& entry);

private:
    bool folderIsValid(const std::string& text) const;
    void load(const ScannedFile& file);
    void compare(const ScannedFile& file);
    // Shows `m_status` and keeps it: the engine knows what the status line says.
    void showStatus();
    // Ends a scan, run to its end or given up: the buttons back, the busy cursor gone.
    void finish(bool minimized);

    SourceIndex& m_index;
    MatchList& m_matches;
    ScanUi& m_ui;
    int m_filesScanned = 0;
    bool m_scanning = false;
    bool m_stopRequested = false;
    bool m_sizesRead = true;
    FileAction m_matchObserver;
    std::vector<int> m_positions; // reused by every lookup
    std::string m_status;         // the status line's text, rebuilt in place for every file
};
