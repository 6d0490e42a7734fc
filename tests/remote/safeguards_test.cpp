// What keeps the unauthenticated server safe: over-long lines, garbage, silent
// and vanished clients, too many clients, and peers off the local network.
// The server goes on serving through every one of them.
#include "remote_test_support.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace {

namespace texts = qz::remote::texts;
using qz::test::spinUntil;

// Fixture adding two checks used after each safeguard has fired.
class Safeguards : public qz::test::RemoteServerTest {
protected:
    // Another client still gets its "ok" and its sign.
    void expectStillServing()
    {
        // A freshly connected client still gets "ok" for a1, which shows the server accepts and
        // serves after the event.
        auto other = connectClient();
        EXPECT_EQ(exchange(*other, "a1\n"), "ok\r\n");
    }
    // Waits up to the spinUntil limit for the socket to become unconnected; false if the server
    // never closed it.
    static bool closedByServer(QTcpSocket& client)
    {
        return spinUntil([&] { return client.state() == QAbstractSocket::UnconnectedState; });
    }
};

// 256 bytes followed by CR LF are served, because the limit counts the line without its ending.
// 257 bytes are closed on without any LF. The log is cleared first so that it holds only the
// overflow and disconnect lines.
TEST_F(Safeguards, ALineOfTheLimitIsServedAndALongerOneClosesThatConnection)
{
    startServer();
    auto client = connectClient();
    EXPECT_EQ(exchange(*client, QByteArray(256, 'x') + "\r\n"), "ok\r\n");
    log.clear();
    client->write(QByteArray(257, 'x'));
    EXPECT_TRUE(closedByServer(*client));
    EXPECT_EQ(log, (QStringList{texts::kLineTooLong.arg(256), texts::kClientDisconnected}));
    expectStillServing();
}

// A megabyte with no LF is cut off, and nothing is typed.
TEST_F(Safeguards, AFloodWithoutLineEndsIsCutOffAtTheLimit)
{
    startServer();
    auto client = connectClient();
    client->write(QByteArray(1 << 20, 'x'));  // a megabyte and no LF
    EXPECT_TRUE(closedByServer(*client));
    EXPECT_TRUE(log.contains(texts::kLineTooLong.arg(256)));
    EXPECT_TRUE(codes().empty());
    expectStillServing();
}

// The fixed seed 13 makes the garbage the same on every run. Lines are 0 to 119 bytes long, and LF
// bytes are skipped so that each line ends only at the added LF; 200 lines expect 800 reply bytes.
// Every line still gives a commandRun, so runs reaches 200 while nothing is typed.
TEST_F(Safeguards, BinaryGarbageIsAnsweredLineByLineAndTypesNothing)
{
    startServer();
    auto client = connectClient();
    QRandomGenerator random(13);
    QByteArray garbage;
    int lines = 0;
    while (lines < 200) {
        const int length = random.bounded(0, 120);
        for (int i = 0; i < length; ++i) {
            const char b = char(random.bounded(0, 256));
            if (b != '\n')
                garbage += b;
        }
        garbage += '\n';
        ++lines;
    }
    EXPECT_EQ(exchange(*client, garbage, 4 * lines), QByteArray("ok\r\n").repeated(lines));
    ASSERT_TRUE(spinUntil([&] { return runs.size() == lines; }));
    EXPECT_TRUE(codes().empty());
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(client->state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(exchange(*client, "a1\n"), "ok\r\n");  // the same connection goes on
}

// flush sends "c\nb" before the disconnect. The complete line c runs, and the unfinished b is
// dropped.
TEST_F(Safeguards, AClientLeavingMidLineHasItsCompleteLinesRunAndTheRestDropped)
{
    spy("bClick");
    spy("cClick");
    startServer();
    auto client = connectClient();
    client->write("c\nb");
    client->flush();
    client->disconnectFromHost();
    ASSERT_TRUE(spinUntil([&] { return server->clientCount() == 0; }));
    EXPECT_EQ(ran, QStringList{"cClick"});
    EXPECT_EQ(log, (QStringList{texts::kClientConnected, texts::kClientDisconnected}));
    expectStillServing();
}

// With a 200 ms idle time the log shows connected, idle closed, then disconnected.
TEST_F(Safeguards, ASilentClientIsDroppedAfterTheIdleTime)
{
    auto config = qz::test::loopbackConfig();
    config.idleTimeout = std::chrono::milliseconds(200);
    startServer(config);
    auto silent = connectClient();
    EXPECT_TRUE(closedByServer(*silent));
    EXPECT_EQ(log, (QStringList{texts::kClientConnected, texts::kIdleClosed, texts::kClientDisconnected}));
    EXPECT_EQ(server->clientCount(), 0);
}

// Clearing the log after the first two clients leaves only the refusal of the third, which names
// its address. Both earlier clients are still answered.
TEST_F(Safeguards, ClientsBeyondTheCapAreRefusedAndTheOthersGoOn)
{
    auto config = qz::test::loopbackConfig();
    config.maxClients = 2;
    startServer(config);
    auto first = connectClient();
    auto second = connectClient();
    log.clear();
    QTcpSocket third;
    third.connectToHost(QHostAddress::LocalHost, server->tcpPort());
    EXPECT_TRUE(closedByServer(third));
    EXPECT_EQ(log, QStringList{texts::kTooManyClients.arg("127.0.0.1")});
    EXPECT_EQ(server->clientCount(), 2);
    EXPECT_EQ(exchange(*first, "a1\n"), "ok\r\n");
    EXPECT_EQ(exchange(*second, "a1\n"), "ok\r\n");
}

// The peer is judged once, as loopback, and the log shows no connected line. The b line sent at
// once is neither run nor answered.
TEST_F(Safeguards, PeersOffTheLocalNetworkAreRefusedBeforeAnyLineIsRead)
{
    auto config = qz::test::loopbackConfig();
    QList<QHostAddress> judged;
    config.acceptPeer = [&](const QHostAddress& peer) {
        judged << peer;
        return false;
    };
    spy("bClick");
    startServer(config);
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server->tcpPort());
    client.write("b\n");
    EXPECT_TRUE(closedByServer(client));
    EXPECT_EQ(judged, QList<QHostAddress>{QHostAddress(QHostAddress::LocalHost)});
    EXPECT_EQ(log, QStringList{texts::kPeerRefused.arg("127.0.0.1")});
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(client.bytesAvailable(), 0);
    EXPECT_EQ(server->clientCount(), 0);
}

// The server reads a few kilobytes at a time and leaves the rest in the socket until the
// lines it has are done: every line of a large burst still runs, in order.
TEST_F(Safeguards, ABurstOfThousandsOfLinesGetsEveryReplyInOrder)
{
    // 5000 lines expect 20000 reply bytes. The longer 20 s limit allows for that volume, and a
    // second wait checks that every spied run happened.
    spy("bClick");
    startServer();
    auto client = connectClient();
    const int lines = 5000;
    client->write(QByteArray("b\n").repeated(lines));
    QByteArray replies;
    ASSERT_TRUE(spinUntil([&] {
        replies += client->readAll();
        return replies.size() == 4 * lines;
    }, 20000));
    ASSERT_TRUE(spinUntil([&] { return ran.size() == lines; }));
    EXPECT_EQ(replies, QByteArray("ok\r\n").repeated(lines));
}

} // namespace
