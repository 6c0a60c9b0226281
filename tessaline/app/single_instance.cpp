/*
 * Lets one running copy per user and display take requests from later starts over a local socket.
 * handOverOrClaim takes a lock file beside the socket, tries to hand the path to a copy that is
 * already listening, and starts its own QLocalServer only when no copy answers. The lock is held
 * from the hand-over attempt until the listen, so two starts at the same moment cannot both end up
 * listening. answerConnection then serves each connection: it reads one length-prefixed byte
 * array, passes it to the opener given through setOpener, and writes back a single answer byte.
 */
#include "single_instance.h"

#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace {

// These timeouts bound how long a start can block: one wait to connect, then up to kAnswerMs for
// the write and up to kAnswerMs for each wait on the reply.
constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 5000;

// The request: the path's bytes; the answer: one byte.
QByteArray encodeRequest(const std::optional<std::string>& path)
{
    QByteArray request;
    QDataStream out(&request, QIODevice::WriteOnly);
    // QDataStream writes a QByteArray as a length followed by its bytes, so the reader can tell
    // when the whole request has arrived; with no path, an empty array goes out and reaches the
    // opener as an empty string.
    out << (path ? QByteArray(path->data(), static_cast<qsizetype>(path->size())) : QByteArray());
    return request;
}

} // namespace

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent), m_socketPath(std::move(socketPath)),
      m_lock(std::make_unique<QLockFile>(m_socketPath + QStringLiteral(".lock")))
{}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultSocketPath()
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // One copy per display: the X display or the Wayland socket, reduced to a file name.
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    for (QChar& c : display) {
        if (!c.isLetterOrNumber() && c != u'.' && c != u'-')
            c = u'_';
    }
    return folder + QStringLiteral("/tessaline-") + display + QStringLiteral(".socket");
}

SingleInstance::Answer SingleInstance::handOverOrClaim(const std::optional<std::string>& path)
{
    // Two starts at once: the second waits until the first listens, then hands over to it.
    m_lock->setStaleLockTime(0); // a lock left by a crashed start is stale once its owner is gone
    // The wait covers the longest a first start's hand-over can take; when the lock is still held
    // after it, this start only tries to hand over and never listens.
    if (!m_lock->tryLock(kConnectMs + kAnswerMs))
        return handOver(path);
    // A copy may already be listening even though the lock was free, because a claiming start
    // releases the lock once it listens; so the hand-over is tried first.
    const Answer answer = handOver(path);
    if (answer == Answer::None) {
        QLocalServer::removeServer(m_socketPath); // a crashed run's socket
        auto* server = new QLocalServer(this);
        // Restricts the socket to the current user.
        server->setSocketOptions(QLocalServer::UserAccessOption);
        if (server->listen(m_socketPath)) {
            m_server = server;
            connect(m_server, &QLocalServer::newConnection, this,
                    &SingleInstance::answerConnection);
        } else {
            // Nothing listens now, so claimed() is false, and the answer stays None.
            delete server;
        }
    }
    // Released only after listening, so a start waiting in tryLock then finds the new server.
    m_lock->unlock();
    return answer;
}

SingleInstance::Answer SingleInstance::handOver(const std::optional<std::string>& path)
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(kConnectMs))
        return Answer::None;
    socket.write(encodeRequest(path));
    if (!socket.waitForBytesWritten(kAnswerMs))
        return Answer::None;
    // The loop waits until at least one byte has arrived; each wait can give up after kAnswerMs.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(kAnswerMs))
            return Answer::None;
    }
    char answer = 0;
    socket.getChar(&answer);
    // Any other byte, including the 0 left when nothing could be read, counts as no answer.
    switch (answer) {
    case 'o':
        return Answer::Opened;
    case 'm':
        return Answer::Missing;
    case 'l':
        return Answer::Later;
    default:
        return Answer::None;
    }
}

void SingleInstance::answerConnection()
{
    // Drains every pending connection, since one newConnection signal can stand for several.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Each connection gets its own buffer, shared with its readyRead handler, because a
        // request may arrive in pieces.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // The whole buffer is parsed again from its start on each readyRead; a request that is
            // still incomplete leaves the status not Ok, and its bytes stay in the buffer.
            QDataStream in(*buffer);
            QByteArray path;
            in >> path;
            if (in.status() != QDataStream::Ok)
                return; // not all of it yet
            buffer->clear();
            // Without an opener, every request counts as opened.
            const Answer answer = m_opener ? m_opener(path.toStdString()) : Answer::Opened;
            // Both Opened and None are sent as 'o'.
            const char reply = answer == Answer::Missing ? 'm'
                               : answer == Answer::Later ? 'l'
                                                         : 'o';
            socket->write(&reply, 1);
            // Pushes the one-byte reply out now rather than on the next pass of the event loop.
            socket->flush();
        });
    }
}
