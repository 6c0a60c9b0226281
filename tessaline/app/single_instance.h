#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QString>

class QLocalServer;
class QLockFile;

// One running Tessaline per user and display, as desktop programs do it: the first start
// listens on a local socket in the user's runtime folder; a later start hands its folder or
// picture to that copy, which comes to the front and opens it, and ends. Two copies would
// otherwise each write their settings over the other's at exit.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // How a handed-over path was taken, as the running copy answers.
    enum class Answer
    {
        None,    // no running copy answered
        Opened,  // shown in its window
        Missing, // nothing of that name: said in its status line
        Later,   // it shows a dialog now: opened when the dialog closes
    };

    // `socketPath`: the socket's file; the lock beside it keeps two starts from both listening.
    explicit SingleInstance(QString socketPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Hands `path` (empty: only to come to the front) to a running copy. Answer::None when
    // there is none: then this copy listens from now on (a socket left by a crashed run is
    // replaced), and `claimed()` says whether that worked.
    Answer handOverOrClaim(const std::optional<std::string>& path);
    bool claimed() const { return m_server != nullptr; }

    // What the running copy does with a handed-over path; the answer goes back to the start
    // that sent it.
    void setOpener(std::function<Answer(const std::string& path)> opener)
    {
        m_opener = std::move(opener);
    }

    // The socket's path for this user and display: $XDG_RUNTIME_DIR/tessaline-DISPLAY.socket.
    static QString defaultSocketPath();

private:
    Answer handOver(const std::optional<std::string>& path);
    void answerConnection();

    QString m_socketPath;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    std::function<Answer(const std::string&)> m_opener;
};
