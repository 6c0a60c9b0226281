#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "file_entry.h"

// The result of a duplicate scan: one entry per source file with the paths of the files that
// match it. Entry i has Index i. Lookups by path go through a map, so recording a pair costs
// the same however long the list has grown.
class MatchList
{
public:
    void clear();
    int count() const { return static_cast<int>(m_entries.size()); }
    const CFileEntry* entryAt(int position) const;
    void removeAt(int position);
    // Keeps only the matches of the entry at `position` for which `keep` holds; an entry left
    // without matches leaves the list. How many entries left.
    template <typename Keep> int keepMatchesWhere(Keep keep)
    {
        int removed = 0;
        for (int i = count() - 1; i >= 0; --i) {
            CFileEntry& entry = *m_entries[static_cast<std::size_t>(i)];
            std::erase_if(entry.Matches,
                          [&](const std::string& match) { return !keep(entry, match); });
            if (entry.Matches.empty()) {
                m_entries.erase(m_entries.begin() + i);
                ++removed;
            }
        }
        reindex();
        return removed;
    }

    bool separatePairs() const { return m_separatePairs; }
    void setSeparatePairs(bool separate) { m_separatePairs = separate; }

    // The first entry whose FullPath equals `path` byte for byte; -1 when there is none.
    int find(const std::string& path) const;
    // `sourceSize`, when the caller read it already, spares reading it again for a new entry.
    void addPair(const std::string& source, const std::string& match,
                 std::optional<std::int64_t> sourceSize = std::nullopt);
    // Stable, by FullPath in lower case.
    void sortByPath();

private:
    // Whether the first entry of `source` already lists `match`.
    bool knownPair(const std::string& source, const std::string& match) const;
    void remember(const CFileEntry& entry, const std::string& match);
    void reindex();

    bool m_separatePairs = false;
    std::vector<std::unique_ptr<CFileEntry>> m_entries;
    std::unordered_map<std::string, int> m_firstOfPath;
    std::unordered_set<std::string> m_pairsOfFirst; // source + '\0' + match
};
