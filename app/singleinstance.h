#pragma once

#include "app/startrequest.h"

#include <QObject>

class QLocalServer;
class QLocalSocket;

namespace corvane::app {

// One running program per user. The first start listens on a local socket in the user's runtime
// folder, which no other user can enter, and the socket itself is the user's alone; a later start
// hands its request to it and ends. A socket that a crashed program left behind is removed. A
// lock file beside the socket keeps two starts at the same moment from both listening.
class SingleInstance : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)
public:
    // serverName: a socket path, such as defaultServerName() gives.
    explicit SingleInstance(const QString &serverName, QObject *parent = nullptr);
    ~SingleInstance() override;

    // <the user's runtime folder>/<application name>-<user id>.
    static QString defaultServerName();

    enum class Outcome {
        Serving, // no program was running: this one listens now
        HandedOver, // the running program took the request
        Alone, // neither: the reason is in error(); the program runs on its own
    };
    // Hands the request to the program that listens under the name, or listens there itself.
    // Blocks for at most about `timeoutMs` milliseconds while a running program does not answer.
    Outcome claim(const StartRequest &request, int timeoutMs = 5000);
    QString error() const { return m_error; }
    QString serverName() const { return m_serverName; }

    // The longest request a running program reads; a longer one is dropped.
    static constexpr qsizetype longestMessage = 1 << 20;

signals:
    // A later start's request, answered already (the later start has ended or is ending).
    void requestReceived(const corvane::app::StartRequest &request);

private:
    enum class HandOver { Done, NoServer, Failed };
    HandOver handOver(const StartRequest &request, int timeoutMs);
    bool listen();
    void accept();
    void readFrom(QLocalSocket *socket);

    QString m_serverName;
    QString m_error;
    QLocalServer *m_server = nullptr;
};

} // namespace corvane::app
