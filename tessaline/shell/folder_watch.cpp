/*
 * Turns QFileSystemWatcher's directory signals into folderChanged signals carrying byte paths.
 * m_folders maps the watcher's text path back to the bytes. A change to a watched folder is added
 * to m_changed and starts a single-shot timer. When the timer fires, tellChanged emits once for
 * each folder recorded.
 */
#include "folder_watch.h"

#include "path_text.h"

FolderWatch::FolderWatch(QObject* parent) : QObject(parent)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kCoalesceMs);
    connect(&m_quiet, &QTimer::timeout, this, &FolderWatch::tellChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString& path) {
        const auto folder = m_folders.find(path);
        if (folder == m_folders.end())
            return;
        m_changed.insert(folder->second);
        if (!m_quiet.isActive())
            m_quiet.start(); // not restarted by later changes: a storm is told every interval
    });
}

void FolderWatch::watch(const std::string& folder)
{
    const QString path = pathToDisplay(folder);
    // A folder whose bytes do not come back unchanged from its text form is not watched, nor is
    // one watched already.
    if (pathFromDisplay(path) != folder || m_folders.contains(path))
        return;
    if (m_watcher.addPath(path))
        m_folders[path] = folder;
}

void FolderWatch::unwatch(const std::string& folder)
{
    const QString path = pathToDisplay(folder);
    if (m_folders.erase(path) != 0)
        m_watcher.removePath(path);
    // A change still pending for the folder is dropped, so nothing is told about it after unwatch.
    m_changed.erase(folder);
}

void FolderWatch::clear()
{
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_folders.clear();
    m_changed.clear();
    m_quiet.stop();
}

void FolderWatch::tellChanged()
{
    // Taken out before emitting, so changes that arrive while the signal is handled are kept for
    // the next interval.
    const std::set<std::string> changed = std::move(m_changed);
    m_changed.clear();
    for (const std::string& folder : changed)
        Q_EMIT folderChanged(folder);
}
