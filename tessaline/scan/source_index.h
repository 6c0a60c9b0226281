#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "file_entry.h"

// Which file a path leads to: two paths of one file (a hard link, a symlink, a folder written
// two ways) have the same identity.
struct FileIdentity
{
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool known = false;

    bool sameFileAs(const FileIdentity& other) const
    {
        return known && other.known && device == other.device && inode == other.inode;
    }
};

// A file as the directory walk met it: its path, size and identity. The path is only lent for
// the length of the call that receives it.
struct ScannedFile
{
    std::string_view path;
    std::int64_t size = 0;
    FileIdentity identity;
    bool sizeKnown = true; // false when the walk was told not to read sizes (size is then 0)
};

// The files of the scan's first folder, indexed by exact name and by size, answering which of
// them match a file of the second folder: same name (name matches first, in name order), or,
// with sizes included, same size (then, ascending and stable). A file never matches itself.
class SourceIndex
{
public:
    using ProgressLabel = std::function<void(const std::string&)>;

    void clear();
    void add(const std::string& path);
    void add(const ScannedFile& file);
    int count() const { return static_cast<int>(m_entries.size()); }
    const CFileEntry* entryAt(int position) const;

    bool includeSizes() const { return m_includeSizes; }
    void setIncludeSizes(bool include) { m_includeSizes = include; }
    void setProgressLabel(ProgressLabel label) { m_progressLabel = std::move(label); }

    void buildIndexes();
    bool lookup(const std::string& path, std::vector<int>& positions) const;
    bool lookup(const ScannedFile& file, std::vector<int>& positions) const;

    // "Sorting filenames: 33 % complete", for entry i of n.
    static std::string progressText(const char* pass, int i, int n);
    static void progressText(std::string& text, const char* pass, int i, int n);

private:
    void showProgress(const char* pass) const;

    bool m_includeSizes = true;
    ProgressLabel m_progressLabel;
    std::vector<std::unique_ptr<CFileEntry>> m_entries;
    std::vector<FileIdentity> m_identities;
    // Every entry by exact file name, and by size; entries of one name or size in load order.
    // Within one name the name order holds them in reverse load order, so lookups walk those
    // backwards; within one size the size order keeps load order.
    std::vector<std::pair<std::string_view, int>> m_byName;
    std::vector<std::pair<std::int64_t, int>> m_bySize;

    // Most files of the second folder match nothing. A small bit table of the names' and
    // sizes' hashes, which stays in the processor's cache, answers "no" for nearly all of
    // them before the maps are touched.
    class Filter
    {
    public:
        void reset(std::size_t items);
        void add(std::size_t hash) { m_bits[(hash & m_mask) >> 6] |= 1ull << (hash & 63); }
        bool mayContain(std::size_t hash) const
        {
            return !m_bits.empty() && (m_bits[(hash & m_mask) >> 6] >> (hash & 63) & 1) != 0;
        }

    private:
        std::vector<std::uint64_t> m_bits;
        std::size_t m_mask = 0;
    };
    Filter m_nameFilter;
    Filter m_sizeFilter;
};
