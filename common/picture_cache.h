#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QSize>
#include <QThreadPool>

#include "picture_loader.h"

// Pictures decoded ahead of need: a worker thread decodes the files the user is likely to see
// next, with the same loader and area as the picture control, and the control takes a picture
// from here only while its file is unchanged (same file, size and modification time). The
// decoded pixels kept stay within a memory budget. The user-interface thread never waits for
// the worker.
class PictureCache : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype kDefaultBudgetBytes = qsizetype{256} * 1024 * 1024;

    explicit PictureCache(QObject* parent = nullptr, qsizetype budgetBytes = kDefaultBudgetBytes);
    ~PictureCache() override;

    // The files wanted now, most wanted first, for an area of `fitInto` (invalid: full size).
    // Those not kept yet are decoded in this order; kept pictures of other files are dropped.
    void preload(const std::vector<std::string>& paths, QSize fitInto);
    // A picture decoded elsewhere (by the control itself), kept like a preloaded one.
    void store(const std::string& path, QSize fitInto, const LoadedPicture& picture);
    // The picture kept for `path` at `fitInto`, when the file has not changed since.
    std::optional<LoadedPicture> find(const std::string& path, QSize fitInto) const;
    // Drops what was decoded, or is waiting to be, for any other area.
    void keepOnly(QSize fitInto);
    void clear();

    qsizetype budgetBytes() const { return m_budget; }
    qsizetype usedBytes() const { return m_used; }
    bool holds(const std::string& path, QSize fitInto) const;
    // Nothing is waiting or being decoded.
    bool isIdle() const { return !m_running && m_queue.empty(); }

    // What identifies a file's contents without reading them.
    struct FileIdentity
    {
        std::uint64_t device = 0, inode = 0;
        std::int64_t size = -1;
        std::int64_t mtimeNs = 0;
        bool operator==(const FileIdentity&) const = default;
        bool valid() const { return size >= 0; }
    };
    static FileIdentity identify(const std::string& path);

Q_SIGNALS:
    // A background decode of `path` ended: kept, or failed, stale or over the budget.
    void decoded(const std::string& path, bool kept);
    // The worker has nothing left to do.
    void idle();

private:
    struct Entry
    {
        std::string path;
        QSize area;
        FileIdentity identity;
        LoadedPicture picture;
    };
    struct Job
    {
        std::string path;
        QSize area;
    };

    void startNext();
    void finished(std::uint64_t generation, const Job& job, const FileIdentity& identity,
                  const LoadedPicture& picture);
    // Keeps `entry` when it fits the budget, making room by dropping less wanted pictures.
    bool keep(Entry entry);
    void drop(std::size_t index);
    // The place of `path` in the last request; files not asked for come last.
    std::size_t rankOf(const std::string& path) const;

    qsizetype m_budget;
    qsizetype m_used = 0;
    std::vector<Entry> m_entries;
    std::vector<std::string> m_wanted; // the last request, most wanted first
    std::deque<Job> m_queue;
    bool m_running = false;
    Job m_runningJob;
    std::uint64_t m_runningGeneration = 0;
    // Results of decodes started before the last clear or change of area are not kept.
    std::uint64_t m_generation = 0;
    QThreadPool m_worker;
};
