// One running program per user: a later start hands its request over and the running program
// answers; a socket left by a crash, a request that is not one and a program that does not answer
// are dealt with.
#include "app/singleinstance.h"
#include "testsupport/stalesocket.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <thread>
#include <unistd.h>

using namespace corvane::app;
using corvane::testsupport::leaveStaleSocket;

Q_DECLARE_METATYPE(corvane::app::StartRequest)

namespace {

// A later start, claiming on a thread of its own while this one runs the event loop that answers.
struct LaterStart
{
    LaterStart(const QString &name, const StartRequest &request)
        : thread([this, name, request] {
            SingleInstance instance(name);
            outcome = instance.claim(request, 20000);
            error = instance.error();
            done = true;
        })
    {
    }
    ~LaterStart() { thread.join(); }
    std::atomic<bool> done = false;
    SingleInstance::Outcome outcome = SingleInstance::Outcome::Alone;
    QString error;
    std::thread thread;
};

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_name = m_dir.filePath(QStringLiteral("corvane-%1").arg(++m_count)); }
    void handsOverToTheRunningProgram();
    void takesOverAStaleSocket();
    void answersNoBrokenRequest_data();
    void answersNoBrokenRequest();
    void silentProgramLeavesTheStartAlone();

private:
    QTemporaryDir m_dir;
    QString m_name;
    int m_count = 0;
};

// The first start serves on a socket that only its user can reach; a later start's request
// arrives whole and the later start learns that it was taken. Once the first ends, the next
// start serves.
void SingleInstanceTest::handsOverToTheRunningProgram()
{
    {
        SingleInstance running(m_name);
        QSignalSpy received(&running, &SingleInstance::requestReceived);
        QCOMPARE(running.claim(StartRequest()), SingleInstance::Outcome::Serving);
        const QFile::Permissions permissions = QFileInfo(m_name).permissions();
        QVERIFY(permissions & QFile::WriteOwner);
        QCOMPARE(permissions
                        & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                | QFile::WriteOther | QFile::ExeOther),
                QFile::Permissions());

        const StartRequest request{
                {"vlsm"}, QStringLiteral("10.0.0.0/8"), QStringLiteral("/p.json")};
        for (int start = 1; start <= 2; ++start) {
            LaterStart later(m_name, request);
            QTRY_VERIFY_WITH_TIMEOUT(later.done, 30000);
            QCOMPARE(later.outcome, SingleInstance::Outcome::HandedOver);
            QCOMPARE(later.error, QString());
            QCOMPARE(received.size(), start);
            QVERIFY(received.last().first().value<StartRequest>() == request);
        }
    }
    QVERIFY(!QFile::exists(m_name));
    SingleInstance next(m_name);
    QCOMPARE(next.claim(StartRequest()), SingleInstance::Outcome::Serving);
}

// A crash leaves the socket file behind: the next start removes it and serves.
void SingleInstanceTest::takesOverAStaleSocket()
{
    QVERIFY(leaveStaleSocket(m_name));
    QVERIFY(QFile::exists(m_name));
    SingleInstance running(m_name);
    QSignalSpy received(&running, &SingleInstance::requestReceived);
    QCOMPARE(running.claim(StartRequest()), SingleInstance::Outcome::Serving);
    LaterStart later(m_name, StartRequest{{}, QStringLiteral("192.0.2.1"), {}});
    QTRY_VERIFY_WITH_TIMEOUT(later.done, 30000);
    QCOMPARE(later.outcome, SingleInstance::Outcome::HandedOver);
    QCOMPARE(received.size(), 1);
}

// What is not a request is not answered, and opens nothing.
void SingleInstanceTest::answersNoBrokenRequest_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not JSON") << QByteArray("open 10.0.0.0/8\n");
    QTest::newRow("a member of the wrong type") << QByteArray("{\"tools\": 3}\n");
    QTest::newRow("a line without end") << QByteArray(SingleInstance::longestMessage + 1, 'x');
}

void SingleInstanceTest::answersNoBrokenRequest()
{
    QFETCH(QByteArray, bytes);
    SingleInstance running(m_name);
    QSignalSpy received(&running, &SingleInstance::requestReceived);
    QCOMPARE(running.claim(StartRequest()), SingleInstance::Outcome::Serving);
    QLocalSocket client;
    QByteArray answer;
    connect(&client, &QLocalSocket::readyRead, this, [&] { answer += client.readAll(); });
    client.connectToServer(m_name);
    client.write(bytes);
    QTRY_COMPARE_WITH_TIMEOUT(client.state(), QLocalSocket::UnconnectedState, 30000);
    QCOMPARE(answer, QByteArray());
    QCOMPARE(received.size(), 0);
}

// A program that takes the connection and never answers (hung, say) keeps its socket; the later
// start runs on its own and says why.
void SingleInstanceTest::silentProgramLeavesTheStartAlone()
{
    QLocalServer silent;
    QVERIFY(silent.listen(m_name));
    SingleInstance later(m_name);
    QCOMPARE(later.claim(StartRequest{{"vlsm"}, {}, {}}, 500), SingleInstance::Outcome::Alone);
    QCOMPARE(later.error(), QStringLiteral("the running program did not answer"));
    QVERIFY(silent.isListening());
    QVERIFY(QFile::exists(m_name));
}

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
