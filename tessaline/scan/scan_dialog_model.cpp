#include "scan_dialog_model.h"

#include "match_list.h"
#include "paths.h"
#include "scan_texts.h"

ScanDialogValues openingValues(const ScanSettingsStore& store)
{
    ScanDialogValues values;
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
    case ScanMode::CompareSourceToDestination:
        return {true, true, false, true, true, true, std::string(scan_text::kWarningBoth)};
    case ScanMode::WeedSource:
        return {true, false, false, false, false, true, std::string(scan_text::kReady)};
    case ScanMode::WeedArchives:
        return {false, false, false, true, false, true, std::string(scan_text::kWarningArchives)};
    }
    return {};
}

ScanSettings scanSettingsFor(const ScanDialogValues& values, const std::string& home)
{
    auto expand = [&home](const std::string& text) {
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

void deleteEntries(MatchList& list, const std::vector<int>& positions, bool toTrash,
                   const std::function<void(const std::string& path)>& failed,
                   FileErrorReporter* errors)
{
    for (const int position : positions) {
        const CFileEntry* entry = list.entryAt(position);
        if (entry && !entry->Delete(toTrash, {.reporter = errors}) && failed)
            failed(entry->FullPath);
    }
    int removed = 0;
    for (const int position : positions)
        list.removeAt(position - removed++);
}
