#pragma once

#include <map>
#include <set>
#include <string>

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

// Tells when watched folders change on disk: their entries appear, go or are renamed. A storm
// of changes (thousands of files copied in) is told at most once per `kCoalesceMs`, each
// changed folder once.
class FolderWatch : public QObject
{
    Q_OBJECT

public:
    static constexpr int kCoalesceMs = 200;

    explicit FolderWatch(QObject* parent = nullptr);

    void watch(const std::string& folder);
    void unwatch(const std::string& folder);
    void clear();

Q_SIGNALS:
    void folderChanged(const std::string& folder);

private:
    void tellChanged();

    QFileSystemWatcher m_watcher;
    QTimer m_quiet;
    std::set<std::string> m_changed;
    // The byte path of each watched folder, by the text the watcher knows it by. (A path that
    // is not valid UTF-8 cannot be watched this way; F5 still reads it again.)
    std::map<QString, std::string> m_folders;
};
