/*
 * Converts between the dialog's values, the stored settings and the scan's settings, decides for
 * each mode which folder controls are live, and checks scan results against the file system again
 * before lines are kept or deleted. openingValues and storeValues make the round trip with the
 * store, and scanSettingsFor expands a leading tilde on the way to the scan. matchStillHolds is
 * the single test behind both dropStaleLines and deleteEntries, so changing it changes both the
 * pruning and which lines are protected from deletion.
 */
#include "scan_dialog_model.h"

#include <algorithm>

#include "file_io.h"
#include "match_list.h"
#include "paths.h"
#include "scan_texts.h"

ScanDialogValues openingValues(const ScanSettingsStore& store)
{
    ScanDialogValues values;
    // An empty stored folder falls back to home; any other text is taken unchanged.
    values.source = store.sourceDir().empty() ? store.home() : store.sourceDir();
    values.archives = store.archiveDir().empty() ? store.home() : store.archiveDir();
    values.includeSizes = store.scanFileSizes();
    values.minimize = store.minimizeOnScan();
    return values;
}

void storeValues(const ScanDialogValues& values, ScanSettingsStore& store)
{
    store.setSourceDir(values.source);
    store.setArchiveDir(values.archives);
    store.setScanFileSizes(values.includeSizes);
    store.setMinimizeOnScan(values.minimize);
}

ModeControls modeControls(ScanMode mode)
{
    switch (mode) {
    // Field order is source on, source sub-folders on, source sub-folders checked, archives on,
    // archive sub-folders on, archive sub-folders checked, status; the two weed modes lock their
    // sub-folder boxes.
    case ScanMode::CompareSourceToDestination:
        return {true, true, false, true, true, true, std::string(scan_text::kWarningBoth)};
    case ScanMode::WeedSource:
        return {true, false, false, false, false, true, std::string(scan_text::kReady)};
    case ScanMode::WeedArchives:
        return {false, false, false, true, false, true, std::string(scan_text::kWarningArchives)};
    }
    // A mode value outside the enum gets every control off and an empty status.
    return {};
}

ScanSettings scanSettingsFor(const ScanDialogValues& values, const std::string& home)
{
    auto expand = [&home](const std::string& text) {
        // "~" and "~/" give home itself, "~/docs" gives joinPath(home, "docs"); "~user" and "a/~"
        // pass through unchanged.
        if (text == "~" || text.starts_with("~/"))
            return text.size() > 2 ? joinPath(home, text.substr(2)) : home;
        return text;
    };
    ScanSettings s;
    s.mode = values.mode;
    s.sourceDir = expand(values.source);
    s.archiveDir = expand(values.archives);
    s.sourceSubdirs = values.sourceSubdirs;
    s.archiveSubdirs = values.archiveSubdirs;
    s.includeSizes = values.includeSizes;
    s.minimize = values.minimize;
    return s;
}

bool scanAllowed(const ScanDialogValues& values)
{
    const ModeControls controls = modeControls(values.mode);
    // Only the folders the mode enables must be non-empty, so WeedArchives with an empty source is
    // allowed.
    return (!controls.sourceEnabled || !values.source.empty()) &&
           (!controls.archivesEnabled || !values.archives.empty());
}

bool matchStillHolds(const std::string& source, const std::string& match, bool includeSizes)
{
    const auto sourceStatus = fileStatus(source);
    const auto matchStatus = fileStatus(match);
    // A missing file, a match that is not a regular file, or the same device and inode on both
    // sides means no duplicate remains.
    if (!sourceStatus || !matchStatus || !S_ISREG(matchStatus->st_mode) ||
        sameFile(*sourceStatus, *matchStatus))
        return false;
    // The scan's criteria again: the same name, or (with sizes) the same size.
    if (fileNameOf(source) == fileNameOf(match))
        return true;
    // Sizes are compared only when the source is a regular file too.
    return includeSizes && S_ISREG(sourceStatus->st_mode) &&
           sourceStatus->st_size == matchStatus->st_size;
}

int dropStaleLines(MatchList& list, bool includeSizes)
{
    return list.keepMatchesWhere([includeSizes](const CFileEntry& entry, const std::string& match) {
        return matchStillHolds(entry.FullPath, match, includeSizes);
    });
}

DeletionResult deleteEntries(MatchList& list, const std::vector<int>& positions, bool toTrash,
                             bool includeSizes,
                             const std::function<void(const std::string& path)>& failed,
                             FileErrorReporter* errors)
{
    DeletionResult result;
    std::vector<int> leaving;
    for (const int position : positions) {
        const CFileEntry* entry = list.entryAt(position);
        if (!entry)
            continue;
        const bool holds = std::any_of(
            entry->Matches.begin(), entry->Matches.end(), [&](const std::string& match) {
                return matchStillHolds(entry->FullPath, match, includeSizes);
            });
        if (!holds) {
            // Its only copy, perhaps: kept.
            result.kept.push_back(position - static_cast<int>(leaving.size()));
            continue;
        }
        // Whether the delete succeeds or fails, the line still leaves the list below.
        if (entry->Delete(toTrash, {.reporter = errors}))
            ++result.deleted;
        else if (failed)
            failed(entry->FullPath);
        leaving.push_back(position);
    }
    int removed = 0;
    // Removal waits until the loop ends so `position` keeps its original meaning while looping;
    // each earlier removal shifts later ones down by one, so leaving {1,4} calls removeAt(1) then
    // removeAt(3), which needs ascending input.
    for (const int position : leaving)
        list.removeAt(position - removed++);
    return result;
}
