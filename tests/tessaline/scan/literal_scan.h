/*
 * runScan checks that both folders exist and then loads every file of the first folder into a
 * SourceIndex. SourceIndex sorts those files by name and by size, and runScan then walks the
 * second folder, looking up each file there and recording each hit as a pair in a MatchList. At
 * the end runScan sorts the MatchList and refills the window. The caller owns the index and the
 * match list, which are cleared at the start of each run, and every status text goes out through
 * the RecordingScanUi.
 */
#pragma once

// A literal, slow transcription of the duplicate finder's algorithms as first designed: linear
// finds, insertion sorts into buckets and lists, whole-order lookups. The engine must give
// exactly the same results, status texts included; this is what it is compared against.

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "file_entry.h"
#include "recording_scan_ui.h"
#include "scan_engine.h"

namespace literal {

// Lowers ASCII letters only; bytes outside 'A'..'Z', including those above 0x7F, are kept, so
// "X\xC9" becomes "x\xC9".
inline std::string lowered(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Each entry's Index equals its position in entries after addPair and after sortByPath.
class MatchList
{
public:
    std::vector<std::unique_ptr<CFileEntry>> entries;
    // When true, each new pair gets its own entry, even if its source path is already listed.
    bool separatePairs = false;

    // Compares whole paths case-sensitively and returns the first position that matches, so with
    // separate pairs later entries of the same path are never found.
    int find(const std::string& path) const
    {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i]->FullPath == path)
                return static_cast<int>(i);
        return -1;
    }

    // Only the first entry of each path is checked, in both directions; after ("a","b"), both
    // ("a","b") and ("b","a") return here without adding anything.
    void addPair(const std::string& source, const std::string& match)
    {
        const int i = find(source);
        const int j = find(match);
        if (i != -1 && entries[static_cast<std::size_t>(i)]->ContainsMatch(match))
            return;
        if (j != -1 && entries[static_cast<std::size_t>(j)]->ContainsMatch(source))
            return;
        CFileEntry* target;
        // The existing entry is reused only when pairs are shared; otherwise a new entry is
        // appended at the end.
        if (i != -1 && !separatePairs) {
            target = entries[static_cast<std::size_t>(i)].get();
        } else {
            auto entry = std::make_unique<CFileEntry>();
            entry->SetPath(source);
            entry->Index = static_cast<int>(entries.size());
            target = entry.get();
            entries.push_back(std::move(entry));
        }
        target->Matches.push_back(match);
    }

    // Insertion sort on lowered paths that skips past every equal key, so equal keys keep their
    // insertion order: "b","A","a" becomes "A","a","b".
    void sortByPath()
    {
        std::list<std::unique_ptr<CFileEntry>> sorted;
        for (auto& entry : entries) {
            const std::string key = lowered(entry->FullPath);
            auto at = sorted.begin();
            while (at != sorted.end() && !(lowered((*at)->FullPath) > key))
                ++at;
            sorted.insert(at, std::move(entry));
        }
        // The entries now own nothing until the sorted entries are moved back, and each Index is
        // then reset to its new position.
        entries.clear();
        for (auto& entry : sorted) {
            entry->Index = static_cast<int>(entries.size());
            entries.push_back(std::move(entry));
        }
    }
};

// load owns the entries, while nameOrder and sizeOrder hold raw pointers into them.
class SourceIndex
{
public:
    // Also decides whether lookup matches by size.
    bool includeSizes = true;
    // Optional; progress does nothing while it is empty.
    std::function<void(const std::string&)> progressLabel;
    std::vector<std::unique_ptr<CFileEntry>> load;
    std::deque<CFileEntry*> nameOrder;
    std::list<CFileEntry*> sizeOrder;

    void add(const std::string& path)
    {
        auto entry = std::make_unique<CFileEntry>();
        entry->SetPath(path);
        entry->Index = static_cast<int>(load.size());
        load.push_back(std::move(entry));
    }

    // Gives the percentage done before item i, truncated; i = 1 of 3 yields "Sorting filenames: 33
    // % complete", and 100 is never reached.
    void progress(const char* pass, std::size_t i)
    {
        if (!progressLabel)
            return;
        const unsigned p =
            static_cast<unsigned>(static_cast<double>(i) / static_cast<double>(load.size()) * 100);
        char text[96];
        std::snprintf(text, sizeof text, "%s: %u", pass, p);
        progressLabel(std::string(text) + " % complete");
    }

    void buildIndexes()
    {
        // An empty load leaves both orders as they were and also avoids dividing by zero in
        // progress.
        if (load.empty())
            return;
        nameOrder.clear();
        std::vector<std::list<CFileEntry*>> buckets(129); // 128 for names beyond ASCII
        for (std::size_t i = 0; i < load.size(); ++i) {
            progress("Sorting filenames", i);
            const std::string key = lowered(load[i]->FileName);
            const auto first = static_cast<unsigned char>(key.empty() ? 0 : key[0]);
            // Bytes 0..127 each have a bucket, and an empty name goes to bucket 0.
            auto& bucket = buckets[first < 128 ? first : 128];
            auto at = bucket.begin();
            // Inserts before the first entry whose FileName compares greater than the lowered key,
            // so ties stay in load order.
            while (at != bucket.end() && !((*at)->FileName > key))
                ++at;
            bucket.insert(at, load[i].get());
        }
        // push_front reverses the concatenation, so nameOrder starts with the last entry of the
        // highest bucket; this order sets the order in which lookup returns name matches.
        for (auto& bucket : buckets)
            for (CFileEntry* entry : bucket)
                nameOrder.push_front(entry);
        if (!includeSizes)
            return;
        sizeOrder.clear();
        // Gives ascending Size, with equal sizes kept in load order.
        for (std::size_t i = 0; i < load.size(); ++i) {
            progress("Sorting file sizes", i);
            auto at = sizeOrder.begin();
            while (at != sizeOrder.end() && !((*at)->Size > load[i]->Size))
                ++at;
            sizeOrder.insert(at, load[i].get());
        }
    }

    // Fills out with the Index of each name match in nameOrder order, followed by each size match
    // in sizeOrder order. The probe's own full path and repeated indexes are left out. Returns
    // whether anything was found.
    bool lookup(const std::string& path, std::vector<int>& out) const
    {
        out.clear();
        CFileEntry probe;
        probe.SetPath(path);
        auto take = [&](const CFileEntry* candidate) {
            if (candidate->FullPath == probe.FullPath ||
                std::find(out.begin(), out.end(), candidate->Index) != out.end())
                return;
            out.push_back(candidate->Index);
        };
        for (const CFileEntry* entry : nameOrder)
            if (entry->FileName == probe.FileName)
                take(entry);
        if (includeSizes)
            for (const CFileEntry* entry : sizeOrder)
                if (entry->Size == probe.Size)
                    take(entry);
        return !out.empty();
    }
};

// runScan, step by step, with the same walk and the same window operations.
inline bool runScan(const ScanSettings& s, SourceIndex& index, MatchList& matches,
                    RecordingScanUi& ui)
{
    // The same minimize choice decides at the end between playing a sound and clearing the busy
    // state.
    if (s.minimize)
        ui.hideToTrayWith();
    else
        ui.setBusy(true);
    ui.setScanEnabled(false);
    ui.setCloseEnabled(false);
    ui.setDeleteEnabled(false);
    // WeedArchives compares the archive folder with itself, WeedSource compares the source folder
    // with itself, and any other mode compares source against archive.
    const bool m2 = s.mode == ScanMode::WeedArchives, m1 = s.mode == ScanMode::WeedSource;
    const std::string first = m2 ? s.archiveDir : s.sourceDir;
    const std::string second = m1 ? s.sourceDir : s.archiveDir;
    const bool firstRecurses = m2 ? s.archiveSubdirs : s.sourceSubdirs;
    const bool secondRecurses = m1 ? s.sourceSubdirs : s.archiveSubdirs;
    // Both folders are checked before anything is cleared. On failure Scan and Close are
    // re-enabled while Delete stays disabled, and index and matches keep their old contents.
    for (const std::string& folder : {first, second}) {
        CFileEntry scratch;
        scratch.SetPath(folder + "/");
        if (!scratch.DirectoryExists()) {
            ui.reportInvalidDirectory("Invalid Directory: " + folder);
            ui.setScanEnabled(true);
            ui.setCloseEnabled(true);
            if (!s.minimize)
                ui.setBusy(false);
            return false;
        }
    }
    index.load.clear();
    index.includeSizes = s.includeSizes;
    matches.entries.clear();
    // Every mode except CompareSourceToDestination gives each pair its own entry.
    matches.separatePairs = s.mode != ScanMode::CompareSourceToDestination;
    ScanEngine::walkDirectory(first + "/", firstRecurses, [&](const ScannedFile& file) {
        index.add(std::string(file.path));
        char text[96];
        std::snprintf(text, sizeof text, "Loading Source Information: %d files loaded",
                      static_cast<int>(index.load.size()));
        ui.setStatus(text);
    });
    // Set after loading, so that only the sorting passes report percentages.
    index.progressLabel = [&](const std::string& text) { ui.setStatus(text); };
    index.buildIndexes();
    int scanned = 0;
    std::vector<int> positions;
    ScanEngine::walkDirectory(second + "/", secondRecurses, [&](const ScannedFile& file) {
        ++scanned;
        index.lookup(std::string(file.path), positions);
        // Each hit pairs the loaded path with the scanned path.
        for (int p : positions)
            matches.addPair(index.load[static_cast<std::size_t>(p)]->FullPath,
                            std::string(file.path));
        char text[128];
        // The count shown is the number of entries, so with shared entries several matches of one
        // source count once.
        std::snprintf(text, sizeof text, "Comparing Files: %d matches found of %d files scanned",
                      static_cast<int>(matches.entries.size()), scanned);
        ui.setStatus(text);
    });
    matches.sortByPath();
    ui.setScanEnabled(true);
    ui.setCloseEnabled(true);
    // The last comparing message is saved so that it can be shown again after the list is
    // refilled.
    const std::string shown = ui.status();
    ui.setStatus("Filling List, Please Wait . . .");
    ui.refillList();
    ui.setStatus(shown);
    if (s.minimize)
        ui.playSound("ZUDuduZI.WAV");
    else
        ui.setBusy(false);
    return true;
}

} // namespace literal
