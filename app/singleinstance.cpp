#include "app/singleinstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

namespace corvane::app {

namespace {

// What the running program answers once it has a request.
const QByteArray acknowledgement = QByteArrayLiteral("ok\n");

} // namespace

SingleInstance::SingleInstance(const QString &serverName, QObject *parent)
    : QObject(parent)
    , m_serverName(serverName)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultServerName()
{
    // Qt makes the runtime folder (XDG_RUNTIME_DIR, or a folder of its own in the temporary
    // folder) with permissions 0700, and corrects them when they are wider.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(folder).filePath(
            QStringLiteral("%1-%2").arg(QCoreApplication::applicationName()).arg(::getuid()));
}

SingleInstance::Outcome SingleInstance::claim(const StartRequest &request, int timeoutMs)
{
    const QString lockPath = m_serverName + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    // A lock left by a program that crashed is taken over once its process is gone.
    if (!lock.tryLock(timeoutMs)) {
        m_error = tr("cannot take the lock %1").arg(lockPath);
        return Outcome::Alone;
    }
    switch (handOver(request, timeoutMs)) {
    case HandOver::Done:
        return Outcome::HandedOver;
    case HandOver::Failed:
        return Outcome::Alone;
    case HandOver::NoServer:
        break;
    }
    return listen() ? Outcome::Serving : Outcome::Alone;
}

SingleInstance::HandOver SingleInstance::handOver(const StartRequest &request, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(int(deadline.remainingTime()))) {
        // No socket, or one that nothing listens on any more: no program is running.
        if (socket.error() == QLocalSocket::ServerNotFoundError
                || socket.error() == QLocalSocket::ConnectionRefusedError)
            return HandOver::NoServer;
        m_error = tr("the running program cannot be reached: %1").arg(socket.errorString());
        return HandOver::Failed;
    }
    socket.write(request.toMessage());
    QByteArray answer;
    while (socket.state() == QLocalSocket::ConnectedState && !answer.endsWith('\n')
            && answer.size() < acknowledgement.size() && !deadline.hasExpired()) {
        if (socket.bytesToWrite() > 0)
            socket.waitForBytesWritten(int(deadline.remainingTime()));
        else
            socket.waitForReadyRead(int(deadline.remainingTime()));
        answer += socket.readAll();
    }
    if (answer != acknowledgement) {
        m_error = tr("the running program did not answer");
        return HandOver::Failed;
    }
    return HandOver::Done;
}

bool SingleInstance::listen()
{
    // Only a socket that refused the connection gets here: no program listens on it.
    QLocalServer::removeServer(m_serverName);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverName)) {
        m_error = tr("cannot listen on %1: %2").arg(m_serverName, m_server->errorString());
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
    return true;
}

void SingleInstance::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        readFrom(socket);
    }
}

void SingleInstance::readFrom(QLocalSocket *socket)
{
    // What came before the line's end waits on the socket.
    const char *const pending = "pendingLine";
    const QByteArray buffer = socket->property(pending).toByteArray() + socket->readAll();
    const qsizetype end = buffer.indexOf('\n');
    if (end < 0 && buffer.size() <= longestMessage) {
        socket->setProperty(pending, buffer);
        return;
    }
    socket->setProperty(pending, QByteArray());
    const std::optional<StartRequest> request =
            end < 0 ? std::nullopt : StartRequest::fromMessage(buffer.left(end));
    if (!request) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // The answer goes first: opening may ask the user something, and the later start need not
    // wait for that.
    socket->write(acknowledgement);
    socket->flush();
    socket->disconnectFromServer();
    emit requestReceived(*request);
}

} // namespace corvane::app
