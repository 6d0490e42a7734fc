// Starting, stopping and restarting from the port and switch values, the log
// lines and the controls of the server window.
#include "remote_test_support.h"

#include <gtest/gtest.h>

namespace {

using qz::remote::ServerControls;
namespace texts = qz::remote::texts;
using qz::test::spinUntil;

// Adds nothing to RemoteServerTest; each test uses its session values, server, prompts, log and
// client helpers, and sets session values before calling startServer because the server reads them
// when it starts.
class ServerLifecycle : public qz::test::RemoteServerTest {};

TEST_F(ServerLifecycle, TheSwitchOffAtStartUpLeavesBothServicesStopped)
{
    // The switch is read at start-up, so clearing it first means neither service listens. Both
    // ports then report 0, all three controls stay enabled, and the address list holds only
    // loopback.
    session.values().serverEnable = false;
    startServer();
    EXPECT_FALSE(server->isRunning());
    EXPECT_EQ(server->tcpPort(), 0);
    EXPECT_EQ(server->udpPort(), 0);
    EXPECT_EQ(server->controls(), (ServerControls{true, true, true}));
    EXPECT_EQ(server->addresses(), QStringList{"127.0.0.1"});
}

TEST_F(ServerLifecycle, APortThatIsNotANumberIsReportedAndNothingStarts)
{
    struct Case {
        const char* port;
        const char* report;
    };
    // The first four texts fail integer conversion. The last two parse but lie outside the port
    // range. Each report is the conversion message with "QZ: " in front, the same text
    // requireInt's ConversionError gives.
    const Case cases[] = {
        {"abc", "QZ: 'abc' is not a valid integer value"},
        {"", "QZ: '' is not a valid integer value"},
        {"60 00", "QZ: '60 00' is not a valid integer value"},
        {"6000.5", "QZ: '6000.5' is not a valid integer value"},
        {"70000", "QZ: '70000' is not a valid port number"},
        {"-1", "QZ: '-1' is not a valid port number"},
    };
    for (const Case& c : cases) {
        // Clearing the prompts on each pass lets every case expect exactly one message.
        prompts.clear();
        session.values().serverPort = QString::fromLatin1(c.port);
        startServer();
        EXPECT_FALSE(server->isRunning()) << c.port;
        EXPECT_EQ(server->udpPort(), 0) << c.port;
        EXPECT_EQ(prompts.messages(), QStringList{QString::fromUtf8(c.report)}) << c.port;
        EXPECT_EQ(server->controls(), (ServerControls{true, true, true})) << c.port;
    }
}

TEST_F(ServerLifecycle, ABadPortOnRestartStopsTheRunningServer)
{
    startServer();
    ASSERT_TRUE(server->isRunning());
    // Calling setEnabled(true) on a running server restarts it and reads the port again. A port
    // that no longer converts stops the server instead of keeping the old one, with a single
    // prompt.
    session.values().serverPort = QStringLiteral("6000x");
    server->setEnabled(true);
    EXPECT_FALSE(server->isRunning());
    EXPECT_EQ(prompts.messages().size(), 1);
}

TEST_F(ServerLifecycle, StartStopAndANewPortTakingEffectOnRestart)
{
    QList<bool> running;
    startServer();
    // Connected only after the first start, so that start is not recorded. Restarting below yields
    // exactly false then true.
    QObject::connect(server.get(), &qz::remote::RemoteServer::runningChanged, [&](bool on) { running << on; });
    ASSERT_TRUE(server->isRunning());
    EXPECT_NE(server->udpPort(), 0);
    EXPECT_EQ(server->controls(), (ServerControls{true, false, false}));

    server->setEnabled(false);
    EXPECT_FALSE(server->isRunning());
    // Switching the server through setEnabled writes the switch back into the session values.
    EXPECT_FALSE(session.values().serverEnable);
    EXPECT_EQ(server->controls(), (ServerControls{true, true, true}));

    // A new free port proves the changed value is taken only on restart, and the exchange below
    // goes through that new port.
    const quint16 port = qz::test::freeLoopbackPort();
    session.values().serverPort = QString::number(port);
    server->setEnabled(true);
    ASSERT_TRUE(server->isRunning());
    EXPECT_TRUE(session.values().serverEnable);
    EXPECT_EQ(server->tcpPort(), port);
    EXPECT_EQ(running, (QList<bool>{false, true}));

    auto client = connectClient();
    EXPECT_EQ(exchange(*client, "xyz\n"), "ok\r\n");
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(ServerLifecycle, ConnectAndDisconnectAreLoggedAndSwitchTheControls)
{
    startServer();
    QList<ServerControls> states;
    QObject::connect(server.get(), &qz::remote::RemoteServer::controlsChanged,
                     [&](const ServerControls& c) { states << c; });
    // While a client is connected, all three controls are disabled and exactly one connect line is
    // logged.
    auto client = connectClient();
    EXPECT_EQ(log, QStringList{texts::kClientConnected});
    EXPECT_EQ(server->controls(), (ServerControls{false, false, false}));

    client->disconnectFromHost();
    // The disconnect reaches the server only through the event loop, so the test spins until no
    // client remains.
    ASSERT_TRUE(spinUntil([&] { return server->clientCount() == 0; }));
    EXPECT_EQ(log, (QStringList{texts::kClientConnected, texts::kClientDisconnected}));
    // The port and the addresses stay locked while the service runs.
    EXPECT_EQ(server->controls(), (ServerControls{true, false, false}));
    // controlsChanged fired exactly twice: once on connect and once on disconnect.
    EXPECT_EQ(states, (QList<ServerControls>{{false, false, false}, {true, false, false}}));
    EXPECT_EQ(texts::kClientConnected, QString::fromUtf8("Το πρόγραμμα πελάτη συνδέθηκε"));
    EXPECT_EQ(texts::kClientDisconnected, QString::fromUtf8("Το πρόγραμμα πελάτη αποσυνδέθηκε"));
}

TEST_F(ServerLifecycle, StoppingClosesTheClientsAndLogsTheirDisconnects)
{
    startServer();
    auto first = connectClient();
    auto second = connectClient();
    log.clear();
    // Stopping drops both clients at once. The client count is 0 and two disconnect lines are
    // logged before setEnabled returns, while the client sockets see the close only after events
    // are spun. log.clear() removed the connect lines.
    server->setEnabled(false);
    EXPECT_EQ(server->clientCount(), 0);
    EXPECT_EQ(log, (QStringList{texts::kClientDisconnected, texts::kClientDisconnected}));
    ASSERT_TRUE(spinUntil([&] {
        return first->state() == QAbstractSocket::UnconnectedState &&
               second->state() == QAbstractSocket::UnconnectedState;
    }));
}

TEST_F(ServerLifecycle, APortInUseIsReportedAndTheServerStaysStopped)
{
    // Listening on port 0 makes the system pick a free port, which the holder then keeps busy.
    // Only the "QZ: " prefix of the report is checked.
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::LocalHost, 0));
    session.values().serverPort = QString::number(holder.serverPort());
    startServer();
    EXPECT_FALSE(server->isRunning());
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith("QZ: "));
}

} // namespace
