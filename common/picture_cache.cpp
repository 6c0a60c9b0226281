/*
 * Keeps decoded pictures keyed by path and fit area, fed by one background decode at a time.
 * preload sets the wanted order and the queue. startNext hands the front job to the single-thread
 * pool, whose result returns to the cache's own thread through a queued call to finished; finished
 * may keep it and then starts the next job. A generation counter, raised by clear and by keepOnly
 * when the running decode's area is dropped, makes finished discard results of stale requests.
 * Only keep, drop and clear change m_used, so it stays the sum of the kept images' byte sizes.
 */
#include "picture_cache.h"

#include <algorithm>
#include <sys/stat.h>

#include "file_io.h"

namespace {

// Two invalid sizes, meaning full-size requests, count as the same area whatever their values.
// Valid sizes must be equal.
bool sameArea(QSize a, QSize b)
{
    return (!a.isValid() && !b.isValid()) || a == b;
}

} // namespace

PictureCache::PictureCache(QObject* parent, qsizetype budgetBytes)
    : QObject(parent), m_budget(budgetBytes)
{
    // A single thread means decodes run one after another, so m_running and m_runningJob describe
    // the one job in flight.
    m_worker.setMaxThreadCount(1);
}

PictureCache::~PictureCache()
{
    m_queue.clear();
    // waitForDone blocks until the worker lambda, which captures this, has returned, so that
    // lambda never runs against a destroyed cache.
    m_worker.waitForDone(); // a result posted meanwhile dies with this object
}

PictureCache::FileIdentity PictureCache::identify(const std::string& path)
{
    FileIdentity identity;
    const auto st = fileStatus(path);
    // For a missing file, or anything but a regular file, size stays -1, which valid() reports as
    // invalid, so such files are never kept.
    if (!st || !S_ISREG(st->st_mode))
        return identity;
    identity.device = static_cast<std::uint64_t>(st->st_dev);
    identity.inode = static_cast<std::uint64_t>(st->st_ino);
    identity.size = static_cast<std::int64_t>(st->st_size);
    identity.mtimeNs = modificationTimeNs(*st);
    return identity;
}

void PictureCache::preload(const std::vector<std::string>& paths, QSize fitInto)
{
    // Switching area first drops entries and jobs for other areas, so the steps below only deal
    // with the new area.
    keepOnly(fitInto);
    m_wanted = paths;
    // Kept pictures of files no longer wanted go.
    for (std::size_t i = m_entries.size(); i-- > 0;) {
        // m_wanted was just replaced, so rankOf returns paths.size() exactly for paths absent from
        // the new list. Walking backwards keeps the indices still to visit valid across drop's
        // erase.
        if (rankOf(m_entries[i].path) == paths.size())
            drop(i);
    }
    m_queue.clear();
    for (const std::string& path : paths) {
        // A current-generation job already decoding this path for this area is not queued again;
        // its result arrives through finished.
        const bool decoding = m_running && m_runningGeneration == m_generation &&
                              m_runningJob.path == path && sameArea(m_runningJob.area, fitInto);
        if (!decoding && !holds(path, fitInto))
            m_queue.push_back({path, fitInto});
    }
    startNext();
}

void PictureCache::store(const std::string& path, QSize fitInto, const LoadedPicture& picture)
{
    if (picture.isNull())
        return;
    const FileIdentity identity = identify(path);
    if (!identity.valid())
        return;
    // Removes the first entry with this path, whatever its area, before keeping the new one.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].path == path) {
            drop(i);
            break;
        }
    }
    keep({path, fitInto, identity, picture});
}

std::optional<LoadedPicture> PictureCache::find(const std::string& path, QSize fitInto) const
{
    for (const Entry& entry : m_entries) {
        if (entry.path == path && sameArea(entry.area, fitInto)) {
            // Each lookup stats the file again, so a picture is handed out only while device,
            // inode, size and modification time still match.
            if (identify(path) != entry.identity)
                return std::nullopt; // changed on disk since: decoded again by the caller
            return entry.picture;
        }
    }
    return std::nullopt;
}

bool PictureCache::holds(const std::string& path, QSize fitInto) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& e) { return e.path == path && sameArea(e.area, fitInto); });
}

void PictureCache::keepOnly(QSize fitInto)
{
    for (std::size_t i = m_entries.size(); i-- > 0;) {
        if (!sameArea(m_entries[i].area, fitInto))
            drop(i);
    }
    std::erase_if(m_queue, [&](const Job& job) { return !sameArea(job.area, fitInto); });
    if (m_running && !sameArea(m_runningJob.area, fitInto))
        ++m_generation; // the decode for the old area running now is not kept
}

void PictureCache::clear()
{
    m_entries.clear();
    m_used = 0;
    m_queue.clear();
    // The running decode is discarded by finished. m_running stays true until that decode returns,
    // so startNext waits for it.
    ++m_generation;
}

void PictureCache::startNext()
{
    if (m_running)
        return;
    // idle is emitted each time nothing is left, including right after preload when every wanted
    // file is already kept.
    if (m_queue.empty()) {
        Q_EMIT idle();
        return;
    }
    const Job job = m_queue.front();
    m_queue.pop_front();
    m_running = true;
    m_runningJob = job;
    m_runningGeneration = m_generation;
    // The generation is copied into the task so finished can compare it with the cache's value
    // when the result arrives.
    const std::uint64_t generation = m_generation;
    m_worker.start([this, job, generation] {
        // The worker thread only calls the static identify and PictureLoader::load. Members are
        // read and written only in finished, back on the cache's thread through the queued call.
        const FileIdentity before = identify(job.path);
        LoadedPicture picture;
        if (before.valid())
            picture = PictureLoader::load(job.path, job.area);
        // A file replaced while it was read is not kept under either identity.
        const FileIdentity after = identify(job.path);
        // For example, a file rewritten mid-decode shows a different size or modification time, so
        // the identity becomes invalid and finished reports kept as false.
        const FileIdentity identity = before == after ? before : FileIdentity{};
        QMetaObject::invokeMethod(
            this,
            [this, generation, job, identity, picture = std::move(picture)] {
                finished(generation, job, identity, picture);
            },
            Qt::QueuedConnection);
    });
}

void PictureCache::finished(std::uint64_t generation, const Job& job, const FileIdentity& identity,
                            const LoadedPicture& picture)
{
    m_running = false;
    bool kept = false;
    // Stale generations, failed decodes and pictures already held, for instance through store
    // meanwhile, are not kept. decoded is still emitted so listeners learn the job ended.
    if (generation == m_generation && identity.valid() && !picture.isNull() &&
        !holds(job.path, job.area))
        kept = keep({job.path, job.area, identity, picture});
    Q_EMIT decoded(job.path, kept);
    startNext();
}

bool PictureCache::keep(Entry entry)
{
    const qsizetype bytes = entry.picture.image.sizeInBytes();
    // A picture larger than the whole budget is refused before anything is dropped.
    if (bytes > m_budget)
        return false;
    const std::size_t rank = rankOf(entry.path);
    // The highest rank is evicted first. Example: budget 100, used 90, a 30-byte picture of rank
    // 1. Entries ranked 3, then 2, go until 30 bytes fit; meeting an entry ranked 0 or 1 ends with
    // false.
    while (m_used + bytes > m_budget) {
        // The least wanted picture kept makes room, unless it is wanted more than this one.
        const auto least = std::max_element(
            m_entries.begin(), m_entries.end(),
            [this](const Entry& a, const Entry& b) { return rankOf(a.path) < rankOf(b.path); });
        if (least == m_entries.end() || rankOf(least->path) <= rank)
            return false;
        drop(static_cast<std::size_t>(least - m_entries.begin()));
    }
    m_used += bytes;
    m_entries.push_back(std::move(entry));
    return true;
}

void PictureCache::drop(std::size_t index)
{
    // Subtracts the same sizeInBytes that keep added, keeping m_used in step with the entries.
    m_used -= m_entries[index].picture.image.sizeInBytes();
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
}

std::size_t PictureCache::rankOf(const std::string& path) const
{
    // Linear search, giving m_wanted.size() for an absent path, so unrequested pictures rank last
    // and are evicted first.
    return static_cast<std::size_t>(std::find(m_wanted.begin(), m_wanted.end(), path) -
                                    m_wanted.begin());
}
