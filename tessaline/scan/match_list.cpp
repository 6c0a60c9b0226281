/*
 * Keeps the scan's entries in a vector of owned CFileEntry objects, with two indexes beside it: a
 * map from a path to the position of the first entry holding it, and a set of source/match keys
 * for the matches of those first entries. addPair reads both indexes to refuse a pair already
 * recorded, then grows an entry or appends one. reindex rebuilds both indexes, and every Index
 * field, after anything that removes or reorders entries, so lookups agree with vector positions
 * again.
 */
#include "match_list.h"

#include <algorithm>

#include "ascii_case.h"

namespace {

// The NUL byte between the two paths keeps pairs apart that would otherwise join into the same
// text, such as "ab" with "c" and "a" with "bc", as long as paths hold no NUL byte themselves.
std::string pairKey(const std::string& source, const std::string& match)
{
    std::string key;
    key.reserve(source.size() + 1 + match.size());
    key += source;
    key += '\0';
    key += match;
    return key;
}

} // namespace

void MatchList::clear()
{
    m_entries.clear();
    m_firstOfPath.clear();
    m_pairsOfFirst.clear();
}

const CFileEntry* MatchList::entryAt(int position) const
{
    if (position < 0 || position >= count())
        return nullptr;
    return m_entries[static_cast<std::size_t>(position)].get();
}

void MatchList::removeAt(int position)
{
    if (position < 0 || position >= count())
        return;
    m_entries.erase(m_entries.begin() + position);
    reindex();
}

int MatchList::find(const std::string& path) const
{
    const auto it = m_firstOfPath.find(path);
    return it == m_firstOfPath.end() ? -1 : it->second;
}

bool MatchList::knownPair(const std::string& source, const std::string& match) const
{
    return m_pairsOfFirst.contains(pairKey(source, match));
}

// Only the first entry of a path feeds the pair set; with separate pairs, a later entry for the
// same source adds its match to the entry but not to the set.
void MatchList::remember(const CFileEntry& entry, const std::string& match)
{
    if (find(entry.FullPath) == entry.Index)
        m_pairsOfFirst.insert(pairKey(entry.FullPath, match));
}

void MatchList::addPair(const std::string& source, const std::string& match,
                        std::optional<std::int64_t> sourceSize)
{
    // With separate pairs off, (a,b) then (a,c) give one entry a listing b and c; with them on,
    // each pair gets its own entry a, while m_firstOfPath keeps pointing at the first, since
    // try_emplace never overwrites.
    const int i = find(source);
    if (i != -1 && knownPair(source, match))
        return; // pair already known
    // The reverse check only catches (b,a) after (a,b) when b is itself a source whose first entry
    // already lists a; a path seen only as a match has no entry, so find returns -1.
    if (find(match) != -1 && knownPair(match, source))
        return; // known the other way round
    CFileEntry* target = nullptr;
    if (i != -1 && !m_separatePairs) {
        target = m_entries[static_cast<std::size_t>(i)].get();
    } else {
        auto entry = std::make_unique<CFileEntry>();
        if (sourceSize)
            entry->SetPath(source, *sourceSize);
        else
            entry->SetPath(source);
        // The position the entry is about to take, since push_back follows.
        entry->Index = count();
        m_firstOfPath.try_emplace(source, entry->Index);
        target = entry.get();
        m_entries.push_back(std::move(entry));
    }
    target->Matches.push_back(match);
    remember(*target, match);
}

void MatchList::sortByPath()
{
    std::vector<std::pair<std::string, std::unique_ptr<CFileEntry>>> keyed;
    keyed.reserve(m_entries.size());
    for (auto& entry : m_entries)
        keyed.emplace_back(toAsciiLower(entry->FullPath), std::move(entry));
    // Stable, so entries whose lower-case paths tie, such as "A.txt" and "a.txt", keep their scan
    // order; the keys are lowered once per entry, not per comparison.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        m_entries[i] = std::move(keyed[i].second);
    reindex();
}

void MatchList::reindex()
{
    // Rebuilt from scratch with the same rule as remember: try_emplace succeeds only for the first
    // entry of a path, and only that entry's matches enter the set.
    m_firstOfPath.clear();
    m_pairsOfFirst.clear();
    for (int i = 0; i < count(); ++i) {
        CFileEntry& entry = *m_entries[static_cast<std::size_t>(i)];
        entry.Index = i;
        if (m_firstOfPath.try_emplace(entry.FullPath, i).second) {
            for (const std::string& match : entry.Matches)
                m_pairsOfFirst.insert(pairKey(entry.FullPath, match));
        }
    }
}
