/*
 * Indexes the first folder's files and answers which of them match a given file. Each add stats a
 * path (or takes a ScannedFile), then appends a CFileEntry whose Index is its position, along with
 * its identity. buildIndexes sorts the (name, position) pairs and, with sizes, the (size,
 * position) pairs, and fills a bit filter for each. add touches neither, so buildIndexes must run
 * after the last add and before lookup. The name pairs are string_views into the entries'
 * FileName; those stay put because entries are held by unique_ptr.
 */
#include "source_index.h"

#include <algorithm>
#include <charconv>
#include <sys/stat.h>

#include "file_io.h"

namespace {

ScannedFile statFile(const std::string& path)
{
    // A path that cannot be stat'ed keeps size 0 and an unknown identity, so identity never makes
    // it the same file as another.
    ScannedFile file{path, 0, {}};
    if (const auto st = fileStatus(path)) {
        file.identity = {static_cast<std::uint64_t>(st->st_dev),
                         static_cast<std::uint64_t>(st->st_ino), true};
        // Only regular files get a size; a folder found at the path counts as size 0.
        if (S_ISREG(st->st_mode))
            file.size = st->st_size;
    }
    return file;
}

std::size_t sizeHash(std::int64_t size)
{
    // Spread the bits: sizes of a folder often differ only in their low bits.
    auto x = static_cast<std::uint64_t>(size);
    // For small sizes this shift changes nothing. The odd multiplier then carries each low bit
    // into higher ones, and the last shift brings high bits back down to the low bits the filter
    // uses.
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    return static_cast<std::size_t>(x);
}

std::size_t nameHash(std::string_view name)
{
    return std::hash<std::string_view>{}(name);
}

} // namespace

void SourceIndex::Filter::reset(std::size_t items)
{
    // At least 16 bits per item, rounded up to a power of two no smaller than 1024. For example,
    // 100 items need 1600 bits, which gives 2048 bits in 32 words with mask 2047.
    std::size_t bits = 1024;
    while (bits < items * 16)
        bits *= 2;
    m_bits.assign(bits / 64, 0);
    // The mask keeps hash bits below the table size. add and mayContain then take the bits from 6
    // up as the word and the low 6 bits as the bit within it.
    m_mask = bits - 1;
}

void SourceIndex::clear()
{
    m_entries.clear();
    m_identities.clear();
    m_byName.clear();
    m_bySize.clear();
    // Empty filters answer no to every hash, so lookup finds nothing until buildIndexes runs
    // again.
    m_nameFilter = {};
    m_sizeFilter = {};
}

void SourceIndex::add(const std::string& path)
{
    add(statFile(path));
}

void SourceIndex::add(const ScannedFile& file)
{
    auto entry = std::make_unique<CFileEntry>();
    entry->SetPath(std::string(file.path), file.size);
    entry->Index = count();
    m_entries.push_back(std::move(entry));
    // m_identities runs parallel to m_entries: one position in both is one file.
    m_identities.push_back(file.identity);
}

const CFileEntry* SourceIndex::entryAt(int position) const
{
    if (position < 0 || position >= count())
        return nullptr;
    return m_entries[static_cast<std::size_t>(position)].get();
}

std::string SourceIndex::progressText(const char* pass, int i, int n)
{
    std::string text;
    progressText(text, pass, i, n);
    return text;
}

void SourceIndex::progressText(std::string& text, const char* pass, int i, int n)
{
    // Division first, in double precision: entry 29 of 100 shows 28.
    const auto percent = static_cast<unsigned>(static_cast<double>(i) / n * 100.0);
    // Sixteen characters hold the decimal digits of any unsigned value.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, percent).ptr;
    text.assign(pass);
    text += ": ";
    text.append(digits, end);
    text += " % complete";
}

void SourceIndex::showProgress(const char* pass) const
{
    if (!m_progressLabel)
        return;
    // The label gets all n texts at once, before the pass's work starts; with 4 entries they read
    // 0, 25, 50 and 75 %.
    const int n = count();
    std::string text;
    for (int i = 0; i < n; ++i) {
        progressText(text, pass, i, n);
        m_progressLabel(text);
    }
}

void SourceIndex::buildIndexes()
{
    m_byName.clear();
    m_bySize.clear();
    m_nameFilter = {};
    m_sizeFilter = {};
    // With no entries both filters stay empty, so every lookup answers false.
    if (count() == 0)
        return;
    // Pairs of (key, position) sorted by key, then position: load order within one key.
    showProgress("Sorting filenames");
    m_nameFilter.reset(m_entries.size());
    m_byName.reserve(m_entries.size());
    for (const auto& entry : m_entries) {
        m_byName.emplace_back(entry->FileName, entry->Index);
        m_nameFilter.add(nameHash(entry->FileName));
    }
    std::sort(m_byName.begin(), m_byName.end());
    // Without sizes, the size pairs and size filter stay empty, so turning sizes on later needs
    // another buildIndexes.
    if (!m_includeSizes)
        return;
    showProgress("Sorting file sizes");
    m_sizeFilter.reset(m_entries.size());
    m_bySize.reserve(m_entries.size());
    for (const auto& entry : m_entries) {
        m_bySize.emplace_back(entry->Size, entry->Index);
        m_sizeFilter.add(sizeHash(entry->Size));
    }
    std::sort(m_bySize.begin(), m_bySize.end());
}

bool SourceIndex::lookup(const std::string& path, std::vector<int>& positions) const
{
    return lookup(statFile(path), positions);
}

bool SourceIndex::lookup(const ScannedFile& file, std::vector<int>& positions) const
{
    // positions is emptied first, so nothing from an earlier call stays in the answer.
    positions.clear();
    // The file name as the path splits it: after the last "/", or the whole path when that
    // leaves nothing.
    const auto slash = file.path.rfind('/');
    // For "/a/b/pic.jpg" the name is "pic.jpg". For "/a/b/" the part after the slash is empty, so
    // the whole "/a/b/" is used, just as CFileEntry::SetPath does.
    std::string_view fileName =
        slash == std::string_view::npos ? file.path : file.path.substr(slash + 1);
    if (fileName.empty())
        fileName = file.path;
    // A candidate is left out when it has the same path string, or when both identities are known
    // and name the same device and inode.
    auto isSelf = [&](int position) {
        return m_entries[static_cast<std::size_t>(position)]->FullPath == file.path ||
               m_identities[static_cast<std::size_t>(position)].sameFileAs(file.identity);
    };
    const auto byKey = [](const auto& pair, const auto& key) { return pair.first < key; };
    // A filter miss is a sure no. A hit may be false, and the binary search then settles it.
    if (m_nameFilter.mayContain(nameHash(fileName))) {
        auto first = std::lower_bound(m_byName.begin(), m_byName.end(), fileName, byKey);
        auto last = first;
        while (last != m_byName.end() && last->first == fileName)
            ++last;
        // Walked from the last pair back to the first, so within one name the results come in
        // reverse load order: entries at 2, 5 and 9 are returned as 9, 5, 2.
        for (auto it = last; it != first;) {
            --it;
            if (!isSelf(it->second))
                positions.push_back(it->second);
        }
    }
    if (m_includeSizes && m_sizeFilter.mayContain(sizeHash(file.size))) {
        for (auto it = std::lower_bound(m_bySize.begin(), m_bySize.end(), file.size, byKey);
             it != m_bySize.end() && it->first == file.size; ++it) {
            // A name match of the same size is listed once, among the name matches.
            const int position = it->second;
            // A same-size entry with this name was already handled in the name pass, whether it
            // was added there or skipped as itself.
            const bool named = m_entries[static_cast<std::size_t>(position)]->FileName == fileName;
            if (!named && !isSelf(position))
                positions.push_back(position);
        }
    }
    return !positions.empty();
}
