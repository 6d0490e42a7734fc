// A session with the remote-control server on loopback: every address is
// 127.0.0.1 and every port an ephemeral one, so tests never reach a real
// network and never clash with each other or a running qz.
#pragma once

#include "remote/remote_server.h"
#include "remote/server_texts.h"
#include "tests/support/session_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

#include <memory>
#include <vector>

namespace qz::test {

// The application object the event loop needs (made once for the whole program).
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "remote_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// Runs the event loop until done() holds; false when it still does not after the
// safety limit (a hang becomes a failure instead of a stuck test).
template <typename Done>
bool spinUntil(Done done, int limitMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs)
            return false;
        QTimer wake;
        wake.start(5);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Runs a nested event loop for a while, as a modal dialog does.
inline void nestedLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

inline remote::RemoteServerConfig loopbackConfig()
{
    remote::RemoteServerConfig config;
    config.tcpAddress = QHostAddress(QHostAddress::LocalHost);
    config.udpAddress = QHostAddress(QHostAddress::LocalHost);
    config.udpPort = 0;
    config.answerAddress = QHostAddress(QHostAddress::LocalHost);
    config.answerPort = 0;  // a test that listens for answers puts its port here
    config.localAddresses = [] { return QStringList{QStringLiteral("127.0.0.1")}; };
    return config;
}

// A port that was free a moment ago (for tests that need the port as text).
inline quint16 freeLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

class RemoteServerTest : public SessionTest {
protected:
    RemoteServerTest()
    {
        ensureApplication();
        session.values().serverPort = QStringLiteral("0");
        session.values().serverEnable = true;
    }

    void startServer(remote::RemoteServerConfig config = loopbackConfig())
    {
        server = std::make_unique<remote::RemoteServer>(session, std::move(config));
        QObject::connect(server.get(), &remote::RemoteServer::logLine, [this](const QString& l) {
            log << l;
            accepted += l == remote::texts::kClientConnected;
        });
        QObject::connect(server.get(), &remote::RemoteServer::commandRun, [this](const QString& n) { runs << n; });
        server->startUp();
    }

    // A client connected and accepted by the server.
    std::unique_ptr<QTcpSocket> connectClient()
    {
        auto client = std::make_unique<QTcpSocket>();
        const int before = accepted;
        client->connectToHost(QHostAddress::LocalHost, server->tcpPort());
        EXPECT_TRUE(spinUntil([&] { return accepted > before && client->state() == QAbstractSocket::ConnectedState; }));
        return client;
    }

    // Sends bytes and waits for n bytes of reply.
    QByteArray exchange(QTcpSocket& client, const QByteArray& bytes, qint64 n = 4)
    {
        client.write(bytes);
        EXPECT_TRUE(spinUntil([&] { return client.bytesAvailable() >= n; })) << bytes.toStdString();
        return client.read(n);
    }

    // Replaces a command by one that only notes that it ran.
    void spy(const QString& command)
    {
        registry.add(command, [this, command](Session&) { ran << command; });
    }

    std::unique_ptr<remote::RemoteServer> server;
    QStringList log;   // the server's log lines
    int accepted = 0;  // clients the server took
    QStringList runs;  // received names that ran
    QStringList ran;   // spied commands that ran
};

} // namespace qz::test
